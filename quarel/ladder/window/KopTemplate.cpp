/*
 * Builds the ladder window's dialog template: a sizable, captioned pop-up with system menu,
 * minimize and maximize boxes and both scroll bars.
 */
#include "quarel/ladder/window/KopTemplate.h"

#include "platform/windows/ControlCodes.h"

namespace quarel::ladder {

platform::DialogTemplate KopTemplate()
{
    using namespace platform;
    return DialogTemplate("KOP", 40, 30, 160, 169, "MS Sans Serif", 8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_HSCROLL
            | WS_VSCROLL);
}

} // namespace quarel::ladder
