#include "morvane/window/CMainFrame.h"

#include "morvane/res/MorvaneResources.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/SceneEdits.h"
#include "platform/services/BarStateStore.h"
#include "platform/windows/App.h"

namespace morvane::window {
namespace {

namespace Id = morvane::scene::CommandId;

// The toggle commands with the index of their bar (the main bar is index 0).
constexpr std::array<std::pair<int, int>, 4> ToolbarToggles { { { Id::ToggleIoToolbar, 1 },
    { Id::ToggleObjectsToolbar, 2 }, { Id::ToggleDrawingToolbar, 3 }, { Id::TogglePaletteToolbar, 4 } } };

} // namespace

CMainFrame::CMainFrame(platform::App& app, platform::PictureRegistry& pictures,
    platform::BarStateStore& layout, scene::MorvaneState& state)
    : Frame(app, "Morvane")
    , layout_(layout)
    , state_(state)
{
    SetMenu(res::Menu128());
    for (const platform::ToolbarTemplate& bar : res::Toolbars())
        AddToolbar(bar, pictures);
    // Pane 1 is wide enough for its longest text, "Sin conexión S7-1500".
    SetStatusPanes({ { 0, 0, "" }, { 1, 160, "" }, { 2, 100, "" } });
    SetStrings(res::Strings());
    SetAccelerators(res::Accelerators128());
    LoadBarState(layout_, BarLayoutSection);

    for (std::size_t flag = 0; flag < ToolbarToggles.size(); ++flag) {
        const int command = ToolbarToggles[flag].first;
        MapCommand(command, [this, command] { OnToggleToolbar(command); });
        MapUpdate(command, [this, flag](platform::CmdUI& ui) {
            ui.Enable(true);
            ui.SetCheck(ToolbarShownFlags[flag]);
        });
    }
    MapCommand(Id::AppExit, [this] { OnClose(); });
    MapCommand(Id::AppAbout, [this] {
        if (about_)
            about_();
    });
}

CMainFrame::~CMainFrame()
{
    OnDestroy();
}

void CMainFrame::OnToggleToolbar(int command)
{
    for (std::size_t flag = 0; flag < ToolbarToggles.size(); ++flag) {
        if (ToolbarToggles[flag].first != command)
            continue;
        ToolbarShownFlags[flag] = ToolbarShownFlags[flag] == 0 ? 1 : 0;
        ShowToolbar(ToolbarToggles[flag].second, ToolbarShownFlags[flag] == 1);
    }
}

void CMainFrame::OnClose()
{
    const int runFlag = state_.Modes.RunFlag;
    state_.Modes.RunFlag = 0;
    // Only an edit not saved is asked about.
    if (scene::SceneEdited(state_)) {
        const int answer = GetApp().MessageBox(
            ExitQuestion, {}, platform::MessageButtons::YesNo, platform::MessageIcon::Stop);
        if (answer != platform::IDYES) {
            state_.Modes.RunFlag = runFlag;
            return;
        }
    }
    OnDestroy();
    Frame::OnClose();
}

void CMainFrame::OnDestroy()
{
    if (layoutSaved_)
        return;
    layoutSaved_ = true;
    SaveBarState(layout_, BarLayoutSection);
}

} // namespace morvane::window
