// Cylinders and pneumatic and electric axes: the stroke by subtype and valve kind, the end,
// middle and analog position sensors, and what the actuators move, push and carry.
#include "PlantFixture.h"

#include "morvane/scene/ElementParams.h"

#include <vector>

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

constexpr int PaperBox = 0;

// An actuator at (100, 100, 260, 142), extending on Q0.0 and retracting on Q0.1, both outputs
// in use.
class LinearActuators : public PlantFixture {
protected:
    int PutActuator(int subtype, int valve, int speedOut, int speedBack = 0, Columns more = {})
    {
        const int slot = Put(Actuator, 100, 100, 260, 142,
            { { ElementColumn::Variant, subtype }, { ElementColumn::Area, valve },
                { ElementColumn::Speed, speedOut }, { ElementColumn::Bit2, 1 },
                { ElementColumn::Shape, 11 } });
        for (const auto& [column, value] : more)
            scene.Set(column, slot, value);
        Params(slot, { speedBack, 0, 0, 0, 0, 0, 0 });
        return slot;
    }
    void Params(int slot, const morvane::scene::ElementParamFields& fields)
    {
        Text(slot, ElementColumn::ParamText, morvane::scene::FormatElementParams(fields));
    }
};

} // namespace

TEST_F(LinearActuators, StepsOutAndBackBySubtype)
{
    struct Case {
        int subtype, speedOut, speedBack, out, back;
    };
    // Symbol views: a tenth, at least 1. Realistic cylinders: at least 5 out; back 5 for 0 or
    // less, 1 to 4 as they are. Realistic axes: at least 1. Electric axes: the speed both ways.
    for (const Case c : { Case { 11, 5, 5, 1, 1 }, Case { 12, 50, 30, 5, 3 }, Case { 13, 3, 3, 5, 3 },
             Case { 15, 40, 0, 40, 5 }, Case { 14, 0, 0, 1, 1 }, Case { 18, 70, 20, 70, 20 },
             Case { 30, 0, 99, 1, 1 }, Case { 32, 100, 5, 100, 100 } }) {
        NewScene();
        const int slot = PutActuator(c.subtype, 1, c.speedOut, c.speedBack);
        Start();
        Q(0, 0, 1);
        Tick();
        EXPECT_EQ(Counter(slot), c.out) << c.subtype;
        // Reversed: the first visit still steps out (bistable), the next only back.
        Q(0, 0, 0);
        Q(0, 1, 1);
        Tick();
        Elements().Counter.Set(slot, 100);
        Tick();
        EXPECT_EQ(Counter(slot), 100 - c.back) << c.subtype;
    }
}

TEST_F(LinearActuators, ValveKinds)
{
    struct Case {
        const char* name;
        int subtype, valve;
        std::vector<std::pair<int, int>> outputs; // extend, retract per tick
        std::vector<int> want;
    };
    for (const Case& c :
        std::vector<Case> { { "monostable: out, then back by its spring, also with both on", 13, 0,
                                { { 1, 0 }, { 1, 0 }, { 0, 0 }, { 1, 1 } }, { 5, 10, 7, 4 } },
            { "bistable: a pulse runs it out", 13, 1, { { 1, 0 }, { 0, 0 }, { 1, 1 }, { 0, 0 } },
                { 5, 10, 15, 20 } },
            { "bistable reversing: a step out and a step back in one visit", 13, 1,
                { { 1, 0 }, { 0, 1 }, { 0, 0 } }, { 5, 7, 4 } },
            { "middle position stops with both off", 14, 2, { { 1, 0 }, { 0, 0 }, { 1, 1 }, { 0, 1 } },
                { 3, 3, 3, 0 } },
            { "middle position on a cylinder keeps its latches, like bistable", 13, 2, { { 1, 0 }, { 0, 0 } },
                { 5, 10 } },
            { "electric: stands with both off or both on", 30, 0, { { 1, 0 }, { 0, 0 }, { 1, 1 }, { 0, 1 } },
                { 3, 3, 3, 0 } } }) {
        NewScene();
        const int slot = PutActuator(c.subtype, c.valve, 3, 3);
        Start();
        EXPECT_EQ(Drive(c.outputs, [&] { return Counter(slot); }), c.want) << c.name;
    }
}

TEST_F(LinearActuators, LimitsAndTheSymbolViewsBackStop)
{
    // A bistable symbol cylinder, speed back 30 (step 3), from 110: 107 ... 11, then 8 becomes 0.
    const int symbol = PutActuator(11, 1, 100, 30);
    Start();
    Elements().Counter.Set(symbol, 110);
    Q(0, 1, 1);
    const std::vector<int> back = Counters(symbol, 34);
    EXPECT_EQ(back[0], 107);
    EXPECT_EQ(back[32], 11);
    EXPECT_EQ(back[33], 0);
    // Out at 10 a visit it stops at 110 and stays there while its latch holds.
    Q(0, 1, 0);
    Q(0, 0, 1);
    Tick();
    Q(0, 0, 0);
    EXPECT_EQ(Counters(symbol, 12).back(), 110);
}

TEST_F(LinearActuators, StartingPositionsOfModeEntryAndRun)
{
    // 21-25 start out at 110 with the extend latch; 26 at 0 but RUN gives it the latch; 27 at 0
    // without; electric 31 at 350.
    const int mono23 = PutActuator(23, 0, 50, 50);
    const int bi24 = PutActuator(24, 1, 50, 50);
    const int bi26 = PutActuator(26, 1, 50, 50);
    const int bi27 = PutActuator(27, 1, 50, 50);
    const int electric31 = PutActuator(31, 0, 100);
    Start();
    EXPECT_EQ(Counter(mono23), 110);
    Tick();
    EXPECT_EQ(Counter(mono23), 60); // its spring takes it back at once
    EXPECT_EQ(Counter(bi24), 160);
    EXPECT_EQ(Counter(bi26), 50);
    EXPECT_EQ(Counter(bi27), 0);
    EXPECT_EQ(Counter(electric31), 350);
    Tick();
    EXPECT_EQ(Counter(electric31), 350); // the latches are cleared: it stands
}

TEST_F(LinearActuators, AnOutputNotInUseIsNotRead)
{
    struct Case {
        const char* name;
        int subtype, valve, used, extendBit; // the extend output on Q0.extendBit, the retract on Q0.1
        std::vector<std::pair<int, int>> outputs; // Q0.0, Q0.1 per tick
        std::vector<int> want;
    };
    for (const Case& c : std::vector<Case> {
             { "monostable cylinder extending on Q0.1, its retract unticked at Q0.1: out, then back", 13, 0,
                 1, 1, { { 0, 1 }, { 0, 1 }, { 0, 0 } }, { 5, 10, 7 } },
             { "the same with its retract in use sees both on: its spring holds it in", 13, 0, 11, 1,
                 { { 0, 1 }, { 0, 1 } }, { 0, 0 } },
             { "monostable axis extending on Q0.1, its retract unticked", 14, 0, 1, 1, { { 0, 1 }, { 0, 1 } },
                 { 3, 6 } },
             { "electric axis extending on Q0.1, its retract unticked", 30, 0, 1, 1, { { 0, 1 }, { 0, 1 } },
                 { 3, 6 } },
             { "bistable cylinder: an unticked retract's address does not turn it", 13, 1, 1, 0,
                 { { 1, 0 }, { 0, 1 }, { 0, 1 } }, { 5, 10, 15 } },
             { "an unticked extend output does not move it", 13, 1, 10, 0, { { 1, 0 }, { 1, 0 } }, { 0, 0 } },
         }) {
        NewScene();
        const int slot = PutActuator(c.subtype, c.valve, 3, 3,
            { { ElementColumn::Shape, c.used }, { ElementColumn::Bit, c.extendBit } });
        Start();
        EXPECT_EQ(Drive(c.outputs, [&] { return Counter(slot); }), c.want) << c.name;
    }
}

TEST_F(LinearActuators, EndAndMiddleSensorsFollowTheUpdatedStroke)
{
    // End sensor 1 on I0.0, end sensor 2 on I0.1, middle sensor on I0.2.
    const Columns sensors { { ElementColumn::Option, 1 }, { ElementColumn::Aux1, 1 },
        { ElementColumn::Aux2, 0 }, { ElementColumn::Aux4, 0 }, { ElementColumn::Aux3, 0 },
        { ElementColumn::Aux5, 1 } };
    const int symbol = PutActuator(11, 1, 10, 10, sensors);
    Params(symbol, { 10, 0, 2, 1, 0, 0, 0 });
    Start();
    Q(0, 0, 1);
    std::vector<int> rest, far, middle;
    for (int visit = 1; visit <= 110; ++visit) {
        Tick();
        rest.push_back(In(0, 0));
        far.push_back(In(0, 1));
        middle.push_back(In(0, 2));
    }
    // Counter 1 to 10 in the first ten visits: rest end; 45 to 55: middle; 100 and on: far end.
    EXPECT_EQ(rest[9], 1);
    EXPECT_EQ(rest[10], 0);
    EXPECT_EQ(middle[43], 0);
    EXPECT_EQ(middle[44], 1);
    EXPECT_EQ(middle[54], 1);
    EXPECT_EQ(middle[55], 0);
    EXPECT_EQ(far[98], 0);
    EXPECT_EQ(far[99], 1);
    EXPECT_EQ(far[109], 1);
}

TEST_F(LinearActuators, WindowsOfTheRealisticAndElectricStrokes)
{
    struct Case {
        int stroke;
        int rest, far, middle;
    };
    // A bistable realistic cylinder standing still (both latches cleared) at each stroke.
    for (const Case c : { Case { 10, 1, 0, 0 }, Case { 11, 0, 0, 0 }, Case { 150, 0, 0, 1 },
             Case { 200, 0, 0, 1 }, Case { 201, 0, 0, 0 }, Case { 339, 0, 0, 0 }, Case { 340, 0, 1, 0 } }) {
        NewScene();
        const int slot = PutActuator(32, 0, 1, 0,
            { { ElementColumn::Option, 2 }, { ElementColumn::Aux1, 2 }, { ElementColumn::Aux5, 1 } });
        Params(slot, { 0, 0, 2, 4, 0, 0, 0 });
        Start();
        Elements().Counter.Set(slot, c.stroke);
        Tick();
        EXPECT_EQ(In(0, 0), c.rest) << c.stroke;
        EXPECT_EQ(In(0, 1), c.far) << c.stroke;
        EXPECT_EQ(In(0, 2), c.middle) << c.stroke;
    }
}

TEST_F(LinearActuators, SensorsSharingAnInputAndSensorsNotFitted)
{
    // End sensor 1 fitted on I0.0, end sensor 2 and the middle sensor also on I0.0: the last
    // written (the middle sensor) decides. End sensor 2 on I1.0 with code 0 is never written.
    const int slot = PutActuator(13, 1, 1, 0, { { ElementColumn::Option, 1 }, { ElementColumn::Aux1, 1 } });
    Params(slot, { 0, 0, 0, 1, 0, 0, 0 });
    const int other = PutActuator(13, 1, 1, 0, { { ElementColumn::Aux1, 0 }, { ElementColumn::Aux3, 1 } });
    Start();
    SetIn(1, 0, 5);
    Elements().Counter.Set(slot, 175);
    Tick();
    EXPECT_EQ(In(0, 0), 1); // middle window, although neither end is active
    Elements().Counter.Set(slot, 345);
    Tick();
    EXPECT_EQ(In(0, 0), 0); // far end active, but the middle sensor came later
    EXPECT_EQ(In(1, 0), 5);
    (void)other;
}

TEST_F(LinearActuators, TheAnalogPositionWord)
{
    struct Case {
        int subtype, stroke;
        const char* params;
        int address, want;
    };
    for (const Case c : { Case { 11, 110, ".  0.  0.  0.0. 12.1.0", 12, 10230 },
             Case { 11, 110, ".  0.  0.  0.0. 12.1.1", 12, 53338 },
             Case { 30, 350, ".  0.  0.  0.0.  0.1.0", 0, 32550 },
             Case { 30, 350, ".  0.  0.  0.0.  4.0.0", 4, 777 },
             Case { 30, 350, ".  0.  0.  0.0.  4. .0", 4, 777 } }) {
        NewScene();
        const int slot = PutActuator(c.subtype, 1, 0);
        Text(slot, ElementColumn::ParamText, c.params);
        Start();
        State().Io.AnalogInputWords.Set(c.address, 777);
        Elements().Counter.Set(slot, c.stroke);
        Elements().ExtendLatch.Set(slot, 1); // held at its far end
        Tick();
        EXPECT_EQ(Word(c.address), c.want) << c.params;
    }
}

TEST_F(LinearActuators, NamedElementsMoveWithTheTravel)
{
    // A realistic cylinder 160 wide facing right: t = stroke x (41 / 5) / 45.
    const int cylinder = PutActuator(13, 1, 90, 0);
    Text(cylinder, ElementColumn::FileText2, "Rider");
    const int sensor = Put(ProximitySensor, 300, 110, 320, 130);
    Text(sensor, ElementColumn::Name, "Rider");
    const int lamp = Put(Lamp, 300, 150, 315, 165);
    Text(lamp, ElementColumn::Name, "Rider");
    const int other = Put(ProximitySensor, 400, 110, 420, 130);
    Text(cylinder, ElementColumn::Name, "Rider"); // its own name: it does not move itself
    Start();
    Q(0, 0, 1);
    Tick(); // painted from 0, then out to 90
    EXPECT_EQ(Column(sensor, ElementColumn::X1), 300);
    Tick(); // t = 90 x 8 / 45 = 16
    EXPECT_EQ(Column(sensor, ElementColumn::X1), 316);
    EXPECT_EQ(Column(sensor, ElementColumn::X2), 336);
    EXPECT_EQ(Column(lamp, ElementColumn::X1), 300);
    EXPECT_EQ(Column(other, ElementColumn::X1), 400);
    EXPECT_EQ(Column(cylinder, ElementColumn::X1), 100);
}

TEST_F(LinearActuators, ARealisticCylinderPushesWhileItMovesOrIsHeldOut)
{
    // Monostable, speed 90: t = 16 at stroke 90, 32 at 180.
    PutActuator(13, 0, 90, 90);
    Put(StorageBin, 0, 130, 1000, 140);
    Start();
    Workpiece(0, PaperBox, 262, 110, 282, 130);
    Q(0, 0, 1);
    Tick(2);
    EXPECT_EQ(WpX1(0), 276); // x2 + t, t = 16
    Tick();
    EXPECT_EQ(WpX1(0), 292);
    // The visit after the output drops still pushes (its latch on entry says out) with the rod at
    // 270 (t = 48); going back after that, the rod leaves the workpiece where it is.
    Q(0, 0, 0);
    Tick();
    EXPECT_EQ(WpX1(0), 308);
    Tick(3);
    EXPECT_EQ(WpX1(0), 308);
}

TEST_F(LinearActuators, AnUpwardCylinderHoldsAWorkpieceAboveItsTipOnlyWhileOut)
{
    const int slot = PutActuator(13, 1, 90, 90, { { ElementColumn::Orientation, 2 } });
    scene.X2.Set(slot, 142);
    scene.Y2.Set(slot, 260); // 42 x 160, upright: t = stroke x 8 / 45
    Start();
    Workpiece(0, PaperBox, 110, 80, 130, 100); // resting on its top edge
    Tick();
    EXPECT_EQ(WpY2(0), 112); // at stroke 0 it falls
    Workpiece(0, PaperBox, 110, 80, 130, 100);
    Elements().Counter.Set(slot, 90);
    Tick();
    // Put 12 pixels above the tip line (100 - 16), it falls back onto it in the same paint.
    EXPECT_EQ(WpY2(0), 100 - 16);
}

TEST_F(LinearActuators, AnAxisCarriesTheWorkpiecesOnItsCarriage)
{
    // A short realistic axis 200 wide with a middle-position valve: d = 18, t = stroke x 4 / 17.
    const int axis = Put(Actuator, 100, 100, 300, 154,
        { { ElementColumn::Variant, 14 }, { ElementColumn::Area, 2 }, { ElementColumn::Speed, 17 },
            { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 11 } });
    Params(axis, { 17, 0, 0, 0, 0, 0, 0 });
    Start();
    Workpiece(0, PaperBox, 120, 80, 140, 100); // on the carriage
    Workpiece(1, PaperBox, 500, 80, 520, 100); // elsewhere
    Tick();
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 1);
    EXPECT_EQ(WpX1(0), 120); // standing: it stays, its distance recorded
    EXPECT_EQ(Workpieces().WpHeld.Get(1), 0);
    Q(0, 0, 1);
    Tick(2); // the carriage moves 17 x 4 / 17 = 4 pixels in the second
    EXPECT_EQ(WpX1(0), 124);
    EXPECT_EQ(WpY1(0), 80);
    Tick();
    EXPECT_EQ(WpX1(0), 128);

    // Taken away from the band it is released and falls.
    Workpiece(0, PaperBox, 600, 80, 620, 100);
    Workpieces().SetCarrier(0, axis);
    Tick();
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 0);
}

TEST_F(LinearActuators, AnElectricAxisCarriesAndItsRodPushes)
{
    // Style 1 (30), 1000 wide on side 0: unit 20, t = stroke x 2; reference x1 + 205 + t.
    const int axis = Put(Actuator, 0, 100, 1000, 150,
        { { ElementColumn::Variant, 30 }, { ElementColumn::Speed, 100 }, { ElementColumn::Bit2, 1 },
            { ElementColumn::Shape, 11 } });
    Start();
    Workpiece(0, PaperBox, 230, 100, 250, 130); // below the band line y 118: on the carriage
    Workpiece(1, PaperBox, 300, 60, 320, 90); // above it
    Tick();
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 1);
    EXPECT_EQ(Workpieces().WpHeld.Get(1), 0);
    Q(0, 0, 1);
    Tick(2); // strokes 100 then 200; the workpiece follows the picture: 200 pixels at stroke 100
    EXPECT_EQ(WpX1(0), 430);
    EXPECT_EQ(Counter(axis), 200);
    Tick(2);
    EXPECT_EQ(Counter(axis), 350);

    // Style 3 on side 3 pushes down while it moves out.
    NewScene();
    Put(Actuator, 100, 100, 150, 300,
        { { ElementColumn::Variant, 34 }, { ElementColumn::Speed, 50 }, { ElementColumn::Orientation, 3 },
            { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 11 } });
    Put(StorageBin, 0, 340, 1000, 350);
    Start();
    Workpiece(0, PaperBox, 110, 300, 130, 320);
    Q(0, 0, 1);
    Tick(2); // unit 4: t = 50 x 4 / 10 = 20 at the second visit, onto the bin
    EXPECT_EQ(WpY1(0), 320);
}

TEST_F(LinearActuators, AVerticalAxisCarriesNoWorkpiece)
{
    Put(Actuator, 100, 100, 154, 300,
        { { ElementColumn::Variant, 14 }, { ElementColumn::Area, 2 }, { ElementColumn::Orientation, 2 } });
    Start();
    Workpiece(0, PaperBox, 110, 150, 130, 170);
    Tick();
    EXPECT_EQ(Workpieces().WpHeld.Get(0), 0);
}
