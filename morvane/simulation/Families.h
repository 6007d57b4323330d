#pragma once
// Every element family, defined each in its own source file. ElementFamilies.cpp maps the
// kinds to them; a family not built yet is left out there.

#include "morvane/simulation/ElementFamily.h"

namespace morvane::simulation {

// Operating elements
extern const ElementFamily ToggleSwitchFamily; // kind 1
extern const ElementFamily PushButtonFamily; // kind 2
extern const ElementFamily SelectorSwitchFamily; // kind 3
extern const ElementFamily KeypadFamily; // kind 4
extern const ElementFamily BcdSwitchFamily; // kind 5
// Sensors
extern const ElementFamily LimitSwitchFamily; // kind 6
extern const ElementFamily ProximitySensorFamily; // kind 7
extern const ElementFamily LightBarrierFamily; // kind 8
extern const ElementFamily ColourSensorFamily; // kind 9
extern const ElementFamily AnalogSensorFamily; // kind 10
// Indicators
extern const ElementFamily LedFamily; // kind 11
extern const ElementFamily SevenSegmentFamily; // kind 12
extern const ElementFamily TextDisplayFamily; // kind 13
extern const ElementFamily CustomElementFamily; // kind 14
extern const ElementFamily SoundSignalFamily; // kind 15
extern const ElementFamily BarGraphFamily; // kind 16
extern const ElementFamily PotentiometerFamily; // kind 17
// Drives
extern const ElementFamily MotorFamily; // kind 18
extern const ElementFamily LinearActuatorFamily; // kind 19, subtype below 100
extern const ElementFamily SuctionCupFamily; // kind 19, subtype 100
extern const ElementFamily GripperFamily; // kind 19, subtype 300
extern const ElementFamily MachineFamily; // kind 19, subtype 400
extern const ElementFamily RotaryActuatorFamily; // kind 19, subtypes 200-299
extern const ElementFamily ConveyorFamily; // kind 20
extern const ElementFamily DoorFamily; // kind 21
// Process
extern const ElementFamily TankFamily; // kind 22
extern const ElementFamily ValveFamily; // kind 23
extern const ElementFamily PipeFamily; // kind 24
extern const ElementFamily FeederFamily; // kind 25
extern const ElementFamily StorageBinFamily; // kind 26
extern const ElementFamily LiftFamily; // kind 27
extern const ElementFamily BuildingFamily; // kind 28

} // namespace morvane::simulation
