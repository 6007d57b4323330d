#pragma once
// The front panel as the view's paint draws it: the chosen CPU with its switch board, labels,
// potentiometer and pulse frames, the expansion slots with their modules and address labels,
// the RUN and STOP lamps, and every switch and lamp from the PLC's images. A full repaint
// draws all of it and makes the child windows of the configuration; an incremental one (every
// tick in RUN) draws only the lamps, the switches and the analog outputs over what is there.

#include "quarel/cpu/PulseTraceGeometry.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/panel/PanelCanvas.h"
#include "quarel/panel/PanelControlSets.h"
#include "quarel/state/QuarelState.h"

#include <optional>

namespace quarel::panel {

using cpu::PanelPoint;

class PanelPainter {
public:
    PanelPainter(engine::Plc& plc, state::QuarelState& quarel, PanelCanvas& canvas, PanelControls& controls);

    // The paint after its first-paint steps: the rebuild when PanelRebuildFlag asks for it,
    // the full repaint when FullRepaintFlag does, the status lamps and the switches and lamps.
    // FullRepaintFlag is 1 afterwards in STOP and 0 in RUN.
    void Paint();

    // The switches, input and output lamps of the CPU and of every digital module, and the
    // analog outputs in their bars and readouts.
    void DrawIoLamps();

    // Where the lamp of output Q byte.bit stands on the panel: on the CPU or on a module;
    // nothing when the panel shows no lamp for it.
    static std::optional<PanelPoint> OutputLamp(int cpuType, const cpu::SlotCodes& slots, int byte, int bit);

private:
    void FullRepaint();
    void DrawSlot(const cpu::SlotPlace& place, bool family22x, int& analogInput, int& analogOutput);
    void DrawLabel(int x, int y, const char* format, int value);

    engine::Plc& plc_;
    engine::PlcState& state_;
    state::QuarelState& quarel_;
    PanelCanvas& canvas_;
    PanelControls& controls_;
    PanelControlSets sets_;
};

} // namespace quarel::panel
