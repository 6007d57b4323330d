#include "EngineFixture.h"

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

class ProgramFlowTest : public EngineTest {
protected:
    int VW(int n) const { return static_cast<int>(s.Memory.AssembleWord(Area::V, n)); }
};

TEST_F(ProgramFlowTest, EndAndMendEndThePass)
{
    const struct {
        std::vector<std::string> Lines;
        int Q; // Q0.0 after one scan: the last line sets it
    } cases[] = {
        { { "LD     SM0.0", "END", "=      Q0.0" }, 0 },
        { { "LDN    SM0.0", "END", "LD     SM0.0", "=      Q0.0" }, 1 },
        { { "LDN    SM0.0", "MEND", "LD     SM0.0", "=      Q0.0" }, 0 },
        { { "WDR", "LD     SM0.0", "=      Q0.0" }, 1 },
        { { "LD     SM0.0", "ENDX", "=      Q0.0" }, 0 }, // "END" not followed by "_"
    };
    for (const auto& c : cases) {
        LoadRaw(c.Lines);
        plc.Run.GoRun();
        plc.OnTimer();
        EXPECT_EQ(Q(0, 0), c.Q) << c.Lines[1];
        EXPECT_EQ(s.ScanCount, 1) << c.Lines[1];
        EXPECT_EQ(s.ScanEndFlag, 0);
        EXPECT_TRUE(host.Boxes.empty()) << c.Lines[1];
    }

    // Inside a called routine an enabled END is the subroutine error.
    s.CallDepth = 1;
    s.LogicStack[0] = 1;
    Exec({ "END" });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string> { ErrorMessages::Format(LineError::Subroutine, "END") }));
}

TEST_F(ProgramFlowTest, StopInstructionStopsAndClearsButKeepsTheTimeBase)
{
    Switch(0, 0, 1);
    Run({ "LD SM0.0", "= Q0.1", "S M0.0, 1", "LD I0.0", "STOP", "= Q0.2" }, 1);
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(Q(0, 1), 0);
    EXPECT_EQ(Q(0, 2), 0);
    EXPECT_EQ(M(0, 0), 0);
    EXPECT_EQ(s.LineTick, 5);
    EXPECT_EQ(host.Toolbar[StopCommandId], true);
    EXPECT_EQ(host.Toolbar[RunCommandId], false);
    // Erased (the panel painted again for the lamps it cleared comes after).
    EXPECT_NE(
        std::find(host.Invalidations.begin(), host.Invalidations.end(), true), host.Invalidations.end());
    EXPECT_EQ(s.FullRepaintFlag, 1);
    EXPECT_TRUE(host.Boxes.empty());

    // With IN at 0 nothing happens.
    Switch(0, 0, 0);
    plc.Run.GoRun();
    plc.OnTimer();
    EXPECT_EQ(s.PlcRunFlag, 1);
    EXPECT_EQ(Q(0, 2), 0);
}

TEST_F(ProgramFlowTest, AJumpSkipsANetworkWithATimerInIt)
{
    Load({ "NETWORK 1", "LD I0.0", "JMP 3", "NETWORK 2", "LD SM0.0", "TON T32, +100", "= Q0.0", "NETWORK 3",
        "LBL 3", "LD SM0.0", "= Q0.1" });
    plc.Run.GoRun();
    Ticks(3);
    EXPECT_EQ(s.Timers.Get(32).Current, 3);
    Switch(0, 0, 1);
    Ticks(5);
    EXPECT_EQ(s.Timers.Get(32).Current, 3); // stands still while it is jumped over
    EXPECT_EQ(Q(0, 1), 1);
    Switch(0, 0, 0);
    plc.OnTimer();
    EXPECT_EQ(s.Timers.Get(32).Current, 4);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ProgramFlowTest, JumpsThatFindNoLabelRaiseTheGoalError)
{
    std::vector<std::string> beyond512 { "LD     SM0.0", "JMP    7" };
    beyond512.resize(513, "NOP");
    beyond512.push_back("LBL    7");
    const struct {
        int Cpu;
        std::vector<std::string> Lines; // a JMP enabled by the line before it
        const char* Quoted; // nullptr: the jump succeeds
    } cases[] = {
        { 224, { "LD     SM0.0", "JMP    3", "=      Q0.0", "LBL    3" }, nullptr },
        { 224, { "LBL    3", "LD     SM0.0", "JMP    3", "NOP", "MEND", "LBL    3" }, "MEND" },
        { 224, { "LD     SM0.0", "JMP    3", "CALL   SBR0", "NOP", "LBL    3" }, "NOP" },
        { 224, { "LD     SM0.0", "JMP    3", "RETI", "LBL    3" }, "LBL    3" },
        { 224, { "LD     SM0.0", "JMP    300", "NOP", "LBL    300" }, "NOP" },
        { 224, { "LD     SM0.0", "JMP    3", "LBL    256", "NOP", "LBL    3" }, "NOP" },
        { 224, { "LD     SM0.0", "JMP    3", "NOP" }, "***" },
        // A jump cannot leave its block.
        { 226,
            { "LD     SM0.0", "JMP    3", "END_ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK SBR_0:SBR0",
                "LBL    3" },
            "END_ORGANIZATION_BLOCK" },
        { 226, { "LD     SM0.0", "JMP    3", "SUBROUTINE_BLOCK SBR_0:SBR0", "LBL    3" },
            "SUBROUTINE_BLOCK SBR_0:SBR0" },
        // Line limits: the error falls on the first line above the CPU's limit.
        { 212, beyond512, "LBL    7" },
        { 224, beyond512, nullptr },
        { 226, beyond512, nullptr },
    };
    for (const auto& c : cases) {
        host.Boxes.clear();
        SetCpu(c.Cpu);
        LoadRaw(c.Lines);
        plc.Run.GoRun();
        plc.OnTimer();
        const std::vector<std::string> want = c.Quoted
            ? std::vector<std::string> { ErrorMessages::Format(LineError::Goal, c.Quoted) }
            : std::vector<std::string> {};
        EXPECT_EQ(BoxTexts(), want) << c.Cpu << " " << c.Lines[2];
        EXPECT_EQ(Q(0, 0), 0);
    }
    // Where the search stops for the line limit: the first line beyond it.
    SetCpu(212);
    LoadRaw(beyond512);
    s.ProgramCounter = 1;
    s.LogicStack[0] = 1;
    int stoppedAt = -1;
    host.WhileBoxOpen = [&] { stoppedAt = s.ProgramCounter; };
    plc.Dispatch.ExecuteLine();
    EXPECT_EQ(stoppedAt, 513);
}

TEST_F(ProgramFlowTest, ForLoopRunsItsBodyAndLeavesTheIndexOneAbove)
{
    // The counter after the NEXT runs once per scan, as an ordinary line.
    Load({ "LD SM0.0", "FOR VW100, +1, +3", "LD SM0.0", "TON T32, +1000", "NEXT", "LD SM0.0",
        "TON T96, +100" });
    plc.Run.GoRun();
    plc.OnTimer();
    EXPECT_EQ(s.Timers.Get(32).Current, 3);
    EXPECT_EQ(VW(100), 4);
    EXPECT_EQ(s.Timers.Get(96).Current, 1);
    EXPECT_EQ(s.LoopDepth, 0);

    // The body sees the index values 1, 2 and 3: "SEEN" marks VB(200 + index).
    constexpr Family Seen = OwnFamily(0);
    const FamilyDecoder decodeSeen = [](DecodeContext& line) {
        if (line.Line.StartsWith("SEEN"))
            line.Add(Seen, 0, [](Plc& p, Step&) {
                p.State.Memory.SetCell(Area::V, 200 + p.State.Memory.Cell(Area::V, 101), 1);
            });
    };
    Plc seeing(*state, host, OwnPlacesFirst({ { "SEEN", "S", Seen, decodeSeen } }));
    std::vector<int> seen;
    Load({ "LD SM0.0", "FOR VW100, +1, +3", "SEEN", "NEXT" });
    seeing.Run.GoRun();
    seeing.OnTimer();
    for (int i = 0; i < 6; ++i)
        seen.push_back(s.Memory.Cell(Area::V, 200 + i));
    EXPECT_EQ(seen, (std::vector<int> { 0, 1, 1, 1, 0, 0 }));

    // INIT above FINAL: the body does not run; the line after the NEXT does.
    Run({ "LD SM0.0", "FOR VW100, +5, +3", "LD SM0.0", "= Q0.0", "NEXT", "LD SM0.0", "= Q0.1" });
    EXPECT_EQ(Q(0, 0), 0);
    EXPECT_EQ(Q(0, 1), 1);
    EXPECT_EQ(VW(100), 5);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ProgramFlowTest, NestedLoopsFindTheirOwnNext)
{
    Run({ "LD SM0.0", "FOR VW0, +1, +3", "LD SM0.0", "FOR VW2, +1, +4", "LD SM0.0", "TON T32, +1000", "NEXT",
        "LD SM0.0", "TON T96, +1000", "NEXT", "LD SM0.0", "CTU C0, +1" });
    EXPECT_EQ(s.Timers.Get(32).Current, 12);
    EXPECT_EQ(s.Timers.Get(96).Current, 3);
    EXPECT_EQ(VW(0), 4);
    EXPECT_EQ(VW(2), 5);
    EXPECT_EQ(s.LoopDepth, 0);
    EXPECT_TRUE(host.Boxes.empty());

    // Nine loops deep: the outermost is dropped and runs its body once.
    std::vector<std::string> lines;
    for (int k = 0; k < 9; ++k) {
        lines.push_back("LD     SM0.0");
        lines.push_back("FOR    VW" + std::to_string(2 * k) + ", +1, +2");
    }
    lines.push_back("LD     SM0.0");
    lines.push_back("TON    T32, +30000");
    lines.insert(lines.end(), 9, "NEXT");
    LoadRaw(lines);
    plc.Run.GoRun();
    plc.OnTimer();
    EXPECT_EQ(s.Timers.Get(32).Current, 256);
    EXPECT_EQ(VW(0), 1);
    EXPECT_TRUE(host.Boxes.empty());
}

// Whether a loop runs follows from one evaluation of its enable: NEXT returns to the FOR, not to
// the line before it, and a FOR not enabled goes on after its own NEXT.
TEST_F(ProgramFlowTest, ALoopRunsOnOneEvaluationOfItsEnable)
{
    const struct {
        const char* What;
        std::vector<std::string> Lines;
        int PressedFrom; // the scan from which I0.0 is on; 0: never
        int Scans;
        std::vector<std::pair<int, int>> Words; // VW n and the value it holds after the scans
        std::uint32_t Ac1 = 0;
    } cases[] = {
        { "a count in a word", { "LD SM0.0", "MOVW +6, VW2", "FOR VW10, +1, VW2", "INCW VW0", "NEXT" }, 0, 1,
            { { 0, 6 }, { 10, 7 } } },
        { "a count in a byte", { "LD SM0.0", "MOVB 3, VB2", "FOR VW10, +1, VB2", "INCW VW0", "NEXT" }, 0, 1,
            { { 0, 3 } } },
        { "a count in an accumulator",
            { "LD SM0.0", "MOVW +4, AC0", "FOR VW10, +1, AC0", "INCW VW0", "NEXT" }, 0, 1, { { 0, 4 } } },
        { "a count in an accumulator above a byte",
            { "LD SM0.0", "MOVW +300, AC0", "FOR VW10, +1, AC0", "INCW VW0", "NEXT" }, 0, 1,
            { { 0, 300 }, { 10, 301 } } },
        // NEXT returns to the FOR whatever the body leaves on the stack.
        { "a body that leaves 0 on the stack",
            { "LD SM0.0", "FOR VW10, +1, +4", "INCW VW0", "LDN SM0.0", "NEXT" }, 0, 1, { { 10, 5 } } },
        { "INIT and FINAL are INTs", { "LD SM0.0", "FOR VW10, -2, +2", "INCW VW0", "NEXT" }, 0, 1,
            { { 0, 5 }, { 10, 3 } } },
        { "a count below INIT", { "LD SM0.0", "FOR VW10, +1, -1", "INCW VW0", "NEXT" }, 0, 1, { { 0, 0 } } },
        // The box before the FOR runs once: the loop does not clear its count again.
        { "a box before the FOR", { "LD SM0.0", "MOVW +0, VW0", "FOR VW10, +1, +5", "INCW VW0", "NEXT" }, 0,
            2, { { 0, 5 } } },
        // The edge is seen once, at the press; the loop it enables runs all its passes.
        { "an edge before the FOR", { "LD I0.0", "EU", "FOR VW10, +1, +10", "INCW VW0", "NEXT" }, 2, 3,
            { { 0, 10 } } },
        // The body resets the bit that enabled the FOR: the running loop goes on.
        { "an enable gone off in the body",
            { "LD SM0.0", "S M0.0, 1", "LD M0.0", "FOR VW0, +1, +100", "LD SM0.0", "R M0.0, 1", "INCW VW2",
                "NEXT" },
            0, 1, { { 2, 100 } } },
        // A table summed on a press, its pointer stepped in the body: scans without the press do
        // not run the body, so the pointer stays at the table's end and the sum stays.
        { "a FOR not enabled, a pointer in its body",
            { "LD SM0.0", "MOVW +10, VW100", "MOVW +20, VW102", "MOVW +30, VW104", "LD I0.0", "EU",
                "MOVD &VB100, AC1", "MOVW +0, VW50", "FOR VW10, +1, +3", "+I *AC1, VW50", "+D +2, AC1",
                "NEXT", "LD SM0.0", "INCW VW52" },
            2, 60, { { 50, 60 }, { 52, 60 } }, 0x08000000u + 106 },
        // Nested pairs are counted: the outer FOR goes on after the outer NEXT.
        { "nested, the outer not enabled",
            { "LDN SM0.0", "FOR VW0, +1, +3", "LD SM0.0", "FOR VW2, +1, +4", "INCW VW4", "NEXT", "INCW VW6",
                "NEXT", "LD SM0.0", "INCW VW8" },
            0, 1, { { 4, 0 }, { 6, 0 }, { 8, 1 } } },
        { "nested, the inner not enabled",
            { "LD SM0.0", "FOR VW0, +1, +3", "LDN SM0.0", "FOR VW2, +1, +4", "INCW VW4", "NEXT", "LD SM0.0",
                "INCW VW6", "NEXT" },
            0, 1, { { 4, 0 }, { 6, 3 } } },
        { "nested, both enabled",
            { "LD SM0.0", "FOR VW0, +1, +3", "LD SM0.0", "FOR VW2, +1, +4", "INCW VW4", "NEXT", "INCW VW6",
                "NEXT" },
            0, 1, { { 4, 12 }, { 6, 3 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        host.Boxes.clear();
        LoadLines(c.Lines);
        Switch(0, 0, 0);
        s.Memory.Clear(Area::V, 0, 256);
        s.Memory.Clear(Area::AC, 0, CellCount(Area::AC));
        plc.Run.GoRun();
        for (int scan = 1; scan <= c.Scans; ++scan) {
            if (scan == c.PressedFrom)
                Switch(0, 0, 1);
            plc.OnTimer();
        }
        for (const auto& [n, value] : c.Words)
            EXPECT_EQ(VW(n), value) << "VW" << n;
        EXPECT_EQ(static_cast<std::uint32_t>(s.Memory.Cell(Area::AC, 1)), c.Ac1);
        EXPECT_EQ(s.LoopDepth, 0);
        EXPECT_TRUE(host.Boxes.empty());
    }
}

TEST_F(ProgramFlowTest, LoopsAtTheEdgesOfTheProgram)
{
    // A FOR on line 0, enabled by the last line of the pass before: NEXT returns to it, not
    // before line 0.
    Run({ "FOR VW0, +1, +3", "NEXT", "LD SM0.0", "= Q0.0" }, 2);
    EXPECT_EQ(VW(0), 4);
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_TRUE(host.Boxes.empty());

    // A FOR whose NEXT is missing from its block stops RUN with the box on the FOR line, enabled
    // or not, finished or not; nothing after it runs.
    for (const char* enable : { "LD I0.0", "LD SM0.0" }) {
        for (const char* loop : { "FOR VW10, +1, +3", "FOR VW10, +5, +3" }) {
            SCOPED_TRACE(std::string(enable) + " " + loop);
            host.Boxes.clear();
            Run({ enable, loop, "NETWORK 2", "LD SM0.0", "INCW VW0", "NETWORK 3", "LD SM0.0", "= Q0.0",
                "END_ORGANIZATION_BLOCK", "NEXT" });
            EXPECT_EQ(
                BoxTexts(), (std::vector<std::string> { ErrorMessages::Format(LineError::Goal, Row(loop)) }));
            EXPECT_EQ(s.PlcRunFlag, 0);
            EXPECT_EQ(Q(0, 0), 0);
        }
    }
}

// A loop left without its NEXT is over: a return ends the loops its routine opened, a jump past a
// loop's NEXT ends that loop, a FOR reached other than from its own NEXT starts afresh, and a
// NEXT counts on its own FOR's loop.
TEST_F(ProgramFlowTest, ALoopLeftWithoutItsNextIsOver)
{
    SetCpu(224); // L bits
    const auto routine = [](std::vector<std::string> sections, std::vector<std::string> body) {
        std::vector<std::string> lines { "SUBROUTINE_BLOCK SBR_0:SBR0", "TITLE=Routine" };
        lines.insert(lines.end(), sections.begin(), sections.end());
        lines.insert(lines.end(), { "BEGIN", "NETWORK 1" });
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("END_SUBROUTINE_BLOCK");
        return lines;
    };
    const auto program = [](std::vector<std::string> main, std::vector<std::string> blocks = {}) {
        std::vector<std::string> lines { "ORGANIZATION_BLOCK MAIN:OB1", "TITLE=Main", "BEGIN", "NETWORK 1" };
        lines.insert(lines.end(), main.begin(), main.end());
        lines.push_back("END_ORGANIZATION_BLOCK");
        lines.insert(lines.end(), blocks.begin(), blocks.end());
        return lines;
    };
    struct Case {
        const char* What;
        std::vector<std::string> Lines;
        std::vector<std::pair<int, int>> Words; // VW n and the value it holds after the scan
    };
    const Case cases[] = {
        // A table search that returns when it finds, called in a loop: the loop counts on.
        { "a routine returning from inside its loop, called in a loop",
            program({ "LD SM0.0", "MOVW +10, VW100", "MOVW +20, VW102", "MOVW +30, VW104", "FOR VW10, +1, +3",
                        "LD SM0.0", "CALL SBR_0, +30, VW12", "INCW VW14", "NEXT" },
                routine({ "VAR_INPUT", "KEY:INT;", "END_VAR", "VAR_OUTPUT", "AT:INT;", "END_VAR" },
                    { "LD SM0.0", "MOVD &VB100, AC1", "MOVW -1, LW2", "FOR LW4, +0, +3", "LDW= *AC1, LW0",
                        "MOVW LW4, LW2", "CRET", "LD SM0.0", "+D +2, AC1", "NEXT" })),
            { { 10, 4 }, { 12, 2 }, { 14, 3 } } },
        // Called again with its enable off, the routine's FOR does not go on from the old index.
        { "a routine left from inside its loop, called again not enabled",
            program({ "LD SM0.0", "CALL SBR_0, SM0.0", "CALL SBR_0, I0.7" },
                routine({ "VAR_INPUT", "En:BOOL;", "END_VAR" },
                    { "LD L0.0", "FOR VW20, +1, +5", "LD SM0.0", "INCW VW0", "LDW= VW20, +2", "CRET",
                        "NEXT" })),
            { { 0, 2 }, { 20, 2 } } },
        { "an inner loop left by a jump inside the outer one",
            program({ "LD SM0.0", "FOR VW10, +1, +3", "LD SM0.0", "FOR VW20, +1, +5", "LD SM0.0", "INCW VW0",
                "LDW= VW20, +2", "JMP 1", "NEXT", "LBL 1", "LD SM0.0", "INCW VW2", "NEXT" }),
            { { 0, 6 }, { 2, 3 }, { 10, 4 } } },
        { "a loop left by a jump past its NEXT",
            program({ "LD SM0.0", "FOR VW10, +1, +5", "LD SM0.0", "INCW VW0", "LDW= VW10, +2", "JMP 1",
                "NEXT", "LBL 1", "LD SM0.0", "INCW VW2" }),
            { { 0, 2 }, { 2, 1 } } },
        // Called from inside its own loop, the routine's FOR starts a loop of its own.
        { "a routine calling itself inside its loop",
            program({ "LD SM0.0", "CALL SBR_0" },
                routine({},
                    { "LD SM0.0", "FOR LW0, +1, +2", "LD SM0.0", "INCW VW2", "LDB< VB0, 1", "INCB VB0",
                        "CALL SBR_0", "NEXT" })),
            { { 2, 4 } } },
        // A NEXT reached without its FOR's loop (a jump into the body) counts on no other loop.
        { "a NEXT whose loop is not running",
            program({ "LD SM0.0", "FOR VW10, +1, +3", "LD SM0.0", "JMP 2", "FOR VW20, +1, +5", "LBL 2",
                "INCW VW0", "NEXT", "INCW VW2", "NEXT" }),
            { { 0, 3 }, { 2, 3 }, { 10, 4 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        host.Boxes.clear();
        LoadLines(c.Lines);
        s.Memory.Clear(Area::V, 0, 256);
        plc.Run.GoRun();
        plc.OnTimer();
        EXPECT_EQ(BoxTexts(), std::vector<std::string> {});
        EXPECT_EQ(s.PlcRunFlag, 1);
        for (const auto& [n, value] : c.Words)
            EXPECT_EQ(VW(n), value) << "VW" << n;
        EXPECT_EQ(s.LoopDepth, 0);
    }
}

TEST_F(ProgramFlowTest, TheLoopTableIsEmptyAtEveryPassAndAfterRun)
{
    Load({ "LD SM0.0", "FOR VW0, +1, +2", "NEXT" });
    plc.Run.GoRun();
    // A loop left running by an earlier pass is forgotten: the FOR starts from INIT.
    s.LoopTable.Set(0, { 1, 1, 7, 0, 'V', 'W', Location::Cells(Area::V, 0) });
    s.LoopDepth = 1;
    s.Memory.SplitWord(Area::V, 0, 9);
    plc.OnTimer();
    EXPECT_EQ(VW(0), 3);

    s.LoopTable.Set(2, { 1, 1, 7, 0, 'V', 'W', {} });
    s.LoopDepth = 3;
    plc.Run.GoRun();
    EXPECT_EQ(s.LoopTable.Get(2).Active, 0);
    EXPECT_EQ(s.LoopDepth, 0);
}

TEST_F(ProgramFlowTest, ARunawayLoopStopsWithTheWatchdogBox)
{
    // A constant index never reaches FINAL.
    Run({ "LD SM0.0", "FOR +5, +1, +10", "NEXT", "LD SM0.0", "= Q0.0" });
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text,
        "Watchdog error: the program scan did not end,\n\nThe PLC is positioned in STOP\n\n"
        "Instruction :   FOR    +5, +1, +10");
    EXPECT_EQ(host.Boxes[0].Icon, MessageBoxIcon::Exclamation);
    EXPECT_EQ(s.PassLineCount, ScanDriver::WatchdogLines);
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(s.ScanCount, 1);
    EXPECT_EQ(Q(0, 0), 0);
}

} // namespace
} // namespace enginetest
