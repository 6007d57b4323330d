#pragma once
// The terms the two readings of a network share: which input of which line a function reaches,
// and the variable each line's contact or output stands for.

#include "quarel/ladder/check/LadderBdd.h"

#include "quarel/engine/memory/ProgramText.h"

#include <compare>
#include <vector>

namespace quarel::ladder {

// An input of the element of one program line. Pin 0 is a coil's, a box's or a CALL's enable
// and the input of NOT, EU and ED; a CALL's power-flow parameters are pins 1 up; a counter's
// inputs are pins 1-3 from the top, a bistable's set and reset pins 1 and 2.
struct LadderInput {
    int Line = 0;
    int Pin = 0;
    auto operator<=>(const LadderInput&) const = default;
};

// The variables of one rung, two for each line: its contact's bit and what its element hands
// on (NOT, EU, ED, a bistable, a box's ENO), then the logic stack the PLC has when the rung
// begins (for a rung that does not start at a heading). A later line's variables come first:
// contacts are mostly joined to the logic above them, so a chain costs the diagrams one node per
// contact. Contacts that read one process input the same way are one variable wherever they
// stand, as they read one value in a scan, unless a coil of the rung writes that input; it takes
// its last contact's place, beside the contact it is most often joined to last.
class LadderVariables {
public:
    static constexpr int StackEntries = 9;

    LadderVariables(const engine::ProgramText& program, int firstLine, int lastLine);

    int Stack(int entry) const { return 2 * Lines() + entry; }
    int Contact(int line) const;
    int Output(int line) const { return 2 * (lastLine_ - line) + 1; }
    // What a box's ENO adds to its enable: a term of its own (an overflow, a division by zero),
    // so that one box's ENO never reads as another's.
    int Eno(int line) const { return Output(line); }
    // The line whose output the variable is, or -1.
    int OutputLine(int variable) const
    {
        return variable >= 0 && variable < 2 * Lines() && variable % 2 == 1 ? lastLine_ - variable / 2 : -1;
    }

private:
    int Lines() const { return lastLine_ - firstLine_ + 1; }
    int firstLine_;
    int lastLine_;
    // For each line from the first, the line whose contact variable it shares (itself mostly).
    std::vector<int> sameAs_;
};

} // namespace quarel::ladder
