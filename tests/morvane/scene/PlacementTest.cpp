/*
 * Exercises PlaceElement, which stores the armed PlacementKind into one ElementTable slot. It uses
 * the anchor in Edit.PlacementRect, the release point and the values in EditBuffer. The tests
 * cover the size each kind gets for a click or a drag, the once-only conveyor default size and
 * reshaping by orientation, and which columns each kind writes. They also cover picture indexing,
 * disarming for any kind, and saturation at huge coordinates.
 */
#include "morvane/scene/Placement.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"

#include <gtest/gtest.h>

#include <functional>

using namespace morvane::scene;

namespace {

// The stored corners of one slot after placing; x1, y1 is the anchor.
struct Placed {
    int x1, y1, x2, y2;
};

// Arms `kind`, anchors at (100, 200) and places with the point `dx`, `dy` away.
Placed Place(MorvaneState& state, int kind, int dx, int dy, int slot = 0)
{
    // PlaceElement acts on the armed kind and sets PlacementKind back to 0 once it has placed.
    state.PlacementKind = kind;
    // Only Left and Top form the anchor; Right and Bottom start at 0, and the final corner is
    // written back into them.
    state.Edit.PlacementRect = { 100, 200, 0, 0 };
    PlaceElement(state, 100 + dx, 200 + dy, slot);
    const ElementTable& t = state.Elements;
    return { t.X1.Get(slot), t.Y1.Get(slot), t.X2.Get(slot), t.Y2.Get(slot) };
}

// One row: the EditBuffer setup before placing, the release point's offset from the anchor, and
// the expected width and height.
struct SizeCase {
    const char* what;
    int kind;
    std::function<void(ElementEditBuffer&)> buffer;
    int dx, dy;
    int width, height;
};

} // namespace

TEST(Placement, ClicksGiveEachKindItsDefaultSizeAndDragsKeepTheirRectangle)
{
    // For kinds whose size does not depend on the edit buffer.
    const auto none = [](ElementEditBuffer&) {};
    // A zero offset is a click and gives the kind's default size, such as 25 by 25 for a toggle
    // switch. Some kinds keep a dragged rectangle, like the 100 by 10 toggle switch, though a
    // short drag up and left still gets the default. Others ignore the drag: the dragged valve and
    // number display get 30 by 40 and 90 by 27. Pipes keep only their length along the shape, and
    // the slanted storage bin becomes square from its width. Where no size rule applies, as for
    // limit switch orientation 5 or actuator variant 26, the drag stays.
    const std::vector<SizeCase> cases {
        { "toggle switch click", ElementType::ToggleSwitch, none, 0, 0, 25, 25 },
        { "toggle switch drag 100 x 10", ElementType::ToggleSwitch, none, 100, 10, 100, 10 },
        { "small drag up and left", ElementType::ToggleSwitch, none, -20, -24, 25, 25 },
        { "drag 25 right, 5 down", ElementType::Lamp, none, 25, 5, 25, 5 },
        { "keypad 3 x 4", ElementType::Keypad, [](auto& b) { b.Aux1 = 3, b.Aux2 = 4; }, 0, 0, 100, 75 },
        { "keypad without rows", ElementType::Keypad, [](auto& b) { b.Aux1 = 0, b.Aux2 = 4; }, 3, 3, 0, 0 },
        { "BCD 4 digits", ElementType::BcdSwitch, [](auto& b) { b.Aux2 = 4; }, 0, 0, 44, 33 },
        { "7-segment 2 digits", ElementType::SevenSegment, [](auto& b) { b.Aux2 = 2; }, 0, 0, 30, 20 },
        { "limit switch upright", ElementType::LimitSwitch, [](auto& b) { b.Orientation = 3; }, 0, 0, 11,
            23 },
        { "limit switch, no such side", ElementType::LimitSwitch, [](auto& b) { b.Orientation = 5; }, 4, 6, 4,
            6 },
        { "colour sensor, square view", ElementType::ColourSensor,
            [](auto& b) { b.Orientation = 2, b.Variant = 1; }, 0, 0, 20, 20 },
        { "slot sensor across", ElementType::SlotSensor, [](auto& b) { b.Orientation = 1; }, 0, 0, 20, 10 },
        { "potentiometer knob", ElementType::Potentiometer, [](auto& b) { b.Option = 2; }, 0, 0, 35, 35 },
        { "graphic display pointer", ElementType::GraphicDisplay, [](auto& b) { b.Option = 2; }, 0, 0, 70,
            35 },
        { "number display, dragged", ElementType::GraphicDisplay, [](auto& b) { b.Option = 3; }, 300, 120, 90,
            27 },
        { "number entry, clicked", ElementType::Potentiometer, [](auto& b) { b.Option = 3; }, 0, 0, 90, 27 },
        { "motor upright", ElementType::Motor, [](auto& b) { b.Orientation = 3; }, 0, 0, 25, 45 },
        { "cylinder 11 upright", ElementType::Actuator, [](auto& b) { b.Variant = 11, b.Orientation = 2; }, 0,
            0, 20, 60 },
        { "cylinder 23", ElementType::Actuator, [](auto& b) { b.Variant = 23, b.Orientation = 0; }, 0, 0, 70,
            15 },
        { "rotary actuator", ElementType::Actuator, [](auto& b) { b.Variant = 230, b.Orientation = 1; }, 0, 0,
            50, 30 },
        { "gripper", ElementType::Actuator, [](auto& b) { b.Variant = 300; }, 0, 0, 25, 25 },
        { "electric axis", ElementType::Actuator, [](auto& b) { b.Variant = 33; }, 0, 0, 50, 25 },
        { "aluminium profile", ElementType::Actuator, [](auto& b) { b.Variant = 55; }, 0, 0, 100, 25 },
        { "pneumatic axis 26 keeps its click", ElementType::Actuator, [](auto& b) { b.Variant = 26; }, 3, 4,
            3, 4 },
        { "valve, dragged", ElementType::Valve, [](auto& b) { b.Shape = 0; }, 200, 200, 30, 40 },
        { "valve upright", ElementType::Valve, [](auto& b) { b.Shape = 1; }, 0, 0, 40, 30 },
        { "horizontal pipe keeps its length", ElementType::Pipe, [](auto& b) { b.Shape = 0; }, 150, 60, 150,
            10 },
        { "vertical pipe keeps its height", ElementType::Pipe, [](auto& b) { b.Shape = 1; }, 60, 150, 10,
            150 },
        { "corner pipe", ElementType::Pipe, [](auto& b) { b.Shape = 2; }, 90, 90, 20, 20 },
        { "slanted storage bin is square", ElementType::StorageBin, [](auto& b) { b.Orientation = 2; }, 80,
            30, 80, 80 },
        { "flat storage bin", ElementType::StorageBin, [](auto& b) { b.Orientation = 0; }, 0, 0, 50, 10 },
        { "lift", ElementType::Lift, none, 0, 0, 226, 610 },
        { "building", ElementType::Building, none, 0, 0, 672, 659 },
        { "door", ElementType::Door, none, 1, 1, 80, 65 },
    };
    // A fresh MorvaneState per case, so slot 0 starts empty and nothing carries over between rows.
    for (const SizeCase& c : cases) {
        MorvaneState state;
        c.buffer(state.EditBuffer);
        const Placed p = Place(state, c.kind, c.dx, c.dy);
        EXPECT_EQ(p.x1, 100) << c.what;
        EXPECT_EQ(p.y1, 200) << c.what;
        EXPECT_EQ(p.x2 - p.x1, c.width) << c.what;
        EXPECT_EQ(p.y2 - p.y1, c.height) << c.what;
        // Every case ends disarmed.
        EXPECT_EQ(state.PlacementKind, 0) << c.what;
        EXPECT_EQ(state.Elements.Type.Get(0), c.kind) << c.what;
    }
}

TEST(Placement, ADragUpOrLeftCountsAsSmallUnlessTheOtherWayIsLarge)
{
    MorvaneState state;
    // Both offsets are negative, so the drag counts as small and the corner becomes anchor plus
    // the 25 by 25 default: (125, 225).
    Placed p = Place(state, ElementType::ToggleSwitch, -40, -90);
    EXPECT_EQ(p.x2, 125);
    EXPECT_EQ(p.y2, 225);
    // Only the horizontal offset is negative; with 30 down the drag is kept as given, so x2 of 60
    // lies left of x1 of 100.
    p = Place(state, ElementType::ToggleSwitch, -40, 30);
    EXPECT_EQ(p.x2, 60); // below x1: kept so
    EXPECT_EQ(p.y2, 230);
    // The final corner also goes back into the placement rectangle.
    EXPECT_EQ(state.Edit.PlacementRect.Right, 60);
}

TEST(Placement, TheConveyorTakesItsDefaultSizeOnlyOnceAfterItsCommand)
{
    MorvaneState state;
    // With the flag set, one placement gives a 100 by 21 conveyor and clears the flag.
    state.ConveyorDefaultSizeFlag = 1;
    Placed p = Place(state, ElementType::Conveyor, 0, 0);
    EXPECT_EQ(p.x2 - p.x1, 100);
    EXPECT_EQ(p.y2 - p.y1, 21);
    EXPECT_EQ(state.ConveyorDefaultSizeFlag, 0);

    // In slot 1 with the flag cleared, the 5 by 3 drag is kept.
    p = Place(state, ElementType::Conveyor, 5, 3, 1); // without the flag: the tiny click stays
    EXPECT_EQ(p.x2 - p.x1, 5);
    EXPECT_EQ(p.y2 - p.y1, 3);

    // A new slanted conveyor counts as turned from horizontal: 0.7 times its default width.
    state.ConveyorDefaultSizeFlag = 1;
    state.EditBuffer.Orientation = 4;
    // With orientation 4 and the flag set, the default becomes 49 by 49.
    p = Place(state, ElementType::Conveyor, 0, 0, 2);
    EXPECT_EQ(p.x2 - p.x1, 49);
    EXPECT_EQ(p.y2 - p.y1, 49);
}

TEST(Placement, EditingAConveyorsOrientationReshapesIt)
{
    MorvaneState state;
    state.EditBuffer.Orientation = 0;
    // Slot 0 starts as a horizontal conveyor dragged 200 by 30, with the default-size flag unset.
    Place(state, ElementType::Conveyor, 200, 30);
    // Edited in place: anchored at its own corner, placed with its own corner.
    const auto edit = [&](int orientation) {
        ElementTable& t = state.Elements;
        state.EditBuffer.Orientation = orientation;
        state.PlacementKind = ElementType::Conveyor;
        // Anchoring at the slot's own top-left and releasing at its bottom-right makes the current
        // rectangle the drag, so only the orientation changes it.
        state.Edit.PlacementRect = { t.X1.Get(0), t.Y1.Get(0), 0, 0 };
        PlaceElement(state, t.X2.Get(0), t.Y2.Get(0), 0);
        return Placed { t.X1.Get(0), t.Y1.Get(0), t.X2.Get(0), t.Y2.Get(0) };
    };
    // Horizontal to slanted: 0.7 times the 200 width gives 140 on both sides.
    Placed p = edit(7);
    EXPECT_EQ(p.x2 - p.x1, 140);
    EXPECT_EQ(p.y2 - p.y1, 140);
    p = edit(5); // slanted to slanted: unchanged
    EXPECT_EQ(p.x2 - p.x1, 140);
    // Slanted back to orientation 6: 140 divided by 0.7 gives the 200 width back, with a height of
    // 42.
    p = edit(6);
    EXPECT_EQ(p.x2 - p.x1, 200);
    EXPECT_EQ(p.y2 - p.y1, 42);
}

TEST(Placement, EachKindStoresItsOwnColumnsAndLeavesTheRestOfAReusedSlot)
{
    MorvaneState state;
    ElementTable& t = state.Elements;
    // An undone element's leftovers in slot 0.
    t.Deleted.Set(0, 1);
    t.Orientation.Set(0, 3);
    t.Speed.Set(0, 77);
    t.ParamText.Set(0, "left");
    t.Counter.Set(0, 12);
    t.GroupMark.Set(0, 1);
    t.RunX1.Set(0, 9);

    // The buffer holds a value for nearly every column, so the checks show which ones a lamp
    // copies.
    ElementEditBuffer& b = state.EditBuffer;
    b.Name = "H1";
    b.Area = 1;
    b.Byte = 2;
    b.Bit = 5;
    b.Option = 1;
    b.Orientation = 2;
    b.Variant = 4;
    b.Shape = 1;
    b.Speed = 50;
    b.ParamText = "new";
    Place(state, ElementType::Lamp, 0, 0);

    // Placing clears the Deleted mark and sets Id to 0 in the reused slot.
    EXPECT_EQ(t.Deleted.Get(0), 0);
    EXPECT_EQ(t.Id.Get(0), 0);
    EXPECT_EQ(t.Name.Get(0), "H1");
    EXPECT_EQ(t.Area.Get(0), 1);
    EXPECT_EQ(t.Byte.Get(0), 2);
    EXPECT_EQ(t.Bit.Get(0), 5);
    EXPECT_EQ(t.Option.Get(0), 1);
    EXPECT_EQ(t.Variant.Get(0), 4);
    EXPECT_EQ(t.Shape.Get(0), 1);
    // A lamp stores neither orientation, speed nor texts; the run columns, the group mark and
    // the counter are never touched.
    EXPECT_EQ(t.Orientation.Get(0), 3);
    EXPECT_EQ(t.Speed.Get(0), 77);
    EXPECT_EQ(t.ParamText.Get(0), "left");
    EXPECT_EQ(t.Counter.Get(0), 12);
    EXPECT_EQ(t.GroupMark.Get(0), 1);
    EXPECT_EQ(t.RunX1.Get(0), 9);

    // A pipe stores only its orientation and shape; a door no area.
    b.Area = 1;
    // The door leaves slot 1's Area of 8 although the buffer's Area is 1, yet it does store the
    // buffer's speed of 50.
    t.Area.Set(1, 8);
    Place(state, ElementType::Door, 0, 0, 1);
    EXPECT_EQ(t.Area.Get(1), 8);
    EXPECT_EQ(t.Speed.Get(1), 50);
    t.Byte.Set(2, 9);
    // The pipe leaves Byte 9 untouched and takes Orientation 2 from the buffer.
    Place(state, ElementType::Pipe, 0, 0, 2);
    EXPECT_EQ(t.Byte.Get(2), 9);
    EXPECT_EQ(t.Orientation.Get(2), 2);
}

TEST(Placement, APictureElementTakesTheIndexItsPicturesWereLoadedAt)
{
    MorvaneState state;
    // With PictureCounter 6 the element gets Aux5 of 5, one below the counter; the buffer's Aux5
    // of 44 is not used.
    state.Pictures.PictureCounter = 6;
    state.EditBuffer.FileText = "/pics/a.bmp";
    state.EditBuffer.Aux5 = 44;
    Place(state, ElementType::Picture, 0, 0);
    EXPECT_EQ(state.Elements.Aux5.Get(0), 5);
    EXPECT_EQ(state.Elements.FileText.Get(0), "/pics/a.bmp");
}

TEST(Placement, OtherKindsStoreNothingButStillDisarm)
{
    // None of these kinds writes a Type into slot 0, yet each clears PlacementKind and
    // PlacementDragFlag.
    for (const int kind : { 0, 29, 1001, 1008, -3 }) {
        MorvaneState state;
        state.Edit.PlacementDragFlag = 1;
        Place(state, kind, 0, 0);
        EXPECT_EQ(state.Elements.Type.Get(0), 0) << kind;
        EXPECT_EQ(state.PlacementKind, 0) << kind;
        EXPECT_EQ(state.Edit.PlacementDragFlag, 0) << kind;
    }
    MorvaneState state;
    state.PlacementKind = ElementType::Lamp;
    // Slot 100 is out of range, so no slot gets a type.
    PlaceElement(state, 0, 0, 100); // no such slot
    EXPECT_FALSE(state.Elements.HasAnyType());
}

TEST(Placement, HugeValuesFromAFileNeverOverflow)
{
    MorvaneState state;
    // A keypad sized from Aux1 and Aux2 of two billion, anchored near the top of the int range,
    // ends at INT_MAX, 2147483647, instead of wrapping.
    state.EditBuffer.Aux1 = 2000000000;
    state.EditBuffer.Aux2 = 2000000000;
    state.PlacementKind = ElementType::Keypad;
    state.Edit.PlacementRect = { 2147483000, 2147483000, 0, 0 };
    PlaceElement(state, 2147483000, 2147483000, 0);
    EXPECT_EQ(state.Elements.X2.Get(0), 2147483647);

    state.PlacementKind = ElementType::Conveyor;
    state.EditBuffer.Orientation = 1;
    // The span from -2147483600 to 2147483600 is wider than INT_MAX, yet X2 must not end left of
    // X1.
    state.Edit.PlacementRect = { -2147483600, 0, 0, 0 };
    PlaceElement(state, 2147483600, 40, 1);
    EXPECT_GE(state.Elements.X2.Get(1), state.Elements.X1.Get(1));
}
