#include "morvane/scene/PlaceCommands.h"

#include "morvane/scene/ElementType.h"

#include <array>

namespace morvane::scene {
namespace {

using D = PropertyDialog;
using E = PlaceExtra;
namespace T = ElementType;

constexpr std::array<PlaceCommand, 36> Commands { {
    { 32792, "Billenő kapcsoló", 538, T::ToggleSwitch, D::ToggleSwitch, E::None },
    { 32793, "Nyomógomb", 538, T::PushButton, D::PushButton, E::None },
    { 32794, "Választó kapcsoló", 538, T::SelectorSwitch, D::SelectorSwitch, E::None },
    { 32795, "Billentyűzet", 538, T::Keypad, D::Keypad, E::None },
    { 32796, "BCD-kód kapcsoló", 538, T::BcdSwitch, D::BcdSwitch, E::None },
    { 32802, "Görgős véghelyzet kapcsoló", 538, T::LimitSwitch, D::LimitSwitch, E::None },
    { 32798, "Közelítés érzékelők.", 538, T::ProximitySensor, D::ProximitySensor, E::None },
    { 32799, "Optikai résérszékelő", 538, T::SlotSensor, D::SlotSensor, E::None },
    { 32800, "Optikai reflexiós érzékelő", 538, T::ColourSensor, D::ColorSensor, E::None },
    { 32803, "Analóg helyzetérzékelő", 538, T::AnalogSensor, D::AnalogSensor, E::None },
    { 32804, "LED (izzó)", 538, T::Lamp, D::Led, E::None },
    { 32805, "7sz. LED számkijelző", 538, T::SevenSegment, D::SevenSegment, E::None },
    { 32806, "Egy szöveg felirat kijelzése", 538, T::TextDisplay, D::TextDisplay, E::None },
    { 32901, "Kép beillesztés", 538, T::Picture, D::Picture, E::PhotoVariant },
    { 32807, "Egyéni objektum (be-kimenet, képbeszúrás)", 538, T::Picture, D::CustomElement,
        E::CustomVariant },
    { 32808, "Hangjelzők", 538, T::Sound, D::Sound, E::None },
    { 32809, "Kijelzők (sávjelző)", 538, T::GraphicDisplay, D::BarGraph, E::None },
    { 32811, "Potencióméter", 538, T::Potentiometer, D::Potentiometer, E::None },
    { 32818, "Elektromos motor", 540, T::Motor, D::Motor, E::None },
    { 32813, "Szállítószalag", 540, T::Conveyor, D::Conveyor, E::ConveyorDefaultSize },
    { 32898, "Elektromos lineáris tengelyek", 540, T::Actuator, D::ElectricAxis, E::ConveyorDefaultSize },
    { 32819, "Munkahenger", 540, T::Actuator, D::Cylinder, E::None },
    { 32814, "Lineáris tengelyek", 540, T::Actuator, D::PneumaticAxis, E::None },
    { 32816, "Fordítómű", 540, T::Actuator, D::RotaryActuator, E::None },
    { 32820, "Vákuum megfogó", 540, T::Actuator, D::SuctionCup, E::None },
    { 32893, "Megfogók", 540, T::Actuator, D::Gripper, E::None },
    { 32897, "Elektromos gépek", 540, T::Actuator, D::Machine, E::None },
    { 32875, "Különböző ajtók", 540, T::Door, D::Door, E::None },
    { 32877, "Tartály", 540, T::Tank, D::Tank, E::None },
    { 32876, "Szelep", 540, T::Valve, D::Valve, E::None },
    { 32878, "Csövek", 540, T::Pipe, D::Pipe, E::None },
    { 32879, "Mozgó objektumok", 540, T::Feeder, D::MovingObject, E::MovingObject },
    { 32884, "Tároló", 540, T::StorageBin, D::StorageBin, E::None },
    { 32899, "Alu profil", 540, T::Actuator, D::AluProfile, E::None },
    { 32885, "Lift", 540, T::Lift, D::Lift, E::None },
    { 32892, "Épületek", 540, T::Building, D::Building, E::None },
} };

} // namespace

std::span<const PlaceCommand> PlaceCommands()
{
    return Commands;
}

const PlaceCommand* FindPlaceCommand(int command)
{
    for (const PlaceCommand& entry : Commands)
        if (entry.Command == command)
            return &entry;
    return nullptr;
}

} // namespace morvane::scene
