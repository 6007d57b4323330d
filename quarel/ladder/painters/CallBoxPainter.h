#pragma once
// The CALL box: the called subroutine's name as title and one pin per declared parameter, found
// by reading the subroutine's declaration blocks in the program on every paint. Power-flow pins
// (EN and the leading BOOL inputs) are wires from the rungs on the left; the other parameters are
// data pins with their actual operands and, while program status is on, their values.

#include "quarel/ladder/painters/LadderPaintContext.h"

#include <string>
#include <vector>

namespace quarel::ladder {

class CallBoxPainter {
public:
    static constexpr int MaxParameters = 16; // per declaration block; further ones are ignored

    struct Parameter {
        std::string Name;
        int Type = 0; // 1 BOOL, 2 BYTE, 3 WORD, 4 INT, 5 DWORD, 6 DINT, 7 REAL, 8 STRING, 0 none
        std::string Actual;
        bool Output = false;
    };

    struct Call {
        bool Plain = true; // no actual operands: a plain box
        std::string Name;
        int LeadingBools = 0; // k: the power-flow inputs after EN
        std::vector<Parameter> PowerPins; // the k leading BOOL inputs
        std::vector<Parameter> DataPins; // inputs from k on, in/out parameters, outputs
    };

    // Reads the CALL line and the called subroutine's declarations.
    static Call ReadCall(const engine::ProgramText& program, int line);

    static void DrawCallBox(LadderPaintContext& ctx, int x, int y, int line, int code);

    // The type code of the two characters after a declaration's ':'.
    static int TypeCode(std::string_view twoCharacters);
    // Names longer than 6 characters show 6 and a tilde.
    static std::string CutName(const std::string& name);
};

} // namespace quarel::ladder
