#include "platform/ClientDc.h"

#include "platform/Window.h"
#include "platform/internal/WindowParts.h"

namespace platform {

ClientDc::ClientDc(Window& window)
    : Dc(window.Surface())
    , window_(window)
{
}

ClientDc::~ClientDc()
{
    window_.Parts().Refresh();
}

} // namespace platform
