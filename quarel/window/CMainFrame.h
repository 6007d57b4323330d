#pragma once
// Quarel's main frame: menu 129, the flat toolbar of 21 buttons, the four status panes, and the
// question its close box asks while a program or data block is loaded.

#include "platform/drawing/PictureRegistry.h"
#include "platform/windows/Frame.h"
#include "quarel/engine/PlcState.h"
#include "quarel/state/QuarelState.h"

namespace quarel::window {

class CMainFrame : public platform::Frame {
public:
    CMainFrame(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel,
        platform::PictureRegistry& pictures);

    // Closing this way never writes config.cfg; only the Exit command does.
    void OnClose() override;

private:
    engine::PlcState& plc_;
    state::QuarelState& quarel_;
};

} // namespace quarel::window
