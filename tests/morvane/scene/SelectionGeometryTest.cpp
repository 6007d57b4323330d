/*
 * Checks the geometry used to pick and edit elements. OnElement and OnBody decide whether a point
 * catches a slot: lines by their angle, outlines near their edge and other kinds across their box.
 * PressOrder lists the live slots in the order a press tries them. HandleZoneAt and CursorZoneAt
 * name the resize handle under a point, and ResizeSlot and ApplySizeRules change a slot's
 * rectangle. GroupBounds returns the box that covers the marked elements. Each case builds its
 * table through Put, which sets the type, an id equal to the slot and the rectangle.
 */
#include "morvane/scene/SelectionGeometry.h"
#include "morvane/scene/ElementType.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvane::scene;

namespace {

int Put(ElementTable& t, int slot, int type, SceneRect r)
{
    t.Type.Set(slot, type);
    t.Id.Set(slot, slot);
    SetSlotRect(t, slot, r);
    return slot;
}

} // namespace

TEST(SelectionGeometry, ADiagonalLineIsCaughtWithinFourDegrees)
{
    ElementTable t;
    // 100 x 100, drawn top-left to bottom-right: 45 degrees.
    Put(t, 0, ElementType::Line, { 0, 0, 100, 100 });
    t.Area.Set(0, 1);
    struct Case {
        int code;
        ScenePoint p;
        bool on;
    };
    // Codes 1 and 3 follow the top-left to bottom-right diagonal and codes 2 and 4 the other one.
    // The point (50, 53) sits at 46.7 degrees, 1.7 degrees from 45, and is caught; (50, 58) sits
    // at 49.2 degrees and is missed. (101, 100) lies on the line's extension but outside its box.
    const std::vector<Case> cases {
        { 1, { 50, 50 }, true }, { 1, { 50, 53 }, true }, // 46.7 degrees
        { 1, { 50, 58 }, false }, // 49.2 degrees
        { 1, { 90, 10 }, false }, { 3, { 60, 60 }, true },
        { 2, { 50, 50 }, true }, // bottom-left to top-right passes the middle too
        { 2, { 10, 10 }, false }, { 4, { 90, 10 }, true },
        { 1, { 0, 0 }, false }, // at the start no angle can be formed
        { 7, { 90, 10 }, true }, // an unknown code has no angle to miss
    };
    for (const Case& c : cases) {
        t.Area.Set(0, c.code);
        EXPECT_EQ(OnElement(t, 0, c.p), c.on) << c.code << " at " << c.p.X << "," << c.p.Y;
    }
    EXPECT_FALSE(OnElement(t, 0, { 101, 100 })) << "outside the box";
}

TEST(SelectionGeometry, AnUnfilledShapeIsCaughtOnlyNearItsOutline)
{
    // One box, 100 x 60, for every kind; the ellipse's centre is 150,130 and its half axes 50, 30.
    const SceneRect box { 100, 100, 200, 160 };
    const int kinds[] = { ElementType::RectangleOutline, ElementType::EllipseOutline,
        ElementType::FilledRectangle, ElementType::FilledEllipse, ElementType::Lamp, ElementType::Caption };
    struct Case {
        const char* where;
        ScenePoint p;
        bool on[6]; // in the order of `kinds`
    };
    // Outlines are caught within 5 px on either side of an edge, whereas filled shapes, lamps and
    // captions are caught only inside the box. For the ellipse, (185, 109) gives (35/50)² +
    // (21/30)² = 0.98, close enough to 1 to count as on the outline; the box corner lies far from
    // the ellipse.
    const std::vector<Case> cases {
        { "on the left edge", { 100, 130 }, { true, true, true, true, true, true } },
        { "on the top edge", { 150, 100 }, { true, true, true, true, true, true } },
        { "5 px inside the left edge", { 105, 130 }, { true, true, true, true, true, true } },
        { "6 px inside the left edge", { 106, 130 }, { false, false, true, true, true, true } },
        { "5 px outside the left edge", { 95, 130 }, { true, true, false, false, false, false } },
        { "6 px outside the left edge", { 94, 130 }, { false, false, false, false, false, false } },
        { "the middle", { 150, 130 }, { false, false, true, true, true, true } },
        { "the box's corner", { 100, 100 }, { true, false, true, true, true, true } },
        { "on the ellipse near 45 degrees", { 185, 109 }, { false, true, true, true, true, true } },
        { "5 px inside the bottom-right corner", { 195, 155 }, { true, false, true, true, true, true } },
        { "5 px inside the bottom edge", { 150, 155 }, { true, true, true, true, true, true } },
        { "6 px inside the bottom edge", { 150, 154 }, { false, false, true, true, true, true } },
    };
    // Each kind is checked in a fresh table, so no earlier slot can affect the result.
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        ElementTable t;
        Put(t, 0, kinds[k], box);
        for (const Case& c : cases)
            EXPECT_EQ(OnBody(t, 0, c.p), c.on[k]) << "kind " << kinds[k] << ", " << c.where;
    }

    // A flat ellipse (half-height 4) has no inside: it is caught across its box and 5 px around
    // its outline, as far as its ends.
    ElementTable flat;
    Put(flat, 0, ElementType::EllipseOutline, { 300, 300, 400, 308 });
    struct Point {
        const char* where;
        ScenePoint p;
        bool on;
    };
    for (const Point& c : std::vector<Point> { { "the middle", { 350, 304 }, true },
             { "5 px above its top", { 350, 295 }, true }, { "6 px above its top", { 350, 294 }, false },
             { "5 px past its left end", { 295, 304 }, true },
             { "6 px past its left end", { 294, 304 }, false }, { "its box's corner", { 300, 300 }, true } })
        EXPECT_EQ(OnBody(flat, 0, c.p), c.on) << c.where;

    // A shape too small to have an inside is caught across its box; one turned inside out by
    // nothing, as before.
    ElementTable t;
    Put(t, 0, ElementType::RectangleOutline, { 300, 300, 310, 310 });
    Put(t, 1, ElementType::EllipseOutline, { 300, 300, 310, 310 });
    Put(t, 2, ElementType::RectangleOutline, { 310, 310, 300, 300 });
    // The 10 x 10 shapes are caught at their centre, and the rectangle whose corners are swapped
    // is not caught there.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(OnBody(t, slot, { 305, 305 }), slot < 2) << slot;
    // The press that groups or moves all keeps to the box.
    Put(t, 3, ElementType::RectangleOutline, box);
    // OnElement catches the middle of an outline that OnBody misses.
    EXPECT_TRUE(OnElement(t, 3, { 150, 130 }));
}

TEST(SelectionGeometry, APressTriesTheElementsBeforeTheShapesPaintedUnderThem)
{
    ElementTable t;
    const SceneRect r { 0, 0, 10, 10 };
    Put(t, 0, ElementType::Lamp, r);
    Put(t, 1, ElementType::FilledRectangle, r);
    Put(t, 2, ElementType::PushButton, r);
    Put(t, 3, ElementType::Caption, r);
    Put(t, 4, ElementType::Line, r);
    Put(t, 5, ElementType::Lift, r);
    Put(t, 6, ElementType::Lamp, r);
    t.Deleted.Set(6, 1);
    // Live slots are ordered lift, push button, lamp, line, caption, filled rectangle, with the
    // filled shape tried last; deleted slot 6 is left out.
    EXPECT_EQ(PressOrder(t), (std::vector<int> { 5, 2, 0, 4, 3, 1 }));
}

TEST(SelectionGeometry, HandleZonesAndCursorZonesTakeTheirOwnOrders)
{
    const SceneRect r { 100, 100, 160, 120 };
    struct Case {
        ScenePoint p;
        int press; // element zones
        int pressLine;
        int cursor;
    };
    // Handles reach at least 5 px outside the edges and end before 11 px. With the line flag, each
    // corner collapses to one of its edges, for example TopLeft to Top and BottomRight to Right. A
    // point inside the box is no handle for a press but Body for the cursor.
    const std::vector<Case> cases {
        { { 130, 110 }, Zone::None, Zone::None, Zone::Body },
        { { 130, 95 }, Zone::Top, Zone::Top, Zone::Top },
        { { 165, 110 }, Zone::Right, Zone::Right, Zone::Right },
        { { 130, 125 }, Zone::Bottom, Zone::Bottom, Zone::Bottom },
        { { 95, 110 }, Zone::Left, Zone::Left, Zone::Left },
        { { 95, 95 }, Zone::TopLeft, Zone::Top, Zone::TopLeft },
        { { 165, 95 }, Zone::TopRight, Zone::Top, Zone::TopRight },
        { { 165, 125 }, Zone::BottomRight, Zone::Right, Zone::BottomRight },
        { { 95, 125 }, Zone::BottomLeft, Zone::Bottom, Zone::BottomLeft },
        // On an edge the element's own edge comes first for a press, the body for the cursor.
        { { 160, 100 }, Zone::Top, Zone::Top, Zone::Body },
        { { 171, 110 }, Zone::None, Zone::None, Zone::None },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandleZoneAt(r, c.p, false), c.press) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(HandleZoneAt(r, c.p, true), c.pressLine) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(CursorZoneAt(r, c.p), c.cursor) << c.p.X << "," << c.p.Y;
    }
}

TEST(SelectionGeometry, ResizeFollowsTheHandleAndItsGuards)
{
    struct Case {
        const char* what;
        SceneRect start;
        int zone;
        ScenePoint p;
        bool applied;
        SceneRect result;
    };
    // Grabbed at the press with the anchor (60, 5) from the top-left and size 60 x 20.
    const std::vector<Case> cases {
        { "right edge out", { 100, 100, 160, 120 }, Zone::Right, { 190, 105 }, true, { 100, 100, 190, 120 } },
        { "right edge to 10 px of the left", { 100, 100, 160, 120 }, Zone::Right, { 110, 105 }, false,
            { 100, 100, 160, 120 } },
        { "left edge", { 100, 100, 160, 120 }, Zone::Left, { 120, 105 }, true, { 60, 100, 160, 120 } },
        { "left edge past the right", { 100, 100, 160, 120 }, Zone::Left, { 150, 105 }, false,
            { 100, 100, 160, 120 } },
        { "top of a flat line", { 100, 100, 160, 100 }, Zone::Top, { 120, 80 }, false,
            { 100, 100, 160, 100 } },
        { "corner of a flat line", { 100, 100, 160, 100 }, Zone::BottomRight, { 200, 150 }, false,
            { 100, 100, 160, 100 } },
        { "right edge of a flat line", { 100, 100, 160, 100 }, Zone::Right, { 200, 150 }, true,
            { 100, 100, 200, 100 } },
        { "bottom-right", { 100, 100, 160, 120 }, Zone::BottomRight, { 200, 150 }, true,
            { 100, 100, 200, 165 } },
    };
    for (const Case& c : cases) {
        ElementTable t;
        Put(t, 3, ElementType::Lamp, c.start);
        EXPECT_EQ(ResizeSlot(t, 3, c.zone, c.p, { 60, 5 }, { 60, 20 }), c.applied) << c.what;
        EXPECT_EQ(SlotRect(t, 3), c.result) << c.what;
    }
}

TEST(SelectionGeometry, SomeKindsKeepTheirShapeWhateverIsDragged)
{
    struct Case {
        const char* what;
        int type;
        int option, orientation, shape;
        SceneRect result;
    };
    const SceneRect dragged { 10, 20, 60, 45 };
    // In every case the top-left stays fixed. A number entry is set to 90 x 27, and the slanted
    // conveyor and the bin become squares of their width. Valves get 30 x 40 upright or 40 x 30
    // lying, pipes a thickness of 10 and a pipe corner 20 x 20. A lamp keeps the dragged box
    // whatever its option, orientation or shape.
    const std::vector<Case> cases {
        { "number entry", ElementType::Potentiometer, 3, 0, 0, { 10, 20, 100, 47 } },
        { "slide", ElementType::Potentiometer, 0, 0, 0, dragged },
        { "slanted conveyor", ElementType::Conveyor, 0, 4, 0, { 10, 20, 60, 70 } },
        { "straight conveyor", ElementType::Conveyor, 0, 3, 0, dragged },
        { "bin at 135 degrees", ElementType::StorageBin, 0, 2, 0, { 10, 20, 60, 70 } },
        { "upright valve", ElementType::Valve, 0, 0, 0, { 10, 20, 40, 60 } },
        { "lying valve", ElementType::Valve, 0, 0, 1, { 10, 20, 50, 50 } },
        { "horizontal pipe", ElementType::Pipe, 0, 0, 0, { 10, 20, 60, 30 } },
        { "vertical pipe", ElementType::Pipe, 0, 0, 1, { 10, 20, 20, 45 } },
        { "pipe corner", ElementType::Pipe, 0, 0, 2, { 10, 20, 30, 40 } },
        { "lamp", ElementType::Lamp, 3, 4, 2, dragged },
    };
    for (const Case& c : cases) {
        ElementTable t;
        Put(t, 0, c.type, dragged);
        t.Option.Set(0, c.option);
        t.Orientation.Set(0, c.orientation);
        t.Shape.Set(0, c.shape);
        ApplySizeRules(t, 0);
        EXPECT_EQ(SlotRect(t, 0), c.result) << c.what;
    }
}

TEST(SelectionGeometry, AGroupsBoxReachesOverItsSensorBeams)
{
    ElementTable t;
    Put(t, 0, ElementType::Lamp, { 100, 100, 120, 120 });
    Put(t, 1, ElementType::SlotSensor, { 200, 100, 220, 110 });
    t.Aux4.Set(1, 50);
    Put(t, 2, ElementType::Lamp, { 0, 0, 10, 10 }); // not a member
    t.GroupMark.Set(0, 1);
    t.GroupMark.Set(1, 1);
    // The sensor's beam, Aux4 of 50, stretches the box past the sensor's right edge of 220, to 220
    // + 50 + 20. Slot 2 has no group mark and is not included.
    EXPECT_EQ(GroupBounds(t), (SceneRect { 100, 100, 220 + 50 + 20, 120 }));
    t.Deleted.Set(1, 1);
    // Once the sensor is deleted, it and its beam no longer count, and the box shrinks back to the
    // lamp.
    EXPECT_EQ(GroupBounds(t), (SceneRect { 100, 100, 120, 120 }));
}
