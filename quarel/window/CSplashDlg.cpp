/*
 * Shows the splash picture and closes it through Dismiss on a click, a double-click or the close
 * timer. OnInitDialog checks two flags in the shared state first: a splash marked shown but not
 * yet dismissed counts as still open. Otherwise it marks the splash shown, looks up its picture
 * and starts the timer.
 */
#include "quarel/window/CSplashDlg.h"

#include "platform/drawing/Dc.h"
#include "platform/windows/MessageBox.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CSplashDlg::CSplashDlg(platform::App& app, state::QuarelState& quarel, platform::PictureRegistry& pictures)
    : Dialog(app, res::SplashTemplate())
    , quarel_(quarel)
    , pictures_(pictures)
{
    // Enter presses the invisible default button, which does nothing.
    MapCommand(res::IDC_SPLASH_BUTTON, [] {});
}

bool CSplashDlg::OnInitDialog()
{
    // A second request while the first splash is up ends with IDOK before the base initialisation,
    // the picture lookup or the timer.
    if (quarel_.SplashShownFlag == 1 && quarel_.SplashDismissedFlag == 0) {
        EndDialog(platform::IDOK);
        return false;
    }
    quarel_.SplashShownFlag = 1;
    Dialog::OnInitDialog();
    picture_ = pictures_.Find(res::SplashPicture);
    SetTimer(CloseTimer, ShowMilliseconds);
    return true;
}

void CSplashDlg::OnPaint(platform::Dc& dc)
{
    // When the registry has no splash picture, the dialog paints nothing of its own.
    if (picture_)
        dc.BitBlt(0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0, platform::RasterOp::SrcCopy);
}

void CSplashDlg::Dismiss()
{
    // Clearing the way for a later splash: with this flag at 1, the check in OnInitDialog no
    // longer ends the next one at once.
    quarel_.SplashDismissedFlag = 1;
    EndDialog(platform::IDOK);
}

void CSplashDlg::OnLButtonDown(unsigned, platform::Point)
{
    Dismiss();
}

void CSplashDlg::OnLButtonDblClk(unsigned, platform::Point)
{
    Dismiss();
}

void CSplashDlg::OnTimer(int)
{
    Dismiss();
}

} // namespace quarel::window
