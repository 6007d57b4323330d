#include "morvane/window/MorvaneLinks.h"

#include "morvane/scene/MorvaneConfig.h"
#include "morvane/window/CMorvaneView.h"
#include "morvane/window/CS5ListDlg.h"
#include "morvane/window/CSettingsDlg.h"
#include "platform/App.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace morvane::window {

MorvaneLinks::MorvaneLinks(
    CMorvaneView& view, scene::MorvaneState& state, platform::Settings* store, std::string startFolder)
    : view_(view)
    , state_(state)
    , store_(store)
    , startFolder_(std::move(startFolder))
{
}

MorvaneLinks::~MorvaneLinks() = default;

platform::App& MorvaneLinks::App() const
{
    return view_.GetApp();
}

int MorvaneLinks::RunSettingsDialog(scene::MorvaneState& state)
{
    // config.cfg belongs to the folder the program started in, whatever folder a file dialog
    // made current since.
    const std::string config
        = (std::filesystem::path(startFolder_) / std::string(scene::MorvaneConfig::FileName)).string();
    CSettingsDlg dialog(App(), state.Settings, config);
    return dialog.DoModal();
}

void MorvaneLinks::OnImportS5Program()
{
    const links::S5ImportOutcome outcome
        = links::ImportS5Program(*this, s5_, s5FilePath_, state_.Links.S5ProgramFlag);
    // A kept program, an unreadable or invalid file end the command where they happen.
    if (outcome != links::S5ImportOutcome::Cancelled && outcome != links::S5ImportOutcome::Loaded)
        return;
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    state_.Edit.Selection.OneSelectedFlag = 0;
    state_.Edit.Selection.SelectAllFlag = 0;
    state_.BackgroundRepaintFlag = 1;
    view_.Invalidate(false);
}

std::optional<std::string> MorvaneLinks::ChooseS5File(const std::string& initialPath)
{
    platform::FileDialog dialog(App(), true, {}, initialPath, platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT,
        links::S5FileFilter);
    if (dialog.DoModal() != platform::IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

bool MorvaneLinks::AskReplaceProgram()
{
    return App().MessageBox(links::S5ReplaceQuestion, "Morvane", platform::MessageButtons::YesNo,
               platform::MessageIcon::Exclamation)
        == platform::IDYES;
}

std::optional<std::vector<std::uint8_t>> MorvaneLinks::ReadS5File(const std::string& path)
{
    return links::ReadS5FileBytes(path);
}

void MorvaneLinks::ShowMessage(const std::string& text)
{
    App().MessageBox(text);
}

void MorvaneLinks::ShowListing(const std::vector<std::string>& lines)
{
    if (CS5ListDlg* listing = view_.S5ListWnd())
        listing->ShowListing(lines);
}

} // namespace morvane::window
