#include "quarel/window/CMainFrame.h"

#include "platform/windows/App.h"
#include "quarel/res/QuarelMenu.h"
#include "quarel/res/QuarelStrings.h"
#include "quarel/window/DialogOpenGuard.h"
#include "quarel/window/QuarelTexts.h"

namespace quarel::window {

CMainFrame::CMainFrame(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel,
    platform::PictureRegistry& pictures)
    : Frame(app, "Quarel")
    , plc_(plc)
    , quarel_(quarel)
{
    // The document's name is one blank: the caption shows it, a dash and the title.
    SetWindowText(" - Quarel");
    // As big as the screen even where no window manager maximises it.
    Resize(GetScreenSize());
    SetMenu(res::QuarelMenu());
    AddToolbar(res::QuarelToolbar(), pictures);
    SetStatusPanes(res::QuarelStatusPanes());
    SetStrings(res::QuarelStrings());
    // The keys the menus name work from the tool windows too (after a load the ladder is active).
    SetAccelerators(res::QuarelAccelerators(), platform::AcceleratorReach::FrameAndToolWindows);
}

void CMainFrame::OnClose()
{
    if (plc_.ProgramLoadedFlag != 1 && quarel_.DataLoadedFlag != 1) {
        Frame::OnClose();
        return;
    }
    DialogOpenGuard dialogOpen(plc_);
    const int answer = GetApp().MessageBox(
        texts::StillInMemory, {}, platform::MessageButtons::YesNo, platform::MessageIcon::Stop);
    if (answer == platform::IDYES)
        Frame::OnClose();
}

} // namespace quarel::window
