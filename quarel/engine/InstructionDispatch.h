#pragma once
// ExecuteLine: the interpreter's frame around the handler chain. It steps the time base,
// accepts the block keywords and comments, skips network titles, runs the chain on the line
// at ProgramCounter, and turns the five error flags into the boxes that stop the PLC.

#include "quarel/engine/ErrorMessages.h"
#include "quarel/engine/instructions/Families.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace quarel::engine {

class Plc;

class InstructionDispatch {
public:
    explicit InstructionDispatch(Plc& plc);

    void ExecuteLine();

    // The families the chain calls, in order. Tests replace them to drive the frame with
    // handlers of their own, which then see every line.
    std::vector<InstructionFamily> Chain() const;
    void ReplaceChain(const std::vector<InstructionFamily>& families);

    // One error box quoting the line at ProgramCounter, then the stop that follows it.
    void ShowErrorStop(LineError error);

private:
    // Block keywords and the network-title skip; false when the call ends there.
    bool AcceptKeywords();
    void ShowErrorStops();

    void Rebuild(const std::vector<std::bitset<256>>& firstCharacters);

    static constexpr int MaxFamilies = 64;

    Plc& plc_;
    std::vector<InstructionFamily> chain_; // the built families, in chain order
    // For each first character of a line, the families (bit i: chain_[i]) that may match it.
    std::array<std::uint64_t, 256> familiesFor_ {};
};

} // namespace quarel::engine
