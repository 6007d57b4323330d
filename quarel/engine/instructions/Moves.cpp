// Moves of one byte, word, double word or real; block moves of up to 255 elements; SWAP of the
// two bytes of a word. No special-memory bit is written.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/OperandStore.h"

#include <cstdint>
#include <string_view>

namespace quarel::engine {

namespace {

enum class MoveKind { Byte, Word, Dword, Real, BlockByte, BlockWord, BlockDword, Swap };

struct Member {
    std::string_view Mnemonic;
    MoveKind Kind;
    CpuGate Gate;
};

constexpr Member Members[] = {
    { "MOVB ", MoveKind::Byte, CpuGate::Every },
    { "MOVW ", MoveKind::Word, CpuGate::Every },
    { "MOVD ", MoveKind::Dword, CpuGate::Every },
    { "MOVR ", MoveKind::Real, CpuGate::Level1 },
    { "BMB ", MoveKind::BlockByte, CpuGate::Every },
    { "BMW ", MoveKind::BlockWord, CpuGate::Every },
    { "BMD ", MoveKind::BlockDword, CpuGate::Level2 },
    { "SWAP ", MoveKind::Swap, CpuGate::Every },
};

constexpr int MaxBlock = 255;

// Element by element from IN's run to OUT's run, each element read just before it is written,
// so a destination that overlaps the source from above repeats the first elements. Elements of
// timers and counters are one timer or counter each.
void BlockMove(PlcState& s, int width)
{
    OperandReader reader(s);
    OperandStore store(s);
    if (width == 1) {
        reader.ReadByteOperand1();
        reader.ReadByteOperand2();
    } else if (width == 2) {
        reader.ReadWordOperand1();
        reader.ReadWordOperand2();
    } else {
        reader.ReadDwordOperand1();
        reader.ReadDwordOperand2();
    }
    const Location source = s.FirstOperandLocation;
    const int destination = s.SecondOperandNumber;
    int n = reader.ReadByteOperand3();
    if (n > MaxBlock)
        n = MaxBlock;
    const std::uint32_t mask = width == 1 ? 0xFFu : width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t value
            = reader.ReadLocation(OperandReader::Advance(source, i * width, width), width) & mask;
        const int at = destination + i * width;
        if (width == 1)
            store.StoreByte(at, static_cast<int>(value));
        else if (width == 2)
            store.StoreWord(at, static_cast<int>(value));
        else
            store.StoreDword(at, static_cast<int>(value));
    }
}

} // namespace

void Moves(Plc& plc)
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
    CheckCpuGate(s, member->Gate);
    if (s.LogicStack[0] != 1)
        return;

    OperandReader reader(s);
    OperandStore store(s);
    switch (member->Kind) {
    case MoveKind::Byte: {
        const int value = reader.ReadByteOperand1();
        reader.ReadByteOperand2();
        store.StoreByte(s.SecondOperandNumber, value);
        break;
    }
    case MoveKind::Word: {
        const int value = reader.ReadWordOperand1();
        reader.ReadWordOperand2();
        store.StoreWord(s.SecondOperandNumber, value);
        break;
    }
    case MoveKind::Dword: {
        const std::int32_t value = reader.ReadDwordOperand1();
        reader.ReadDwordOperand2();
        store.StoreDword(s.SecondOperandNumber, value);
        break;
    }
    case MoveKind::Real: {
        const double value = reader.ReadRealOperand1();
        reader.ReadRealOperand2();
        store.StoreReal(s.SecondOperandNumber, value);
        break;
    }
    case MoveKind::BlockByte:
        BlockMove(s, 1);
        break;
    case MoveKind::BlockWord:
        BlockMove(s, 2);
        break;
    case MoveKind::BlockDword:
        BlockMove(s, 4);
        break;
    case MoveKind::Swap: {
        const int w = reader.ReadWordOperand1();
        store.StoreWord(s.FirstOperandNumber, ((w & 0xFF00) >> 8) | ((w & 0x00FF) << 8));
        break;
    }
    }
}

} // namespace quarel::engine
