/*
 * Builds an instruction's operand reads once, when its line is decoded, and runs them on each
 * scan. The decoding calls append actions in order and track the second column they leave, so a
 * later Second can be decoded ahead of time; Seal must follow the last of them. Seal replays the
 * reads over a TraceImage. When every trace is known, it precomputes an Access and a mask per
 * read, so Run writes the image and reads memory directly; otherwise RunSlowly hands each read to
 * an OperandReader. Peek reads the same values without writing traces.
 */
#include "quarel/engine/operands/OperandSequence.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

namespace {

using Slot = DecodedOperand::Slot;
using Source = DecodedOperand::Source;

// A location the operand names itself that a read of the width finds whole.
bool Readable(const Location& where, int width)
{
    // Byte areas need all width bytes in the area, and other cell areas only the index. Constants
    // and empty locations fall to the default and count as readable.
    switch (where.Kind) {
    case LocationKind::Cells:
        return IsByteArea(where.Where) ? MemoryImage::Holds(where.Where, where.Index, width)
                                       : MemoryImage::Holds(where.Where, where.Index);
    case LocationKind::Timer:
        return TimerTable::Holds(where.Index);
    case LocationKind::Counter:
        return CounterTable::Holds(where.Index);
    default:
        return true;
    }
}

std::uint32_t Mask(std::uint32_t value, int width)
{
    return width == 1 ? value & 0xFFu : width == 2 ? value & 0xFFFFu : value;
}

// How a read of the width finds the value at a location it can read.
OperandSequence::Access AccessTo(const DecodedOperand& d, int width)
{
    using Access = OperandSequence::Access;
    // Pointer and Nothing operands map to Zero. access_ is only used on the fixed path, where Seal
    // has ruled pointers out.
    if (d.From == Source::Constant)
        return Access::Constant;
    if (d.From != Source::Memory)
        return Access::Zero;
    switch (d.WhereKind) {
    case LocationKind::Cells:
        // Non-byte cell areas hold one value per index, which is read whole whatever the width.
        if (!IsByteArea(d.WhereArea))
            return Access::WholeCell;
        return width == 1 ? Access::Byte : width == 2 ? Access::Word : Access::Dword;
    case LocationKind::Timer:
        return Access::Timer;
    case LocationKind::Counter:
        return Access::Counter;
    default:
        return Access::Zero;
    }
}

} // namespace

int OperandSequence::Add(Action action)
{
    // Once full, further actions overwrite the last place, so count_ never exceeds MaxActions and
    // the returned place stays inside the arrays.
    const int place = count_ < MaxActions ? count_++ : MaxActions - 1;
    actions_[place] = action;
    return place;
}

int OperandSequence::AddFirst(const DecodedOperand& operand, int width, bool real)
{
    const int place = Add(real ? Action::Real : Action::Int);
    // The read is cleared first so that no field from an earlier decode at this place survives.
    reads_[place] = {};
    reads_[place].Operand = operand;
    reads_[place].Width = static_cast<std::uint8_t>(width);
    reads_[place].Real = real;
    // A first operand that sets the second column lets a following Second be decoded now, at that
    // column.
    if (operand.ColumnSlot == Slot::Second)
        secondColumn_ = operand.Column;
    return place;
}

int OperandSequence::First(LineView line, int width)
{
    return AddFirst(OperandDecoder::First(line, width), width, false);
}

int OperandSequence::RealFirst(LineView line)
{
    return AddFirst(OperandDecoder::RealFirst(line), 4, true);
}

int OperandSequence::AddSecond(LineView line, int width, bool real)
{
    const int place = Add(real ? Action::Real : Action::Int);
    // A known column decodes the operand now. Otherwise Known=false leaves it for
    // OperandReader::Resolve to decode at run time, from the column in the state.
    if (secondColumn_ >= 0) {
        reads_[place] = OperandDecoder::At(line, secondColumn_, width, real);
    } else {
        reads_[place] = {};
        reads_[place].Known = false;
        reads_[place].Width = static_cast<std::uint8_t>(width);
        reads_[place].Real = real;
    }
    return place;
}

int OperandSequence::Second(LineView line, int width)
{
    return AddSecond(line, width, false);
}

int OperandSequence::RealSecond(LineView line)
{
    return AddSecond(line, 4, true);
}

int OperandSequence::Third(LineView line)
{
    const int place = Add(Action::Third);
    reads_[place] = {};
    reads_[place].Operand = OperandDecoder::ThirdByte(line);
    reads_[place].Width = 1;
    return place;
}

int OperandSequence::ThirdWord(LineView line)
{
    const int place = Add(Action::Int);
    reads_[place] = {};
    reads_[place].Operand = OperandDecoder::ThirdWord(line);
    // The width comes from the decoded operand, so ThirdWord's mask follows the width the decoder
    // chose.
    reads_[place].Width = reads_[place].Operand.Width;
    return place;
}

void OperandSequence::SetSecondColumn(int column)
{
    const int place = Add(Action::SetColumn);
    reads_[place] = {};
    // The column is kept both for the run, in columns_, and for decoding later Second reads, in
    // secondColumn_.
    columns_[place] = static_cast<std::int16_t>(column);
    secondColumn_ = static_cast<std::int16_t>(column);
}

void OperandSequence::Seal()
{
    // The reads, run over known traces: every value they leave must be one the line gives.
    TraceImage image;
    bool known = true;
    // Reads are replayed in order, so a later read's trace overwrites an earlier one's, as happens
    // at run time.
    for (int i = 0; i < count_ && known; ++i) {
        if (actions_[i] == Action::SetColumn) {
            image.Fields |= TraceImage::SecondColumn;
            image.SecondOperandColumn = columns_[i];
            continue;
        }
        const DecodedFollowingOperand& read = reads_[i];
        const DecodedOperand& d = read.Operand;
        // An unknown column, a decode fault or a pointer makes a trace or the error flag depend on
        // the run, so the whole sequence leaves the fixed path.
        if (!read.Known || d.Fault || d.From == Source::Pointer) {
            known = false;
            break;
        }
        const Location where = d.From == Source::Memory ? d.Where() : Location {};
        // An out-of-area operand would raise the parameter error, which the image cannot write.
        if (!Readable(where, read.Width)) {
            known = false;
            break;
        }
        if (d.SetsLetters) {
            image.Fields |= TraceImage::Letters;
            image.Letter1 = d.Letter1;
            image.Letter2 = d.Letter2;
        }
        if (d.ColumnSlot == Slot::Second) {
            image.Fields |= TraceImage::SecondColumn;
            image.SecondOperandColumn = d.Column;
        } else if (d.ColumnSlot == Slot::Third) {
            image.Fields |= TraceImage::ThirdColumn;
            image.ThirdOperandColumn = d.Column;
        }
        if (d.NumberSlot == Slot::First) {
            image.Fields |= TraceImage::FirstNumber;
            image.FirstOperandNumber = d.Number;
        } else if (d.NumberSlot == Slot::Second) {
            image.Fields |= TraceImage::SecondNumber;
            image.SecondOperandNumber = d.Number;
        }
        if (d.SetsFirstLocation) {
            image.Fields |= TraceImage::FirstLocation;
            image.FirstOperandLocation = where;
        }
        if (d.LastSlot != Slot::None) {
            const bool first = d.LastSlot == Slot::First;
            image.Fields |= TraceImage::LastLocation;
            image.LastOperandLocation = where;
            // If an earlier read here set FirstNumber to 3, a LastSlot First read stores 3 in the
            // image. Without such a read, the number is taken from the state when the image is
            // applied.
            if (image.Fields & (first ? TraceImage::FirstNumber : TraceImage::SecondNumber)) {
                image.LastFrom = TraceImage::LastNumber::Image;
                image.LastOperandNumber = first ? image.FirstOperandNumber : image.SecondOperandNumber;
            } else {
                // No read of the sequence sets that number: it stays as an earlier line left it.
                image.LastFrom = first ? TraceImage::LastNumber::FirstOperandNumber
                                       : TraceImage::LastNumber::SecondOperandNumber;
            }
        }
    }
    fixed_ = known;
    // A sequence that is not fixed keeps an empty image, so nothing stale is applied.
    image_ = known ? image : TraceImage {};
    integral_ = true;
    for (int i = 0; i < count_; ++i)
        integral_ = integral_ && actions_[i] != Action::Real;
    for (int i = 0; i < count_; ++i) {
        access_[i] = AccessTo(reads_[i].Operand, reads_[i].Width);
        // Integer reads are cut to their width; the third operand only from an accumulator.
        cuts_[i] = actions_[i] == Action::Third
            ? (reads_[i].Operand.Cut == DecodedOperand::ByteCut::Always ? 0xFFu : 0xFFFFFFFFu)
            : Mask(0xFFFFFFFFu, reads_[i].Width);
    }
}

void OperandSequence::RunSlowly(PlcState& s, Values& values)
{
    // The fixed path writes every trace first and then reads, because no fixed read depends on a
    // trace.
    if (fixed_) {
        image_.Apply(s);
        for (int i = 0; i < count_; ++i) {
            switch (actions_[i]) {
            case Action::Int:
            case Action::Third:
                values.Int[i] = ReadKnown(s, i) & cuts_[i];
                break;
            case Action::Real: {
                const DecodedOperand& d = reads_[i].Operand;
                // Real constants keep their decoded value; Zero-access reads give 0.0.
                values.Real[i] = d.From == Source::Constant ? d.RealValue
                    : d.From == Source::Memory              ? BitsToReal(ReadKnown(s, i))
                                                            : 0.0;
                break;
            }
            case Action::SetColumn:
                break;
            }
        }
        return;
    }
    // The slow path leaves each trace and fault exactly as OperandReader leaves them. SetColumn
    // writes the state between reads, so a following Second resolves at that column.
    OperandReader reader(s);
    for (int i = 0; i < count_; ++i) {
        switch (actions_[i]) {
        case Action::Int:
            values.Int[i] = reader.Read(reads_[i]);
            break;
        case Action::Real:
            values.Real[i] = reader.ReadReal(reads_[i]);
            break;
        case Action::Third:
            values.Int[i] = static_cast<std::uint32_t>(reader.ReadThird(reads_[i].Operand));
            break;
        case Action::SetColumn:
            s.SecondOperandColumn = columns_[i];
            break;
        }
    }
}

bool OperandSequence::Peek(const PlcState& s, Values& values, const LocalMemory* locals) const
{
    for (int i = 0; i < count_; ++i) {
        if (actions_[i] == Action::SetColumn)
            continue;
        const DecodedFollowingOperand& read = reads_[i];
        // Only a run can find an unknown column, so Peek reports false instead of reading.
        if (!read.Known)
            return false;
        const DecodedOperand& d = read.Operand;
        const std::uint32_t raw = OperandReader::Peek(s, d, locals);
        switch (actions_[i]) {
        case Action::Int:
            // The value is cut to the decoded operand's width: a word finding 0x12345678 peeks as
            // 0x5678.
            values.Int[i] = Mask(raw, d.Width);
            break;
        case Action::Real:
            values.Real[i] = d.From == Source::Constant ? d.RealValue
                : d.From == Source::Nothing             ? 0.0
                                                        : BitsToReal(raw);
            break;
        case Action::Third:
            // A third operand's cut depends on where it resolves, so Peek reports false.
            return false;
        case Action::SetColumn:
            break;
        }
    }
    return true;
}

} // namespace quarel::engine
