// The scene painter's passes: the background tile, the selection frames, the drawing objects,
// the elements in slot order, and the placement preview's outline and gating.
#include "PaintFixture.h"

#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ScenePasses.h"

using namespace painttest;
using morvane::simulation::DrawPlacementPreview;
using morvane::simulation::DrawScene;
using platform::Black;
using platform::White;
namespace Type = morvane::scene::ElementType;
using C = ElementColumn;

namespace {

constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
constexpr platform::Colour Inverted = ~platform::Rgb(200, 220, 240) & 0xFFFFFFu;

class ScenePainting : public PaintFixture { };

TEST_F(ScenePainting, TheBackgroundTileCoversTheScrolledClientAreaOnceAskedFor)
{
    state.Settings.BackgroundColour = 4;
    state.BackgroundRepaintFlag = 1;
    dc.SetViewportOrg({ -30, -20 }); // scrolled by 30, 20
    DrawScene(context);
    ASSERT_FALSE(blits.empty());
    EXPECT_EQ(blits.front(), Opaque("FONDO_5", 0, 0, 1054, 820));
    EXPECT_EQ(state.BackgroundRepaintFlag, 0);

    // Not asked for: no tile. A colour outside the palette has none: the paint's fill stays.
    blits.clear();
    DrawScene(context);
    EXPECT_TRUE(blits.empty());
    state.Settings.BackgroundColour = 16;
    state.BackgroundRepaintFlag = 1;
    DrawScene(context);
    EXPECT_TRUE(blits.empty());
    EXPECT_EQ(state.BackgroundRepaintFlag, 0);
}

TEST_F(ScenePainting, TheSelectedElementGetsAnOutlineAndEightHandles)
{
    morvane::scene::SelectionState& selection = state.Edit.Selection;
    selection.OneSelectedFlag = 1;
    selection.SelectionRect = { 100, 100, 141, 121 };
    DrawScene(context);
    EXPECT_EQ(Pixel(110, 98), Black); // the outer outline
    EXPECT_EQ(Pixel(99, 110), Black); // the inner one
    EXPECT_EQ(Pixel(120, 110), White); // filled white
    EXPECT_EQ(Pixel(141, 110), Black); // right edge of the inner outline
    EXPECT_EQ(Pixel(143, 102), Background);
    // Handles: top-left outside the corner, top middle, right middle, bottom-right.
    EXPECT_EQ(Pixel(92, 92), Black);
    EXPECT_EQ(Pixel(95, 95), White);
    EXPECT_EQ(Pixel(116, 92), Black);
    EXPECT_EQ(Pixel(123, 92), Black);
    EXPECT_EQ(Pixel(148, 106), Black);
    EXPECT_EQ(Pixel(148, 113), Black);
    EXPECT_EQ(Pixel(148, 128), Black);
    EXPECT_EQ(Pixel(149, 129), Background);

    // A one-pixel-wide element has its middle handles at x1 - 4.
    platform::Image narrow(300, 300, Background);
    platform::Dc narrowDc(narrow);
    morvane::simulation::PaintContext narrowContext { state, narrowDc, blitter, nullptr };
    selection.SelectionRect = { 100, 100, 101, 150 };
    DrawScene(narrowContext);
    EXPECT_EQ(narrow.Pixel(96, 95), Black); // over the top-left handle's white
    EXPECT_EQ(narrow.Pixel(97, 95), White);

    // With a tool armed, or everything or a group selected, there is no single frame.
    for (const auto& arm : { std::pair { 1, 0 }, { 0, 1 } }) {
        platform::Image plain(300, 300, Background);
        platform::Dc plainDc(plain);
        morvane::simulation::PaintContext plainContext { state, plainDc, blitter, nullptr };
        state.PlacementKind = arm.first;
        selection.GroupFlag = arm.second;
        DrawScene(plainContext);
        EXPECT_EQ(plain.Pixel(110, 98), Background);
    }
}

TEST_F(ScenePainting, TheSelectedElementIsFramedAboveTheShapesAsSelectAllFramesIt)
{
    constexpr platform::Colour Green = platform::Rgb(0, 255, 0);
    Picture("F1U", 4, 4, Red);
    Put(0, Type::ToggleSwitch, 100, 100, 130, 130);
    Put(1, Type::FilledRectangle, 50, 50, 300, 300, { { C::Variant, 0x00FF00 } }); // a panel drawn after it
    Put(2, Type::ToggleSwitch, 128, 100, 158, 130);
    morvane::scene::SelectionState& selection = state.Edit.Selection;
    selection.OneSelectedFlag = 1;
    selection.SelectedSlot = 0;
    selection.SelectionRect = { 100, 100, 130, 130 };
    DrawScene(context);
    EXPECT_EQ(Pixel(92, 92), Black); // the top-left handle on the panel
    EXPECT_EQ(Pixel(95, 95), White);
    EXPECT_EQ(Pixel(98, 110), Black); // the outline
    EXPECT_EQ(Pixel(110, 110), Red); // the element on its frame
    EXPECT_EQ(Pixel(111, 136), Black); // the bottom middle handle
    EXPECT_EQ(Pixel(134, 115), Red) << "a later element lies over the frame";

    // A selected shape is framed before the shapes, so that it shows whole.
    platform::Image shape(400, 400, Background);
    platform::Dc shapeDc(shape);
    morvane::simulation::PaintContext shapeContext { state, shapeDc, blitter, nullptr };
    selection.SelectedSlot = 1;
    selection.SelectionRect = { 50, 50, 300, 300 };
    DrawScene(shapeContext);
    EXPECT_EQ(shape.Pixel(42, 42), Black);
    EXPECT_EQ(shape.Pixel(75, 75), Green);
    EXPECT_EQ(shape.Pixel(250, 250), Green);
}

TEST_F(ScenePainting, TheLaterOfTwoOverlappingElementsSelectedShowsItsFrameAsSelectAllDoes)
{
    Picture("F1U", 4, 4, Red);
    Put(0, Type::ToggleSwitch, 100, 100, 130, 130);
    Put(1, Type::ToggleSwitch, 120, 110, 150, 140);
    const auto paint = [&](bool all) {
        platform::Image image(300, 300, Background);
        platform::Dc imageDc(image);
        morvane::simulation::PaintContext imageContext { state, imageDc, blitter, nullptr };
        morvane::scene::SelectionState& selection = state.Edit.Selection;
        selection.SelectAllFlag = all ? 1 : 0;
        selection.OneSelectedFlag = all ? 0 : 1;
        selection.SelectedSlot = 1;
        selection.SelectionRect = { 120, 110, 150, 140 };
        DrawScene(imageContext);
        return image;
    };
    const platform::Image all = paint(true);
    const platform::Image one = paint(false);
    // Slot 1's frame and handles where they lie over slot 0's picture: its outline, its
    // top-left and top middle handles and its left middle handle.
    int compared = 0;
    for (int x = 110; x < 130; ++x)
        for (int y = 100; y < 130; ++y) {
            if (x >= 120 && y >= 110)
                continue; // slot 1's own picture
            ASSERT_EQ(one.Pixel(x, y), all.Pixel(x, y)) << x << "," << y;
            compared += all.Pixel(x, y) != Red;
        }
    EXPECT_GT(compared, 50) << "the frame lies over slot 0's picture";
}

TEST_F(ScenePainting, DrawingObjectsComeFirstAndPlantElementsOnlyOutsideRun)
{
    Put(0, Type::ToggleSwitch, 10, 10, 40, 40);
    Put(1, Type::FilledRectangle, 200, 200, 220, 210, { { C::Variant, 0x0000FF } });
    Put(2, Type::Lamp, 50, 10, 65, 25, { { C::Variant, 4 } });
    Put(3, Type::Lamp, 80, 10, 95, 25, { { C::Variant, 0 } });
    state.Elements.Deleted.Set(3, 1);
    DrawScene(context);
    EXPECT_EQ(blits, (Blits { Opaque("F1U", 10, 10, 30, 30), Clear("LED_R_ROJO", 50, 10, 15, 15) }));
    EXPECT_EQ(Pixel(205, 205), Red);
    EXPECT_EQ(state.Elements.CurrentSlot, 100);

    blits.clear();
    state.Modes.RunFlag = 1;
    state.Elements.Variant.Set(1, 0x00FF00);
    DrawScene(context);
    EXPECT_TRUE(blits.empty());
    EXPECT_EQ(Pixel(205, 205), platform::Rgb(0, 255, 0));
}

TEST_F(ScenePainting, DrawingObjectsByKind)
{
    constexpr platform::Colour Blue = platform::Rgb(0, 0, 255);
    // Lines by corner code: 1 and 3 along the falling diagonal (3 from its far end), 2 and 4
    // along the rising one; 0 and 5 draw nothing.
    Put(0, Type::Line, 10, 10, 20, 20, { { C::Area, 1 }, { C::Variant, 0xFF0000 } });
    Put(1, Type::Line, 30, 10, 40, 20, { { C::Area, 3 }, { C::Variant, 0xFF0000 } });
    Put(2, Type::Line, 50, 10, 60, 20, { { C::Area, 2 }, { C::Variant, 0xFF0000 } });
    Put(3, Type::Line, 70, 10, 80, 20, { { C::Area, 0 }, { C::Variant, 0xFF0000 } });
    Put(4, Type::Line, 90, 10, 100, 20, { { C::Area, 5 }, { C::Variant, 0xFF0000 } });
    Put(5, Type::RectangleOutline, 10, 40, 30, 60, { { C::Variant, 0xFF0000 } });
    Put(6, Type::EllipseOutline, 40, 40, 60, 60, { { C::Variant, 0xFF0000 } });
    Put(7, Type::FilledEllipse, 70, 40, 90, 60, { { C::Variant, 0xFF0000 } });
    // A fill spreads over the background round the objects before it.
    Put(8, Type::FillPoint, 500, 500, 500, 500, { { C::Variant, 0xAAAAAA } });
    Put(9, Type::Caption, 100, 50, 0, 0, { { C::Variant, 0x0000FF } }, "Sorting 1!");
    DrawScene(context);
    EXPECT_EQ(Pixel(10, 10), Blue);
    EXPECT_EQ(Pixel(19, 19), Blue);
    EXPECT_NE(Pixel(20, 20), Blue); // the end point stays out
    EXPECT_EQ(Pixel(40, 20), Blue);
    EXPECT_NE(Pixel(30, 10), Blue);
    EXPECT_EQ(Pixel(50, 20), Blue);
    for (int x = 70; x <= 100; ++x)
        for (int y = 10; y <= 20; ++y)
            ASSERT_NE(Pixel(x, y), Blue) << x << "," << y;
    EXPECT_EQ(Pixel(30, 50), Blue); // the outline's right edge is drawn
    // Closed outlines keep their insides from the fill; a filled ellipse is filled.
    EXPECT_EQ(Pixel(20, 50), Background);
    EXPECT_EQ(Pixel(50, 50), Background);
    EXPECT_EQ(Pixel(80, 50), Blue);
    EXPECT_EQ(Pixel(1000, 700), platform::Rgb(170, 170, 170));
    // A caption of 10 characters takes 80 x 17 whatever its rectangle held.
    const morvane::scene::ElementTable& t = state.Elements;
    EXPECT_EQ(t.X2.Get(9), 180);
    EXPECT_EQ(t.Y2.Get(9), 67);
    int red = 0;
    for (int x = 100; x < 180; ++x)
        for (int y = 50; y < 67; ++y)
            red += Pixel(x, y) == platform::Rgb(255, 0, 0);
    EXPECT_GT(red, 20);
}

TEST_F(ScenePainting, ATextDisplayAtRestIsBlackAfterARedCaption)
{
    // The caption is drawn before the elements and leaves its colour in the target.
    Put(0, Type::Caption, 300, 40, 0, 0, { { C::Variant, 0x0000FF } }, "Tank T1");
    Put(1, Type::TextDisplay, 300, 100, 420, 140, {}, "FILLING");
    DrawScene(context);
    const auto pixels = [&](int x1, int y1, int x2, int y2, platform::Colour colour) {
        int count = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                count += Pixel(x, y) == colour;
        return count;
    };
    ASSERT_GT(pixels(300, 40, 356, 57, Red), 10);
    EXPECT_EQ(pixels(300, 100, 420, 140, Red), 0);
    EXPECT_GT(pixels(300, 100, 420, 140, Black), 10);
}

TEST_F(ScenePainting, EveryElementIsFramedJustBeforeItsPictureWhenAllOrAGroupIsSelected)
{
    Picture("F1U", 4, 4, Red);
    Put(0, Type::ToggleSwitch, 100, 100, 130, 130, { { C::GroupMark, 1 } });
    Put(1, Type::ToggleSwitch, 135, 100, 165, 130, { { C::GroupMark, 1 } });
    Put(2, Type::Caption, 300, 300, 0, 0, {}, "x");
    state.Edit.Selection.SelectAllFlag = 1;
    DrawScene(context);
    EXPECT_EQ(Pixel(110, 110), Red); // slot 0's picture over its own frame
    EXPECT_EQ(Pixel(127, 112), Black); // slot 1's left handle over slot 0's picture
    EXPECT_EQ(Pixel(128, 112), White);
    EXPECT_EQ(Pixel(292, 292), Black); // drawing objects are framed too

    // A group is framed member by member, but not while the band is dragged.
    for (const int band : { 0, 1 }) {
        platform::Image group(400, 400, Background);
        platform::Dc groupDc(group);
        morvane::simulation::PaintContext groupContext { state, groupDc, blitter, nullptr };
        state.Edit.Selection.SelectAllFlag = 0;
        state.Edit.Selection.GroupFlag = 1;
        state.Edit.Selection.RubberBandFlag = band;
        state.Elements.GroupMark.Set(1, 0);
        DrawScene(groupContext);
        EXPECT_EQ(group.Pixel(92, 92), band ? Background : Black);
        EXPECT_EQ(group.Pixel(127, 92), Background); // slot 1 is no member
    }
}

TEST_F(ScenePainting, DrawingObjectsOfAGroupShowWholeOnTheirFrames)
{
    constexpr platform::Colour Blue = platform::Rgb(0, 0, 255);
    constexpr platform::Colour Green = platform::Rgb(0, 255, 0);
    const auto put = [&](int slot, int kind, int x1, int y1, int x2, int y2, int area = 0) {
        Put(slot, kind, x1, y1, x2, y2, { { C::Variant, 0xFF0000 }, { C::Area, area }, { C::GroupMark, 1 } },
            "Wwww");
    };
    put(0, Type::Line, 20, 20, 60, 60, 1);
    put(1, Type::Line, 100, 20, 140, 60, 3);
    put(2, Type::RectangleOutline, 180, 20, 220, 60);
    put(3, Type::EllipseOutline, 260, 20, 300, 60);
    put(4, Type::FilledRectangle, 20, 100, 60, 140);
    put(5, Type::FilledEllipse, 100, 100, 140, 140);
    put(6, Type::Caption, 180, 100, 0, 0);
    Put(7, Type::FillPoint, 390, 290, 390, 290, { { C::Variant, 0x00FF00 }, { C::GroupMark, 1 } });
    const auto paint = [&](int all, int group) {
        platform::Image image(400, 300, Background);
        platform::Dc imageDc(image);
        morvane::simulation::PaintContext imageContext { state, imageDc, blitter, nullptr };
        state.Edit.Selection.SelectAllFlag = all;
        state.Edit.Selection.GroupFlag = group;
        DrawScene(imageContext);
        return image;
    };
    const auto objectPixels = [&](const platform::Image& image, int slot) {
        const morvane::scene::ElementTable& t = state.Elements;
        int count = 0;
        for (int x = t.X1.Get(slot); x <= t.X2.Get(slot); ++x)
            for (int y = t.Y1.Get(slot); y <= t.Y2.Get(slot); ++y)
                count += image.Pixel(x, y) == Blue;
        return count;
    };

    const platform::Image plain = paint(0, 0);
    for (const auto& [all, group] : { std::pair { 1, 0 }, { 0, 1 } }) {
        SCOPED_TRACE(all ? "all selected" : "a group");
        const platform::Image selected = paint(all, group);
        for (int slot = 0; slot <= 6; ++slot) {
            const int x1 = state.Elements.X1.Get(slot);
            const int y1 = state.Elements.Y1.Get(slot);
            EXPECT_EQ(selected.Pixel(x1 - 8, y1 - 8), Black) << "slot " << slot << " is framed";
            EXPECT_GT(objectPixels(plain, slot), 0) << slot;
            EXPECT_EQ(objectPixels(selected, slot), objectPixels(plain, slot)) << "slot " << slot;
        }
        // Inside the frames lies white; the fill still spreads round them.
        EXPECT_EQ(selected.Pixel(25, 50), White);
        EXPECT_EQ(selected.Pixel(5, 290), Green);
    }
}

TEST_F(ScenePainting, ThePreviewShowsAnInvertedDoubleOutlineAndTheArmedElement)
{
    state.PlacementKind = Type::ToggleSwitch;
    state.Edit.PlacementRect = { 200, 200, 200, 200 }; // a press without movement
    DrawPlacementPreview(context);
    for (int x = 196; x <= 204; ++x)
        for (int y = 196; y <= 204; ++y) {
            const bool inside = x >= 198 && x <= 201 && y >= 198 && y <= 201;
            EXPECT_EQ(Pixel(x, y), inside ? Inverted : Background) << x << "," << y;
        }
    EXPECT_EQ(blits, (Blits { Opaque("F1U", 200, 200, 0, 0) }));
    EXPECT_EQ(dc.GetRop2(), platform::Rop2::CopyPen);

    // Dragged: the outline follows, the picture spans the drag.
    state.Edit.PlacementRect = { 300, 300, 330, 340 };
    blits.clear();
    DrawPlacementPreview(context);
    EXPECT_EQ(Pixel(298, 320), Inverted);
    EXPECT_EQ(Pixel(331, 320), Inverted);
    EXPECT_EQ(Pixel(320, 320), Background);
    EXPECT_EQ(blits, (Blits { Opaque("F1U", 300, 300, 30, 40) }));

    // Nothing in RUN, nor right after a placement, nor without an element kind.
    for (const auto& [run, hidden, kind] : { std::tuple { 1, 0, 1 }, { 0, 1, 1 }, { 0, 0, 0 } }) {
        blits.clear();
        const platform::Image before = scene;
        state.Modes.RunFlag = run;
        state.Edit.PreviewHiddenFlag = hidden;
        state.PlacementKind = kind;
        DrawPlacementPreview(context);
        EXPECT_TRUE(blits.empty());
        EXPECT_EQ(scene, before);
    }
}

TEST_F(ScenePainting, SlotsArePaintedInOrderAndKind19BySubtypeGroup)
{
    Put(0, Type::Actuator, 10, 10, 60, 40, { { C::Variant, 100 } });
    Put(1, Type::Actuator, 10, 50, 60, 80, { { C::Variant, 300 }, { C::Orientation, 1 } });
    Put(2, Type::Actuator, 10, 90, 60, 120, { { C::Variant, 400 }, { C::Orientation, 4 } });
    Put(3, Type::Actuator, 10, 130, 60, 160, { { C::Variant, 230 }, { C::Orientation, 1 } });
    Put(4, Type::Actuator, 10, 170, 60, 200, { { C::Variant, 500 } }); // in no group
    Put(5, 29, 10, 210, 60, 240);
    DrawScene(context);
    EXPECT_EQ(blits,
        (Blits { Clear("VENTOSA_OFF", 10, 10, 50, 30), Clear("PINZA_NEU_ABI", 10, 50, 50, 30),
            Clear("Bomba_OFF", 10, 90, 50, 30), Clear("GIROII_IZQ_1", 10, 130, 50, 30) }));
}

} // namespace
