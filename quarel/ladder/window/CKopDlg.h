#pragma once
// The ladder (KOP) window: a modeless tool window that draws the loaded program as ladder
// networks on every paint, with live values while program status is on. It keeps no model but
// the check's verdicts and each network's height for the text it shows: each paint reads the
// program text and the PLC state again, and draws the networks in view. Timer 4 repaints it every 200 ms
// while program status is on; closing hides it (its View item's tick follows whether it is shown).
//
// The view makes one at start-up (hidden) and a new one after each program load but the first:
//
//     auto kop = std::make_unique<quarel::ladder::CKopDlg>(app, plcState,
//         [&] { return quarelState.ProgramStatusFlag; });
//     kop->ShowWindow(true);
//     kop->Invalidate(true);

#include "platform/dialogs/Dialog.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/ladder/LadderVerdicts.h"
#include "quarel/ladder/window/LadderFontSizes.h"

#include <functional>

namespace quarel::ladder {

class CKopDlg : public platform::Dialog {
public:
    static constexpr int RefreshTimer = 4;
    static constexpr unsigned RefreshMilliseconds = 200;

    // `programStatus` gives ProgramStatusFlag (1 while program status is on). The window exists,
    // hidden, when the constructor returns.
    CKopDlg(platform::App& app, const engine::PlcState& plc, std::function<int()> programStatus);

    // Scroll offsets in pixels, subtracted from every point drawn (the painters' ScrollX and
    // ScrollY).
    int HScrollOffset = 0;
    int VScrollOffset = 0;

    // Back to the top left of the drawing, at the offsets a new window starts with, and drawn
    // again: a program that replaced the one shown is seen from its start.
    void ScrollHome();

    // Whether each network is drawn or refused, checked once for each text of the program.
    const LadderVerdicts& Verdicts() const { return verdicts_; }

    bool OnInitDialog() override;
    void OnPaint(platform::Dc& dc) override;
    void OnHScroll(unsigned code, int position, int controlId) override;
    void OnVScroll(unsigned code, int position, int controlId) override;
    // Each notch of the wheel is a page step of the vertical bar, or with Shift of the
    // horizontal one, through the bars' own handlers.
    bool OnMouseWheel(unsigned flags, int delta, platform::Point point) override;
    // Up and Down move a ladder row, Page Up and Page Down the window's height less a row, Home
    // and End go to the top and the foot of the drawing; the bar follows.
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnClose() override;
    void OnTimer(int id) override;

private:
    // The offsets and bar positions a new window starts with, which ScrollHome returns to.
    void ScrollToStart();
    bool ProgramStatusOn() const { return programStatus_ && programStatus_() == 1; }
    // The vertical bar spans the drawing whose foot a paint has just found.
    void FitVerticalRange(int drawingFoot);

    const engine::PlcState& plc_;
    std::function<int()> programStatus_;
    // What the wheel turned short of a whole notch.
    int wheelRest_ = 0;
    // The end of the vertical bar: 0 until a paint has measured the drawing.
    int verticalLimit_ = 0;
    LadderVerdicts verdicts_;
    // The fonts, with the sizes of the texts they measured, for every paint.
    LadderFonts fonts_;
};

} // namespace quarel::ladder
