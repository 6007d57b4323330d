/*
 * Checks how WindowGeometry parses geometry strings and how it takes geometry options out of an
 * argument list. Each result is compared with an expected optional value, and the test also checks
 * the argv that remains.
 */
#include "platform/windows/WindowGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::WindowGeometry;

TEST(WindowGeometry, ParsesTheXForms)
{
    // Each row pairs a text with its expected result. The last two booleans record a minus sign
    // before the x and y offsets: "640X480-0+0" sets the first, and "+0-5" sets the second while
    // the stored offset stays 5.
    const struct {
        const char* text;
        std::optional<WindowGeometry> expected;
    } cases[] = {
        { "800x600+10+20", WindowGeometry { 800, 600, 10, 20, false, false } },
        { "=800x600", WindowGeometry { 800, 600, {}, {}, false, false } },
        { "+0-5", WindowGeometry { {}, {}, 0, 5, false, true } },
        { "640X480-0+0", WindowGeometry { 640, 480, 0, 0, true, false } },
        { "", std::nullopt },
        { "800", std::nullopt },
        { "800x", std::nullopt },
        { "0x600", std::nullopt },
        { "800x600+10", std::nullopt },
        { "800x600+10+20junk", std::nullopt },
        { "9999999x1", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowGeometry::Parse(c.text), c.expected) << c.text;
}

TEST(WindowGeometry, IsTakenOutOfTheArguments)
{
    // Both "-geometry value" and "=value" spellings are removed, with one or two dashes, even when
    // the value does not parse. The later valid one gives 400x100, and only 3 arguments remain.
    std::vector<std::string> texts = { "morvane", "-geometry", "300x200+1+2", "-RegServer", "--geometry=bad",
        "-geometry=400x100", "scene.sim" };
    std::vector<char*> argv;
    for (std::string& t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(texts.size());
    const std::optional<WindowGeometry> geometry = WindowGeometry::TakeFromArguments(argc, argv.data());
    EXPECT_EQ(geometry, (WindowGeometry { 400, 100, {}, {}, false, false }));
    ASSERT_EQ(argc, 3);
    EXPECT_EQ(std::string(argv[1]), "-RegServer");
    EXPECT_EQ(std::string(argv[2]), "scene.sim");
    EXPECT_EQ(argv[3], nullptr);

    // A trailing "-geometry" without a value stays as it is.
    std::vector<std::string> alone = { "quarel", "-geometry" };
    char* raw[] = { alone[0].data(), alone[1].data(), nullptr };
    int count = 2;
    EXPECT_EQ(WindowGeometry::TakeFromArguments(count, raw), std::nullopt);
    EXPECT_EQ(count, 2);
}

} // namespace
