#include "quarel/window/CQuarelApp.h"

#include "platform/services/CodePage.h"
#include "quarel/res/QuarelPictures.h"
#include "quarel/state/CommandLine.h"

namespace quarel::window {

CQuarelApp::CQuarelApp(platform::App& app, QuarelServices services)
    : app_(app)
    , services_(std::move(services))
    , plc_(std::make_unique<engine::PlcState>())
    , quarel_(std::make_unique<state::QuarelState>())
{
}

CQuarelApp::~CQuarelApp()
{
    // The view goes before the frame it sits in.
    view_.reset();
    frame_.reset();
    if (app_.Pictures() == &pictures_)
        app_.SetPictures(nullptr);
}

bool CQuarelApp::InitInstance(const std::vector<std::string>& args)
{
    res::RegisterQuarelPictures(pictures_);
    app_.SetPictures(&pictures_);
    clipboard_ = services_.MakeClipboard ? services_.MakeClipboard()
                                         : platform::CreateClipboard(platform::CodePage::Windows1252);

    // The recent-file list is kept, though no menu shows it.
    settings_ = std::make_unique<platform::Settings>("Quarel", services_.SettingsFolder);
    recentFiles_ = settings_->LoadRecentFileList();

    frame_ = std::make_unique<CMainFrame>(app_, *plc_, *quarel_, pictures_);
    view_ = std::make_unique<CQuarelView>(app_, *plc_, *quarel_, *clipboard_, pictures_, services_);
    frame_->SetView(view_.get());
    view_->OnInitialUpdate();

    // The document a file name opens holds nothing, so only the print switches do anything.
    const state::CommandLine line = state::CommandLine::Parse(args);
    if (line.Prints()) {
        platform::PrintTarget target;
        if (line.PrintsToPdf())
            target.PdfPath = line.Printer;
        else
            target.PrinterName = line.Printer;
        exitCode_ = view_->OnFilePrintDirect(target) ? 0 : 1;
        return false;
    }
    frame_->ShowMaximized();
    return true;
}

void CQuarelApp::ExitInstance()
{
    if (settings_)
        settings_->SaveRecentFileList(recentFiles_);
}

} // namespace quarel::window
