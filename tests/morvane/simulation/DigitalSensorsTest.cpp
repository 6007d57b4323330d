#include "PlantFixture.h"

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

constexpr int PaperBox = 0;
constexpr int MetalBox = 5;
constexpr int PlasticBox = 6;
constexpr int ColouredBox = 7;

// A sensor at (100, 100, 120, 120) on I0.0 facing right, with a bin under the band so that the
// workpieces put in front of it stay there.
class DigitalSensors : public PlantFixture {
protected:
    int PutSensor(int kind, Columns columns)
    {
        const int slot = Put(kind, 100, 100, 120, 120, columns);
        Put(StorageBin, 0, 300, 1000, 310);
        return slot;
    }
    // A workpiece x from x1 to x1 + 20, y from y2 - 20 to y2: on the bin when y2 is 300, falling
    // after the pass otherwise (so one pass is what a test looks at then).
    void Box(int k, int kind, int x1, int y2, int colour = 0)
    {
        Workpiece(k, kind, x1, y2 - 20, x1 + 20, y2, colour);
    }
};

} // namespace

TEST_F(DigitalSensors, TheBandIncludesItsEdgesAndAWorkpieceSpanningIt)
{
    struct Case {
        int kind, distance, x1, y2;
        bool seen;
    };
    // Limit switch: always 10 deep, full height. Light barrier: narrowed by 2 across the beam.
    for (const Case c :
        { Case { LimitSwitch, 500, 130, 110, true }, Case { LimitSwitch, 500, 131, 110, false },
            Case { LimitSwitch, 0, 100, 110, true }, Case { ProximitySensor, 40, 160, 100, true },
            Case { ProximitySensor, 40, 161, 100, false }, Case { SlotSensor, 40, 130, 101, false },
            Case { SlotSensor, 40, 130, 102, true }, Case { SlotSensor, 5, 110, 200, true } }) {
        NewScene();
        const int sensor
            = PutSensor(c.kind, { { ElementColumn::Aux4, c.distance }, { ElementColumn::Aux3, 1 } });
        Start();
        Box(0, PaperBox, c.x1, c.y2);
        if (c.kind == SlotSensor && c.distance == 5) // one box from y = 90 to 200 over the whole band
            Workpiece(0, PaperBox, 110, 90, 200, 200);
        Tick();
        EXPECT_EQ(In(0, 0), c.seen ? 1 : 0) << c.kind << " at " << c.x1 << "," << c.y2;
        if (c.kind == LimitSwitch) {
            EXPECT_EQ(Column(sensor, ElementColumn::Aux4), 10);
        }
    }
}

TEST_F(DigitalSensors, WhatEachKindConsiders)
{
    struct Case {
        const char* name;
        int kind, sensing, colour;
        int workpiece, workpieceColour;
        int want; // the bit after one pass: 0, 1, or -1 for untouched
    };
    for (const Case c : {
             Case { "inductive ignores a paper box", ProximitySensor, 0, 0, PaperBox, 0, -1 },
             Case { "inductive sees a metal box", ProximitySensor, 0, 0, MetalBox, 0, 1 },
             Case { "capacitive sees any", ProximitySensor, 1, 0, PlasticBox, 0, 1 },
             Case { "red among other colours: rest", ColourSensor, 0, 4, ColouredBox, 2, 0 },
             Case { "red sees red", ColourSensor, 0, 4, ColouredBox, 4, 1 },
             Case { "colour recognition without coloured boxes writes nothing", ColourSensor, 0, 4, PaperBox,
                 0, -1 },
             Case { "black is colour 0", ColourSensor, 0, 8, ColouredBox, 0, 1 },
             Case { "without recognition any workpiece", ColourSensor, 0, 0, PaperBox, 0, 1 },
         }) {
        NewScene();
        const int sensor = PutSensor(c.kind,
            { { ElementColumn::Aux3, c.sensing }, { ElementColumn::Aux4, 30 },
                { ElementColumn::Shape, c.colour } });
        Start();
        SetIn(0, 0, 5); // a value no pass writes, to see an untouched bit
        Box(0, c.workpiece, 125, 110, c.workpieceColour);
        Tick();
        EXPECT_EQ(In(0, 0), c.want == -1 ? 5 : c.want) << c.name;
        EXPECT_EQ(Column(sensor, ElementColumn::Shape), c.colour) << c.name;
    }
}

TEST_F(DigitalSensors, AProximitySensorWithoutDistanceNeverWrites)
{
    PutSensor(ProximitySensor, { { ElementColumn::Aux3, 1 }, { ElementColumn::Aux4, 0 } });
    Start();
    SetIn(0, 0, 5);
    Box(0, PaperBox, 120, 110);
    Tick();
    EXPECT_EQ(In(0, 0), 5);
}

TEST_F(DigitalSensors, NormallyClosedReadsZeroWhileAWorkpieceIsInTheBand)
{
    PutSensor(SlotSensor, { { ElementColumn::Aux4, 30 }, { ElementColumn::Option, 1 } });
    Start();
    EXPECT_EQ(In(0, 0), 1); // RUN's rest value, and no workpiece changes it
    Tick(2);
    EXPECT_EQ(In(0, 0), 1);
    Box(0, PaperBox, 125, 110);
    Tick();
    EXPECT_EQ(In(0, 0), 0);
    Box(0, PaperBox, 500, 300);
    Tick();
    EXPECT_EQ(In(0, 0), 1);
}

TEST_F(DigitalSensors, TheFirstWorkpieceInTheBandDecidesWhateverComesBefore)
{
    PutSensor(SlotSensor, { { ElementColumn::Aux4, 30 } });
    Start();
    Box(0, PaperBox, 500, 300);
    Box(1, PaperBox, 125, 110);
    Box(2, PaperBox, 700, 300);
    Tick();
    EXPECT_EQ(In(0, 0), 1);
}

TEST_F(DigitalSensors, AManualPressHoldsUntilItsReleaseExceptUnderColourRecognition)
{
    const int sensor
        = PutSensor(ProximitySensor, { { ElementColumn::Aux3, 1 }, { ElementColumn::Aux4, 30 } });
    Start();
    Box(0, PaperBox, 500, 300); // outside the band
    // The press: bit and latch set.
    SetIn(0, 0, 1);
    Elements().Area.Set(sensor, 1);
    Tick(2);
    EXPECT_EQ(In(0, 0), 1);
    EXPECT_EQ(Column(sensor, ElementColumn::Area), 1);
    // The release: the next pass paints it at rest and clears the latch; then detection resumes.
    SetIn(0, 0, 0);
    Tick();
    EXPECT_EQ(Column(sensor, ElementColumn::Area), 0);
    Box(0, PaperBox, 125, 110);
    Tick();
    EXPECT_EQ(In(0, 0), 1);

    // A colour sensor looking for red overwrites the press as soon as a coloured box counts.
    NewScene();
    const int colour = PutSensor(ColourSensor, { { ElementColumn::Aux4, 30 }, { ElementColumn::Shape, 4 } });
    Start();
    Box(0, ColouredBox, 500, 300, 2);
    SetIn(0, 0, 1);
    Elements().Area.Set(colour, 1);
    Tick();
    EXPECT_EQ(In(0, 0), 0);
}
