// Networks laid out on the grid: where each element goes, the wires its placement draws, the
// headings and the height of every network.
#include "LadderTestSupport.h"

#include <limits>
#include <random>

namespace laddertest {
namespace {

class LadderLayoutTest : public LadderTest { };

TEST_F(LadderLayoutTest, HeadingsAndNetworksStackDownTheWindow)
{
    Load({ "ORGANIZATION_BLOCK MAIN:OB1", "TITLE=PROGRAM", "BEGIN", "NETWORK 1", "LD I0.0", "= Q0.0",
        "NETWORK 2", "END_ORGANIZATION_BLOCK" });
    Paint();
    EXPECT_TRUE(canvas.Has("text L 10,10 #0000ff ORGANIZATION_BLOCK MAIN:OB1"));
    EXPECT_TRUE(canvas.Has("text L 10,30 #008000 NETWORK 1"));
    ASSERT_EQ(networks.size(), 2u);
    EXPECT_EQ(networks[0].Top, 50);
    EXPECT_TRUE(canvas.Has("text L 10,100 #008000 NETWORK 2"));
    // An empty network still takes 50 pixels.
    EXPECT_EQ(cursorY, 170);
    EXPECT_EQ(canvas.Count("text L 10,"), 3); // TITLE, BEGIN and END_ lines draw nothing
}

// A network is drawn at its end whatever its last line: a contact, a comment line before the
// next heading, or the end of a text that has no end row.
TEST_F(LadderLayoutTest, ANetworkIsDrawnAtItsEndWhateverItsLastLine)
{
    const std::vector<std::vector<std::string>> texts {
        { "NETWORK 1", "LD     I0.0", "=      Q0.0", "A      I0.1", "NETWORK 2", "LD     I0.2", "=      Q0.2",
            "***" },
        { "NETWORK 1", "LD     I0.0", "=      Q0.0", "// a note", "NETWORK 2", "LD     I0.2", "=      Q0.2",
            "***" },
        { "NETWORK 1", "LD     I0.0", "=      Q0.0", "// a note", "INTERRUPT_BLOCK INT_0:INT0", "NETWORK 2",
            "LD     I0.2", "=      Q0.2", "***" },
        { "NETWORK 1", "LD     I0.0", "=      Q0.0", "NETWORK 2", "LD     I0.2", "=      Q0.2" },
    };
    for (const auto& text : texts) {
        s.Program.Clear();
        for (int row = 0; row < static_cast<int>(text.size()); ++row)
            s.Program.SetLine(row, text[static_cast<std::size_t>(row)]);
        Paint();
        const std::string name = text[3];
        ASSERT_EQ(networks.size(), 2u) << name;
        EXPECT_EQ(Code(0, 1, 0), 200) << name;
        EXPECT_EQ(LineOf(0, 1, 0), 2) << name;
        EXPECT_EQ(Code(1, 1, 0), 200) << name;
        // Each starts on a grid of its own.
        EXPECT_EQ(Code(1, 1, 1), 0) << name;
        EXPECT_EQ(canvas.Count("text L 10,"), text[4].rfind("INTER", 0) == 0 ? 3 : 2) << name;
    }
}

TEST_F(LadderLayoutTest, ContactsInSeriesAndInParallel)
{
    Load({ "NETWORK 1", "LD I0.0", "A I0.1", "= Q0.0", "NETWORK 2", "LD I0.0", "O I0.1", "= Q0.0" });
    Paint();
    ASSERT_EQ(networks.size(), 2u);
    EXPECT_EQ(Code(0, 0, 0), 100);
    EXPECT_EQ(Code(0, 1, 0), 130);
    EXPECT_EQ(Code(0, 2, 0), 200);
    EXPECT_EQ(LineOf(0, 2, 0), 3);
    // O shares its column one row lower; wires join the branch at both ends.
    const int t = networks[1].Top;
    EXPECT_EQ(t, 30 + 50 + 20);
    EXPECT_EQ(Code(1, 0, 0), 100);
    EXPECT_EQ(Code(1, 0, 1), 160);
    EXPECT_EQ(Code(1, 1, 0), 200);
    const auto y = [t](int row) { return std::to_string(50 * row + 25 + t); };
    EXPECT_TRUE(canvas.Has("line 10," + y(0) + "-10," + y(1)));
    EXPECT_TRUE(canvas.Has("line 60," + y(0) + "-60," + y(1)));
}

TEST_F(LadderLayoutTest, BlockLogicPlacesTheSecondBlockByWhatTheLookAheadMeets)
{
    Load({ "NETWORK 1", "LD I0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.0" });
    Paint();
    EXPECT_EQ(Code(0, 0, 0), 100);
    EXPECT_EQ(Code(0, 1, 0), 100); // right of the first block
    EXPECT_EQ(Code(0, 1, 1), 160);
    EXPECT_EQ(Code(0, 2, 0), 200);

    Load({ "NETWORK 1", "LD I0.0", "LD I0.1", "A I0.2", "OLD", "= Q0.0" });
    Paint();
    EXPECT_EQ(Code(0, 0, 0), 100);
    EXPECT_EQ(Code(0, 0, 1), 100); // below the first block
    EXPECT_EQ(Code(0, 1, 1), 130);
    EXPECT_EQ(Code(0, 2, 0), 200);
    // The join at the right end, and the upper row drawn on leftwards over the empty cell.
    EXPECT_TRUE(canvas.Has("line 110,55-110,105"));
    EXPECT_TRUE(canvas.Has("line 60,55-110,55"));
    EXPECT_FALSE(canvas.Has("line 10,55-60,55"));
}

// A line leaves out its end point, so a wire must take its own ends to meet what it joins: an OR
// branch's wire at the join and, drawn from the join back, beside its contact. The rail runs
// unbroken beside rows that start further in, down to the last row that takes power from it.
TEST_F(LadderLayoutTest, WiresAndTheRailHaveNoGaps)
{
    const auto painted = [&](int x, int y) {
        for (const std::string& call : canvas.Only("line ")) {
            int x1, y1, x2, y2;
            if (std::sscanf(call.c_str(), "line %d,%d-%d,%d", &x1, &y1, &x2, &y2) != 4)
                continue;
            const bool onX = x1 == x2 ? x == x1 : (x1 < x2 ? x1 <= x && x < x2 : x2 < x && x <= x1);
            const bool onY = y1 == y2 ? y == y1 : (y1 < y2 ? y1 <= y && y < y2 : y2 < y && y <= y1);
            if (onX && onY)
                return true;
        }
        return false;
    };
    const struct {
        std::vector<std::string_view> Lines;
        int RailRows; // rows beside which the rail runs
    } cases[] = {
        { { "LD I0.0", "O I0.1", "= Q0.0" }, 2 },
        { { "LD I0.0", "A I0.1", "O I0.2", "= Q0.0" }, 2 },
        { { "LD I0.0", "A I0.1", "A I0.2", "LD I0.3", "A I0.4", "OLD", "= Q0.5" }, 2 },
        { { "LD I0.0", "LD I0.1", "A I0.2", "O I0.3", "ALD", "O I0.4", "= Q0.0" }, 3 },
    };
    for (const auto& c : cases) {
        s.Program.Clear();
        s.Program.SetLine(0, "NETWORK 1");
        int row = 1;
        for (std::string_view line : c.Lines)
            s.Program.SetLine(row++, enginetest::Row(line));
        s.Program.SetLine(row, "***");
        Paint();
        ASSERT_EQ(rungs.size(), 1u);
        ASSERT_TRUE(rungs[0].Drawn);
        const int top = rungs[0].Top;
        const std::string name(c.Lines[1]);
        for (const LadderWire& w : rungs[0].Rung.Wires) {
            const int x1 = 50 * (w.Vertical ? w.At : w.From) + 10;
            const int x2 = 50 * (w.Vertical ? w.At : w.To) + 10;
            const int y1 = 50 * (w.Vertical ? w.From : w.At) + 25 + top;
            const int y2 = 50 * (w.Vertical ? w.To : w.At) + 25 + top;
            EXPECT_TRUE(painted(x1, y1) && painted(x2, y2))
                << name << ": wire " << x1 << "," << y1 << "-" << x2 << "," << y2;
        }
        int gap = top;
        while (gap < top + 50 * c.RailRows && painted(RailX, gap))
            ++gap;
        EXPECT_EQ(gap, top + 50 * c.RailRows) << name << ": the rail breaks";
        EXPECT_FALSE(painted(RailX, top + 50 * c.RailRows)) << name;
    }
}

TEST_F(LadderLayoutTest, BranchesOfAStackPointGoBelowTheLowestRowUsed)
{
    Load({ "NETWORK 1", "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "A I0.2", "= Q0.1", "LPP", "A I0.3",
        "= Q0.2" });
    Paint();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Code(0, 1, row), 130) << row;
        EXPECT_EQ(Code(0, 2, row), 200) << row;
    }
    EXPECT_TRUE(canvas.Has("line 60,55-60,105"));
    EXPECT_TRUE(canvas.Has("line 60,55-60,155"));
}

TEST_F(LadderLayoutTest, OutputsStackInTheirColumnAndBoxesTakeAFiller)
{
    Load(
        { "NETWORK 1", "LD I0.0", "= Q0.0", "= Q0.1", "NETWORK 2", "LD I0.0", "TON T37, +100", "NETWORK 3" });
    Paint();
    EXPECT_EQ(Code(0, 1, 0), 200);
    EXPECT_EQ(Code(0, 1, 1), 200);
    EXPECT_TRUE(canvas.Has("line 60,55-60,105"));
    EXPECT_EQ(Code(1, 1, 0), 206);
    EXPECT_EQ(Code(1, 1, 1), LadderClassifier::Filler);
    // The filler counts for the height: the timer's network is 100 pixels high.
    EXPECT_EQ(networks[1].Top, 150);
    EXPECT_TRUE(canvas.Has("text L 10,250 #008000 NETWORK 3"));
}

TEST_F(LadderLayoutTest, MergedAndCollapsedBoxesTakeTheCellOfTheFirstLine)
{
    Load({ "NETWORK 1", "LD I0.0", "MOVW VW0, VW2", "+I VW4, VW2" });
    Paint();
    EXPECT_EQ(Code(0, 1, 0), 290);
    EXPECT_EQ(LineOf(0, 1, 0), 3);
    EXPECT_EQ(Code(0, 1, 1), LadderClassifier::Filler);
    EXPECT_EQ(Code(0, 1, 2), 0);

    // The move stays its own box when the operation works on another operand.
    Load({ "NETWORK 1", "LD I0.0", "MOVW VW0, VW2", "+I VW4, VW6" });
    Paint();
    EXPECT_EQ(Code(0, 1, 0), 231);
    EXPECT_EQ(Code(0, 1, 2), 290);

    Load({ "NETWORK 1", "LD I0.0", "INVW VW0", "INCW VW0", "+I VW2, VW0" });
    Paint();
    EXPECT_EQ(Code(0, 1, 0), 292);
    EXPECT_EQ(LineOf(0, 1, 0), 4);
    EXPECT_EQ(Code(0, 1, 1), LadderClassifier::Filler);
    EXPECT_EQ(Code(0, 1, 2), 0);
    EXPECT_EQ(Code(0, 1, 3), 0);
}

TEST_F(LadderLayoutTest, CountersAndBistablesStandRightOfTheirInputRungs)
{
    Load({ "NETWORK 1", "LD I0.0", "LD I0.1", "CTU C0, +10" });
    Paint();
    EXPECT_EQ(Code(0, 0, 0), 100);
    EXPECT_EQ(Code(0, 0, 1), 100);
    EXPECT_EQ(Code(0, 1, 0), 400);
    EXPECT_EQ(values.BoxColumn, 1);
    EXPECT_EQ(values.BoxInputRows[0], 0);
    EXPECT_EQ(values.BoxInputRows[1], 1);

    Load({ "NETWORK 1", "LD I0.0", "A I0.3", "LD I0.1", "NOT", "A Q0.0", "OLD", "= Q0.0", "NETWORK 2" });
    Paint();
    EXPECT_EQ(Code(0, 0, 1), 100);
    EXPECT_EQ(Code(0, 2, 0), LadderClassifier::SrBox);
    EXPECT_EQ(LineOf(0, 2, 0), 4);
    EXPECT_EQ(values.BoxColumn, 2);
    // The pattern's lines are consumed together; the network still ends at its heading.
    EXPECT_EQ(networks.size(), 2u);
    EXPECT_TRUE(canvas.Has("text C 185,30 Q0.0"));
}

TEST_F(LadderLayoutTest, CallRungsCarriedThroughTheTemporaryBitStartOnTheirOwnRows)
{
    Load({ "NETWORK 1", "LD I0.0", "= L60.0", "LD I0.1", "= L63.7", "LD L60.0", "CALL SBR0, L63.7",
        "SUBROUTINE_BLOCK SBR0:SBR0", "VAR_INPUT", "Enable:BOOL;", "END_VAR", "BEGIN", "NETWORK 1", "LD L0.0",
        "= Q0.0", "END_SUBROUTINE_BLOCK" });
    Paint();
    EXPECT_EQ(Code(0, 0, 0), 100);
    EXPECT_EQ(Code(0, 0, 1), 100);
    EXPECT_EQ(Code(0, 1, 1), 380);
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(Code(0, column, 0), 0) << column; // the = lines and LD L60.0 are not drawn
    const LadderLayoutValues& call = rungs.at(0).Rung.Values;
    EXPECT_EQ(call.BoxColumn, 1);
    EXPECT_EQ(call.CallRungRows[0], 1);
    EXPECT_EQ(call.CallRungRows[1], 0);
    EXPECT_EQ(call.CallRungColumns[0], 1);
    EXPECT_EQ(call.CallRungColumns[1], 1);
    EXPECT_EQ(call.CallPowerPins, 1); // L63.7, which a hidden = line writes
}

// A BOOL parameter given as a bit address is a data pin with its operand, as word parameters
// are: the engine copies the bit, no rung carries power into it.
TEST_F(LadderLayoutTest, ACallsBitParameterStandsAtItsPin)
{
    Load({ "NETWORK 1", "LD I1.2", "CALL SBR_1, I1.3, VW12, Q1.0", "SUBROUTINE_BLOCK SBR_1:SBR1", "VAR_INPUT",
        "IN1:BOOL;", "IN2:WORD;", "END_VAR", "VAR_OUTPUT", "OUT1:BOOL;", "END_VAR", "BEGIN", "NETWORK 1",
        "LD L0.0", "= L2.0", "END_SUBROUTINE_BLOCK" });
    Paint();
    ASSERT_FALSE(rungs.empty());
    EXPECT_TRUE(rungs[0].Drawn);
    EXPECT_EQ(rungs[0].Rung.Values.CallPowerPins, 0);
    EXPECT_TRUE(canvas.Has("text L 110,50 EN"));
    EXPECT_TRUE(canvas.Has("text L 110,65 IN1"));
    EXPECT_TRUE(canvas.Has("text R 104,65 I1.3"));
    EXPECT_TRUE(canvas.Has("text R 104,80 VW12"));
    EXPECT_TRUE(canvas.Has("text L 168,95 Q1.0"));
}

// A CALL whose EN reads a contact that goes on below a timer or box stands on the contact's row,
// right after it, with its parameters below: clear of the timer or box above, not right of it.
TEST_F(LadderLayoutTest, ACallAfterATimerOrBoxAndAContactStandsOnTheContactsRow)
{
    for (const char* output : { "TON T37, +10", "MOVW +1, VW2" }) {
        Load({ "NETWORK 1", "LD I0.0", output, "A I0.1", "CALL SBR_0, I0.2, VW20, Q0.5",
            "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "a:BOOL;", "w:WORD;", "END_VAR", "VAR_OUTPUT",
            "q:BOOL;", "END_VAR", "BEGIN", "NETWORK 1", "LD L0.0", "= Q0.7", "END_SUBROUTINE_BLOCK" });
        Paint();
        ASSERT_FALSE(rungs.empty());
        EXPECT_TRUE(rungs[0].Drawn) << output;
        const LadderLayoutValues& v = rungs[0].Rung.Values;
        ASSERT_EQ(v.Calls.size(), 1u) << output;
        EXPECT_EQ(rungs[0].Rung.Grid.Get(1, 3).Line, 3) << output; // A I0.1
        EXPECT_EQ(v.Calls[0].Column, 2) << output;
        EXPECT_EQ(v.Calls[0].TopRow, 3) << output;
    }
}

// A CALL with parameters in a rung with other boxes stands in series with them down the rung's
// column, as two moves do: below the move it follows, and what follows it (a move, another CALL,
// a coil) below its data pins. No two frames share a row, and the next heading stands below all.
TEST_F(LadderLayoutTest, ACallWithParametersStandsInSeriesWithTheBoxesOfItsRung)
{
    const std::vector<std::vector<std::string_view>> outputs {
        { "MOVW AIW0, VW30", "CALL SBR_1, VW30, VD20" },
        { "CALL SBR_1, VW30, VD20", "MOVW VW22, VW30" },
        { "CALL SBR_1, VW30, VD20", "CALL SBR_1, VW32, VD24", "= Q0.0" },
    };
    for (const auto& rung : outputs) {
        std::vector<std::string_view> lines { "NETWORK 1", "LD I0.4" };
        lines.insert(lines.end(), rung.begin(), rung.end());
        for (const std::string_view line : { "NETWORK 2", "LD I0.0", "= Q0.1", "SUBROUTINE_BLOCK SBR_1:SBR1",
                 "VAR_INPUT", "IN1:INT;", "END_VAR", "VAR_OUTPUT", "OUT1:DINT;", "END_VAR", "BEGIN",
                 "NETWORK 1", "LD SM0.0", "= Q0.7", "END_SUBROUTINE_BLOCK" })
            lines.push_back(line);
        Load(std::span<const std::string_view>(lines));
        Paint();
        const std::string name(rung.back());
        ASSERT_FALSE(rungs.empty()) << name;
        EXPECT_TRUE(rungs[0].Drawn) << name;
        int heading = 0;
        for (const std::string& call : canvas.Calls) {
            if (call.find("NETWORK 2") != std::string::npos) {
                ASSERT_EQ(std::sscanf(call.c_str(), "text L 10,%d", &heading), 1);
            }
        }
        // The frames and the coil's arcs of network 1, top down, each in the rung's column.
        std::vector<std::pair<int, int>> spans;
        for (const std::string& call : canvas.Calls) {
            int left = 0;
            int top = 0;
            int bottom = 0;
            if ((std::sscanf(call.c_str(), "box %d,%d-%*d,%d", &left, &top, &bottom) == 3
                    || std::sscanf(call.c_str(), "arc %d,%d-%*d,%d", &left, &top, &bottom) == 3)
                && top < heading) {
                EXPECT_LT(left, 110) << call << " " << name;
                if (spans.empty() || spans.back() != std::pair { top, bottom })
                    spans.push_back({ top, bottom });
            }
        }
        std::sort(spans.begin(), spans.end());
        EXPECT_EQ(spans.size(), rung.size()) << name;
        for (std::size_t k = 1; k < spans.size(); ++k)
            EXPECT_GE(spans[k].first, spans[k - 1].second) << name;
        EXPECT_GE(heading, spans.back().second) << name;
    }
}

TEST_F(LadderLayoutTest, AStackBranchThatNoLpsOpenedOrThatHoldsNothingIsRefused)
{
    // Its wire would hang from no stack point, or down to a branch that ALD or OLD closed before
    // anything stood on it: drawn, it ran down past the next heading. The refusal is the
    // network's own: the next one is drawn from its heading.
    const std::vector<std::vector<std::string_view>> refused = {
        { "LPP", "LDN T37" },
        { "LD I0.0", "LRD", "= Q0.0" },
        { "LD I0.0", "LPS", "= Q0.0", "LPP", "= Q0.1", "LPP", "= Q0.2" },
        { "LD I0.0", "LPS", "= Q0.0", "LPP", "LRD", "= Q0.2" },
        { "LD I0.1", "LPS", "LRD", "ALD", "NOT", "= Q0.0" },
        { "LD I0.1", "LPS", "LPP", "OLD", "= Q0.0" },
        { "LPS", "LRD", "ALD", "NOT", "NOT" },
    };
    for (const auto& lines : refused) {
        std::vector<std::string_view> text = lines;
        for (const char* line : { "NETWORK 2", "LD I0.7", "= Q1.7" })
            text.push_back(line);
        Load(text, true);
        Paint();
        EXPECT_TRUE(canvas.Has("text L 10,30 #0000ff No valido")) << lines[0] << " " << lines[1];
        EXPECT_TRUE(canvas.Has("text L 10,50 #008000 NETWORK 2")) << lines[0] << " " << lines[1];
        ASSERT_EQ(networks.size(), 1u) << lines[0] << " " << lines[1];
        EXPECT_EQ(networks[0].Top, 70);
    }
}

TEST_F(LadderLayoutTest, ANetworkThatOpensAContactAfterAJumpIsRefused)
{
    // The refusal covers its own network: the next one is drawn from its heading on an empty grid.
    Load({ "NETWORK 1", "LD I0.0", "JMP 1", "LD I0.1", "= Q0.0", "NETWORK 2", "LD I0.2", "= Q0.1" });
    Paint();
    EXPECT_TRUE(canvas.Has("text L 10,30 #0000ff No valido"));
    EXPECT_TRUE(canvas.Has("text L 10,50 #008000 NETWORK 2"));
    ASSERT_EQ(networks.size(), 1u);
    EXPECT_EQ(networks[0].Top, 70);
    EXPECT_EQ(Code(0, 0, 0), 100);
    EXPECT_EQ(LineOf(0, 0, 0), 6);
    EXPECT_EQ(Code(0, 1, 0), 200);
    EXPECT_EQ(Code(0, 2, 0), 0);
    // Without a later heading the refusal ends with the program text.
    Load({ "NETWORK 1", "LD I0.0", "JMP 1", "LD I0.1", "= Q0.0" });
    Paint();
    EXPECT_TRUE(canvas.Has("text L 10,30 #0000ff No valido"));
    EXPECT_TRUE(networks.empty());
    // Without headings, a contact after a jump that later logic joins to the jump's refuses that
    // rung alone: the next rung is drawn.
    Load({ "LD I0.0", "JMP 1", "LD I0.1", "CTU C0, +5", "LD I0.2", "= Q0.2" });
    Paint();
    ASSERT_EQ(rungs.size(), 2u);
    EXPECT_FALSE(rungs[0].Drawn);
    EXPECT_TRUE(canvas.Has("text L 10,10 #0000ff No valido"));
    ASSERT_EQ(networks.size(), 1u);
    EXPECT_EQ(networks[0].Top, 50);
    EXPECT_EQ(LineOf(0, 0, 0), 4);
    EXPECT_EQ(LineOf(0, 1, 0), 5);
}

TEST_F(LadderLayoutTest, DeclarationBlocksAndEmptyNetworks)
{
    Load({ "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "a:BOOL;", "b:INT;", "c:INT;", "END_VAR", "BEGIN",
        "NETWORK 1", "NETWORK 2" });
    Paint();
    EXPECT_TRUE(canvas.Has("text L 10,30 #0000ff SUBROUTINE_BLOCK SBR_0:SBR0"));
    // The declaration lines a full line of the font apart (15 pixels here), so that none runs
    // into the next.
    EXPECT_EQ(canvas.Only("text L 10,"),
        (std::vector<std::string> { "text L 10,30 #0000ff SUBROUTINE_BLOCK SBR_0:SBR0",
            "text L 10,50 VAR_INPUT", "text L 10,65 a:BOOL;", "text L 10,80 b:INT;", "text L 10,95 c:INT;",
            "text L 10,120 #008000 NETWORK 1", "text L 10,190 #008000 NETWORK 2" }));
    // A block without END_VAR ends with the program text.
    LoadRaw({ "VAR_INPUT", "a:BOOL;" });
    Paint();
    EXPECT_EQ(cursorY, 10 + 15 * 8192 + 10);
}

TEST_F(LadderLayoutTest, ACallBoxMovesTheNextHeadingDownByItsHeightInEveryPaint)
{
    Load({ "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "NETWORK 1", "LD I0.0", "= L60.0", "LD I0.1", "= L63.7",
        "LD L60.0", "CALL SBR_0, L63.7, VW10, VD20, Q0.0", "NETWORK 2", "LD I0.0", "= Q0.1",
        "END_ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "Start:BOOL;", "Value:INT;",
        "END_VAR", "VAR_IN_OUT", "Total:DINT;", "END_VAR", "VAR_OUTPUT", "Done:BOOL;", "END_VAR", "BEGIN",
        "NETWORK 1", "LD L0.0", "= L7.0", "END_SUBROUTINE_BLOCK" });
    Paint();
    // Network 1's two rungs take rows 0 and 1 from y = 50; the box adds 15 for each of its three
    // data pins and 45.
    EXPECT_TRUE(canvas.Has("text L 10,240 #008000 NETWORK 2"));
    const std::vector<std::string> first = canvas.Calls;
    Paint();
    EXPECT_EQ(canvas.Calls, first);
}

// A block heading after a block that ends in a CALL with parameters stands below the CALL's box,
// as a network heading does.
TEST_F(LadderLayoutTest, ABlockHeadingStandsBelowTheCallBoxAboveIt)
{
    for (const auto& [block, end] : { std::pair { "INTERRUPT_BLOCK INT_0:INT0", "END_INTERRUPT_BLOCK" },
             std::pair { "ORGANIZATION_BLOCK MAIN:OB1", "END_ORGANIZATION_BLOCK" } }) {
        Load({ "SUBROUTINE_BLOCK SBR_0:SBR0", "BEGIN", "NETWORK 1", "LD SM0.0", "CALL SBR_1, VW4, VW6",
            "END_SUBROUTINE_BLOCK", block, "BEGIN", "NETWORK 1", "LD SM0.0", "= Q0.0", end,
            "SUBROUTINE_BLOCK SBR_1:SBR1", "VAR_INPUT", "c:INT;", "d:INT;", "END_VAR", "BEGIN", "NETWORK 1",
            "LD SM0.0", "= Q0.1", "END_SUBROUTINE_BLOCK" });
        Paint();
        const std::vector<std::string> boxes = canvas.Only("box ");
        ASSERT_EQ(boxes.size(), 1u) << block;
        int bottom = 0;
        ASSERT_EQ(std::sscanf(boxes[0].c_str(), "box %*d,%*d-%*d,%d", &bottom), 1);
        int heading = -1;
        for (const std::string& call : canvas.Only("text L 10,"))
            if (call.find(block) != std::string::npos)
                heading = std::stoi(call.substr(10));
        EXPECT_GE(heading, bottom) << block;
    }
}

TEST_F(LadderLayoutTest, LinesWithoutAHeadingStartAtTheTopLeftCell)
{
    Load({ "LD I0.0", "= Q0.0" });
    Paint();
    ASSERT_EQ(networks.size(), 1u);
    EXPECT_EQ(networks[0].Top, 10);
    EXPECT_EQ(Code(0, 0, 0), 100);
    EXPECT_EQ(Code(0, 1, 0), 200);
}

// Two logic chains in one network, or in text typed without NETWORK lines (a student's own,
// pasted): an LD right after a coil or box opens the next rung, 20 pixels below the last, where a
// heading would stand but with none drawn. An LD whose logic is later joined to what came before
// it stays in the rung.
TEST_F(LadderLayoutTest, AnLdAfterACoilOrBoxOpensTheNextRung)
{
    struct Case {
        const char* name;
        std::vector<std::string_view> lines;
        std::vector<int> tops; // of the networks drawn or refused, without a heading
        // The line in cell (0, 0) of each network drawn, its rung's first line; -1 for one
        // refused ("No valido" in its place: its drawing is not what the PLC runs).
        std::vector<int> firstLines;
    };
    const Case cases[] = {
        { "two coils", { "LD I0.2", "= Q0.2", "LD I0.3", "= Q0.3" }, { 10, 80 }, { 0, 2 } },
        { "negated and compare contacts",
            { "LD I0.0", "= Q0.0", "LDN I0.1", "= Q0.1", "LDW= VW0, +5", "S Q0.2, 1" }, { 10, 80, 150 },
            { 0, 2, 4 } },
        { "a timer box takes its filler row", { "LD I0.0", "TON T37, +100", "LDN T37", "= Q0.0" },
            { 10, 130 }, { 0, 2 } },
        { "a counter's inputs stay with it", { "LD I0.0", "LD I0.1", "CTU C0, +10", "LD C0", "= Q0.0" },
            { 10, 130 }, { 0, 3 } },
        { "a bistable pattern ends a rung",
            { "LD I0.3", "LD I0.4", "NOT", "A M0.0", "OLD", "= M0.0", "LD M0.0", "= Q0.0" }, { 10, 130 },
            { 0, 6 } },
        { "a block before the coil stays", { "LD I0.0", "LD I0.1", "A I0.2", "OLD", "= Q0.0" }, { 10 },
            { 0 } },
        // The called subroutine is not in the text: the box has no parameter for I0.1's rung.
        { "parameters of a CALL stay",
            { "LD I0.0", "= L60.0", "LD I0.1", "= L63.7", "LD L60.0", "CALL SBR0, L63.7" }, { 10 }, { -1 } },
        // Logic after a coil that an ALD or a counter joins to the logic before it goes on below the
        // coil, from the node the coil reads; one that an OLD joins to it has no true picture.
        { "a block joined in series after a coil",
            { "LD I0.0", "= Q0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.1" }, { 10 }, { 0 } },
        { "a counter's reset after a coil", { "LD I0.0", "= M0.0", "LD I0.1", "CTU C0, +10" }, { 10 },
            { 0 } },
        { "a block joined in parallel after a coil", { "LD I0.0", "= Q0.0", "LD I0.1", "OLD", "= Q0.1" },
            { 10 }, { -1 } },
        { "a block after a stack point's coil",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "LD I0.2", "O I0.3", "ALD", "= Q0.1" }, { 10 },
            { 0 } },
        { "an ALD joins the chain just before it",
            { "LD I0.0", "= Q0.0", "LD I0.1", "= Q0.1", "LD I0.2", "O I0.3", "ALD", "= Q0.2" }, { 10, 80 },
            { 0, 2 } },
    };
    for (const Case& c : cases) {
        for (const bool headed : { false, true }) {
            const std::string name = std::string(c.name) + (headed ? " under a heading" : "");
            Load(c.lines, headed);
            Paint();
            ASSERT_EQ(rungs.size(), c.tops.size()) << name;
            int refused = 0;
            for (std::size_t n = 0; n < c.tops.size(); ++n) {
                const RungShot& r = rungs[n];
                EXPECT_EQ(r.Top, c.tops[n] + (headed ? 20 : 0)) << name << " network " << n;
                EXPECT_EQ(r.Drawn, c.firstLines[n] >= 0) << name << " network " << n;
                if (!r.Drawn) {
                    EXPECT_TRUE(canvas.Has("text L 10," + std::to_string(r.Top) + " #0000ff No valido"))
                        << name;
                    ++refused;
                    continue;
                }
                EXPECT_EQ(r.Rung.Grid.Get(0, 0).Line, c.firstLines[n] + (headed ? 1 : 0))
                    << name << " network " << n;
            }
            EXPECT_EQ(canvas.Count("text L 10,"), (headed ? 1 : 0) + refused) << name;
        }
    }

    // Each coil on its own rung, Q0.5 included.
    Load({ "NETWORK 1", "LD I0.0", "= Q0.5", "LD SM0.5", "= Q0.6" });
    Paint();
    EXPECT_EQ(Code(0, 1, 0), 200);
    EXPECT_EQ(LineOf(0, 1, 0), 2);
    EXPECT_EQ(Code(0, 1, 0 + 1), 0);
    EXPECT_EQ(Code(1, 0, 0), 100);
    EXPECT_EQ(Code(1, 1, 0), 200);
    EXPECT_EQ(LineOf(1, 1, 0), 4);
    EXPECT_EQ(cursorY, 100 + 50);

    // A contact after a jump: without a heading it opens a rung of its own; under one the
    // network is refused, as any network with a contact right after a jump is.
    Load({ "LD I0.0", "JMP 1", "LD I0.1", "= Q0.0" });
    Paint();
    ASSERT_EQ(networks.size(), 2u);
    EXPECT_EQ(networks[1].Top, 80);
    EXPECT_EQ(LineOf(1, 0, 0), 2);
    EXPECT_EQ(canvas.Count("text L 10,"), 0);
}

TEST_F(LadderLayoutTest, AnUnheadedRungDrawsAsItWouldWithNothingAfterIt)
{
    const std::vector<std::vector<std::string_view>> rungs {
        { "LD I0.0", "= Q0.0", "= Q0.1" }, { "LD I0.0", "TON T37, +100" },
        { "LD I0.0", "A I0.1", "MOVW VW0, VW2" },
        { "LD I0.0", "LD I0.1", "NOT", "A Q0.0", "OLD", "= Q0.0" }, // SR
    };
    for (const auto& rung : rungs) {
        s.Program.Clear();
        int row = 0;
        for (std::string_view line : rung)
            s.Program.SetLine(row++, enginetest::Row(line));
        s.Program.SetLine(row, "***");
        Paint();
        const std::vector<std::string> alone = canvas.Calls;
        s.Program.SetLine(row++, enginetest::Row("LD I0.7"));
        s.Program.SetLine(row++, enginetest::Row("= Q1.0"));
        s.Program.SetLine(row, "***");
        Paint();
        ASSERT_EQ(networks.size(), 2u) << rung.back();
        ASSERT_GE(canvas.Calls.size(), alone.size());
        EXPECT_EQ(std::vector<std::string>(canvas.Calls.begin(), canvas.Calls.begin() + alone.size()), alone)
            << rung.back();
    }
}

TEST_F(LadderLayoutTest, EveryBlockSplitsItsChainsIntoRungs)
{
    // A subroutine and an interrupt routine typed without headings after a headed main block:
    // every rung drawn once, in order, none on top of another.
    Load({ "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "NETWORK 1", "LD I0.0", "= Q0.0", "LD I0.1", "= Q0.1",
        "END_ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK SBR_0:SBR0", "BEGIN", "LD I1.0", "= Q1.0", "LD I1.1",
        "= Q1.1", "END_SUBROUTINE_BLOCK", "INTERRUPT_BLOCK INT_0:INT0", "BEGIN", "LD I2.0", "= Q2.0",
        "END_INTERRUPT_BLOCK" });
    Paint();
    ASSERT_EQ(networks.size(), 5u);
    EXPECT_EQ(networks[0].Top, 50);
    EXPECT_EQ(LineOf(0, 0, 0), 3);
    EXPECT_EQ(LineOf(1, 0, 0), 5);
    EXPECT_EQ(networks[1].Top, networks[0].Top + 50 + 20);
    EXPECT_EQ(LineOf(2, 0, 0), 10);
    EXPECT_EQ(LineOf(3, 0, 0), 12);
    EXPECT_EQ(networks[3].Top, networks[2].Top + 50 + 20);
    // The interrupt block's rung stands below its heading on a grid of its own.
    EXPECT_EQ(LineOf(4, 0, 0), 17);
    EXPECT_EQ(Code(4, 0, 1), 0);
    EXPECT_GT(networks[4].Top, networks[3].Top + 50);
    std::vector<int> lines;
    for (const NetworkShot& shot : networks)
        for (int column = 0; column < 3; ++column)
            if (shot.Grid.Get(column, 0).Code != 0)
                lines.push_back(shot.Grid.Get(column, 0).Line);
    for (int line : { 4, 6, 11, 13, 18 })
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;

    // An interrupt routine typed without headings right after a headed subroutine: its heading
    // starts the block afresh, so its rungs do not join the subroutine's grid and the contact
    // after its jump opens a rung of its own instead of being refused.
    Load({ "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "NETWORK 1", "LD I0.0", "= Q0.0", "END_ORGANIZATION_BLOCK",
        "SUBROUTINE_BLOCK SBR_0:SBR0", "BEGIN", "NETWORK 1", "LD I1.0", "= Q1.0", "END_SUBROUTINE_BLOCK",
        "INTERRUPT_BLOCK INT_0:INT0", "BEGIN", "LD I2.0", "JMP 1", "LD I2.1", "= Q2.1",
        "END_INTERRUPT_BLOCK" });
    Paint();
    EXPECT_EQ(canvas.Count("text L 10,"), 5) << "no refusal"; // the three blocks and two networks
    ASSERT_EQ(networks.size(), 4u);
    EXPECT_EQ(LineOf(1, 0, 0), 9);
    EXPECT_EQ(Code(1, 0, 1), 0);
    EXPECT_EQ(LineOf(2, 0, 0), 14);
    EXPECT_EQ(LineOf(2, 1, 0), 15);
    EXPECT_EQ(Code(2, 0, 1), 0);
    EXPECT_EQ(LineOf(3, 0, 0), 16);
    EXPECT_EQ(LineOf(3, 1, 0), 17);
    EXPECT_EQ(networks[3].Top, networks[2].Top + 50 + 20);
}

// What goes on below a box or a timer starts two rows under the box's row, below its second
// row and its pin labels.
TEST_F(LadderLayoutTest, WhatGoesOnBelowABoxStartsUnderItsSecondRow)
{
    struct Case {
        const char* name;
        std::vector<std::string_view> lines;
    };
    const Case cases[] = {
        { "a block after a box", { "LD I0.0", "MOVW +1, VW2", "LD I0.1", "O I0.2", "ALD", "= Q0.0" } },
        { "a block after a timer", { "LD I0.0", "TON T37, +50", "LD I0.1", "O I0.2", "ALD", "= Q0.0" } },
        { "stack branches after a box",
            { "LD I0.0", "MOVW +1, VW2", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "= Q0.1" } },
        { "stack branches after a timer",
            { "LD I0.0", "TON T37, +50", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "= Q0.1" } },
    };
    for (const Case& c : cases) {
        Load(c.lines, true);
        Paint();
        ASSERT_EQ(networks.size(), 1u) << c.name;
        EXPECT_EQ(LineOf(0, 1, 0), 2) << c.name; // the box
        EXPECT_EQ(Code(0, 1, 1), codes::Filler) << c.name;
        EXPECT_EQ(LineOf(0, 1, 2), 3 + (c.lines[2] == "LPS" ? 1 : 0)) << c.name; // the first contact
    }
}

// A stack branch after a box chained on with AENO starts below the box's second row, where its
// pins' operands stand, as it does after a box without AENO.
TEST_F(LadderLayoutTest, AStackBranchAfterABoxWithAenoStartsBelowTheBox)
{
    struct Case {
        const char* name;
        std::vector<std::string_view> lines;
        int branch; // the line that opens the last branch
    };
    const Case cases[] = {
        { "a two-input box",
            { "LD I0.0", "LPS", "A I0.1", "ORW VW0, VW10", "AENO", "LPP", "A I0.2", "= Q0.7" }, 7 },
        { "a coil after the box",
            { "LD I0.0", "LPS", "A I0.1", "+I VW0, VW10", "AENO", "= Q0.1", "LPP", "A I0.2", "= Q0.7" }, 8 },
        { "a box on each branch", { "LD I0.0", "LPS", "MOVW +1, VW2", "AENO", "LPP", "MOVW +3, VW6" }, 6 },
    };
    for (const Case& c : cases) {
        Load(c.lines, true);
        Paint();
        ASSERT_EQ(networks.size(), 1u) << c.name;
        int found = -1;
        for (int column = 0; column < LadderGrid::Size; ++column)
            for (int r = 0; r < LadderGrid::Size; ++r)
                if (Code(0, column, r) != 0 && Code(0, column, r) != codes::Filler
                    && LineOf(0, column, r) == c.branch)
                    found = r;
        EXPECT_EQ(found, 2) << c.name;
    }
}

// A counter's box stands from its first input's row, its name above it there.
TEST_F(LadderLayoutTest, ACountersNameStandsOnItsFirstInputsRow)
{
    Load({ "NETWORK 1", "LD I0.0", "= M0.0", "LD I0.1", "CTU C0, +5" });
    Paint();
    ASSERT_EQ(networks.size(), 1u);
    EXPECT_EQ(Code(0, 1, 0), codes::Assign);
    EXPECT_EQ(Code(0, 1, 1), codes::Ctu);
    EXPECT_TRUE(canvas.Has("text C 135,80 C0")); // row 1 of the network at 30
    EXPECT_TRUE(canvas.Has("box 108,95-162,180"));
}

// SCRE takes no power: a network of it alone shows what the PLC runs.
TEST_F(LadderLayoutTest, ANetworkOfSCREAloneIsDrawn)
{
    Load({ "NETWORK 1", "SCRE" });
    Paint();
    ASSERT_EQ(rungs.size(), 1u);
    EXPECT_TRUE(rungs[0].Drawn);
    EXPECT_EQ(canvas.Count("text L 10,30 #0000ff No valido"), 0);
}

// Each end of a vertical wire meets an element beside it, a horizontal wire or the rail, and the
// right end of a horizontal wire an element, a vertical wire or another horizontal one: a stack
// branch with nothing on it, the wire down to a NOT after a coil and a box's ENO wire with
// nothing after it in its branch reach no further.
TEST_F(LadderLayoutTest, NoWireJoinsNothing)
{
    const std::vector<std::vector<std::string_view>> programs {
        { "NETWORK 1", "LD I0.0", "= Q0.0", "A I0.1", "= Q0.1", "NOT", "= Q0.2" },
        { "NETWORK 1", "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "NETWORK 2", "LD I0.2", "= Q0.2" },
        { "NETWORK 1", "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "A I0.2", "= Q0.1", "LPP" },
        { "NETWORK 1", "LD I0.0", "MOVW +1, VW0", "AENO" },
        { "NETWORK 1", "LD I0.0", "LPS", "A I0.1", "ORW VW0, VW10", "AENO", "LPP", "A I0.2", "= Q0.7" },
        // Drawn as one subtraction box, alone or under another box: the INCW's wire goes with it.
        { "NETWORK 1", "LD I0.0", "INVW VW14", "INCW VW14", "+I VW14, VW16" },
        { "NETWORK 1", "LD I0.0", "MOVW VW0, VW2", "INVW VW14", "INCW VW14", "+I VW14, VW16" },
    };
    for (const auto& program : programs) {
        s.Program.Clear();
        int row = 0;
        for (std::string_view line : program)
            s.Program.SetLine(row++, enginetest::Row(line));
        s.Program.SetLine(row, "***");
        Paint();
        const LadderRung& rung = rungs.at(0).Rung;
        auto joined = [&](int column, int r) {
            // A coil hands nothing on at its right.
            const int left = rung.Grid.Get(column - 1, r).Code;
            if (column == 0 || rung.Grid.Get(column, r).Code != 0 || (left != 0 && !codes::Coils.Holds(left)))
                return true;
            return std::any_of(rung.Wires.begin(), rung.Wires.end(), [&](const LadderWire& w) {
                return !w.Vertical && w.At == r && std::min(w.From, w.To) <= column
                    && column <= std::max(w.From, w.To);
            });
        };
        auto meets = [&](const LadderWire& self, int column, int r) {
            const int code = rung.Grid.Get(column, r).Code;
            if (code != 0 && code != codes::Filler)
                return true;
            return std::any_of(rung.Wires.begin(), rung.Wires.end(), [&](const LadderWire& w) {
                const int along = w.Vertical ? r : column;
                return &w != &self && w.At == (w.Vertical ? column : r) && std::min(w.From, w.To) <= along
                    && along <= std::max(w.From, w.To);
            });
        };
        for (const LadderWire& w : rung.Wires)
            if (w.Vertical) {
                EXPECT_TRUE(joined(w.At, w.From))
                    << program[1] << " .. " << program.back() << ": " << w.At << "," << w.From;
                EXPECT_TRUE(joined(w.At, w.To))
                    << program[1] << " .. " << program.back() << ": " << w.At << "," << w.To;
            } else {
                EXPECT_TRUE(meets(w, std::max(w.From, w.To), w.At))
                    << program[1] << " .. " << program.back() << ": row " << w.At << " to "
                    << std::max(w.From, w.To);
            }
    }
}

TEST_F(LadderLayoutTest, ElementsBeyondTheGridAreDroppedWithTheirWires)
{
    std::vector<std::string> lines { "NETWORK 1", "LD     I0.0" };
    for (int i = 0; i < 45; ++i)
        lines.push_back("A      I0.1");
    for (int i = 0; i < 45; ++i)
        lines.push_back("=      Q0.0");
    s.Program.Clear();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        s.Program.SetLine(i, lines[i]);
    // Its coils fall off the grid, so the network is refused; drawn all the same here.
    checkCircuits = false;
    Paint();
    ASSERT_EQ(networks.size(), 1u); // drawn at the end of the text, with no heading after it
    s.Program.SetLine(static_cast<int>(lines.size()), "***");
    Paint();
    ASSERT_EQ(networks.size(), 1u);
    EXPECT_EQ(Code(0, 39, 0), 130);
    EXPECT_EQ(Code(0, 40, 0), 0);
    // Nothing is drawn right of the grid's last column.
    for (const std::string& call : canvas.Only("line ")) {
        const int x1 = std::stoi(call.substr(5));
        EXPECT_LT(x1, 50 * 40 + 10) << call;
    }
}

// A sanitizer smoke test: it asserts little itself; the address and undefined-behaviour
// sanitizers of the test build catch a cell or a character read outside the grid or the text.
TEST_F(LadderLayoutTest, GarbageProgramTextNeverLeavesTheGridOrTheText)
{
    const char* words[] = { "LD", "LDN", "A", "AN", "O", "ON", "ALD", "OLD", "LPS", "LRD", "LPP", "NOT", "EU",
        "ED", "=", "S", "R", "TON", "CTU", "CTUD", "CALL", "MOVW", "+I", "INVW", "INCW", "SLB", "SHRB", "FOR",
        "NEXT", "JMP", "LBL", "AENO", "LDB=", "AW>=", "FND<>", "ATCH", "NETWORK", "SUBROUTINE_BLOCK",
        "VAR_INPUT", "END_VAR", "BEGIN", "//", "MOVB", "SR", "  ", "NETW" };
    const char* operands[] = { "I0.0", "VW10239", "SBR0, I0.0, VW0", "L60.0", "T37, +100", "C300, 5",
        "VD10237, 16#FFFFFFFF", "V100.0, +4", "", "AIW40", "HC9", "SMW194", "X,Y,Z,", "T2550000000" };
    std::mt19937 random(1234);
    for (int round = 0; round < 6; ++round) {
        s.Program.Clear();
        for (int i = 0; i < 8192; ++i) {
            std::string line = words[random() % std::size(words)];
            line.resize(std::max<std::size_t>(line.size(), 7), ' ');
            s.Program.SetLine(i, line + operands[random() % std::size(operands)]);
        }
        s.PlcRunFlag = 1;
        Paint(true);
        EXPECT_GT(cursorY, 10);
    }
}

} // namespace
} // namespace laddertest

namespace laddertest {
namespace {

// The window keeps the verdicts of the text it shows: a repaint reads them and lays each
// network out as the first paint did, going on below a coil where that drew it.
TEST_F(LadderLayoutTest, ARepaintDrawsEachNetworkAsTheFirstPaintDid)
{
    Load({ "NETWORK 1", "LD I0.0", "= Q0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.1", "NETWORK 2", "LD I0.3",
        "= Q0.2" });
    LadderVerdicts verdicts;
    for (const bool status : { false, true }) {
        RecordingCanvas first;
        RecordingCanvas again;
        LadderPaintPass(first, s, status, &verdicts).Run();
        LadderPaintPass(again, s, status, &verdicts).Run();
        EXPECT_EQ(again.Calls, first.Calls) << status;
        EXPECT_EQ(first.Count("text L 10,30 #0000ff No valido"), 0) << status;
    }
    // Both networks checked laid out straight, the first again going on below its coil.
    EXPECT_EQ(verdicts.Given(), 3);

    // Without the check, every drawing is laid out as asked, whatever verdicts are kept.
    for (const LadderRung::Layout layout :
        { LadderRung::Layout::Straight, LadderRung::Layout::BelowOutputs }) {
        RecordingCanvas alone;
        RecordingCanvas kept;
        LadderPaintPass unkept(alone, s, false);
        unkept.CheckCircuits = false;
        unkept.UncheckedLayout = layout;
        unkept.Run();
        LadderPaintPass again(kept, s, false, &verdicts);
        again.CheckCircuits = false;
        again.UncheckedLayout = layout;
        again.Run();
        EXPECT_EQ(kept.Calls, alone.Calls);
        EXPECT_EQ(alone.Count("text L 10,30 #0000ff No valido"), 0);
    }
}

// A network whose straight drawing stands keeps it: the plan checks it once and lays it out no
// other way, so a repaint and a paint without the check draw it alike; the network after it
// keeps its own verdict.
TEST_F(LadderLayoutTest, ANetworkDrawnStraightStaysStraight)
{
    Load({ "NETWORK 1", "LD I0.0", "MOVW +1, VW2", "LD I0.1", "ALD", "NETWORK 2", "LD I0.2", "= Q0.0" });
    LadderVerdicts verdicts;
    RecordingCanvas first;
    RecordingCanvas again;
    RecordingCanvas unchecked;
    LadderPaintPass(first, s, false, &verdicts).Run();
    EXPECT_EQ(verdicts.Given(), 2);
    EXPECT_EQ(verdicts.Of(0), LadderVerdicts::State::Drawn);
    EXPECT_EQ(verdicts.Of(1), LadderVerdicts::State::Drawn);
    LadderPaintPass(again, s, false, &verdicts).Run();
    LadderPaintPass plain(unchecked, s, false);
    plain.CheckCircuits = false;
    plain.Run();
    EXPECT_EQ(again.Calls, first.Calls);
    EXPECT_EQ(unchecked.Calls, first.Calls);
    EXPECT_EQ(verdicts.Given(), 2);
}

} // namespace
} // namespace laddertest

namespace laddertest {
namespace {

// Keeps only what meets the rows of pixels from Top to Bottom, as a window clips what is drawn
// to what it shows, and writes down every text measured.
class ViewCanvas : public FontCanvas {
public:
    ViewCanvas(int top, int bottom)
        : top_(top)
        , bottom_(bottom)
    {
    }
    mutable std::vector<std::string> Measured;

    void Line(int x1, int y1, int x2, int y2) override
    {
        // Its end point left out.
        if (y1 == y2 ? Meets(y1, y1 + 1) : y1 < y2 ? Meets(y1, y2) : Meets(y2 + 1, y1 + 1))
            FontCanvas::Line(x1, y1, x2, y2);
    }
    void Box(int l, int t, int r, int b) override
    {
        if (Meets(t, b))
            FontCanvas::Box(l, t, r, b);
    }
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override
    {
        if (Meets(t, b))
            FontCanvas::Arc(l, t, r, b, xs, ys, xe, ye);
    }
    void PowerFlowSquare(int l, int t, int r, int b) override
    {
        if (Meets(t, b))
            FontCanvas::PowerFlowSquare(l, t, r, b);
    }
    void Text(int x, int y, TextAlignment a, std::string_view text, platform::Colour colour) override
    {
        if (Meets(y, y + FontCanvas::Measure(text).Height))
            FontCanvas::Text(x, y, a, text, colour);
    }
    void SmallText(int x, int y, TextAlignment a, std::string_view text) override
    {
        if (Meets(y, y + FontCanvas::MeasureSmall(text).Height))
            FontCanvas::SmallText(x, y, a, text);
    }
    LadderTextSize Measure(std::string_view text) const override
    {
        Measured.emplace_back(text);
        return FontCanvas::Measure(text);
    }
    LadderTextSize MeasureSmall(std::string_view text) const override
    {
        Measured.emplace_back(text);
        return FontCanvas::MeasureSmall(text);
    }

private:
    bool Meets(int top, int bottom) const { return bottom > top_ && top < bottom_; }

    int top_;
    int bottom_;
};

// With program status the window paints five times a second: a repaint of a long program lays
// out and places the labels of the networks in view only, their heights and text rows kept from
// the first paint of the text, and draws in view what a paint of the whole program draws there.
// So does a first paint, whose networks below the view are measured but not drawn.
TEST_F(LadderLayoutTest, ARepaintPlacesTheLabelsOfTheNetworksInViewOnly)
{
    // Thirty range checks, each a compare with a long constant joined in parallel above another,
    // whose rung takes a text row for the constant; one constant a mask on three lines.
    std::vector<std::string> lines;
    for (int n = 0; n < 30; ++n) {
        lines.push_back("NETWORK " + std::to_string(n + 1));
        lines.push_back("LDD>= VD" + std::to_string(4 * n) + ", "
            + (n == 16 ? "2#101010101010101010101010" : "+1000000" + std::to_string(100 + n)));
        lines.push_back("OD< VD" + std::to_string(400 + 4 * n) + ", +5");
        lines.push_back("= Q" + std::to_string(n / 8) + "." + std::to_string(n % 8));
    }
    std::vector<std::string_view> views(lines.begin(), lines.end());
    Load(views);
    std::vector<int> tops;
    LadderVerdicts verdicts;
    {
        ViewCanvas all(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        LadderPaintPass pass(all, s, true, &verdicts);
        pass.OnNetwork = [&](const LadderRung&, bool drawn, int top) {
            EXPECT_TRUE(drawn);
            tops.push_back(top);
        };
        pass.Run();
    }
    ASSERT_EQ(tops.size(), 30u);
    // The rows take more than the 50 pixels a rung of two contacts takes without them.
    EXPECT_GT(tops[16] - tops[15], 120);
    const int top = tops[15] + 10;
    const int bottom = tops[18] - 30;
    const auto paint = [&](ViewCanvas& canvas, LadderVerdicts& kept, bool inView) {
        LadderPaintPass pass(canvas, s, true, &kept);
        if (inView) {
            pass.ViewTop = top;
            pass.ViewBottom = bottom;
        }
        pass.Run();
        return pass.CursorY();
    };
    ViewCanvas whole(top, bottom);
    const int foot = paint(whole, verdicts, false);
    ViewCanvas repaint(top, bottom);
    std::vector<int> laidOut;
    {
        LadderPaintPass pass(repaint, s, true, &verdicts);
        pass.ViewTop = top;
        pass.ViewBottom = bottom;
        pass.OnNetwork = [&](const LadderRung& rung, bool, int) { laidOut.push_back(rung.Index); };
        pass.Run();
        EXPECT_EQ(pass.CursorY(), foot);
    }
    EXPECT_EQ(repaint.Calls, whole.Calls);
    // Laid out from the heading above the view to the view's foot.
    EXPECT_EQ(laidOut, (std::vector<int> { 15, 16, 17 }));
    // Nothing of the networks out of view is measured, so none of their labels is placed.
    for (int n = 0; n < 30; ++n) {
        const bool measured
            = std::find(repaint.Measured.begin(), repaint.Measured.end(), "VD" + std::to_string(400 + 4 * n))
            != repaint.Measured.end();
        EXPECT_EQ(measured, n >= 15 && n <= 17) << "network " << n + 1;
    }

    LadderVerdicts fresh;
    ViewCanvas first(top, bottom);
    EXPECT_EQ(paint(first, fresh, true), foot);
    EXPECT_EQ(first.Calls, whole.Calls);
}

// A first paint at the top of a long program places the labels of the networks in view alone:
// those below it take the text rows a whole paint gives them, so the drawing's foot is where it
// will stay, but their labels are placed only when they come into view, and drawn there as a
// whole paint draws them.
TEST_F(LadderLayoutTest, AFirstPaintPlacesTheLabelsOfTheNetworksInViewOnly)
{
    std::vector<std::string> lines;
    for (int n = 0; n < 12; ++n) {
        lines.push_back("NETWORK " + std::to_string(n + 1));
        lines.push_back("LDD>= VD" + std::to_string(4 * n) + ", +1000000" + std::to_string(100 + n));
        lines.push_back("OD< VD" + std::to_string(400 + 4 * n) + ", +5");
        lines.push_back("= Q" + std::to_string(n / 8) + "." + std::to_string(n % 8));
    }
    std::vector<std::string_view> views(lines.begin(), lines.end());
    Load(views);
    const auto valueOf = [](const std::vector<std::string>& measured, int n) {
        const std::string operand = "=VD" + std::to_string(400 + 4 * n);
        return std::any_of(measured.begin(), measured.end(), [&](const std::string& text) {
            return text.size() > operand.size()
                && text.compare(text.size() - operand.size(), operand.size(), operand) == 0;
        });
    };
    std::vector<int> tops;
    LadderVerdicts all;
    ViewCanvas whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    int foot = 0;
    {
        LadderPaintPass pass(whole, s, true, &all);
        pass.OnNetwork = [&](const LadderRung&, bool, int top) { tops.push_back(top); };
        pass.Run();
        foot = pass.CursorY();
    }
    ASSERT_EQ(tops.size(), 12u);
    ASSERT_TRUE(valueOf(whole.Measured, 11));

    LadderVerdicts verdicts;
    const int viewHeight = tops[2] - 10;
    ViewCanvas first(0, viewHeight);
    {
        LadderPaintPass pass(first, s, true, &verdicts);
        pass.ViewTop = 0;
        pass.ViewBottom = viewHeight;
        pass.Run();
        EXPECT_EQ(pass.CursorY(), foot);
    }
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(valueOf(first.Measured, n), n <= 1) << "network " << n + 1;
    // What a whole paint draws in a view from `top`.
    const auto wholeIn = [&](int top) {
        ViewCanvas there(top, top + viewHeight);
        LadderVerdicts fresh;
        LadderPaintPass(there, s, true, &fresh).Run();
        return there.Calls;
    };
    EXPECT_EQ(first.Calls, wholeIn(0));

    // Scrolled down, and to the end, the view shows what the whole paint drew there.
    for (const int top : { tops[6] - 20, foot - viewHeight }) {
        ViewCanvas scrolled(top, top + viewHeight);
        LadderPaintPass pass(scrolled, s, true, &verdicts);
        pass.ViewTop = top;
        pass.ViewBottom = top + viewHeight;
        pass.Run();
        EXPECT_EQ(pass.CursorY(), foot);
        EXPECT_EQ(scrolled.Calls, wholeIn(top)) << top;
    }
}

} // namespace
} // namespace laddertest
