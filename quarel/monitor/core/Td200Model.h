#pragma once
// The simulated TD 200 without its window: its display state and what the block read, the
// display tick and the nine keys do to it and to the PLC. CTd200Dlg calls these from its
// show/hide handler, its timer and its buttons, and paints what the state holds.

#include "quarel/monitor/core/Td200Context.h"
#include "quarel/monitor/core/Td200DisplayState.h"

#include <functional>

namespace quarel::engine {
class PlcState;
}

namespace quarel::monitor {

class Td200Model {
public:
    // `cpuAddress` gives the simulated CPU's station address (the view's CpuAddress, 0..126).
    Td200Model(engine::PlcState& plc, std::function<int()> cpuAddress);
    Td200Model(const Td200Model&) = delete;
    Td200Model& operator=(const Td200Model&) = delete;

    Td200DisplayState& State() { return state_; }
    const Td200DisplayState& State() const { return state_; }

    // On every show and hide of the window, and by ESC after a setup change.
    void ParseTd200ParameterBlock();
    // The 500 ms display tick.
    void OnTimer();

    void OnKeyF1();
    void OnKeyF2();
    void OnKeyF3();
    void OnKeyF4();
    void OnKeyShift();
    void OnKeyEsc();
    void OnKeyEnter();
    void OnKeyArrowUp();
    void OnKeyArrowDown();

private:
    Td200DisplayState state_;
    Td200Context context_;
};

} // namespace quarel::monitor
