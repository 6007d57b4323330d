// CQuarelView: the front panel. Its paint and print, the handlers of the mouse on it and of its
// analog controls (their work is ViewPanelMouse's and ViewAnalogControls'), and what the engine
// draws on it between paints (the lamps of immediate and pulse outputs, the pulse trains' traces)
// and reads from it (the potentiometers).
#include "quarel/window/CQuarelView.h"

#include "platform/drawing/Dc.h"
#include "platform/windows/ClientDc.h"
#include "quarel/panel/PanelControlSets.h"
#include "quarel/panel/PanelPainter.h"
#include "quarel/window/CCpuInfoDlg.h"
#include "quarel/window/CCpuTypeDlg.h"
#include "quarel/window/DcPanelCanvas.h"
#include "quarel/window/PanelPicture.h"
#include "quarel/window/PulseTracePainter.h"
#include "quarel/window/QuarelTexts.h"

namespace quarel::window {

using platform::MessageButtons;
using platform::MessageIcon;

void CQuarelView::PaintPanel(platform::Dc& dc)
{
    DcPanelCanvas canvas(dc, pictures_);
    panel::PanelPainter(engine_, quarel_, canvas, panelControls_).Paint();
}

void CQuarelView::DestroyAnalogControls()
{
    panel::PanelControlSets(quarel_, panelControls_).DestroyAnalogControls();
}

int CQuarelView::RunCpuTypeDialog()
{
    CCpuTypeDlg dialog(app_, plc_, quarel_, [this] { DestroyAnalogControls(); });
    return dialog.DoModal();
}

int CQuarelView::RunCpuInfoDialog()
{
    CCpuInfoDlg dialog(app_, plc_.CpuType, quarel_.ModuleSlots);
    return dialog.DoModal();
}

bool CQuarelView::OnFilePrintDirect(const platform::PrintTarget& target)
{
    // The whole panel, drawn as a full repaint, then cut to what it covers.
    platform::Image panel(GetTotalSize().cx, GetTotalSize().cy, platform::White);
    {
        platform::Dc dc(panel);
        plc_.FullRepaintFlag = 1;
        OnDraw(dc);
    }
    const platform::Image page = PanelPicture::CutToDrawn(panel);

    switch (platform::Printer::PrintImage(page, target, "Quarel")) {
    case platform::PrintResult::Printed:
        return true;
    case platform::PrintResult::NoPrinter:
        if (target.PrinterName.empty()) {
            Ask(texts::NoPrinter, {}, MessageButtons::Ok, MessageIcon::Exclamation);
        } else {
            std::string text = texts::NoSuchPrinter;
            text.replace(text.find("%s"), 2, target.PrinterName);
            Ask(text, {}, MessageButtons::Ok, MessageIcon::Exclamation);
        }
        return false;
    case platform::PrintResult::Failed:
        Ask(texts::PrintFailed, {}, MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    return false;
}

// ---- Mouse (ViewPanelMouse)

void CQuarelView::OnLButtonDown(unsigned, platform::Point point)
{
    mouse_.ClickSwitch(point, true);
}

void CQuarelView::OnRButtonDown(unsigned, platform::Point point)
{
    mouse_.ClickSwitch(point, false);
}

void CQuarelView::OnLButtonDblClk(unsigned, platform::Point point)
{
    mouse_.DoubleClick(point);
}

// ---- Analog inputs, ranges and potentiometers (ViewAnalogControls)

void CQuarelView::OnHScroll(unsigned code, int position, int controlId)
{
    if (controlId == 0)
        ScrollView::OnHScroll(code, position, controlId);
    else
        analog_.OnScroll(code, position, controlId);
}

void CQuarelView::OnXpConfigure()
{
    analog_.XpConfigure();
}

void CQuarelView::OnInputModuleConfigure(int j)
{
    analog_.InputModuleConfigure(j);
}

void CQuarelView::OnEm232Configure(int k)
{
    analog_.Em232Configure(k);
}

std::optional<int> CQuarelView::PotentiometerPosition(int index)
{
    return analog_.PotentiometerPosition(index);
}

void CQuarelView::SetPotentiometerLabel(int index, const std::string& text)
{
    analog_.SetPotentiometerLabel(index, text);
}

// ---- What the engine draws and reads

void CQuarelView::DrawOutputLamp(int byte, int bit, bool on)
{
    const auto lamp = panel::PanelPainter::OutputLamp(plc_.CpuType, quarel_.ModuleSlots, byte, bit);
    if (!lamp)
        return;
    platform::ClientDc dc(*this);
    OnPrepareDC(dc);
    DcPanelCanvas(dc, pictures_).Picture(on ? "LED_ON" : "LED_OFF", lamp->X, lamp->Y);
}

void CQuarelView::DrawPulseTrace(const engine::PulseTraceEvent& event)
{
    platform::ClientDc dc(*this);
    OnPrepareDC(dc);
    PulseTracePainter::Draw(dc, plc_.CpuType, event);
}

} // namespace quarel::window
