// Vacuum cups and grippers picking up, carrying and letting go of workpieces, machines, and the
// rotary actuator's arm.
#include "PlantFixture.h"

#include "morvane/scene/ElementParams.h"

#include <gmock/gmock.h>

#include <vector>

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

constexpr int PaperBox = 0;
constexpr int Cup = 100;
constexpr int Gripper = 300;
constexpr int Machine = 400;

// A cup or gripper at (100, 60, 140, 100): first output Q0.0, second Q0.1, both in use; its open
// or vacuum sensor on I0.0, a gripper's closed sensor on I0.1.
class Handling : public PlantFixture {
protected:
    int PutHandler(int subtype, int valve, Columns more = {})
    {
        const int slot = Put(Actuator, 100, 60, 140, 100,
            { { ElementColumn::Variant, subtype }, { ElementColumn::Area, valve }, { ElementColumn::Bit2, 1 },
                { ElementColumn::Aux5, 1 }, { ElementColumn::Shape, 11 } });
        for (const auto& [column, value] : more)
            scene.Set(column, slot, value);
        return slot;
    }
};

} // namespace

TEST_F(Handling, ACupPicksUpWhatTouchesItAndDropsItBelowWhenTheSuctionGoesOff)
{
    const int cup = PutHandler(Cup, 0, { { ElementColumn::Option, 1 } });
    Start();
    // 20 high, its top 10 above the cup's bottom edge; another one's right edge on the cup's left.
    Workpiece(0, PaperBox, 110, 90, 130, 110);
    Workpiece(1, PaperBox, 80, 70, 100, 90);
    Workpiece(2, PaperBox, 300, 70, 320, 90);
    Q(0, 0, 1);
    Tick();
    EXPECT_EQ(In(0, 0), 1);
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 1);
    EXPECT_EQ(Workpieces().WpHeld.Get(1), 1);
    EXPECT_EQ(Workpieces().WpHeld.Get(2), 0);
    EXPECT_EQ(WpY1(0), 90);
    Tick();
    EXPECT_EQ(In(0, 0), 1); // nothing new picked up: the input is left as it is

    // The cup moves (an axis carries it): what it holds follows its left and bottom edges.
    Elements().X1.Set(cup, 200);
    Elements().X2.Set(cup, 240);
    Elements().Y1.Set(cup, 160);
    Elements().Y2.Set(cup, 200);
    Tick();
    EXPECT_EQ(WpX1(0), 210);
    EXPECT_EQ(WpY1(0), 190);
    EXPECT_EQ(WpX1(1), 180);
    EXPECT_EQ(WpY1(2), 70 + 3 * 12); // not held: it fell

    // Suction off (monostable): both are put right under the cup and released.
    Q(0, 0, 0);
    Tick();
    EXPECT_EQ(In(0, 0), 0);
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 0);
    EXPECT_EQ(Workpieces().WpHeld.Get(1), 0);
    EXPECT_EQ(WpY1(0), 200 + 12); // put at the cup's bottom edge, then it falls
    EXPECT_EQ(WpX1(0), 210);
}

TEST_F(Handling, ABistableCupHoldsThroughBothOutputsAndLeavesItsLoadWhereItHangs)
{
    PutHandler(Cup, 1);
    Start();
    Workpiece(0, PaperBox, 110, 90, 130, 110);
    Q(0, 0, 1);
    Tick();
    Q(0, 1, 1); // both on: the grip keeps its state
    Tick();
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 1);
    Q(0, 0, 0); // off by the second output: released where it hangs, then it falls
    Tick();
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 0);
    EXPECT_EQ(WpY1(0), 90 + 12);
}

TEST_F(Handling, ACarrierMovesOnlyWhatItCarries)
{
    // Two cups gripping; each workpiece follows the cup that picked it up.
    const int first = PutHandler(Cup, 0);
    const int second
        = Put(Actuator, 300, 60, 340, 100, { { ElementColumn::Variant, Cup }, { ElementColumn::Shape, 11 } });
    Start();
    Workpiece(0, PaperBox, 110, 90, 130, 110);
    Workpiece(1, PaperBox, 310, 90, 330, 110);
    Q(0, 0, 1);
    Tick();
    Elements().X1.Set(second, 500);
    Elements().X2.Set(second, 540);
    Tick();
    EXPECT_EQ(WpX1(0), 110);
    EXPECT_EQ(WpX1(1), 510);
    EXPECT_EQ(Workpieces().WpCarrier.Get(0), first);
    EXPECT_EQ(Workpieces().WpCarrier.Get(1), second);
}

TEST_F(Handling, AGrippersCounterTimesItsSensors)
{
    const int gripper = PutHandler(Gripper, 0, { { ElementColumn::Option, 1 }, { ElementColumn::Aux1, 1 } });
    Start();
    std::vector<int> counters, closed, open;
    Q(0, 0, 1);
    for (int visit = 0; visit < 7; ++visit) {
        Tick();
        counters.push_back(Counter(gripper));
        closed.push_back(In(0, 1));
        open.push_back(In(0, 0));
    }
    EXPECT_EQ(counters, (std::vector<int> { 3, 6, 9, 12, 15, 16, 16 }));
    EXPECT_EQ(closed, (std::vector<int> { 0, 0, 0, 0, 0, 1, 1 }));
    EXPECT_EQ(open, (std::vector<int> { 0, 0, 0, 0, 0, 0, 0 }));

    // Opening: the closed input drops at once, the open one comes when the counter is 5 or less.
    Q(0, 0, 0);
    counters.clear();
    open.clear();
    for (int visit = 0; visit < 11; ++visit) {
        Tick();
        counters.push_back(Counter(gripper));
        open.push_back(In(0, 0));
    }
    EXPECT_EQ(In(0, 1), 0);
    EXPECT_EQ(counters.back(), 5);
    EXPECT_EQ(open[9], 0);
    EXPECT_EQ(open[10], 1);

    // Without the closed sensor it counts 2, 4, ... 14 and rests at 15.
    NewScene();
    const int plain = PutHandler(Gripper, 0);
    Start();
    SetIn(0, 0, 7);
    SetIn(0, 1, 7);
    Q(0, 0, 1);
    counters.clear();
    for (int visit = 0; visit < 8; ++visit) {
        Tick();
        counters.push_back(Counter(plain));
    }
    EXPECT_EQ(counters, (std::vector<int> { 2, 4, 6, 8, 10, 12, 14, 15 }));
    EXPECT_EQ(In(0, 0), 7); // no sensor fitted: no input written
    EXPECT_EQ(In(0, 1), 7);
}

TEST_F(Handling, MachinesRunByTheirValve)
{
    const int mono = Put(Actuator, 10, 10, 60, 60,
        { { ElementColumn::Variant, Machine }, { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 11 } });
    const int bi = Put(Actuator, 100, 10, 150, 60,
        { { ElementColumn::Variant, Machine }, { ElementColumn::Area, 1 }, { ElementColumn::Bit2, 1 },
            { ElementColumn::Shape, 11 } });
    Start();
    const auto runs = [&](int slot) {
        const painttest::Blits drawn = TickDrawing();
        const std::vector<std::string> names = NamesAt(drawn, Column(slot, ElementColumn::X1), 10);
        return !names.empty() && names.back() == "Taladro_ON";
    };
    Q(0, 0, 1);
    EXPECT_TRUE(runs(mono));
    Q(0, 0, 0);
    EXPECT_FALSE(runs(mono));
    EXPECT_TRUE(runs(bi)); // a pulse on the start output keeps it running
    Q(0, 0, 1);
    Q(0, 1, 1);
    EXPECT_TRUE(runs(bi)); // both on: it keeps its state
    Q(0, 0, 0);
    EXPECT_FALSE(runs(bi));
    Q(0, 1, 0);
    Q(0, 1, 1);
    EXPECT_FALSE(runs(mono)); // the stop output means nothing to a monostable machine
}

TEST_F(Handling, ARotaryActuatorTurnsByItsValveAndStepsAndSwingsItsElement)
{
    // Symbol style (210), 100 x 60 at arm position 0, radius factor 1.0; home sensor on I0.0,
    // end sensor on I0.1.
    const int arm = Put(Actuator, 400, 400, 500, 460,
        { { ElementColumn::Variant, 210 }, { ElementColumn::Area, 1 }, { ElementColumn::Speed, 100 },
            { ElementColumn::Bit2, 1 }, { ElementColumn::Option, 1 }, { ElementColumn::Aux1, 1 },
            { ElementColumn::Aux5, 1 }, { ElementColumn::Shape, 11 } });
    Text(arm, ElementColumn::FileText, "1.0");
    Text(arm, ElementColumn::FileText2, "Load");
    Text(arm, ElementColumn::ParamText, morvane::scene::FormatElementParams({ 70, 0, 0, 0, 0, 0, 0 }));
    const int load = Put(ProximitySensor, 200, 300, 220, 320);
    Text(load, ElementColumn::Name, "Load");
    Put(Lamp, 900, 10, 915, 25);
    Start();
    Tick();
    EXPECT_EQ(In(0, 0), 1);
    EXPECT_EQ(In(0, 1), 0);
    EXPECT_EQ(Column(load, ElementColumn::X1), 200); // at angle 0
    EXPECT_EQ(Column(load, ElementColumn::Y1), 297);
    EXPECT_EQ(Column(load, ElementColumn::Y2), 317);
    Q(0, 0, 1);
    std::vector<int> angles;
    for (int visit = 0; visit < 9; ++visit) {
        Tick();
        angles.push_back(Counter(arm));
    }
    EXPECT_EQ(angles, (std::vector<int> { 10, 20, 30, 40, 50, 60, 70, 80, 90 }));
    EXPECT_EQ(In(0, 0), 0);
    EXPECT_EQ(In(0, 1), 1);
    Tick(); // the element is swung from the angle on entry
    EXPECT_EQ(Column(load, ElementColumn::X1), 254);
    EXPECT_EQ(Column(load, ElementColumn::Y1), 252);

    // Back at 7 a visit: 83, 76, ... 13, then 0 (6 is below 10).
    Q(0, 0, 0);
    Q(0, 1, 1);
    angles.clear();
    for (int visit = 0; visit < 12; ++visit) {
        Tick();
        angles.push_back(Counter(arm));
    }
    EXPECT_EQ(angles.front(), 83);
    EXPECT_EQ(angles[10], 13);
    EXPECT_EQ(angles[11], 0);
    EXPECT_EQ(In(0, 0), 1);
}

TEST_F(Handling, RotaryStepsAndPositioningValves)
{
    struct Case {
        const char* name;
        int subtype, valve, speed, back;
        std::vector<std::pair<int, int>> outputs;
        std::vector<int> want;
    };
    for (const Case& c : std::vector<Case> { { "realistic: at least 5 out, 3 back as it is", 230, 2, 3, 3,
                                                 { { 1, 0 }, { 0, 1 }, { 0, 0 } }, { 5, 0, 0 } },
             { "realistic from 100 at 100 a visit clamps at 170", 230, 1, 100, 0, { { 1, 0 } }, { 170 } },
             { "monostable turns home without its output", 210, 0, 100, 100, { { 1, 0 }, { 0, 0 } },
                 { 10, 0 } },
             { "positioning stops where it is", 230, 2, 20, 20, { { 1, 0 }, { 0, 0 }, { 1, 1 } },
                 { 20, 20, 20 } } }) {
        NewScene();
        const int arm = Put(Actuator, 100, 100, 200, 160,
            { { ElementColumn::Variant, c.subtype }, { ElementColumn::Area, c.valve },
                { ElementColumn::Speed, c.speed }, { ElementColumn::Bit2, 1 },
                { ElementColumn::Shape, 11 } });
        Text(
            arm, ElementColumn::ParamText, morvane::scene::FormatElementParams({ c.back, 0, 0, 0, 0, 0, 0 }));
        Start();
        if (c.want.front() == 170)
            Elements().Counter.Set(arm, 100);
        EXPECT_EQ(Drive(c.outputs, [&] { return Counter(arm); }), c.want) << c.name;
    }
}

TEST_F(Handling, AnOutputNotInUseIsNotRead)
{
    struct Case {
        const char* name;
        int subtype, valve, used, firstBit; // the first output on Q0.firstBit, the second on Q0.1
        std::vector<std::pair<int, int>> outputs; // Q0.0, Q0.1 per tick
        std::vector<int> want; // the extend latch after each tick: turning out, gripping, running
    };
    for (const Case& c : std::vector<Case> {
             { "monostable rotary actuator turning on Q0.1, its return unticked at Q0.1", 210, 0, 1, 1,
                 { { 0, 1 }, { 0, 1 } }, { 1, 1 } },
             { "bistable cup: an unticked blow-off's address does not release it", Cup, 1, 1, 0,
                 { { 1, 0 }, { 0, 1 } }, { 1, 1 } },
             { "bistable gripper: an unticked opening output's address does not open it", Gripper, 1, 1, 0,
                 { { 1, 0 }, { 0, 1 } }, { 1, 1 } },
             { "bistable machine: an unticked stop output's address does not stop it", Machine, 1, 1, 0,
                 { { 1, 0 }, { 0, 1 } }, { 1, 1 } },
             { "monostable cup with its suction output unticked does not suck", Cup, 0, 10, 0, { { 1, 0 } },
                 { 0 } },
         }) {
        NewScene();
        const int slot = PutHandler(
            c.subtype, c.valve, { { ElementColumn::Shape, c.used }, { ElementColumn::Bit, c.firstBit } });
        Start();
        EXPECT_EQ(Drive(c.outputs, [&] { return Elements().ExtendLatch.Get(slot); }), c.want) << c.name;
    }

    // A monostable machine runs from its start output alone: unticked, it stands.
    NewScene();
    PutHandler(Machine, 0, { { ElementColumn::Shape, 10 } });
    Start();
    Q(0, 0, 1);
    EXPECT_THAT(NamesAt(TickDrawing(), 100, 60), ::testing::ElementsAre("Taladro_OFF"));
}
