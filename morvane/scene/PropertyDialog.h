#pragma once
// The property dialogs an element passes through ElementEditBuffer, by their template ids.

#include <optional>
#include <string_view>

namespace morvane::scene {

enum class PropertyDialog : int {
    ToggleSwitch = 198, // CToggleSwitchDlg
    PushButton = 199, // CPushButtonDlg
    SelectorSwitch = 200, // CSelectorSwitchDlg
    Keypad = 201, // CKeypadDlg
    BcdSwitch = 202, // CBcdSwitchDlg
    LimitSwitch = 203, // CLimitSwitchDlg
    AnalogSensor = 204, // CAnalogSensorDlg
    SlotSensor = 205, // CSlotSensorDlg
    ColorSensor = 206, // CColorSensorDlg
    ProximitySensor = 207, // CProximitySensorDlg
    Led = 208, // CLedDlg
    TextDisplay = 210, // CTextDisplayDlg
    SevenSegment = 211, // CSevenSegmentDlg
    Sound = 212, // CSoundDlg
    BarGraph = 229, // CBarGraphDlg
    Potentiometer = 230, // CPotentiometerDlg
    Motor = 231, // CMotorDlg
    Cylinder = 232, // CCylinderDlg
    Conveyor = 235, // CConveyorDlg
    CustomElement = 253, // CCustomElementDlg
    Machine = 151, // CMachineDlg
    SuctionCup = 518, // CSuctionCupDlg
    RotaryActuator = 519, // CRotaryActuatorDlg
    PneumaticAxis = 520, // CPneumaticAxisDlg
    Caption = 608, // CCaptionDlg
    Door = 623, // CDoorDlg
    Tank = 638, // CTankDlg
    Valve = 655, // CValveDlg
    Pipe = 665, // CPipeDlg
    MovingObject = 681, // CMovingObjectDlg
    ObjectColor = 710, // CObjectColorDlg, after a moving object of kind 7
    Filling = 740, // CFillingDlg, after a bottle or barrel
    Lift = 758, // CLiftDlg
    Gripper = 759, // CGripperDlg
    ElectricAxis = 1172, // CElectricAxisDlg
    Picture = 1173, // CPictureDlg
    AluProfile = 1174, // CAluProfileDlg
    StorageBin = 1175, // CStorageBinDlg
    Building = 1293, // CBuildingDlg
};

constexpr int TemplateId(PropertyDialog dialog)
{
    return static_cast<int>(dialog);
}

// The dialog class's name, for messages and tests.
std::string_view PropertyDialogClass(PropertyDialog dialog);

// The dialog that edits a placed element of this type (and subtype, column 2400); nothing for
// the drawing objects 1001 to 1006 and for kind-19 subtypes without a dialog.
std::optional<PropertyDialog> DialogForElement(int type, int variant);

} // namespace morvane::scene
