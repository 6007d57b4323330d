// The pulse outputs Q0.0 and Q0.1 as a program drives them with PLS: the level of every served
// line as trace steps, the pulse numbers, the lamp redraws and the PTO-complete event.

#include "BlockProgram.h"

#include "quarel/cpu/PulseTraceGeometry.h"

#include <algorithm>

namespace enginetest {
namespace {

// One stretch of consecutive served lines at the same level; the defaulted equality lets EXPECT_EQ
// compare whole vectors of runs.
struct LevelRun {
    int Level;
    int Lines;
    bool operator==(const LevelRun&) const = default;
};

// Prints a run as level x count, for example 1x10, so a failed comparison of runs shows them
// readably.
std::ostream& operator<<(std::ostream& out, const LevelRun& run)
{
    return out << run.Level << "x" << run.Lines;
}

// Each test starts on CPU 224 through SetUp; a test that calls SetCpu itself overrides that for
// the rest of the test.
class PulseOutputTest : public BlockProgramTest {
protected:
    void SetUp() override { SetCpu(224); }

    // A program that sets the output's registers and starts it in its first scan, and counts
    // the output's PTO-complete event in VB0.
    std::vector<std::string> Start(int output, int control, int cycle, int width, int count)
    {
        // Each output's registers lie ten SM bytes apart. For output 1 the base is 77: control in
        // SMB77, cycle in SMW78, width in SMW80, count in SMD82, and INT_0 is attached to event
        // 20.
        const int base = 67 + 10 * output;
        // Only the first scan (SM0.1) writes the registers, attaches the routine, enables
        // interrupts and issues PLS; later scans run just the Network 2 lines.
        return Program({ "LD SM0.1", "MOVB " + std::to_string(control) + ", SMB" + std::to_string(base),
                           "MOVW +" + std::to_string(cycle) + ", SMW" + std::to_string(base + 1),
                           "MOVW +" + std::to_string(width) + ", SMW" + std::to_string(base + 3),
                           "MOVD +" + std::to_string(count) + ", SMD" + std::to_string(base + 5),
                           "ATCH INT_0, " + std::to_string(19 + output), "ENI",
                           "PLS " + std::to_string(output), "Network 2", "LD SM0.0", "NOP", "NOP" },
            Interrupt("INT_0:INT0", { "LD SM0.0", "INCB VB0" }));
    }

    static void AddToMain(std::vector<std::string>& program, std::initializer_list<std::string> lines)
    {
        // std::find stops at the first END_ORGANIZATION_BLOCK, so the added lines land at the end
        // of the main block, before the interrupt routine; with no such line, find returns end()
        // and the lines are appended.
        program.insert(std::find(program.begin(), program.end(), "END_ORGANIZATION_BLOCK"), lines);
    }

    // The level of every served line of the output, as runs.
    std::vector<LevelRun> Levels(int output) const
    {
        // Step events of other outputs and other kinds are skipped; equal neighbouring levels are
        // merged, so steps 1, 1, 0 give { 1x2, 0x1 }.
        std::vector<LevelRun> runs;
        for (const PulseTraceEvent& e : host.Traces) {
            if (e.Output != output || e.What != PulseTraceEvent::Kind::Step)
                continue;
            if (!runs.empty() && runs.back().Level == e.Level)
                ++runs.back().Lines;
            else
                runs.push_back({ e.Level, 1 });
        }
        return runs;
    }

    std::vector<int> Numbers(int output) const
    {
        std::vector<int> numbers;
        for (const PulseTraceEvent& e : host.Traces)
            if (e.Output == output && e.What == PulseTraceEvent::Kind::Number)
                numbers.push_back(e.Number);
        return numbers;
    }

    int Count(int output, PulseTraceEvent::Kind kind) const
    {
        int n = 0;
        for (const PulseTraceEvent& e : host.Traces)
            n += e.Output == output && e.What == kind;
        return n;
    }

    std::vector<bool> LampsOf(int output) const
    {
        std::vector<bool> lamps;
        // Only redraws of byte 0 at the output's bit count, that is Q0.0 for output 0 and Q0.1 for
        // output 1.
        for (const FakeHost::Lamp& lamp : host.Lamps)
            if (lamp.Byte == 0 && lamp.Bit == output)
                lamps.push_back(lamp.On);
        return lamps;
    }
};

TEST_F(PulseOutputTest, APulseTrainHoldsEachLevelForTheCycleTimeAndEndsWithItsEvent)
{
    const struct {
        const char* Name;
        int Control, Cycle, Count;
        std::vector<LevelRun> WantLevels;
        std::vector<int> WantNumbers;
        int WantFinal;
    } cases[] = {
        { "three pulses", 0x85, 10, 3, { { 1, 10 }, { 0, 10 }, { 1, 10 }, { 0, 10 }, { 1, 10 }, { 0, 10 } },
            { 1, 2, 3 }, 0 },
        { "millisecond base", 0x8D, 10, 1, { { 1, 1000 }, { 0, 1000 } }, { 1 }, 0 },
        { "no pulses: the first level stays", 0x85, 10, 0, { { 1, 10 } }, { 1 }, 1 },
        { "cycle time 0", 0x85, 0, 2, { { 1, 1 }, { 0, 1 }, { 1, 1 }, { 0, 1 } }, { 1, 2 }, 0 },
    };
    // Traces, lamps and the VB0 event counter are reset by hand because the fixture's state
    // carries over from one case to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        host.Traces.clear();
        host.Lamps.clear();
        s.Memory.SetCell(Area::V, 0, 0);
        RunProgram(Start(0, c.Control, c.Cycle, 0, c.Count), 400);
        EXPECT_EQ(Levels(0), c.WantLevels);
        EXPECT_EQ(Numbers(0), c.WantNumbers);
        // Each level change, the first one included, produces one Edge event, so the edges equal
        // the number of runs.
        EXPECT_EQ(Count(0, PulseTraceEvent::Kind::Edge), static_cast<int>(c.WantLevels.size()));
        // The lamp is redrawn with every change, "PLS" included; the end of the train changes
        // nothing.
        std::vector<bool> wantLamps;
        for (const LevelRun& run : c.WantLevels)
            wantLamps.push_back(run.Level == 1);
        EXPECT_EQ(LampsOf(0), wantLamps);
        EXPECT_EQ(Q(0, 0), c.WantFinal);
        EXPECT_EQ(s.PulseOutputs.Get(0).PtoActive, 0);
        // The routine increments VB0 once per PTO-complete event, so 1 means the event fired
        // exactly once, even in the case with a count of 0.
        EXPECT_EQ(VB(0), 1);
        EXPECT_TRUE(host.Boxes.empty());
    }
}

TEST_F(PulseOutputTest, PulseWidthModulationRepeatsItsPeriodWithoutAnEvent)
{
    const struct {
        int Cycle, Width;
        std::vector<LevelRun> WantFirst;
    } cases[] = {
        { 10, 3, { { 1, 3 }, { 0, 7 }, { 1, 3 }, { 0, 7 }, { 1, 3 }, { 0, 7 } } },
        { 10, 10, { { 1, 1000 } } }, // both changes fall on one line
        { 10, 12, { { 1, 1000 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        host.Traces.clear();
        host.Lamps.clear();
        RunProgram(Start(1, 0xC3, c.Cycle, c.Width, 0), 100);
        std::vector<LevelRun> levels = Levels(1);
        ASSERT_GE(levels.size(), c.WantFirst.size());
        // PWM keeps running for all 100 scans, so only as many leading runs as the case lists are
        // compared.
        levels.resize(c.WantFirst.size());
        // When the width is not below the cycle the level never drops, and the single run keeps
        // growing with the number of lines served; capping it at 1000 makes the comparison
        // independent of that number.
        if (c.WantFirst.size() == 1)
            levels[0].Lines = std::min(levels[0].Lines, 1000);
        EXPECT_EQ(levels, c.WantFirst);
        EXPECT_TRUE(Numbers(1).empty());
        EXPECT_EQ(s.PulseOutputs.Get(1).PwmActive, 1);
        EXPECT_EQ(VB(0), 0);
        // Every redraw shows the lamp on exactly when the output bit is on.
        const std::vector<bool> lamps = LampsOf(1);
        ASSERT_FALSE(lamps.empty());
        EXPECT_EQ(lamps.front(), true);
        EXPECT_EQ(lamps.back(), Q(0, 1) == 1);
    }
}

TEST_F(PulseOutputTest, PlsWithTheEnableBitClearStopsTheTrainAndPlsEveryScanToggles)
{
    auto program = Start(0, 0x85, 10, 0, 100);
    AddToMain(program, { "Network 3", "LD V1.0", "MOVB 16#05, SMB67", "PLS 0" });
    RunProgram(program, 3);
    EXPECT_EQ(s.PulseOutputs.Get(0).PtoActive, 1);
    // Setting V1.0 enables Network 3, which writes SMB67 and issues PLS 0 in the next scan.
    s.Memory.SetCellBit(Area::V, 1, 0, 1);
    plc.OnTimer();
    // Traces are cleared only after that scan, so the check below proves that no further steps are
    // served once the train has stopped.
    host.Traces.clear();
    Ticks(20);
    EXPECT_EQ(s.PulseOutputs.Get(0).PtoActive, 0);
    EXPECT_EQ(Q(0, 0), 0);
    EXPECT_TRUE(host.Traces.empty());
    EXPECT_EQ(VB(0), 0);

    // With its contact always on, PLS starts the output anew in every scan: it toggles.
    host.Lamps.clear();
    auto every = Start(0, 0x85, 1000, 0, 100);
    AddToMain(every, { "Network 3", "LD SM0.0", "PLS 0" });
    RunProgram(every, 0);
    std::vector<int> levels;
    for (int i = 0; i < 4; ++i) {
        plc.OnTimer();
        levels.push_back(Q(0, 0));
    }
    // The first scan's two PLS lines toggle twice.
    EXPECT_EQ(levels, (std::vector<int> { 0, 1, 0, 1 }));
    // Five redraws for four levels: the first scan's two PLS lines give true, false, and the three
    // later scans give true, false, true.
    EXPECT_EQ(LampsOf(0), (std::vector<bool> { true, false, true, false, true }));
}

TEST_F(PulseOutputTest, TheTraceMovesOneColumnPer500LinesAndBlanksItsStripAfter300)
{
    RunProgram(Start(1, 0xC3, 1000, 500, 0), 1);
    s.CalibrationWindowClosed = 1;
    s.CalibrationTickCount = 4000;
    s.SimulationSpeed = 2; // 4001 scans of 14 lines a tick
    host.Traces.clear();
    // The trace position is reset so that the first served step falls in column 0 and the strip
    // count starts from zero.
    s.PulseOutputs.Find(1)->TraceColumn = 0;
    s.PulseOutputs.Find(1)->TraceLineCount = 0;
    Ticks(3);
    int served = 0;
    int lastColumn = -1;
    bool blanked = false;
    for (const PulseTraceEvent& e : host.Traces) {
        if (e.What == PulseTraceEvent::Kind::Blank) {
            // The Blank arrives exactly after the 150000th step, with the last step drawn in
            // column 299.
            EXPECT_EQ(served, 150000);
            EXPECT_EQ(lastColumn, 299);
            blanked = true;
            lastColumn = -1;
            continue;
        }
        if (e.What != PulseTraceEvent::Kind::Step)
            continue;
        // A strip holds 300 columns of 500 lines, 150000 lines in all; step 1499 of a strip falls
        // in column 2, and after the last step the column starts again at 0.
        EXPECT_EQ(e.Column, (served % 150000) / 500);
        lastColumn = e.Column;
        ++served;
    }
    EXPECT_TRUE(blanked);
    // More than one full strip must have been served for the blank to be reached and the counting
    // to continue after it.
    EXPECT_GT(served, 150000);
}

TEST_F(PulseOutputTest, LampsAndTraceFramesStandWhereThePanelDrawsThem)
{
    using G = quarel::cpu::PulseTraceGeometry;
    const struct {
        int Cpu;
        quarel::cpu::PanelPoint Q00, Q01, Origin;
    } table[] = {
        { 212, { 310, 69 }, { 310, 86 }, { 60, 423 } },
        { 214, { 390, 69 }, { 390, 86 }, { 110, 453 } },
        { 215, { 371, 69 }, { 371, 86 }, { 137, 453 } },
        { 216, { 371, 69 }, { 371, 86 }, { 137, 453 } },
        { 0, { 371, 69 }, { 371, 86 }, { 137, 453 } },
        { 221, { 75, 69 }, { 89, 69 }, { 7, 523 } },
        { 222, { 75, 69 }, { 89, 69 }, { 7, 523 } },
        { 224, { 75, 69 }, { 89, 69 }, { 10, 523 } },
        { 225, { 132, 69 }, { 146, 69 }, { 50, 603 } },
        { 226, { 132, 69 }, { 146, 69 }, { 110, 453 } },
        { 227, { 132, 69 }, { 146, 69 }, { 110, 453 } },
    };
    // Each row checks both lamps and the trace origin for one CPU; the row for 0 expects the same
    // positions as 215 and 216.
    for (const auto& row : table) {
        SCOPED_TRACE(row.Cpu);
        EXPECT_EQ(G::OutputLampPosition(row.Cpu, 0, 0), row.Q00);
        EXPECT_EQ(G::OutputLampPosition(row.Cpu, 0, 1), row.Q01);
        EXPECT_EQ(G::PulseTraceOrigin(row.Cpu), row.Origin);
    }
    // On a CPU 224 the trace of Q0.0 starts at x 64, its edges from y 532 to 542 (the line
    // leaves out its end point); that of Q0.1 lies 30 pixels lower.
    EXPECT_EQ(G::ColumnX(224, 0), 64);
    EXPECT_EQ(G::OffsetY(224, 0, G::EdgeTopY), 532);
    EXPECT_EQ(G::OffsetY(224, 0, G::EdgeEndY) - 1, 542);
    EXPECT_EQ(G::OffsetY(224, 1, G::HighLevelY), 562);

    // PLS in PWM on output 1 redraws the lamp of Q0.1.
    for (int cpu : { 214, 224 }) {
        // On both CPUs, one scan of PWM on output 1 must make Q0.1's lamp the first one redrawn,
        // shown on.
        SetCpu(cpu);
        host.Lamps.clear();
        RunProgram(Start(1, 0xC3, 10, 3, 0), 1);
        ASSERT_FALSE(host.Lamps.empty());
        EXPECT_EQ(host.Lamps.front().Bit, 1);
        EXPECT_TRUE(host.Lamps.front().On);
    }
}

} // namespace
} // namespace enginetest
