// Where the label canvas puts an operand's label, one small rung at a time: texts 7 pixels a
// character by 15 (5 by 11 in the smaller font), kept 3 pixels apart and 3 pixels from the rail
// and every upright wire.
#include "LadderTestSupport.h"

#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include <functional>

namespace laddertest {
namespace {

struct Case {
    const char* What;
    int Foot;
    // Draws the rung's elements, texts and labels.
    std::function<void(LadderCanvas&)> Draw;
    // The texts drawn for the labels, in the order of the labels.
    std::vector<std::string> Labels;
    // Words drawn nowhere.
    std::vector<std::string> Absent = {};
    // The height of the text rows the rung takes.
    int Rows = 0;
};

TEST(LadderLabelCanvas, EachLabelFindsAPlaceOfItsOwnWithinItsRung)
{
    using A = TextAlignment;
    const Case cases[] = {
        { "room enough where it stands", 50,
            [](LadderCanvas& c) {
                c.Text(40, 0, A::Left, "ABCDE");
                c.Label(100, 0, A::Centre, "1=I0.0");
            },
            { "text C 100,0 1=I0.0" } },
        { "slides right, the least it must", 50,
            [](LadderCanvas& c) {
                c.Text(40, 0, A::Left, "ABCDEF");
                c.Label(100, 0, A::Centre, "1=I0.0");
            },
            { "text C 106,0 1=I0.0" } },
        { "slides left", 50,
            [](LadderCanvas& c) {
                c.Text(118, 0, A::Left, "ABC");
                c.Label(100, 0, A::Centre, "1=I0.0");
            },
            { "text C 94,0 1=I0.0" } },
        { "off a wire, a few pixels clear of it", 50,
            [](LadderCanvas& c) {
                c.Line(110, 0, 110, 50);
                c.Label(100, 0, A::Centre, "12=VW10");
            },
            { "text C 84,0 12=VW10" } },
        { "off the rail, a few pixels clear of it", 50,
            [](LadderCanvas& c) {
                c.Line(RailX, 0, RailX, 50);
                c.Label(30, 0, A::Centre, "12=VW10");
            },
            { "text C 38,0 12=VW10" } },
        { "clear of the rail, where no piece of it is drawn", 100,
            [](LadderCanvas& c) { c.Label(40, 60, A::Right, "12=VW10"); }, { "small R 40,60 VW10" } },
        { "the whole of the slide", 50,
            [](LadderCanvas& c) {
                c.Text(70, 0, A::Left, "ABCD");
                c.Label(100, 0, A::Centre, "12=VW10");
            },
            { "text C 125,0 12=VW10" } },
        { "wires at both sides: the operand alone, never its value over them", 15,
            [](LadderCanvas& c) {
                c.Line(80, 0, 80, 50);
                c.Line(120, 0, 120, 50);
                c.Label(100, 0, A::Centre, "12=VW10");
            },
            { "text C 100,0 VW10" } },
        { "wires closer: the operand alone in the smaller font", 15,
            [](LadderCanvas& c) {
                c.Line(85, 0, 85, 50);
                c.Line(115, 0, 115, 50);
                c.Label(100, 0, A::Centre, "12=VW10");
            },
            { "small C 100,0 VW10" } },
        { "no room even for the operand: left out, not drawn over the wires", 11,
            [](LadderCanvas& c) {
                c.Line(90, 0, 90, 50);
                c.Line(110, 0, 110, 50);
                c.Label(100, 0, A::Centre, "12=VW10");
                c.Text(150, 0, A::Left, "XY");
            },
            { "text L 150,0 XY" } },
        // Under its contact, with the next contact's operand below it: a text row between the
        // two rows, where the constant stands on two lines.
        { "a long constant under its contact, a text row below it", 100,
            [](LadderCanvas& c) {
                c.Line(RailX, 0, RailX, 100);
                c.Line(RailX, 25, 60, 25);
                c.Line(RailX, 75, 60, 75);
                c.Line(60, 25, 60, 75);
                c.Label(33, 35, A::Centre, "+100000000");
                c.Label(35, 50, A::Centre, "VD4");
            },
            { "text C 33,35 +1000", "text C 33,50 00000", "text C 35,65 VD4" }, {}, 15 },
        // A constant whose lead crosses an upright wire: whole on two lines, in the usual font
        // where they fit and else in the smaller one.
        { "a long constant beside a wire, on two lines", 200,
            [](LadderCanvas& c) {
                c.Line(50, 25, 50, 200);
                c.Line(105, 50, 108, 50);
                c.Label(102, 45, A::Right, "16#FFFFFFFF");
            },
            { "text R 102,45 16#FFF", "text R 102,60 FFFFF" } },
        { "a long constant nearer the wire, on two smaller lines", 200,
            [](LadderCanvas& c) {
                c.Line(60, 25, 60, 200);
                c.Line(105, 50, 108, 50);
                c.Label(102, 45, A::Right, "16#FFFFFFFF");
            },
            { "small R 102,45 16#FFF", "small R 102,56 FFFFF" } },
        // Long constants over elements side by side: the first clear of the rail, each clear of
        // the place where the next one's painter put it, in the smaller font.
        { "long constants side by side, each over its own element", 15,
            [](LadderCanvas& c) {
                c.Line(RailX, 0, RailX, 50);
                c.Label(35, 0, A::Centre, "-21474836");
                c.Label(85, 0, A::Centre, "+10000000");
                c.Label(135, 0, A::Centre, "Q0.4");
            },
            { "small C 36,0 -21474836", "small C 92,0 +10000000", "text C 135,0 Q0.4" } },
        { "a neighbour moved aside moves the next on", 15,
            [](LadderCanvas& c) {
                c.Text(20, 0, A::Left, "XX");
                c.Label(50, 0, A::Centre, "ABCDEFGHIJKL");
                c.Label(116, 0, A::Centre, "ABCDEF");
                c.Label(156, 0, A::Centre, "GHIJ");
            },
            { "small C 67,0 ABCDEFGHIJKL", "text C 121,0 ABCDEF", "text C 159,0 GHIJ" } },
        // A CALL's pins closer than a row, their names beside them: the text row goes in right
        // under the constant.
        { "pins closer than a row, a text row right under the label", 200,
            [](LadderCanvas& c) {
                c.Line(RailX, 0, RailX, 50);
                c.Box(108, 5, 160, 120);
                c.Text(112, 30, A::Left, "P4");
                c.Text(112, 45, A::Left, "P3");
                c.Text(112, 60, A::Left, "P2");
                c.Label(102, 30, A::Right, "VW2");
                c.Label(102, 45, A::Right, "99999999999999999999");
                c.Label(102, 60, A::Right, "VW0");
            },
            { "text R 102,30 VW2", "text R 102,45 9999999999", "text R 102,60 9999999999",
                "text R 102,75 VW0" },
            {}, 15 },
        // A binary double word between the rail and the wire that joins the branches: on as
        // many lines as its width needs, the rung taking the rows for them.
        { "a constant on many lines", 100,
            [](LadderCanvas& c) {
                c.Line(RailX, 0, RailX, 100);
                c.Line(RailX, 25, 60, 25);
                c.Line(RailX, 75, 60, 75);
                c.Line(60, 25, 60, 75);
                c.Label(33, 35, A::Centre, "2#10101010101010101010101010101010");
                c.Label(35, 50, A::Centre, "VD4");
            },
            { "small C 36,35 2#1010101", "small C 36,46 010101010", "small C 36,57 101010101",
                "small C 36,68 0101010", "text C 35,80 VD4" },
            {}, 30 },
        // Pins 15 pixels apart: a second line would stand level with the next pin and read as
        // its operand, and above stands the enable's wire. The rung takes a text row between
        // the pins instead.
        { "a second line never level with another pin", 200,
            [](LadderCanvas& c) {
                c.Line(60, 25, 108, 25);
                c.Line(60, 25, 60, 200);
                c.Label(102, 35, A::Right, "16#FFFFFFFF");
                c.Label(102, 50, A::Right, "VW0");
            },
            { "small R 102,35 16#FFF", "small R 102,46 FFFFF", "text R 102,65 VW0" }, {}, 15 },
        // Two pins' labels 20 pixels apart: the upper one moves up, off its home; the lower one
        // may not move up level with the upper pin, where it would read as that pin's, though no
        // text stands there now.
        { "a live label never moved level with another pin of its box", 200,
            [](LadderCanvas& c) {
                c.Line(55, 47, 69, 47);
                c.Text(55, 65, A::Left, "RR");
                c.Text(55, 85, A::Left, "SS");
                c.Label(102, 45, A::Right, "12=VW10");
                c.Label(102, 65, A::Right, "34=VW12");
            },
            { "text R 102,30 12=VW10", "text R 102,65 VW12" } },
        // A label that moved gives up the place of its operand to the labels after it.
        { "a moved label's home taken by the next", 45,
            [](LadderCanvas& c) {
                c.Text(140, 0, A::Left, "XY");
                c.Label(100, 0, A::Left, "12=VW10");
                c.Label(114, 0, A::Centre, "5=VW2");
            },
            { "text L 100,15 12=VW10", "text C 114,0 5=VW2" } },
        { "a line down", 50,
            [](LadderCanvas& c) {
                c.Text(140, 0, A::Left, "XY");
                c.Label(100, 0, A::Left, "12=VW10");
            },
            { "text L 100,15 12=VW10" } },
        { "a line up where below is the next rung", 30,
            [](LadderCanvas& c) {
                c.Text(140, 15, A::Left, "XY");
                c.Label(100, 15, A::Left, "12=VW10");
            },
            { "text L 100,0 12=VW10" } },
        { "in the last row: the value left out, not moved out of the rung", 50,
            [](LadderCanvas& c) {
                c.Line(90, 25, 160, 25);
                c.Text(140, 35, A::Left, "XY");
                c.Label(100, 35, A::Left, "12=VW10");
            },
            { "text L 100,35 VW10" } },
        { "two moved labels never on one spot", 45,
            [](LadderCanvas& c) {
                c.Text(140, 0, A::Left, "XY");
                c.Text(140, 30, A::Left, "XY");
                c.Label(100, 0, A::Left, "12=VW10");
                c.Label(100, 30, A::Left, "34=VW12");
            },
            { "text L 100,15 12=VW10", "text L 100,30 VW12" } },
        // The operand of a label whose value finds no room keeps its own place: another label
        // that moves does not take it.
        { "no label moves onto another's operand", 45,
            [](LadderCanvas& c) {
                c.Text(130, 30, A::Left, "ZZ");
                c.Text(150, 0, A::Left, "QQ");
                c.Text(200, 15, A::Left, "XY");
                c.Label(100, 30, A::Left, "5=VW4");
                c.Label(100, 15, A::Left, "1.000000E+00=VD0");
            },
            { "text L 100,30 VW4", "text L 100,15 VD0" } },
        { "a constant too long for its place, whole in the smaller font", 50,
            [](LadderCanvas& c) {
                c.Text(140, 0, A::Left, "XY");
                c.Label(100, 0, A::Centre, "+1000000000");
            },
            { "small C 100,0 +1000000000" } },
    };
    for (const Case& c : cases) {
        RecordingCanvas target;
        LadderLabelCanvas labels(target, 0);
        c.Draw(labels);
        EXPECT_EQ(labels.Flush(c.Foot), c.Rows) << c.What;
        // The labels are the texts drawn last, in their order.
        std::vector<std::string> texts;
        for (const std::string& call : target.Calls)
            if (call.rfind("text ", 0) == 0 || call.rfind("small ", 0) == 0)
                texts.push_back(call);
        for (const std::string& words : c.Absent)
            for (const std::string& t : texts)
                EXPECT_NE(t.substr(t.rfind(' ') + 1), words) << c.What;
        if (texts.size() < c.Labels.size()) {
            ADD_FAILURE() << c.What << ": " << texts.size() << " texts";
            continue;
        }
        EXPECT_EQ(
            std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(c.Labels.size()), texts.end()),
            c.Labels)
            << c.What;
    }
}

// A text row at y moves everything from y down by its height: what crosses y stretches, an
// upright line that ends at y as well where another goes on from there at its x; what ends at y
// stays above it.
TEST(LadderLabelCanvas, ATextRowLowersWhatStandsBelowItAndStretchesWhatCrossesIt)
{
    RecordingCanvas target;
    LadderLabelCanvas labels(target, 0);
    LadderCanvas& rung = labels;
    rung.Line(RailX, 0, RailX, 50); // the rail, going on below
    rung.Line(RailX, 50, RailX, 100);
    rung.Line(30, 20, 30, 50); // ends at the row, nothing goes on from it
    rung.Line(40, 50, 40, 20); // the same drawn upwards
    rung.Line(60, 25, 60, 75); // crosses it
    rung.Line(RailX, 75, 60, 75);
    rung.Box(100, 5, 150, 80); // crosses it
    rung.Box(160, 5, 200, 50); // ends at it
    rung.Arc(200, 68, 219, 82, 204, 68, 204, 82);
    rung.PowerFlowSquare(220, 71, 229, 80);
    rung.Text(100, 60, TextAlignment::Left, "IN2");
    // No room but in a row of its own for a constant under a lead between two upright wires:
    // the row goes in below it, where the next pin's label stands.
    rung.Line(280, 25, 320, 25);
    rung.Line(280, 20, 280, 100);
    rung.Line(320, 20, 320, 100);
    rung.Label(300, 35, TextAlignment::Centre, "+1234567");
    rung.Label(300, 50, TextAlignment::Centre, "VW0");
    EXPECT_EQ(labels.Flush(100), 15);
    EXPECT_EQ(target.Calls,
        (std::vector<std::string> { "line 10,0-10,65", "line 10,65-10,115", "line 30,20-30,50",
            "line 40,50-40,20", "line 60,25-60,90", "line 10,90-60,90", "box 100,5-150,95",
            "box 160,5-200,50", "arc 200,83-219,97 204,83-204,97", "square 220,86-229,95",
            "text L 100,75 IN2", "line 280,25-320,25", "line 280,20-280,115", "line 320,20-320,115",
            "text C 300,35 +123", "text C 300,50 4567", "text C 300,65 VW0" }));
}

// A repaint places the labels below the text rows the first paint found as the first paint did:
// where a value moved aside leaves another operand no room, both stand as their operands alone.
// Here VW10's value moves a line down, into the only place VW2 could move to.
TEST(LadderLabelCanvas, ARepaintWithTheRowsKeptPlacesTheLabelsAsTheFirstPaint)
{
    const auto draw = [](LadderCanvas& rung) {
        rung.Text(140, 0, TextAlignment::Left, "XY");
        rung.Text(115, 30, TextAlignment::Left, "ZZ");
        rung.Label(100, 0, TextAlignment::Left, "12=VW10");
        rung.Label(100, 30, TextAlignment::Left, "VW2");
    };
    RecordingCanvas first;
    LadderLabelCanvas labels(first, 0);
    draw(labels);
    EXPECT_EQ(labels.Flush(45), 0);
    EXPECT_TRUE(first.Has("text L 100,0 VW10"));
    EXPECT_TRUE(first.Has("text L 100,15 VW2"));
    const LadderTextRows rows = labels.Rows();
    RecordingCanvas again;
    LadderLabelCanvas repaint(again, 0, &rows);
    draw(repaint);
    EXPECT_EQ(repaint.Flush(45), 0);
    EXPECT_EQ(again.Calls, first.Calls);
}

// A text far longer than any operand, a comment run into an operand's place, has room in no
// text row: it is left out, and the rung stays as its painters drew it, its height too.
TEST(LadderLabelCanvas, ALabelNoTextRowHelpsLeavesTheRungAsDrawn)
{
    const std::string comment
        = "// the belt runs while the guard is shut, the key turned to RUN and no stop button "
          "pressed on either side of the line";
    const auto draw = [&](LadderCanvas& rung) {
        rung.Line(RailX, 0, RailX, 100);
        rung.Line(RailX, 25, 60, 25);
        rung.Line(RailX, 75, 60, 75);
        rung.Line(60, 25, 60, 75);
        rung.Text(36, 20, TextAlignment::Centre, ">=D");
        rung.Label(35, 0, TextAlignment::Centre, "VD0");
        rung.Label(33, 35, TextAlignment::Centre, comment);
        rung.Label(35, 50, TextAlignment::Centre, "VD4");
    };
    RecordingCanvas drawn;
    draw(drawn);
    drawn.Calls.erase(std::find(drawn.Calls.begin(), drawn.Calls.end(), "text C 33,35 " + comment));
    RecordingCanvas target;
    LadderLabelCanvas labels(target, 0);
    draw(labels);
    EXPECT_EQ(labels.Flush(100), 0);
    EXPECT_EQ(target.Calls, drawn.Calls);
}

// A wire that turns where a text row would go in stays whole: the row goes in elsewhere, so the
// upright part still meets the part along the row.
TEST(LadderLabelCanvas, ATextRowNeverPartsAWireFromTheLineItMeets)
{
    RecordingCanvas target;
    LadderLabelCanvas labels(target, 0);
    LadderCanvas& rung = labels;
    rung.Line(RailX, 0, RailX, 100);
    rung.Line(RailX, 25, 60, 25);
    rung.Line(60, 25, 60, 50); // turns at the rows' border
    rung.Line(60, 50, 120, 50);
    rung.Label(33, 35, TextAlignment::Centre, "+100000000");
    rung.Label(35, 55, TextAlignment::Centre, "VD4");
    EXPECT_GT(labels.Flush(100), 0);
    int upright = 0, along = -1;
    for (const std::string& call : target.Calls) {
        int x1, y1, x2, y2;
        if (std::sscanf(call.c_str(), "line %d,%d-%d,%d", &x1, &y1, &x2, &y2) != 4)
            continue;
        if (x1 == 60 && x2 == 60)
            upright = std::max(y1, y2);
        if (y1 == y2 && x1 == 60 && x2 == 120)
            along = y1;
    }
    EXPECT_EQ(upright, along);
    // And the constant is shown.
    EXPECT_EQ(target.Count("text C 33,"), 2) << ::testing::PrintToString(target.Calls);
}

} // namespace
} // namespace laddertest

namespace laddertest {
namespace {

// Counts the texts measured.
class CountingCanvas : public FontCanvas {
public:
    mutable long long Measured = 0;
    LadderTextSize Measure(std::string_view text) const override
    {
        ++Measured;
        return FontCanvas::Measure(text);
    }
    LadderTextSize MeasureSmall(std::string_view text) const override
    {
        ++Measured;
        return FontCanvas::MeasureSmall(text);
    }
};

// Twenty compares of double words against long constants, each joined in parallel to those
// before, every constant taking a text row: the rung finds its rows a round at a time for all its
// labels, each placing measuring a form once for every place it tries it at, so a paint measures
// some tens of texts for each label, not thousands.
TEST(LadderLabelCanvas, ARungTakesItsTextRowsInAFewPlacings)
{
    PlcState s;
    const char* const constants[] = { "+100000000", "-2147483648", "+2147483647", "-1000000000" };
    int row = 0;
    s.Program.SetLine(row++, "NETWORK 1");
    for (int k = 0; k < 20; ++k)
        s.Program.SetLine(row++,
            enginetest::Row(std::string(k == 0 ? "LDD>= " : "OD< ") + "VD" + std::to_string(4 * k) + ", "
                + constants[k % 4]));
    s.Program.SetLine(row++, enginetest::Row("= Q0.0"));
    s.Program.SetLine(row, "***");
    for (const bool status : { false, true }) {
        CountingCanvas canvas;
        LadderPaintPass(canvas, s, status).Run();
        // 41 labels.
        EXPECT_LT(canvas.Measured, 41 * 100) << (status ? "with" : "without") << " program status";
    }
}

} // namespace
} // namespace laddertest
