// The clipboard a program gets on the offscreen platform: its own, inside the process.

#include "platform/clipboard/Clipboard.h"
#include "platform/clipboard/ClipboardPlatform.h"

#include <gtest/gtest.h>

namespace {

TEST(Clipboard, OffscreenClipboardKeepsTextInTheProcess)
{
    auto clipboard = platform::CreateClipboard(platform::CodePage::Windows1252);
    ASSERT_NE(clipboard, nullptr);
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), std::nullopt);

    EXPECT_TRUE(clipboard->WriteText("E/S   1"));
    EXPECT_TRUE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), "E/S   1");
    // An empty string still counts as text: ReadText gives "", not nullopt.
    EXPECT_TRUE(clipboard->WriteText(""));
    EXPECT_EQ(clipboard->ReadText(), "");

    // Empty clears the text, so ReadText goes back to nullopt.
    EXPECT_TRUE(clipboard->Empty());
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), std::nullopt);
}

// Forcing needs Qpa null or empty and both Wayland and Display non-empty; any Qpa value, such as
// "xcb" or "wayland", counts as the user's choice and prevents it.
TEST(Clipboard, X11IsForcedOnlyInAWaylandSessionWithAnXDisplayAndNoChoiceOfTheUser)
{
    struct Case {
        const char* Qpa;
        const char* Wayland;
        const char* Display;
        bool Force;
    };
    const Case cases[] = {
        { nullptr, "wayland-0", ":0", true },
        { "", "wayland-0", ":0", true },
        { "wayland", "wayland-0", ":0", false },
        { "xcb", "wayland-0", ":0", false },
        { nullptr, "wayland-0", nullptr, false },
        { nullptr, "wayland-0", "", false },
        { nullptr, nullptr, ":0", false },
        { nullptr, "", ":0", false },
    };
    for (const Case& c : cases) {
        // Null fields print as "-", so the failing case can be identified and no null char pointer
        // is streamed.
        EXPECT_EQ(platform::ShouldForceX11(c.Qpa, c.Wayland, c.Display), c.Force)
            << (c.Qpa ? c.Qpa : "-") << ' ' << (c.Wayland ? c.Wayland : "-") << ' '
            << (c.Display ? c.Display : "-");
    }
}

} // namespace
