#pragma once
// The operand reads of one instruction in their order, with the column the instruction sets
// itself between them (INCW and INVW read their only operand as a second one from column 7).
//
// When the line names every operand itself (no pointer, every column known, every operand inside
// its area), all the traces the reads leave in the PlcState (letters, numbers, columns,
// locations) are known once the line is decoded: running the sequence writes them at once and
// reads the values without them. Otherwise the reads run one by one, as OperandReader runs them.

#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/operands/DecodedOperand.h"
#include "quarel/engine/state/PlcState.h"

#include <cstdint>

namespace quarel::engine {

// What a sequence leaves in the PlcState when every trace is known: the fields it writes, with
// their values.
struct TraceImage {
    enum Field : std::uint8_t {
        Letters = 1,
        FirstNumber = 2,
        SecondNumber = 4,
        SecondColumn = 8,
        ThirdColumn = 16,
        FirstLocation = 32,
        LastLocation = 64, // and LastOperandNumber
    };
    // Where LastOperandNumber comes from: the image, or a number no read of the sequence sets,
    // which keeps what an earlier line left.
    enum class LastNumber : std::uint8_t { Image, FirstOperandNumber, SecondOperandNumber };
    std::uint8_t Fields = 0;
    LastNumber LastFrom = LastNumber::Image;
    char Letter1 = 0;
    char Letter2 = 0;
    int FirstOperandNumber = 0;
    int SecondOperandNumber = 0;
    int SecondOperandColumn = 0;
    int ThirdOperandColumn = 0;
    int LastOperandNumber = 0;
    Location FirstOperandLocation;
    Location LastOperandLocation;

    void Apply(PlcState& s) const;
};

class OperandSequence {
public:
    static constexpr int MaxActions = 3;

    // How a read whose traces are known finds its value.
    enum class Access : std::uint8_t { Zero, Constant, Byte, Word, Dword, WholeCell, Timer, Counter };

    // The values of a run, by the place each read was given when decoded: integer reads cut to
    // their width (the third operand as it reads), real reads as reals.
    struct Values {
        std::uint32_t Int[MaxActions];
        double Real[MaxActions];
    };

    // Decoding, in the instruction's order. Each read gives its place among the values.
    int First(LineView line, int width);
    int RealFirst(LineView line);
    // At the column the actions so far leave in SecondOperandColumn; when none has set it, at
    // the column an earlier line left there.
    int Second(LineView line, int width);
    int RealSecond(LineView line);
    int Third(LineView line);
    // The third operand as OperandDecoder::ThirdWord reads it, cut to its width.
    int ThirdWord(LineView line);
    void SetSecondColumn(int column);
    // After the last action: works out whether every trace is known.
    void Seal();

    // Every action, in order.
    void Run(PlcState& s, Values& values)
    {
        // Most sequences read integers the line names itself: that way is kept short.
        if (fixed_ && integral_) {
            image_.Apply(s);
            for (int i = 0; i < count_; ++i)
                values.Int[i] = ReadKnown(s, i) & cuts_[i];
            return;
        }
        RunSlowly(s, values);
    }

    // The values a run would read from the state now, without the traces it leaves; false when a
    // read depends on what an earlier line left (a column only a run finds) or is a third operand.
    // L cells are read from `locals` when given (OperandReader::Peek).
    bool Peek(const PlcState& s, Values& values, const LocalMemory* locals = nullptr) const;

    // A decoded read, for what else the instruction takes from it.
    const DecodedOperand& Operand(int place) const { return reads_[place].Operand; }

    // The reads leave nothing that depends on the memory or an earlier line.
    bool Fixed() const { return fixed_; }

private:
    enum class Action : std::uint8_t { Int, Real, Third, SetColumn };

    int Add(Action action);
    int AddFirst(const DecodedOperand& operand, int width, bool real);
    int AddSecond(LineView line, int width, bool real);
    std::uint32_t ReadKnown(const PlcState& s, int place) const;
    void RunSlowly(PlcState& s, Values& values);

    DecodedFollowingOperand reads_[MaxActions];
    TraceImage image_;
    Action actions_[MaxActions] {};
    Access access_[MaxActions] {};
    std::uint32_t cuts_[MaxActions] {}; // the mask of each known read's value
    std::int16_t columns_[MaxActions] {}; // SetColumn
    std::uint8_t count_ = 0;
    bool fixed_ = false;
    bool integral_ = false; // no real read
    // While decoding: the column the actions so far leave, -1 when none sets it.
    std::int16_t secondColumn_ = -1;
};

inline void TraceImage::Apply(PlcState& s) const
{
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
    if (Fields & LastLocation) {
        s.LastOperandLocation = LastOperandLocation;
        s.LastOperandNumber = LastFrom == LastNumber::Image ? LastOperandNumber
            : LastFrom == LastNumber::FirstOperandNumber    ? s.FirstOperandNumber
                                                            : s.SecondOperandNumber;
    }
}

inline std::uint32_t OperandSequence::ReadKnown(const PlcState& s, int place) const
{
    const DecodedOperand& d = reads_[place].Operand;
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
    return 0;
}

} // namespace quarel::engine
