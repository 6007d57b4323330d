// The view's operating-mode and settings commands, and what it does for them as their host:
// the status panes, the clipboard, the beep.
#include "morvane/window/CMorvaneView.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/sound/SoundBeep.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/windows/App.h"

namespace morvane::window {

void CMorvaneView::SetModeLinks(scene::ModeLinks* links)
{
    // A null pointer falls back to noLinks_, so links_ is never null and Modes and OnSettings use
    // it without a check.
    links_ = links ? links : &noLinks_;
}

void CMorvaneView::SetClipboard(platform::Clipboard* clipboard)
{
    clipboard_ = clipboard;
}

scene::ModeCommands CMorvaneView::Modes()
{
    return { state_, *this, *links_ };
}

void CMorvaneView::OnSettings()
{
    const int baud = state_.Settings.BaudFlag;
    // The baud setting is compared with its value from before the dialog. The warning shows only
    // when the dialog returned OK and the value changed, but the repaint below happens however the
    // dialog was closed.
    if (links_->RunSettingsDialog(state_) == platform::IDOK && state_.Settings.BaudFlag != baud)
        GetApp().MessageBox("Comprueve la velocidad de transferencia\nen la CPU y en el cable", "Morvane",
            platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    state_.BackgroundRepaintFlag = 1;
    Invalidate(false);
}

void CMorvaneView::EmptyClipboard()
{
    if (clipboard_)
        clipboard_->Empty();
}

void CMorvaneView::Beep()
{
    // The player is made on the first beep and kept for the ones after it.
    if (!sound_)
        sound_ = std::make_unique<platform::SoundPlayer>();
    sound_->MessageBeep(static_cast<std::uint32_t>(platform::BeepType::Simple));
}

} // namespace morvane::window
