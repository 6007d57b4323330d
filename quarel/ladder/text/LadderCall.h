#pragma once
// A CALL line and the called subroutine's declarations, read from the program text: the one
// reading the layout, the CALL box's painter and the circuit check share. Power-flow pins (EN
// and the leading BOOL inputs that rungs carry in through bits the layout hides) are wires from
// the rungs on the left; every other parameter is a data pin with its actual operand.

#include "quarel/engine/memory/ProgramText.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarel::ladder {

class LadderCall {
public:
    static constexpr int MaxParameters = 16; // per declaration block; further ones are ignored

    struct Parameter {
        std::string Name;
        int Type = 0; // 1 BOOL, 2 BYTE, 3 WORD, 4 INT, 5 DWORD, 6 DINT, 7 REAL, 8 STRING, 0 none
        std::string Actual;
        bool Output = false;
    };

    bool Plain = true; // no actual operands: a plain box
    std::string Name;
    std::vector<Parameter> Inputs;
    std::vector<Parameter> InOuts;
    std::vector<Parameter> Outputs;

    // Reads the CALL line and the called subroutine's declarations.
    static LadderCall Read(const engine::ProgramText& program, int line);

    // How many of the leading BOOL inputs take their actual bit from one of `carried`, the bits
    // the rung's hidden = lines write: the power-flow pins after EN.
    int PowerPins(const std::vector<std::string>& carried) const;
    // The data pins when the first `powerPins` inputs carry power flow: the other inputs, the
    // in/out parameters, the outputs.
    std::vector<Parameter> DataPins(int powerPins) const;

    // The type code of the two characters after a declaration's ':'.
    static int TypeCode(std::string_view twoCharacters);
};

} // namespace quarel::ladder
