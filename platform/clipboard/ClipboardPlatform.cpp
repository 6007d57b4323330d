#include "platform/clipboard/ClipboardPlatform.h"

#include <cstdlib>

namespace platform {
namespace {

bool IsSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

} // namespace

bool ShouldForceX11(const char* qpaPlatform, const char* waylandDisplay, const char* display)
{
    return !IsSet(qpaPlatform) && IsSet(waylandDisplay) && IsSet(display);
}

void ForceX11ForClipboardExchange()
{
    if (ShouldForceX11(
            std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")))
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace platform
