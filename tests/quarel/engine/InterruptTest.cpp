// Interrupt routines entered between program lines: input edges, timed interrupts and timer
// events, with their routines found by name and their levels kept apart from the calls.

#include "BlockProgram.h"

namespace enginetest {
namespace {

class InterruptTest : public BlockProgramTest {
protected:
    void SetUp() override { SetCpu(224); }

    static std::vector<std::string> Counting(const std::string& header, const std::string& counter)
    {
        return Interrupt(header, { "LD SM0.0", "INCB " + counter });
    }
};

TEST_F(InterruptTest, AnEdgeRunsItsRoutineBeforeTheNextLineAndTheLineKeepsItsStack)
{
    // I0.0 is already on when ENI runs: the routine runs before ALD, which then finds the
    // stack ENI left, and AB= sees the routine's count.
    LoadProgram(Program({ "LD SM0.1", "ATCH INT_0, 0", "ATCH INT_1, 1", "Network 2", "LDN I0.3", "LD SM0.0",
                            "ENI", "ALD", "AB= VB0, 1", "= Q0.2" },
        Join({ Counting("INT_0:INT0", "VB0"), Counting("INT_1:INT1", "VB1") })));
    plc.Run.GoRun();
    Switch(0, 0, 1);
    plc.OnTimer();
    EXPECT_EQ(VB(0), 1);
    EXPECT_EQ(Q(0, 2), 1);
    EXPECT_EQ(s.CallDepth, 0);

    const struct {
        int I00;
        int WantRising, WantFalling;
    } steps[] = { { 1, 1, 0 }, { 0, 1, 1 }, { 0, 1, 1 }, { 1, 2, 1 }, { 0, 2, 2 } };
    for (const auto& step : steps) {
        Switch(0, 0, step.I00);
        plc.OnTimer();
        EXPECT_EQ(VB(0), step.WantRising);
        EXPECT_EQ(VB(1), step.WantFalling);
    }
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(InterruptTest, EventsAreLookedAtOnlyWhileInterruptsAreEnabled)
{
    LoadProgram(Program(
        { "LD SM0.1", "ATCH INT_0, 0", "Network 2", "LD I0.4", "ENI", "Network 3", "LD I0.5", "DISI" },
        Counting("INT_0:INT0", "VB0")));
    plc.Run.GoRun();
    const struct {
        int I00, I04, I05;
        int WantCount;
    } steps[] = {
        { 1, 0, 0, 0 }, // ENI with its input off enables nothing
        { 0, 0, 0, 0 },
        { 0, 1, 0, 0 }, // enabled with I0.0 off
        { 1, 1, 0, 1 },
        { 1, 1, 1, 1 }, // DISI at the end of the pass
        { 0, 0, 0, 1 }, // off and on again while disabled ...
        { 1, 0, 0, 1 },
        { 1, 1, 0, 1 }, // ... is no edge: the last check made while enabled saw it on
        { 0, 1, 0, 1 },
        { 1, 1, 0, 2 },
    };
    for (const auto& step : steps) {
        Switch(0, 0, step.I00);
        Switch(0, 4, step.I04);
        Switch(0, 5, step.I05);
        plc.OnTimer();
        EXPECT_EQ(VB(0), step.WantCount);
    }
}

TEST_F(InterruptTest, AnInterruptInsideASubroutineLeavesBothStacksIntact)
{
    LoadProgram(Program(
        { "LD SM0.1", "ATCH INT_0, 0", "Network 2", "LDN I0.1", "LD SM0.0", "CALL SBR0", "ALD", "= Q0.0" },
        Join({ Block("SBR_0:SBR0", {}, { "LDN V0.0", "LD SM0.0", "ENI", "ALD", "= V0.1" }),
            Counting("INT_0:INT0", "VB1") })));
    plc.Run.GoRun();
    Switch(0, 0, 1);
    Switch(0, 1, 1);
    plc.OnTimer();
    EXPECT_EQ(VB(1), 1);
    EXPECT_EQ(s.Memory.CellBit(Area::V, 0, 1), 1); // NOT V0.0 AND 1 inside the routine
    EXPECT_EQ(Q(0, 0), 0); // NOT I0.1 AND 1 in the main block
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(InterruptTest, ATimedInterruptComesEveryIntervalOfExecutedLines)
{
    // The interval of event 10 is SMB34, that of event 11 SMB35; each ignores the other's byte.
    // With an interval of 5 the four lines after ENI run, then every fifth line executed (the
    // routine's four included) is preceded by the routine, so each of the other sixteen main
    // lines is.
    const struct {
        int Event;
        int Smb34, Smb35;
        int WantEntries;
    } cases[] = {
        { 10, 5, 0, 16 },
        { 10, 0, 0, 0 },
        { 10, 0, 5, 0 },
        { 11, 0, 5, 16 },
        { 11, 0, 0, 0 },
        { 11, 5, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            ::testing::Message() << "event " << c.Event << ", SMB34 " << c.Smb34 << ", SMB35 " << c.Smb35);
        std::vector<std::string> main { "LD SM0.0", "ATCH INT_0, " + std::to_string(c.Event), "ENI" };
        main.insert(main.end(), 20, "INCW VW2");
        s.Memory.Clear(Area::V, 0, 4);
        LoadProgram(
            Program(main, { "INTERRUPT_BLOCK INT_0:INT0", "LD SM0.0", "INCW VW0", "END_INTERRUPT_BLOCK" }));
        plc.Run.GoRun();
        s.Memory.SetCell(Area::SM, 34, c.Smb34);
        s.Memory.SetCell(Area::SM, 35, c.Smb35);
        plc.OnTimer();
        EXPECT_EQ(VW(0), c.WantEntries);
        EXPECT_EQ(VW(2), 20);
    }
}

// A timed interrupt every ten lines lands between any two of the main program's lines; its routine
// loads AC0 and runs an INCW, and the main program still finds the accumulator and the zero flag
// its own lines left, scan after scan.
TEST_F(InterruptTest, AnInterruptLeavesTheAccumulatorsAndFlagsAsItFoundThem)
{
    std::vector<std::string> counting { "LD SM0.0", "MOVW +0, AC0" };
    counting.insert(counting.end(), 20, "+I +1, AC0");
    counting.push_back("MOVW AC0, VW0");
    std::vector<std::string> zeroTests { "LD SM0.0", "MOVW +0, VW0" };
    for (int k = 0; k < 10; ++k)
        zeroTests.insert(
            zeroTests.end(), { "LD SM0.0", "MOVW +5, VW2", "-I +5, VW2", "LD SM1.0", "INCW VW0" });
    const struct {
        const char* Name;
        std::vector<std::string> Network;
        int WantVw0;
    } cases[] = { { "AC0 counted to 20", counting, 20 }, { "ten zero results seen", zeroTests, 10 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> main { "LD SM0.1", "MOVB 10, SMB34", "ATCH INT_0, 10", "ENI", "Network 2" };
        main.insert(main.end(), c.Network.begin(), c.Network.end());
        s.Memory.Clear(Area::V, 0, 120);
        RunProgram(Program(main, Interrupt("INT_0:INT0", { "LD SM0.0", "MOVW AIW0, AC0", "INCW VW100" })), 0);
        s.Memory.SetCell(Area::AIW, 0, 1235);
        int wrongScans = 0;
        for (int scan = 0; scan < 100; ++scan) {
            plc.OnTimer();
            wrongScans += VW(0) != c.WantVw0;
        }
        EXPECT_EQ(wrongScans, 0);
        EXPECT_GT(VW(100), 100); // the routine came several times a scan
        EXPECT_TRUE(host.Boxes.empty());
    }
}

// A subroutine hands its result back in AC1 to whoever called it; an interrupt that calls it
// in the middle of the main program's call leaves that call its own AC1.
TEST_F(InterruptTest, ASubroutineCalledFromTheMainProgramAndFromAnInterruptKeepsEachCallersAccumulator)
{
    std::vector<std::string> main { "LD SM0.1", "MOVB 25, SMB34", "ATCH INT_0, 10", "ENI", "Network 2",
        "LD SM0.0", "MOVW +0, VW0" };
    for (int k = 0; k < 6; ++k)
        main.insert(main.end(), { "MOVW +7, AC1", "CALL SBR_0", "+I AC1, VW0" });
    RunProgram(
        Program(main,
            Join({ Block("SBR_0:SBR0", {},
                       { "LD SM0.0", "+I +1, AC1", "+I +1, AC1", "+I +1, AC1", "+I +1, AC1", "+I +1, AC1" }),
                Interrupt("INT_0:INT0",
                    { "LD SM0.0", "MOVW +100, AC1", "CALL SBR_0", "MOVW AC1, VW2", "INCW VW4" }) })),
        0);
    int wrongScans = 0;
    for (int scan = 0; scan < 50; ++scan) {
        plc.OnTimer();
        wrongScans += VW(0) != 6 * 12;
    }
    EXPECT_EQ(wrongScans, 0);
    EXPECT_EQ(VW(2), 105);
    EXPECT_GT(VW(4), 50);
    EXPECT_TRUE(host.Boxes.empty());
}

// A timed interrupt comes in the middle of a subroutine's loop, and of the main program's: its
// routine's scratch word is its own, and the loop it returns from inside is over.
TEST_F(InterruptTest, AnInterruptRoutineHasItsOwnLocalMemoryAndItsReturnEndsItsLoops)
{
    RunProgram(Program({ "LD SM0.1", "MOVB 20, SMB34", "ATCH INT_0, 10", "ENI", "Network 2", "LD SM0.0",
                           "FOR VW10, +1, +4", "CALL SBR_0, VW40", "INCW VW42", "NEXT" },
        Join({ Block("SBR_0:SBR0", Section("VAR_OUTPUT", { "SUM:INT;" }),
                   { "LD SM0.0", "MOVW +0, LW0", "FOR LW2, +1, +100", "+I +7, LW0", "NEXT" }),
            Interrupt("INT_0:INT0",
                { "LD SM0.0", "MOVW +5, LW0", "INCW VW44", "FOR LW2, +1, +5", "LDW= LW2, +2", "CRETI",
                    "NEXT" }) })));
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_GT(VW(44), 10); // the routine came often
    EXPECT_EQ(VW(40), 700);
    EXPECT_EQ(VW(42), 4);
    EXPECT_EQ(RoutineL(4, "INT_0:INT0"), (std::vector<int> { 0, 5, 0, 2 }));
}

TEST_F(InterruptTest, TheTimerEventComesOnceEachTimeT32ReachesItsPreset)
{
    RunProgram(Program({ "LD SM0.1", "ATCH INT_0, 21", "Network 2", "LD SM0.0", "ENI", "Network 3", "LD I0.0",
                           "TON T32, +100" },
                   Counting("INT_0:INT0", "VB0")),
        0);
    Switch(0, 0, 1);
    Ticks(99);
    EXPECT_EQ(VB(0), 0);
    Ticks(50);
    EXPECT_EQ(VB(0), 1);
    Switch(0, 0, 0);
    plc.OnTimer();
    Switch(0, 0, 1);
    Ticks(150);
    EXPECT_EQ(VB(0), 2);
}

TEST_F(InterruptTest, TwoEventsAtOneLineRunTheLastEnteredFirstThenTheLineWithItsStack)
{
    const auto recording = [](const std::string& header, int mark) {
        return Interrupt(
            header, { "LD SM0.0", "MOVB VB10, VB11", "MOVB " + std::to_string(mark) + ", VB10" });
    };
    RunProgram(Program({ "LD SM0.1", "ATCH INT_A, 0", "ATCH INT_B, 2", "Network 2", "LDN I0.3", "LD SM0.0",
                           "ENI", "ALD", "= Q0.2" },
                   Join({ recording("INT_A:INT0", 1), recording("INT_B:INT1", 2) })),
        0);
    Switch(0, 0, 1);
    Switch(0, 1, 1);
    plc.OnTimer();
    EXPECT_EQ(VB(11), 2); // event 2's routine ran first
    EXPECT_EQ(VB(10), 1);
    EXPECT_EQ(Q(0, 2), 1);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(InterruptTest, ARoutineIsFoundByEitherNameWrittenWhole)
{
    const struct {
        const char* Header;
        const char* Attach;
        bool Found;
    } cases[] = {
        { "INT_0:INT0", "ATCH INT_0, 0", true },
        { "INT_0:INT0", "ATCH INT0, 0", true },
        { "INT_0:INT0", "ATCH INT_0:INT0, 0", true },
        { "INT_0:INT0\t// on the start button", "ATCH INT0, 0", true },
        { "INT_0:INT0", "ATCH int_0, 0", false },
        { "INT_0:INT0", "ATCH INT_00, 0", false },
        { "A_VERY_LONG_INTERRUPT_ROUTINE_NAME:INT7", "ATCH A_VERY_LONG_INTERRUPT_ROUTINE_NAME, 0", true },
        { "A_VERY_LONG_INTERRUPT_ROUTINE_NAME:INT7", "ATCH A_VERY_LONG_INTERRUPT_ROUTINE, 0", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Attach);
        host.Boxes.clear();
        s.Memory.SetCell(Area::V, 0, 0);
        // The first scan enables interrupts with I0.0 off: the next one sees it rise.
        Switch(0, 0, 0);
        RunProgram(Program({ "LD SM0.0", c.Attach, "ENI", "NOP" }, Counting(c.Header, "VB0")));
        Switch(0, 0, 1);
        plc.OnTimer();
        if (c.Found) {
            EXPECT_EQ(VB(0), 1);
            EXPECT_TRUE(host.Boxes.empty());
        } else {
            // The routine is looked for up to the end line, which is then executed.
            EXPECT_EQ(VB(0), 0);
            EXPECT_EQ(BoxTexts(), (std::vector<std::string> { Box(LineError::Unrecognised, "***") }));
        }
    }
}

TEST_F(InterruptTest, AttachAndDetachRefuseEventsByCpu)
{
    const struct {
        int Cpu;
        const char* Line;
        int Event; // outside 0..33: no entry
        bool Refused;
    } cases[] = {
        { 212, "ATCH INT_0, 1", 1, false },
        { 212, "ATCH INT_0, 2", 2, true },
        { 212, "ATCH INT_0, 7", 7, true },
        { 212, "ATCH INT_0, 10", 10, false },
        { 212, "ATCH INT_0, 11", 11, true },
        { 212, "ATCH INT_0, 12", 12, false },
        { 212, "ATCH INT_0, 13", 13, true },
        { 214, "ATCH INT_0, 20", 20, false },
        { 214, "ATCH INT_0, 21", 21, true },
        { 216, "ATCH INT_0, 26", 26, false },
        { 216, "ATCH INT_0, 27", 27, true },
        { 221, "ATCH INT_0, 12", 12, false },
        { 221, "ATCH INT_0, 13", 13, true },
        { 222, "ATCH INT_0, 18", 18, true },
        { 222, "ATCH INT_0, 19", 19, false },
        { 221, "ATCH INT_0, 24", 24, true },
        { 221, "ATCH INT_0, 27", 27, false },
        { 224, "ATCH INT_0, 23", 23, false },
        { 224, "ATCH INT_0, 26", 26, true },
        { 224, "ATCH INT_0, 27", 27, false },
        { 215, "ATCH INT_0, 33", 33, false },
        { 225, "ATCH INT_0, 25", 25, false },
        { 226, "ATCH INT_0, 12", 12, false },
        { 227, "ATCH INT_0, 33", 33, false },
        { 0, "ATCH INT_0, 33", 33, false },
        { 226, "ATCH INT_0, 34", 34, true },
        { 226, "ATCH INT_0, -1", -1, true },
        { 226, "ATCH INT_0, 99999999999", -1, true },
        { 226, "ATCH INT_0", -1, true }, // its event missing: nothing attached
        { 224, "DTCH 0", 0, false },
        { 224, "DTCH 7", 7, false },
        { 224, "DTCH 8", 8, true },
        { 224, "DTCH 10", 10, false },
        { 224, "DTCH 11", 11, false },
        { 224, "DTCH 12", 12, true },
        { 226, "DTCH 20", 20, true },
        { 224, "DTCH 21", 21, false },
        { 224, "DTCH 22", 22, false },
        { 224, "DTCH 23", 23, true },
        { 224, "DTCH 33", 33, true },
        { 224, "DTCH 34", 34, true },
        { 224, "DTCH -5", -5, true },
        { 212, "DTCH 1", 1, false },
        { 212, "DTCH 2", 2, true },
        { 212, "DTCH 10", 10, false },
        { 212, "DTCH 11", 11, true },
        { 212, "DTCH 21", 21, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Cpu) + " " + c.Line);
        host.Boxes.clear();
        SetCpu(c.Cpu);
        s.Interrupts.InterruptTable.Fill({ 1, "KEPT" });
        const auto before = s.Interrupts.InterruptTable;
        s.LogicStack[0] = 1;
        Exec({ c.Line });
        const std::vector<std::string> want = c.Refused
            ? std::vector<std::string> { Box(LineError::Parameter, Row(c.Line)) }
            : std::vector<std::string> {};
        EXPECT_EQ(BoxTexts(), want);
        // The entry is written before the refusal; an event outside the table writes nothing.
        if (c.Event < 0 || c.Event > 33)
            EXPECT_TRUE(s.Interrupts.InterruptTable == before);
        else if (std::string_view(c.Line).starts_with("ATCH"))
            EXPECT_EQ(s.Interrupts.InterruptTable.Get(c.Event), (InterruptEvent { 1, "INT_0" }));
        else
            EXPECT_EQ(s.Interrupts.InterruptTable.Get(c.Event), InterruptEvent {});
    }

    // With the top of the stack at 0 nothing is attached and nothing refused.
    host.Boxes.clear();
    s.Interrupts.InterruptTable.Fill({});
    s.LogicStack[0] = 0;
    Exec({ "ATCH INT_0, 99" });
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(InterruptTest, WithEightLevelsOpenAnEventIsLost)
{
    const struct {
        const char* Deeper; // the condition for one more level
        int WantEntries;
    } cases[] = { { "LDB< VB0, 7", 1 }, { "LDB< VB0, 8", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Deeper);
        host.Boxes.clear();
        Switch(0, 0, 0);
        // Interrupts are enabled only at the deepest level, and disabled again at the end of the pass.
        RunProgram(Program({ "LD SM0.1", "ATCH INT_0, 0", "Network 2", "LD SM0.0", "CALL SBR0", "Network 3",
                               "LD SM0.0", "DISI" },
            Join({ Block("SBR_0:SBR0", {},
                       { "LD SM0.0", "INCB VB0", c.Deeper, "CALL SBR_0", "LD SM0.0", "ENI", "NOP" }),
                Counting("INT_0:INT0", "VB1") })));
        s.Memory.Clear(Area::V, 0, 4);
        Switch(0, 0, 1);
        plc.OnTimer();
        EXPECT_EQ(VB(1), c.WantEntries);
        EXPECT_TRUE(host.Boxes.empty());
        EXPECT_EQ(s.PlcRunFlag, 1);
    }
}

TEST_F(InterruptTest, ReturnsThatCloseNoRoutineOfTheirKindAreSubroutineErrors)
{
    const struct {
        std::vector<std::string> Main;
        std::vector<std::string> Blocks;
        const char* Quoted;
    } cases[] = {
        { { "END_INTERRUPT_BLOCK" }, {}, "END_INTERRUPT_BLOCK" },
        { { "LD SM0.0", "CRETI" }, {}, "CRETI" },
        // A subroutine cannot close with an interrupt return, nor a routine with RET.
        { { "LD SM0.0", "CALL SBR0" }, Block("SBR_0:SBR0", {}, { "LD SM0.0", "RETI" }), "RETI" },
        { { "LD SM0.0", "ATCH INT_0, 0", "ENI", "NOP" }, Interrupt("INT_0:INT0", { "LD SM0.0", "RET" }),
            "RET" },
        // An enabled END inside a routine.
        { { "LD SM0.0", "ATCH INT_0, 0", "ENI", "NOP" }, Interrupt("INT_0:INT0", { "LD SM0.0", "END" }),
            "END" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Quoted);
        host.Boxes.clear();
        Switch(0, 0, 0);
        RunProgram(Program(c.Main, c.Blocks));
        Switch(0, 0, 1);
        plc.OnTimer();
        EXPECT_EQ(BoxTexts(), (std::vector<std::string> { Box(LineError::Subroutine, c.Quoted) }));
    }
}

} // namespace
} // namespace enginetest
