// Moves of one byte, word, double word or real; block moves of up to 255 elements; SWAP of the
// two bytes of a word. No special-memory bit is written.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/MemberTable.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/ProcessImage.h"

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
    OperandSequence Operands; // IN and OUT, and N of the block moves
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
    OperandSequence::Values v;
    step.Args<MoveArgs>().Operands.Run(s, v);
    OperandStore store(s);
    StoreAt<Width>(store, s.SecondOperandNumber, v.Int[0]);
}

void RunMoveReal(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    OperandSequence::Values v;
    step.Args<MoveArgs>().Operands.Run(s, v);
    OperandStore(s).StoreReal(s.SecondOperandNumber, v.Real[0]);
}

// A block move between runs of byte cells, as the element-by-element reads and stores below do
// it: an element outside its area reads 0 or is not written; only the first, when the operand
// names it, raises the parameter error.
template <int Width> void BlockMoveCells(PlcState& s, const Location& from, const Location& to, int n)
{
    for (int i = 0; i < n; ++i) {
        const long long at = static_cast<long long>(from.Index) + static_cast<long long>(i) * Width;
        std::uint32_t value = 0;
        if (at >= 0 && at <= CellCount(from.Where) - Width) {
            const int index = static_cast<int>(at);
            value = Width == 1 ? static_cast<std::uint32_t>(s.Memory.Cell(from.Where, index)) & 0xFFu
                : Width == 2   ? s.Memory.AssembleWord(from.Where, index)
                               : s.Memory.AssembleDword(from.Where, index);
        } else if (i == 0 && from.Direct) {
            s.Flags.ParameterErrorFlag = 1;
        }
        const long long into = static_cast<long long>(to.Index) + static_cast<long long>(i) * Width;
        if (into >= 0 && into <= CellCount(to.Where) - Width) {
            const int index = static_cast<int>(into);
            if (Width == 1)
                s.Memory.SetCell(to.Where, index, static_cast<int>(value & 0xFFu));
            else if (Width == 2)
                s.Memory.SplitWord(to.Where, index, value);
            else
                s.Memory.SplitDword(to.Where, index, value);
            if (to.Where <= Area::M)
                for (int b = index; b < index + Width; ++b)
                    ProcessImage::RefreshBits(s, to.Where, b);
        } else if (i == 0 && to.Direct) {
            s.Flags.ParameterErrorFlag = 1;
        }
    }
}

// Element by element from IN's run to OUT's run, each element read just before it is written,
// so a destination that overlaps the source from above repeats the first elements. Elements of
// timers and counters are one timer or counter each.
template <int Width> void RunBlockMove(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    OperandSequence::Values v;
    step.Args<MoveArgs>().Operands.Run(s, v);
    const Location source = s.FirstOperandLocation;
    const int destination = s.SecondOperandNumber;
    int n = static_cast<int>(v.Int[2]);
    if (n > MaxBlock)
        n = MaxBlock;
    constexpr std::uint32_t mask = Width == 1 ? 0xFFu : Width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    const Location& last = s.LastOperandLocation;
    if (source.Kind == LocationKind::Cells && IsByteArea(source.Where) && last.Kind == LocationKind::Cells
        && IsByteArea(last.Where) && destination == s.LastOperandNumber) {
        BlockMoveCells<Width>(s, source, last, n);
        return;
    }
    OperandReader reader(s);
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
    OperandSequence::Values v;
    step.Args<MoveArgs>().Operands.Run(s, v);
    const int w = static_cast<int>(v.Int[0]);
    OperandStore(s).StoreWord(s.FirstOperandNumber, ((w & 0xFF00) >> 8) | ((w & 0x00FF) << 8));
}

} // namespace

void DecodeMoves(DecodeContext& c)
{
    const LineView line = c.Line;
    const Member* member = MemberTable::Find(Members, line);
    if (!member)
        return;
    MoveArgs a {};
    OperandSequence& ops = a.Operands;
    Step::RunFunction run = nullptr;
    const auto pair = [&](int width) {
        ops.First(line, width);
        ops.Second(line, width);
    };
    const auto block = [&](int width) {
        pair(width);
        ops.Third(line);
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
        ops.RealFirst(line);
        ops.RealSecond(line);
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
        ops.First(line, 2);
        run = &RunSwap;
        break;
    }
    ops.Seal();
    // Operands the line names itself, each inside its area: the store goes where one was read.
    Step& step = c.Add(Family::Moves, 0, run, a);
    step.NotExecutable = c.Lacks(member->Gate);
    step.Quiet = a.Operands.Fixed();
}

} // namespace quarel::engine
