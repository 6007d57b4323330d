#pragma once
// The check boxes of the erase and load dialogs: "All" and the three parts (program, data
// block, CPU configuration) tick and clear one another.

namespace quarel::state {

struct PartChoice {
    int All = 1;
    int LogicBlock = 1;
    int DataBlock = 1;
    int CpuConfiguration = 1;

    // "All" was clicked (the values hold the boxes as they are now): the parts follow it.
    void AllClicked();
    // A part box was clicked: clearing one clears "All", ticking the last one ticks it.
    void PartClicked(int clickedValue);
    // At least one part is chosen, so the dialog may close with OK.
    bool AnyPart() const { return LogicBlock == 1 || DataBlock == 1 || CpuConfiguration == 1; }

    bool operator==(const PartChoice&) const = default;
};

} // namespace quarel::state
