#pragma once
// Whether a text is written as an operand, by its form alone: what tells a program line whose
// mnemonic is missing ("      Q0.3", its "=" deleted), and what a pasted text's statements are
// asked for. The operand reads (OperandDecoder) take whatever text stands in an operand's place;
// nothing here changes what they read.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quarel::engine {

enum class OperandKind : std::uint8_t {
    Bit, // I0.0, Q1.7, M2.3, V10.1, L0.0, S0.1, SM0.0, and T37 and C5 for their bits
    // A byte, word or double word (IB0, VW10, SMD22, AC1, T37, C5, AIW0, AQW2, HC0), a pointer
    // (*VD100), an address (&VB100) or a constant (+5, -1.5E3, 16#FF, 2#101, 'A').
    Value,
    Name, // a routine's name: SBR0, SBR_0:SBR0, INT_0
};

class OperandForm {
public:
    // The length of the operand of the kind that opens the text and ends at its end, a blank, a
    // TAB or a comma; 0 when the text opens with none.
    static std::size_t Length(std::string_view text, OperandKind kind);

    // The line's first word, after any blanks, is a bit or value operand, or opens with one run
    // into other characters ("I0.0x"): the line holds no mnemonic.
    static bool LacksMnemonic(std::string_view line);
};

} // namespace quarel::engine
