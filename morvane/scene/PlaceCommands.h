#pragma once
// The 36 place-element commands: each opens one property dialog with its kind's defaults and,
// on OK, arms PlacementKind with the kind; the next press and release of the left button in
// edit mode places the element. The one table of them also gives their toolbars' buttons, in
// order; the buttons' pictures are Morvane's resources, keyed by these command ids.

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/PropertyDialog.h"

#include <array>
#include <span>
#include <string_view>

namespace morvane::scene {

// What a command does on OK besides arming its kind.
enum class PlaceExtra {
    None,
    PhotoVariant, // buffer column 2400 := 1
    CustomVariant, // buffer column 2400 := 0
    ConveyorDefaultSize, // ConveyorDefaultSizeFlag := 1
    MovingObject, // a colour or filling dialog may follow (by buffer column 2500)
};

struct PlaceCommand {
    int Command = 0; // CommandId::Place...
    std::string_view Tooltip;
    int Toolbar = 0; // resource 538 or 540
    bool GapBefore = false; // a separator before its button on the bar
    int Kind = 0; // the ElementType armed
    PropertyDialog Dialog = PropertyDialog::ToggleSwitch;
    PlaceExtra Extra = PlaceExtra::None;
};

// A constant, so that the resources can check when they are compiled that every command has its
// button's picture.
namespace PlaceCommandTable {

using D = PropertyDialog;
using E = PlaceExtra;
namespace T = ElementType;
namespace Id = CommandId;

// Where a button stands on its bar: after a separator, or next to the one before it.
inline constexpr bool Gap = true;
inline constexpr bool Next = false;

// In the order of the toolbars' buttons.
inline constexpr std::array<PlaceCommand, 36> Commands { {
    { Id::PlaceToggleSwitch, "Billenő kapcsoló", 538, Next, T::ToggleSwitch, D::ToggleSwitch, E::None },
    { Id::PlacePushButton, "Nyomógomb", 538, Next, T::PushButton, D::PushButton, E::None },
    { Id::PlaceSelectorSwitch, "Választó kapcsoló", 538, Next, T::SelectorSwitch, D::SelectorSwitch,
        E::None },
    { Id::PlaceKeypad, "Billentyűzet", 538, Next, T::Keypad, D::Keypad, E::None },
    { Id::PlaceBcdSwitch, "BCD-kód kapcsoló", 538, Next, T::BcdSwitch, D::BcdSwitch, E::None },
    { Id::PlaceLimitSwitch, "Görgős véghelyzet kapcsoló", 538, Gap, T::LimitSwitch, D::LimitSwitch, E::None },
    { Id::PlaceProximitySensor, "Közelítés érzékelők.", 538, Next, T::ProximitySensor, D::ProximitySensor,
        E::None },
    { Id::PlaceSlotSensor, "Optikai résérszékelő", 538, Next, T::SlotSensor, D::SlotSensor, E::None },
    { Id::PlaceColourSensor, "Optikai reflexiós érzékelő", 538, Next, T::ColourSensor, D::ColorSensor,
        E::None },
    { Id::PlaceAnalogSensor, "Analóg helyzetérzékelő", 538, Next, T::AnalogSensor, D::AnalogSensor, E::None },
    { Id::PlaceLamp, "LED (izzó)", 538, Gap, T::Lamp, D::Led, E::None },
    { Id::PlaceSevenSegment, "7sz. LED számkijelző", 538, Next, T::SevenSegment, D::SevenSegment, E::None },
    { Id::PlaceTextDisplay, "Egy szöveg felirat kijelzése", 538, Gap, T::TextDisplay, D::TextDisplay,
        E::None },
    { Id::PlacePicture, "Kép beillesztés", 538, Next, T::Picture, D::Picture, E::PhotoVariant },
    { Id::PlaceCustomElement, "Egyéni objektum (be-kimenet, képbeszúrás)", 538, Next, T::Picture,
        D::CustomElement, E::CustomVariant },
    { Id::PlaceSound, "Hangjelzők", 538, Next, T::Sound, D::Sound, E::None },
    { Id::PlaceBarGraph, "Kijelzők (sávjelző)", 538, Gap, T::GraphicDisplay, D::BarGraph, E::None },
    { Id::PlacePotentiometer, "Potencióméter", 538, Next, T::Potentiometer, D::Potentiometer, E::None },
    { Id::PlaceMotor, "Elektromos motor", 540, Next, T::Motor, D::Motor, E::None },
    { Id::PlaceConveyor, "Szállítószalag", 540, Next, T::Conveyor, D::Conveyor, E::ConveyorDefaultSize },
    { Id::PlaceElectricAxis, "Elektromos lineáris tengelyek", 540, Next, T::Actuator, D::ElectricAxis,
        E::ConveyorDefaultSize },
    { Id::PlaceCylinder, "Munkahenger", 540, Gap, T::Actuator, D::Cylinder, E::None },
    { Id::PlacePneumaticAxis, "Lineáris tengelyek", 540, Next, T::Actuator, D::PneumaticAxis, E::None },
    { Id::PlaceRotaryActuator, "Fordítómű", 540, Next, T::Actuator, D::RotaryActuator, E::None },
    { Id::PlaceSuctionCup, "Vákuum megfogó", 540, Next, T::Actuator, D::SuctionCup, E::None },
    { Id::PlaceGripper, "Megfogók", 540, Next, T::Actuator, D::Gripper, E::None },
    { Id::PlaceMachine, "Elektromos gépek", 540, Gap, T::Actuator, D::Machine, E::None },
    { Id::PlaceDoor, "Különböző ajtók", 540, Gap, T::Door, D::Door, E::None },
    { Id::PlaceTank, "Tartály", 540, Gap, T::Tank, D::Tank, E::None },
    { Id::PlaceValve, "Szelep", 540, Next, T::Valve, D::Valve, E::None },
    { Id::PlacePipe, "Csövek", 540, Next, T::Pipe, D::Pipe, E::None },
    { Id::PlaceMovingObject, "Mozgó objektumok", 540, Next, T::Feeder, D::MovingObject, E::MovingObject },
    { Id::PlaceStorageBin, "Tároló", 540, Next, T::StorageBin, D::StorageBin, E::None },
    { Id::PlaceAluProfile, "Alu profil", 540, Next, T::Actuator, D::AluProfile, E::None },
    { Id::PlaceLift, "Lift", 540, Gap, T::Lift, D::Lift, E::None },
    { Id::PlaceBuilding, "Épületek", 540, Next, T::Building, D::Building, E::None },
} };

} // namespace PlaceCommandTable

// In the order of the toolbars' buttons.
std::span<const PlaceCommand> PlaceCommands();
// The entry of a command id; nullptr for any other id.
const PlaceCommand* FindPlaceCommand(int command);

} // namespace morvane::scene
