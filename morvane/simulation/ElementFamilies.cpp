#include "morvane/simulation/ElementFamily.h"
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/RunSteps.h"

#include <array>

namespace morvane::simulation {

namespace {

// By kind 1..28; kind 19 goes through its subtype groups below.
const std::array<ElementFamily, 29> ByKind = { {
    {}, // 0: no element
    { PaintToggleSwitch, RunToggleSwitch }, // 1
    { PaintPushButton, RunPushButton }, // 2
    { PaintSelectorSwitch, RunSelectorSwitch }, // 3
    { PaintKeypad, RunKeypad }, // 4
    { PaintBcdSwitch, RunBcdSwitch }, // 5
    { PaintLimitSwitch, RunLimitSwitch }, // 6
    { PaintProximitySensor, RunProximitySensor }, // 7
    { PaintLightBarrier, RunLightBarrier }, // 8
    { PaintReflectiveSensor, RunColourSensor }, // 9
    { PaintAnalogSensor, RunAnalogSensor }, // 10
    { PaintLamp, RunLed }, // 11
    { PaintSevenSegment, RunSevenSegment }, // 12
    { PaintTextDisplay, RunTextDisplay }, // 13
    { PaintUserPicture, RunCustomElement }, // 14
    { PaintSoundSignal, RunSoundSignal }, // 15
    { PaintGraphicDisplay, RunGraphicDisplay }, // 16
    { PaintPotentiometer, RunPotentiometer }, // 17
    { PaintMotor, RunMotor }, // 18
    {}, // 19: by subtype group
    { PaintConveyor, RunConveyor }, // 20
    { PaintDoor, RunDoor }, // 21
    { PaintTank, RunTank }, // 22
    { PaintValve, RunValve }, // 23
    { PaintPipe, RunPipe }, // 24
    { PaintFeeder, RunFeeder }, // 25
    { PaintStorageBin, nullptr }, // 26
    { PaintLift, RunLift }, // 27
    { PaintBuilding, nullptr }, // 28
} };

const ElementFamily LinearActuators { PaintLinearActuator, RunLinearActuator };
const ElementFamily SuctionCups { PaintSuctionCup, RunSuctionCup };
const ElementFamily Grippers { PaintGripper, RunGripper };
const ElementFamily Machines { PaintMachine, RunMachine };
const ElementFamily RotaryActuators { PaintRotaryActuator, RunRotaryActuator };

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
            return &LinearActuators;
        case ActuatorGroup::SuctionCup:
            return &SuctionCups;
        case ActuatorGroup::Gripper:
            return &Grippers;
        case ActuatorGroup::Machine:
            return &Machines;
        case ActuatorGroup::Rotary:
            return &RotaryActuators;
        case ActuatorGroup::None:
            return nullptr;
        }
        return nullptr;
    }
    if (kind < 1 || kind >= static_cast<int>(ByKind.size()))
        return nullptr;
    return &ByKind[static_cast<std::size_t>(kind)];
}

} // namespace morvane::simulation
