#pragma once
// The panel's child windows: the potentiometers' sliders and readouts, the CPU 224 XP's own
// analog controls, and one control set per analog module (scroll bars and readouts for its
// inputs, a progress bar and readout per output, a "Conf. Module" button). Which windows
// exist is kept in QuarelState's flags; every creation is guarded by its flag, so the full
// repaint can ask for them on every paint and a window is never made twice.

#include "quarel/cpu/PanelLayout.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/panel/PanelControls.h"
#include "quarel/state/QuarelState.h"

#include <string>

namespace quarel::panel {

// The ids of the panel's windows and the commands of its buttons.
namespace panel_ids {
inline constexpr int XpInput0 = 300; // AI 0
inline constexpr int XpInput1 = 301; // AI 2
inline constexpr int XpOutputBar = 302; // AQ 0
inline constexpr int XpInputReadout0 = 303;
inline constexpr int XpInputReadout1 = 304;
inline constexpr int XpOutputReadout = 305;
inline constexpr int XpConfigure = 306;
inline constexpr int FirstChannel = 500; // + n/2 for the channel read into AIW n
inline constexpr int LastChannel = 517;
inline constexpr int FirstEm235Bar = 518; // + 2m
inline constexpr int FirstChannelReadout = 534; // + n/2
inline constexpr int FirstEm235Readout = 552; // + 2m
inline constexpr int FirstInputModuleButton = 568; // + j
inline constexpr int FirstEm232Bar = 572; // + 2k + channel
inline constexpr int FirstEm232Readout = 588; // + 2k + channel
inline constexpr int FirstEm232Button = 604; // + k
inline constexpr int PotReadout28 = 600;
inline constexpr int PotSlider28 = 608;
inline constexpr int PotSlider29 = 609;
inline constexpr int PotReadout29 = 611;
} // namespace panel_ids

class PanelControlSets {
public:
    static constexpr int Sets = 4; // analog input sets, and EM232 sets

    PanelControlSets(state::QuarelState& quarel, PanelControls& controls);

    // The byte address where a CPU's module AIW and AQW words begin: 4 on the CPU 224 XP.
    static int AnalogBase(int cpuType) { return cpuType == 225 ? 4 : 0; }
    // The output part of analog input set j: j, or j + 1 on the CPU 224 XP (its own is 0).
    static int OutputPart(int cpuType, int j) { return cpuType == 225 ? j + 1 : j; }

    // What a configuration change asks of the next paint: the CPU 224 XP's windows and every
    // module set go, the module resets and the family conversion are applied. The potentiometers
    // follow in the full repaint.
    void Rebuild(engine::PlcState& plc);

    void CreatePotentiometers(int cpuType);
    void DestroyPotentiometers();
    // The CPU 224 XP's own analog windows; a new scroll bar's word reads what its readout says.
    void CreateXpControls(engine::PlcState& plc);
    void DestroyXpControls();

    // The set of an analog module the full repaint comes to, with its first AIW (a) and AQW (q)
    // byte addresses; made only when its set is free and the addresses are the set's. Its input
    // words read what the new readouts say.
    void CreateModuleSet(engine::PlcState& plc, const cpu::SlotPlace& place, int a, int q);
    // Every module set goes, so the next full repaint makes those of the new configuration.
    void DestroyAnalogControls();
    // The module at the end of the chain goes: the highest set of its class, with its ranges
    // back to their defaults and its input words 0 (while the exchange runs, the plant's values
    // stay). False when the class has no set.
    bool RemoveHighestSet(engine::PlcState& plc, const cpu::ModuleType& module);

    // Every analog output's bar and readout show what its AQW word holds in its range: the
    // CPU 224 XP's own, the EM235s' and the EM232s'.
    void ShowAnalogOutputs(const engine::PlcState& plc);

private:
    void CreateInputSet(engine::PlcState& plc, int j, int x, cpu::ModuleKind kind);
    void CreateEm232Set(int k, int x, bool family22x);
    void DestroyInputSet(int cpuType, int j);
    void DestroyEm232Set(int k);
    // A scroll bar at the 0 of its range (the start of a unipolar one, the middle of a bipolar
    // one) and the analog input word it sets 0, so that the PLC reads what the panel shows (while
    // the exchange runs, the plant's value stays). Its readout says 0 in the range's unit.
    void MakeScrollBar(engine::PlcState& plc, int id, const PanelRect& rect, int word, int rangeCode);
    void MakeReadout(int id, const PanelRect& rect, const std::string& text);
    void MakeBar(int id, const PanelRect& rect);
    void Show(int barId, int readoutId, const struct OutputDisplay& display);

    state::QuarelState& quarel_;
    PanelControls& controls_;
};

} // namespace quarel::panel
