#pragma once
// The running blocks of the element pass, one per family: the family's step in RUN for the
// element of `slot`, then its picture in the new state. Each family's file defines its block.

#include "morvane/simulation/PaintContext.h"

#include <string>

namespace morvane::simulation {

void RunToggleSwitch(PaintContext& context, int slot);
void RunPushButton(PaintContext& context, int slot);
void RunSelectorSwitch(PaintContext& context, int slot);
void RunKeypad(PaintContext& context, int slot);
void RunBcdSwitch(PaintContext& context, int slot);
void RunLimitSwitch(PaintContext& context, int slot);
void RunProximitySensor(PaintContext& context, int slot);
void RunLightBarrier(PaintContext& context, int slot);
void RunColourSensor(PaintContext& context, int slot);
void RunAnalogSensor(PaintContext& context, int slot);
void RunLed(PaintContext& context, int slot);
void RunSevenSegment(PaintContext& context, int slot);
void RunTextDisplay(PaintContext& context, int slot);
void RunCustomElement(PaintContext& context, int slot);
void RunSoundSignal(PaintContext& context, int slot);
void RunGraphicDisplay(PaintContext& context, int slot);
void RunPotentiometer(PaintContext& context, int slot);
void RunMotor(PaintContext& context, int slot);
void RunConveyor(PaintContext& context, int slot);
void RunFeeder(PaintContext& context, int slot);
void RunLinearActuator(PaintContext& context, int slot);
void RunSuctionCup(PaintContext& context, int slot);
void RunGripper(PaintContext& context, int slot);
void RunMachine(PaintContext& context, int slot);
void RunRotaryActuator(PaintContext& context, int slot);
void RunDoor(PaintContext& context, int slot);
void RunTank(PaintContext& context, int slot);
void RunValve(PaintContext& context, int slot);
void RunPipe(PaintContext& context, int slot);
void RunLift(PaintContext& context, int slot);

// The text a number display or number entry shows for its word: the signed value, or the value
// scaled through its two raw limits with its unit.
std::string NumberText(const scene::ElementTable& elements, int slot, int word);
// Whether a feeder is switched on: by its activation bit, or by the user's click.
bool FeederSwitchedOn(const scene::MorvaneState& state, int slot);

} // namespace morvane::simulation
