#pragma once
// A window geometry as X programs take it on their command line ("-geometry 800x600+0+0"):
// an optional size WxH and an optional position, each offset measured from the left or top
// edge of the screen ("+X") or from its right or bottom edge ("-X").

#include <optional>
#include <string_view>

namespace platform {

struct WindowGeometry {
    std::optional<int> Width;
    std::optional<int> Height;
    std::optional<int> X;
    std::optional<int> Y;
    bool XFromRight = false;
    bool YFromBottom = false;

    bool operator==(const WindowGeometry&) const = default;

    // "[=][WxH][{+-}X{+-}Y]"; nothing for a text that is none of these or has no part.
    static std::optional<WindowGeometry> Parse(std::string_view text);
    // Takes "-geometry VALUE" (or "--geometry", "-geometry=VALUE") out of the arguments; the
    // last one given counts.
    static std::optional<WindowGeometry> TakeFromArguments(int& argc, char** argv);
};

} // namespace platform
