// Doors open and close by their step and report their positions one pass behind the motion.
#include "PlantFixture.h"

#include <vector>

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

// A door opening on Q0.0 and closing on Q0.1; closed input I1.0, open input I1.1, both fitted.
class Doors : public PlantFixture {
protected:
    int PutDoor(int kind, int speed)
    {
        return Put(Door, 100, 100, 200, 200,
            { { ElementColumn::Bit2, 1 }, { ElementColumn::Orientation, 1 }, { ElementColumn::Variant, 0 },
                { ElementColumn::Shape, 1 }, { ElementColumn::Option, 1 }, { ElementColumn::Aux1, 1 },
                { ElementColumn::Aux2, 1 }, { ElementColumn::Aux3, kind }, { ElementColumn::Speed, speed } });
    }
};

} // namespace

TEST_F(Doors, AShutterOpensInTwentyFourPassesAndReportsOnePassLate)
{
    const int door = PutDoor(0, 50);
    Start();
    EXPECT_EQ(In(1, 0), 1); // Simulation put it closed
    Q(0, 0, 1);
    std::vector<int> closedAt, openAt;
    for (int pass = 1; pass <= 26; ++pass) {
        Tick();
        if (In(1, 0) == 0 && closedAt.empty())
            closedAt.push_back(pass);
        if (In(1, 1) == 1 && openAt.empty())
            openAt.push_back(pass);
    }
    EXPECT_EQ(Counter(door), 120);
    // Stroke 5 after the first pass: the closed input goes at the third (10 on entry); open
    // from 111, which the 24th pass reaches (115), reported in the 24th's successor.
    EXPECT_EQ(closedAt, (std::vector<int> { 3 }));
    EXPECT_EQ(openAt, (std::vector<int> { 24 }));

    Q(0, 1, 1); // both on: it stands
    Tick();
    EXPECT_EQ(Counter(door), 120);
}

TEST_F(Doors, StepsThresholdsAndLimitsByKind)
{
    struct Case {
        int kind, speed, from;
        int wantStroke;
        int wantOpen; // the open input after one more pass
    };
    for (const Case c : { Case { 1, 15, 99, 100, 1 }, Case { 1, 5, 98, 99, 0 }, Case { 6, 100, 125, 130, 1 },
             Case { 4, 50, 158, 163, 1 }, Case { 4, 50, 155, 160, 0 } }) {
        NewScene();
        const int door = PutDoor(c.kind, c.speed);
        Start();
        Elements().Counter.Set(door, c.from);
        Q(0, 0, 1);
        Tick();
        EXPECT_EQ(Counter(door), c.wantStroke) << c.kind << " from " << c.from;
        Q(0, 0, 0);
        Tick();
        EXPECT_EQ(In(1, 1), c.wantOpen) << c.kind << " from " << c.from;
    }
}

TEST_F(Doors, ClosingAndSensorsNotFitted)
{
    const int door = PutDoor(2, 100);
    scene.Aux1.Set(door, 0); // no closed sensor: I1.0 is someone else's
    Start();
    SetIn(1, 0, 7);
    Elements().Counter.Set(door, 25);
    Q(0, 1, 1);
    Tick(3);
    EXPECT_EQ(Counter(door), 0);
    EXPECT_EQ(In(1, 0), 7);
}
