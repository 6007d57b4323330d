#include "morvane/dialogs/PropertyDialogs.h"

#include "morvane/dialogs/CAluProfileDlg.h"
#include "morvane/dialogs/CAnalogSensorDlg.h"
#include "morvane/dialogs/CBcdSwitchDlg.h"
#include "morvane/dialogs/CColorSensorDlg.h"
#include "morvane/dialogs/CCylinderDlg.h"
#include "morvane/dialogs/CElectricAxisDlg.h"
#include "morvane/dialogs/CGripperDlg.h"
#include "morvane/dialogs/CKeypadDlg.h"
#include "morvane/dialogs/CLimitSwitchDlg.h"
#include "morvane/dialogs/CMachineDlg.h"
#include "morvane/dialogs/CPneumaticAxisDlg.h"
#include "morvane/dialogs/CPotentiometerDlg.h"
#include "morvane/dialogs/CProximitySensorDlg.h"
#include "morvane/dialogs/CPushButtonDlg.h"
#include "morvane/dialogs/CRotaryActuatorDlg.h"
#include "morvane/dialogs/CSelectorSwitchDlg.h"
#include "morvane/dialogs/CSlotSensorDlg.h"
#include "morvane/dialogs/CSuctionCupDlg.h"
#include "morvane/dialogs/CToggleSwitchDlg.h"
#include "platform/MessageBox.h"

#include <memory>

namespace morvane::dialogs {
namespace {

using D = scene::PropertyDialog;

std::unique_ptr<CPropertyDlg> MakeDialog(platform::App& app, D dialog, scene::MorvaneState& state)
{
    switch (dialog) {
    case D::ToggleSwitch:
        return std::make_unique<CToggleSwitchDlg>(app, state);
    case D::PushButton:
        return std::make_unique<CPushButtonDlg>(app, state);
    case D::SelectorSwitch:
        return std::make_unique<CSelectorSwitchDlg>(app, state);
    case D::Keypad:
        return std::make_unique<CKeypadDlg>(app, state);
    case D::BcdSwitch:
        return std::make_unique<CBcdSwitchDlg>(app, state);
    case D::Potentiometer:
        return std::make_unique<CPotentiometerDlg>(app, state);
    case D::LimitSwitch:
        return std::make_unique<CLimitSwitchDlg>(app, state);
    case D::ProximitySensor:
        return std::make_unique<CProximitySensorDlg>(app, state);
    case D::SlotSensor:
        return std::make_unique<CSlotSensorDlg>(app, state);
    case D::ColorSensor:
        return std::make_unique<CColorSensorDlg>(app, state);
    case D::AnalogSensor:
        return std::make_unique<CAnalogSensorDlg>(app, state);
    case D::Cylinder:
        return std::make_unique<CCylinderDlg>(app, state);
    case D::PneumaticAxis:
        return std::make_unique<CPneumaticAxisDlg>(app, state);
    case D::RotaryActuator:
        return std::make_unique<CRotaryActuatorDlg>(app, state);
    case D::ElectricAxis:
        return std::make_unique<CElectricAxisDlg>(app, state);
    case D::SuctionCup:
        return std::make_unique<CSuctionCupDlg>(app, state);
    case D::Gripper:
        return std::make_unique<CGripperDlg>(app, state);
    case D::Machine:
        return std::make_unique<CMachineDlg>(app, state);
    case D::AluProfile:
        return std::make_unique<CAluProfileDlg>(app, state);
    default:
        return nullptr;
    }
}

} // namespace

int RunPropertyDialog(platform::App& app, scene::PropertyDialog dialog, scene::MorvaneState& state)
{
    const std::unique_ptr<CPropertyDlg> dlg = MakeDialog(app, dialog, state);
    if (!dlg) {
        // A kind whose dialog is still to come is armed with the buffer as it stands.
        state.IsEditingExisting = 0;
        return platform::IDOK;
    }
    return dlg->DoModal();
}

} // namespace morvane::dialogs
