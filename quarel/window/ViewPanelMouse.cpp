/*
 * Maps mouse points in the view's client area to panel points by adding the scroll position, then
 * acts on the front panel through PanelMouse's hit tests. A click changes one entry of the input
 * switch image and asks for a partial repaint. A double-click either repeats the switch click or,
 * while the PLC is not running, opens the CPU type dialog or the module dialog for the slot that
 * was hit. Module changes are applied through PanelMouse::Apply with the panel controls, and a
 * full repaint follows.
 */
#include "quarel/window/ViewPanelMouse.h"

#include "platform/windows/MessageBox.h"
#include "quarel/panel/PanelMouse.h"
#include "quarel/window/CModuleConfigDlg.h"
#include "quarel/window/QuarelTexts.h"

namespace quarel::window {

using platform::MessageButtons;
using platform::MessageIcon;
using namespace cpu;

ViewPanelMouse::ViewPanelMouse(PanelMouseHost& view, platform::App& app, engine::PlcState& plc,
    state::QuarelState& quarel, panel::PanelControls& controls)
    : view_(view)
    , app_(app)
    , plc_(plc)
    , quarel_(quarel)
    , controls_(controls)
{
}

platform::Point ViewPanelMouse::PanelPoint(platform::Point client) const
{
    const platform::Point scroll = view_.ScrollPosition();
    // This is the inverse of the shift in ViewPanelControls::Create: client x 180, with the view
    // scrolled to 120, is panel x 300.
    return { client.x + scroll.x, client.y + scroll.y };
}

void ViewPanelMouse::ClickSwitch(platform::Point client, bool toggle)
{
    // The inputs come from the clipboard exchange.
    if (plc_.ExchangeModeFlag == 1)
        return;
    const platform::Point p = PanelPoint(client);
    // A point outside the switch band does nothing at all, not even a repaint.
    if (!panel::PanelMouse::InSwitchBand(p.y))
        return;
    if (const auto hit = panel::PanelMouse::SwitchAt(plc_.CpuType, quarel_.ModuleSlots, p.x, p.y)) {
        const int entry = plc_.InputSwitchImage.Get(hit->Byte, hit->Bit);
        // With toggle set, 0 becomes 1 and any other value becomes 0. With toggle clear, the entry
        // is always set to 0.
        plc_.InputSwitchImage.Set(hit->Byte, hit->Bit, toggle && entry == 0 ? 1 : 0);
    }
    // The switch and its lamp show at the next paint, which draws only them.
    plc_.FullRepaintFlag = 0;
    // A point inside the band that hits no switch still asks for this partial repaint.
    view_.InvalidateView(false);
}

void ViewPanelMouse::DoubleClick(platform::Point client)
{
    const platform::Point p = PanelPoint(client);
    // A switch flicked on and off quickly: the second press is a click of its own. The switch
    // band lies below the CPU and the slots, which the double-click configures.
    if (panel::PanelMouse::InSwitchBand(p.y)) {
        ClickSwitch(client, true);
        return;
    }
    // Only the switch band works while PlcRunFlag is 1; the configuration targets are ignored
    // then.
    if (plc_.PlcRunFlag == 1)
        return;
    const panel::DoubleClickTarget target
        = panel::PanelMouse::TargetAt(plc_.CpuType, quarel_.ModuleSlots, p.x, p.y);
    // The byte numbers from the hit test are stored for every target, Nothing included, so they
    // are in place when a dialog opens.
    quarel_.NextInputByte = target.NextInputByte;
    quarel_.NextOutputByte = target.NextOutputByte;
    bool changed = false;
    switch (target.What) {
    case panel::DoubleClickTarget::Kind::Nothing:
        break;
    case panel::DoubleClickTarget::Kind::Cpu:
        changed = view_.RunCpuTypeDialog() == platform::IDOK;
        break;
    case panel::DoubleClickTarget::Kind::MissingPredecessor:
        app_.MessageBox(texts::MissingPrecedentModule, texts::ConfigureModulesCaption, MessageButtons::Ok,
            MessageIcon::Stop);
        break;
    case panel::DoubleClickTarget::Kind::Slot:
        ConfigureSlot(target.Slot);
        // A slot counts as changed even when its dialog was cancelled, so a full repaint follows
        // anyway.
        changed = true;
        break;
    }
    if (changed) {
        // Unlike a switch click, a configuration change redraws the whole panel.
        plc_.FullRepaintFlag = 1;
        view_.InvalidateView(true);
    }
}

void ViewPanelMouse::ConfigureSlot(int slot)
{
    // The dialog starts from the slot's current contents and finds the slot it edits through the
    // shared state.
    quarel_.ModuleDialogResult = quarel_.ModuleSlots.Get(slot);
    quarel_.CurrentModuleSlot = slot;
    CModuleConfigDlg dialog(app_, plc_.CpuType, quarel_);
    // A cancelled dialog leaves the slot and the panel controls untouched.
    if (dialog.DoModal() != platform::IDOK)
        return;
    if (panel::PanelMouse::Apply(plc_, quarel_, controls_, slot) == panel::ModuleChange::LaterModulesExist)
        app_.MessageBox(
            texts::LaterModulesExist, texts::ConfigureModulesCaption, MessageButtons::Ok, MessageIcon::Stop);
}

} // namespace quarel::window
