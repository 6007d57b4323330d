#include "PlantFixture.h"

#include <vector>

using namespace planttest;
using morvane::scene::ElementType::Feeder;
using morvane::scene::ElementType::StorageBin;
using morvane::scene::ElementType::Tank;

namespace {

class Feeders : public PlantFixture {
protected:
    // A paper-box feeder 30 x 30 at (100, 100), switched by Q0.0, emitting every `interval`.
    int PutFeeder(int side, int interval, int object = 0, int x1 = 100, int y1 = 100)
    {
        return Put(Feeder, x1, y1, x1 + 30, y1 + 30,
            { { ElementColumn::Area, 1 }, { ElementColumn::Aux1, 1 }, { ElementColumn::Orientation, side },
                { ElementColumn::Speed, interval }, { ElementColumn::Shape, object } });
    }
    int Emitted()
    {
        int n = 0;
        for (int k = 0; k < 100; ++k)
            n += Present(k) ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(Feeders, ANewWorkpieceTakesTheFeedersSizeAgainstItsSide)
{
    struct Case {
        int side, x1, y1, x2, y2;
    };
    for (const Case c : { Case { 0, 130, 100, 160, 130 }, Case { 1, 70, 100, 100, 130 },
             Case { 2, 100, 70, 130, 100 }, Case { 3, 100, 130, 130, 160 } }) {
        NewScene();
        PutFeeder(c.side, 10, 6);
        Start();
        Workpieces().NextFeederSlot = 0;
        Q(0, 0, 1);
        Tick();
        // The tick came before the workpiece: it starts to fall at the next one.
        EXPECT_EQ(Workpieces().WpKind.Get(0), 6) << c.side;
        EXPECT_EQ(WpX1(0), c.x1) << c.side;
        EXPECT_EQ(WpY1(0), c.y1) << c.side;
        EXPECT_EQ(Workpieces().WpX2.Get(0), c.x2) << c.side;
        EXPECT_EQ(WpY2(0), c.y2) << c.side;
    }
}

TEST_F(Feeders, EmitsAtOnceAndThenEveryInterval)
{
    const int feeder = PutFeeder(0, 10);
    Start();
    Tick();
    EXPECT_EQ(Emitted(), 0); // off
    Q(0, 0, 1);
    std::vector<int> emittedAt;
    for (int visit = 1; visit <= 21; ++visit) {
        const int before = Workpieces().NextFeederSlot;
        Tick();
        if (Workpieces().NextFeederSlot != before)
            emittedAt.push_back(visit);
        if (visit == 1) {
            EXPECT_EQ(Counter(feeder), 9);
        }
    }
    EXPECT_EQ(emittedAt, (std::vector<int> { 1, 11, 21 }));

    // Switched off the countdown is held at 0, so it emits at once when on again.
    Q(0, 0, 0);
    Tick();
    EXPECT_EQ(Counter(feeder), 0);
    const int before = Workpieces().NextFeederSlot;
    Q(0, 0, 1);
    Tick();
    EXPECT_EQ(Workpieces().NextFeederSlot, before + 1);
}

TEST_F(Feeders, TheUsersClickOrAnInputSwitchesItToo)
{
    const int byHand = Put(Feeder, 100, 100, 130, 130, { { ElementColumn::Speed, 5 } });
    const int byInput = Put(Feeder, 300, 100, 330, 130,
        { { ElementColumn::Aux1, 1 }, { ElementColumn::Area, 0 }, { ElementColumn::Byte, 1 },
            { ElementColumn::Bit, 2 }, { ElementColumn::Speed, 5 } });
    Start();
    EXPECT_EQ(Column(byHand, ElementColumn::Option), 0); // cleared by Simulation
    Elements().Option.Set(byHand, 1);
    SetIn(1, 2, 1);
    Tick();
    EXPECT_EQ(Emitted(), 2);
    EXPECT_EQ(Workpieces().NextFeederSlot, 2); // two feeders in one pass fill two slots
    EXPECT_EQ(WpX1(0), 130);
    EXPECT_EQ(WpX1(1), 330);
    EXPECT_EQ(Counter(byInput), 4);
}

TEST_F(Feeders, TheRingOfWorkpiecesWrapsAndOverwrites)
{
    // Two workpieces from the given next slot; a metal box waits in slot 0. Slot 99 is used
    // before the ring wraps, and after it the next one starts again at 0.
    struct Case {
        int start, wantNext;
        std::vector<int> wantKinds; // of slots 98, 99, 0
    };
    for (const Case& c : { Case { 98, 0, { 0, 0, 5 } }, Case { 99, 1, { 10, 0, 0 } } }) {
        NewScene();
        PutFeeder(0, 1);
        Start();
        Workpieces().NextFeederSlot = c.start;
        Workpiece(0, 5, 600, 600, 620, 620);
        Q(0, 0, 1);
        Tick(2);
        EXPECT_EQ(Workpieces().NextFeederSlot, c.wantNext) << c.start;
        EXPECT_EQ((std::vector<int> {
                      Workpieces().WpKind.Get(98), Workpieces().WpKind.Get(99), Workpieces().WpKind.Get(0) }),
            c.wantKinds)
            << c.start;
    }
}

TEST_F(Feeders, AGrainFeederDrawsItsMaterialFromTheSolidTankAboveIt)
{
    struct Case {
        const char* name;
        int tankStyle, x1, y1; // the feeder, 30 x 30; the tank is (90, 0, 200, 110)
        int wantEmitted, wantLevel;
    };
    for (const Case c : { Case { "two units give two", 1, 100, 100, 2, 0 },
             Case { "the second version too", 3, 100, 110, 2, 0 },
             Case { "eleven pixels above the bottom: no tank", 1, 100, 99, 4, 2 },
             Case { "a pixel out of its width: no tank", 1, 171, 100, 4, 2 },
             Case { "a liquid tank is never used", 0, 100, 100, 4, 2 } }) {
        NewScene();
        const int tank = Put(Tank, 90, 0, 200, 110, { { ElementColumn::Shape, c.tankStyle } });
        Text(tank, ElementColumn::FileText, "1000");
        PutFeeder(3, 1, 2, c.x1, c.y1);
        Start();
        Elements().Counter.Set(tank, 2);
        Q(0, 0, 1);
        Tick(4);
        EXPECT_EQ(Emitted(), c.wantEmitted) << c.name;
        EXPECT_EQ(Counter(tank), c.wantLevel) << c.name;
    }
}
