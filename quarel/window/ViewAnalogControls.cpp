/*
 * Handles the front panel's analog controls. Scroll bars turn positions into readouts and AIW
 * words. The configure commands open a range dialog in STOP. Each dialog exchanges values through
 * the Quarel state's transfer fields: they are loaded from the stored ranges before the dialog,
 * and copied back only on IDOK. After an accept, the affected inputs are reset and the outputs are
 * redrawn. Module places come from PanelLayout::Slots on every call, so they follow the current
 * CPU type and module slots. The potentiometer accessors only read and label sliders for the
 * scans.
 */
#include "quarel/window/ViewAnalogControls.h"

#include "platform/windows/InputCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/panel/AnalogScaling.h"
#include "quarel/panel/PanelControlSets.h"
#include "quarel/window/CEm231Dlg.h"
#include "quarel/window/CEm232Dlg.h"
#include "quarel/window/CEm235Dlg.h"
#include "quarel/window/CXpAnalogOutDlg.h"
#include "quarel/window/DialogOpenGuard.h"
#include "quarel/window/QuarelTexts.h"

#include <algorithm>

namespace quarel::window {

using namespace panel::panel_ids;
using engine::Area;
using platform::MessageButtons;
using platform::MessageIcon;
using namespace cpu;

namespace {

// The place of an analog module among its class, counted from the left over the slots.
const SlotPlace* FindAnalogInputModule(const std::vector<SlotPlace>& places, int j)
{
    // The first place whose index matches wins. Null means no slot holds module j, and the caller
    // then configures nothing.
    for (const SlotPlace& place : places)
        if (place.AnalogInputIndex == j)
            return &place;
    return nullptr;
}

// Same search over the EM232 modules' own count; null when module k is absent.
const SlotPlace* FindEm232(const std::vector<SlotPlace>& places, int k)
{
    for (const SlotPlace& place : places)
        if (place.Em232Index == k)
            return &place;
    return nullptr;
}

} // namespace

ViewAnalogControls::ViewAnalogControls(platform::Window& view, platform::App& app, engine::PlcState& plc,
    state::QuarelState& quarel, panel::PanelControls& controls)
    : view_(view)
    , app_(app)
    , plc_(plc)
    , quarel_(quarel)
    , controls_(controls)
{
}

// Bar k of the module channels drives word 2k, and its readout is FirstChannelReadout + k; the two
// XP bars drive words 0 and 2.
void ViewAnalogControls::OnScroll(unsigned code, int position, int controlId)
{
    // The analog inputs come from the clipboard exchange.
    if (plc_.ExchangeModeFlag == 1)
        return;
    // XP bars are accepted even outside FirstChannel..LastChannel; any other id outside that range
    // is left alone.
    const bool xp = controlId == XpInput0 || controlId == XpInput1;
    if (!xp && (controlId < FirstChannel || controlId > LastChannel))
        return; // the potentiometers: the scan reads them
    // The new position starts from the bar's current one, and each scroll code moves it from
    // there.
    platform::Control bar = view_.GetDlgItem(controlId);
    int p = bar.GetPos();
    switch (code) {
    case platform::SB_LINELEFT:
        p -= 1;
        break;
    case platform::SB_LINERIGHT:
        p += 1;
        break;
    case platform::SB_PAGELEFT:
        // A page is 200 positions; a line is 1.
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
        p = panel::AnalogScaling::Positions - 1;
        break;
    default:
        break;
    }
    // Steps past either end are clamped. For example, SB_PAGELEFT at 150 gives -50 and ends at 0;
    // SB_RIGHT lands on Positions - 1.
    p = std::clamp(p, 0, panel::AnalogScaling::Positions - 1);

    // The XP inputs pass -10000 to InputReadout; module channels replace it with their module's
    // stored range.
    int range = -10000;
    int readout = controlId == XpInput0 ? XpInputReadout0 : XpInputReadout1;
    int word = controlId == XpInput0 ? 0 : 2;
    if (!xp) {
        // Worked example: bar FirstChannel + 3 gives k = 3 and word 6. With an analog base b, that
        // word belongs to module (6 - b) / 8, which is module 0 when b is 0.
        const int k = controlId - FirstChannel;
        word = 2 * k;
        readout = FirstChannelReadout + k;
        const int j = (word - panel::PanelControlSets::AnalogBase(plc_.CpuType)) / 8;
        range = static_cast<int>(quarel_.ModuleInputRanges.Get(j));
    }
    // Bar, readout and word are all set from the clamped p, so the three agree.
    controls_.SetPos(controlId, p);
    controls_.SetText(readout, panel::AnalogScaling::InputReadout(range, p));
    // In STOP too: the program starts from the value the box shows.
    plc_.Memory.SetCell(Area::AIW, word,
        xp ? panel::AnalogScaling::XpInputWord(p) : panel::AnalogScaling::InputWord(range, p));
}

void ViewAnalogControls::XpConfigure()
{
    // The guard lives for the whole call, covering the RUN message box and the dialog alike.
    DialogOpenGuard dialogOpen(plc_);
    if (InRun()) {
        app_.MessageBox(
            texts::XpConfigureInRun, texts::XpConfigureCaption, MessageButtons::Ok, MessageIcon::Stop);
    } else {
        // The dialog's radios work on RangeTransferValue, so it is loaded with the stored range
        // first, and a Cancel leaves XpOutputRange untouched.
        quarel_.RangeTransferValue = static_cast<float>(quarel_.XpOutputRange);
        CXpAnalogOutDlg dialog(app_, quarel_);
        if (dialog.DoModal() == platform::IDOK) {
            quarel_.XpOutputRange = static_cast<int>(quarel_.RangeTransferValue);
            // An accepted range resets both XP inputs: bars to the middle, readouts to 0.00V, and
            // words 0 and 2 to zero, unless the exchange is running.
            for (int id : { XpInput0, XpInput1 })
                controls_.SetPos(id, panel::AnalogScaling::MiddlePosition);
            controls_.SetText(XpInputReadout0, "0.00V");
            controls_.SetText(XpInputReadout1, "0.00V");
            ZeroInputWord(0);
            ZeroInputWord(2);
            ShowOutputs();
        }
    }
}

void ViewAnalogControls::InputModuleConfigure(int j)
{
    DialogOpenGuard dialogOpen(plc_);
    // The RUN check comes before the place check, so in RUN the message shows even when there is
    // no module j.
    const std::vector<SlotPlace> places = PanelLayout::Slots(plc_.CpuType, quarel_.ModuleSlots);
    const SlotPlace* place = FindAnalogInputModule(places, j);
    if (InRun()) {
        app_.MessageBox(j == 0 ? texts::FirstModuleConfigureInRun : texts::ModuleConfigureInRun,
            texts::ModuleConfigureCaption, MessageButtons::Ok, MessageIcon::Stop);
    } else if (place) {
        const bool em235 = place->Module->Kind == ModuleKind::Em235;
        // Both transfer fields are preloaded. The EM235 dialog also chooses an output range, and
        // only an accept copies either back.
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
        // The dialog's return value decides; an input range is stored only on IDOK.
        if (answer == platform::IDOK) {
            quarel_.ModuleInputRanges.Set(j, quarel_.RangeTransferValue);
            const int range = static_cast<int>(quarel_.RangeTransferValue);
            // All channels of the module get the zero position and zero text of the newly chosen
            // range.
            const int position = panel::AnalogScaling::InputZeroPosition(range);
            std::string zero = panel::AnalogScaling::InputZeroText(range);
            if (em235) {
                quarel_.Em235OutputRanges.Set(j, quarel_.AnalogOutputRange);
                ShowOutputs();
            } else if (range != 5000 && range != 10000 && range != 20) {
                zero = "0";
            }
            // Four inputs are reset on a 22x CPU, three otherwise.
            const int channels = CpuCatalogue::Is22x(plc_.CpuType) ? 4 : 3;
            const int b = panel::PanelControlSets::AnalogBase(plc_.CpuType);
            for (int c = 0; c < channels; ++c) {
                // n is the input word: base + 8 per module + 2 per channel. With b = 0 and j = 1
                // on a 22x CPU, n runs 8, 10, 12, 14. That resets bars and readouts FirstChannel +
                // 4 to + 7, matching OnScroll's word = 2k.
                const int n = b + 8 * j + 2 * c;
                controls_.SetPos(FirstChannel + n / 2, position);
                controls_.SetText(FirstChannelReadout + n / 2, zero);
                ZeroInputWord(n);
            }
        }
    }
}

void ViewAnalogControls::Em232Configure(int k)
{
    DialogOpenGuard dialogOpen(plc_);
    const std::vector<SlotPlace> places = PanelLayout::Slots(plc_.CpuType, quarel_.ModuleSlots);
    // Module k = 2 gets its own caption for the RUN message.
    if (InRun()) {
        app_.MessageBox(texts::ModuleConfigureInRun,
            k == 2 ? texts::ThirdEm232ConfigureCaption : texts::ModuleConfigureCaption, MessageButtons::Ok,
            MessageIcon::Stop);
    } else if (FindEm232(places, k)) {
        // The EM232 dialog edits AnalogOutputRange; only IDOK stores it back for module k.
        quarel_.AnalogOutputRange = quarel_.Em232OutputRanges.Get(k);
        CEm232Dlg dialog(app_, quarel_);
        if (dialog.DoModal() == platform::IDOK) {
            quarel_.Em232OutputRanges.Set(k, quarel_.AnalogOutputRange);
            ShowOutputs();
        }
    }
}

void ViewAnalogControls::ShowOutputs()
{
    // A temporary PanelControlSets is built on each call from the current state.
    panel::PanelControlSets(quarel_, controls_).ShowAnalogOutputs(plc_);
}

void ViewAnalogControls::ZeroInputWord(int word)
{
    // The plant's value stays while the exchange runs.
    if (plc_.ExchangeModeFlag == 0)
        plc_.Memory.SetCell(Area::AIW, word, 0);
}

std::optional<int> ViewAnalogControls::PotentiometerPosition(int index) const
{
    // A slider is read only while its flag is 1; any other index, or a flag that is not 1, gives
    // nullopt.
    if (index == 0 && quarel_.PotSmb28Flag == 1)
        return controls_.GetPos(PotSlider28);
    if (index == 1 && quarel_.PotSmb29Flag == 1)
        return controls_.GetPos(PotSlider29);
    return std::nullopt;
}

void ViewAnalogControls::SetPotentiometerLabel(int index, const std::string& text)
{
    // Any index other than 0 writes the SMB29 readout.
    controls_.SetText(index == 0 ? PotReadout28 : PotReadout29, text);
}

} // namespace quarel::window
