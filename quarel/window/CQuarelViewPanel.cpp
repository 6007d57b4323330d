// CQuarelView: the front panel. Its paint, the mouse on its switches and slots, the analog
// scroll bars and range buttons, and what the engine draws on it between paints (the lamps of
// immediate and pulse outputs, the pulse trains' traces) and reads from it (the potentiometers).
#include "quarel/window/CQuarelView.h"

#include "platform/ClientDc.h"
#include "platform/Dc.h"
#include "platform/InputCodes.h"
#include "quarel/window/CCpuInfoDlg.h"
#include "quarel/window/CCpuTypeDlg.h"
#include "quarel/window/CEm231Dlg.h"
#include "quarel/window/CEm232Dlg.h"
#include "quarel/window/CEm235Dlg.h"
#include "quarel/window/CModuleConfigDlg.h"
#include "quarel/window/CXpAnalogOutDlg.h"
#include "quarel/window/DcPanelCanvas.h"
#include "quarel/window/PanelPicture.h"
#include "quarel/window/PulseTracePainter.h"
#include "quarel/window/QuarelTexts.h"
#include "quarel/window/core/AnalogScaling.h"
#include "quarel/window/core/PanelMouse.h"
#include "quarel/window/core/PanelPainter.h"

#include <algorithm>

namespace quarel::window {

using namespace panel_ids;
using engine::Area;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// The place of an analog module among its class, counted from the left over the slots.
const SlotPlace* FindAnalogInputModule(const std::vector<SlotPlace>& places, int j)
{
    for (const SlotPlace& place : places)
        if (place.AnalogInputIndex == j)
            return &place;
    return nullptr;
}

const SlotPlace* FindEm232(const std::vector<SlotPlace>& places, int k)
{
    for (const SlotPlace& place : places)
        if (place.Em232Index == k)
            return &place;
    return nullptr;
}

} // namespace

void CQuarelView::PaintPanel(platform::Dc& dc)
{
    DcPanelCanvas canvas(dc, pictures_);
    PanelPainter(engine_, quarel_, canvas, panelControls_).Paint();
}

void CQuarelView::DestroyAnalogControls()
{
    PanelControlSets(quarel_, panelControls_).DestroyAnalogControls();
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

platform::Point CQuarelView::PanelPoint(platform::Point client) const
{
    const platform::Point scroll = GetScrollPosition();
    return { client.x + scroll.x, client.y + scroll.y };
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

// ---- Mouse

void CQuarelView::ClickSwitch(platform::Point point, bool toggle)
{
    // The inputs come from the clipboard exchange.
    if (plc_.ExchangeModeFlag == 1)
        return;
    const platform::Point p = PanelPoint(point);
    if (p.y < PanelLayout::SwitchY || p.y > PanelLayout::SwitchY + PanelLayout::SwitchHeight)
        return;
    if (const auto hit = PanelMouse::SwitchAt(plc_.CpuType, quarel_.ModuleSlots, p.x, p.y)) {
        const int entry = plc_.InputSwitchImage.Get(hit->Byte, hit->Bit);
        plc_.InputSwitchImage.Set(hit->Byte, hit->Bit, toggle && entry == 0 ? 1 : 0);
    }
    // The switch and its lamp show at the next paint, which draws only them.
    plc_.FullRepaintFlag = 0;
    Invalidate(false);
}

void CQuarelView::OnLButtonDown(unsigned, platform::Point point)
{
    ClickSwitch(point, true);
}

void CQuarelView::OnRButtonDown(unsigned, platform::Point point)
{
    ClickSwitch(point, false);
}

void CQuarelView::OnLButtonDblClk(unsigned, platform::Point point)
{
    if (InRun())
        return;
    const platform::Point p = PanelPoint(point);
    const DoubleClickTarget target = PanelMouse::TargetAt(plc_.CpuType, quarel_.ModuleSlots, p.x, p.y);
    quarel_.NextInputByte = target.NextInputByte;
    quarel_.NextOutputByte = target.NextOutputByte;
    bool changed = false;
    switch (target.What) {
    case DoubleClickTarget::Kind::Nothing:
        break;
    case DoubleClickTarget::Kind::Cpu:
        changed = RunCpuTypeDialog() == platform::IDOK;
        break;
    case DoubleClickTarget::Kind::MissingPredecessor:
        Ask(texts::MissingPrecedentModule, texts::ConfigureModulesCaption, MessageButtons::Ok, MessageIcon::Stop);
        break;
    case DoubleClickTarget::Kind::Slot:
        ConfigureSlot(target.Slot);
        changed = true;
        break;
    }
    if (changed) {
        plc_.FullRepaintFlag = 1;
        Invalidate(true);
    }
}

void CQuarelView::ConfigureSlot(int slot)
{
    quarel_.ModuleDialogResult = quarel_.ModuleSlots.Get(slot);
    quarel_.CurrentModuleSlot = slot;
    CModuleConfigDlg dialog(app_, plc_.CpuType, quarel_);
    if (dialog.DoModal() != platform::IDOK)
        return;
    if (PanelMouse::Apply(plc_.CpuType, quarel_, panelControls_, slot) == ModuleChange::LaterModulesExist)
        Ask(texts::LaterModulesExist, texts::ConfigureModulesCaption, MessageButtons::Ok, MessageIcon::Stop);
}

// ---- Analog inputs and ranges

void CQuarelView::OnHScroll(unsigned code, int position, int controlId)
{
    if (controlId == 0) {
        ScrollView::OnHScroll(code, position, controlId);
        return;
    }
    // The analog inputs come from the clipboard exchange.
    if (plc_.ExchangeModeFlag == 1)
        return;
    const bool xp = controlId == XpInput0 || controlId == XpInput1;
    if (!xp && (controlId < FirstChannel || controlId > LastChannel))
        return; // the potentiometers: the scan reads them
    platform::Control bar = GetDlgItem(controlId);
    int p = bar.GetPos();
    switch (code) {
    case platform::SB_LINELEFT:
        p -= 1;
        break;
    case platform::SB_LINERIGHT:
        p += 1;
        break;
    case platform::SB_PAGELEFT:
        p -= 200;
        break;
    case platform::SB_PAGERIGHT:
        p += 200;
        break;
    case platform::SB_THUMBTRACK:
        p = position;
        break;
    case platform::SB_LEFT:
        p = 0;
        break;
    case platform::SB_RIGHT:
        p = AnalogScaling::Positions - 1;
        break;
    default:
        break;
    }
    p = std::clamp(p, 0, AnalogScaling::Positions - 1);

    int range = -10000;
    int readout = controlId == XpInput0 ? XpInputReadout0 : XpInputReadout1;
    int word = controlId == XpInput0 ? 0 : 2;
    if (!xp) {
        const int k = controlId - FirstChannel;
        word = 2 * k;
        readout = FirstChannelReadout + k;
        const int j = (word - PanelControlSets::AnalogBase(plc_.CpuType)) / 8;
        range = static_cast<int>(quarel_.ModuleInputRanges.Get(j));
    }
    panelControls_.SetPos(controlId, p);
    panelControls_.SetText(readout, AnalogScaling::InputReadout(range, p));
    if (InRun())
        plc_.Memory.SetCell(Area::AIW, word, xp ? AnalogScaling::XpInputWord(p) : AnalogScaling::InputWord(range, p));
}

void CQuarelView::OnXpConfigure()
{
    plc_.DialogOpenFlag = 1;
    if (InRun()) {
        Ask(texts::XpConfigureInRun, texts::XpConfigureCaption, MessageButtons::Ok, MessageIcon::Stop);
    } else {
        quarel_.RangeTransferValue = static_cast<float>(quarel_.XpOutputRange);
        CXpAnalogOutDlg dialog(app_, quarel_);
        if (dialog.DoModal() == platform::IDOK) {
            quarel_.XpOutputRange = static_cast<int>(quarel_.RangeTransferValue);
            for (int id : { XpInput0, XpInput1 })
                panelControls_.SetPos(id, AnalogScaling::MiddlePosition);
            panelControls_.SetText(XpInputReadout0, "0.00V");
            panelControls_.SetText(XpInputReadout1, "0.00V");
            const int range = quarel_.XpOutputRange;
            panelControls_.SetText(XpOutputReadout, range == 10 || range == 20 ? AnalogScaling::OutputZeroText(range) : "0.00V");
        }
    }
    plc_.DialogOpenFlag = 0;
}

void CQuarelView::OnInputModuleConfigure(int j)
{
    plc_.DialogOpenFlag = 1;
    const std::vector<SlotPlace> places = PanelLayout::Slots(plc_.CpuType, quarel_.ModuleSlots);
    const SlotPlace* place = FindAnalogInputModule(places, j);
    if (InRun()) {
        Ask(j == 0 ? texts::FirstModuleConfigureInRun : texts::ModuleConfigureInRun, texts::ModuleConfigureCaption,
            MessageButtons::Ok, MessageIcon::Stop);
    } else if (place) {
        const bool em235 = place->Module->Kind == ModuleKind::Em235;
        quarel_.RangeTransferValue = quarel_.ModuleInputRanges.Get(j);
        quarel_.AnalogOutputRange = quarel_.Em235OutputRanges.Get(j);
        int answer = platform::IDCANCEL;
        if (em235) {
            CEm235Dlg dialog(app_, quarel_);
            answer = dialog.DoModal();
        } else {
            CEm231Dlg dialog(app_, quarel_);
            answer = dialog.DoModal();
        }
        if (answer == platform::IDOK) {
            quarel_.ModuleInputRanges.Set(j, quarel_.RangeTransferValue);
            const int range = static_cast<int>(quarel_.RangeTransferValue);
            int position = 0;
            std::string zero = AnalogScaling::InputZeroText(range);
            if (em235) {
                quarel_.Em235OutputRanges.Set(j, quarel_.AnalogOutputRange);
                position = AnalogScaling::InputZeroPosition(range);
                const int m = PanelControlSets::OutputPart(plc_.CpuType, j);
                panelControls_.SetText(FirstEm235Readout + 2 * m, AnalogScaling::OutputZeroText(quarel_.AnalogOutputRange));
            } else if (range != 5000 && range != 10000 && range != 20) {
                zero = "0";
            }
            const int channels = CpuCatalogue::Is22x(plc_.CpuType) ? 4 : 3;
            const int b = PanelControlSets::AnalogBase(plc_.CpuType);
            for (int c = 0; c < channels; ++c) {
                const int n = b + 8 * j + 2 * c;
                panelControls_.SetPos(FirstChannel + n / 2, position);
                panelControls_.SetText(FirstChannelReadout + n / 2, zero);
            }
        }
    }
    plc_.DialogOpenFlag = 0;
}

void CQuarelView::OnEm232Configure(int k)
{
    plc_.DialogOpenFlag = 1;
    const std::vector<SlotPlace> places = PanelLayout::Slots(plc_.CpuType, quarel_.ModuleSlots);
    if (InRun()) {
        Ask(texts::ModuleConfigureInRun, k == 2 ? texts::ThirdEm232ConfigureCaption : texts::ModuleConfigureCaption,
            MessageButtons::Ok, MessageIcon::Stop);
    } else if (FindEm232(places, k)) {
        quarel_.AnalogOutputRange = quarel_.Em232OutputRanges.Get(k);
        CEm232Dlg dialog(app_, quarel_);
        if (dialog.DoModal() == platform::IDOK) {
            quarel_.Em232OutputRanges.Set(k, quarel_.AnalogOutputRange);
            for (int channel = 0; channel < 2; ++channel)
                panelControls_.SetText(
                    FirstEm232Readout + 2 * k + channel, AnalogScaling::OutputZeroText(quarel_.AnalogOutputRange));
        }
    }
    plc_.DialogOpenFlag = 0;
}

// ---- What the engine draws and reads

std::optional<int> CQuarelView::PotentiometerPosition(int index)
{
    if (index == 0 && quarel_.PotSmb28Flag == 1)
        return panelControls_.GetPos(PotSlider28);
    if (index == 1 && quarel_.PotSmb29Flag == 1)
        return panelControls_.GetPos(PotSlider29);
    return std::nullopt;
}

void CQuarelView::SetPotentiometerLabel(int index, const std::string& text)
{
    panelControls_.SetText(index == 0 ? PotReadout28 : PotReadout29, text);
}

void CQuarelView::DrawOutputLamp(int byte, int bit, bool on)
{
    const auto lamp = PanelPainter::OutputLamp(plc_.CpuType, quarel_.ModuleSlots, byte, bit);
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
