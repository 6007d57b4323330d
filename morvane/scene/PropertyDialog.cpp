/*
 * Turns a scene element's type and variant into the property dialog that edits it, and that dialog
 * into its dialog class name. DialogForElement decides the dialog, looking at the variant only for
 * pictures and actuators, and gives nothing when no dialog fits. PropertyDialogClass then names
 * the class for any PropertyDialog value, so a caller can chain the two once it has checked the
 * optional.
 */
#include "morvane/scene/PropertyDialog.h"

#include "morvane/scene/ElementType.h"

namespace morvane::scene {

// Each name is a string literal, so the returned view stays valid for the whole program and needs
// no owner.
std::string_view PropertyDialogClass(PropertyDialog dialog)
{
    // There is no default case, so a compiler can warn when a PropertyDialog enumerator is added
    // without a name here.
    switch (dialog) {
    case PropertyDialog::ToggleSwitch:
        return "CToggleSwitchDlg";
    case PropertyDialog::PushButton:
        return "CPushButtonDlg";
    case PropertyDialog::SelectorSwitch:
        return "CSelectorSwitchDlg";
    case PropertyDialog::Keypad:
        return "CKeypadDlg";
    case PropertyDialog::BcdSwitch:
        return "CBcdSwitchDlg";
    case PropertyDialog::LimitSwitch:
        return "CLimitSwitchDlg";
    case PropertyDialog::AnalogSensor:
        return "CAnalogSensorDlg";
    case PropertyDialog::SlotSensor:
        return "CSlotSensorDlg";
    case PropertyDialog::ColorSensor:
        return "CColorSensorDlg";
    case PropertyDialog::ProximitySensor:
        return "CProximitySensorDlg";
    case PropertyDialog::Led:
        return "CLedDlg";
    case PropertyDialog::TextDisplay:
        return "CTextDisplayDlg";
    case PropertyDialog::SevenSegment:
        return "CSevenSegmentDlg";
    case PropertyDialog::Sound:
        return "CSoundDlg";
    case PropertyDialog::BarGraph:
        return "CBarGraphDlg";
    case PropertyDialog::Potentiometer:
        return "CPotentiometerDlg";
    case PropertyDialog::Motor:
        return "CMotorDlg";
    case PropertyDialog::Cylinder:
        return "CCylinderDlg";
    case PropertyDialog::Conveyor:
        return "CConveyorDlg";
    case PropertyDialog::CustomElement:
        return "CCustomElementDlg";
    case PropertyDialog::Machine:
        return "CMachineDlg";
    case PropertyDialog::SuctionCup:
        return "CSuctionCupDlg";
    case PropertyDialog::RotaryActuator:
        return "CRotaryActuatorDlg";
    case PropertyDialog::PneumaticAxis:
        return "CPneumaticAxisDlg";
    case PropertyDialog::Caption:
        return "CCaptionDlg";
    case PropertyDialog::Door:
        return "CDoorDlg";
    case PropertyDialog::Tank:
        return "CTankDlg";
    case PropertyDialog::Valve:
        return "CValveDlg";
    case PropertyDialog::Pipe:
        return "CPipeDlg";
    case PropertyDialog::MovingObject:
        return "CMovingObjectDlg";
    // DialogForElement never returns ObjectColor or Filling, yet both still get class names here.
    case PropertyDialog::ObjectColor:
        return "CObjectColorDlg";
    case PropertyDialog::Filling:
        return "CFillingDlg";
    case PropertyDialog::Lift:
        return "CLiftDlg";
    case PropertyDialog::Gripper:
        return "CGripperDlg";
    case PropertyDialog::ElectricAxis:
        return "CElectricAxisDlg";
    case PropertyDialog::Picture:
        return "CPictureDlg";
    case PropertyDialog::AluProfile:
        return "CAluProfileDlg";
    case PropertyDialog::StorageBin:
        return "CStorageBinDlg";
    case PropertyDialog::Building:
        return "CBuildingDlg";
    }
    // Reached only for a value outside the enumerators, such as an int cast to PropertyDialog; the
    // caller then gets an empty view.
    return {};
}

// The variant counts only for Picture and Actuator and is ignored for every other type. Types not
// listed, and actuator variants that no test accepts, give std::nullopt.
std::optional<PropertyDialog> DialogForElement(int type, int variant)
{
    using D = PropertyDialog;
    switch (type) {
    case ElementType::ToggleSwitch:
        return D::ToggleSwitch;
    case ElementType::PushButton:
        return D::PushButton;
    case ElementType::SelectorSwitch:
        return D::SelectorSwitch;
    case ElementType::Keypad:
        return D::Keypad;
    case ElementType::BcdSwitch:
        return D::BcdSwitch;
    case ElementType::LimitSwitch:
        return D::LimitSwitch;
    case ElementType::ProximitySensor:
        return D::ProximitySensor;
    case ElementType::SlotSensor:
        return D::SlotSensor;
    case ElementType::ColourSensor:
        return D::ColorSensor;
    case ElementType::AnalogSensor:
        return D::AnalogSensor;
    // A Lamp element is edited with the Led dialog, and a GraphicDisplay further down with the
    // BarGraph one.
    case ElementType::Lamp:
        return D::Led;
    case ElementType::SevenSegment:
        return D::SevenSegment;
    case ElementType::TextDisplay:
        return D::TextDisplay;
    case ElementType::Picture:
        // Variant 1 opens the Picture dialog; any other variant, 0 or 2 alike, opens the
        // CustomElement dialog.
        return variant == 1 ? D::Picture : D::CustomElement;
    case ElementType::Sound:
        return D::Sound;
    case ElementType::GraphicDisplay:
        return D::BarGraph;
    case ElementType::Potentiometer:
        return D::Potentiometer;
    case ElementType::Motor:
        return D::Motor;
    case ElementType::Actuator:
        // The tests run in this order and the first that accepts the variant decides, so a variant
        // that two predicates accept gets the earlier dialog.
        if (ActuatorSubtype::IsCylinder(variant))
            return D::Cylinder;
        if (ActuatorSubtype::IsPneumaticAxis(variant))
            return D::PneumaticAxis;
        if (variant == ActuatorSubtype::SuctionCup)
            return D::SuctionCup;
        if (ActuatorSubtype::IsRotary(variant))
            return D::RotaryActuator;
        if (variant == ActuatorSubtype::Gripper)
            return D::Gripper;
        if (variant == ActuatorSubtype::Machine)
            return D::Machine;
        if (ActuatorSubtype::IsElectricAxis(variant))
            return D::ElectricAxis;
        if (ActuatorSubtype::IsAluProfile(variant))
            return D::AluProfile;
        // An actuator variant that none of the tests accepts gets no dialog, the same result as an
        // unknown type.
        return std::nullopt;
    case ElementType::Conveyor:
        return D::Conveyor;
    case ElementType::Door:
        return D::Door;
    case ElementType::Tank:
        return D::Tank;
    case ElementType::Valve:
        return D::Valve;
    case ElementType::Pipe:
        return D::Pipe;
    // Feeder elements are edited with the MovingObject dialog.
    case ElementType::Feeder:
        return D::MovingObject;
    case ElementType::StorageBin:
        return D::StorageBin;
    case ElementType::Lift:
        return D::Lift;
    case ElementType::Building:
        return D::Building;
    case ElementType::Caption:
        return D::Caption;
    default:
        return std::nullopt;
    }
}

} // namespace morvane::scene
