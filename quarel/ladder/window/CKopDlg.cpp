/*
 * Runs the ladder window. Each paint builds a canvas over the device context at the current scroll
 * offsets, runs one paint pass over the program and the PLC state, and then fits the vertical bar
 * to the foot the pass reached. Bar, wheel and key input all go through LadderScroll, which
 * returns the new offset and whether it moved; only a move updates the bar and repaints. The
 * vertical limit is set only by OnInitDialog and FitVerticalRange, so the vertical bar has a range
 * only after a paint.
 */
#include "quarel/ladder/window/CKopDlg.h"

#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "quarel/ladder/LadderPaintPass.h"
#include "quarel/ladder/window/DcLadderCanvas.h"
#include "quarel/ladder/window/KopTemplate.h"
#include "quarel/ladder/window/LadderScroll.h"

#include <cstdlib>

namespace quarel::ladder {

using namespace platform;

CKopDlg::CKopDlg(App& app, const engine::PlcState& plc, std::function<int()> programStatus)
    : Dialog(app, KopTemplate())
    , plc_(plc)
    , programStatus_(std::move(programStatus))
{
    Create();
}

bool CKopDlg::OnInitDialog()
{
    // verticalLimit_ is still 0 here, so the vertical bar has no range until the first paint
    // measures the drawing.
    SetScrollRange(SB_VERT, 0, verticalLimit_);
    SetScrollRange(SB_HORZ, 0, LadderScroll::HorizontalLimit);
    ScrollToStart();
    SetTimer(RefreshTimer, RefreshMilliseconds);
    return true;
}

void CKopDlg::ScrollHome()
{
    ScrollToStart();
    Invalidate(true);
}

void CKopDlg::ScrollToStart()
{
    // Until the first horizontal scroll everything stands 10 pixels further right.
    HScrollOffset = -10;
    VScrollOffset = 0;
    SetScrollPos(SB_HORZ, 0);
    SetScrollPos(SB_VERT, 0);
}

void CKopDlg::OnPaint(Dc& dc)
{
    // Passing fonts_ lets every paint reuse the same fonts and their measured sizes instead of the
    // canvas making its own.
    DcLadderCanvas canvas(dc, HScrollOffset, VScrollOffset, &fonts_);
    LadderPaintPass pass(canvas, plc_, ProgramStatusOn(), &verdicts_);
    // Only the networks in view are drawn, once a paint of this text has found where each stands.
    pass.ViewTop = VScrollOffset;
    pass.ViewBottom = VScrollOffset + GetClientRect().Height();
    pass.Run();
    // The foot is where a next network would start, below a last CALL's parameters too.
    FitVerticalRange(pass.CursorY() + pass.Values().CallExtraHeight);
}

void CKopDlg::FitVerticalRange(int drawingFoot)
{
    const int limit = LadderScroll::VerticalLimit(drawingFoot, GetClientRect().Height());
    // Returning early matters because this runs inside OnPaint: resetting the range and
    // invalidating on every paint would request paint after paint.
    if (limit == verticalLimit_)
        return;
    verticalLimit_ = limit;
    SetScrollRange(SB_VERT, 0, verticalLimit_);
    if (VScrollOffset > verticalLimit_) {
        // The drawing shrank, or the window grew, below the place it was scrolled to.
        VScrollOffset = verticalLimit_;
        SetScrollPos(SB_VERT, VScrollOffset);
        Invalidate(true);
    }
}

void CKopDlg::OnHScroll(unsigned code, int position, int)
{
    // The step starts from the bar, not the stored offset. After ScrollToStart the offset is -10
    // but the bar is at 0, so the first horizontal scroll moves from 0.
    HScrollOffset = GetScrollPos(SB_HORZ);
    const LadderScroll::Step step = LadderScroll::Horizontal(HScrollOffset, code, position);
    HScrollOffset = step.Offset;
    if (step.Moved) {
        SetScrollPos(SB_HORZ, HScrollOffset);
        Invalidate(true);
    }
}

void CKopDlg::OnVScroll(unsigned code, int position, int)
{
    VScrollOffset = GetScrollPos(SB_VERT);
    const LadderScroll::Step step = LadderScroll::Vertical(VScrollOffset, code, position, verticalLimit_);
    VScrollOffset = step.Offset;
    if (step.Moved) {
        SetScrollPos(SB_VERT, VScrollOffset);
        Invalidate(true);
    }
}

bool CKopDlg::OnMouseWheel(unsigned flags, int delta, Point)
{
    wheelRest_ += delta;
    // Leftover wheel movement is kept between calls. With WHEEL_DELTA 120, two deltas of 60 give
    // no notch and then one notch. Division truncates toward zero, so -180 gives -1 notch and
    // keeps -60.
    const int notches = wheelRest_ / WHEEL_DELTA;
    wheelRest_ -= notches * WHEEL_DELTA;
    // Away from the user is up, or left.
    for (int k = 0; k < std::abs(notches); ++k) {
        if (flags & MK_SHIFT)
            OnHScroll(notches > 0 ? SB_PAGELEFT : SB_PAGERIGHT, 0, 0);
        else
            OnVScroll(notches > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0, 0);
    }
    return true;
}

void CKopDlg::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // Read from the bar for the same reason as in OnHScroll.
    VScrollOffset = GetScrollPos(SB_VERT);
    const LadderScroll::Step step
        = LadderScroll::VerticalKey(VScrollOffset, key, GetClientRect().Height(), verticalLimit_);
    VScrollOffset = step.Offset;
    if (step.Moved) {
        SetScrollPos(SB_VERT, VScrollOffset);
        Invalidate(true);
    }
}

void CKopDlg::OnClose()
{
    // Hiding instead of destroying keeps the window, its verdicts and its fonts for the next time
    // it is shown.
    ShowWindow(false);
}

void CKopDlg::OnTimer(int id)
{
    // Other timer ids are ignored, and while program status is off the drawing is repainted only
    // when something else invalidates it.
    if (id == RefreshTimer && ProgramStatusOn())
        Invalidate(true);
}

} // namespace quarel::ladder
