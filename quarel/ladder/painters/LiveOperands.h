#pragma once
// The live values the ladder shows while program status is on, read from the PLC state through
// the engine's checked accessors. An operand whose number lies beyond its area names no value:
// its label stays the bare text and a bit reads 0.

#include "quarel/engine/state/PlcState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarel::ladder {

class LiveOperands {
public:
    enum class Width { None, Byte, Word, Dword };

    struct Value {
        Width Kind = Width::None;
        // A byte as stored, a word as a signed 16-bit value, a double word as its signed 32 bits.
        std::int32_t Number = 0;
    };

    explicit LiveOperands(const engine::PlcState& plc)
        : plc_(plc)
    {
    }

    // A contact's or coil's bit: V, L (bytes 0-60), I and Q (front-panel images, bytes 0-7), M,
    // SM, S, and the done bits of T and C. 0 for anything else.
    int ReadLiveBit(std::string_view operand) const;

    // The byte, word and double-word forms of the box labels and compare contacts (VB .. SB,
    // VW .. SW, T, C, AIW, AQW, VD .. SD, HC). `aiw` and `aqw` say whether those forms count.
    Value ReadValue(std::string_view operand, bool aiw = true, bool aqw = true) const;

    // "%d=%s", "%E=%s", "NAN=%s" or "0.000000=%s" for a readable operand, else the text itself.
    // `realBox` shows double words as reals.
    std::string LiveOperandLabel(
        std::string_view operand, bool realBox, bool aiw = true, bool aqw = true) const;

    // A CALL pin's value text by its declared type (1 BOOL .. 8 STRING, 0 none); empty when the
    // operand names nothing readable.
    std::string FormatParamValue(std::string_view operand, int type) const;

    // The state of an SR or RS box's bit: V, I, Q (bytes 0-7), M and S; 0 for anything else.
    int BistableState(std::string_view operand) const;

    // The current value of timer or counter n, or nothing beyond the tables.
    bool TimerValue(int number, int& value) const;
    bool CounterValue(int number, int& value) const;

    // The real text of a single-precision pattern: "%E", "NAN" outside the normal range, and
    // "0.000000" for either zero.
    static std::string RealText(std::uint32_t pattern);
    // "%E" of a double, independent of the locale.
    static std::string FormatE(double value);
    // Codes whose double-word operands show as reals.
    static bool IsRealBox(int code)
    {
        return code == 233 || (code >= 310 && code <= 319) || code == 334 || code == 335;
    }

private:
    const engine::PlcState& plc_;
};

} // namespace quarel::ladder
