/*
 * Draws straight onto a window's surface, collecting the changed area in changed_ for the
 * destructor's Refresh.
 */
#include "platform/windows/ClientDc.h"

#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

namespace platform {

ClientDc::ClientDc(Window& window)
    : Dc(window.Surface())
    , window_(window)
{
    TrackChanges(&changed_);
}

ClientDc::~ClientDc()
{
    window_.Native().Refresh(changed_);
}

} // namespace platform
