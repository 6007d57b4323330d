// The ladder of a running program: labels and power flow follow the engine from paint to paint.
#include "LadderTestSupport.h"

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

} // namespace
} // namespace laddertest

namespace laddertest {
namespace {

// A text's area as the recording canvas measures it (7 pixels a character by 15).
struct TextArea {
    int Left, Top, Right, Bottom;
    std::string Words;
};

std::vector<TextArea> TextAreas(const RecordingCanvas& canvas)
{
    std::vector<TextArea> areas;
    for (const std::string& call : canvas.Only("text ")) {
        // "text L 168,95 1=VW12" (a colour after the point where there is one)
        std::istringstream in(call);
        std::string word, align, point;
        in >> word >> align >> point;
        std::string rest;
        std::getline(in, rest);
        if (!rest.empty() && rest[0] == ' ')
            rest.erase(0, 1);
        if (!rest.empty() && rest[0] == '#')
            rest.erase(0, rest.find(' ') + 1);
        const int x = std::stoi(point.substr(0, point.find(',')));
        const int y = std::stoi(point.substr(point.find(',') + 1));
        const int width = 7 * static_cast<int>(rest.size());
        const int left = align == "L" ? x : align == "R" ? x - width : x - width / 2;
        areas.push_back({ left, y, left + width, y + 15, rest });
    }
    return areas;
}

// With program status the live labels of chained boxes and of neighbouring compares are long:
// each is moved, or its value cut, so that no two texts overlap; those with room stay where they
// were.
TEST_F(LiveLadderTest, LiveLabelsReadOnTheirOwn)
{
    SetCpu(224); // AENO needs it
    Run({ "NETWORK 1", "LD I0.0", "MOVW +1, VW12", "AENO", "MOVW +50, VW14", "AENO", "MOVW VW14, VW16",
            "NETWORK 2", "LDW>= VW100, -32768", "AW< VW102, 12345", "= Q0.1" },
        1);
    Switch(0, 0, 1);
    Ticks(1);
    Paint(true);
    const std::vector<TextArea> areas = TextAreas(canvas);
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            const TextArea& p = areas[a];
            const TextArea& q = areas[b];
            if (p.Words.find('=') == std::string::npos && q.Words.find('=') == std::string::npos)
                continue; // pin names and titles stand as they always stood
            EXPECT_FALSE(p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom && q.Top < p.Bottom)
                << "\"" << p.Words << "\" over \"" << q.Words << "\"";
        }
    EXPECT_TRUE(canvas.Has("text L 168,75 1=VW12")); // room enough: where it stood
    EXPECT_TRUE(canvas.Has("text L 318,75 50=VW14"));
    EXPECT_TRUE(canvas.Has("text R 402,90 50=VW14")); // a line down from 402,75
    // Between its neighbours' labels no place is free: the operand stands alone.
    EXPECT_TRUE(canvas.Has("text C 85,200 VW102"));
    EXPECT_TRUE(canvas.Has("text C 35,200 0=VW100"));

    // Without program status the plain operands stand where they always stood.
    Paint(false);
    EXPECT_TRUE(canvas.Has("text L 318,75 VW14"));
    EXPECT_TRUE(canvas.Has("text R 402,75 VW14"));
    EXPECT_TRUE(canvas.Has("text C 85,200 VW102"));
}

} // namespace
} // namespace laddertest
