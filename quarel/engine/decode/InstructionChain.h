#pragma once
// The handler chain of ExecuteLine in its fixed order. A family only ever acts on a line that
// begins with one of its first characters, so its decoder is asked only about those.
//
// The engine runs this chain. A Plc may be given another one when it is made (a test's own
// families among the engine's): the lines are then decoded through its places, in its order.

#include "quarel/engine/decode/Families.h"
#include "quarel/engine/memory/LineView.h"

#include <span>
#include <string_view>

namespace quarel::engine {

struct ChainPlace {
    const char* Mnemonics; // what the place handles, for readers of the table
    const char* FirstCharacters; // every character its mnemonics begin with
    Family Id; // what its decoder names in the steps it adds
    FamilyDecoder Decoder;
};

class InstructionChain {
public:
    // The engine's chain.
    static std::span<const ChainPlace> Places();
    // A chain has room for this many places: a step's key is its place times 8 plus its place in
    // the family, in one byte.
    static constexpr int MaxPlaces = 32;

    // The mnemonic, as a line writes it ("LD", "LDW<=", "CALL"), names an instruction of the
    // engine's chain that takes an operand: every one but the declarations and those written
    // alone (NOT, ALD, NEXT, RET ...).
    static bool TakesOperand(std::string_view mnemonic);
    // The line's first word is such a mnemonic, but no operand stands at column 7, where the
    // instruction reads it: column 7 is blank or ends the line, or the operand begins before it
    // ("=  Q0.0").
    static bool LacksOperand(LineView line);
    // The line's operands do not read as the PLC writes them, so its instruction cannot act as
    // written: it lacks its operand (LacksOperand), or an operand is not written in the PLC's
    // capitals ("AN     i0.1"), one it needs is missing ("S      Q0.0", "MOVW   +5"), or two are
    // not parted by a comma and a blank ("MOVW   +5,VW10", "MOVW   +5 VW10"). What follows the
    // operands an instruction needs (a comment) is left as it is.
    static bool MiswritesOperands(LineView line);
    // Met where the PLC passes over a network's title lines, the line reads as program text the
    // PLC does not recognise, not as a title: its first word is a mnemonic written in another
    // case ("ld", "Ld") or one of the S7-200's that the chain leaves out ("LSCR"), with nothing
    // or an operand after it; or it holds an operand alone, without its mnemonic ("Q0.3",
    // "      Q0.3", "I0.0x").
    static bool ReadsAsUnknownStatement(LineView line);
};

} // namespace quarel::engine
