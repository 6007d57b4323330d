#pragma once
// The live values the ladder shows while program status is on, read from the PLC state through
// the engine's checked accessors. An operand whose number lies beyond its area names no value:
// its label stays the bare text and a bit reads 0.

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/ParameterTransfer.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/engine/state/ProcessImage.h"

#include <cstdint>
#include <optional>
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

    // L operands read the L memory given: a routine's, as its last run left it; without, the
    // main program's.
    explicit LiveOperands(const engine::PlcState& plc, const engine::LocalMemory* locals = nullptr)
        : plc_(plc)
        , locals_(locals)
    {
    }

    // A contact's or coil's bit: V, L (bytes 0-63), I and Q (front-panel images, the bytes the
    // CPU runs: 0-15 on the 22x, 0-7 on the 21x), M, SM, S, and the done bits of T and C. 0 for
    // anything else.
    int ReadLiveBit(std::string_view operand) const;

    // The byte, word and double-word forms of the box labels and compare contacts (VB .. SB,
    // VW .. SW, T, C, AIW, AQW, VD .. SD, HC, and an accumulator's whole value as a double word).
    // `aiw` and `aqw` say whether those forms count.
    Value ReadValue(std::string_view operand, bool aiw = true, bool aqw = true) const;

    // "%d=%s", "%E=%s", "NAN=%s" or "0.000000=%s" for a readable operand, else the text itself.
    // `real` shows a double word as a real.
    std::string LiveOperandLabel(std::string_view operand, bool real, bool aiw = true, bool aqw = true) const;

    // A CALL pin's value text by its declared type (engine::ParameterTypeCode): the value the
    // call hands in, or for an output the value where it is given back, read as the engine reads
    // it. Empty for a constant, for an actual the engine does not take for the pin's type and
    // direction, and for one that names nothing readable.
    std::string FormatParamValue(std::string_view operand, int type,
        engine::ParameterDirection direction = engine::ParameterDirection::In) const;

    // The state of an SR or RS box's bit: V, I and Q (as ReadLiveBit reads them), M and S; 0 for
    // anything else.
    int BistableState(std::string_view operand) const;

    // The current value of timer or counter n, or nothing beyond the tables.
    bool TimerValue(int number, int& value) const;
    bool CounterValue(int number, int& value) const;

    // The real text of a single-precision pattern, as the status table shows it.
    static std::string RealText(std::uint32_t pattern) { return engine::RealText(pattern); }
    // Whether the PLC reads or writes the box's operand `index` (its place in the line, from 0)
    // as a real: the real moves and arithmetic take reals throughout; ROUND and TRUNC read one and
    // give a double integer, DI_R the other way; R_S and RTA read one, S_R gives one.
    static bool IsRealOperand(int code, int index)
    {
        if (code == 233 || (code >= 310 && code <= 319))
            return true;
        switch (code) {
        case 334: // DTR
            return index == 1;
        case 335: // ROUND
        case 336: // TRUNC
        case 286: // RTS
        case 341: // RTA
            return index == 0;
        case 289: // STR
            return index == 2;
        default:
            return false;
        }
    }

private:
    // A CALL pin's bit, and the value a read of a pin's actual finds now (none for a constant or
    // beyond its area); timers and counters as the program status shows them, forces included.
    std::string ParamBitText(const engine::DecodedActual& actual) const;
    std::optional<std::uint32_t> ParamValue(const engine::DecodedOperand& read) const;
    std::optional<std::uint32_t> LocationValue(const engine::Location& where, int width) const;

    int LastIoByte() const { return engine::ProcessImage::ServedBytes(plc_.CpuType) - 1; }

    int LocalBit(int n, int b) const
    {
        return locals_ ? locals_->Bit(n, b) : plc_.Memory.CellBit(engine::Area::L, n, b);
    }

    const engine::PlcState& plc_;
    const engine::LocalMemory* locals_;
};

} // namespace quarel::ladder
