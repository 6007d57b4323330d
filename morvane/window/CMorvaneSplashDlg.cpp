#include "morvane/window/CMorvaneSplashDlg.h"

#include "morvane/res/MorvaneResources.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/windows/App.h"

namespace morvane::window {

CMorvaneSplashDlg::CMorvaneSplashDlg(platform::App& app, scene::MorvaneState& state)
    : Dialog(app, res::SplashTemplate())
    , state_(state)
{
}

bool CMorvaneSplashDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Paints that arrive while the splash is up must not open another one.
    state_.SplashDoneFlag = 1;
    if (platform::PictureRegistry* pictures = GetApp().Pictures())
        picture_ = pictures->Find(res::SplashPicture);
    SetTimer(TimerId, TimerMilliseconds);
    return true;
}

void CMorvaneSplashDlg::OnPaint(platform::Dc& dc)
{
    if (picture_)
        dc.BitBlt(0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0, platform::RasterOp::SrcCopy);
}

void CMorvaneSplashDlg::OnLButtonDown(unsigned, platform::Point)
{
    EndDialog(platform::IDOK);
}

void CMorvaneSplashDlg::OnTimer(int)
{
    EndDialog(platform::IDOK);
}

} // namespace morvane::window
