#pragma once
// The application: the program's values (the engine's PlcState and the window's QuarelState),
// its pictures and clipboard, the main frame and the view. InitInstance builds and shows them;
// ExitInstance keeps the settings.

#include "platform/clipboard/Clipboard.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/services/Settings.h"
#include "platform/windows/App.h"
#include "quarel/engine/PlcState.h"
#include "quarel/state/QuarelState.h"
#include "quarel/window/CMainFrame.h"
#include "quarel/window/CQuarelView.h"
#include "quarel/window/QuarelServices.h"

#include <memory>
#include <string>
#include <vector>

namespace quarel::window {

class CQuarelApp {
public:
    CQuarelApp(platform::App& app, QuarelServices services);
    ~CQuarelApp();
    CQuarelApp(const CQuarelApp&) = delete;
    CQuarelApp& operator=(const CQuarelApp&) = delete;

    // The frame and the view, the view's initial update, then the command line (`args`, after
    // the program's name): the print switches print the panel and end the program (false), as
    // does a failure; otherwise the frame is shown maximised.
    bool InitInstance(const std::vector<std::string>& args = {});
    // What the program ends with after InitInstance gave false: 0 after printing.
    int ExitCode() const { return exitCode_; }
    void ExitInstance();

    engine::PlcState& Plc() { return *plc_; }
    state::QuarelState& Quarel() { return *quarel_; }
    CMainFrame& MainFrame() { return *frame_; }
    CQuarelView& View() { return *view_; }
    platform::Clipboard& Clipboard() { return *clipboard_; }
    platform::PictureRegistry& Pictures() { return pictures_; }
    const QuarelServices& Services() const { return services_; }

private:
    platform::App& app_;
    QuarelServices services_;
    std::unique_ptr<engine::PlcState> plc_;
    std::unique_ptr<state::QuarelState> quarel_;
    platform::PictureRegistry pictures_;
    std::unique_ptr<platform::Clipboard> clipboard_;
    std::unique_ptr<platform::Settings> settings_;
    platform::RecentFileList recentFiles_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<CQuarelView> view_;
    int exitCode_ = 1;
};

} // namespace quarel::window
