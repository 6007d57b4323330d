/*
 * Checks where tool windows open. A pure placement function turns a window's own size, a readable
 * size, an offset and a room (screen plus work area) into a rectangle. A fixture then opens
 * template dialogs over a shown frame and reads their real outer geometry. The tests check that
 * the place is recorded only once the window is shown, that it follows the user's moves, and that
 * a place passed to a new window is reused as it stands.
 */
#include "tests/platform/windows/WindowTestSupport.h"

#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/ToolWindowPlace.h"
#include "platform/testing/ManualClock.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/Frame.h"
#include "platform/windows/WindowNative.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

// The size is the larger of own and readable, then kept inside the work area where it fits and
// always inside the screen. Case three: 300 wide at offset 700 from left 100 would end at 1100,
// past 900, so it moves back to 600. Case five: 1000 wide from work left 400 would end at 1400,
// past the screen's 1280, so it starts at 280.
TEST(ToolWindowPlace, OpensReadableOverTheWorkAreaAndInsideTheScreen)
{
    // The cases read the first rectangle as the screen and the second as the work area.
    const ToolWindowRoom room { { 0, 0, 1280, 1000 }, { 100, 80, 900, 700 } };
    struct Case {
        const char* what;
        Size own;
        Size readable;
        Point offset;
        ToolWindowRoom room;
        Rect expected;
    };
    const Case cases[] {
        { "small: grows to readable, at its offset from the work area's corner", { 240, 276 }, { 640, 480 },
            { 60, 49 }, room, { 160, 129, 800, 609 } },
        { "big enough already: keeps its own size", { 568, 297 }, { 0, 0 }, { 0, 0 }, room,
            { 100, 80, 668, 377 } },
        { "an offset that would pass the work area's edge is taken back", { 300, 300 }, {}, { 700, 500 },
            room, { 600, 400, 900, 700 } },
        { "wider than the work area: starts at its corner, never over the menu", { 240, 276 }, { 1000, 800 },
            { 60, 49 }, room, { 100, 80, 1100, 880 } },
        { "and stays inside the screen", { 240, 276 }, { 1000, 800 }, { 60, 49 },
            { { 0, 0, 1280, 1000 }, { 400, 300, 1280, 1000 } }, { 280, 200, 1280, 1000 } },
        { "never bigger than the screen", { 240, 276 }, { 2000, 1500 }, {}, room, { 0, 0, 1280, 1000 } },
        { "a screen away from the origin", { 200, 100 }, {}, { 10, 10 },
            { { 1920, 0, 3840, 1080 }, { 1920, 60, 3840, 1040 } }, { 1930, 70, 2130, 170 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceToolWindow(c.own, c.readable, c.offset, c.room), c.expected) << c.what;
}

namespace {

// Every test gets an app on a manual clock and a shown frame with a menu and a recording view, so
// the work area has a menu above it.
struct ToolWindowPlaceFrame : ::testing::Test {
    platform::testing::ManualClock clock;
    App app { "Quarel", clock };
    Frame frame { app, "Quarel" };
    windowtest::RecordingWindow view { app };

    ToolWindowPlaceFrame()
    {
        frame.SetMenu({ MenuItem::Popup("&Program", { MenuItem::Command(57601, "&Load") }) });
        frame.SetView(&view);
        frame.Resize({ 780, 560 });
        frame.ShowWindow(true);
        // Lets the resize and show take effect before a test reads the frame's room.
        app.ProcessEvents();
    }

    static DialogTemplate ListingTemplate(unsigned more = 0)
    {
        // Places the dialog at 20,20 dialog units with Courier 8. The `more` argument ORs in extra
        // style bits, such as a resizable frame.
        return { "Listing", 20, 20, 120, 170, "Courier", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | more };
    }

    // Turns Qt's width and height into a Rect whose right and bottom lie one past the last pixel.
    static Rect Outer(const Window& window)
    {
        const QRect r = window.Native().outer->frameGeometry();
        return { r.left(), r.top(), r.left() + r.width(), r.top() + r.height() };
    }
};

} // namespace

TEST_F(ToolWindowPlaceFrame, ATemplateWindowOpensBelowTheMenuAtAReadableSize)
{
    Dialog listing(app, ListingTemplate());
    listing.Create();
    OpenAsToolWindow(listing, { 360, 480 });
    // No place is recorded before the window has been shown.
    EXPECT_FALSE(ToolWindowPlace(listing));
    listing.ShowWindow(true);
    app.ProcessEvents();

    const ToolWindowRoom room = RoomOf(frame);
    const Rect outer = Outer(listing);
    EXPECT_GE(outer.top, room.Work.top); // its caption clear of the menu
    EXPECT_EQ(outer.Intersected(room.Work), outer); // over its program's window
    EXPECT_EQ(outer.Intersected(room.Screen), outer);
    EXPECT_EQ(outer.left, room.Work.left + 40); // 20 units of an 8-pixel Courier
    ASSERT_TRUE(ToolWindowPlace(listing));
    EXPECT_EQ(ToolWindowPlace(listing)->Width(), 360);
    EXPECT_EQ(ToolWindowPlace(listing)->Height(), 480);

    // Where the user puts it, it stays, hidden and shown again.
    listing.Native().outer->move(5, 7);
    // Hiding and showing again must not re-run placement over the user's move.
    listing.ShowWindow(false);
    listing.ShowWindow(true);
    app.ProcessEvents();
    EXPECT_EQ(Outer(listing).left, 5);
    EXPECT_EQ(Outer(listing).top, 7);
}

// The first window is resizable, so the user's 300 by 200 size is what gets recorded, not the
// readable 640 by 480.
TEST_F(ToolWindowPlaceFrame, AWindowMadeAgainTakesThePlaceAndSizeOfTheOneItReplaces)
{
    auto ladder = std::make_unique<Dialog>(app, ListingTemplate(WS_THICKFRAME));
    ladder->Create();
    OpenAsToolWindow(*ladder, { 640, 480 });
    ladder->ShowWindow(true);
    app.ProcessEvents();
    ladder->Native().outer->setGeometry(15, 17, 300, 200); // the user moves and resizes it
    const std::optional<Rect> place = ToolWindowPlace(*ladder);
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, (Rect { 15, 17, 315, 217 }));

    // The new dialog is built before the old one is destroyed. Its place comes only from the saved
    // `place` copy.
    ladder = std::make_unique<Dialog>(app, ListingTemplate(WS_THICKFRAME));
    ladder->Create();
    OpenAsToolWindow(*ladder, { 640, 480 }, place);
    ladder->ShowWindow(true);
    app.ProcessEvents();
    EXPECT_EQ(ToolWindowPlace(*ladder), place);
}
