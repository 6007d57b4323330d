// Where the label canvas puts an operand's label, one small rung at a time: texts 7 pixels a
// character by 15 (5 by 11 in the smaller font), kept 3 pixels apart.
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
        { "off a wire", 50,
            [](LadderCanvas& c) {
                c.Line(110, 0, 110, 50);
                c.Label(100, 0, A::Centre, "12=VW10");
            },
            { "text C 85,0 12=VW10" } },
        { "off the rail", 50,
            [](LadderCanvas& c) {
                c.Line(RailX, 0, RailX, 50);
                c.Label(30, 0, A::Centre, "12=VW10");
            },
            { "text C 35,0 12=VW10" } },
        { "never left of the rail, where no piece of it is drawn", 100,
            [](LadderCanvas& c) { c.Label(40, 60, A::Right, "12=VW10"); }, { "text R 40,60 VW10" } },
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
        ASSERT_GE(texts.size(), c.Labels.size()) << c.What;
        EXPECT_EQ(
            std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(c.Labels.size()), texts.end()),
            c.Labels)
            << c.What;
    }
}

} // namespace
} // namespace laddertest
