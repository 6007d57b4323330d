#pragma once
// The handler chain of ExecuteLine in its fixed order.

#include "quarel/engine/instructions/Families.h"

#include <span>

namespace quarel::engine {

struct ChainPlace {
    const char* Mnemonics;     // what the place handles, for readers of the table
    InstructionFamily Family;  // nullptr while the family is not built
};

class InstructionChain {
public:
    static std::span<const ChainPlace> Places();
};

} // namespace quarel::engine
