#include "morvane/simulation/ElementFamily.h"
#include "morvane/simulation/Families.h"

#include <array>

namespace morvane::simulation {

namespace {

// By kind 1..28; kind 19 goes through its subtype groups below. A null entry is a family not
// built yet.
const std::array<const ElementFamily*, 29> ByKind = {
    nullptr, // 0: no element
    &ToggleSwitchFamily, // 1
    &PushButtonFamily, // 2
    &SelectorSwitchFamily, // 3
    &KeypadFamily, // 4
    &BcdSwitchFamily, // 5
    &LimitSwitchFamily, // 6
    &ProximitySensorFamily, // 7
    &LightBarrierFamily, // 8
    &ColourSensorFamily, // 9
    &AnalogSensorFamily, // 10
    &LedFamily, // 11
    &SevenSegmentFamily, // 12
    &TextDisplayFamily, // 13
    &CustomElementFamily, // 14
    &SoundSignalFamily, // 15
    &BarGraphFamily, // 16
    &PotentiometerFamily, // 17
    &MotorFamily, // 18
    nullptr, // 19: by subtype group
    &ConveyorFamily, // 20
    nullptr, // 21 &DoorFamily
    nullptr, // 22 &TankFamily
    nullptr, // 23 &ValveFamily
    nullptr, // 24 &PipeFamily
    &FeederFamily, // 25
    &StorageBinFamily, // 26
    nullptr, // 27 &LiftFamily
    nullptr, // 28 &BuildingFamily
};

const ElementFamily* LinearActuators = nullptr; // &LinearActuatorFamily
const ElementFamily* SuctionCups = nullptr; // &SuctionCupFamily
const ElementFamily* Grippers = nullptr; // &GripperFamily
const ElementFamily* Machines = nullptr; // &MachineFamily
const ElementFamily* RotaryActuators = nullptr; // &RotaryActuatorFamily

} // namespace

ActuatorGroup ActuatorGroupOf(int subtype)
{
    if (subtype < 100)
        return ActuatorGroup::Linear;
    if (subtype == 100)
        return ActuatorGroup::SuctionCup;
    if (subtype == 300)
        return ActuatorGroup::Gripper;
    if (subtype == 400)
        return ActuatorGroup::Machine;
    if (subtype >= 200 && subtype <= 299)
        return ActuatorGroup::Rotary;
    return ActuatorGroup::None;
}

const ElementFamily* FamilyOf(int kind, int subtype)
{
    if (kind == 19) {
        switch (ActuatorGroupOf(subtype)) {
        case ActuatorGroup::Linear:
            return LinearActuators;
        case ActuatorGroup::SuctionCup:
            return SuctionCups;
        case ActuatorGroup::Gripper:
            return Grippers;
        case ActuatorGroup::Machine:
            return Machines;
        case ActuatorGroup::Rotary:
            return RotaryActuators;
        case ActuatorGroup::None:
            return nullptr;
        }
        return nullptr;
    }
    if (kind < 1 || kind >= static_cast<int>(ByKind.size()))
        return nullptr;
    return ByKind[static_cast<std::size_t>(kind)];
}

} // namespace morvane::simulation
