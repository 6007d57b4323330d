#pragma once
// For tests that watch a running program from outside: with the environment variable WB_TRACE
// naming a file, the layer appends one line per traced event, "<monotonic ns> <kind> <details>",
// where the monotonic clock is the system's, shared by every process. The layer traces status
// pane changes, the texts written to the clipboard, mouse presses on a view (its client point and
// the screen point) and how long each window timer's handler took. Off otherwise.

#include <string_view>

namespace platform {

class Trace {
public:
    static bool Enabled();
    // One line; details must not hold a line break.
    static void Line(std::string_view kind, std::string_view details);
};

} // namespace platform
