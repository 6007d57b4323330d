// The workpiece pass: one step per tick against bins, profiles, belts, filling valves and solid
// tanks, falling, and the painting that follows.
#include "PlantFixture.h"

#include <gmock/gmock.h>

#include <vector>

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

constexpr int PaperBox = 0;
constexpr int Bottle = 3;

class WorkpiecePass : public PlantFixture {
protected:
    // A horizontal belt (100, 200, 400, 221), forward on Q0.0, backward on Q0.1.
    int PutBelt(int speed, int orientation = 0, int x1 = 100, int y1 = 200, int x2 = 400, int y2 = 221)
    {
        return Put(Conveyor, x1, y1, x2, y2,
            { { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 1 }, { ElementColumn::Variant, 1 },
                { ElementColumn::Speed, speed }, { ElementColumn::Orientation, orientation } });
    }
};

} // namespace

TEST_F(WorkpiecePass, AFreeWorkpieceFallsTwelvePixelsAStepAndLeavesPast1800)
{
    Put(Lamp, 900, 10, 915, 25); // any live element lets the workpieces step
    Start();
    Workpiece(0, PaperBox, 100, 1770, 120, 1790);
    Workpiece(1, PaperBox, 300, 100, 320, 120);
    Workpieces().SetCarrier(1, 0); // held by a carrier: it does not fall
    Tick();
    EXPECT_EQ(WpY1(0), 1782);
    EXPECT_EQ(WpY1(1), 100);
    Tick();
    EXPECT_TRUE(Present(0));
    EXPECT_EQ(WpY1(0), 1794);
    Tick(); // 1806: removed once above 1800
    EXPECT_FALSE(Present(0));
    EXPECT_EQ(Workpieces().WpKind.Get(0), 10);
}

TEST_F(WorkpiecePass, WorkpiecesStepOnlyWithALiveElementAndOncePerTick)
{
    Start();
    Workpiece(0, PaperBox, 100, 100, 120, 120);
    Tick();
    EXPECT_EQ(WpY1(0), 100);

    NewScene();
    Put(Lamp, 900, 10, 915, 25);
    Start();
    Workpiece(0, PaperBox, 100, 100, 120, 120);
    runner->Paint(); // a paint between two ticks shows them where they are
    EXPECT_EQ(WpY1(0), 100);
    Tick();
    runner->Paint();
    EXPECT_EQ(WpY1(0), 112);
}

TEST_F(WorkpiecePass, StorageBinsHoldOrSlideTheirWorkpieces)
{
    const int bin = Put(StorageBin, 100, 300, 200, 310);
    const int slope = Put(StorageBin, 400, 300, 450, 350, { { ElementColumn::Orientation, 1 } });
    Start();
    Workpiece(0, PaperBox, 150, 285, 170, 305); // reaching into the top band
    Workpiece(1, PaperBox, 400, 290, 420, 310);
    Tick();
    EXPECT_EQ(WpY1(0), 280);
    EXPECT_EQ(WpY2(0), 300);
    EXPECT_EQ(WpX1(1), 402); // sliding down to the right
    EXPECT_EQ(WpY1(1), 292);
    Tick();
    EXPECT_EQ(WpY1(0), 280);

    // A bin that makes its objects disappear takes them on the first touch.
    Elements().Variant.Set(bin, 1);
    Tick();
    EXPECT_FALSE(Present(0));
    (void)slope;
}

TEST_F(WorkpiecePass, AProfileHoldsOrSwallowsByItsSettings)
{
    const int holds
        = Put(Actuator, 100, 300, 200, 320, { { ElementColumn::Variant, 50 }, { ElementColumn::Aux4, 1 } });
    const int swallows = Put(
        Actuator, 300, 300, 400, 320, { { ElementColumn::Variant, 51 }, { ElementColumn::Orientation, 1 } });
    const int neither = Put(Actuator, 500, 300, 600, 320, { { ElementColumn::Variant, 52 } });
    Start();
    Workpiece(0, PaperBox, 150, 290, 170, 310);
    Workpiece(1, PaperBox, 350, 290, 370, 310);
    Workpiece(2, PaperBox, 550, 290, 570, 310);
    Tick();
    EXPECT_EQ(WpY2(0), 300);
    EXPECT_FALSE(Present(1));
    EXPECT_EQ(WpY1(2), 302); // falls through
    (void)holds, (void)swallows, (void)neither;
}

TEST_F(WorkpiecePass, ABeltCarriesWhatLiesOnItsTop)
{
    PutBelt(50);
    PutBelt(50, 0, 350, 200, 600, 221); // overlapping the first, both driven
    Start();
    Q(0, 0, 1);
    Workpiece(0, PaperBox, 200, 185, 220, 205);
    Workpiece(1, PaperBox, 360, 180, 380, 200);
    Tick();
    EXPECT_EQ(WpX1(0), 204); // 50 / 12 = 4 pixels a step, set on top
    EXPECT_EQ(WpY2(0), 200);
    EXPECT_EQ(WpX1(1), 364); // once per step on two belts
    Q(0, 0, 0);
    Q(0, 1, 1);
    Tick();
    EXPECT_EQ(WpX1(0), 200);
    Q(0, 1, 0);
    Tick();
    EXPECT_EQ(WpX1(0), 200); // standing, it rests on the belt
    EXPECT_EQ(WpY2(0), 200);

    // A slow belt still moves 1 pixel; one leaving the scene is removed.
    Elements().Speed.Set(0, 5);
    Elements().Speed.Set(1, 5);
    Q(0, 0, 1);
    Tick();
    EXPECT_EQ(WpX1(0), 201);
}

TEST_F(WorkpiecePass, ABeltOnItsSpeedWordCarriesAtTheWordsSpeed)
{
    // The belt's own step from the word, and the pixels a step its workpieces travel.
    struct Case {
        const char* name;
        int bipolar, word, beltStep, pixels;
    };
    for (const Case c : { Case { "unipolar 0: the motor stands", 0, 0, 1, 0 },
             Case { "unipolar 1724", 0, 1724, 1, 0 }, Case { "unipolar 1725", 0, 1725, 2, 1 },
             Case { "unipolar 13824", 0, 13824, 9, 7 }, Case { "unipolar 27648", 0, 27648, 17, 14 },
             Case { "unipolar 32767", 0, 32767, 20, 16 }, Case { "bipolar -32768", 1, 32768, 1, 0 },
             Case { "bipolar 0", 1, 0, 10, 8 }, Case { "bipolar 32767", 1, 32767, 19, 15 } }) {
        NewScene();
        // The slider says 100: the word alone sets the speed.
        const int belt = PutBelt(100);
        scene.Aux1.Set(belt, 1);
        scene.Aux2.Set(belt, 4);
        scene.Option.Set(belt, c.bipolar);
        Start();
        Aqw(4, c.word);
        Q(0, 0, 1);
        Workpiece(0, PaperBox, 200, 180, 220, 200);
        Tick();
        EXPECT_EQ(Counter(belt), c.beltStep) << c.name;
        EXPECT_EQ(WpX1(0), 200 + c.pixels) << c.name;
        Q(0, 0, 0);
        Q(0, 1, 1);
        Tick();
        EXPECT_EQ(WpX1(0), 200) << c.name; // backward alike
        EXPECT_EQ(WpY2(0), 200) << c.name; // and resting on it throughout
    }
}

TEST_F(WorkpiecePass, ABeltItsWordStopsLeavesTheWorkpieceToTheBeltBeside)
{
    const int stopped = PutBelt(50);
    scene.Aux1.Set(stopped, 1);
    PutBelt(50, 0, 350, 200, 600, 221); // overlapping the first, on the slider
    Start();
    Q(0, 0, 1);
    Workpiece(0, PaperBox, 360, 180, 380, 200);
    Tick();
    EXPECT_EQ(WpX1(0), 364);
}

TEST_F(WorkpiecePass, AnObliqueBeltMovesDownOnlyPastItsFirstQuarter)
{
    // 45 degrees, 200 x 200 at (100, 100): the first quarter ends at x 150.
    PutBelt(24, 1, 100, 100, 300, 300);
    Start();
    Q(0, 0, 1);
    Workpiece(0, PaperBox, 120, 100, 140, 120);
    Workpiece(1, PaperBox, 200, 190, 220, 210);
    Tick();
    EXPECT_EQ(WpX1(0), 122);
    EXPECT_EQ(WpY1(0), 100);
    EXPECT_EQ(WpX1(1), 202);
    EXPECT_EQ(WpY1(1), 192);
}

TEST_F(WorkpiecePass, BottlesFillUnderAFillingFeedersValvesUntilFull)
{
    // The feeder fills through Q1.0 (columns 3100 and 2000) up to 4, reports full on I2.3.
    const int feeder = Put(Feeder, 20, 20, 50, 50,
        { { ElementColumn::Bit2, 2 }, { ElementColumn::Variant, 4 }, { ElementColumn::Aux2, 0 },
            { ElementColumn::Byte2, 1 }, { ElementColumn::Aux3, 2 }, { ElementColumn::Aux4, 3 } });
    scene.Aux5.Set(feeder, 1);
    Put(Valve, 100, 100, 140, 130, { { ElementColumn::Shape, 1 } });
    Put(Valve, 110, 100, 150, 130, { { ElementColumn::Shape, 1 } });
    Put(ProximitySensor, 100, 300, 140, 320,
        { { ElementColumn::Aux3, 1 }, { ElementColumn::Orientation, 3 }, { ElementColumn::Aux4, 0 } });
    Put(StorageBin, 0, 300, 1000, 310);
    Start();
    Workpiece(0, Bottle, 110, 280, 130, 300);
    Workpiece(1, Bottle, 600, 280, 620, 300);
    Tick();
    EXPECT_EQ(Workpieces().WpFillLevel.Get(0), 0); // the filling output is off
    EXPECT_EQ(Workpieces().WpFillLimit.Get(0), 4);
    Q(1, 0, 1);
    Tick();
    EXPECT_EQ(Workpieces().WpFillLevel.Get(0), 2); // two valves over it
    EXPECT_EQ(Workpieces().WpFilled.Get(0), 0);
    EXPECT_EQ(Workpieces().WpFillLevel.Get(1), 0);
    Tick();
    EXPECT_EQ(Workpieces().WpFillLevel.Get(0), 4);
    EXPECT_EQ(Workpieces().WpFilled.Get(0), 1);
    EXPECT_EQ(In(2, 3), 1); // the full bottle stands over the capacitive sensor
    Tick();
    EXPECT_EQ(Workpieces().WpFillLevel.Get(0), 4);
}

TEST_F(WorkpiecePass, ANonFillingFeederLeavesBottlesEmpty)
{
    Put(Feeder, 20, 20, 50, 50, { { ElementColumn::Variant, 0 } });
    Put(StorageBin, 0, 300, 1000, 310);
    Start();
    Workpiece(0, Bottle, 110, 280, 130, 300);
    Tick();
    EXPECT_EQ(Workpieces().WpFilled.Get(0), 0);
    EXPECT_EQ(Workpieces().WpFillLimit.Get(0), 0);
}

TEST_F(WorkpiecePass, ASolidTankSwallowsWorkpiecesUpTo10000)
{
    const int tank = Put(Tank, 100, 300, 300, 500, { { ElementColumn::Shape, 1 } });
    Text(tank, ElementColumn::FileText, "10000");
    Start();
    Workpiece(0, PaperBox, 150, 290, 170, 310);
    Workpiece(1, PaperBox, 600, 290, 620, 310);
    Tick();
    EXPECT_FALSE(Present(0));
    EXPECT_TRUE(Present(1));
    EXPECT_EQ(Counter(tank), 1);
    Elements().Counter.Set(tank, 10000);
    Workpiece(0, PaperBox, 150, 290, 170, 310);
    Tick();
    EXPECT_EQ(Counter(tank), 10000);
}

TEST_F(WorkpiecePass, WorkpiecesArePaintedByKindColourAndFilling)
{
    Put(StorageBin, 0, 300, 1000, 310);
    const int tank = Put(Tank, 900, 200, 1000, 300, { { ElementColumn::Shape, 1 } });
    Text(tank, ElementColumn::FileText, "1000");
    Start();
    Workpiece(0, PaperBox, 10, 280, 30, 300);
    Workpiece(1, 7, 40, 280, 60, 300, 4);
    Workpiece(2, 9, 70, 280, 90, 300);
    Workpiece(3, 12, 100, 280, 120, 300); // no such kind: nothing is drawn
    Workpiece(4, Bottle, 130, 280, 150, 300);
    Workpieces().WpFillLevel.Set(4, 3);
    Workpieces().WpFillLimit.Set(4, 4);
    Workpiece(5, Bottle, 160, 280, 180, 300);
    Workpieces().WpFilled.Set(5, 1);
    Workpiece(6, 4, 190, 280, 210, 300); // a barrel with no fill target stays empty
    Workpiece(7, PaperBox, 920, 220, 940, 240); // into the tank: the background covers it
    const painttest::Blits drawn = TickDrawing();
    EXPECT_THAT(NamesAt(drawn, 10, 280), ::testing::ElementsAre("OBJ_CAJA_2"));
    EXPECT_THAT(NamesAt(drawn, 40, 280), ::testing::ElementsAre("BOT_ROJ_2"));
    EXPECT_THAT(NamesAt(drawn, 70, 280), ::testing::ElementsAre("COCHE_1"));
    EXPECT_TRUE(NamesAt(drawn, 100, 280).empty());
    EXPECT_THAT(NamesAt(drawn, 130, 280), ::testing::ElementsAre("OBJ_BOTELLA_5"));
    EXPECT_THAT(NamesAt(drawn, 160, 280), ::testing::ElementsAre("OBJ_BOTELLA_6"));
    EXPECT_THAT(NamesAt(drawn, 190, 280), ::testing::ElementsAre("OBJ_BOTE_2"));
    EXPECT_THAT(NamesAt(drawn, 920, 232), ::testing::ElementsAre("FONDO_2"));
}

TEST_F(WorkpiecePass, ASymbolCylinderPushesByTheTensOfItsStroke)
{
    // Symbol cylinder (11) 190 wide facing right, k = 10; monostable on Q0.0 with step 10.
    const int cylinder = Put(Actuator, 100, 100, 290, 142,
        { { ElementColumn::Variant, 11 }, { ElementColumn::Speed, 100 }, { ElementColumn::Bit2, 1 },
            { ElementColumn::Shape, 11 } });
    Put(StorageBin, 0, 142, 1000, 152);
    Start();
    Workpiece(0, PaperBox, 295, 122, 315, 142);
    Q(0, 0, 1);
    Tick(3); // strokes 10, 20, 30 after the element pass: the rod at 300, 310, 320
    EXPECT_EQ(WpX1(0), 320);
    Q(0, 0, 0);
    Tick(2);
    EXPECT_EQ(WpX1(0), 320); // going back it leaves the workpiece
    EXPECT_EQ(Counter(cylinder), 10);
}

TEST_F(WorkpiecePass, ASymbolAxisCarriesItsWorkpieceStepByStep)
{
    // Symbol axis (12) 200 wide, orientation 0: a = 23, k = (200 - 46 - 35) / 10 = 11. Bistable.
    Put(Actuator, 100, 100, 300, 130,
        { { ElementColumn::Variant, 12 }, { ElementColumn::Area, 1 }, { ElementColumn::Speed, 100 },
            { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 11 } });
    Start();
    Workpiece(0, PaperBox, 110, 100, 130, 120);
    Tick();
    EXPECT_EQ(WpY1(0), 100); // resting on the axis
    EXPECT_EQ(WpX1(0), 110);
    Q(0, 0, 1);
    Tick();
    EXPECT_EQ(WpX1(0), 121);
    Q(0, 0, 0);
    Tick();
    EXPECT_EQ(WpX1(0), 132); // the latch keeps it going
}

TEST_F(WorkpiecePass, ABottleOnAMonostableSymbolAxisKeepsItsFillingWhileTheAxisMovesIt)
{
    // Symbol axis (12) 200 wide, orientation 0, k = 11, monostable on Q0.0, 10 a step each way:
    // standing, it drives back. The bottle lands on it, stands, rides out to the end and back.
    struct Case {
        const char* name;
        int level, target, filled;
        const char* picture;
    };
    for (const Case c : { Case { "empty", 0, 0, 0, "OBJ_BOTELLA_2" },
             Case { "half full", 2, 4, 0, "OBJ_BOTELLA_4" }, Case { "full", 4, 4, 1, "OBJ_BOTELLA_6" } }) {
        NewScene();
        Put(Actuator, 100, 100, 300, 130,
            { { ElementColumn::Variant, 12 }, { ElementColumn::Area, 0 }, { ElementColumn::Speed, 100 },
                { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 11 } });
        Start();
        Workpiece(0, Bottle, 150, 70, 170, 90);
        Workpieces().WpFillLevel.Set(0, c.level);
        Workpieces().WpFillLimit.Set(0, c.target);
        Workpieces().WpFilled.Set(0, c.filled);
        std::vector<int> x1;
        for (int tick = 0; tick < 30; ++tick) {
            Q(0, 0, tick >= 4 && tick < 16 ? 1 : 0);
            const painttest::Blits drawn = TickDrawing();
            x1.push_back(WpX1(0));
            EXPECT_THAT(NamesAt(drawn, WpX1(0), WpY1(0)), ::testing::ElementsAre(c.picture))
                << c.name << " tick " << tick;
        }
        EXPECT_EQ(Workpieces().WpFillLevel.Get(0), c.level) << c.name;
        EXPECT_EQ(Workpieces().WpFilled.Get(0), c.filled) << c.name;
        // Each end gives its extra step once per arrival: back at the start (139) and out at
        // the far end (260).
        EXPECT_EQ(x1,
            (std::vector<int> { 150, 139, 139, 139, 150, 161, 172, 183, 194, 205, 216, 227, 238, 249, 260,
                260, 249, 238, 227, 216, 205, 194, 183, 172, 161, 150, 139, 139, 139, 139 }))
            << c.name;
    }
}
