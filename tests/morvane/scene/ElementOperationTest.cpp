#include "morvane/scene/ElementOperation.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/SelectionGeometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvane::scene;

namespace {

class Operating : public ::testing::Test {
protected:
    MorvaneState state;
    ElementOperation op { state };

    int Put(int slot, int type, SceneRect r, int byte = 0, int bit = 0)
    {
        ElementTable& t = state.Elements;
        t.Type.Set(slot, type);
        t.Id.Set(slot, slot);
        SetSlotRect(t, slot, r);
        t.Byte.Set(slot, byte);
        t.Bit.Set(slot, bit);
        return slot;
    }
    int In(int byte, int bit) const { return state.Io.InputBitImage.Get(byte, bit); }
    // The input bits from byte.bit on, as a string of 0 and 1.
    std::string Bits(int byte, int bit, int count) const
    {
        std::string s;
        for (int n = 0; n < count; ++n)
            s += static_cast<char>('0' + state.Io.InputBitImage.GetAfter(byte, bit, n));
        return s;
    }
    ElementTable& T() { return state.Elements; }
};

} // namespace

TEST_F(Operating, ContactsAreHeldWhilePressedAndSwitchesFlip)
{
    const int button = Put(0, ElementType::PushButton, { 0, 0, 30, 30 }, 0, 0);
    const int closed = Put(1, ElementType::PushButton, { 100, 0, 130, 30 }, 0, 1);
    T().Option.Set(closed, 1);
    const int toggle = Put(2, ElementType::ToggleSwitch, { 0, 0, 30, 30 }, 0, 2); // under the button
    const int limit = Put(3, ElementType::LimitSwitch, { 200, 0, 230, 20 }, 1, 0);
    const int sensor = Put(4, ElementType::ColourSensor, { 300, 0, 320, 20 }, 1, 1);
    T().Option.Set(sensor, 1);
    state.Io.InputBitImage.Set(0, 1, 1);
    state.Io.InputBitImage.Set(1, 1, 1);

    const OperationRepaint pressed = op.Press({ 10, 10 });
    EXPECT_EQ(In(0, 0), 1) << "button held";
    EXPECT_EQ(In(0, 2), 1) << "the switch under it flips";
    EXPECT_EQ(pressed.Areas.size(), 2u);
    op.Release({ 10, 10 });
    EXPECT_EQ(In(0, 0), 0);
    EXPECT_EQ(In(0, 2), 1) << "a switch stays";
    op.Press({ 10, 10 });
    EXPECT_EQ(In(0, 2), 0);
    op.Release({ 10, 10 });

    op.Press({ 110, 10 });
    EXPECT_EQ(In(0, 1), 0) << "a normally closed button opens while held";
    op.Release({ 140, 10 });
    EXPECT_EQ(In(0, 1), 0) << "released outside it stays pressed";
    op.Release({ 110, 10 });
    EXPECT_EQ(In(0, 1), 1);

    const OperationRepaint limitPressed = op.Press({ 210, 10 });
    EXPECT_EQ(In(1, 0), 1);
    EXPECT_EQ(T().Area.Get(limit), 1) << "held by hand";
    ASSERT_EQ(limitPressed.Areas.size(), 1u);
    EXPECT_TRUE(limitPressed.Areas[0].Erase);
    op.Release({ 210, 10 });
    EXPECT_EQ(In(1, 0), 0);
    EXPECT_EQ(T().Area.Get(limit), 1) << "the simulation lets go of it";
    op.Press({ 310, 10 });
    EXPECT_EQ(In(1, 1), 0);
    EXPECT_EQ(T().Area.Get(sensor), 0);
    (void)button;
    (void)toggle;
}

TEST_F(Operating, SelectorsStepThroughTheirPositions)
{
    struct Case {
        int positions, start;
        std::string startBits;
        bool forward;
        int position;
        std::string bits;
    };
    const std::vector<Case> cases {
        { 1, 0, "0", true, 0, "1" }, { 1, 0, "1", false, 0, "0" }, { 2, 0, "01", true, 0, "10" },
        { 2, 0, "10", false, 0, "01" }, { 3, 2, "001", true, 0, "100" }, { 3, 0, "100", false, 2, "001" },
        { 4, 3, "0001", true, 0, "1000" }, { 4, 3, "0001", false, 2, "0010" },
        { 4, 9, "0000", false, 3, "0001" }, // a position from a file outside the switch
    };
    for (const Case& c : cases) {
        MorvaneState fresh;
        ElementTable& t = fresh.Elements;
        t.Type.Set(0, ElementType::SelectorSwitch);
        SetSlotRect(t, 0, { 0, 0, 25, 25 });
        t.Byte.Set(0, 0);
        t.Bit.Set(0, 6); // 0.6, 0.7, 1.0, 1.1
        t.Option.Set(0, c.positions);
        t.Counter.Set(0, c.start);
        for (std::size_t n = 0; n < c.startBits.size(); ++n)
            fresh.Io.InputBitImage.SetAfter(0, 6, static_cast<int>(n), c.startBits[n] - '0');
        ElementOperation o(fresh);
        if (c.forward)
            o.Press({ 5, 5 });
        else
            o.StepSelectorsBack({ 5, 5 });
        std::string bits;
        for (int n = 0; n < c.positions; ++n)
            bits += static_cast<char>('0' + fresh.Io.InputBitImage.GetAfter(0, 6, n));
        EXPECT_EQ(bits, c.bits) << c.positions << (c.forward ? " forward" : " back") << " from " << c.start;
        if (c.positions >= 3) {
            EXPECT_EQ(t.Counter.Get(0), c.position) << c.positions << " from " << c.start;
        }
    }
}

TEST_F(Operating, AKeypadPressesOneKeyAndReleasesEveryKeyUnderThePoint)
{
    // 3 rows x 4 columns, 100 x 75: keys 25 x 25, inputs from 0.6 on.
    const int keypad = Put(0, ElementType::Keypad, { 0, 0, 100, 75 }, 0, 6);
    T().Aux1.Set(keypad, 3);
    T().Aux2.Set(keypad, 4);
    op.Press({ 10, 30 }); // row 2, column 1: key 4 = 1.2
    EXPECT_EQ(Bits(0, 6, 12), "000010000000");
    EXPECT_EQ(In(1, 2), 1);
    op.Release({ 10, 30 });
    EXPECT_EQ(In(1, 2), 0);
    op.Press({ 25, 25 }); // on the corner of four keys: the first in row order only
    EXPECT_EQ(Bits(0, 6, 12), "100000000000");
    op.Press({ 25, 50 }); // row 2, column 1
    EXPECT_EQ(Bits(0, 6, 12), "100010000000");
    op.Release({ 25, 25 }); // every key whose cell holds the point
    EXPECT_EQ(Bits(0, 6, 12), "000000000000");

    // No rows: the keypad does nothing (no division by zero).
    T().Aux1.Set(keypad, 0);
    op.Press({ 10, 10 });
    EXPECT_EQ(Bits(0, 6, 12), "000000000000");
}

TEST_F(Operating, BcdDigitsStepUpAndDownThroughZero)
{
    // Two digits of 22 x 40 at byte 0 bit 0; quarter 10.
    const int bcd = Put(0, ElementType::BcdSwitch, { 0, 0, 44, 40 }, 0, 0);
    T().Aux1.Set(bcd, 1);
    T().Aux2.Set(bcd, 2);
    state.Io.InputBitImage.Unpack(0, 0b1001); // digit 1 shows 9
    EXPECT_TRUE(op.Press({ 5, 5 }).WholeView);
    EXPECT_EQ(Bits(0, 0, 8), "00000000") << "9 up is 0";
    op.Press({ 5, 35 });
    EXPECT_EQ(Bits(0, 0, 8), "10010000") << "0 down is 9";
    op.Press({ 30, 5 });
    EXPECT_EQ(Bits(0, 0, 8), "10011000") << "the second digit";
    op.Press({ 30, 20 });
    EXPECT_EQ(Bits(0, 0, 8), "10011000") << "the middle steps nothing";

    // A quarter of 0: the up step and then the down step.
    SetSlotRect(T(), bcd, { 0, 0, 44, 3 });
    op.Press({ 5, 0 });
    EXPECT_EQ(Bits(0, 0, 4), "1001");
}

TEST_F(Operating, PotentiometersFollowTheDragInTheirRanges)
{
    const int slide = Put(0, ElementType::Potentiometer, { 0, 0, 40, 80 }, 10); // vertical, word 10
    const int bipolar = Put(1, ElementType::Potentiometer, { 100, 0, 180, 40 }, 12);
    T().Option.Set(bipolar, 1);
    T().Shape.Set(bipolar, 1);
    const int knob = Put(2, ElementType::Potentiometer, { 200, 0, 240, 40 }, 14);
    T().Option.Set(knob, 2);
    const int number = Put(3, ElementType::Potentiometer, { 300, 0, 390, 27 }, 16);
    T().Option.Set(number, 3);
    PlantIo::AnalogWords& words = state.Io.AnalogInputWords;

    op.Press({ 10, 40 });
    EXPECT_EQ(state.Edit.PotDragState, 1);
    EXPECT_EQ(words.Get(10), 0) << "a press moves nothing";
    op.Drag({ 10, 0 });
    EXPECT_EQ(words.Get(10), 32760) << "span 60, factor 546";
    op.Drag({ 10, 80 });
    EXPECT_EQ(words.Get(10), 0);
    op.Drag({ 10, 40 });
    EXPECT_EQ(words.Get(10), 30 * 546);

    // Bipolar horizontal: span 60, factor 65520 / 60 = 1092.
    op.Drag({ 100, 20 });
    EXPECT_EQ(words.Get(12), 32768) << "the low end";
    op.Drag({ 180, 20 });
    EXPECT_EQ(words.Get(12), 60 * 1092 - 32768);

    // The knob: centre (220, 23), 270 degrees clockwise from 45 below the left, 121 a degree.
    op.Drag({ 220, 0 });
    EXPECT_NEAR(words.Get(14), 135 * 121, 1) << "straight up";
    op.Drag({ 200, 23 - 20 });
    EXPECT_NEAR(words.Get(14), 90 * 121, 1) << "45 degrees up on the left";
    EXPECT_EQ(state.Edit.RotaryDragPoint, (ScenePoint { 200, 3 }));
    op.Drag({ 200, 40 });
    EXPECT_NEAR(words.Get(14), (45 - 40.36) * 121, 2) << "40 degrees below the left";
    op.Drag({ 205, 40 });
    EXPECT_EQ(words.Get(14), 0) << "past 45 degrees below the left";
    op.Drag({ 235, 40 });
    EXPECT_EQ(words.Get(14), 32765) << "past 45 degrees below the right: the top of the range";

    // The number entry's buttons are held, but nothing moves it.
    op.Press({ 380, 10 });
    EXPECT_EQ(state.Edit.PotDragState, 2);
    op.Press({ 380, 18 });
    EXPECT_EQ(state.Edit.PotDragState, 3);
    EXPECT_TRUE(op.Drag({ 10, 40 }).Areas.empty()) << "no drag while a button is held";

    // A slide without span does nothing.
    SetSlotRect(T(), slide, { 0, 0, 40, 0 });
    state.Edit.PotDragState = 1;
    words.Set(10, 7);
    op.Drag({ 10, 0 });
    EXPECT_EQ(words.Get(10), 7);
}

TEST_F(Operating, ValvesFeedersAndInputPicturesAnswerThePress)
{
    const int valve = Put(0, ElementType::Valve, { 0, 0, 30, 40 });
    const int feeder = Put(1, ElementType::Feeder, { 100, 0, 130, 30 });
    const int picture = Put(2, ElementType::Picture, { 200, 0, 225, 25 }, 2, 3);
    const int photo = Put(3, ElementType::Picture, { 300, 0, 325, 25 }, 2, 4);
    T().Variant.Set(photo, 1);
    const int lamp = Put(4, ElementType::Lamp, { 400, 0, 415, 15 }, 2, 5);
    op.Press({ 5, 5 });
    EXPECT_EQ(T().Speed.Get(valve), 1);
    op.Press({ 5, 5 });
    EXPECT_EQ(T().Speed.Get(valve), 0);
    op.Press({ 105, 5 });
    EXPECT_EQ(T().Option.Get(feeder), 1);
    op.Press({ 205, 5 });
    EXPECT_EQ(In(2, 3), 1);
    op.Release({ 205, 5 });
    EXPECT_EQ(In(2, 3), 0);
    EXPECT_TRUE(op.Press({ 305, 5 }).Areas.empty()) << "a photo is no input";
    EXPECT_TRUE(op.Press({ 405, 5 }).Areas.empty()) << "a lamp is the PLC's";
    EXPECT_EQ(In(2, 5), 0);
    (void)picture;
    (void)lamp;
}
