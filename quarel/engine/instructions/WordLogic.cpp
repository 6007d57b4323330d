// AND, OR and exclusive OR of two bytes, words or double words, and the inversion of one. The
// result goes to the second (or only) operand; SM1.0 is set for a zero result and SM1.1 and
// SM1.2 are cleared.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/OperandStore.h"

#include <cstdint>
#include <string_view>

namespace quarel::engine {

namespace {

enum class Logic { And, Or, Xor, Invert };

struct Member {
    std::string_view Mnemonic;
    Logic Operation;
    int Width;
};

constexpr Member Members[] = {
    { "ANDB ", Logic::And, 1 },
    { "ANDW ", Logic::And, 2 },
    { "ANDD ", Logic::And, 4 },
    { "ORB ", Logic::Or, 1 },
    { "ORW ", Logic::Or, 2 },
    { "ORD ", Logic::Or, 4 },
    { "XORB ", Logic::Xor, 1 },
    { "XORW ", Logic::Xor, 2 },
    { "XORD ", Logic::Xor, 4 },
    { "INVB ", Logic::Invert, 1 },
    { "INVW ", Logic::Invert, 2 },
    { "INVD ", Logic::Invert, 4 },
};

std::uint32_t ReadFirst(OperandReader& reader, int width)
{
    if (width == 1)
        return static_cast<std::uint32_t>(reader.ReadByteOperand1());
    if (width == 2)
        return static_cast<std::uint32_t>(reader.ReadWordOperand1());
    return static_cast<std::uint32_t>(reader.ReadDwordOperand1());
}

std::uint32_t ReadSecond(OperandReader& reader, int width)
{
    if (width == 1)
        return static_cast<std::uint32_t>(reader.ReadByteOperand2());
    if (width == 2)
        return static_cast<std::uint32_t>(reader.ReadWordOperand2());
    return static_cast<std::uint32_t>(reader.ReadDwordOperand2());
}

} // namespace

void WordLogic(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    const Member* member = nullptr;
    for (const Member& m : Members) {
        if (m.Mnemonic[0] == line[0] && m.Mnemonic[1] == line[1] && line.StartsWith(m.Mnemonic)) {
            member = &m;
            break;
        }
    }
    if (!member)
        return;
    s.Flags.UnrecognisedFlag = 0;
    if (member->Width == 1)
        CheckCpuGate(s, CpuGate::Level2);
    if (s.LogicStack[0] != 1)
        return;

    OperandReader reader(s);
    std::uint32_t result;
    if (member->Operation == Logic::Invert) {
        s.SecondOperandColumn = 7;
        const std::uint32_t mask = member->Width == 1 ? 0xFFu : member->Width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
        result = ~ReadSecond(reader, member->Width) & mask;
    } else {
        const std::uint32_t in1 = ReadFirst(reader, member->Width);
        const std::uint32_t out = ReadSecond(reader, member->Width);
        result = member->Operation == Logic::And ? in1 & out
            : member->Operation == Logic::Or     ? in1 | out
                                                 : in1 ^ out;
    }
    OperandStore store(s);
    const int value = static_cast<int>(result);
    if (member->Width == 1)
        store.StoreByte(s.SecondOperandNumber, value);
    else if (member->Width == 2)
        store.StoreWord(s.SecondOperandNumber, value);
    else
        store.StoreDword(s.SecondOperandNumber, value);
    ResultFlags::Set(s, result == 0, false, false);
}

} // namespace quarel::engine
