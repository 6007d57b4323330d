// The ladder of a running program: labels and power flow follow the engine from paint to paint.
#include "LadderTestSupport.h"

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
