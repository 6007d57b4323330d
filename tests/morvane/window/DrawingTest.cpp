// The drawing tools and the palette on the running view: inverted outlines on the window while a
// tool is dragged, the drawing objects its release stores, the fill, the colour pick and the
// caption.
#include "MorvaneFixture.h"

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SelectionGeometry.h"
#include "platform/drawing/Image.h"
#include "platform/testing/InputInjector.h"
#include "platform/windows/ClientDc.h"
#include "platform/windows/InputCodes.h"

using namespace morvanetest;
using namespace platform::testing;
using morvane::scene::SceneRect;
namespace ElementType = morvane::scene::ElementType;
namespace Tools = morvane::scene::DrawingTools;
namespace Id = morvane::scene::CommandId;

namespace {

constexpr platform::Colour Red = 0x0000FF;
constexpr platform::Colour White = 0xFFFFFF;

// Paints nothing, but notes what the window showed at a point when a paint began.
struct WindowProbe : morvane::window::ViewHooks {
    morvane::window::CMorvaneView* view = nullptr;
    platform::Point at;
    std::vector<platform::Colour> seen;
    void DrawScene(platform::Dc&) override { seen.push_back(view->Surface().Pixel(at.x, at.y)); }
};

} // namespace

class Drawing : public MouseFixture {
protected:
    platform::Colour Pixel(int x, int y) { return View().Surface().Pixel(x, y); }
};

TEST_F(Drawing, LinesAndShapesShowTheirOutlineAndStayArmed)
{
    ASSERT_TRUE(Frame().OnCommand(Id::DrawLine));
    ASSERT_EQ(Pixel(125, 90), White);
    Drag({ 100, 100 }, { 150, 80 });
    EXPECT_EQ(T().Type.Get(0), ElementType::Line);
    EXPECT_EQ(morvane::scene::SlotRect(T(), 0), (SceneRect { 100, 80, 150, 100 }));
    EXPECT_EQ(T().Area.Get(0), 4) << "drawn right and up";
    EXPECT_EQ(T().Variant.Get(0), 0);
    EXPECT_EQ(State().Edit.DrawingTool, Tools::Line) << "the line tool stays armed";
    EXPECT_EQ(Pixel(125, 90), 0x000000u) << "the outline stays on the window";

    // A palette colour keeps the tool and colours the next object.
    ASSERT_TRUE(Frame().OnCommand(Id::PaletteRed));
    EXPECT_EQ(State().Edit.DrawingTool, Tools::Line);
    ASSERT_TRUE(Frame().OnCommand(Id::DrawRectangle));
    Drag({ 200, 200 }, { 260, 240 });
    EXPECT_EQ(T().Type.Get(1), ElementType::RectangleOutline);
    EXPECT_EQ(morvane::scene::SlotRect(T(), 1), (SceneRect { 200, 200, 260, 240 }));
    EXPECT_EQ(T().Variant.Get(1), static_cast<int>(Red));
    EXPECT_EQ(Pixel(200, 220), Red);
    EXPECT_EQ(Pixel(230, 220), White) << "an outline only";

    // Dragged up and left, a shape shows nothing and stores nothing.
    Drag({ 300, 300 }, { 280, 280 });
    EXPECT_EQ(T().ElementCount, 2);
    EXPECT_EQ(Pixel(290, 290), White);
    EXPECT_EQ(State().Edit.DrawingTool, Tools::Rectangle);

    // The wheel disarms the tool: the next drag draws a selection band.
    input.Wheel(View(), -120, { 300, 300 });
    EXPECT_EQ(State().Edit.DrawingTool, Tools::None);
    input.MouseDown(View(), MouseButton::Left, { 600, 100 });
    EXPECT_EQ(State().Edit.Selection.RubberBandFlag, 1);
    input.MouseUp(View(), MouseButton::Left, { 600, 100 });
}

TEST_F(Drawing, DrawnObjectsStayInSightWhenAllOrABandAreSelected)
{
    ASSERT_TRUE(Frame().OnCommand(Id::PaletteRed));
    ASSERT_TRUE(Frame().OnCommand(Id::DrawLine));
    Drag({ 100, 100 }, { 150, 130 });
    ASSERT_TRUE(Frame().OnCommand(Id::DrawRectangle));
    Drag({ 200, 100 }, { 260, 140 });
    ASSERT_TRUE(Frame().OnCommand(Id::DrawEllipse));
    Drag({ 300, 100 }, { 360, 140 });
    ASSERT_EQ(T().ElementCount, 3);
    // The red pixels the view shows of each object, over its rectangle.
    const auto shown = [&] {
        app.ProcessEvents();
        std::vector<int> counts;
        for (int slot = 0; slot < 3; ++slot) {
            const SceneRect r = morvane::scene::SlotRect(T(), slot);
            int count = 0;
            for (int x = r.Left; x <= r.Right; ++x)
                for (int y = r.Top; y <= r.Bottom; ++y)
                    count += Pixel(x, y) == Red;
            counts.push_back(count);
        }
        return counts;
    };
    ASSERT_TRUE(Frame().OnCommand(Id::Refresh));
    const std::vector<int> alone = shown();
    EXPECT_GE(alone[0], 50);
    EXPECT_GE(alone[1], 200);
    EXPECT_GE(alone[2], 100);

    ASSERT_TRUE(Frame().OnCommand(Id::SelectAll));
    EXPECT_EQ(shown(), alone);
    EXPECT_EQ(Pixel(92, 92), 0x000000u) << "the line's top-left handle";

    input.Click(View(), MouseButton::Left, { 700, 500 });
    Drag({ 80, 80 }, { 400, 170 });
    ASSERT_EQ(State().Edit.Selection.GroupFlag, 1);
    ASSERT_EQ(T().GroupMark.Get(2), 1);
    EXPECT_EQ(shown(), alone);
    EXPECT_EQ(Pixel(292, 92), 0x000000u) << "the ellipse's top-left handle";
}

TEST_F(Drawing, AClickWithALineOrShapeToolStoresNothing)
{
    // A click meant to deselect must leave no invisible object behind; the fill acts on a click.
    struct Case {
        int Command;
        int Tool;
        int Stored; // the kind a click stores, 0 for none
    };
    const Case cases[] = { { Id::DrawLine, Tools::Line, 0 }, { Id::DrawRectangle, Tools::Rectangle, 0 },
        { Id::DrawEllipse, Tools::Ellipse, 0 }, { Id::DrawFilledRectangle, Tools::FilledRectangle, 0 },
        { Id::DrawFilledEllipse, Tools::FilledEllipse, 0 },
        { Id::DrawFill, Tools::Fill, ElementType::FillPoint } };
    for (const int gridOff : { 1, 0 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Command << (gridOff == 1 ? " free" : " on the grid"));
            State().Edit.GridSnapOff = gridOff;
            ASSERT_TRUE(Frame().OnCommand(c.Command));
            const int count = T().ElementCount;
            if (gridOff == 1) {
                input.Click(View(), MouseButton::Left, { 500, 100 });
            } else {
                // A press and a release that the grid puts on one point.
                input.MouseDown(View(), MouseButton::Left, { 501, 102 });
                input.MouseMove(View(), { 508, 107 }, platform::MK_LBUTTON);
                input.MouseUp(View(), MouseButton::Left, { 508, 107 });
            }
            if (c.Stored == 0) {
                EXPECT_EQ(T().ElementCount, count);
                EXPECT_EQ(T().Type.Get(count), 0);
                EXPECT_EQ(State().Edit.DrawingTool, c.Tool) << "the tool stays armed";
            } else {
                EXPECT_EQ(T().ElementCount, count + 1);
                EXPECT_EQ(T().Type.Get(count), c.Stored);
            }
        }
    }
    // A drag back to where it started is a click too; a drag away still draws.
    State().Edit.GridSnapOff = 1;
    ASSERT_TRUE(Frame().OnCommand(Id::DrawLine));
    const int count = T().ElementCount;
    input.MouseDown(View(), MouseButton::Left, { 300, 300 });
    input.MouseMove(View(), { 340, 320 }, platform::MK_LBUTTON);
    input.MouseMove(View(), { 300, 300 }, platform::MK_LBUTTON);
    input.MouseUp(View(), MouseButton::Left, { 300, 300 });
    EXPECT_EQ(T().ElementCount, count);
    Drag({ 300, 300 }, { 300, 340 });
    EXPECT_EQ(T().Type.Get(count), ElementType::Line);
    EXPECT_EQ(morvane::scene::SlotRect(T(), count), (SceneRect { 300, 300, 300, 340 }));
}

TEST_F(Drawing, FillAndColourPickActOnTheWindowOnce)
{
    WindowProbe probe;
    probe.view = &View();
    probe.at = { 230, 220 };
    View().SetHooks(&probe);
    State().Edit.DrawingColour = Red;
    ASSERT_TRUE(Frame().OnCommand(Id::DrawRectangle));
    Drag({ 200, 200 }, { 260, 240 });
    ASSERT_EQ(Pixel(200, 220), Red);

    // The fill floods the inside of the red outline on the window at the release point.
    State().Edit.DrawingColour = 0x00FF00;
    ASSERT_TRUE(Frame().OnCommand(Id::DrawFill));
    probe.seen.clear();
    input.MouseDown(View(), MouseButton::Left, { 240, 230 });
    input.MouseUp(View(), MouseButton::Left, { 230, 220 });
    ASSERT_FALSE(probe.seen.empty());
    EXPECT_EQ(probe.seen.back(), 0x00FF00u) << "filled before the window was painted again";
    EXPECT_EQ(T().Type.Get(1), ElementType::FillPoint);
    EXPECT_EQ(morvane::scene::SlotRect(T(), 1), (SceneRect { 240, 230, 240, 230 })) << "stored at the press";
    EXPECT_EQ(T().Variant.Get(1), 0x00FF00);
    EXPECT_EQ(State().Edit.DrawingTool, Tools::None);
    View().SetHooks(nullptr);

    // The colour pick takes the colour under the press, not the release.
    ASSERT_TRUE(Frame().OnCommand(Id::DrawRectangle));
    Drag({ 400, 400 }, { 420, 420 });
    ASSERT_EQ(Pixel(400, 410), 0x00FF00u);
    ASSERT_TRUE(Frame().OnCommand(Id::DrawColourPick));
    State().Edit.DrawingColour = 0;
    input.MouseDown(View(), MouseButton::Left, { 400, 410 });
    input.MouseUp(View(), MouseButton::Left, { 500, 500 });
    EXPECT_EQ(State().Edit.DrawingColour, 0x00FF00u);
    EXPECT_EQ(State().Edit.DrawingTool, Tools::None);

    // The colour dialog opens on the current colour; Cancel keeps it.
    files.PushColour(0x123456);
    ASSERT_TRUE(Frame().OnCommand(Id::ChooseColour));
    EXPECT_EQ(files.ColourRequests().back(), 0x00FF00u);
    EXPECT_EQ(State().Edit.DrawingColour, 0x123456u);
    files.PushColourCancel();
    ASSERT_TRUE(Frame().OnCommand(Id::ChooseColour));
    EXPECT_EQ(State().Edit.DrawingColour, 0x123456u);
}

TEST_F(Drawing, TheTextToolPlacesItsCaptionAtThePress)
{
    State().Edit.DrawingColour = Red;
    properties.Push([](auto& state) {
        state.Edit.CaptionText = "abc";
        return platform::IDOK;
    });
    ASSERT_TRUE(Frame().OnCommand(Id::DrawText));
    EXPECT_EQ(properties.shown.back(), morvane::scene::PropertyDialog::Caption);
    EXPECT_EQ(State().Edit.DrawingTool, Tools::Text);
    input.Click(View(), MouseButton::Left, { 400, 100 });
    EXPECT_EQ(T().Type.Get(0), ElementType::Caption);
    EXPECT_EQ(morvane::scene::SlotRect(T(), 0), (SceneRect { 400, 100, 424, 117 }));
    EXPECT_EQ(T().ParamText.Get(0), "abc");
    EXPECT_EQ(T().Variant.Get(0), static_cast<int>(Red));
    EXPECT_EQ(State().Edit.DrawingTool, Tools::None);

    // Cancel arms nothing, and the selection is cleared all the same.
    State().Edit.Selection.OneSelectedFlag = 1;
    properties.PushCancel();
    ASSERT_TRUE(Frame().OnCommand(Id::DrawText));
    EXPECT_EQ(State().Edit.DrawingTool, Tools::None);
    EXPECT_EQ(State().Edit.Selection.OneSelectedFlag, 0);
    EXPECT_EQ(State().Edit.CaptionText, "");
}

TEST_F(Drawing, AToolChosenRightAfterAClickOnEmptySceneStaysArmed)
{
    // A click on empty scene starts a group band; the tool's own reset repaints the whole view
    // for it, and that repaint must not disarm the tool the command has just armed.
    struct Case {
        int Command;
        int Tool;
        int Kind;
    };
    const Case cases[] = { { Id::DrawLine, Tools::Line, ElementType::Line },
        { Id::DrawRectangle, Tools::Rectangle, ElementType::RectangleOutline },
        { Id::DrawEllipse, Tools::Ellipse, ElementType::EllipseOutline },
        { Id::DrawFilledRectangle, Tools::FilledRectangle, ElementType::FilledRectangle },
        { Id::DrawFilledEllipse, Tools::FilledEllipse, ElementType::FilledEllipse },
        { Id::DrawFill, Tools::Fill, ElementType::FillPoint } };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command);
        ASSERT_TRUE(Frame().OnCommand(Id::Refresh));
        app.ProcessEvents();
        input.Click(View(), MouseButton::Left, { 600, 500 });
        app.ProcessEvents();
        {
            platform::ClientDc stale(View());
            stale.FillRect({ 10, 10, 20, 20 }, platform::Brush::SolidBrush(Red));
        }
        ASSERT_TRUE(Frame().OnCommand(c.Command));
        app.ProcessEvents();
        EXPECT_EQ(State().Edit.DrawingTool, c.Tool);
        EXPECT_EQ(Pixel(15, 15), White) << "the reset's repaint shows the scene";
        Drag({ 100, 100 }, { 160, 140 });
        app.ProcessEvents();
        EXPECT_EQ(T().Type.Get(slot), c.Kind);
        EXPECT_EQ(State().Edit.Selection.RubberBandFlag, 0) << "a drag draws, it selects nothing";
        ++slot;
    }
}
