#pragma once
// A toolbar as data: its buttons' command ids and picture names, and where it docks.

#include <string>
#include <vector>

namespace platform {

// A toolbar button: its command id and the name of its picture; id 0 is a separator.
struct ToolbarButton {
    int id = 0;
    std::string picture;
};

enum class DockSide { Top, Bottom, Left, Right };

struct ToolbarTemplate {
    // Also the key of the bar in a saved layout, so each bar of a frame needs its own name.
    std::string name;
    std::vector<ToolbarButton> buttons;
    DockSide dock = DockSide::Top;
    // Starts a row of its own at its side, below (or beside) the bars made before it.
    bool newRow = false;
};

} // namespace platform
