// The lift moves its cabin while its door is closed, opens its door at a floor, and reports its
// floor, door and safety switches.
#include "PlantFixture.h"

#include <gmock/gmock.h>

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

// Up Q0.0, down Q0.1, door open Q0.2, door close Q0.3. Inputs: door open I1.0, door closed
// I1.1, floor switches I1.2 (ground) to I1.5 (third) or the cabin switch I1.6, doors-closed
// safety I2.0, end-position safety I2.1.
class Lift : public PlantFixture {
protected:
    int PutLift(int speedSetting, bool fourSwitches, int converterWord = 0)
    {
        const auto nibbles = [](std::initializer_list<int> values) {
            int column = 0;
            int k = 0;
            for (const int v : values)
                column |= v << (4 * k++);
            return column;
        };
        const int c1900 = nibbles({ 1, 0, 1, 1, fourSwitches ? 1 : 0, 1, 6, 1 });
        const int c2000 = nibbles({ 2, 1, 3, 1, 4, 1, 5, 2 });
        const int c1800 = nibbles({ 0, 2, 1, 1, 1 });
        return Put(morvane::scene::ElementType::Lift, 100, 100, 212, 405,
            { { ElementColumn::Bit2, 1 }, { ElementColumn::Area, 0 }, { ElementColumn::Orientation, 2 },
                { ElementColumn::Aux3, 0 }, { ElementColumn::Shape, 3 }, { ElementColumn::Aux1, c1900 },
                { ElementColumn::Aux2, c2000 }, { ElementColumn::Option, c1800 },
                { ElementColumn::Speed, speedSetting }, { ElementColumn::Variant, converterWord } });
    }
};

} // namespace

TEST_F(Lift, ClimbsByItsSpeedAndReportsItsFloors)
{
    const int lift = PutLift(60, true);
    Start();
    Tick();
    EXPECT_EQ(In(1, 2), 1); // ground floor
    EXPECT_EQ(In(1, 1), 1); // door closed
    EXPECT_EQ(In(2, 0), 1); // doors-closed safety
    Q(0, 0, 1);
    Tick(40);
    EXPECT_EQ(Counter(lift), 240);
    EXPECT_EQ(In(1, 2), 0);
    EXPECT_EQ(In(1, 3), 1); // first floor
    Tick();
    EXPECT_EQ(Counter(lift), 246); // it does not stop by itself
    Q(0, 1, 1); // both on: it stands
    Tick();
    EXPECT_EQ(Counter(lift), 246);
}

TEST_F(Lift, TheDoorOpensAtAFloorOnlyAndHoldsTheCabin)
{
    const int lift = PutLift(60, true);
    Start();
    Elements().Counter.Set(lift, 241);
    Q(0, 2, 1);
    Tick();
    EXPECT_EQ(Counter(lift), 245); // snapped at the first floor
    EXPECT_EQ(Elements().LiftDoorPosition.Get(lift), 1);
    EXPECT_EQ(In(1, 1), 0);
    Tick(7);
    EXPECT_EQ(In(1, 0), 1); // open at the eighth pass
    EXPECT_THAT(NamesAt(TickDrawing(), 100, 100), ::testing::ElementsAre("ASCENSOR_2_00_8"));
    Q(0, 2, 0);
    Q(0, 0, 1); // the cabin waits for the door
    Tick();
    EXPECT_EQ(Counter(lift), 245);
    EXPECT_EQ(In(2, 0), 0);
    Q(0, 3, 1);
    Tick(8);
    EXPECT_EQ(Elements().LiftDoorPosition.Get(lift), 0);
    Tick();
    EXPECT_EQ(Counter(lift), 251);
}

TEST_F(Lift, ItsConverterAndItsLimits)
{
    struct Case {
        int word, connection, want;
    };
    // 16000 / 1600 = 10 in simulation, / 725 = 22 with a real PLC; 1 moves 1; 0 and a negative
    // word move nothing.
    for (const Case c : { Case { 16000, 0, 10 }, Case { 16000, 1, 22 }, Case { 1, 0, 1 }, Case { 0, 0, 0 },
             Case { 65535, 0, 0 } }) {
        NewScene();
        const int lift = PutLift(1, true, 4);
        Start();
        State().Modes.ConnectionModeFlag = c.connection;
        Aqw(4, c.word);
        Q(0, 0, 1);
        Tick();
        EXPECT_EQ(Counter(lift), c.want) << c.word;
    }
    NewScene();
    const int lift = PutLift(110, true);
    Start();
    Q(0, 1, 1);
    Tick(5);
    EXPECT_EQ(Counter(lift), -40);
    EXPECT_EQ(In(2, 1), 1);
    EXPECT_THAT(NamesAt(TickDrawing(), 100, 100), ::testing::ElementsAre("ASCENSOR_0_01"));
    Q(0, 1, 0);
    Q(0, 0, 1);
    Tick(80);
    EXPECT_EQ(Counter(lift), 760);
    EXPECT_EQ(In(2, 1), 1);
}

TEST_F(Lift, ACabinSwitchMissesAFloorItPassesTooFast)
{
    // Fixed speed 110 (11 a pass) from 8: 19, 30 ... 239, 250: never in [240, 250).
    const int lift = PutLift(110, false);
    Start();
    Elements().Counter.Set(lift, 8);
    Q(0, 0, 1);
    bool seen = false;
    for (int pass = 0; pass < 22; ++pass) {
        Tick();
        if (Counter(lift) > 10 && In(1, 6) == 1)
            seen = true;
    }
    EXPECT_FALSE(seen);
}
