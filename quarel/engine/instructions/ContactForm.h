#pragma once
// A bit contact line as its decoder reads it (LD, LDN, A, AN, O, ON and the immediate forms LDI,
// LDNI, AI, ANI, OI, ONI), for the decoder and for readers of the program that must see the line
// as the PLC runs it.

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/memory/LineView.h"

#include <optional>

namespace quarel::engine {

// How a contact, a bit contact or a compare, joins the top of the logic stack.
enum class ContactJoin { Load, And, Or };

// Where a bit contact takes its bit: the area its operand names, or only an input bit, of the
// process image (LDI, LDNI) or of the front-panel switches (AI, ANI, OI, ONI).
enum class ContactSource { Operand, ProcessInput, Switch };

struct BitContactForm {
    ContactJoin How;
    bool Negated;
    ContactSource From;

    // The bit the contact reads; Where is Other when it reads none (an operand of no bit area,
    // or an immediate form of anything but an input).
    BitOperand Bit(LineView line) const;
};

std::optional<BitContactForm> ReadBitContactForm(LineView line);

} // namespace quarel::engine
