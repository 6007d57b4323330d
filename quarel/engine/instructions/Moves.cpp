// Moves of one byte, word, double word or real; block moves of up to 255 elements; SWAP of the
// two bytes of a word. No special-memory bit is written.

#include "quarel/engine/Plc.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandDecoder.h"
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

struct MoveArgs {
    DecodedOperand In;
    DecodedFollowingOperand Out;
    DecodedOperand Count; // block moves
};

template <int Width> void StoreAt(OperandStore& store, int index, std::uint32_t value)
{
    if constexpr (Width == 1)
        store.StoreByte(index, static_cast<int>(value));
    else if constexpr (Width == 2)
        store.StoreWord(index, static_cast<int>(value));
    else
        store.StoreDword(index, static_cast<int>(value));
}

template <int Width> void RunMove(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    MoveArgs& a = step.Args<MoveArgs>();
    OperandReader reader(s);
    const std::uint32_t value = reader.Read(a.In);
    reader.Read(a.Out);
    OperandStore store(s);
    StoreAt<Width>(store, s.SecondOperandNumber, value);
}

void RunMoveReal(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    MoveArgs& a = step.Args<MoveArgs>();
    OperandReader reader(s);
    const double value = reader.ReadReal(a.In);
    reader.ReadReal(a.Out);
    OperandStore(s).StoreReal(s.SecondOperandNumber, value);
}

// Element by element from IN's run to OUT's run, each element read just before it is written,
// so a destination that overlaps the source from above repeats the first elements. Elements of
// timers and counters are one timer or counter each.
template <int Width> void RunBlockMove(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    MoveArgs& a = step.Args<MoveArgs>();
    OperandReader reader(s);
    reader.Read(a.In);
    reader.Read(a.Out);
    const Location source = s.FirstOperandLocation;
    const int destination = s.SecondOperandNumber;
    int n = reader.ReadThird(a.Count);
    if (n > MaxBlock)
        n = MaxBlock;
    constexpr std::uint32_t mask = Width == 1 ? 0xFFu : Width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    OperandStore store(s);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t value
            = reader.ReadLocation(OperandReader::Advance(source, i * Width, Width), Width) & mask;
        StoreAt<Width>(store, destination + i * Width, value);
    }
}

void RunSwap(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    const int w = static_cast<int>(OperandReader(s).Read(step.Args<MoveArgs>().In));
    OperandStore(s).StoreWord(s.FirstOperandNumber, ((w & 0xFF00) >> 8) | ((w & 0x00FF) << 8));
}

} // namespace

void DecodeMoves(DecodeContext& c)
{
    const LineView line = c.Line;
    const Member* member = nullptr;
    for (const Member& m : Members) {
        if (m.Mnemonic[0] == line[0] && m.Mnemonic[1] == line[1] && line.StartsWith(m.Mnemonic)) {
            member = &m;
            break;
        }
    }
    if (!member)
        return;
    MoveArgs a {};
    Step::RunFunction run = nullptr;
    const auto pair = [&](int width) {
        a.In = OperandDecoder::First(line, width);
        a.Out = OperandDecoder::Following(line, a.In, width);
    };
    const auto block = [&](int width) {
        pair(width);
        a.Count = OperandDecoder::ThirdByte(line);
    };
    switch (member->Kind) {
    case MoveKind::Byte:
        pair(1);
        run = &RunMove<1>;
        break;
    case MoveKind::Word:
        pair(2);
        run = &RunMove<2>;
        break;
    case MoveKind::Dword:
        pair(4);
        run = &RunMove<4>;
        break;
    case MoveKind::Real:
        a.In = OperandDecoder::RealFirst(line);
        a.Out = OperandDecoder::Following(line, a.In, 4, true);
        run = &RunMoveReal;
        break;
    case MoveKind::BlockByte:
        block(1);
        run = &RunBlockMove<1>;
        break;
    case MoveKind::BlockWord:
        block(2);
        run = &RunBlockMove<2>;
        break;
    case MoveKind::BlockDword:
        block(4);
        run = &RunBlockMove<4>;
        break;
    case MoveKind::Swap:
        a.In = OperandDecoder::First(line, 2);
        run = &RunSwap;
        break;
    }
    c.Add(Family::Moves, 0, run, a).NotExecutable = c.Lacks(member->Gate);
}

} // namespace quarel::engine
