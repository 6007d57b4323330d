// Motors and conveyor belts: their counters per pass, from outputs and analog words.
#include "PlantFixture.h"

using namespace planttest;
using morvane::scene::ElementType::Conveyor;
using morvane::scene::ElementType::Motor;

namespace {

class Drives : public PlantFixture { };

} // namespace

TEST_F(Drives, AMotorStepsItsFourFramesAndStandsAtZero)
{
    // Right on Q0.0, left on Q0.1.
    const int motor = Put(Motor, 100, 100, 120, 120,
        { { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 11 }, { ElementColumn::Orientation, 2 } });
    Start();
    Q(0, 0, 1);
    EXPECT_EQ(Counters(motor, 5), (std::vector<int> { 1, 2, 3, 0, 1 }));
    Q(0, 1, 1); // both on: both turning steps, then standstill
    EXPECT_EQ(Counters(motor, 1), (std::vector<int> { 0 }));
    Q(0, 0, 0);
    EXPECT_EQ(Counters(motor, 2), (std::vector<int> { 1, 2 }));
    Q(0, 1, 0);
    EXPECT_EQ(Counters(motor, 1), (std::vector<int> { 0 }));

    // Only the right output in use: the left one does nothing and stands.
    Elements().Shape.Set(motor, 1);
    Q(0, 1, 1);
    EXPECT_EQ(Counters(motor, 1), (std::vector<int> { 0 }));
    // A counter from a file outside 0-3 wraps into the frames.
    Elements().Counter.Set(motor, 9);
    Q(0, 0, 1);
    Q(0, 1, 0);
    EXPECT_EQ(Counters(motor, 1), (std::vector<int> { 2 }));
}

TEST_F(Drives, AConverterMotorTurnsByItsWord)
{
    struct Case {
        const char* name;
        int used, bipolar, word, right;
        int wantCounter; // after one pass from 0
    };
    for (const Case c : { Case { "unipolar word 0 runs at the minimum", 1, 0, 0, 1, 1 },
             Case { "unipolar without its output stands", 1, 0, 16380, 0, 0 },
             Case { "bipolar negative turns left", 11, 1, 65536 - 16380, 0, 1 },
             Case { "bipolar negative with the right output only in use stands", 1, 1, 65536 - 16380, 0, 0 },
             Case { "bipolar below one hertz draws a frame and stands", 11, 1, 100, 0, 0 },
             Case { "bipolar positive turns right whatever the outputs", 11, 1, 16380, 0, 1 } }) {
        NewScene();
        // Converter word AQW6, 5 to 50 Hz, rated 3000 r.p.m.
        const int motor = Put(Motor, 100, 100, 120, 130,
            { { ElementColumn::Orientation, 1 }, { ElementColumn::Variant, 6 },
                { ElementColumn::Option, c.bipolar }, { ElementColumn::Aux3, 5 }, { ElementColumn::Aux4, 50 },
                { ElementColumn::Shape, c.used } });
        Start();
        Aqw(6, c.word);
        Q(0, 0, c.right);
        EXPECT_EQ(Counters(motor, 1), (std::vector<int> { c.wantCounter })) << c.name;
    }
}

TEST_F(Drives, AMotorWithoutMaximumFrequencyStands)
{
    const int motor = Put(Motor, 100, 100, 120, 130,
        { { ElementColumn::Orientation, 3 }, { ElementColumn::Aux4, 0 }, { ElementColumn::Shape, 1 } });
    Start();
    Q(0, 0, 1);
    EXPECT_EQ(Counters(motor, 2), (std::vector<int> { 0, 0 }));
}

TEST_F(Drives, ABeltAdvancesByItsSpeedAndWraps)
{
    // Forward on Q0.0, backward on Q0.1, slider 35: step 3.
    const int belt = Put(Conveyor, 100, 200, 400, 221,
        { { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 1 }, { ElementColumn::Variant, 1 },
            { ElementColumn::Speed, 35 } });
    Start();
    Q(0, 0, 1);
    EXPECT_EQ(Counters(belt, 3), (std::vector<int> { 3, 6, 9 }));
    Elements().Counter.Set(belt, 99);
    EXPECT_EQ(Counters(belt, 1), (std::vector<int> { 0 }));
    Elements().Counter.Set(belt, 100); // no frame for one pass, then 0
    EXPECT_EQ(Counters(belt, 1), (std::vector<int> { 0 }));

    Q(0, 1, 1); // both on: it stands
    EXPECT_EQ(Counters(belt, 2), (std::vector<int> { 0, 0 }));
    Q(0, 0, 0);
    Elements().Counter.Set(belt, 2);
    EXPECT_EQ(Counters(belt, 2), (std::vector<int> { 100, 97 }));
}

TEST_F(Drives, ABeltsStepFromItsSliderOrItsAnalogWord)
{
    struct Case {
        const char* name;
        int analog, bipolar, speed, word, want;
    };
    for (const Case c : { Case { "slider below 10", 0, 0, 5, 0, 1 }, Case { "slider 100", 0, 0, 100, 0, 10 },
             Case { "unipolar 0", 1, 0, 0, 0, 1 }, Case { "unipolar 32767", 1, 0, 0, 32767, 20 },
             Case { "unipolar negative word", 1, 0, 0, 65535, 39 }, Case { "bipolar 0", 1, 1, 0, 0, 10 },
             Case { "bipolar -32768", 1, 1, 0, 32768, 1 }, Case { "bipolar 32767", 1, 1, 0, 32767, 19 } }) {
        NewScene();
        const int belt = Put(Conveyor, 100, 200, 400, 221,
            { { ElementColumn::Shape, 1 }, { ElementColumn::Aux1, c.analog }, { ElementColumn::Aux2, 8 },
                { ElementColumn::Option, c.bipolar }, { ElementColumn::Speed, c.speed } });
        Start();
        Aqw(8, c.word);
        Q(0, 0, 1);
        EXPECT_EQ(Counters(belt, 1), (std::vector<int> { c.want })) << c.name;
    }
}

TEST_F(Drives, AnObliqueBeltIsKeptSquareOnItsWidth)
{
    const int belt = Put(Conveyor, 100, 100, 300, 180, { { ElementColumn::Orientation, 4 } });
    Start();
    Tick();
    EXPECT_EQ(Column(belt, ElementColumn::Y2), 300);
}
