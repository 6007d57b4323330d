/*
 * Parses X-style geometry text by moving one index through it. Number reads up to six digits at a
 * time, the size comes first, then two signed offsets. TakeFromArguments removes geometry options
 * from argv in place, moving the remaining arguments down, and parses each value it finds.
 */
#include "platform/windows/WindowGeometry.h"

#include <cstring>
#include <string>

namespace platform {
namespace {

// Digits at `at`, at most six of them; nothing when there are none.
std::optional<int> Number(std::string_view text, std::size_t& at)
{
    int value = 0;
    const std::size_t start = at;
    // The six-digit cap makes "1234567x1" fail: 123456 is read, then '7' stands where 'x' must be.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 6)
        value = value * 10 + (text[at++] - '0');
    if (at == start)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<WindowGeometry> WindowGeometry::Parse(std::string_view text)
{
    WindowGeometry geometry;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '=')
        ++at;
    // A size is read only when a digit comes first. "800x" or "0x600" is rejected.
    if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        geometry.Width = Number(text, at);
        if (at >= text.size() || (text[at] != 'x' && text[at] != 'X'))
            return std::nullopt;
        ++at;
        geometry.Height = Number(text, at);
        if (!geometry.Height || *geometry.Width == 0 || *geometry.Height == 0)
            return std::nullopt;
    }
    // A position needs both offsets, so "+10" alone fails. "-0+20" gives X 0 from the right and Y
    // 20 from the top.
    if (at < text.size()) {
        for (int axis = 0; axis < 2; ++axis) {
            if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
                return std::nullopt;
            const bool fromFar = text[at++] == '-';
            const std::optional<int> offset = Number(text, at);
            if (!offset)
                return std::nullopt;
            (axis == 0 ? geometry.X : geometry.Y) = offset;
            (axis == 0 ? geometry.XFromRight : geometry.YFromBottom) = fromFar;
        }
    }
    // Trailing characters are rejected, and so are "" and "=", which hold neither part.
    if (at != text.size() || (!geometry.Width && !geometry.X))
        return std::nullopt;
    return geometry;
}

std::optional<WindowGeometry> WindowGeometry::TakeFromArguments(int& argc, char** argv)
{
    std::optional<WindowGeometry> found;
    // Slot 0, the program name, is always kept; other arguments that are not geometry options are
    // moved down to `kept`.
    int kept = argc > 0 ? 1 : 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> value;
        int used = 1;
        // A "-geometry" with no following argument is kept as an ordinary argument.
        if ((arg == "-geometry" || arg == "--geometry") && i + 1 < argc) {
            value = argv[i + 1];
            used = 2;
        } else if (arg.rfind("-geometry=", 0) == 0 || arg.rfind("--geometry=", 0) == 0) {
            value = arg.substr(arg.find('=') + 1);
        }
        if (!value) {
            argv[kept++] = argv[i];
            continue;
        }
        // An option whose value fails to parse is still removed, but it leaves an earlier valid
        // geometry in place.
        if (const std::optional<WindowGeometry> geometry = Parse(*value))
            found = geometry;
        i += used - 1;
    }
    for (int i = kept; i < argc; ++i)
        argv[i] = nullptr;
    argc = kept;
    return found;
}

} // namespace platform
