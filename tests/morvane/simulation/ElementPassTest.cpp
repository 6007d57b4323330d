#include "PlantFixture.h"

using namespace planttest;
using morvane::scene::ElementType::LimitSwitch;
using morvane::scene::ElementType::Motor;
using morvane::scene::ElementType::Pipe;
using morvane::scene::ElementType::StorageBin;

namespace {

class ElementPass : public PlantFixture {
protected:
    // A fixed-speed motor turning right on Q0.0: its frame counter shows every pass.
    int PutMotor() { return Put(Motor, 300, 300, 320, 320, { { ElementColumn::Shape, 1 } }); }
};

} // namespace

TEST_F(ElementPass, RunsOncePerTickInRunOnlyAndInConnectionModeAlike)
{
    const int motor = PutMotor();
    Start();
    Q(0, 0, 1);
    Tick(3);
    EXPECT_EQ(Counter(motor), 3);

    State().Modes.RunFlag = 0; // STOP: nothing steps
    Tick(2);
    EXPECT_EQ(Counter(motor), 3);

    State().Modes.RunFlag = 1;
    State().Modes.SimulationModeFlag = 0;
    State().Modes.ConnectionModeFlag = 1;
    Tick();
    EXPECT_EQ(Counter(motor), 0); // the fourth frame, then back to the first
    EXPECT_EQ(Elements().CurrentSlot, 100);
}

TEST_F(ElementPass, SkipsDeletedSlotsButEmptiesEveryPipe)
{
    const int motor = PutMotor();
    const int pipe = Put(Pipe, 10, 10, 100, 20);
    Start();
    Elements().Deleted.Set(motor, 1);
    Elements().Deleted.Set(pipe, 1);
    Elements().Counter.Set(pipe, 10);
    Q(0, 0, 1);
    Tick();
    EXPECT_EQ(Counter(motor), 0);
    EXPECT_EQ(Counter(pipe), 0);
}

TEST_F(ElementPass, LaterSlotsSeeThisPassAndHaveTheLastWord)
{
    // Two limit switches on I0.0: the one in slot 0 sees the box, the one in slot 1 does not.
    Put(LimitSwitch, 100, 100, 120, 120, { { ElementColumn::Orientation, 0 } });
    Put(LimitSwitch, 400, 100, 420, 120, { { ElementColumn::Orientation, 0 } });
    Put(StorageBin, 100, 130, 200, 140);
    Start();
    Workpiece(0, 0, 125, 100, 145, 130);
    Tick();
    EXPECT_EQ(In(0, 0), 0);

    // The other way round, the one that sees it decides.
    Elements().X1.Set(0, 400);
    Elements().X2.Set(0, 420);
    Elements().X1.Set(1, 100);
    Elements().X2.Set(1, 120);
    Tick();
    EXPECT_EQ(In(0, 0), 1);
}
