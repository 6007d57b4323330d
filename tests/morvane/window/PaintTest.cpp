#include "MorvaneFixture.h"

#include "platform/drawing/Dc.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/ClientDc.h"

using namespace morvanetest;

namespace {

// Records the passes and marks a square of the scene in red from the first one.
struct RecordingHooks : morvane::window::ViewHooks {
    std::vector<std::string> calls;
    std::vector<platform::Point> origins;
    int ticks = 0;
    void DrawScene(platform::Dc& dc) override
    {
        calls.push_back("scene");
        origins.push_back(dc.GetViewportOrg());
        dc.FillRect({ 500, 400, 510, 410 }, platform::Brush::SolidBrush(platform::Rgb(255, 0, 0)));
    }
    void DrawPlacementPreview(platform::Dc&) override { calls.push_back("preview"); }
    void SimulateElements(platform::Dc&) override { calls.push_back("elements"); }
    void SimulateWorkpieces(platform::Dc&) override { calls.push_back("workpieces"); }
    void OnTimerTick() override { ++ticks; }
};

} // namespace

class Painting : public MorvaneFixture {
protected:
    RecordingHooks hooks;

    void Repaint()
    {
        hooks.calls.clear();
        View().Invalidate(false);
        app.ProcessEvents();
    }
    platform::Colour Pixel(int x, int y) const { return morvane->View()->Surface().Pixel(x, y); }
};

TEST_F(Painting, EveryPaintComposesTheBackgroundAndThePassesInOrder)
{
    morvane::scene::SettingsGlobals settings;
    settings.BackgroundColour = 4; // dark red, red in the low byte
    WriteConfig(settings);
    Start();
    View().SetHooks(&hooks);
    Repaint();
    EXPECT_EQ(hooks.calls, (std::vector<std::string> { "scene", "elements", "workpieces" }));
    EXPECT_EQ(Pixel(3, 3), platform::Rgb(128, 0, 0));

    // The preview pass only while an element kind is armed.
    State().PlacementKind = 2;
    Repaint();
    EXPECT_EQ(hooks.calls, (std::vector<std::string> { "scene", "preview", "elements", "workpieces" }));
    State().PlacementKind = 0;

    // A colour outside the palette paints white and stays as it is.
    State().Settings.BackgroundColour = 16;
    Repaint();
    EXPECT_EQ(Pixel(3, 3), platform::White);
    EXPECT_EQ(State().Settings.BackgroundColour, 16);
    View().SetHooks(nullptr);
}

TEST_F(Painting, AScrolledViewIsComposedWhole)
{
    StartQuietly();
    View().SetHooks(&hooks);
    Frame().Resize({ 500, 420 });
    app.ProcessEvents();
    View().ScrollToPosition({ 450, 350 });
    const platform::Point scroll = View().GetScrollPosition();
    ASSERT_GT(scroll.x, 0);
    ASSERT_GT(scroll.y, 0);
    State().Settings.BackgroundColour = 8; // green
    Repaint();
    EXPECT_EQ(hooks.origins.back(), (platform::Point { -scroll.x, -scroll.y }));
    // The scene's square is where the scroll puts it, and the far corner of the window has
    // the background too.
    EXPECT_EQ(Pixel(505 - scroll.x, 405 - scroll.y), platform::Rgb(255, 0, 0));
    const platform::Rect client = View().GetClientRect();
    EXPECT_EQ(Pixel(client.right - 1, client.bottom - 1), platform::Rgb(0, 128, 0));
    View().SetHooks(nullptr);
}

TEST_F(Painting, WhileADrawingToolIsArmedTheWindowKeepsItsPixels)
{
    StartQuietly();
    View().SetHooks(&hooks);
    Repaint();
    {
        platform::ClientDc outline(View());
        outline.FillRect({ 10, 10, 20, 20 }, platform::Brush::SolidBrush(platform::Rgb(0, 0, 255)));
    }
    State().Edit.DrawingTool = 2;
    Repaint();
    EXPECT_EQ(hooks.calls.size(), 3u); // composed all the same
    EXPECT_EQ(Pixel(15, 15), platform::Rgb(0, 0, 255));
    State().Edit.DrawingTool = 0;
    Repaint();
    EXPECT_EQ(Pixel(15, 15), platform::White);
    View().SetHooks(nullptr);
}

TEST_F(Painting, TimerOneTicksIntoItsHook)
{
    StartQuietly();
    View().SetHooks(&hooks);
    app.Modal().RunForTicks(3);
    EXPECT_EQ(hooks.ticks, 3);
    EXPECT_EQ(clock.NowMicroseconds(), 3 * 109375);
    View().SetHooks(nullptr);
}
