#pragma once
// A device context for drawing on a window outside its paint handler. It draws on the window's
// surface at once; when it goes away the part of the screen it changed is brought up to date.

#include "platform/drawing/Dc.h"

namespace platform {

class Window;

class ClientDc : public Dc {
public:
    explicit ClientDc(Window& window);
    ~ClientDc();
    ClientDc(const ClientDc&) = delete;
    ClientDc& operator=(const ClientDc&) = delete;

private:
    Window& window_;
    Rect changed_;
};

} // namespace platform
