/*
 * Records the operand reads one instruction line makes, decoding each once as it is added, and
 * replays them on every run. Seal walks the recorded reads in order, as the reader would. If every
 * read is a constant or a direct in-area memory operand whose traces the line alone decides, Seal
 * keeps a TraceImage of the letters, numbers, columns and locations they leave in the PlcState.
 * Run then applies that image and reads each value straight from memory, timers or counters;
 * otherwise it hands every read to an OperandReader. Seal must run after the last Add, since Run
 * relies on fixed_, image_ and access_ as Seal left them.
 */
#include "quarel/engine/memory/OperandSequence.h"

#include "quarel/engine/PlcState.h"
#include "quarel/engine/memory/OperandDecoder.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/RealBcd.h"

namespace quarel::engine {

namespace {

using Slot = DecodedOperand::Slot;
using Source = DecodedOperand::Source;

// A location the operand names itself that a read of the width finds whole.
bool Readable(const Location& where, int width)
{
    // Byte areas must hold all width bytes from the index; other cell areas are read as one whole
    // cell, so only the index is checked.
    switch (where.Kind) {
    case LocationKind::Cells:
        return IsByteArea(where.Where) ? MemoryImage::Holds(where.Where, where.Index, width)
                                       : MemoryImage::Holds(where.Where, where.Index);
    case LocationKind::Timer:
        return TimerTable::Holds(where.Index);
    case LocationKind::Counter:
        return CounterTable::Holds(where.Index);
    // Kinds other than cells, timers and counters read from no area here, so no bound applies to
    // them.
    default:
        return true;
    }
}

std::uint32_t Mask(std::uint32_t value, int width)
{
    // Keeps the low byte for width 1 and the low 16 bits for width 2; any other width passes the
    // value whole.
    return width == 1 ? value & 0xFFu : width == 2 ? value & 0xFFFFu : value;
}

// How a read of the width finds the value at a location it can read.
OperandSequence::Access AccessTo(const DecodedOperand& d, int width)
{
    using Access = OperandSequence::Access;
    if (d.From == Source::Constant)
        return Access::Constant;
    // Pointers and other non-memory sources map to Zero here, but Seal never fixes a sequence
    // holding a pointer, so that access is not used for one.
    if (d.From != Source::Memory)
        return Access::Zero;
    switch (d.WhereKind) {
    case LocationKind::Cells:
        // A non-byte cell area holds one value per cell, so width chooses nothing there; in a byte
        // area it picks one, two or four assembled bytes.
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

void TraceImage::Apply(PlcState& s) const
{
    // Only the fields Seal marked are written, so traces this sequence would not touch keep what
    // earlier lines left.
    if (Fields & Letters) {
        s.OperandLetter1 = Letter1;
        s.OperandLetter2 = Letter2;
    }
    if (Fields & FirstNumber)
        s.FirstOperandNumber = FirstOperandNumber;
    if (Fields & SecondNumber)
        s.SecondOperandNumber = SecondOperandNumber;
    if (Fields & SecondColumn)
        s.SecondOperandColumn = SecondOperandColumn;
    if (Fields & ThirdColumn)
        s.ThirdOperandColumn = ThirdOperandColumn;
    if (Fields & FirstLocation)
        s.FirstOperandLocation = FirstOperandLocation;
    // The last location and number travel together, as Seal always sets them together.
    if (Fields & LastLocation) {
        s.LastOperandLocation = LastOperandLocation;
        s.LastOperandNumber = LastOperandNumber;
    }
}

int OperandSequence::Add(Action action)
{
    // Once count_ reaches MaxActions, each further action overwrites the last slot instead of
    // running past the arrays, and the count stays at MaxActions.
    const int place = count_ < MaxActions ? count_++ : MaxActions - 1;
    actions_[place] = action;
    return place;
}

int OperandSequence::First(LineView line, int width)
{
    const int place = Add(Action::Int);
    reads_[place] = {};
    reads_[place].Operand = OperandDecoder::First(line, width);
    reads_[place].Width = static_cast<std::uint8_t>(width);
    const DecodedOperand& d = reads_[place].Operand;
    // A first operand that leaves a second column tells Second and RealSecond where their operand
    // starts on this line.
    if (d.ColumnSlot == Slot::Second)
        secondColumn_ = d.Column;
    return place;
}

int OperandSequence::RealFirst(LineView line)
{
    const int place = Add(Action::Real);
    reads_[place] = {};
    reads_[place].Operand = OperandDecoder::RealFirst(line);
    reads_[place].Width = 4;
    reads_[place].Real = true;
    const DecodedOperand& d = reads_[place].Operand;
    if (d.ColumnSlot == Slot::Second)
        secondColumn_ = d.Column;
    return place;
}

int OperandSequence::Second(LineView line, int width)
{
    const int place = Add(Action::Int);
    // Without a known column the read is marked unknown, which stops Seal from fixing the
    // sequence, so Run resolves it through the reader.
    if (secondColumn_ >= 0) {
        reads_[place] = OperandDecoder::At(line, secondColumn_, width);
    } else {
        reads_[place] = {};
        reads_[place].Known = false;
        reads_[place].Width = static_cast<std::uint8_t>(width);
    }
    return place;
}

int OperandSequence::RealSecond(LineView line)
{
    const int place = Add(Action::Real);
    if (secondColumn_ >= 0) {
        reads_[place] = OperandDecoder::At(line, secondColumn_, 4, true);
    } else {
        reads_[place] = {};
        reads_[place].Known = false;
        reads_[place].Width = 4;
        reads_[place].Real = true;
    }
    return place;
}

int OperandSequence::Third(LineView line)
{
    const int place = Add(Action::Third);
    reads_[place] = {};
    reads_[place].Operand = OperandDecoder::ThirdByte(line);
    reads_[place].Width = 1;
    return place;
}

void OperandSequence::SetSecondColumn(int column)
{
    // The column action takes a place like any read, so Run keeps its order among the reads; its
    // read is cleared so AccessTo sees an empty operand there.
    const int place = Add(Action::SetColumn);
    reads_[place] = {};
    columns_[place] = static_cast<std::int16_t>(column);
    // Second and RealSecond calls made after this one decode at this column.
    secondColumn_ = static_cast<std::int16_t>(column);
}

void OperandSequence::Seal()
{
    // The reads, run over known traces: every value they leave must be one the line gives.
    TraceImage image;
    bool known = true;
    for (int i = 0; i < count_ && known; ++i) {
        // A column the sequence sets itself is known whatever the line holds; a later read may
        // still overwrite it in the image, just as it would in the state.
        if (actions_[i] == Action::SetColumn) {
            image.Fields |= TraceImage::SecondColumn;
            image.SecondOperandColumn = columns_[i];
            continue;
        }
        const DecodedFollowingOperand& read = reads_[i];
        const DecodedOperand& d = read.Operand;
        // An unknown read, a faulting operand or a pointer depends on run-time state or must raise
        // its error through the reader, so the whole sequence falls back to the reader.
        if (!read.Known || d.Fault || d.From == Source::Pointer) {
            known = false;
            break;
        }
        const Location where = d.From == Source::Memory ? d.Where() : Location {};
        // A location that a read of this width would not find whole is left to the reader as well.
        if (!Readable(where, read.Width)) {
            known = false;
            break;
        }
        // Each later read overwrites the fields an earlier one set, so the image ends with what
        // the last read leaves, as running the reader in order would.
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
        // The last number copies the first or second number, so it is known only if a read earlier
        // in this sequence set that number: after a read that set FirstNumber to 12, a LastSlot of
        // First makes LastOperandNumber 12.
        if (d.LastSlot != Slot::None) {
            const std::uint8_t number
                = d.LastSlot == Slot::First ? TraceImage::FirstNumber : TraceImage::SecondNumber;
            // The last number copies one an earlier line left: not known here.
            if (!(image.Fields & number)) {
                known = false;
                break;
            }
            image.Fields |= TraceImage::LastLocation;
            image.LastOperandLocation = where;
            image.LastOperandNumber
                = d.LastSlot == Slot::First ? image.FirstOperandNumber : image.SecondOperandNumber;
        }
    }
    // fixed_ and image_ fall back together, so an unfixed sequence carries an empty image.
    fixed_ = known;
    image_ = known ? image : TraceImage {};
    for (int i = 0; i < count_; ++i)
        access_[i] = AccessTo(reads_[i].Operand, reads_[i].Width);
}

std::uint32_t OperandSequence::ReadKnown(const PlcState& s, int place) const
{
    const DecodedOperand& d = reads_[place].Operand;
    // Byte and WholeCell read the same single cell; the width mask in Run trims it afterwards.
    switch (access_[place]) {
    case Access::Zero:
        return 0;
    case Access::Constant:
        return d.Value;
    case Access::Byte:
        return static_cast<std::uint32_t>(s.Memory.Cell(d.WhereArea, d.WhereIndex));
    case Access::Word:
        return s.Memory.AssembleWord(d.WhereArea, d.WhereIndex);
    case Access::Dword:
        return s.Memory.AssembleDword(d.WhereArea, d.WhereIndex);
    case Access::WholeCell:
        return static_cast<std::uint32_t>(s.Memory.Cell(d.WhereArea, d.WhereIndex));
    case Access::Timer:
        return static_cast<std::uint32_t>(s.Timers.Get(d.WhereIndex).Current);
    case Access::Counter:
        return static_cast<std::uint32_t>(s.Counters.Get(d.WhereIndex).Current);
    }
    // Reached only for an Access value outside those listed above.
    return 0;
}

void OperandSequence::Run(PlcState& s, Values& values)
{
    // Apply touches only trace fields, and ReadKnown reads only memory, timers and counters, so
    // applying the image first does not change the values read.
    if (fixed_) {
        image_.Apply(s);
        for (int i = 0; i < count_; ++i) {
            switch (actions_[i]) {
            case Action::Int:
                // Example: a width-2 read finding 0x12345 yields 0x2345.
                values.Int[i] = Mask(ReadKnown(s, i), reads_[i].Width);
                break;
            case Action::Real: {
                const DecodedOperand& d = reads_[i].Operand;
                // A memory real is the stored 32-bit pattern converted by BitsToReal; a constant
                // keeps the real the decoder gave it.
                values.Real[i] = d.From == Source::Constant ? d.RealValue
                    : d.From == Source::Memory             ? BitsToReal(ReadKnown(s, i))
                                                           : 0.0;
                break;
            }
            case Action::Third: {
                std::uint32_t value = ReadKnown(s, i);
                // A third operand is cut to its low byte only when the decoder marked it Always;
                // otherwise the whole value read stays.
                if (reads_[i].Operand.Cut == DecodedOperand::ByteCut::Always)
                    value &= 0xFFu;
                values.Int[i] = value;
                break;
            }
            case Action::SetColumn:
                break;
            }
        }
        return;
    }
    // An unfixed sequence reads in order through the reader, each read leaving its traces in the
    // state before the next one runs.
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
            // The column goes into the state directly here, where the image set it on the fixed
            // path.
            s.SecondOperandColumn = columns_[i];
            break;
        }
    }
}

} // namespace quarel::engine
