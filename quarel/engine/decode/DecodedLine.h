#pragma once
// A program line as the interpreter runs it: what its block keyword or network header does
// before the handler chain, and the chain's steps in order.

#include "quarel/engine/decode/Step.h"
#include "quarel/engine/state/PlcState.h"

#include <cstdint>

namespace quarel::engine {

enum class LinePrologue : std::uint8_t {
    None,
    Keyword, // a block keyword or a line that begins with a blank (and holds no bare operand): recognised
    MainHeader, // the main block's header: recognised, and no loop is running any more
    Network, // a network header: recognised, the logic stack cleared, its title lines passed over
};

struct DecodedLine {
    std::uint32_t Epoch = 0; // the DecodedProgram's epoch it was decoded in
    LinePrologue Prologue = LinePrologue::None;
    bool Comment = false; // "//": the call ends before the chain
    bool Simple = false; // one step, and nothing before it
    // Nothing can follow from running it that the pass must look at: a simple line whose step is
    // quiet and executable on the CPU, a comment, or a keyword or network header that leaves
    // nothing to the chain. QuietStep does what it does.
    bool Quiet = false;
    bool EndsPass = false; // "END_O.." or "***": the pass ends before it
    // A network header: the title skip left ProgramCounter on TitleEndRow, and the line after
    // it ends a block, so the call ends there.
    bool TitleReachesEnd = false;
    std::uint8_t StepCount = 0;
    int TitleEndRow = 0;
    Step* Steps = nullptr;
    Step* QuietStep = nullptr;
    // A simple line: the flags its step starts with (recognised, and not executable when the
    // chosen CPU lacks the instruction).
    LineFlags StartFlags;
};

} // namespace quarel::engine
