/*
 * Maps each PropertyDialog value to the dialog class that edits that element kind, and runs that
 * dialog modally. MakeDialog builds the dialog with the given app and the shared MorvaneState.
 * RunPropertyDialog owns the dialog only for the length of DoModal, so it is destroyed when the
 * call returns. When no class matches, the edit flag is cleared and the caller gets the same
 * result as a cancel.
 */
#include "morvane/dialogs/PropertyDialogs.h"

#include "morvane/dialogs/CAluProfileDlg.h"
#include "morvane/dialogs/CAnalogSensorDlg.h"
#include "morvane/dialogs/CBarGraphDlg.h"
#include "morvane/dialogs/CBcdSwitchDlg.h"
#include "morvane/dialogs/CBuildingDlg.h"
#include "morvane/dialogs/CCaptionDlg.h"
#include "morvane/dialogs/CColorSensorDlg.h"
#include "morvane/dialogs/CConveyorDlg.h"
#include "morvane/dialogs/CCustomElementDlg.h"
#include "morvane/dialogs/CCylinderDlg.h"
#include "morvane/dialogs/CDoorDlg.h"
#include "morvane/dialogs/CElectricAxisDlg.h"
#include "morvane/dialogs/CFillingDlg.h"
#include "morvane/dialogs/CGripperDlg.h"
#include "morvane/dialogs/CKeypadDlg.h"
#include "morvane/dialogs/CLedDlg.h"
#include "morvane/dialogs/CLiftDlg.h"
#include "morvane/dialogs/CLimitSwitchDlg.h"
#include "morvane/dialogs/CMachineDlg.h"
#include "morvane/dialogs/CMotorDlg.h"
#include "morvane/dialogs/CMovingObjectDlg.h"
#include "morvane/dialogs/CObjectColorDlg.h"
#include "morvane/dialogs/CPictureDlg.h"
#include "morvane/dialogs/CPipeDlg.h"
#include "morvane/dialogs/CPneumaticAxisDlg.h"
#include "morvane/dialogs/CPotentiometerDlg.h"
#include "morvane/dialogs/CProximitySensorDlg.h"
#include "morvane/dialogs/CPushButtonDlg.h"
#include "morvane/dialogs/CRotaryActuatorDlg.h"
#include "morvane/dialogs/CSelectorSwitchDlg.h"
#include "morvane/dialogs/CSevenSegmentDlg.h"
#include "morvane/dialogs/CSlotSensorDlg.h"
#include "morvane/dialogs/CSoundDlg.h"
#include "morvane/dialogs/CStorageBinDlg.h"
#include "morvane/dialogs/CSuctionCupDlg.h"
#include "morvane/dialogs/CTankDlg.h"
#include "morvane/dialogs/CTextDisplayDlg.h"
#include "morvane/dialogs/CToggleSwitchDlg.h"
#include "morvane/dialogs/CValveDlg.h"
#include "platform/windows/MessageBox.h"

#include <memory>

namespace morvane::dialogs {
namespace {

using D = scene::PropertyDialog;

// Every dialog gets the same app and state references; each dialog's constructor picks its own
// template.
std::unique_ptr<CPropertyDlg> MakeDialog(platform::App& app, D dialog, scene::MorvaneState& state)
{
    // There is one case per element kind and no default. A compiler that warns on unhandled
    // enumerators therefore flags a new kind left out of this switch.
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
    case D::Led:
        return std::make_unique<CLedDlg>(app, state);
    case D::SevenSegment:
        return std::make_unique<CSevenSegmentDlg>(app, state);
    case D::TextDisplay:
        return std::make_unique<CTextDisplayDlg>(app, state);
    case D::Sound:
        return std::make_unique<CSoundDlg>(app, state);
    case D::BarGraph:
        return std::make_unique<CBarGraphDlg>(app, state);
    case D::CustomElement:
        return std::make_unique<CCustomElementDlg>(app, state);
    case D::Picture:
        return std::make_unique<CPictureDlg>(app, state);
    case D::Caption:
        return std::make_unique<CCaptionDlg>(app, state);
    case D::Motor:
        return std::make_unique<CMotorDlg>(app, state);
    case D::Conveyor:
        return std::make_unique<CConveyorDlg>(app, state);
    case D::Door:
        return std::make_unique<CDoorDlg>(app, state);
    case D::Tank:
        return std::make_unique<CTankDlg>(app, state);
    case D::Valve:
        return std::make_unique<CValveDlg>(app, state);
    case D::Pipe:
        return std::make_unique<CPipeDlg>(app, state);
    case D::MovingObject:
        return std::make_unique<CMovingObjectDlg>(app, state);
    case D::ObjectColor:
        return std::make_unique<CObjectColorDlg>(app, state);
    case D::Filling:
        return std::make_unique<CFillingDlg>(app, state);
    case D::StorageBin:
        return std::make_unique<CStorageBinDlg>(app, state);
    case D::Lift:
        return std::make_unique<CLiftDlg>(app, state);
    case D::Building:
        return std::make_unique<CBuildingDlg>(app, state);
    }
    // nullptr is the only signal RunPropertyDialog checks for.
    return nullptr;
}

} // namespace

int RunPropertyDialog(platform::App& app, scene::PropertyDialog dialog, scene::MorvaneState& state)
{
    // The unique_ptr keeps the dialog alive across DoModal and destroys it on both return paths.
    const std::unique_ptr<CPropertyDlg> dlg = MakeDialog(app, dialog, state);
    // Every dialog has its class; a value outside the enumeration opens none.
    if (!dlg) {
        // The flag is cleared here as well, so a later dialog does not take the buffer for an
        // existing element.
        state.IsEditingExisting = 0;
        // IDCANCEL tells the caller nothing was written, as a cancelled dialog does.
        return platform::IDCANCEL;
    }
    // The result of DoModal is returned unchanged.
    return dlg->DoModal();
}

} // namespace morvane::dialogs
