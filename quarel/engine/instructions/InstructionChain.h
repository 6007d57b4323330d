#pragma once
// The handler chain of ExecuteLine in its fixed order. A family is only ever called for a line
// that begins with one of its first characters: it would not act on any other line, so
// passing over it there changes nothing and keeps every line's cost independent of how many
// families the chain holds.

#include "quarel/engine/instructions/Families.h"

#include <span>

namespace quarel::engine {

struct ChainPlace {
    const char* Mnemonics; // what the place handles, for readers of the table
    const char* FirstCharacters; // every character its mnemonics begin with
    InstructionFamily Family; // nullptr while the family is not built
};

class InstructionChain {
public:
    static std::span<const ChainPlace> Places();
};

} // namespace quarel::engine
