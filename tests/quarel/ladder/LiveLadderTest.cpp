// The ladder of a running program: labels and power flow follow the engine from paint to paint.
#include "LadderTestSupport.h"

#include "quarel/engine/BlockProgram.h"

#include "quarel/ladder/window/LadderFontSizes.h"

#include <array>
#include <cstdio>
#include <random>
#include <sstream>

namespace laddertest {
namespace {

class LiveLadderTest : public enginetest::EngineTest {
protected:
    RecordingCanvas canvas;

    void Paint(bool status)
    {
        canvas.Clear();
        LadderPaintPass pass(canvas, s, status);
        pass.Run();
    }
};

TEST_F(LiveLadderTest, LabelsAndPowerFlowFollowTheScan)
{
    Run({ "NETWORK 1", "LD I0.0", "= Q0.0", "NETWORK 2", "LD SM0.0", "INCW VW10", "NETWORK 3",
            "LDW>= VW10, 3", "= Q0.1" },
        1);
    Switch(0, 0, 1);
    Ticks(1);
    Paint(true);
    EXPECT_TRUE(canvas.Has("text C 35,30 1=I0.0"));
    EXPECT_TRUE(canvas.Has("text C 85,30 1=Q0.0"));
    EXPECT_TRUE(canvas.Has("square 31,51-40,60")); // contact
    EXPECT_TRUE(canvas.Has("square 80,51-89,60")); // coil
    EXPECT_TRUE(canvas.Has("text L 168,145 2=VW10"));
    EXPECT_FALSE(canvas.Has("square 27,241-44,250")); // VW10 >= 3 not yet

    Switch(0, 0, 0);
    Ticks(1);
    Paint(true);
    EXPECT_TRUE(canvas.Has("text C 35,30 0=I0.0"));
    EXPECT_TRUE(canvas.Has("text C 85,30 0=Q0.0"));
    EXPECT_FALSE(canvas.Has("square 31,51-40,60"));
    EXPECT_TRUE(canvas.Has("text L 168,145 3=VW10"));
    EXPECT_TRUE(canvas.Has("square 27,241-44,250"));

    // In STOP the labels stay but no power flow is shown; without program status, bare texts.
    plc.Run.GoStop();
    Paint(true);
    EXPECT_EQ(canvas.Count("square"), 0);
    EXPECT_TRUE(canvas.Has("text C 35,220 3=VW10"));
    Paint(false);
    EXPECT_TRUE(canvas.Has("text C 35,220 VW10"));
    EXPECT_TRUE(canvas.Has("text L 168,145 VW10"));
}

// An L operand shows the main program's L memory in the main program's networks and, in a
// routine's, what the routine's last run left there; a repaint that starts inside the routine
// shows the same.
TEST_F(LiveLadderTest, LOperandsShowTheLocalMemoryOfTheirRoutine)
{
    SetCpu(224); // L bits
    std::vector<std::string> rows;
    for (const char* line : { "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "NETWORK 1", "LD L0.0", "= Q0.0",
             "NETWORK 2", "LD SM0.0", "CALL SBR0, SM0.0", "END_ORGANIZATION_BLOCK",
             "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "EN:BOOL;", "END_VAR", "BEGIN", "NETWORK 1",
             "LD L0.0", "= Q0.1", "NETWORK 2", "LD L0.0", "= Q0.2", "END_SUBROUTINE_BLOCK" })
        rows.push_back(enginetest::Row(line));
    LoadRaw(rows);
    const auto labels = [&] {
        std::vector<std::string> texts;
        for (const std::string& call : canvas.Calls)
            if (call.ends_with("=L0.0"))
                texts.push_back(call.substr(call.rfind(' ') + 1));
        return texts;
    };
    // Before the routine has run, its networks show zeros.
    s.Memory.SetCell(quarel::engine::Area::L, 0, 1);
    Paint(true);
    EXPECT_EQ(labels(), (std::vector<std::string> { "1=L0.0", "0=L0.0", "0=L0.0" }));

    plc.Run.GoRun();
    s.Memory.SetCell(quarel::engine::Area::L, 0, 0);
    Ticks(1);
    ASSERT_EQ(Q(0, 1), 1);
    Paint(true);
    EXPECT_EQ(labels(), (std::vector<std::string> { "0=L0.0", "1=L0.0", "1=L0.0" }));

    LadderVerdicts verdicts;
    std::vector<int> tops;
    {
        LadderPaintPass whole(canvas, s, true, &verdicts);
        whole.OnNetwork = [&](const LadderRung&, bool, int top) { tops.push_back(top); };
        whole.Run();
    }
    ASSERT_EQ(tops.size(), 4u);
    canvas.Clear();
    LadderPaintPass repaint(canvas, s, true, &verdicts);
    repaint.ViewTop = tops[3];
    repaint.Run();
    EXPECT_EQ(labels(), std::vector<std::string> { "1=L0.0" });
}

// On a CPU 224 the ladder shows I and Q bytes 8 to 15 and L bytes 61 to 63 as the PLC runs them:
// every element below conducts, and each label says 1.
TEST_F(LiveLadderTest, BytesBeyondTheFirstIoBytesAndLastLBytesShowTheirValues)
{
    SetCpu(224);
    Run({ "NETWORK 1", "LD SM0.0", "= Q8.0", "NETWORK 2", "LD Q8.0", "= Q0.1", "NETWORK 3", "LD I8.0",
            "= Q15.7", "NETWORK 4", "LD SM0.0", "= L61.0", "= L62.3", "= L63.7", "NETWORK 5", "LD L61.0",
            "A L62.3", "A L63.7", "= Q0.2" },
        0);
    Switch(8, 0, 1);
    Ticks(2);
    ASSERT_EQ(Q(0, 1) + Q(15, 7) + Q(0, 2), 3);
    Paint(true);
    for (const char* operand : { "Q8.0", "I8.0", "Q15.7", "L61.0", "L62.3", "L63.7" }) {
        int shown = 0;
        for (const std::string& call : canvas.Only("text "))
            if (call.ends_with("=" + std::string(operand))) {
                EXPECT_TRUE(call.ends_with(" 1=" + std::string(operand))) << call;
                ++shown;
            }
        EXPECT_GT(shown, 0) << operand;
    }
    EXPECT_EQ(canvas.Count("square"), 14); // every contact and coil
}

class RoutineLadderTest : public enginetest::BlockProgramTest {
protected:
    RecordingCanvas canvas;

    void SetUp() override { SetCpu(224); }

    void Paint()
    {
        canvas.Clear();
        LadderPaintPass pass(canvas, s, true);
        pass.Run();
    }

    // Whether each word compare ("==I") has its power-flow mark, in the order they are drawn.
    std::vector<bool> CompareMarks() const
    {
        std::vector<bool> marks;
        for (const std::string& call : canvas.Only("text C ")) {
            if (!call.ends_with(" ==I"))
                continue;
            int x = 0;
            int y = 0;
            std::sscanf(call.c_str(), "text C %d,%d", &x, &y);
            x -= 25;
            y -= 20;
            marks.push_back(canvas.Has("square " + std::to_string(x + 17) + "," + std::to_string(y + 21) + "-"
                + std::to_string(x + 34) + "," + std::to_string(y + 30)));
        }
        return marks;
    }

    // The labels of an operand, in the order they are drawn.
    std::vector<std::string> Labels(const std::string& operand) const
    {
        std::vector<std::string> labels;
        for (const std::string& call : canvas.Only("text "))
            if (call.ends_with("=" + operand))
                labels.push_back(call.substr(call.rfind(' ') + 1));
        return labels;
    }
};

// Each routine's networks compare and show their L operands in that routine's own L memory: the
// main program's, two subroutines called one after the other with different inputs, and an
// interrupt routine. Each routine has a compare that holds in its own memory and one that fails
// there but holds in the memory of the routine before it.
TEST_F(RoutineLadderTest, EachRoutineComparesAndShowsItsOwnLMemory)
{
    const auto inputs = Section("VAR_INPUT", { "N:INT;", "B:BOOL;" });
    RunProgram(
        Program({ "LD SM0.1", "ATCH INT_0, 0", "Network 2", "LD SM0.0", "ENI", "MOVW +3, LW0",
                    "CALL SBR0, +5, SM0.0", "CALL SBR1, +9, V9.0", "Network 3", "LDW= LW0, +3", "= V0.0" },
            Join({ Block("SBR_0:SBR0", inputs,
                       { "LDW= LW0, +5", "= V1.0", "Network 2", "LDW= LW0, +3", "= V1.1", "Network 3",
                           "LD L2.0", "= V1.2" }),
                Block("SBR_1:SBR1", inputs,
                    { "LDW= LW0, +9", "= V2.0", "Network 2", "LDW= LW0, +5", "= V2.1", "Network 3", "LD L2.0",
                        "= V2.2" }),
                Interrupt("INT_0:INT0",
                    { "LD SM0.0", "MOVW +7, LW0", "Network 2", "LDW= LW0, +7", "= V3.0", "Network 3",
                        "LDW= LW0, +9", "= V3.1" }) })),
        0);
    Switch(0, 0, 1);
    Ticks(2);
    ASSERT_TRUE(host.Boxes.empty());
    // What the PLC computed.
    ASSERT_EQ((std::vector<int> { VB(0), VB(1), VB(2), VB(3) }), (std::vector<int> { 1, 5, 1, 1 }));
    Paint();
    EXPECT_EQ(CompareMarks(), (std::vector<bool> { true, true, false, true, false, true, false }));
    EXPECT_EQ(Labels("L2.0"), (std::vector<std::string> { "1=L2.0", "0=L2.0" }));
}

// A CALL inside a routine shows its pins in the calling routine's L memory: the input it hands
// on and the output it got back, not the main program's nor the called routine's values there.
TEST_F(RoutineLadderTest, ACallInsideARoutineShowsThatRoutinesValues)
{
    RunProgram(Program({ "LD SM0.0", "MOVW +40, LW0", "MOVW +41, LW2", "CALL SBR0, +5" },
                   Join({ Block("SBR_0:SBR0", Section("VAR_INPUT", { "N:INT;" }),
                              { "LD SM0.0", "CALL SBR1, LW0, LW2", "Network 2", "LD SM0.0", "+I +10, LW2" }),
                       Block("SBR_1:SBR1",
                           Join({ Section("VAR_INPUT", { "X:INT;" }), Section("VAR_OUTPUT", { "Y:INT;" }) }),
                           { "LD SM0.0", "MOVW LW0, LW2", "+I +1, LW2", "MOVW +99, LW0" }) })),
        2);
    ASSERT_TRUE(host.Boxes.empty());
    ASSERT_EQ(RoutineL(4), (std::vector<int> { 0, 5, 0, 16 }));
    ASSERT_EQ(RoutineL(4, "SBR_1:SBR1"), (std::vector<int> { 0, 99, 0, 6 }));
    Paint();
    EXPECT_EQ(Labels("LW0"), std::vector<std::string> { "5=LW0" });
    EXPECT_EQ(Labels("LW2"), std::vector<std::string> { "16=LW2" });
}

// On a CPU with V bytes up to 10239 a contact on V10000.7 shows its whole operand and conducts
// as the PLC does: the state of bit 7, not of the bit "V10000." would name.
TEST_F(LiveLadderTest, ALongBitOperandIsShownAndReadWhole)
{
    SetCpu(225); // CPU 224 XP
    Run({ "NETWORK 1", "LD V10000.7", "= Q0.0", "NETWORK 2", "LD V10000.7", "S V10001.7, 1" }, 0);
    s.Memory.SetCell(quarel::engine::Area::V, 10000, 0x80);
    Ticks(1);
    ASSERT_EQ(Q(0, 0), 1);
    Paint(true);
    EXPECT_TRUE(canvas.Has("square 31,51-40,60")); // the contact conducts
    EXPECT_TRUE(canvas.Has("square 80,51-89,60")); // and the coil with it
    // Every text whole (in the smaller font where the value leaves it no room), none cut at
    // the point, and the set coil's bit read whole too.
    int whole = 0;
    bool coil = false;
    for (const std::string& t : canvas.Calls) {
        if (t.rfind("text", 0) != 0 && t.rfind("small", 0) != 0)
            continue;
        const std::string words = t.substr(t.rfind(' ') + 1);
        EXPECT_TRUE(words.empty() || words.back() != '.') << t;
        whole += words == "V10000.7" || words == "1=V10000.7";
        coil = coil || words == "1=V10001.7";
    }
    EXPECT_EQ(whole, 2);
    EXPECT_TRUE(coil);
}

// MUL and DIV take a word from their double-word OUT: the box shows the words the PLC computes
// with, so IN1 times (or divided by) IN2, read before the scan, is what the scan leaves in OUT
// (DIV's quotient in OUT's low word), whatever OUT's high word held.
TEST_F(LiveLadderTest, AMultiplyOrDivideBoxShowsTheWordsThePlcComputesWith)
{
    struct Case {
        const char* Line;
        int Out; // the byte of OUT's double word in V
        bool Divides;
    };
    for (const Case& c : { Case { "MUL VW0, VD2", 2, false }, Case { "DIV VW6, VD8", 8, true } }) {
        Run({ "NETWORK 1", "LD SM0.0", c.Line }, 0);
        s.Memory.SplitWord(quarel::engine::Area::V, 0, 7);
        s.Memory.SplitWord(quarel::engine::Area::V, 6, 4);
        s.Memory.SplitWord(quarel::engine::Area::V, c.Out, 5); // OUT's high word
        s.Memory.SplitWord(quarel::engine::Area::V, c.Out + 2, 27); // and its low word
        Paint(false);
        // The box stands in the cell right of the contact; IN1 and IN2 end at its left.
        const auto operandAt = [&](int y) {
            const std::vector<std::string> texts = canvas.Only("text R 102," + std::to_string(y) + " ");
            return texts.empty() ? std::string() : texts[0].substr(texts[0].rfind(' ') + 1);
        };
        const LiveOperands live(s);
        const int in1 = live.ReadValue(operandAt(75)).Number;
        const int in2 = live.ReadValue(operandAt(95)).Number;
        ASSERT_NE(in2, 0) << c.Line;
        Ticks(1);
        const std::int32_t out
            = static_cast<std::int32_t>(s.Memory.AssembleDword(quarel::engine::Area::V, c.Out));
        if (c.Divides)
            EXPECT_EQ(out & 0xFFFF, in1 / in2) << c.Line;
        else
            EXPECT_EQ(out, in1 * in2) << c.Line;
    }
}

} // namespace
} // namespace laddertest

namespace laddertest {
namespace {

// A text as the canvas was told to write it: "text L 168,95 1=VW12" (a colour after the point
// where there is one), "small C 35,0 +1".
struct PlacedText {
    bool Small;
    std::string Align;
    int X, Y;
    std::string Words;
};

std::vector<PlacedText> PlacedTexts(const RecordingCanvas& canvas)
{
    std::vector<PlacedText> texts;
    for (const std::string& call : canvas.Calls) {
        std::istringstream in(call);
        std::string word, align, point;
        in >> word >> align >> point;
        if (word != "text" && word != "small")
            continue;
        std::string rest;
        std::getline(in, rest);
        if (!rest.empty() && rest[0] == ' ')
            rest.erase(0, 1);
        if (!rest.empty() && rest[0] == '#')
            rest.erase(0, rest.find(' ') + 1);
        texts.push_back({ word == "small", align, std::stoi(point.substr(0, point.find(','))),
            std::stoi(point.substr(point.find(',') + 1)), rest });
    }
    return texts;
}

// A text's area as the canvas measured it.
struct TextArea {
    int Left, Top, Right, Bottom;
    std::string Words;
};

std::vector<TextArea> TextAreas(const RecordingCanvas& canvas)
{
    std::vector<TextArea> areas;
    for (const PlacedText& t : PlacedTexts(canvas)) {
        const LadderTextSize size = t.Small ? canvas.MeasureSmall(t.Words) : canvas.Measure(t.Words);
        const int left = t.Align == "L" ? t.X : t.Align == "R" ? t.X - size.Width : t.X - size.Width / 2;
        areas.push_back({ left, t.Y, left + size.Width, t.Y + size.Height, t.Words });
    }
    return areas;
}

class LiveLabelsTest : public enginetest::EngineTest {
protected:
    FontCanvas canvas;

    void Paint(bool status)
    {
        canvas.Clear();
        LadderPaintPass pass(canvas, s, status);
        pass.Run();
    }

    // The lines as network 1, a plain network 2 after them and then `after` (routines), run
    // one scan.
    void RunAsFirstNetwork(
        const std::vector<std::string>& lines, const std::vector<std::string_view>& after = {})
    {
        std::vector<std::string> rows { "NETWORK 1" };
        for (const std::string& line : lines)
            rows.push_back(enginetest::Row(line));
        for (const std::string_view line : { "NETWORK 2", "LD I0.0", "= Q1.0", "END_ORGANIZATION_BLOCK" })
            rows.push_back(enginetest::Row(line));
        for (const std::string_view line : after)
            rows.push_back(enginetest::Row(line));
        LoadRaw(rows);
        plc.Run.GoRun();
        Ticks(1);
    }

    // No two texts overlap, a heading included, and none but a heading stands left of the rail.
    void ExpectEachTextOnItsOwn() { ExpectEachTextOnItsOwn(canvas); }
    static void ExpectEachTextOnItsOwn(const RecordingCanvas& canvas)
    {
        const std::vector<TextArea> areas = TextAreas(canvas);
        for (std::size_t a = 0; a < areas.size(); ++a) {
            const TextArea& p = areas[a];
            if (p.Left != RailX) {
                EXPECT_GT(p.Left, RailX) << "\"" << p.Words << "\" left of the rail";
            }
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const TextArea& q = areas[b];
                if (p.Left == RailX && q.Left == RailX)
                    continue; // headings and declaration lines, a line apart

                EXPECT_FALSE(p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom && q.Top < p.Bottom)
                    << "\"" << p.Words << "\" over \"" << q.Words << "\"";
            }
            // A number is never shown cut short.
            EXPECT_EQ(p.Words.find('~'), std::string::npos) << p.Words;
        }
    }

    // Every text but a heading keeps clear of the rail, and none crosses a wire.
    void ExpectClearOfTheRailAndTheWires() { ExpectClearOfTheRailAndTheWires(canvas); }
    static void ExpectClearOfTheRailAndTheWires(const RecordingCanvas& canvas)
    {
        std::vector<std::array<int, 4>> lines;
        for (const std::string& call : canvas.Only("line ")) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "line %d,%d-%d,%d", &x1, &y1, &x2, &y2), 4);
            lines.push_back({ std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) });
        }
        for (const TextArea& t : TextAreas(canvas)) {
            if (t.Left == RailX)
                continue; // a heading
            EXPECT_GT(t.Left, RailX + 3) << "\"" << t.Words << "\" against the rail";
            for (const auto& l : lines)
                EXPECT_FALSE(t.Left <= l[2] && l[0] < t.Right && t.Top <= l[3] && l[1] < t.Bottom)
                    << "\"" << t.Words << "\" across a wire";
        }
    }

    // The operand is drawn whole: on its own or after its live value, or on lines one under the
    // other.
    bool ShowsWhole(const std::string& operand) const
    {
        const std::vector<TextArea> areas = TextAreas(canvas);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const std::string& words = areas[i].Words;
            if (words.size() > operand.size() && words.ends_with("=" + operand)
                && words.find('=') == words.size() - operand.size() - 1)
                return true;
            std::string lines = words;
            for (std::size_t k = i + 1;
                 k < areas.size() && lines.size() < operand.size() && areas[k].Top == areas[k - 1].Bottom;
                 ++k)
                lines += areas[k].Words;
            if (lines == operand)
                return true;
        }
        return false;
    }
};

// With program status the live labels of chained boxes and of neighbouring compares are long:
// each is moved, or its value left out, so that no two texts overlap; those with room stay
// where they were, and none leaves its rung.
TEST_F(LiveLabelsTest, LiveLabelsReadOnTheirOwn)
{
    SetCpu(224); // AENO needs it
    Run({ "NETWORK 1", "LD I0.0", "MOVW +1, VW12", "AENO", "MOVW +50, VW14", "AENO", "MOVW VW14, VW16",
            "NETWORK 2", "LD SM0.1", "MOVR 3086.417, VD200", "MOVR 3086.417, VD204", "MOVW +31234, VW104",
            "MOVW +10, VW100", "MOVW +20, VW102", "MOVW +5, VW106", "MOVW +9, VW28", "MOVW +1, VW30",
            "MOVW +7, VW32",
            // Three compares side by side.
            "NETWORK 3", "LDR= VD200, VD204", "AW= VW100, VW104", "AW< VW102, VW106", "= Q0.1",
            // Two that slide to keep their values.
            "NETWORK 4", "LD I0.0", "AW>= VW100, VW104", "AW< VW102, VW106", "A I0.1", "= Q0.1",
            // A two-input box.
            "NETWORK 5", "LD SM0.0", "/I VW30, VW32",
            // A CALL whose lower pins stand below its row, within its rung.
            "NETWORK 6", "LD SM0.0", "CALL SBR_0, VW20, VW22, VW24, VW26, VW28", "NETWORK 7", "LD I0.0",
            "= Q0.0", "END_ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "a:INT;",
            "b:INT;", "c:INT;", "d:INT;", "e:INT;", "END_VAR", "BEGIN", "NETWORK 1", "LD SM0.0",
            "END_SUBROUTINE_BLOCK" },
        2);
    Switch(0, 0, 1);
    Ticks(1);
    Paint(true);
    ExpectEachTextOnItsOwn();
    EXPECT_TRUE(canvas.Has("text L 168,75 1=VW12")); // room enough: where it stood
    EXPECT_TRUE(canvas.Has("text L 318,75 50=VW14"));
    EXPECT_TRUE(canvas.Has("text R 402,87 50=VW14")); // a line down from 402,75

    // A text at (x, y) below the top of network n.
    const auto has = [&](int n, const std::string& where, int x, int y, const std::string& words) {
        const std::string heading = "#008000 NETWORK " + std::to_string(n);
        for (const std::string& t : canvas.Only("text L 10,"))
            if (t.size() > heading.size()
                && t.compare(t.size() - heading.size(), heading.size(), heading) == 0) {
                const int top = std::stoi(t.substr(10)) + 20;
                return canvas.Has(
                    where + " " + std::to_string(x) + "," + std::to_string(top + y) + " " + words);
            }
        return false;
    };
    // Three compares: reals with no room show their operands where they stand without status;
    // neighbours that fit keep their values, a lower label too.
    EXPECT_TRUE(has(3, "text C", 35, 0, "VD200"));
    EXPECT_TRUE(has(3, "text C", 33, 35, "VD204"));
    EXPECT_TRUE(has(3, "text C", 85, 0, "10=VW100"));
    EXPECT_TRUE(has(3, "text C", 83, 35, "VW104"));
    EXPECT_TRUE(has(3, "text C", 133, 35, "5=VW106"));
    // Two compares between contacts keep their values: the upper label slides right, the lower
    // one left.
    EXPECT_TRUE(has(4, "text C", 85, 0, "10=VW100"));
    EXPECT_TRUE(has(4, "text C", 136, 0, "20=VW102"));
    EXPECT_TRUE(has(4, "text C", 76, 35, "31234=VW104"));
    EXPECT_TRUE(has(4, "text C", 133, 35, "5=VW106"));
    // A division box: VW32 := VW32 / VW30, the output at IN1 and the divisor at IN2.
    EXPECT_TRUE(has(5, "text R", 102, 45, "7=VW32"));
    EXPECT_TRUE(has(5, "text L", 168, 45, "7=VW32"));
    EXPECT_TRUE(has(5, "text R", 102, 65, "1=VW30"));
    // The CALL's last pin, its fifth, stands below the box's row within the rung.
    EXPECT_TRUE(has(6, "text R", 104, 95, "9=VW28"));

    // Without program status the plain operands stand where they always stood.
    Paint(false);
    ExpectEachTextOnItsOwn();
    EXPECT_TRUE(canvas.Has("text L 318,75 VW14"));
    EXPECT_TRUE(canvas.Has("text R 402,75 VW14"));
    EXPECT_TRUE(has(3, "text C", 85, 0, "VW100"));
}

// A scaling rung: the wire from the contact down to the CALL passes left of the move's input, so
// an analog value of five digits has no room beside its operand, and stands a line above it, the
// operand where it stands; a short value stays beside it, and one with no room above either is
// left out.
TEST_F(LiveLabelsTest, ALiveValueWithNoRoomBesideItsOperandStandsALineAboveIt)
{
    SetCpu(224);
    Run({ "NETWORK 1", "LD SM0.0", "MOVW AIW0, VW30", "CALL SBR_1, VW30, VD20", "END_ORGANIZATION_BLOCK",
            "SUBROUTINE_BLOCK SBR_1:SBR1", "VAR_INPUT", "Raw:INT;", "END_VAR", "VAR_OUTPUT", "Pct:REAL;",
            "END_VAR", "BEGIN", "NETWORK 1", "LD SM0.0", "END_SUBROUTINE_BLOCK" },
        1);
    const struct {
        int Value;
        std::vector<std::string> Texts;
    } cases[] = {
        { 0, { "text R 102,75 0=AIW0" } },
        { 12345, { "text R 102,63 12345=", "text R 102,75 AIW0" } },
        { 32000, { "text R 102,63 32000=", "text R 102,75 AIW0" } },
        // Six characters and "=" are wider than the room left of the input: the value is left out.
        { -32768, { "text R 102,75 AIW0" } },
    };
    for (const auto& c : cases) {
        s.Memory.SetCell(quarel::engine::Area::AIW, 0, c.Value);
        Ticks(1);
        Paint(true);
        SCOPED_TRACE(c.Value);
        ExpectEachTextOnItsOwn();
        ExpectClearOfTheRailAndTheWires();
        for (const std::string& text : c.Texts)
            EXPECT_TRUE(canvas.Has(text))
                << text << " in " << ::testing::PrintToString(canvas.Only("text R"));
    }
}

// A text far longer than an operand in a box's input, a comment run into it, fits on many lines
// where it stands: the rung takes no text row for it, with program status or without.
TEST_F(LiveLabelsTest, ALabelOnManyLinesWhereItStandsTakesNoTextRow)
{
    const std::string operand = "VW0//" + std::string(40, 'x');
    Run({ "NETWORK 1", "LD I0.0" }, 0);
    int row = 2;
    for (const std::string& line : { "MOVW " + operand + ", VW2", std::string("NETWORK 2"),
             std::string("LD I0.1"), std::string("= Q0.1"), std::string("***") })
        s.Program.SetLine(row++, enginetest::Row(line));
    for (const bool status : { false, true }) {
        SCOPED_TRACE(status ? "with status" : "without status");
        canvas.Clear();
        LadderVerdicts verdicts;
        LadderPaintPass(canvas, s, status, &verdicts).Run();
        ExpectEachTextOnItsOwn();
        EXPECT_TRUE(ShowsWhole(operand));
        const LadderVerdicts::Painted* painted = verdicts.PaintedOf(0);
        ASSERT_NE(painted, nullptr);
        EXPECT_TRUE(painted->Rows.Rows.empty()) << painted->Rows.Rows.size() << " rows";
        EXPECT_TRUE(canvas.Has("text L 10,130 #008000 NETWORK 2"));
    }
}

// Long constants stand whole, clear of the rail and of every wire: on compare contacts side by
// side and on a box's input beside a branch's upright wire.
TEST_F(LiveLabelsTest, LongConstantsStandWholeAndClearOfTheWires)
{
    SetCpu(224);
    Run({ "NETWORK 1", "LDD= -2147483648, +1000000", "OR>= AC2, -1.0E+10", "AD>= +1000000000, AC1", "= Q0.4",
            "NETWORK 2", "LD I0.0", "LPS", "MOVD 16#FFFFFFFF, VD20", "LPP", "A I0.2", "= Q0.0" },
        1);
    for (const bool status : { false, true }) {
        Paint(status);
        ExpectEachTextOnItsOwn();
        ExpectClearOfTheRailAndTheWires();
        // Each constant whole, on one line or on two, one under the other.
        for (const std::string constant :
            { "-2147483648", "+1000000", "-1.0E+10", "+1000000000", "16#FFFFFFFF" })
            EXPECT_TRUE(ShowsWhole(constant))
                << constant << (status ? " with" : " without") << " program status";
    }
}

// A compare joined in parallel below another, a contact beside a long constant: every operand
// shows, the rung taking a line of text where its operands have no room, and every text on its
// own, clear of the wires.
TEST_F(LiveLabelsTest, EveryOperandShowsWhereTheRungHasNoRoomForIt)
{
    struct Case {
        std::vector<std::string> Lines;
        std::vector<std::string> Operands;
        // Lines after the main block's end.
        std::vector<std::string_view> After = {};
    };
    // Compares of double words against long constants, each joined in parallel to those before:
    // more than the rung once had rows for, one text row each.
    Case many;
    for (int k = 0; k < 39; ++k) {
        const std::string operand = "VD" + std::to_string(4 * k);
        const std::string constant = (k % 2 ? "+" : "-") + std::to_string(2147483000 + k);
        many.Lines.push_back((k == 0 ? "LDD>= " : "OD< ") + operand + ", " + constant);
        many.Operands.push_back(operand);
        many.Operands.push_back(constant);
    }
    many.Lines.push_back("= Q0.6");
    // 39 rows in parallel of six double-word compares in series against long constants: a text
    // row under each row of compares, the rung as dense in long constants as the grid holds.
    Case rows;
    for (int r = 0; r < 39; ++r) {
        for (int k = 0; k < 6; ++k) {
            const std::string operand = "VD" + std::to_string(4 * k);
            const std::string constant = (k % 2 ? "-" : "+") + std::to_string(2147483000 - 97 * (6 * r + k));
            rows.Lines.push_back((k == 0 ? "LDD>= " : "AD< ") + operand + ", " + constant);
            rows.Operands.push_back(constant);
        }
        if (r > 0)
            rows.Lines.push_back("OLD");
    }
    rows.Lines.push_back("= Q0.7");
    const Case cases[] = {
        // A range check: the upper contact's second operand under it, in the lower one's way.
        { { "LDD>= VD0, +100000000", "OD< VD4, +5", "= Q0.0" },
            { "VD0", "+100000000", "VD4", "+5", "Q0.0" } },
        { { "LDD>= VD0, 16#FFFFFFFF", "OD< VD4, -2147483648", "= Q0.1" },
            { "VD0", "16#FFFFFFFF", "VD4", "-2147483648", "Q0.1" } },
        { { "LDR>= VD0, +1.234568E+10", "OR< VD4, 1.234567E+09", "= Q0.2" },
            { "VD0", "+1.234568E+10", "VD4", "1.234567E+09", "Q0.2" } },
        // The lower contact's first operand over it, in the upper one's way.
        { { "LDD< VD0, +5", "OD>= -2147483648, VD4", "= Q0.3" },
            { "VD0", "+5", "-2147483648", "VD4", "Q0.3" } },
        { { "LDR< VD0, 1.0", "OR>= +1.234568E+10, VD4", "= Q0.4" },
            { "VD0", "1.0", "+1.234568E+10", "VD4", "Q0.4" } },
        // A long constant over the first contact leaves the next one no room above it.
        { { "LDR<= +1.234568E+10, AC2", "AN V10239.0", "OD= HC0, +100000000", "OW<> +32767, VW10000",
              "= V10000.7" },
            { "+1.234568E+10", "AC2", "V10239.0", "HC0", "+100000000", "+32767", "VW10000", "V10000.7" } },
        { { "LDR<= +1.234568E+10, AC2", "A V10001.1", "= V10004.4" },
            { "+1.234568E+10", "AC2", "V10001.1", "V10004.4" } },
        // A binary double word, on as many lines as its place needs.
        { { "LDD>= VD0, 2#10101010101010101010101010101010", "OD< VD4, +5", "= Q0.5" },
            { "VD0", "2#10101010101010101010101010101010", "VD4", "+5", "Q0.5" } },
        // A word's mask under a compare joined in parallel before a box or timer, whose pin
        // stands level with the border of the rows; and double words' masks on three lines.
        { { "LDW>= MW30, 2#1010101010101010", "O T37", "MOVW +1, VW0" },
            { "MW30", "2#1010101010101010", "T37", "+1", "VW0" } },
        { { "LDW>= MW30, 2#1010101010101010", "O T37", "TON T38, +10" },
            { "MW30", "2#1010101010101010", "T37", "T38", "+10" } },
        { { "LDD>= VD30, 2#10101010101010101010", "O T37", "MOVW +1, VW0" },
            { "VD30", "2#10101010101010101010", "T37", "+1", "VW0" } },
        { { "LDD>= VD30, 2#101010101010101010101010", "O T37", "TON T38, +10" },
            { "VD30", "2#101010101010101010101010", "T37", "T38", "+10" } },
        many,
        rows,
        // A CALL's pins stand closer than a row.
        { { "LD SM0.0", "CALL SBR_0, VW0, 99999999999999999999, VW2" },
            { "VW0", "99999999999999999999", "VW2" },
            { "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "a:INT;", "b:DINT;", "c:INT;", "END_VAR", "BEGIN",
                "NETWORK 1", "LD SM0.0", "END_SUBROUTINE_BLOCK" } },
        // A CALL's mask after contacts in parallel, the wire that joins them close on its left,
        // and a box beside it whose pins' texts stand between the CALL's pins.
        { { "LD I0.0", "O I0.2", "CALL SBR_0, 2#1010101010101010, VD44, VB70", "AENO", "+I VW0, VW62" },
            { "I0.0", "I0.2", "2#1010101010101010", "VD44", "VB70", "VW0", "VW62" },
            { "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "P0:WORD;", "END_VAR", "VAR_IN_OUT", "P1:DWORD;",
                "END_VAR", "VAR_OUTPUT", "P2:BYTE;", "END_VAR", "BEGIN", "NETWORK 1", "LD SM0.0",
                "END_SUBROUTINE_BLOCK" } },
    };
    SetCpu(225); // V up to 10239
    for (const Case& c : cases) {
        RunAsFirstNetwork(c.Lines, c.After);
        for (const bool status : { false, true }) {
            Paint(status);
            const std::string where = c.Lines.front() + (status ? " with" : " without") + " status";
            SCOPED_TRACE(where);
            ExpectEachTextOnItsOwn();
            ExpectClearOfTheRailAndTheWires();
            for (const std::string& operand : c.Operands)
                EXPECT_TRUE(ShowsWhole(operand)) << operand;
            // The next network stands below every text of this one.
            const std::vector<TextArea> areas = TextAreas(canvas);
            const auto next = std::find_if(
                areas.begin(), areas.end(), [](const TextArea& t) { return t.Words.ends_with("NETWORK 2"); });
            ASSERT_NE(next, areas.end());
            for (auto t = areas.begin(); t != next; ++t)
                EXPECT_LE(t->Bottom, next->Top) << t->Words;
        }
    }
}

} // namespace
} // namespace laddertest

namespace laddertest {
namespace {

// Where an operand of a compare of the drawings stands away from its own element: its lines
// centred outside the column of the compare's cell, or its nearest line further than half a cell
// from the compare's plates (the first operand above them, the second below), where they stand
// with the text rows that went in above them; or nowhere whole. One fault for each.
std::vector<std::string> ComparesOperandsAwayFromTheirElements(const RecordingCanvas& canvas,
    const PlcState& s, const std::vector<RungShot>& drawn, const LadderVerdicts& verdicts)
{
    std::vector<std::string> faults;
    const std::vector<TextArea> areas = TextAreas(canvas);
    for (const RungShot& shot : drawn) {
        const LadderVerdicts::Painted* painted = verdicts.PaintedOf(shot.Rung.Index);
        if (!painted) {
            faults.push_back("drawing " + std::to_string(shot.Rung.Index) + " not painted");
            continue;
        }
        // The height of the rows that went in at y or above it.
        const auto rowsAbove = [&](int y) {
            int height = 0;
            for (const LadderTextRows::Row& r : painted->Rows.Rows)
                if (shot.Top + r.At <= y)
                    height += r.Height;
            return height;
        };
        for (int column = 0; column < LadderGrid::Size; ++column)
            for (int row = 0; row < LadderGrid::Size; ++row) {
                const LadderCell cell = shot.Rung.Grid.Get(column, row);
                if (!InAny(cell.Code, { codes::LdCompares, codes::ACompares, codes::OCompares }))
                    continue;
                const std::string line = s.Program.RawRow(cell.Line).Text();
                const std::size_t comma = line.find(',');
                const std::string operands[2] = { line.substr(7, comma - 7), line.substr(comma + 2) };
                const int left = RailX + CellSize * column;
                const int y = shot.Top + CellSize * row;
                const int platesTop = y + 18 + rowsAbove(y + 18);
                const int platesBottom = platesTop + 14;
                for (int which = 0; which < 2; ++which) {
                    const std::string& operand = operands[which];
                    // A block of lines, one under the other, that reads as the operand.
                    bool found = false;
                    for (std::size_t i = 0; i < areas.size() && !found; ++i) {
                        std::string words;
                        std::size_t k = i;
                        for (; k < areas.size() && words.size() < operand.size()
                             && (k == i || areas[k].Top == areas[k - 1].Bottom);
                             ++k)
                            words += areas[k].Words;
                        if (words != operand
                            && !(k == i + 1 && words.ends_with("=" + operand)
                                && words.find('=') == words.size() - operand.size() - 1))
                            continue;
                        const int top = areas[i].Top;
                        const int bottom = areas[k - 1].Bottom;
                        const bool inColumn = std::all_of(areas.begin() + static_cast<std::ptrdiff_t>(i),
                            areas.begin() + static_cast<std::ptrdiff_t>(k), [&](const TextArea& a) {
                                const int middle = (a.Left + a.Right) / 2;
                                return middle >= left && middle <= left + CellSize;
                            });
                        const bool byItsPlates = which == 0
                            ? bottom <= platesTop && platesTop - bottom <= HalfCell
                            : top >= platesBottom && top - platesBottom <= HalfCell;
                        found = inColumn && byItsPlates;
                    }
                    if (!found)
                        faults.push_back(operand + " of \"" + line + "\" not by its compare in column "
                            + std::to_string(column) + ", row " + std::to_string(row));
                }
            }
    }
    return faults;
}

// The operands of the boxes and timers of the drawings that stand off their pins: an input's,
// ending left of its pin, not level with the pin's name right of the pin, an output's the same
// on the right. One fault for each.
std::vector<std::string> OperandsOffTheirPins(
    const RecordingCanvas& canvas, const std::vector<RungShot>& drawn)
{
    const std::vector<PlacedText> texts = PlacedTexts(canvas);
    const auto has = [&](const std::string& align, int x, int y) {
        return std::any_of(texts.begin(), texts.end(),
            [&](const PlacedText& t) { return t.Align == align && t.X == x && t.Y == y; });
    };
    std::vector<std::string> faults;
    for (const RungShot& shot : drawn)
        for (int column = 0; column < LadderGrid::Size; ++column)
            for (int row = 0; row < LadderGrid::Size; ++row) {
                const int code = shot.Rung.Grid.Get(column, row).Code;
                if (!codes::TimersAndBoxes.Holds(code) || code == codes::Filler)
                    continue;
                const int x = RailX + CellSize * column;
                for (const PlacedText& t : texts) {
                    const bool input = t.Align == "R" && t.X == x + 42;
                    const bool output = t.Align == "L" && t.X == x + 108;
                    if ((input && !has("L", x + 52, t.Y)) || (output && !has("R", x + 97, t.Y)))
                        faults.push_back(
                            t.Words + " off its pin at " + std::to_string(t.X) + "," + std::to_string(t.Y));
                }
            }
    return faults;
}

// Every operand of a compare stands whole by its own element: its lines centred within the
// column of the compare's cell, the first operand above the compare's plates and the second
// below them, its nearest line no further from them than half a cell, where they stand with the
// text rows that went in above them; in series as in parallel, before a coil or a box, with
// program status and without. No text stands over a wire or another text.
TEST_F(LiveLabelsTest, EveryOperandOfACompareStandsWholeByItsOwnElement)
{
    // A binary mask of `digits` digits, its own for each k.
    const auto mask = [](int digits, int k) {
        std::string m = "2#";
        for (int d = 0; d < digits; ++d)
            m += ((d * 7 + k * 3) % 5 < 2) ? '1' : '0';
        return m;
    };
    // `n` compares in series, words or double words against masks, into a coil.
    const auto series = [&](int n, bool words) {
        std::vector<std::string> lines;
        for (int k = 0; k < n; ++k)
            lines.push_back(std::string(k == 0 ? "LD" : "A") + (words ? "W" : "D") + (k % 2 ? "< " : ">= ")
                + (words ? "VW" + std::to_string(2 * k) : "VD" + std::to_string(4 * k)) + ", "
                + mask(words ? 16 : 32, k));
        lines.push_back("= Q0.0");
        return lines;
    };
    const std::vector<std::vector<std::string>> cases = {
        { "LDD>= VD0, 2#00010001000100010001000100010001", "AD< VD4, 2#11100000111000001110000011100000",
            "= Q0.0" },
        series(3, true),
        series(4, true),
        series(6, true),
        series(8, true),
        series(8, false),
        // A long mask as the first operand of the rung's first compare, into a box.
        { "LDD<> 2#10101010101010101, VD4", "INCW VW4" },
        { "LDD<> 2#1010101010101010, VD4", "INCW VW4" },
        { "LDD<> 2#10101010101010101, VD4", "MOVW VW0, VW2" },
        { "LDD<> 2#10101010101010101, VD4", "MOVD VD0, VD8" },
        { "LDD<> 2#10101010101010101, VD4", "-I VW0, VW2" },
        { "LDD<> 2#10101010101010101, VD4", "+I VW0, VW2" },
        { "LDD<> 2#10101010101010101, VD4", "DIV VW0, VD8" },
        // In parallel, and in parallel to a series.
        { "LDD>= VD0, 2#00010001000100010001000100010001", "OD< VD4, 2#11100000111000001110000011100000",
            "= Q0.2" },
        { "LDW>= VW0, 2#0001000100010001", "AW< VW2, 2#1110000011100000", "OW= VW4, 2#1010101010101010",
            "= Q0.3" },
        // A mask of 17 digits over the lower compare, where the upper one's mask on many lines
        // takes the room under it; and a third compare below them.
        { "LDD= VD8, 2#00111010111101001101010000000", "OD= 2#10111101100100000, VD4", "= Q0.1" },
        { "LDD= VD8, 2#00111010111101001101010000000", "OD= 2#10111101100100000, VD4", "OW< VW2, 2#11001110",
            "= Q0.1" },
    };
    SetCpu(224);
    for (const std::vector<std::string>& lines : cases) {
        RunAsFirstNetwork(lines);
        for (const bool status : { false, true }) {
            SCOPED_TRACE(lines.front() + " / " + lines[1] + " (" + std::to_string(lines.size()) + " lines)"
                + (status ? " with" : " without") + " status");
            canvas.Clear();
            std::vector<RungShot> drawn;
            LadderVerdicts verdicts;
            LadderPaintPass pass(canvas, s, status, &verdicts);
            pass.OnNetwork = [&](const LadderRung& rung, bool isDrawn, int top) {
                if (isDrawn)
                    drawn.push_back({ top, true, rung });
            };
            pass.Run();
            ExpectEachTextOnItsOwn();
            ExpectClearOfTheRailAndTheWires();
            for (const std::string& fault : ComparesOperandsAwayFromTheirElements(canvas, s, drawn, verdicts))
                ADD_FAILURE() << fault;
        }
    }
}

// Measures texts with the ladder window's fonts, as its canvas does.
class WindowFontCanvas : public RecordingCanvas {
public:
    LadderTextSize Measure(std::string_view text) const override { return fonts_.Usual().Of(text); }
    LadderTextSize MeasureSmall(std::string_view text) const override { return fonts_.Small().Of(text); }

private:
    mutable LadderFonts fonts_;
};

// Rows of two to six compares in series against binary masks (a few against long decimal
// constants), into a coil, a timer or a box; and two or three compares joined in parallel, one at
// least against a mask, into a box or a timer; as a student writes them, each its own. Drawn with
// the window's fonts, with program status and without, every operand of every compare stands
// whole by its own compare, every operand of a box or timer level with its pin's name (a mask's
// text rows make the box taller), no text over another, the rail or a wire; and a repaint draws
// the same.
TEST_F(LiveLabelsTest, EveryMaskStandsByItsCompareInRowsAndBlocksOfCompares)
{
    std::mt19937 rng(7);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static constexpr const char* Relations[] = { "=", "<>", ">=", "<=", ">", "<" };
    // A compare of word or double word k against a mask of its size, or now and then a long
    // decimal constant; the constant first now and then.
    const auto compare = [&](const std::string& how, int k, bool mask) {
        const bool words = pick(0, 3) == 0;
        const std::string operand = words ? "VW" + std::to_string(2 * k) : "VD" + std::to_string(4 * k);
        std::string constant;
        if (!mask && pick(0, 4) == 0) {
            constant = (pick(0, 1) ? "+" : "-")
                + std::to_string(words ? pick(1000, 32767) : pick(100000000, 2147483000));
        } else {
            constant = "2#";
            for (int d = pick(6, words ? 16 : 32); d > 0; --d)
                constant += static_cast<char>('0' + pick(0, 1));
        }
        const bool first = pick(0, 3) == 0;
        return how + (words ? "W" : "D") + Relations[pick(0, 5)] + " "
            + (first ? constant + ", " + operand : operand + ", " + constant);
    };
    std::vector<std::vector<std::string>> networks;
    for (int n = 0; n < 240; ++n) {
        std::vector<std::string> lines;
        const int compares = pick(2, 6);
        for (int k = 0; k < compares; ++k)
            lines.push_back(compare(k == 0 ? "LD" : "A", k, false));
        static constexpr const char* Ends[] = { "= Q0.1", "TON T37, +5", "MOVW +4, VW52", "-I +3, VW66" };
        lines.push_back(Ends[pick(0, 3)]);
        networks.push_back(lines);
    }
    for (int n = 0; n < 120; ++n) {
        std::vector<std::string> lines;
        const int compares = pick(2, 3);
        const int mask = pick(0, compares - 1);
        for (int k = 0; k < compares; ++k)
            lines.push_back(compare(k == 0 ? "LD" : "O", k, k == mask));
        if (pick(0, 2) == 0)
            lines.push_back("O T37");
        static constexpr const char* Ends[] = { "MOVW +4, VW52", "TON T38, +10", "-I +3, VW66", "INCW VW4" };
        lines.push_back(Ends[pick(0, 3)]);
        networks.push_back(lines);
    }
    // The networks of the report that left a mask out or an operand off its pin.
    networks.push_back({ "LDD<> VD0, 2#0011011101101111001000000101", "AD> VD4, 2#01110100000001110",
        "AD>= VD8, 2#11101110110011", "TON T37, +5" });
    networks.push_back({ "LDD< VD32, 2#0000001100000001101", "AD> VD36, 2#010010110101111",
        "AD> VD40, +1732440193", "= Q0.1" });
    networks.push_back(
        { "LDD<> VD8, 2#00000100000001011011111010011011", "AW<> VW0, 2#011000000010", "= M1.1" });
    networks.push_back(
        { "LDD<> VD8, 2#100001000101111111110110101", "OW<= 2#011010110001000, VW0", "MOVW +4, VW52" });
    networks.push_back({ "LDD<= VD0, -983768911", "AD>= VD4, 2#00100001111011010101110011000",
        "AD= VD8, +1234567890", "-I +3, VW66" });
    // With program status the values would push an operand away from its compare: the
    // operands stand alone, in the first paint and in every repaint.
    networks.push_back({ "LDD<> VD0, 2#01001010001000110101110101", "AD<> VD4, 2#0001101010",
        "AD>= VD8, 2#100101011001", "AD>= 2#1000110010110100000111000111000, VD12", "AW<= VW8, 2#01100111",
        "AW<= 2#011000010, VW10", "= Q0.1" });

    SetCpu(224);
    WindowFontCanvas window;
    std::vector<std::string> faulty;
    for (const std::vector<std::string>& lines : networks) {
        RunAsFirstNetwork(lines);
        std::string listing;
        for (const std::string& line : lines)
            listing += (listing.empty() ? "" : " / ") + line;
        for (const bool status : { false, true }) {
            SCOPED_TRACE(listing + (status ? " with" : " without") + " status");
            window.Clear();
            std::vector<RungShot> drawn;
            LadderVerdicts verdicts;
            LadderPaintPass pass(window, s, status, &verdicts);
            pass.OnNetwork = [&](const LadderRung& rung, bool isDrawn, int top) {
                if (isDrawn)
                    drawn.push_back({ top, true, rung });
            };
            pass.Run();
            ExpectEachTextOnItsOwn(window);
            ExpectClearOfTheRailAndTheWires(window);
            std::vector<std::string> faults
                = ComparesOperandsAwayFromTheirElements(window, s, drawn, verdicts);
            // A live value may move its operand a line along its element to find room.
            if (!status)
                for (std::string& fault : OperandsOffTheirPins(window, drawn))
                    faults.push_back(std::move(fault));
            if (drawn.size() != 2)
                faults.push_back("refused");
            // A repaint, with the text rows and the way of placing the first paint kept, draws
            // what the first paint drew.
            const std::vector<std::string> first = window.Calls;
            window.Clear();
            LadderPaintPass(window, s, status, &verdicts).Run();
            if (window.Calls != first)
                faults.push_back("a repaint draws otherwise");
            if (!faults.empty())
                faulty.push_back(listing + (status ? " with" : " without") + " status: " + faults.front());
        }
    }
    EXPECT_TRUE(faulty.empty()) << faulty.size() << " of " << 2 * networks.size()
                                << " paints leave a mask out, an operand off its pin or a network refused: "
                                << ::testing::PrintToString(std::vector<std::string>(faulty.begin(),
                                       faulty.begin() + std::min<std::ptrdiff_t>(10, faulty.size())));
}

} // namespace
} // namespace laddertest
