#include "PlantFixture.h"

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

constexpr int PaperBox = 0;
constexpr int MetalBox = 5;
constexpr int PlasticBox = 6;
constexpr int ColouredBox = 7;

// An analog sensor at (100, 100, 120, 120) writing AIW4, over a bin that keeps workpieces at
// y 280 to 300 once they are on it.
class AnalogSensor : public PlantFixture {
protected:
    int PutSensor(int side, int range, int sensing = 1, int bipolar = 0)
    {
        const int slot = Put(morvane::scene::ElementType::AnalogSensor, 100, 100, 120, 120,
            { { ElementColumn::Area, 2 }, { ElementColumn::Byte, 4 }, { ElementColumn::Aux3, sensing },
                { ElementColumn::Aux4, range }, { ElementColumn::Orientation, side },
                { ElementColumn::Shape, bipolar } });
        Put(StorageBin, 0, 300, 1000, 310);
        return slot;
    }
    // Runs one pass with the workpieces put by `place` and gives the word.
    int OnePass(int side, int range, int sensing, int bipolar, const std::function<void()>& place)
    {
        NewScene();
        PutSensor(side, range, sensing, bipolar);
        Start();
        place();
        Tick();
        return Word(4);
    }
};

} // namespace

TEST_F(AnalogSensor, DistanceScalesByRangeAndSide)
{
    struct Case {
        int side, range, bipolar;
        int x1, y1; // the workpiece, 20 x 20
        int want;
    };
    for (const Case c : { // Right, 100: factor 327.
             Case { 0, 100, 0, 170, 100, 16350 }, Case { 0, 100, 0, 220, 100, 0 },
             Case { 0, 100, 0, 120, 100, 32700 }, Case { 0, 100, 0, 110, 100, 32760 },
             // Down, 100: 32720 / 100 is 327 as well; the band runs from y 120 to 220.
             Case { 3, 100, 0, 100, 170, 16350 },
             // Range 7: 4680 per pixel on the sides, 4674 up and down.
             Case { 0, 7, 0, 126, 100, 4680 }, Case { 3, 7, 0, 100, 126, 4674 },
             // Range 1000: factor 32, at most 32000 at the edge.
             Case { 0, 1000, 0, 120, 100, 32000 },
             // Bipolar right, 100: factor 655 from 32768.
             Case { 0, 100, 1, 220, 100, 32768 }, Case { 0, 100, 1, 170, 100, 65518 },
             Case { 0, 100, 1, 120, 100, 98268 },
             // Left and up measure from the far end too.
             Case { 1, 100, 0, 30, 100, 16350 }, Case { 2, 100, 0, 100, 30, 16350 } }) {
        EXPECT_EQ(OnePass(c.side, c.range, 1, c.bipolar,
                      [&] { Workpiece(0, PaperBox, c.x1, c.y1, c.x1 + 20, c.y1 + 20); }),
            c.want)
            << "side " << c.side << " range " << c.range << " at " << c.x1 << "," << c.y1;
    }
}

TEST_F(AnalogSensor, TheBipolarWordLeavesAsItsLowSixteenBits)
{
    OnePass(0, 100, 1, 1, [&] { Workpiece(0, PaperBox, 170, 100, 190, 120); });
    EXPECT_EQ(Word(4), 65518);
    const std::string shown = [&] {
        scenerun::PrintItem item { "AIW4", scenerun::PrintItem::Target::AnalogInput, 4, 0 };
        return scenerun::ValueOf(*runner, item);
    }();
    EXPECT_EQ(shown, "-18");
}

TEST_F(AnalogSensor, DistanceHoldsItsHighestValueUntilTheWorkpieceLeaves)
{
    PutSensor(0, 100);
    Start();
    Workpiece(0, PaperBox, 170, 280, 190, 300); // on the bin: it stays
    Elements().Y1.Set(0, 280);
    Elements().Y2.Set(0, 300);
    Tick();
    EXPECT_EQ(Word(4), 16350);
    Workpiece(0, PaperBox, 200, 280, 220, 300); // drawn back inside the band
    Tick();
    EXPECT_EQ(Word(4), 16350);
    Workpiece(0, PaperBox, 221, 280, 241, 300); // out of it
    Tick();
    EXPECT_EQ(Word(4), 0);
}

TEST_F(AnalogSensor, ColourModeBySensingKindAndSide)
{
    struct Case {
        int side, sensing, bipolar, colour, want;
    };
    for (const Case c : { Case { 0, 2, 0, 0, 4095 }, Case { 0, 2, 0, 7, 32760 }, Case { 1, 3, 0, 4, 20475 },
             Case { 2, 2, 1, 3, 0 }, Case { 3, 2, 1, 0, -24570 }, Case { 3, 3, 1, 7, 32760 } }) {
        const int word = OnePass(c.side, 30, c.sensing, c.bipolar, [&] {
            const int x = c.side == 0 ? 125 : c.side == 1 ? 85 : 100;
            const int y = c.side == 2 ? 85 : c.side == 3 ? 125 : 100;
            Workpiece(0, ColouredBox, x, y, x + 10, y + 10, c.colour);
        });
        EXPECT_EQ(word, c.want) << "side " << c.side << " kind " << c.sensing << " colour " << c.colour;
    }
    // An ultrasonic sensor facing right measures distance.
    EXPECT_EQ(OnePass(0, 100, 3, 0, [&] { Workpiece(0, ColouredBox, 170, 100, 190, 120, 5); }), 16350);
}

TEST_F(AnalogSensor, AnInductiveSensorNeitherRaisesNorClearsForOtherMaterial)
{
    PutSensor(0, 100, 0);
    Start();
    State().Io.AnalogInputWords.Set(4, 777);
    Workpiece(0, PlasticBox, 170, 100, 190, 120);
    Tick();
    EXPECT_EQ(Word(4), 777);
    Workpiece(1, MetalBox, 170, 100, 190, 120);
    Tick();
    EXPECT_EQ(Word(4), 16350);
}

// A second workpiece elsewhere does not undo the one in front of the sensor; none in the band
// gives 0.
TEST_F(AnalogSensor, AWorkpieceElsewhereDoesNotUndoTheOneInFront)
{
    EXPECT_EQ(OnePass(0, 100, 1, 0,
                  [&] {
                      Workpiece(0, PaperBox, 170, 100, 190, 120);
                      Workpiece(1, PaperBox, 600, 280, 620, 300);
                  }),
        16350);
    EXPECT_EQ(OnePass(0, 100, 1, 0,
                  [&] {
                      State().Io.AnalogInputWords.Set(4, 999);
                      Workpiece(1, PaperBox, 600, 280, 620, 300);
                  }),
        0);
}

TEST_F(AnalogSensor, NoRangeOrNoWorkpieceKeepsTheWord)
{
    EXPECT_EQ(OnePass(0, 0, 1, 0,
                  [&] {
                      State().Io.AnalogInputWords.Set(4, 999);
                      Workpiece(0, PaperBox, 120, 100, 140, 120);
                  }),
        999);
    EXPECT_EQ(OnePass(0, 100, 1, 0, [&] { State().Io.AnalogInputWords.Set(4, 999); }), 999);
}
