#pragma once
// The address grammar of the status table: what a row's address text names, and how wide it
// is. Classifying never touches the PLC; StatusRowEvaluator acts on what it finds.
//
// Incomplete texts are the ones that can still grow into an address ("", "V", "VB", "SM",
// "AIW" ...): they name nothing and raise no message. A valid address is area letters (and a
// size letter B, W or D) followed at once by a decimal digit; the number runs up to the first
// '.' or the first other character, and a bit address takes its bit after the first '.'.

#include "quarel/engine/memory/Area.h"

#include <string_view>

namespace quarel::monitor {

enum class StatusAddressKind { Incomplete, Invalid, Valid };

enum class StatusForm {
    None,
    Bit, // V, L, I, Q, M, SM, S n.b
    Byte, // VB n ...
    Word, // VW n ...
    Dword, // VD n ...
    Timer, // T n
    Counter, // C n
    HighSpeedCounter, // HC n
    Accumulator, // AC n, its whole 32-bit value (width 8)
    AnalogInput, // AI n, AIW n
    AnalogOutput, // AQ n, AQW n
};

struct StatusAddress {
    StatusAddressKind Kind = StatusAddressKind::Incomplete;
    StatusForm Form = StatusForm::None;
    engine::Area Area = engine::Area::V; // of the bit, byte, word and double-word forms
    int Number = 0;
    int Bit = 0;
    // 0 none, 1 bit, 2 byte, 4 word, 8 double word, 3 timer or counter.
    int WidthCode = 0;
    // An L bit whose byte number is in range, whatever its bit number: a write to it is
    // refused before the bit number is looked at.
    bool LBitByteInRange = false;

    // Whether the status table can force the address: I and Q bits; V, I, Q and M bytes, words
    // and double words; timers, counters and analog words.
    bool IsForceable() const;
};

StatusAddress ClassifyStatusAddress(std::string_view text);

// The decimal number of the characters from `start` up to the first '.' or the end: blanks
// skipped, an optional sign, digits up to the first other character; 0 without a digit. A
// number beyond the int range stops at its limit.
int ParseByteNumber(std::string_view text, int start);
// The same for the characters after the first '.'; 0 when there is none.
int ParseBitNumber(std::string_view text);

} // namespace quarel::monitor
