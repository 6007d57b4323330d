#pragma once
// The loaded program as the interpreter runs it: each line decoded once, the first time it is
// executed, and kept until the text or the chosen CPU changes (a load, a paste, an erase, a
// new CPU). Indirect operands still resolve at every execution; everything else a line's text
// says is worked out here.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/DecodedLine.h"
#include "quarel/engine/decode/InstructionChain.h"
#include "quarel/engine/decode/RoutineDirectory.h"
#include "quarel/engine/state/PlcState.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarel::engine {

class CallSite;

class DecodedProgram {
public:
    // The lines are decoded through the places of the chain, in its order. clearStack is the
    // interpreter's step that clears the logic stack, which a network header's quiet line runs;
    // parameterError raises the parameter error, which is all an instruction does whose
    // operands do not read as the PLC writes them.
    DecodedProgram(const PlcState& state, std::span<const ChainPlace> chain, Step::RunFunction clearStack,
        Step::RunFunction parameterError);
    ~DecodedProgram();
    DecodedProgram(const DecodedProgram&) = delete;
    DecodedProgram& operator=(const DecodedProgram&) = delete;

    // The line the row reads as (rows outside the program read as the end row "***"), decoded.
    DecodedLine& Line(int row)
    {
        KeepCurrent();
        return LineInPass(row);
    }

    // The same during a pass, which neither the text nor the CPU changes in: made current when
    // the pass starts (KeepCurrent).
    DecodedLine& LineInPass(int row)
    {
        DecodedLine& line = static_cast<unsigned>(row) < usedRows_ ? lines_[static_cast<std::size_t>(row)]
            : static_cast<unsigned>(row) > lastRow_                ? end_
                                                                   : empty_;
        if (line.Epoch != epoch_)
            Decode(row, line);
        return line;
    }

    // Forgets what no longer holds after a change of the text or the CPU.
    void KeepCurrent()
    {
        if (s_.Program.Revision() != revision_ || s_.CpuType != cpuType_
            || s_.CpuFamilyLevel != cpuFamilyLevel_)
            Restart();
    }

    // Whether a line with one step may take the interpreter's shortest way (on unless turned
    // off): both ways compute the same.
    void AllowSimpleLines(bool allow)
    {
        simpleLines_ = allow;
        Restart();
    }

    // The first key (DecodeContext::Add) of a family the chain does not hold.
    static constexpr int NoPlace = 0xFF;

    // The skip over the title lines after the network header on `row`: the last row it passes
    // over (the header itself when the next row opens the network), and whether it ran into a
    // block's end or the end of the text first. The PLC runs the row it ends on. A title of
    // words is passed over; the skip stops before a line that reads as program text the PLC
    // does not recognise, so that such a line stops it wherever it stands.
    struct TitleSkip {
        int EndRow;
        bool ReachesEnd;
    };
    static TitleSkip SkipTitle(const ProgramText& program, int row);

    // The routine headers of the program.
    const RoutineDirectory& Routines();

    // The row as a calling line.
    CallSite& CallSiteAt(int row);

    // A text a step needs (a routine's name), kept in place as long as the decoded lines.
    const std::string& Keep(std::string text);

private:
    // Forgets every decoded line: the text or the CPU has changed.
    void Restart();
    void Decode(int row, DecodedLine& line);

    const PlcState& s_;
    std::vector<ChainPlace> chain_;
    std::array<std::uint8_t, DecodeContext::FamilyIds> firstKeys_ {};
    std::uint64_t revision_ = 0;
    int cpuType_ = 0;
    int cpuFamilyLevel_ = 0;
    std::uint32_t epoch_ = 1;
    unsigned lastRow_ = 0; // the last row that reads as itself: the end row, or row 8191
    unsigned usedRows_ = 0; // rows from 0 that may hold text; those after them up to lastRow_ are empty
    bool simpleLines_ = true;

    std::vector<DecodedLine> lines_;
    DecodedLine end_;
    DecodedLine empty_; // every row after the text up to the end
    // What quiet lines without a step of their own do: nothing, or clear the logic stack.
    Step nothing_;
    Step clearStack_;
    Step::RunFunction parameterError_;
    // Every step of the decoded lines, in blocks that never move while lines point into them; a
    // line's steps stand together in one block. A restart uses the blocks again from the first.
    static constexpr int StepsPerBlock = 64;
    Step* NewSteps(int count);
    std::vector<std::unique_ptr<Step[]>> stepBlocks_;
    std::size_t stepBlock_ = 0; // the block in use
    int stepsUsed_ = 0; // steps used in it
    std::optional<RoutineDirectory> routines_;
    std::vector<std::unique_ptr<CallSite>> callSites_; // by row; row 8192 for every row outside
    std::vector<int> callSiteRows_; // the entries made since the last restart
    std::deque<std::string> texts_;
};

} // namespace quarel::engine
