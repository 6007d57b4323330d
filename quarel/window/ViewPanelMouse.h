#pragma once
// The mouse on the view's front panel: a left click toggles the input switch under it, a right
// click opens it (neither while the inputs come from the clipboard exchange), and a double-click
// in STOP on the CPU or on an expansion slot opens the CPU type or the module dialog; on a switch
// the double-click's second press toggles it again. The view keeps its mouse handlers and hands
// the clicks here.

#include "platform/drawing/Geometry.h"
#include "platform/windows/App.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/panel/PanelControls.h"
#include "quarel/state/QuarelState.h"
#include "quarel/window/PanelMouseHost.h"

namespace quarel::window {

class ViewPanelMouse {
public:
    ViewPanelMouse(PanelMouseHost& view, platform::App& app, engine::PlcState& plc,
        state::QuarelState& quarel, panel::PanelControls& controls);

    // `client` is a point of the view's client area.
    void ClickSwitch(platform::Point client, bool toggle);
    void DoubleClick(platform::Point client);

private:
    platform::Point PanelPoint(platform::Point client) const;
    void ConfigureSlot(int slot);

    PanelMouseHost& view_;
    platform::App& app_;
    engine::PlcState& plc_;
    state::QuarelState& quarel_;
    panel::PanelControls& controls_;
};

} // namespace quarel::window
