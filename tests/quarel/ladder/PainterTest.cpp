// Each painter's drawing calls for one cell: frames, pins, stubs, operand cuts, labels and
// power-flow squares. Cells stand at x = 10 (column 0, on the rail) or x = 60, y = 0.
#include "LadderTestSupport.h"
#include "quarel/ladder/text/LadderCall.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/ladder/painters/BoxPainter.h"
#include "quarel/ladder/painters/CallBoxPainter.h"
#include "quarel/ladder/painters/ContactPainter.h"
#include "quarel/ladder/painters/LadderLabelCanvas.h"
#include "quarel/ladder/painters/TimerCounterPainter.h"

#include <array>
#include <cstdio>

namespace laddertest {
namespace {

using quarel::engine::Area;

class PainterTest : public LadderTest {
protected:
    // Paints line `line` of the loaded program with its own code in a cell at (x, 0).
    void Cell(int line, int x = 60, bool status = false, int code = 0)
    {
        canvas.Clear();
        LadderPaintContext ctx = Context(status);
        if (code == 0)
            code = LadderClassifier::PrefixCode(s.Program.RawRow(line));
        LadderPainters::Draw(ctx, x, 0, line, code);
    }
};

TEST_F(PainterTest, ContactLabelsAndPowerFlow)
{
    struct Case {
        const char* line;
        bool status;
        int run;
        int switchOn;
        const char* label;
        bool square;
    };
    const Case cases[] = {
        { "LD I0.0", false, 1, 1, "I0.0", false },
        { "LD I0.0", true, 0, 1, "1=I0.0", false },
        { "LD I0.0", true, 1, 1, "1=I0.0", true },
        { "LDN I0.0", true, 1, 0, "0=I0.0", true },
        { "LDN I0.0", true, 1, 1, "1=I0.0", false },
        { "AN I8.0", true, 1, 1, "0=I8.0", true },
        { "ONI I0.0", true, 1, 1, "1=I0.0", false },
        // A bit operand whole, its state read from its whole text: V10000.7, not "V10000." (bit 0).
        { "A V1000.0000", false, 1, 1, "V1000.0000", false },
        { "LD V10000.7", true, 1, 1, "1=V10000.7", true },
        { "LDN V10000.7", true, 1, 1, "1=V10000.7", false },
        { "O V10000.0", true, 1, 1, "0=V10000.0", false },
        { "A M31.7    // comment", true, 1, 1, "1=M31.7", true },
        // A field that starts blank names no bit where the PLC reads one: no state is shown.
        { "LD      I0.0", true, 1, 1, "", false },
    };
    s.Memory.SetCell(Area::V, 10000, 0x80);
    s.MarkerBits.Set(31, 7, 1);
    for (const Case& c : cases) {
        Load({ c.line });
        s.PlcRunFlag = c.run;
        s.InputSwitchImage.Set(0, 0, c.switchOn);
        s.InputSwitchImage.Set(8, 0, c.switchOn);
        Cell(0, 60, c.status);
        EXPECT_TRUE(canvas.Has(std::string("text C 85,0 ") + c.label)) << c.line;
        EXPECT_EQ(canvas.Has("square 81,21-90,30"), c.square) << c.line << " " << c.status << c.run;
    }
    Load({ "LDN I0.0" });
    Cell(0, 10);
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> { "text C 35,0 I0.0", "line 10,0-10,50", "line 10,25-28,25",
            "line 42,25-60,25", "line 28,18-28,32", "line 42,18-42,32", "text C 36,20 /" }));
    Load({ "EU" });
    s.PlcRunFlag = 1;
    Cell(0, 60, true);
    EXPECT_EQ(canvas.Only("text"), std::vector<std::string> { "text C 86,20 P" });
    EXPECT_EQ(canvas.Count("square"), 0);
}

TEST_F(PainterTest, CompareContactsShowBothOperandsAndCompareWhileRunning)
{
    s.Memory.SetCell(Area::V, 0, 128);
    s.Memory.SetCell(Area::V, 1, 0);
    s.Memory.SetCell(Area::V, 10, 10);
    s.Memory.SetCell(Area::SM, 28, 3);
    s.Memory.SetCell(Area::SM, 29, 4);
    s.Memory.SplitDword(Area::V, 20, quarel::engine::RealToBits(2.0));
    s.Timers.Find(37)->Current = 50;
    s.Memory.SplitDword(Area::V, 30, 500000);
    s.Memory.SetCell(Area::V, 41, 255);
    s.Memory.SplitDword(Area::V, 50, 40000);
    struct Case {
        const char* line;
        int run;
        const char* label1;
        const char* label2;
        bool square;
    };
    const Case cases[] = {
        { "LDW>= VW0, 100", 1, "-32768=VW0", "100", false },
        { "LDB= VB10, 10", 1, "10=VB10", "10", true },
        { "LDB= VB10, 10", 0, "10=VB10", "10", false },
        { "AB< SMB28, SMB29", 1, "3=SMB28", "4=SMB29", true },
        { "LDR> VD20, 1.5", 1, "2.000000E+00=VD20", "1.5", true },
        { "LDD= VD20, 0", 1, "1073741824=VD20", "0", false },
        { "OW= T37, 50", 1, "50=T37", "50", true },
        { "LDW= VW0,100", 1, "-32768=VW0", "00", false }, // no blank after the comma
        { "LDR= AC0, 0.0", 1, "0.000000=AC0", "0.0", true },
        // Constants whole, and the mark as the PLC compares them: 500000 is less than 1000000000
        // (cut to seven characters, "+100000" held).
        { "LDD>= VD30, +1000000000", 1, "500000=VD30", "+1000000000", false },
        { "LDD< VD30, +1000000000", 1, "500000=VD30", "+1000000000", true },
        { "AD>= +1000000000, VD30", 1, "+1000000000", "500000=VD30", true },
        // A hexadecimal constant, and reals compared in single precision.
        { "LDW= VW40, 16#FF", 1, "255=VW40", "16#FF", true },
        { "LDR= VD20, 2.00000001", 1, "2.000000E+00=VD20", "2.00000001", true },
        // A double word past the words' range compares as 32 bits; a byte constant past 255
        // as the byte the PLC reads of it.
        { "LDD> VD50, 0", 1, "40000=VD50", "0", true },
        { "LDB= VB10, 266", 1, "10=VB10", "266", true },
    };
    for (const Case& c : cases) {
        LoadRaw({ enginetest::Row(c.line) });
        s.PlcRunFlag = c.run;
        Cell(0, 60, true);
        EXPECT_TRUE(canvas.Has(std::string("text C 85,0 ") + c.label1)) << c.line;
        EXPECT_TRUE(canvas.Has(std::string("text C 83,35 ") + c.label2)) << c.line;
        EXPECT_EQ(canvas.Has("square 77,21-94,30"), c.square) << c.line;
    }
    Load({ "LDB= VB10, 10" });
    Cell(0);
    EXPECT_TRUE(canvas.Has("text C 85,0 VB10"));
    EXPECT_TRUE(canvas.Has("text C 85,20 ==B"));
    Load({ "NOT" });
    s.PlcRunFlag = 1;
    Cell(0, 60, true);
    EXPECT_EQ(canvas.Only("text"), std::vector<std::string> { "text C 85,20 NOT" });
}

TEST_F(PainterTest, CoilsFlowCoilsAndLabelBoxes)
{
    Load({ "S V1000.0, 8", "JMP 5", "SCRT S0.1", "CRET", "LBL 3", "LSCR S0.1", "= Q0.0" });
    s.PlcRunFlag = 1;
    s.Memory.SetCell(Area::V, 1000, 1);
    s.Memory.SetCell(Area::S, 0, 2);
    Cell(0, 60, true);
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> { "square 80,21-89,30", "text C 85,0 1=V1000.0", "line 60,25-72,25",
            "arc 71,18-90,32 75,18-75,32", "arc 80,18-99,32 94,32-94,18", "text C 84,20 S",
            "text C 84,35 8" }));
    // A jump names its label above it, as a coil its bit, with no live value.
    Cell(1, 60, true);
    EXPECT_EQ(canvas.Only("text"), (std::vector<std::string> { "text C 85,0 5", "text C 84,20 JMP" }));
    EXPECT_EQ(canvas.Count("square"), 0);
    Cell(2, 60, true);
    EXPECT_EQ(canvas.Only("text"), std::vector<std::string> { "text C 84,20 SCRT" });
    EXPECT_EQ(canvas.Count("square"), 1);
    Cell(3);
    EXPECT_TRUE(canvas.Has("text C 84,20 RET"));
    Cell(4, 10, true);
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> {
            "text C 35,0 3", "line 10,0-10,50", "line 10,25-28,25", "box 15,15-55,45", "text C 35,20 LBL" }));
    Cell(5, 60, true);
    EXPECT_TRUE(canvas.Has("text C 85,0 S0.1"));
    EXPECT_TRUE(canvas.Has("text C 85,20 SCR"));
    s.PlcRunFlag = 0;
    Cell(6, 60, true);
    EXPECT_TRUE(canvas.Has("text C 85,0 0=Q0.0"));

    // A long bit operand whole with its count, and its state read from the whole text.
    Load({ "S V10000.7, 8", "R V10000.6, +128" });
    s.PlcRunFlag = 1;
    s.Memory.SetCell(Area::V, 10000, 0x80);
    Cell(0, 60, true);
    EXPECT_TRUE(canvas.Has("text C 85,0 1=V10000.7"));
    EXPECT_TRUE(canvas.Has("text C 84,35 8"));
    EXPECT_EQ(canvas.Count("square"), 1);
    Cell(1, 60, true);
    EXPECT_TRUE(canvas.Has("text C 85,0 0=V10000.6"));
    EXPECT_TRUE(canvas.Has("text C 84,35 +128"));
    EXPECT_EQ(canvas.Count("square"), 0);

    // A comment after the count is no part of it.
    Load({ "S Q0.0, 1 // lamp on", "R Q0.1, 2 // both off" });
    Cell(0);
    EXPECT_TRUE(canvas.Has("text C 84,35 1"));
    Cell(1);
    EXPECT_TRUE(canvas.Has("text C 84,35 2"));
}

// Every coil's word stands inside its arcs, a pixel clear of both, in texts 7 pixels a
// character: wider than the window's font draws any of them.
TEST_F(PainterTest, ACoilsWordStandsInsideItsArcs)
{
    const std::vector<std::string_view> lines { "NEXT", "JMP 1", "SCRT S0.1", "SCRE", "CRET", "END", "STOP",
        "WDR", "RETI", "ENI", "DISI", "= Q0.0", "SI Q0.0, 1", "RI Q0.0, 1" };
    Load(std::span(lines));
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        Cell(line);
        // The left half ends where it starts, the right half starts where it meets the right.
        const std::vector<std::string> arcs = canvas.Only("arc ");
        ASSERT_EQ(arcs.size(), 2u) << lines[line];
        std::array<std::array<int, 8>, 2> arc {};
        for (int k = 0; k < 2; ++k) {
            auto& a = arc[static_cast<std::size_t>(k)];
            ASSERT_EQ(std::sscanf(arcs[static_cast<std::size_t>(k)].c_str(), "arc %d,%d-%d,%d %d,%d-%d,%d",
                          &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7]),
                8);
        }
        const std::vector<std::string> texts = canvas.Only("text C 84,20 ");
        ASSERT_EQ(texts.size(), 1u) << lines[line];
        const int width = canvas.Measure(texts[0].substr(std::string("text C 84,20 ").size())).Width;
        EXPECT_GT(84 - width / 2, arc[0][4]) << texts[0];
        EXPECT_LT(84 - width / 2 + width, arc[1][4]) << texts[0];
        // The lead runs to the left half.
        EXPECT_TRUE(canvas.Has("line 60,25-" + std::to_string(arc[0][0] + 1) + ",25")) << texts[0];
    }
}

TEST_F(PainterTest, TwoInputBoxesCutTheirOperands)
{
    Load({ "MOVW VW0, VW4", "+I VW2, VW4", "BMB VB0, VB100, 10", "ATT VW0, VW100", "ATCH INT_0, 10",
        "FILL 0, VW0, 5", "ITS VW0, VB10, 16#0", "+R VD0, VD4", "+D VD0, VD4", "MOVD VD0, VD4", "+I VW2, VW4",
        "+I 1234567890, VW4" });
    Cell(1);
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> { "line 60,25-108,25", "box 108,5-162,80", "line 105,50-108,50",
            "line 105,70-108,70", "line 162,50-165,50", "text C 135,7 ADD_I", "text L 112,20 EN",
            "text L 112,45 IN1", "text L 112,65 IN2", "text R 157,45 OUT", "text R 102,45 VW0",
            "text L 168,45 VW4", "text R 102,65 VW2" }));
    const auto labels = [&](int line) {
        Cell(line, 60, true);
        std::vector<std::string> out;
        for (const std::string& t : canvas.Only("text")) {
            if (t.rfind("text R 102,", 0) == 0 || t.rfind("text L 168,", 0) == 0)
                out.push_back(t.substr(5));
        }
        return out;
    };
    EXPECT_EQ(labels(2), (std::vector<std::string> { "R 102,45 0=VB0", "L 168,45 0=VB100", "R 102,65 10" }));
    EXPECT_EQ(labels(3), (std::vector<std::string> { "R 102,45 0=VW0", "R 102,65 0=VW100" }));
    EXPECT_EQ(canvas.Count("line 162,50"), 0);
    EXPECT_EQ(labels(4), (std::vector<std::string> { "R 102,45 INT_0  ", "R 102,65  10" }));
    EXPECT_EQ(labels(5), (std::vector<std::string> { "R 102,45 0", "L 168,45 0=VW0", "R 102,65 5" }));
    Cell(6);
    EXPECT_TRUE(canvas.Has("text C 135,7 I_S"));
    s.Memory.SplitDword(Area::V, 0, quarel::engine::RealToBits(-2.5));
    EXPECT_EQ(labels(7)[0], "R 102,45 -2.500000E+00=VD0");
    EXPECT_EQ(labels(8)[0], "R 102,45 -1071644672=VD0");
    EXPECT_EQ(
        labels(10), (std::vector<std::string> { "R 102,45 0=VW2", "L 168,45 0=VW4", "R 102,65 0=VW4" }));
    // Every operand whole, however long the first.
    EXPECT_EQ(
        labels(11), (std::vector<std::string> { "R 102,45 1234567890", "L 168,45 0=VW4", "R 102,65 0=VW4" }));
}

// A box reads OUT := IN1 op IN2. The PLC subtracts and divides the line's first operand from its
// second (-I +5, VW2: VW2 := VW2 - 5), so those boxes show the output at IN1; a merged move hands
// IN1 its source, and the boxes whose operands commute keep the line's order. MUL and DIV take
// a word from their double-word output, and show that word.
TEST_F(PainterTest, SubtractionAndDivisionBoxesReadAsThePlcComputes)
{
    struct Case {
        std::vector<std::string_view> Lines; // the box is the last line
        int Code; // 0: the line's own
        const char* Title;
        const char* In1;
        const char* In2;
        const char* Out;
    };
    const Case cases[] = {
        { { "-I +5, VW2" }, 0, "SUB_I", "VW2", "+5", "VW2" },
        { { "-I VW0, VW2" }, 0, "SUB_I", "VW2", "VW0", "VW2" },
        { { "-D VD0, VD4" }, 0, "SUB_DI", "VD4", "VD0", "VD4" },
        { { "-R 1.5, VD8" }, 0, "SUB_R", "VD8", "1.5", "VD8" },
        { { "/I VW0, VW2" }, 0, "DIV_I", "VW2", "VW0", "VW2" },
        { { "/D +1000, VD4" }, 0, "DIV_DI", "VD4", "+1000", "VD4" },
        { { "/R VD0, VD4" }, 0, "DIV_R", "VD4", "VD0", "VD4" },
        // DIV divides the low word of OUT, the word two bytes on, by IN1.
        { { "DIV VW6, VD8" }, 0, "DIV", "VW10", "VW6", "VD8" },
        { { "DIV +3, MD8" }, 0, "DIV", "MW10", "+3", "MD8" },
        { { "DIV VW0, LD12" }, 0, "DIV", "LW14", "VW0", "LD12" },
        // INVW, INCW, +I: VW2 + (-VW0), one subtraction box.
        { { "INVW VW0", "INCW VW0", "+I VW0, VW2" }, codes::SubtractInt, "SUB_I", "VW2", "VW0", "VW2" },
        // Merged with a move: OUT := the move's source - IN2.
        { { "MOVW VW0, VW4", "-I VW2, VW4" }, 0, "SUB_I", "VW0", "VW2", "VW4" },
        { { "MOVD VD0, VD8", "/D VD4, VD8" }, 0, "DIV_DI", "VD0", "VD4", "VD8" },
        { { "MOVR VD0, VD8", "-R VD4, VD8" }, 0, "SUB_R", "VD0", "VD4", "VD8" },
        // The operations that commute as the line reads.
        { { "+I +5, VW2" }, 0, "ADD_I", "+5", "VW2", "VW2" },
        { { "*D VD0, VD4" }, 0, "MUL_DI", "VD0", "VD4", "VD4" },
        // MUL multiplies IN1 by the low word of OUT; an accumulator's is itself read as a word,
        // a pointer's target has no name of its own.
        { { "MUL VW0, VD2" }, 0, "MUL", "VW0", "VW4", "VD2" },
        { { "MUL VW0, SMD10" }, 0, "MUL", "VW0", "SMW12", "SMD10" },
        { { "MUL VW0, SD4" }, 0, "MUL", "VW0", "SW6", "SD4" },
        { { "MUL +3, AC1" }, 0, "MUL", "+3", "AC1", "AC1" },
        { { "MUL VW0, *VD20" }, 0, "MUL", "VW0", "*VD20", "*VD20" },
        { { "ANDW VW0, VW2" }, 0, "WAND_W", "VW0", "VW2", "VW2" },
    };
    for (const Case& c : cases) {
        s.Program.Clear();
        int row = 0;
        for (const std::string_view line : c.Lines)
            s.Program.SetLine(row++, enginetest::Row(line));
        s.Program.SetLine(row, "***");
        Cell(row - 1, 60, false, c.Code);
        const std::string where = std::string(c.Lines.back());
        EXPECT_TRUE(canvas.Has(std::string("text C 135,7 ") + c.Title)) << where;
        EXPECT_TRUE(canvas.Has(std::string("text R 102,45 ") + c.In1)) << where;
        EXPECT_TRUE(canvas.Has(std::string("text R 102,65 ") + c.In2)) << where;
        EXPECT_TRUE(canvas.Has(std::string("text L 168,45 ") + c.Out)) << where;
    }
}

TEST_F(PainterTest, OneInputBoxes)
{
    Load({ "MOVB VB0, VB1", "MOVD 16#FFFFFF, VD0", "SWAP VW10", "BITIM VD0", "MOVW AQW0, VW0",
        "MOVW VW0, AQW0", "PLS 0", "MOVR VD0, VD4", "DTCH 10" });
    s.Memory.SetCell(Area::V, 0, 5);
    s.Memory.SetCell(Area::V, 1, 200);
    s.Memory.SetCell(Area::AQW, 0, 77);
    Cell(0);
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> { "line 60,25-108,25", "box 108,5-162,60", "line 105,50-108,50",
            "line 162,50-165,50", "text C 135,7 MOV_B", "text L 112,20 EN", "text L 112,45 IN",
            "text R 157,45 OUT", "text R 102,45 VB0", "text L 168,45 VB1" }));
    Cell(0, 60, true);
    EXPECT_TRUE(canvas.Has("text R 102,45 5=VB0"));
    EXPECT_TRUE(canvas.Has("text L 168,45 200=VB1"));
    Cell(1);
    EXPECT_TRUE(canvas.Has("text R 102,45 16#FFFFFF"));
    EXPECT_TRUE(canvas.Has("text L 168,45 VD0"));
    Cell(2);
    EXPECT_EQ(canvas.Count("line 162,50"), 0);
    EXPECT_EQ(canvas.Count("text L 168"), 0);
    Cell(3);
    EXPECT_EQ(canvas.Count("line 105,50"), 0);
    EXPECT_TRUE(canvas.Has("text L 168,45 VD0"));
    EXPECT_TRUE(canvas.Has("text R 157,45 OUT"));
    Cell(4, 60, true);
    EXPECT_TRUE(canvas.Has("text R 102,45 AQW0"));
    Cell(5, 60, true);
    EXPECT_TRUE(canvas.Has("text L 168,45 77=AQW0"));
    Cell(6);
    EXPECT_TRUE(canvas.Has("text L 112,45 Q0.X"));
    s.Memory.SplitDword(Area::V, 0, 0);
    Cell(7, 60, true);
    EXPECT_TRUE(canvas.Has("text R 102,45 0.000000=VD0"));
    Cell(8);
    EXPECT_TRUE(canvas.Has("text C 135,7 DTCH"));
    EXPECT_TRUE(canvas.Has("text L 112,45 EVNT"));
}

// With program status a box shows each operand's value as the PLC reads or writes it there: the
// conversions between reals and double integers read one and give the other, the real boxes
// take reals throughout, the integer ones none, whatever the bits (707.1068 is 1144047317 as an
// integer).
TEST_F(PainterTest, EachOperandShowsItsValueAsThePlcReadsIt)
{
    const std::uint32_t real = quarel::engine::RealToBits(707.1068);
    const std::string asReal = "7.071068E+02=";
    const std::string asInteger = std::to_string(real) + "=";
    struct Case {
        const char* Line;
        std::uint32_t Vd0;
        std::uint32_t Vd4;
        std::vector<std::string> Texts;
    };
    const Case cases[] = {
        { "ROUND VD0, VD4", real, 707, { "text R 102,45 " + asReal + "VD0", "text L 168,45 707=VD4" } },
        { "TRUNC VD0, VD4", real, 707, { "text R 102,45 " + asReal + "VD0", "text L 168,45 707=VD4" } },
        { "DTR VD0, VD4", 707, real, { "text R 102,45 707=VD0", "text L 168,45 " + asReal + "VD4" } },
        { "MOVR VD0, VD4", real, real,
            { "text R 102,45 " + asReal + "VD0", "text L 168,45 " + asReal + "VD4" } },
        { "SQRT VD0, VD4", real, real,
            { "text R 102,45 " + asReal + "VD0", "text L 168,45 " + asReal + "VD4" } },
        { "MOVD VD0, VD4", real, real,
            { "text R 102,45 " + asInteger + "VD0", "text L 168,45 " + asInteger + "VD4" } },
        { "DTI VD0, VW8", real, 0, { "text R 102,45 " + asInteger + "VD0" } },
        { "ITD VW8, VD4", 0, real, { "text L 168,45 " + asInteger + "VD4" } },
        // Two-input boxes: the real is RTA's and R_S's input, S_R's output (which the box shows
        // at its third operand's place).
        { "RTA VD0, VB20, 16#31", real, 0, { "text R 102,45 " + asReal + "VD0" } },
        { "RTS VD0, VB20, 16#31", real, 0, { "text R 102,45 " + asReal + "VD0" } },
        { "STR VB20, VB30, VD0", real, 0, { "text R 102,65 " + asReal + "VD0" } },
        { "DTA VD0, VB20, 16#31", real, 0, { "text R 102,45 " + asInteger + "VD0" } },
        { "+R VD0, VD4", real, real,
            { "text R 102,45 " + asReal + "VD0", "text R 102,65 " + asReal + "VD4" } },
        { "+D VD0, VD4", real, real,
            { "text R 102,45 " + asInteger + "VD0", "text R 102,65 " + asInteger + "VD4" } },
    };
    for (const Case& c : cases) {
        Load({ c.Line });
        s.Memory.SplitDword(Area::V, 0, c.Vd0);
        s.Memory.SplitDword(Area::V, 4, c.Vd4);
        Cell(0, 60, true);
        for (const std::string& text : c.Texts)
            EXPECT_TRUE(canvas.Has(text))
                << c.Line << ": " << text << " in " << ::testing::PrintToString(canvas.Only("text"));
    }
}

TEST_F(PainterTest, InPlaceBoxesTakeAMergedMovesOperands)
{
    Load({ "INCB VB10", "MOVW VW0, VW2", "INCW VW2", "MOVD 16#1234, VD0", "DECD VD0", "MOVW VW0, VW2",
        "INCB VB2", "MOVD 16#FFFFFFFF, VD0", "INCD VD0" });
    s.Memory.SetCell(Area::V, 10, 7);
    Cell(0, 60, true);
    EXPECT_TRUE(canvas.Has("text C 135,7 INC_B"));
    EXPECT_TRUE(canvas.Has("text R 102,45 7=VB10"));
    EXPECT_TRUE(canvas.Has("text L 168,45 7=VB10"));
    Cell(2);
    EXPECT_TRUE(canvas.Has("text R 102,45 VW0"));
    EXPECT_TRUE(canvas.Has("text L 168,45 VW2"));
    Cell(4);
    EXPECT_TRUE(canvas.Has("text R 102,45 16#1234"));
    EXPECT_TRUE(canvas.Has("text L 168,45 VD0"));
    Cell(6);
    EXPECT_TRUE(canvas.Has("text R 102,45 VB2"));
    EXPECT_TRUE(canvas.Has("text L 168,45 VB2"));
    Cell(8);
    EXPECT_TRUE(canvas.Has("text R 102,45 16#FFFFFFFF"));
    EXPECT_TRUE(canvas.Has("text L 168,45 VD0"));
}

TEST_F(PainterTest, ShiftBoxes)
{
    Load({ "MOVB VB10, VB20", "SLB VB20, 3", "MOVB VB10, VB30", "SLB VB20, 3", "SLD VD0, 1" });
    s.Memory.SetCell(Area::V, 10, 6);
    s.Memory.SetCell(Area::V, 20, 12);
    Cell(1, 60, true);
    EXPECT_TRUE(canvas.Has("text C 135,7 SHL_B"));
    EXPECT_TRUE(canvas.Has("text R 102,45 6=VB10"));
    EXPECT_TRUE(canvas.Has("text L 168,45 12=VB20"));
    EXPECT_TRUE(canvas.Has("text R 102,65 3"));
    Cell(3);
    EXPECT_TRUE(canvas.Has("text R 102,45 VB20"));
    s.Memory.SplitDword(Area::V, 0, 0x80000000u);
    Cell(4, 60, true);
    EXPECT_TRUE(canvas.Has("text C 135,7 SHL_D"));
    EXPECT_TRUE(canvas.Has("text L 168,45 -2147483648=VD0"));
}

TEST_F(PainterTest, ThreeInputAndTableFindBoxesShowPlainOperands)
{
    LoadRaw({ "SHRB   I0.0, V100.0, +4", "FOR    VW0, +1, +10\t// loop", "FND<>  VW200, VW100, AC0",
        "SSCPY  VB0, 2, 3, VB10", "SHRB   I0.0" });
    s.Memory.SetCell(Area::V, 200, 9);
    Cell(0, 60, true);
    EXPECT_EQ(canvas.Only("small R"),
        (std::vector<std::string> { "small R 102,45 I0.0", "small R 102,55  V100.0", "small R 102,65  +4" }));
    EXPECT_EQ(canvas.Only("small L"),
        (std::vector<std::string> { "small L 112,45 DATA", "small L 112,55 S_BIT", "small L 112,65 N" }));
    EXPECT_EQ(canvas.Count("line 162,50"), 0);
    Cell(1);
    EXPECT_TRUE(canvas.Has("small R 102,65  +10"));
    EXPECT_TRUE(canvas.Has("small L 112,65 FINAL"));
    Cell(2, 60, true);
    EXPECT_EQ(canvas.Only("small R"),
        (std::vector<std::string> {
            "small R 102,35 VW200", "small R 102,45  VW100", "small R 102,55  AC0", "small R 102,65 2" }));
    EXPECT_TRUE(canvas.Has("text C 135,7 TBL_FIN"));
    Cell(3);
    EXPECT_TRUE(canvas.Has("line 162,50-165,50"));
    EXPECT_TRUE(canvas.Has("text L 168,45  VB10"));
    EXPECT_TRUE(canvas.Has("text R 157,45 OUT"));
    Cell(4);
    EXPECT_EQ(canvas.Only("small R"),
        (std::vector<std::string> { "small R 102,45 I0.0", "small R 102,55 ", "small R 102,65 " }));

    // Their pins stand 10 pixels apart, less than the usual font's 12: measured as the window
    // measures, no two of a box's texts overlap.
    for (int line = 0; line < 4; ++line) {
        FontCanvas font;
        LadderLabelCanvas labels(font, 0);
        LadderPaintContext ctx { labels, s, false, grid, values };
        LadderPainters::Draw(ctx, 60, 0, line, LadderClassifier::PrefixCode(s.Program.RawRow(line)));
        labels.Flush(100);
        std::vector<std::array<int, 4>> areas;
        for (const std::string& call : font.Calls) {
            const bool small = call.rfind("small ", 0) == 0;
            if (!small && call.rfind("text ", 0) != 0)
                continue;
            const std::size_t point = call.find(' ', call.find(' ') + 1) + 1;
            const std::size_t words = call.find(' ', point) + 1;
            const int x = std::stoi(call.substr(point));
            const int y = std::stoi(call.substr(call.find(',', point) + 1));
            const LadderTextSize size
                = small ? font.MeasureSmall(call.substr(words)) : font.Measure(call.substr(words));
            const char align = call[point - 2];
            const int left = align == 'L' ? x : align == 'R' ? x - size.Width : x - size.Width / 2;
            for (const auto& a : areas)
                EXPECT_FALSE(left < a[2] && a[0] < left + size.Width && y < a[3] && a[1] < y + size.Height)
                    << s.Program.RawRow(line).Text() << ": " << call;
            areas.push_back({ left, y, left + size.Width, y + size.Height });
        }
    }
}

TEST_F(PainterTest, TimerBoxes)
{
    Load({ "TON T37, +100", "TONR T1, +10", "TOF T5, +1234567", "TON T999, 5", "TON T37", "TON T0, +3" });
    Cell(0);
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> { "text C 135,0 T37", "text R 102,45 +100", "line 60,25-108,25",
            "box 108,15-162,60", "line 105,50-108,50", "text R 157,20 TON", "text L 112,20 IN",
            "text L 112,45 PT", "small R 160,47 100 ms" }));
    Cell(0, 60, true);
    EXPECT_TRUE(canvas.Has("text C 135,0 0=T37"));
    Cell(1);
    EXPECT_TRUE(canvas.Has("text R 157,20 TONR"));
    Cell(2);
    EXPECT_TRUE(canvas.Has("text R 102,45 +1234567")); // whole
    Cell(3, 60, true);
    EXPECT_TRUE(canvas.Has("text C 135,0 T999"));
    EXPECT_TRUE(canvas.Has("text R 160,45 "));
    Cell(4);
    EXPECT_TRUE(canvas.Has("text C 135,0 T37"));

    // Measured as the window measures: "PT" and the resolution, which ends at the box's right
    // edge, keep at least a blank's width apart ("PT 100 ms"), in the smaller font where the
    // usual one leaves no room.
    for (const int line : { 0, 1, 5 }) {
        FontCanvas font;
        LadderPaintContext ctx { font, s, false, grid, values };
        LadderPainters::Draw(ctx, 60, 0, line, LadderClassifier::PrefixCode(s.Program.RawRow(line)));
        ASSERT_TRUE(font.Has("text L 112,45 PT"));
        const int ptEnd = 112 + font.Measure("PT").Width;
        const std::vector<std::string> small = font.Only("small R 160,47 ");
        const bool isSmall = !small.empty();
        const std::string call = isSmall ? small.at(0) : font.Only("text R 160,45 ").at(0);
        const std::string words = call.substr(call.find(' ', call.find(',')) + 1);
        const int width = isSmall ? font.MeasureSmall(words).Width : font.Measure(words).Width;
        const int blank = isSmall ? font.MeasureSmall(" ").Width : font.Measure(" ").Width;
        EXPECT_GE(160 - width - ptEnd, blank) << words;
        EXPECT_EQ(isSmall, line == 0) << words;
    }

    const std::pair<int, const char*> resolutions[] = { { 0, "1 ms" }, { 32, "1 ms" }, { 64, "1 ms" },
        { 96, "1 ms" }, { 1, "10 ms" }, { 4, "10 ms" }, { 33, "10 ms" }, { 68, "10 ms" }, { 97, "10 ms" },
        { 100, "10 ms" }, { 5, "100 ms" }, { 31, "100 ms" }, { 37, "100 ms" }, { 95, "100 ms" },
        { 101, "100 ms" }, { 128, "100 ms" }, { 255, "100 ms" }, { 256, "" }, { -1, "" } };
    for (const auto& [timer, text] : resolutions)
        EXPECT_EQ(TimerCounterPainter::Resolution(timer), text) << timer;
}

TEST_F(PainterTest, CounterAndBistableWiresEndAtTheLastElementOfTheirRungs)
{
    Load({ "CTUD C5, +20", "NOT", "A M10.0", "OLD", "= M10.0" });
    values.NetworkTopY = 100;
    values.BoxColumn = 5;
    values.BoxInputRows = { 0, 1, 2 };
    grid.Place(2, 0, 130, 0); // the up rung ends in column 2
    grid.Place(5, 1, 100, 0); // the down rung reaches the box's column
    Cell(0);
    EXPECT_EQ(canvas.Only("line"),
        (std::vector<std::string> { "line 210,125-260,125", "line 160,125-210,125", "line 260,125-310,125",
            "line 260,225-310,225", "line 210,225-260,225", "line 160,225-210,225", "line 110,225-160,225",
            "line 60,225-110,225", "line 10,225-60,225" }));
    EXPECT_TRUE(canvas.Has("box 308,115-362,250"));
    EXPECT_TRUE(canvas.Has("text L 312,170 CD"));
    EXPECT_TRUE(canvas.Has("text L 312,220 R"));
    EXPECT_TRUE(canvas.Has("text L 312,235 PV"));
    EXPECT_TRUE(canvas.Has("text R 302,235 +20"));
    EXPECT_TRUE(canvas.Has("text R 358,120 CTUD"));

    s.MarkerBits.Set(10, 0, 1);
    Cell(1, 60, true, LadderClassifier::SrBox);
    EXPECT_TRUE(canvas.Has("text C 335,0 1=M10.0"));
    EXPECT_TRUE(canvas.Has("box 308,15-362,190"));
    EXPECT_TRUE(canvas.Has("text C 335,40 SR"));
    EXPECT_TRUE(canvas.Has("text L 312,20 S1"));
    EXPECT_TRUE(canvas.Has("text L 312,170 R"));

    // The box names its whole bit and shows that bit's state, not its byte's first.
    Load({ "CTUD C5, +20", "NOT", "A M10.1", "OLD", "= M10.1" });
    Cell(1, 60, true, LadderClassifier::SrBox);
    EXPECT_TRUE(canvas.Has("text C 335,0 0=M10.1"));
    s.MarkerBits.Set(10, 1, 1);
    Cell(1, 60, true, LadderClassifier::SrBox);
    EXPECT_TRUE(canvas.Has("text C 335,0 1=M10.1"));
}

TEST_F(PainterTest, CallBoxesReadTheSubroutinesDeclarations)
{
    Load({ "CALL SBR_0, I0.1, VW10, VD20, Q0.0", "CALL SBR0", "CALL SBR0, I0.1, VW10", "CALL SBR_9, I0.0",
        "CALL SBR_0, I0.1, +5, VD20, Q0.0", "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "Start:BOOL;",
        "Value:INT;", "END_VAR", "VAR_IN_OUT", "Total:DINT;", "END_VAR", "VAR_OUTPUT", "Counter_1:BOOL;",
        "END_VAR", "BEGIN" });
    values.NetworkTopY = 50;
    values.BoxColumn = 1;
    values.CallRungColumns[0] = 1;
    values.CallRungRows[0] = 1;
    values.CallPowerPins = 1; // Start's rung
    s.Memory.SetCell(Area::V, 10, 255);
    s.Memory.SetCell(Area::V, 11, 254);
    s.OutputLampImage.Set(0, 0, 1);
    Cell(0, 60, true, 380);
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> { "text C 135,50 SBR_0", "box 108,65-162,90", "line 10,75-108,75",
            "text L 110,70 EN", "line 60,125-108,125", "text L 110,120 Start", "line 104,40-108,40",
            "text L 110,35 Value", "text R 104,35 -2=VW10", "line 104,55-108,55", "text L 110,50 Total",
            "text R 104,50 0=VD20", "line 162,70-166,70", "text R 160,65 Counte~", "text L 168,65 1=Q0.0" }));
    EXPECT_EQ(values.CallExtraHeight, 90);

    Cell(1, 60, false, 380); // no operands: a plain box, the declarations are not read
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> { "text C 135,0 SBR0", "line 60,25-108,25", "box 108,15-162,45" }));

    Cell(2, 60, true, 380); // found by its second name; the in/out and output pins get no operand
    EXPECT_TRUE(canvas.Has("text C 135,50 SBR0"));
    EXPECT_TRUE(canvas.Has("text R 104,50 "));
    EXPECT_TRUE(canvas.Has("text L 168,65 "));

    // A constant has no live value: it stands alone, as in a box ("=+5" read as a value left out).
    Cell(4, 60, true, 380);
    EXPECT_TRUE(canvas.Has("text R 104,35 +5"));
    EXPECT_TRUE(canvas.Has("text R 104,50 0=VD20"));

    values.CallExtraHeight = 0; // as the paint pass sets it for each rung: a CALL keeps a taller one's
    Cell(3, 60, false, 380); // no such subroutine: EN only, no pins
    EXPECT_EQ(canvas.Calls,
        (std::vector<std::string> {
            "text C 135,50 SBR_9", "box 108,65-162,45", "line 60,125-108,125", "text L 110,120 EN" }));
    EXPECT_EQ(values.CallExtraHeight, 45);
}

// Every text that shows a live value is a label, which the label canvas places with the whole
// rung in view: the painters' other texts are the same with program status as without.
TEST_F(PainterTest, EveryTextThatShowsAValueIsALabel)
{
    // Labels apart from the other texts.
    class LabelCanvas : public RecordingCanvas {
    public:
        void Label(int x, int y, TextAlignment, std::string_view text) override
        {
            Calls.push_back("label " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(text));
        }
        void SmallLabel(int x, int y, TextAlignment a, std::string_view text) override
        {
            Label(x, y, a, text);
        }
    };
    Load({ "LD I0.0", "AW>= VW0, VW2", "= Q0.0", "S M0.0, 1", "TON T37, +50", "MOVW VW0, VW2", "+I VW0, VW2",
        "-D VD0, VD4", "MOVR VD8, VD12", "BMB VB0, VB100, 10", "INCW VW4", "MOVW VW0, VW6", "SLW VW6, 2",
        "CTUD C1, +5", "NOT", "A M10.0", "OLD", "= M10.0", "CALL SBR_0, VW10", "SUBROUTINE_BLOCK SBR_0:SBR0",
        "VAR_INPUT", "Value:INT;", "END_VAR", "BEGIN" });
    values.BoxColumn = 1;
    values.BoxInputRows = { 0, 1, 2 };
    s.PlcRunFlag = 1;
    s.Memory.SetCell(Area::V, 1, 7);
    for (int line = 0; line <= 18; ++line) {
        const int code = line == 14 ? LadderClassifier::SrBox : 0;
        if (line == 11 || (line > 14 && line < 18))
            continue; // a merged move and the latch's further lines
        const auto paint = [&](bool status, std::vector<std::string>& texts) {
            LabelCanvas drawn;
            LadderPaintContext ctx { drawn, s, status, grid, values };
            LadderPainters::Draw(
                ctx, 60, 0, line, code != 0 ? code : LadderClassifier::PrefixCode(s.Program.RawRow(line)));
            int valued = 0;
            for (const std::string& call : drawn.Calls) {
                if (call.rfind("label ", 0) == 0)
                    valued += call.find('=') != std::string::npos;
                else if (call.rfind("text ", 0) == 0 || call.rfind("small ", 0) == 0)
                    texts.push_back(call);
            }
            return valued;
        };
        std::vector<std::string> without;
        std::vector<std::string> with;
        EXPECT_EQ(paint(false, without), 0) << line;
        EXPECT_GT(paint(true, with), 0) << s.Program.RawRow(line).Text();
        EXPECT_EQ(with, without) << s.Program.RawRow(line).Text();
    }
}

TEST_F(PainterTest, CallDeclarationsBeyondSixteenAreIgnored)
{
    std::vector<std::string> lines { "CALL   BIG, I0.0", "SUBROUTINE_BLOCK BIG:BIG", "VAR_INPUT" };
    for (int i = 0; i < 20; ++i)
        lines.push_back("b" + std::to_string(i) + ":BOOL;");
    lines.push_back("END_VAR");
    lines.push_back("VAR_INPUT");
    for (int i = 0; i < 20; ++i)
        lines.push_back("c" + std::to_string(i) + ":BOOL;");
    s.Program.Clear();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        s.Program.SetLine(i, lines[i]);
    const LadderCall call = LadderCall::Read(s.Program, 0);
    ASSERT_EQ(call.Inputs.size(), static_cast<std::size_t>(LadderCall::MaxParameters));
    EXPECT_EQ(call.Inputs.front().Actual, "I0.0");
    EXPECT_EQ(call.PowerPins({ "I0.0" }), 1);
    EXPECT_TRUE(call.DataPins(LadderCall::MaxParameters).empty());
    values.CallPowerPins = LadderCall::MaxParameters;
    Cell(0, 60, true, 380);
    EXPECT_EQ(canvas.Count("line "), 17);
}

namespace {

// The lines and boxes a painter drew and the terminals it told.
class TerminalCanvas : public LadderCanvas {
public:
    struct Segment {
        int X1, Y1, X2, Y2;
    };
    std::vector<Segment> Lines;
    std::vector<Segment> Boxes;
    std::vector<LadderTerminal> Terminals;

    void Line(int x1, int y1, int x2, int y2) override { Lines.push_back({ x1, y1, x2, y2 }); }
    void Box(int l, int t, int r, int b) override { Boxes.push_back({ l, t, r, b }); }
    void Text(int, int, TextAlignment, std::string_view, platform::Colour) override { }
    void Arc(int, int, int, int, int, int, int, int) override { }
    void PowerFlowSquare(int, int, int, int) override { }
    void Terminal(const LadderTerminal& t) override { Terminals.push_back(t); }

    // A drawn line passes through the point, its ends included.
    bool OnLine(int x, int y) const
    {
        return std::any_of(Lines.begin(), Lines.end(), [&](const Segment& s) {
            return std::min(s.X1, s.X2) <= x && x <= std::max(s.X1, s.X2) && std::min(s.Y1, s.Y2) <= y
                && y <= std::max(s.Y1, s.Y2);
        });
    }
    // The point is on the left or right edge of a drawn box.
    bool OnBoxEdge(int x, int y) const
    {
        return std::any_of(Boxes.begin(), Boxes.end(),
            [&](const Segment& b) { return (x == b.X1 || x == b.X2 - 1) && b.Y1 <= y && y < b.Y2; });
    }
};

} // namespace

// Every painter tells where its element takes and hands on power at the points it draws them:
// contacts at their plates (negated by their symbol), inputs where the lead meets the element,
// boxes from the enable to their right edge. The reading of a rung's circuit takes these, so a
// plate moved in a painter moves its terminal with it.
TEST_F(PainterTest, EveryTerminalStandsWhereItsPainterDrawsIt)
{
    using Kind = LadderTerminal::Kind;
    struct Case {
        const char* Line;
        int Code; // 0: the line's own
        std::vector<Kind> Kinds;
        bool Negated = false;
    };
    const Case cases[] = {
        { "LD I0.0", 0, { Kind::Contact } },
        { "LDN I0.0", 0, { Kind::Contact }, true },
        { "ONI I0.0", 0, { Kind::Contact }, true },
        { "AI I0.0", 0, { Kind::Contact } },
        { "AW>= VW0, +5", 0, { Kind::Contact } },
        { "NOT", 0, { Kind::Input, Kind::Source } },
        { "EU", 0, { Kind::Input, Kind::Source } },
        { "S Q0.0, 1", 0, { Kind::Input } },
        { "JMP 1", 0, { Kind::Input } },
        { "NEXT", 0, {} },
        { "LBL 1", 0, {} },
        { "TON T37, +50", 0, { Kind::Input, Kind::Pass } },
        { "MOVW VW0, VW2", 0, { Kind::Input, Kind::Pass } },
        { "+I VW0, VW2", 0, { Kind::Input, Kind::Pass } },
        { "INCW VW0", 0, { Kind::Input, Kind::Pass } },
        { "SLW VW0, 2", 0, { Kind::Input, Kind::Pass } },
        { "SHRB I0.1, V10.0, +4", 0, { Kind::Input, Kind::Pass } },
        { "FND= VB0, VW10, AC1", 0, { Kind::Input, Kind::Pass } },
        { "ATCH INT_0, 10", 0, { Kind::Input, Kind::Pass } },
        { "CALL SBR0", 0, { Kind::Input, Kind::Pass } },
        { "CTUD C5, +20", 0, { Kind::Input, Kind::Input, Kind::Input } },
        { "CTU C5, +20", 0, { Kind::Input, Kind::Input } },
        { "NOT", LadderClassifier::SrBox, { Kind::Input, Kind::Input, Kind::Source } },
    };
    for (const Case& c : cases) {
        Load({ c.Line });
        values.NetworkTopY = 0;
        values.BoxColumn = 1;
        values.BoxInputRows = { 0, 1, 2 };
        TerminalCanvas drawn;
        LadderPaintContext ctx { drawn, s, false, grid, values };
        const int code = c.Code != 0 ? c.Code : LadderClassifier::PrefixCode(s.Program.RawRow(0));
        LadderPainters::Draw(ctx, 60, 0, 0, code);
        std::vector<Kind> kinds;
        for (const LadderTerminal& t : drawn.Terminals) {
            kinds.push_back(t.What);
            EXPECT_EQ(t.Line, 0) << c.Line;
            if (t.What == Kind::Source && codes::Bistables.Holds(code)) {
                EXPECT_TRUE(drawn.OnBoxEdge(t.X, t.Y)) << c.Line;
                continue;
            }
            EXPECT_TRUE(drawn.OnLine(t.X, t.Y)) << c.Line << " at " << t.X << "," << t.Y;
            if (t.What == Kind::Contact) {
                EXPECT_TRUE(drawn.OnLine(t.ToX, t.Y)) << c.Line;
                EXPECT_EQ(t.Negated, c.Negated) << c.Line;
            }
            if (t.What == Kind::Pass) {
                EXPECT_TRUE(drawn.OnBoxEdge(t.X, t.Y) && drawn.OnBoxEdge(t.ToX, t.Y)) << c.Line;
            }
        }
        EXPECT_EQ(kinds, c.Kinds) << c.Line;
    }
}

} // namespace
} // namespace laddertest
