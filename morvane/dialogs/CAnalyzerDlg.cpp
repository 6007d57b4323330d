#include "morvane/dialogs/CAnalyzerDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/drawing/Dc.h"
#include "platform/windows/ControlCodes.h"

namespace morvane::dialogs {
namespace {

// What the sweep erases, and what a running tick repaints (one pixel more on the left, so that
// the segment starting at the plot's edge is drawn whole).
constexpr platform::Rect SweepArea { Plot::Left, 20, Plot::Right, 250 };
constexpr platform::Rect TickArea { Plot::Left - 1, 20, Plot::Right, 250 };
// The time base's up-down starts where its text stands.
constexpr int FirstTimeBase = 2;

} // namespace

CAnalyzerDlg::CAnalyzerDlg(platform::App& app, platform::DialogTemplate dialogTemplate, const Ids& ids,
    const AnalyzerSweep::Levels& initialY)
    : Dialog(app, dialogTemplate)
    , Sweep(initialY)
    , ids_(ids)
{
    MapNotify(ids.Reset, platform::BN_CLICKED, [this] {
        Sweep.AnalyzerRunFlag = 1;
        Sweep.Reset();
        EraseSweep();
    });
    MapNotify(ids.Start, platform::BN_CLICKED, [this] { Sweep.AnalyzerRunFlag = 1; });
    MapNotify(ids.Pause, platform::BN_CLICKED, [this] { Sweep.AnalyzerRunFlag = 0; });
    MapNotify(ids.Clear, platform::BN_CLICKED, [this] {
        Sweep.AnalyzerRunFlag = 0;
        Sweep.Reset();
        EraseSweep();
    });
}

bool CAnalyzerDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetUpChannels();
    TimeBaseText = dialogs::TimeBaseText(FirstTimeBase);
    platform::Control spin = GetDlgItem(ids_.TimeBaseSpin);
    spin.SetRange(0, 3);
    spin.SetPos(FirstTimeBase);
    UpdateData(false);
    return true;
}

void CAnalyzerDlg::OnShowWindow(bool show)
{
    // Nothing can start the sweep before the window is first shown, so its clock starts then;
    // from there it runs to the end, shown or hidden.
    if (show && !timerStarted_) {
        SetTimer(ids_.Timer, 100);
        timerStarted_ = true;
    }
}

void CAnalyzerDlg::ExchangeTimeBase(platform::DataExchange& dx)
{
    dx.Text(ids_.TimeBase, TimeBaseText);
}

void CAnalyzerDlg::EraseSweep()
{
    InvalidateRect(SweepArea, true);
}

void CAnalyzerDlg::OnTimer(int)
{
    switch (Sweep.OnTick()) {
    case AnalyzerSweep::Tick::NewPass:
        EraseSweep();
        break;
    case AnalyzerSweep::Tick::Continue:
        InvalidateRect(TickArea, false);
        break;
    case AnalyzerSweep::Tick::Stopped:
        break;
    }
}

void CAnalyzerDlg::OnVScroll(unsigned, int position, int controlId)
{
    if (controlId == ids_.TimeBaseSpin) {
        if (const char* text = dialogs::TimeBaseText(position))
            TimeBaseText = text;
        if (Sweep.AnalyzerRunFlag == 1) {
            Sweep.Reset();
            EraseSweep();
        }
    } else {
        OnChannelScroll(controlId, position);
    }
    UpdateData(false);
}

void CAnalyzerDlg::OnPaint(platform::Dc& dc)
{
    dc.MoveTo(Plot::Left, Plot::Top);
    dc.LineTo(Plot::Left, Plot::Bottom);
    // The dotted grid: a pixel every 5 along each division line.
    for (int y = Plot::Top; y <= Plot::Bottom; y += Plot::Division)
        for (int x = Plot::Left; x <= Plot::Right; x += 5)
            dc.SetPixel(x, y, platform::Black);
    for (int x = Plot::Left + Plot::Division; x <= Plot::Right; x += Plot::Division)
        for (int y = Plot::Top; y <= Plot::Bottom; y += 5)
            dc.SetPixel(x, y, platform::Black);
    DrawLegend(dc);
    // Every repaint while running moves the sweep, whatever caused it.
    if (Sweep.AnalyzerRunFlag == 1) {
        DrawChannels(dc);
        Sweep.Advance(TimeBaseText);
    }
    UpdateData(false);
}

} // namespace morvane::dialogs
