#include "platform/windows/ClientDc.h"

#include "platform/internal/WindowNative.h"
#include "platform/windows/Window.h"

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
