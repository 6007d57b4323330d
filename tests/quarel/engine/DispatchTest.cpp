#include "EngineFixture.h"

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/plc/ErrorMessages.h"
#include "quarel/engine/plc/TimeBase.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace enginetest {
namespace {

class DispatchTest : public EngineTest {
protected:
    // Loads the rows and runs one scan: a line that stops the PLC gives the one box that quotes
    // it and leaves RUN off; any other gives no box and keeps RUN on.
    void ExpectOneScan(
        const std::vector<std::string>& rows, const std::string& line, LineError error, bool stops)
    {
        LoadRaw(rows);
        plc.Run.GoRun();
        plc.OnTimer();
        if (stops) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string> { ErrorMessages::Format(error, line) });
            EXPECT_EQ(s.PlcRunFlag, 0);
        } else {
            EXPECT_TRUE(host.Boxes.empty());
            EXPECT_EQ(s.PlcRunFlag, 1);
        }
    }
};

TEST_F(DispatchTest, BlockKeywordsAndCommentsAreAcceptedAndDoNothingElse)
{
    Run({ "ORGANIZATION_BLOCK MAIN:OB1", "TITLE=Main program", "BEGIN", " a line that begins with a blank",
            "// a comment", "ORGANIZATION_BLOCK OB2", "SUBROUTINE_BLOCK SBR_0:SBR0",
            "INTERRUPT_BLOCK INT_0:INT0", "LD SM0.0", "= Q0.0" },
        2);
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(s.PlcRunFlag, 1);
    EXPECT_EQ(Q(0, 0), 1);
}

TEST_F(DispatchTest, OnlyTheMainBlockHeadersClearTheLoopTable)
{
    const struct {
        const char* Header;
        bool Clears;
    } cases[] = {
        { "ORGANIZATION_BLOCK OB1", true },
        { "ORGANIZATION_BLOCK, OB1", true },
        { "ORGANIZATION_BLOCK PRINCIPAL:OB1", true },
        { "ORGANIZATION_BLOCK MAIN:OB1", true },
        { "ORGANIZATION_BLOCK OB2", false },
        { "ORGANIZATION_BLOCK MAIN:OB1 ", false },
    };
    for (const auto& c : cases) {
        OnLine(c.Header);
        s.LoopTable.Find(3)->Active = 1;
        s.LoopDepth = 4;
        plc.Dispatch.ExecuteLine();
        EXPECT_EQ(s.LoopTable.Get(3).Active, c.Clears ? 0 : 1) << c.Header;
        EXPECT_EQ(s.LoopDepth, c.Clears ? 0 : 4) << c.Header;
        EXPECT_TRUE(host.Boxes.empty());
    }
}

TEST_F(DispatchTest, NetworkHeadersEmptyTheStackAndSkipTitleLines)
{
    const struct {
        std::vector<std::string> Lines;
        int ProgramCounterAfter; // where ExecuteLine on row 0 leaves ProgramCounter
    } cases[] = {
        { { "NETWORK 1", "LD     I0.0" }, 0 },
        { { "Network 3", "TITLE=a title", "// start", "LD     I0.0" }, 2 },
        { { "NETWORK 2", "NEXT" }, 0 },
        // A network holding only one of these instructions runs it.
        { { "NETWORK 4", "ENI", "NETWORK 5", "LD     I0.1" }, 0 },
        { { "NETWORK 4", "// title", "MEND" }, 1 },
        { { "NETWORK 4", "RET" }, 0 },
        { { "NETWORK 4", "LBL    3" }, 0 },
        { { "NETWORK 4", "DISI" }, 0 },
        { { "NETWORK 4", "RETI" }, 0 },
        // Only as whole mnemonics: these are passed over like titles.
        { { "NETWORK 4", "ENIX", "RETURN x", "LD     I0.1" }, 2 },
        // The last network: the call ends at once on its header.
        { { "NETWORK 9", "// last", "END_ORGANIZATION_BLOCK" }, 1 },
        { { "NETWORK 9", "TITLE=x" }, 1 },
    };
    for (const auto& c : cases) {
        LoadRaw(c.Lines);
        s.ProgramCounter = 0;
        s.LogicStack.fill(1);
        plc.Dispatch.ExecuteLine();
        EXPECT_EQ(s.ProgramCounter, c.ProgramCounterAfter) << c.Lines[1];
        EXPECT_EQ(s.LogicStack, (std::array<int, 9> {})) << c.Lines[1];
    }
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(DispatchTest, TitleLinesAreNeverExecutedAndTheNetworkRunsFromItsLoad)
{
    Switch(0, 0, 1);
    Run({ "NETWORK 1", "// S Q0.1, 1", "TITLE=x", "LD I0.0", "= Q0.0", "NETWORK 2", "LDN I0.0", "= Q0.2",
            "END_ORGANIZATION_BLOCK", "LD SM0.0", "= Q0.3" },
        2);
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_EQ(Q(0, 1), 0);
    EXPECT_EQ(Q(0, 2), 0);
    EXPECT_EQ(Q(0, 3), 0); // after the end of the main block: never reached by the pass
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(DispatchTest, TheTimeBaseStepsOncePerCallAndNotForSkippedTitles)
{
    // Ten calls: header (its two title lines skipped), comment, LD, =, and six NOPs.
    Run({ "NETWORK 1", "TITLE=a", "// b", "LD I0.0", "= Q0.0", "// c", "NOP", "NOP", "NOP", "NOP", "NOP",
        "NOP" });
    EXPECT_EQ(s.LineTick, 10);

    // From a reset the first 10-ms tick falls on the 11th line and the 100-ms tick on the 101st;
    // then the cycle is 101 lines long.
    s.LineTick = 0;
    std::vector<int> tens;
    std::vector<int> hundreds;
    for (int line = 1; line <= 303; ++line) {
        TimeBase::StepTimeBase(s);
        if (s.TenMsTick)
            tens.push_back(line);
        if (s.HundredMsTick)
            hundreds.push_back(line);
    }
    EXPECT_EQ(hundreds, (std::vector<int> { 101, 202, 303 }));
    const std::vector<int> firstTens { 11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 112 };
    EXPECT_EQ(std::vector<int>(tens.begin(), tens.begin() + 11), firstTens);
    EXPECT_EQ(tens.size(), 30u);
}

TEST_F(DispatchTest, ErrorBoxesQuoteTheLineAndStopThePlc)
{
    const struct {
        int Cpu;
        const char* Line;
        LineError Error;
    } cases[] = {
        { 212, "=      M20.0", LineError::Parameter },
        { 224, "SCRT   S0.2", LineError::Unrecognised },
        { 224, "LDS    1", LineError::Unrecognised },
        { 224, "XYZ\tI0.0 // tabbed", LineError::Unrecognised },
        // Text but no instruction: an operand without its mnemonic, also run into letters (no
        // operand then, but no mnemonic either), and an operand after a TAB.
        { 224, "      Q0.3", LineError::Unrecognised },
        { 224, "      I0.0x", LineError::Unrecognised },
        { 224, "AN\tI0.1", LineError::Unrecognised },
        { 214, "AENO", LineError::NotExecutable },
    };
    for (const auto& c : cases) {
        host.Boxes.clear();
        host.Invalidations.clear();
        SetCpu(c.Cpu);
        LoadRaw({ "LD     SM0.0", "=      Q0.0", "S      M1.0, 1", c.Line, "=      Q0.1" });
        plc.Run.GoRun();
        plc.OnTimer();
        ASSERT_EQ(host.Boxes.size(), 1u) << c.Line;
        EXPECT_EQ(host.Boxes[0].Text, ErrorMessages::Format(c.Error, c.Line));
        EXPECT_EQ(host.Boxes[0].Icon, MessageBoxIcon::Exclamation);
        EXPECT_EQ(host.Boxes[0].Buttons, MessageBoxButtons::Ok);
        // The line ran to its end before the box; then the stop cleared outputs and markers.
        EXPECT_EQ(s.PlcRunFlag, 0);
        EXPECT_EQ(Q(0, 0), 0);
        EXPECT_EQ(Q(0, 1), 0);
        EXPECT_EQ(M(1, 0), 0);
        EXPECT_EQ(s.DialogOpenFlag, 0);
        EXPECT_EQ(s.FullRepaintFlag, 1);
        EXPECT_EQ(host.Toolbar[StopCommandId], true);
        EXPECT_EQ(host.Toolbar[RunCommandId], false);
        EXPECT_EQ(host.Invalidations.back(), true);
        plc.OnTimer();
        EXPECT_EQ(Sm(0) & 0x80, 0); // SM0.7 reads 0 from the next scan
    }
}

// A line the PLC does not recognise stops it wherever it stands, first in its network too (after
// the header and its title lines), in either way of running a line. Lines of blanks, comments and
// frame lines are passed over there as titles.
TEST_F(DispatchTest, ALineThePlcDoesNotRecogniseStopsItWhereverItStands)
{
    const struct {
        std::string Line;
        bool Stops;
        bool StopsFirst = Stops; // first in its network, where titles stand
    } cases[] = {
        { "ld     i0.0", true }, // a program typed in lower case
        { "Q0.3", true }, // a file's line whose mnemonic was deleted, its blanks gone
        { "      Q0.3", true }, // the same as a paste keeps it
        { "LSCR   S0.1", true }, { "     ", false }, { "   // indented", false }, { "TITLE=x", false },
        { "", true, false }, // an empty row is no instruction either, but no program text under a header
    };
    for (const bool simple : { true, false }) {
        plc.Dispatch.Decoded().AllowSimpleLines(simple);
        for (const auto& c : cases) {
            for (const bool mid : { false, true }) {
                SCOPED_TRACE(c.Line + (mid ? " in the middle" : " first") + (simple ? "" : ", decoded"));
                host.Boxes.clear();
                const std::vector<std::string> opening { "NETWORK 2", "// title" };
                const std::vector<std::string> middle { "LD     SM0.0", "=      Q0.1" };
                std::vector<std::string> rows { "NETWORK 1", "LD     SM0.0", "=      Q0.0" };
                rows.insert(rows.end(), opening.begin(), opening.end());
                if (mid)
                    rows.insert(rows.end(), middle.begin(), middle.end());
                rows.push_back(c.Line);
                rows.insert(rows.end(), { "LD     SM0.0", "=      Q0.2", "END_ORGANIZATION_BLOCK" });
                const bool stops = mid ? c.Stops : c.StopsFirst;
                ExpectOneScan(rows, c.Line, LineError::Unrecognised, stops);
                EXPECT_EQ(Q(0, 2), stops ? 0 : 1);
            }
        }
    }
}

// An instruction whose operand does not stand at column 7, where it is read (the operand before
// its column, or none), stops the PLC with the parameter error and does nothing.
TEST_F(DispatchTest, AnInstructionThatFindsNoOperandWhereItReadsOneStopsThePlc)
{
    const struct {
        std::string Line;
        bool Stops;
    } cases[] = {
        { "=  Q0.0", true },
        { "=      ", true },
        { "LDB=", true },
        { "LD I0.0", true },
        { "A   I0.0", true },
        { "LDW= VW0, +5", true },
        { "MOVW VW0, VW2", true }, // read from column 7 it would move 0 into VW2
        { "TON T37, +10", true },
        { "CALL SBR0", true },
        { "=      Q0.0", false },
        { "LDW=   VW0, +5", false },
        { "NOT", false },
        { "NOP", false },
        { "LPS", false },
        { "EU", false },
    };
    for (const bool simple : { true, false }) {
        plc.Dispatch.Decoded().AllowSimpleLines(simple);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Line + (simple ? "" : ", decoded"));
            host.Boxes.clear();
            s.Memory.SplitWord(Area::V, 2, 0x1234);
            ExpectOneScan({ "NETWORK 1", "LD     SM0.0", "LPS", c.Line, "LPP", "=      Q0.1",
                              "END_ORGANIZATION_BLOCK" },
                c.Line, LineError::Parameter, c.Stops);
            EXPECT_EQ(Q(0, 1), c.Stops ? 0 : 1);
            EXPECT_EQ(s.Memory.AssembleWord(Area::V, 2), 0x1234u);
        }
    }
}

// Between a network's header and its first LD the PLC passes over the title: a line of words,
// digits and commas, a comment, a blank line, even an instruction written there. A line there
// that reads as program text the PLC does not recognise stops it as it does anywhere else.
TEST_F(DispatchTest, TitleLinesArePassedOverAndProgramTextThePlcDoesNotKnowStopsItThere)
{
    const struct {
        std::string Line;
        bool Stops;
    } cases[] = {
        { "Motor interlock", false }, { "Pumps 1, 2 and 3 at 24 V, 0.5 s", false },
        { "Stop button S2", false }, // a word that is a mnemonic in another case, then words
        { "On 3 belts", false },
        { "=      Q0.5", false }, // a known instruction there is passed over, not run
        { "// a comment", false }, { "TITLE=Belt", false }, { "", false }, { "     ", false },
        { "ld     i0.0", true }, // a lower-case program
        { "Ld     I0.0", true }, { "a      I0.1", true }, { "ldw=   vw0, +5", true }, { "end", true },
        { "      Q0.3", true }, // an operand without its mnemonic
        { "Q0.3", true }, { "I0.0x", true },
        { "LSCR   S0.1", true }, // an S7-200 instruction the PLC leaves out
    };
    for (const bool simple : { true, false }) {
        plc.Dispatch.Decoded().AllowSimpleLines(simple);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Line + (simple ? "" : ", decoded"));
            host.Boxes.clear();
            ExpectOneScan({ "NETWORK 1", "LD     SM0.0", "=      Q0.0", "Network 2", c.Line, "LD     SM0.0",
                              "=      Q0.2", "END_ORGANIZATION_BLOCK" },
                c.Line, LineError::Unrecognised, c.Stops);
            EXPECT_EQ(Q(0, 2), c.Stops ? 0 : 1);
            if (!c.Stops)
                EXPECT_EQ(Q(0, 5), 0);
        }
    }
}

// An operand the PLC would read other than as written (in lower case, a second one missing, two
// not parted by a comma and a blank, one a column late) stops it with the parameter error box
// naming the line, before the instruction does anything. Lines written as the PLC writes them,
// a comment or a TAB after their operands included, run.
TEST_F(DispatchTest, OperandsNotWrittenAsThePlcWritesThemStopItWithTheParameterError)
{
    const struct {
        std::string Line;
        bool Stops;
    } cases[] = {
        { "AN     i0.1", true },
        { "=      q0.0", true },
        { "MOVW   +5, vw10", true },
        { "S      Q0.0", true },
        { "R      Q0.0,1", true },
        { "MOVW   +5,VW10", true },
        { "MOVW   +5 VW10", true },
        { "+I     +5 VW10", true },
        { "MOVW   +5", true },
        { "MOVW   +5,", true },
        { "MOVW   +5,  VW10", true },
        { "BMW    VW0, VW10", true }, // its count missing
        { "LDW=   VW0,+5", true },
        { "LD      I0.0", true }, // a column late
        { "TON    T37 +30", true },
        { "CTU    C0 +5", true },
        { "AN     I0.1", false },
        { "=      Q0.0", false },
        { "S      Q0.0, 1", false },
        { "MOVW   +5, VW10", false },
        { "MOVW   +5, VW10 // preset", false },
        { "MOVW   +5, VW10// preset", false },
        { "MOVW   +5, VW10\t", false },
        { "+I     +5, VW10", false },
        { "MOVW   16#ff, VW10", false },
        { "MOVR   -1.5E3, VD20", false },
        { "MOVD   &VB100, VD20", false },
        { "LDB=   VB0, 'A'", false },
        { "BMW    VW0, VW10, 2", false },
        { "TON    T37, +30", false },
        { "CTU    C0, +5", false },
        { "NOT", false },
    };
    SetCpu(224);
    for (const bool simple : { true, false }) {
        plc.Dispatch.Decoded().AllowSimpleLines(simple);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Line + (simple ? "" : ", decoded"));
            host.Boxes.clear();
            s.Memory.SplitWord(Area::V, 10, 0);
            ExpectOneScan({ "NETWORK 1", "LD     SM0.0", "LPS", c.Line, "LPP", "=      Q0.1",
                              "END_ORGANIZATION_BLOCK" },
                c.Line, LineError::Parameter, c.Stops);
            if (c.Stops)
                EXPECT_EQ(s.Memory.AssembleWord(Area::V, 10), 0u); // the move wrote nothing
            else
                EXPECT_EQ(Q(0, 1), 1);
        }
    }
}

// The README tells a student which of the S7-200's instructions the PLC leaves out, before the
// student writes a program with them: each one stops the PLC as unrecognised.
TEST_F(DispatchTest, TheInstructionsTheReadmeSaysAreLeftOutStopThePlcAsUnrecognised)
{
    std::ifstream file(std::string(WB_SOURCE_DIR) + "/README.md", std::ios::binary);
    const std::string readme { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    const std::size_t start = readme.find("- Quarel's PLC leaves out");
    ASSERT_NE(start, std::string::npos);
    const std::string item = readme.substr(start, readme.find("\n- ", start) - start);
    std::vector<std::string> mnemonics; // every word between backquotes
    for (std::size_t open = item.find('`'); open != std::string::npos;) {
        const std::size_t close = item.find('`', open + 1);
        ASSERT_NE(close, std::string::npos);
        mnemonics.push_back(item.substr(open + 1, close - open - 1));
        open = item.find('`', close + 1);
    }
    for (const char* named : { "LSCR", "SCRT", "SCRE", "CSCRE", "PID", "XMT", "SLEN" })
        EXPECT_NE(std::find(mnemonics.begin(), mnemonics.end(), named), mnemonics.end()) << named;

    SetCpu(224);
    for (const std::string& mnemonic : mnemonics) {
        host.Boxes.clear();
        const std::string line = mnemonic + "   VB0, VB10";
        LoadRaw({ "LD     SM0.0", line, "=      Q0.0" });
        plc.Run.GoRun();
        plc.OnTimer();
        ASSERT_EQ(host.Boxes.size(), 1u) << line;
        EXPECT_EQ(host.Boxes[0].Text, ErrorMessages::Format(LineError::Unrecognised, line));
        EXPECT_EQ(s.PlcRunFlag, 0) << line;
    }
}

TEST_F(DispatchTest, TheFiveTextsAreTheProgramsOwn)
{
    EXPECT_EQ(ErrorMessages::Format(LineError::Parameter, "LD     M40.0"),
        "Parameter error exists in the program,\nfor the selected CPU,\n\nThe PLC is positioned in STOP\n\n"
        "Instruction :   LD     M40.0");
    EXPECT_EQ(ErrorMessages::Format(LineError::Unrecognised, "SCRT   S0.2"),
        "An un-recognized instruction exists in the program,\nthat is not implemented in this version.\n\n"
        "The PLC has been placed in STOP\n\nInstruction :   SCRT   S0.2");
    EXPECT_EQ(ErrorMessages::Format(LineError::Subroutine, "CALL   SBR9"),
        "Error exists in the program in some subroutine\n\nInstruction :   CALL   SBR9");
    EXPECT_EQ(ErrorMessages::Format(LineError::Goal, "JMP    3"),
        "Error exists in the program in some goal\n\nInstruction :   JMP    3");
    EXPECT_EQ(ErrorMessages::Format(LineError::NotExecutable, "MOVR   VD0, VD4"),
        "Non executable instruction exists in the program,\nfor the selected CPU\n\nThe PLC is positioned in "
        "STOP\n\n"
        "Instruction :   MOVR   VD0, VD4");
    // A "%s" in the program line is quoted as text.
    EXPECT_EQ(ErrorMessages::Format(LineError::Goal, "X %s %d"),
        "Error exists in the program in some goal\n\nInstruction :   X %s %d");
}

// Families of this test's own, to drive the frame.
constexpr Family RaiseAll = OwnFamily(0);
constexpr Family Jump = OwnFamily(1);
constexpr Family Return = OwnFamily(2);

// "FOO": all five error flags.
void DecodeRaiseAll(DecodeContext& line)
{
    if (line.Line.StartsWith("FOO"))
        line.Add(RaiseAll, 0, [](Plc& plc, Step&) {
            LineFlags& f = plc.State.Flags;
            f.ParameterErrorFlag = 1;
            f.UnrecognisedFlag = 1;
            f.SubroutineErrorFlag = 1;
            f.GoalErrorFlag = 1;
            f.NotExecutableFlag = 1;
        });
}

// "JUMP": on to row 2.
void DecodeJump(DecodeContext& line)
{
    if (line.Line.StartsWith("JUMP"))
        line.Add(Jump, 0, [](Plc& plc, Step&) { plc.State.ProgramCounter = 2; });
}

// "RETURN": the chain ends.
void DecodeReturn(DecodeContext& line)
{
    if (line.Line.StartsWith("RETURN"))
        line.Add(Return, 0, [](Plc& plc, Step&) { plc.State.Flags.ChainEnded = true; });
}

TEST_F(DispatchTest, SeveralFlagsGiveSeveralBoxesInOrderEachWithItsStop)
{
    const ChainPlace chain[] = { { "FOO", "F", RaiseAll, &DecodeRaiseAll } };
    Plc raising(*state, host, chain);
    Load({ "FOO 1" });
    raising.Run.GoRun();
    raising.OnTimer();
    ASSERT_EQ(host.Boxes.size(), 5u);
    const LineError order[] = { LineError::Parameter, LineError::Unrecognised, LineError::Subroutine,
        LineError::Goal, LineError::NotExecutable };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(host.Boxes[i].Text, ErrorMessages::Format(order[i], "FOO    1"));
    EXPECT_EQ(std::count(host.Invalidations.begin(), host.Invalidations.end(), true), 5);
}

TEST_F(DispatchTest, HandlersAfterAMoveTestTheLineMovedTo)
{
    const std::span<const ChainPlace> engine = InstructionChain::Places();
    const ChainPlace chain[] = { { "JUMP", "J", Jump, &DecodeJump }, engine[0],
        { "RETURN", "R", Return, &DecodeReturn }, engine[1] };
    Plc jumping(*state, host, chain);
    Load({ "JUMP", "= Q0.0", "NOT", "= Q0.1", "RETURN", "= Q0.2" });
    s.ProgramCounter = 0;
    jumping.Dispatch.ExecuteLine(); // JUMP moves to row 2, where the contact family then runs NOT
    EXPECT_EQ(s.ProgramCounter, 2);
    EXPECT_EQ(s.LogicStack[0], 1);
    EXPECT_TRUE(host.Boxes.empty());

    // After a family ends the chain, none after it acts; an empty line is not recognised.
    s.Program.SetLine(4, "RETURN");
    s.ProgramCounter = 4;
    jumping.Dispatch.ExecuteLine();
    EXPECT_TRUE(host.Boxes.empty());
    s.Program.SetLine(4, "");
    jumping.Dispatch.ExecuteLine();
    EXPECT_EQ(host.Boxes.size(), 1u);
}

} // namespace
} // namespace enginetest
