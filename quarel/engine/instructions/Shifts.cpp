// Shifts and rotations of a byte, word or double word by N places ("SLW OUT, N"), reporting the
// last bit out in SM1.1; then the shift register SHRB.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/instructions/ShiftRegister.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

#include <cstdint>
#include <string_view>

namespace quarel::engine {

namespace {

struct Member {
    std::string_view Mnemonic;
    int Width; // bytes
    bool Left;
    bool Rotate;
};

constexpr Member Members[] = {
    { "SRB ", 1, false, false },
    { "SLB ", 1, true, false },
    { "SRW ", 2, false, false },
    { "SLW ", 2, true, false },
    { "SRD ", 4, false, false },
    { "SLD ", 4, true, false },
    { "RRB ", 1, false, true },
    { "RLB ", 1, true, true },
    { "RRW ", 2, false, true },
    { "RLW ", 2, true, true },
    { "RRD ", 4, false, true },
    { "RLD ", 4, true, true },
};

struct ShiftArgs {
    const Member* Shift;
    OperandSequence Operands; // OUT and N
};

void RunShift(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    ShiftArgs& a = step.Args<ShiftArgs>();
    const Member& m = *a.Shift;
    OperandSequence::Values values;
    a.Operands.Run(s, values);
    const int bits = m.Width * 8;
    int n = static_cast<int>(values.Int[1]);
    // A rotation by the width is no rotation at all, so its count goes round; a shift by more
    // than the width empties the value as the width does.
    if (m.Rotate)
        n %= bits;
    else if (n > bits)
        n = bits;
    const std::uint64_t mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
    // All n steps at once, 64 bits wide so that a step by the whole width is defined; out is
    // the last bit shifted out (or carried round).
    const std::uint64_t w = values.Int[0] & mask;
    std::uint64_t r = w;
    std::uint64_t out = 0;
    if (n > 0) {
        if (m.Rotate) {
            r = (m.Left ? w << n | w >> (bits - n) : w >> n | w << (bits - n)) & mask;
            out = m.Left ? r & 1u : r >> (bits - 1) & 1u;
        } else {
            r = (m.Left ? w << n : w >> n) & mask;
            out = (m.Left ? w >> (bits - n) : w >> (n - 1)) & 1u;
        }
    }
    const std::uint32_t v = static_cast<std::uint32_t>(r);

    // The count's read must not move the store: it goes back to OUT.
    s.LastOperandLocation = s.FirstOperandLocation;
    s.LastOperandNumber = s.FirstOperandNumber;
    OperandStore store(s);
    const int value = static_cast<int>(v);
    if (m.Width == 1)
        store.StoreByte(s.FirstOperandNumber, value);
    else if (m.Width == 2)
        store.StoreWord(s.FirstOperandNumber, value);
    else
        store.StoreDword(s.FirstOperandNumber, value);
    ResultFlags::Set(s, v == 0, out != 0, false);
}

void RunShiftRegister(Plc& plc, Step& step)
{
    ShiftRegister::Execute(plc.State, step.Args<ShiftRegister::Operands>());
}

} // namespace

void DecodeShifts(DecodeContext& c)
{
    const LineView line = c.Line;
    if (line[0] != 'S' && line[0] != 'R')
        return;
    for (const Member& m : Members) {
        if (m.Mnemonic[0] != line[0] || m.Mnemonic[1] != line[1] || !line.StartsWith(m.Mnemonic))
            continue;
        ShiftArgs a {};
        a.Shift = &m;
        a.Operands.First(line, m.Width);
        a.Operands.Second(line, 1);
        a.Operands.Seal();
        Step& step = c.Add(Family::Shifts, 0, &RunShift, a);
        step.NotExecutable = m.Width == 1 && c.Lacks(CpuGate::Level2);
        step.Quiet = a.Operands.Fixed();
        return;
    }
    if (line.StartsWith("SHRB "))
        c.Add(Family::Shifts, 0, &RunShiftRegister, ShiftRegister::Decode(line, c.Ranges));
}

} // namespace quarel::engine
