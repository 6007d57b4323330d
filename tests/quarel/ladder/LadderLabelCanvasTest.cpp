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
        // Long constants side by side: the first clear of the rail, the others moved on along
        // their elements to make room.
        { "neighbours moved aside to make room", 15,
            [](LadderCanvas& c) {
                c.Line(RailX, 0, RailX, 50);
                c.Label(35, 0, A::Centre, "-21474836");
                c.Label(85, 0, A::Centre, "+10000000");
                c.Label(120, 0, A::Centre, "Q0.4");
            },
            { "text C 45,0 -21474836", "small C 102,0 +10000000", "text C 142,0 Q0.4" } },
        { "a neighbour moved aside moves the next on", 15,
            [](LadderCanvas& c) {
                c.Text(20, 0, A::Left, "XX");
                c.Label(50, 0, A::Centre, "ABCDEFGHIJKL");
                c.Label(116, 0, A::Centre, "ABCDEF");
                c.Label(156, 0, A::Centre, "GHIJ");
            },
            { "small C 67,0 ABCDEFGHIJKL", "text C 121,0 ABCDEF", "text C 159,0 GHIJ" } },
        // Pins 15 pixels apart: a second line would stand level with the next pin and read as
        // its operand, and above stands the enable's wire.
        { "a second line never level with another pin", 200,
            [](LadderCanvas& c) {
                c.Line(60, 25, 108, 25);
                c.Line(60, 25, 60, 200);
                c.Label(102, 35, A::Right, "16#FFFFFFFF");
                c.Label(102, 50, A::Right, "VW0");
            },
            { "text R 102,50 VW0" }, { "16#FFFFFFFF", "16#FFF", "FFFFF" } },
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
        labels.Flush(c.Foot);
        // The labels are the texts drawn last, in their order.
        std::vector<std::string> texts;
        for (const std::string& call : target.Calls)
            if (call.rfind("text ", 0) == 0 || call.rfind("small ", 0) == 0)
                texts.push_back(call);
        for (const std::string& words : c.Absent)
            for (const std::string& t : texts)
                EXPECT_NE(t.substr(t.rfind(' ') + 1), words) << c.What;
        ASSERT_GE(texts.size(), c.Labels.size()) << c.What;
        EXPECT_EQ(
            std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(c.Labels.size()), texts.end()),
            c.Labels)
            << c.What;
    }
}

} // namespace
} // namespace laddertest
