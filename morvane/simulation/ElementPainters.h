#pragma once
// The painters of the element families: each draws its element from its columns, at rest, as
// the placement preview or running (PaintedElement), with the pictures, places and sizes of its
// family. The finer painters below serve the element pass where an element's step comes between
// its pictures.

#include "morvane/simulation/PaintContext.h"
#include "morvane/simulation/PaintedElement.h"

#include <string>

namespace morvane::simulation {

// Operating elements, kinds 1 to 5 (opaque)
void PaintToggleSwitch(PaintContext& context, PaintedElement& element);
void PaintPushButton(PaintContext& context, PaintedElement& element);
void PaintSelectorSwitch(PaintContext& context, PaintedElement& element);
void PaintKeypad(PaintContext& context, PaintedElement& element);
void PaintBcdSwitch(PaintContext& context, PaintedElement& element);

// Sensors, kinds 6 to 10. Running, a sensor shows its actuated pictures while its input differs
// from its contact's rest value (kinds 6 to 9) or its word is above 0 (kind 10).
void PaintLimitSwitch(PaintContext& context, PaintedElement& element);
void PaintProximitySensor(PaintContext& context, PaintedElement& element);
void PaintLightBarrier(PaintContext& context, PaintedElement& element);
void PaintReflectiveSensor(PaintContext& context, PaintedElement& element);
void PaintAnalogSensor(PaintContext& context, PaintedElement& element);

// Indicators and operator elements, kinds 11 to 17
void PaintLamp(PaintContext& context, PaintedElement& element);
void PaintSevenSegment(PaintContext& context, PaintedElement& element);
void PaintTextDisplay(PaintContext& context, PaintedElement& element);
void PaintUserPicture(PaintContext& context, PaintedElement& element);
void PaintSoundSignal(PaintContext& context, PaintedElement& element);
void PaintGraphicDisplay(PaintContext& context, PaintedElement& element);
void PaintPotentiometer(PaintContext& context, PaintedElement& element);

// Motor and conveyor, kinds 18 and 20
void PaintMotor(PaintContext& context, PaintedElement& element);
void PaintConveyor(PaintContext& context, PaintedElement& element);

// Kind 19 below subtype 100: the actuator's own pictures, then its position sensors.
void PaintLinearActuator(PaintContext& context, PaintedElement& element);
// The pictures of the cylinder, pneumatic axis, electric axis or aluminium profile alone;
// running, the rod or carriage stands where the Counter puts it.
void PaintActuatorBody(PaintContext& context, PaintedElement& element);
// The position sensors: end sensor 1 at the rest end, end sensor 2 at the far end, the middle
// sensor; each in its active picture when `active`. Nothing for a sensor not fitted.
enum class PositionSensor { RestEnd, FarEnd, Middle };
void PaintPositionSensor(PaintContext& context, PaintedElement& element, PositionSensor sensor, bool active);
// The analog position strip, when the actuator's parameters switch it on.
void PaintAnalogPositionStrip(PaintContext& context, PaintedElement& element);

// Handling elements, kind 19 from subtype 100. Running, a cup sucks and a gripper is closed
// while its ExtendLatch is 1; a machine runs while its start output is on (monostable valve) or
// its ExtendLatch is 1 (bistable); a rotary actuator's arm shows the frame of its angle (the
// Counter) and its sensors detect at 0 and at the full angle.
void PaintSuctionCup(PaintContext& context, PaintedElement& element);
void PaintGripper(PaintContext& context, PaintedElement& element);
void PaintMachine(PaintContext& context, PaintedElement& element);
void PaintRotaryActuator(PaintContext& context, PaintedElement& element);
// The rotary actuator's arm alone, over the scene's background tile first when `tile` (the
// symbol style hides what lies under it while it turns).
void PaintRotaryArm(PaintContext& context, PaintedElement& element, bool tile);
// Its home and end sensors, fitted ones only.
void PaintRotarySensors(PaintContext& context, PaintedElement& element);

// Doors, kind 21. Running, the opening (the Counter) chooses the frame and which position
// sensor is actuated.
void PaintDoor(PaintContext& context, PaintedElement& element);

// Fluid elements, kinds 22 to 24. Running, a tank shows its level (the Counter) against its
// capacity, and prints it when asked; a valve shows whether it is open and fed; a pipe whether
// it carries a flow (its Counter above 0).
void PaintTank(PaintContext& context, PaintedElement& element);
void PaintValve(PaintContext& context, PaintedElement& element);
void PaintPipe(PaintContext& context, PaintedElement& element);
// A tank's capacity: the number of column 2900 less that of column 3000, at least 1.
float TankCapacity(const PaintedElement& element);

// Feeder and storage bin, kinds 25 and 26
void PaintFeeder(PaintContext& context, PaintedElement& element);
void PaintStorageBin(PaintContext& context, PaintedElement& element);

// Lift and building, kinds 27 and 28. Running, the lift shows its cabin (the Counter) and its
// door (LiftDoorPosition), opaque.
void PaintLift(PaintContext& context, PaintedElement& element);
// The lift's picture for a cabin position (-40 to 760) and door position (0 to 8); empty outside.
std::string LiftPictureName(int position, int door);
void PaintBuilding(PaintContext& context, PaintedElement& element);

} // namespace morvane::simulation
