#pragma once
// Operands named on the command line: I0.3, Q0.1, SM0.1, VB10, VW100, VD4, SMB28, AIW0,
// AQW2, AC0, HC1, T37, C5 and the like.

#include "quarel/engine/state/PlcState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stlrun {

class HarnessOperand {
public:
    enum class Kind { Bit, Byte, Word, Dword, Timer, Counter };

    // Nothing when the text names no operand.
    static std::optional<HarnessOperand> Parse(std::string_view text);

    // "Q0.1=1", "VW100=7", "T37=5 1": the value as the harness prints it; 0 beyond an area.
    std::string Print(quarel::engine::PlcState& state) const;

    // Sets the operand: I bits and bytes on the front-panel switches, everything else
    // through the engine's stores. Nothing beyond an area.
    void Set(quarel::engine::PlcState& state, std::int64_t value) const;

private:
    Kind kind_ = Kind::Bit;
    quarel::engine::Area area_ = quarel::engine::Area::V;
    std::int64_t number_ = 0;
    std::int64_t bit_ = 0;
};

// A signed decimal or 16#hex value; nothing for other text.
std::optional<std::int64_t> ParseValue(std::string_view text);

// "OPERAND=VALUE@TICK": the operand set to the value before the tick (counted from 1); `unit`
// names the tick in the messages ("SCAN", "TICK").
struct SetRequest {
    HarnessOperand Operand;
    std::int64_t Value = 0;
    std::int64_t Tick = 0;
};

// Nothing, with the reason in `error`, for a text that is not one.
std::optional<SetRequest> ParseSet(std::string_view text, std::string_view unit, std::string& error);

} // namespace stlrun
