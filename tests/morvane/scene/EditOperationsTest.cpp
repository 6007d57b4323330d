#include "morvane/scene/EditOperations.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SelectionGeometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvane::scene;

TEST(EditOperations, RotationTurnsAQuarterAboutTheTopLeftCorner)
{
    struct Case {
        const char* what;
        int type, variant, orientation;
        bool left;
        bool turns;
        int newOrientation;
        SceneRect result;
    };
    const SceneRect cylinder { 100, 200, 160, 220 }; // 60 x 20
    const std::vector<Case> cases {
        { "cylinder left", ElementType::Actuator, 11, 0, true, true, 2, { 100, 200, 120, 260 } },
        { "cylinder right", ElementType::Actuator, 11, 0, false, true, 3, { 100, 200, 120, 260 } },
        { "left from up", ElementType::Lamp, 0, 2, true, true, 1, { 100, 200, 120, 260 } },
        { "left from down", ElementType::Lamp, 0, 3, true, true, 0, { 100, 200, 120, 260 } },
        { "right from left", ElementType::Lamp, 0, 1, false, true, 2, { 100, 200, 120, 260 } },
        { "an unknown side stays", ElementType::Lamp, 0, 6, false, true, 6, { 100, 200, 120, 260 } },
        { "pipe corner left", ElementType::Pipe, 0, 3, true, true, 0, cylinder },
        { "pipe corner right", ElementType::Pipe, 0, 0, false, true, 3, cylinder },
        { "motor left", ElementType::Motor, 0, 0, true, true, 2, { 100, 200, 120, 260 } },
        { "conveyor", ElementType::Conveyor, 0, 0, true, false, 0, cylinder },
        { "door", ElementType::Door, 0, 0, false, false, 0, cylinder },
        { "tank", ElementType::Tank, 0, 0, false, false, 0, cylinder },
        { "suction cup", ElementType::Actuator, 100, 0, true, false, 0, cylinder },
        { "gripper", ElementType::Actuator, 300, 0, true, false, 0, cylinder },
        { "machine", ElementType::Actuator, 400, 0, true, false, 0, cylinder },
        { "line", ElementType::Line, 0, 0, true, false, 0, cylinder },
        { "caption", ElementType::Caption, 0, 0, true, false, 0, cylinder },
    };
    for (const Case& c : cases) {
        ElementTable t;
        t.Type.Set(5, c.type);
        t.Variant.Set(5, c.variant);
        t.Orientation.Set(5, c.orientation);
        SetSlotRect(t, 5, cylinder);
        EXPECT_EQ(RotateSlot(t, 5, c.left), c.turns) << c.what;
        EXPECT_EQ(t.Orientation.Get(5), c.newOrientation) << c.what;
        EXPECT_EQ(SlotRect(t, 5), c.result) << c.what;
    }
}

TEST(EditOperations, APastedElementIsACopyAtItsNewPlace)
{
    ElementTable t;
    t.Type.Set(2, ElementType::Picture);
    t.Id.Set(2, 2);
    t.Name.Set(2, "Logo");
    SetSlotRect(t, 2, { 300, 400, 340, 425 });
    t.Byte.Set(2, 3);
    t.Speed.Set(2, 77);
    t.FileText.Set(2, "a.bmp");
    t.Aux5.Set(2, 9);
    t.Counter.Set(2, 5);
    t.GroupMark.Set(2, 1);
    ElementClipboard clipboard;
    CopyToClipboard(t, 2, clipboard, false);
    EXPECT_EQ(clipboard.Id, 0) << "without its id";
    CopyToClipboard(t, 2, clipboard, true);
    EXPECT_EQ(clipboard.Id, 2);

    t.Deleted.Set(7, 1);
    t.Counter.Set(7, 3);
    PasteFromClipboard(t, 7, clipboard, 205, 305);
    EXPECT_EQ(t.Id.Get(7), 7);
    EXPECT_EQ(t.Deleted.Get(7), 0);
    EXPECT_EQ(t.Type.Get(7), ElementType::Picture);
    EXPECT_EQ(t.Name.Get(7), "Logo");
    EXPECT_EQ(SlotRect(t, 7), (SceneRect { 205, 305, 245, 330 }));
    EXPECT_EQ(t.Byte.Get(7), 3);
    EXPECT_EQ(t.Speed.Get(7), 77);
    EXPECT_EQ(t.FileText.Get(7), "a.bmp");
    EXPECT_EQ(t.Aux5.Get(7), 9) << "it shares the original's pictures";
    EXPECT_EQ(t.Counter.Get(7), 3) << "the counter is not carried";
    EXPECT_EQ(t.GroupMark.Get(7), 0);
}
