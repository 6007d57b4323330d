#pragma once
// What the mouse on the front panel (ViewPanelMouse) asks of the view it is on. CQuarelView
// implements it.

#include "platform/drawing/Geometry.h"

namespace quarel::window {

class PanelMouseHost {
public:
    virtual ~PanelMouseHost() = default;

    // The panel point at the top left corner of the view's client area.
    virtual platform::Point ScrollPosition() const = 0;
    virtual void InvalidateView(bool erase) = 0;
    // The CPU type dialog; its answer.
    virtual int RunCpuTypeDialog() = 0;
};

} // namespace quarel::window
