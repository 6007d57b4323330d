// Lines are decoded once and run from what was decoded: every change of the text or of the CPU
// between scans must show in the next scan, as if each line were read afresh.

#include "EngineFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

using DecodedProgramTest = EngineTest;

// Boxes shown since the last look, cleared.
std::vector<std::string> TakeBoxes(FakeHost& host)
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : host.Boxes)
        texts.push_back(box.Text);
    host.Boxes.clear();
    return texts;
}

TEST_F(DecodedProgramTest, AnotherCpuDecidesWhatRunsFromTheNextScan)
{
    SetCpu(224);
    Run({ "LD SM0.0", "TOF T37, +10", "LDW<> VW0, +1", "= Q0.0" });
    EXPECT_TRUE(TakeBoxes(host).empty());
    EXPECT_EQ(Q(0, 0), 1);

    // The CPU 214 lacks TOF: the line already decoded stops the PLC now.
    SetCpu(214);
    plc.Run.GoRun();
    plc.OnTimer();
    const std::vector<std::string> boxes = TakeBoxes(host);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], ErrorMessages::Format(LineError::NotExecutable, "TOF    T37, +10"));

    // The family level alone (set by the view's repaint) counts too: MOVR needs level 1.
    Load({ "LD SM0.0", "MOVR 1.5, VD0" });
    s.CpuType = 212;
    plc.Run.GoRun();
    plc.OnTimer();
    EXPECT_TRUE(TakeBoxes(host).empty());
    plc.UpdateCpuFamilyLevel();
    plc.Run.GoRun();
    plc.OnTimer();
    EXPECT_EQ(TakeBoxes(host).size(), 1u);
}

TEST_F(DecodedProgramTest, LoadingPastingAndErasingReplaceWhatRuns)
{
    Run({ "LD SM0.0", "MOVW +7, VW0" });
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 0), 7u);

    // A line pasted over another, a line taken away, then a whole new program.
    s.Program.SetLine(1, "MOVW   +9, VW0");
    plc.OnTimer();
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 0), 9u);
    s.Program.SetLine(1, "");
    plc.OnTimer();
    EXPECT_EQ(
        TakeBoxes(host), (std::vector<std::string> { ErrorMessages::Format(LineError::Unrecognised, "") }));

    Run({ "LD SM0.0", "MOVW +11, VW2" });
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 2), 11u);
    EXPECT_TRUE(TakeBoxes(host).empty());

    // Erased: no end row is left, and the empty rows after the text read as nothing to run.
    s.Program.Clear();
    s.Program.SetLine(0, "LD     SM0.0");
    plc.Run.GoRun();
    plc.OnTimer();
    EXPECT_EQ(
        TakeBoxes(host), (std::vector<std::string> { ErrorMessages::Format(LineError::Unrecognised, "") }));
}

TEST_F(DecodedProgramTest, SearchesFollowTheRoutinesAndLabelsTheTextHasNow)
{
    // The call finds no routine, and then the one added after it.
    Run({ "LD SM0.0", "CALL SBR1", "END_ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK SBR_0:SBR0", "BEGIN",
        "LD SM0.0", "INCW VW0", "END_SUBROUTINE_BLOCK" });
    EXPECT_EQ(TakeBoxes(host).size(), 1u);
    s.Program.SetLine(3, "SUBROUTINE_BLOCK SBR_1:SBR1");
    plc.Run.GoRun();
    Ticks(2);
    EXPECT_TRUE(TakeBoxes(host).empty());
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 0), 2u);

    // A label moved past the line the jump used to reach.
    Run({ "LD SM0.0", "JMP 1", "LD SM0.0", "= Q0.0", "LBL 1", "LD SM0.0", "= Q0.1" });
    EXPECT_EQ(Q(0, 0), 0);
    s.Program.SetLine(4, "NOP");
    s.Program.SetLine(2, "LBL    1");
    plc.OnTimer();
    EXPECT_EQ(Q(0, 0), 1);

    // An interrupt routine renamed: its event enters the new one.
    Run({ "LD SM0.0", "ATCH INT_0, 0", "ENI", "END_ORGANIZATION_BLOCK", "INTERRUPT_BLOCK INT_0:INT0", "BEGIN",
        "LD SM0.0", "INCB VB10", "END_INTERRUPT_BLOCK", "INTERRUPT_BLOCK INT_1:INT1", "BEGIN", "LD SM0.0",
        "INCB VB11", "END_INTERRUPT_BLOCK" });
    s.Program.SetLine(4, "INTERRUPT_BLOCK INT_2:INT2");
    s.Program.SetLine(9, "INTERRUPT_BLOCK INT_0:INT0");
    Switch(0, 0, 1);
    plc.OnTimer();
    EXPECT_EQ(s.Memory.Cell(Area::V, 10), 0);
    EXPECT_EQ(s.Memory.Cell(Area::V, 11), 1);
}

TEST_F(DecodedProgramTest, AnOperandWithoutItsCommaStopsThePlcInsteadOfFollowingAnEarlierLinesColumn)
{
    // Read without its comma, the move's second operand would stand at the column the line
    // before left (VB20 from column 12, or the constant 1 from column 10): the PLC stops on it.
    Load({ "LD SM0.0", "MOVB VB0, VB10", "LD I0.0", "MOVB 9, VB11", "LD SM0.0", "MOVB 16#1 VB20" });
    plc.Run.GoRun();
    s.Memory.SetCell(Area::V, 20, 55);
    Switch(0, 0, 1);
    plc.OnTimer();
    EXPECT_EQ(s.Memory.Cell(Area::V, 20), 55);
    EXPECT_EQ(BoxTexts(),
        std::vector<std::string> { ErrorMessages::Format(LineError::Parameter, Row("MOVB 16#1 VB20")) });
    EXPECT_EQ(s.PlcRunFlag, 0);
}

// The sanitizer build tags a step's arguments with their type: a handler that reads another type
// than its decoder wrote, or arguments never written, stops the program there.
TEST(StepArguments, AreReadBackAsTheTypeWritten)
{
#ifdef WB_CHECK_STEP_ARGS
    struct Written {
        int Value;
    };
    struct Other {
        int Value;
    };
    Step step;
    step.SetArgs(Written { 7 });
    EXPECT_EQ(step.Args<Written>().Value, 7);
    EXPECT_DEATH(step.Args<Other>(), "a step's arguments hold another type, read as");
    Step empty;
    EXPECT_DEATH(empty.Args<Written>(), "a step's arguments hold nothing, read as");
#else
    GTEST_SKIP() << "only the sanitizer build checks the arguments' type";
#endif
}

// A line holds four steps (MEND, the most any line makes, makes two). The checking build stops
// at a fifth, which would otherwise be dropped unrun.
TEST(DecodedSteps, ALineHoldsFourStepsAndAFifthIsRefused)
{
    constexpr Family Marks = OwnFamily(0);
    // "MARK n": n steps of one family, each marking VB(its key).
    const FamilyDecoder decodeMarks = [](DecodeContext& line) {
        if (!line.Line.StartsWith("MARK"))
            return;
        const int steps = line.Line[7] - '0';
        for (int place = 0; place < steps; ++place)
            line.Add(
                Marks, place, [](Plc& p, Step& step) { p.State.Memory.SetCell(Area::V, step.Key, 1); },
                place == steps - 1);
    };
    const std::vector<ChainPlace> chain = OwnPlacesFirst({ { "MARK", "M", Marks, decodeMarks } });
    const auto state = std::make_unique<PlcState>();
    FakeHost host;
    Plc plc(*state, host, chain);
    const auto run = [&](std::string_view line) {
        state->Program.Clear();
        state->Program.SetLine(0, Row(line));
        state->Program.SetLine(1, "***");
        state->ProgramCounter = 0;
        plc.Dispatch.ExecuteLine();
    };

    run("MARK 4");
    std::vector<int> marked;
    for (int i = 0; i < 5; ++i)
        marked.push_back(state->Memory.Cell(Area::V, i));
    EXPECT_EQ(marked, (std::vector<int> { 1, 1, 1, 1, 0 }));
    EXPECT_TRUE(host.Boxes.empty());
#ifdef WB_CHECK_STEP_ARGS
    EXPECT_DEATH(run("MARK 5"), "the decoders made more steps of row 0 than a line holds");
#endif
}

// A step's key tells 32 places apart: a longer chain is a slip in the code that makes it.
TEST(HandlerChain, OfMorePlacesThanAKeyTellsApartIsRefused)
{
#ifdef NDEBUG
    GTEST_SKIP() << "only a build with assertions refuses the chain";
#else
    std::vector<ChainPlace> chain(InstructionChain::MaxPlaces, InstructionChain::Places()[0]);
    const auto state = std::make_unique<PlcState>();
    FakeHost host;
    Plc longest(*state, host, chain);
    chain.push_back(chain[0]);
    EXPECT_DEATH(Plc(*state, host, chain), "a chain of more places than a step's key tells apart");
#endif
}

} // namespace
} // namespace enginetest
