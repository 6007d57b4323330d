// Tanks hold their level within their capacity and report it; valves fill and drain them; pipes
// pass the flow on in slot order.
#include "PlantFixture.h"

#include <gmock/gmock.h>

using namespace planttest;
using namespace morvane::scene::ElementType;

namespace {

class Fluids : public PlantFixture {
protected:
    // A first-version liquid tank of capacity 1000 with its three switches on I0.0 (maximum),
    // I0.1 (middle), I0.2 (minimum) and its level as AIW6.
    int PutTank(
        int x1, int y1, int x2, int y2, const char* capacity = "1000", int style = 0, const char* range = "0")
    {
        const int slot = Put(Tank, x1, y1, x2, y2,
            { { ElementColumn::Shape, style }, { ElementColumn::Variant, 1 }, { ElementColumn::Speed, 1 },
                { ElementColumn::Bit2, 1 }, { ElementColumn::Option, 1 }, { ElementColumn::Aux2, 2 },
                { ElementColumn::Area, 1 }, { ElementColumn::Aux3, 6 } });
        Text(slot, ElementColumn::FileText, capacity);
        Text(slot, ElementColumn::ParamText, range);
        return slot;
    }
    // A vertical valve on Q0.0, flow 10.
    int PutValve(int x1, int y1, Columns more = {})
    {
        const int slot = Put(
            Valve, x1, y1, x1 + 40, y1 + 30, { { ElementColumn::Shape, 1 }, { ElementColumn::Aux1, 10 } });
        for (const auto& [column, value] : more)
            scene.Set(column, slot, value);
        return slot;
    }
};

} // namespace

TEST_F(Fluids, ATankReportsItsLevel)
{
    // The words are L x 32760 / K and L x 65520 / K + 32768 in integers, truncated: a full tank
    // reads the whole range. A capacity below 1 (from a scene file) holds 1: empty, it is not full.
    struct Case {
        int level;
        const char* capacity;
        const char* range;
        int wantLevel, wantMax, wantMiddle, wantMin, wantWord;
    };
    for (const Case c : { Case { 0, "1000", "0", 0, 0, 0, 0, 0 }, Case { 0, "1000", "1", 0, 0, 0, 0, 32768 },
             Case { 1, "1000", "0", 1, 0, 0, 1, 32 }, Case { 500, "1000", "0", 500, 0, 1, 1, 16380 },
             Case { 1000, "1000", "0", 1000, 1, 1, 1, 32760 },
             Case { 1200, "1000", "0", 1000, 1, 1, 1, 32760 }, Case { 500, "1000", "1", 500, 0, 1, 1, 65528 },
             Case { 1000, "1000", "1", 1000, 1, 1, 1, 98288 }, Case { 1, "1000", "1", 1, 0, 0, 1, 32833 },
             Case { 9999, "10000", "0", 9999, 0, 1, 1, 32756 },
             Case { 10000, "10000", "0", 10000, 1, 1, 1, 32760 }, Case { 2, "3", "1", 2, 0, 1, 1, 76448 },
             Case { 0, "0", "0", 0, 0, 0, 0, 0 }, Case { 0, "-5", "1", 0, 0, 0, 0, 32768 },
             Case { 5, "0", "0", 1, 1, 1, 1, 32760 }, Case { 5, "-5", "1", 1, 1, 1, 1, 98288 } }) {
        NewScene();
        const int tank = PutTank(100, 100, 160, 177, c.capacity, 0, c.range);
        Start();
        Elements().Counter.Set(tank, c.level);
        Tick();
        EXPECT_EQ(Counter(tank), c.wantLevel) << c.level << " of " << c.capacity;
        EXPECT_EQ(In(0, 0), c.wantMax) << c.level << " of " << c.capacity;
        EXPECT_EQ(In(0, 1), c.wantMiddle) << c.level << " of " << c.capacity;
        EXPECT_EQ(In(0, 2), c.wantMin) << c.level << " of " << c.capacity;
        EXPECT_EQ(Word(6), c.wantWord) << c.level << " of " << c.capacity;
    }
}

TEST_F(Fluids, ElementTextsAreBlackAfterARedCaption)
{
    // Every repaint draws the captions before the elements.
    const int caption = Put(Caption, 300, 40, 0, 0, { { ElementColumn::Variant, 0x0000FF } });
    Text(caption, ElementColumn::ParamText, "Tank T1");
    const int tank = PutTank(100, 100, 160, 177);
    scene.Set(ElementColumn::Aux5, tank, 1);
    const int display = Put(TextDisplay, 300, 100, 420, 140);
    Text(display, ElementColumn::ParamText, "FILLING");
    Start();
    Elements().Counter.Set(tank, 500);
    Tick();
    const auto pixels = [&](int x1, int y1, int x2, int y2, platform::Colour colour) {
        int count = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                count += runner->Picture().Pixel(x, y) == colour;
        return count;
    };
    constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
    ASSERT_GT(pixels(300, 40, 356, 57, Red), 10);
    // The level under the tank, the display's text on its panel.
    EXPECT_EQ(pixels(100, 177, 140, 194, Red), 0);
    EXPECT_GT(pixels(100, 177, 140, 194, platform::Black), 10);
    EXPECT_EQ(pixels(300, 100, 420, 140, Red), 0);
    EXPECT_GT(pixels(300, 100, 420, 140, platform::Black), 10);
}

TEST_F(Fluids, AnOpenValveDrainsTheTankAboveIt)
{
    // The valve's top edge in the tank's lowest 10 pixels; the tank holds 25.
    const int tank = PutTank(80, 100, 200, 310);
    const int valve = PutValve(100, 300);
    Start();
    Elements().Counter.Set(tank, 25);
    painttest::Blits drawn = TickDrawing();
    EXPECT_EQ(Counter(tank), 25); // closed
    EXPECT_THAT(NamesAt(drawn, 100, 300), ::testing::ElementsAre("VAL_VER_DES"));
    Q(0, 0, 1);
    drawn = TickDrawing();
    EXPECT_EQ(Counter(tank), 15);
    EXPECT_EQ(Counter(valve), 10); // fed by the tank from now on
    EXPECT_THAT(NamesAt(drawn, 100, 300), ::testing::ElementsAre("VAL_VER_ACT_1")); // drawn before it drained
    drawn = TickDrawing();
    EXPECT_EQ(Counter(tank), 5);
    EXPECT_THAT(NamesAt(drawn, 100, 300), ::testing::ElementsAre("VAL_VER_ACT"));
    Tick();
    EXPECT_EQ(Counter(tank), 0);
    EXPECT_EQ(Counter(valve), 0); // the tank ran empty: the valve is fed no longer
}

TEST_F(Fluids, AFedValveFillsTheTankUnderIt)
{
    // The valve's bottom edge (105) in the tank's top 10 pixels; a supply behind it.
    const int tank = PutTank(80, 100, 200, 310);
    PutValve(100, 75, { { ElementColumn::Aux2, 1 } });
    const int dry = PutValve(140, 75);
    Start();
    Q(0, 0, 1);
    Tick(3);
    EXPECT_EQ(Counter(tank), 30); // the valve without a supply adds nothing
    Elements().Counter.Set(tank, 9995);
    Text(tank, ElementColumn::FileText, "");
    Elements().FileText.Set(tank, "20000");
    Tick();
    EXPECT_EQ(Counter(tank), 10000); // no tank holds more
    (void)dry;
}

TEST_F(Fluids, AHandOpenedValveAndAnAnalogOne)
{
    struct Case {
        int word, bipolar, wantOpening;
    };
    // Flow 10 taken at RUN; unipolar word 0 gives 0.0003 (closed), 2949 gives 0.9003, 32767 gives 10.
    for (const Case c : { Case { 0, 0, 0 }, Case { 2949, 0, 1 }, Case { 32767, 0, 11 }, Case { 0, 1, 6 } }) {
        NewScene();
        const int valve = PutValve(100, 100,
            { { ElementColumn::Variant, 1 }, { ElementColumn::Aux3, 4 },
                { ElementColumn::Option, c.bipolar } });
        Start();
        Aqw(4, c.word);
        Tick();
        EXPECT_EQ(Column(valve, ElementColumn::Aux4), c.wantOpening) << c.word;
    }
    // A click opens it whatever its output; RUN (and STOP) close it again.
    NewScene();
    const int valve = PutValve(100, 100);
    Start();
    runner->Press(120, 110);
    EXPECT_EQ(Column(valve, ElementColumn::Speed), 1);
    const painttest::Blits drawn = TickDrawing();
    EXPECT_THAT(NamesAt(drawn, 100, 100), ::testing::ElementsAre("VAL_VER_ACT_1"));
}

TEST_F(Fluids, PipesPassTheFlowInSlotOrderAndIntoTheTankBelow)
{
    // A fed horizontal valve (110, 290, 140, 330) and horizontal pipes to its right, then a
    // corner (orientation 2: left and bottom legs) and a vertical pipe down into a tank.
    const int valve
        = Put(Valve, 110, 290, 140, 330, { { ElementColumn::Aux1, 10 }, { ElementColumn::Aux2, 1 } });
    const int first = Put(Pipe, 140, 310, 300, 320);
    const int second = Put(Pipe, 300, 310, 400, 320);
    const int corner
        = Put(Pipe, 400, 310, 420, 330, { { ElementColumn::Shape, 2 }, { ElementColumn::Orientation, 2 } });
    const int down = Put(Pipe, 410, 330, 420, 405, { { ElementColumn::Shape, 1 } });
    const int tank = PutTank(380, 400, 500, 600);
    Start();
    Tick();
    EXPECT_EQ(Counter(first), 0); // closed: the pipes stay empty
    Q(0, 0, 1);
    Tick();
    EXPECT_EQ(Counter(first), 10);
    EXPECT_EQ(Counter(second), 10);
    EXPECT_EQ(Counter(corner), 10);
    EXPECT_EQ(Counter(down), 10);
    EXPECT_EQ(Counter(tank), 10);
    Q(0, 0, 0);
    Tick();
    EXPECT_EQ(Counter(down), 0);
    EXPECT_EQ(Counter(tank), 10);
    (void)valve;
}

TEST_F(Fluids, APipeFedOnlyByALaterSlotStaysEmpty)
{
    const int right = Put(Pipe, 100, 0, 200, 10);
    const int left = Put(Pipe, 0, 0, 100, 10);
    Put(Valve, -30, -20, 0, 20,
        { { ElementColumn::Aux1, 10 }, { ElementColumn::Aux2, 1 }, { ElementColumn::Speed, 0 } });
    Start();
    Q(0, 0, 1);
    const painttest::Blits drawn = TickDrawing();
    EXPECT_EQ(Counter(left), 10);
    EXPECT_THAT(NamesAt(drawn, 100, 0), ::testing::ElementsAre("TUBO_HOR_OFF"));
    (void)right;
}
