#pragma once
// The mouse cursors the programs choose from (the system's and the sizing shapes of Morvane's
// own cursor resources, which are drawn as the matching standard shapes).

namespace platform {

enum class StandardCursor {
    Arrow,
    Cross,
    IBeam,
    Wait,
    SizeAll, // four-headed arrow: move
    SizeNWSE, // top-left to bottom-right
    SizeNS,
    SizeWE,
    SizeNESW, // bottom-left to top-right
    No,
};

} // namespace platform
