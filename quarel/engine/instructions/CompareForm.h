#pragma once
// A compare contact line as its decoder reads it ("LDB=", "AW>=", "OD<>", "LDR<"), for the
// decoder and for readers of the program that must see the line as the PLC runs it.

#include "quarel/engine/instructions/ContactForm.h"
#include "quarel/engine/memory/LineView.h"

#include <optional>

namespace quarel::engine {

enum class Relation { None, Equal, GreaterOrEqual, LessOrEqual, NotEqual, Greater, Less };

struct CompareForm {
    ContactJoin How;
    char Width; // B, W, D or R
    // A relation the decoder does not know compares nothing: a load copies the top, AND and OR
    // leave it.
    Relation Holds;
};

std::optional<CompareForm> ReadCompareForm(LineView line);

class PlcState;
struct LocalMemory;

// Whether the compare of a compare contact line holds for the values the state holds now, read
// and compared as the scan reads and compares them but leaving no trace (for a picture of the
// running program); nothing when the line is no compare, names no relation, or reads an operand
// that only a run of the program resolves. L operands read `locals` when given: the L memory of
// the routine the line stands in.
std::optional<bool> CompareHoldsNow(const PlcState& s, LineView line, const LocalMemory* locals = nullptr);

} // namespace quarel::engine
