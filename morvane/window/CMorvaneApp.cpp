#include "morvane/window/CMorvaneApp.h"

#include "morvane/res/MorvaneResources.h"
#include "morvane/window/CMainFrame.h"
#include "morvane/window/CMorvaneAboutDlg.h"
#include "morvane/window/CMorvaneView.h"
#include "morvane/window/InitComServer.h"
#include "morvane/window/MorvaneLinks.h"
#include "morvane/window/SceneHooks.h"
#include "platform/windows/App.h"

namespace morvane::window {

CMorvaneApp::CMorvaneApp(platform::App& app, MorvaneOptions options)
    : app_(app)
    , options_(std::move(options))
    , settings_("Morvane", options_.SettingsFolder)
{
    clipboard_ = platform::CreateClipboard(platform::CodePage::Windows1250);
    res::RegisterPictures(pictures_);
    app_.SetPictures(&pictures_);
}

CMorvaneApp::~CMorvaneApp()
{
    // The view goes before its frame; the frame keeps the bar layout as it goes.
    if (frame_)
        frame_->SetView(nullptr);
    if (view_)
        view_->SetLinks(nullptr);
    links_.reset();
    view_.reset();
    hooks_.reset();
    frame_.reset();
    if (app_.Pictures() == &pictures_)
        app_.SetPictures(nullptr);
}

bool CMorvaneApp::InitInstance(std::string_view commandLine)
{
    if (!InitComServer(commandLine, settings_))
        return false;
    frame_ = std::make_unique<CMainFrame>(app_, pictures_, settings_, state_);
    frame_->SetAboutHandler([this] { OnAppAbout(); });
    view_ = std::make_unique<CMorvaneView>(app_, state_, options_.StartFolder);
    hooks_ = std::make_unique<SceneHooks>(state_, pictures_);
    view_->SetHooks(hooks_.get());
    view_->SetClipboard(clipboard_.get());
    links_
        = std::make_unique<MorvaneLinks>(*view_, state_, &settings_, clipboard_.get(), options_.StartFolder);
    view_->SetLinks(links_.get());
    frame_->SetView(view_.get());
    frame_->Resize({ 1100, 820 });
    view_->OnInitialUpdate();
    frame_->ShowWindow(true);
    return true;
}

void CMorvaneApp::OnAppAbout()
{
    CMorvaneAboutDlg about(app_);
    about.DoModal();
}

} // namespace morvane::window
