#pragma once
// The handler chain of ExecuteLine in its fixed order. A family only ever acts on a line that
// begins with one of its first characters, so its decoder is asked only about those.

#include "quarel/engine/instructions/Families.h"

#include <span>

namespace quarel::engine {

struct ChainPlace {
    const char* Mnemonics; // what the place handles, for readers of the table
    const char* FirstCharacters; // every character its mnemonics begin with
    Family Id;
    InstructionFamily Entry;
    FamilyDecoder Decoder;
};

class InstructionChain {
public:
    static std::span<const ChainPlace> Places();
};

} // namespace quarel::engine
