// The family painters of the built-in pictures. Each draws one catalogue row into the white
// image of its native size; PaintPicture chooses the family's painter.
#pragma once

#include "morvane/render/PictureCanvas.h"
#include "morvane/render/PictureSpec.h"
#include "platform/drawing/Dc.h"

namespace morvane::render {

void PaintPicture(platform::Dc& dc, const PictureSpec& spec);

void PaintBackgroundTile(PictureCanvas& c, const PictureSpec& s);
void PaintToggleSwitch(PictureCanvas& c, const PictureSpec& s);
void PaintPushButton(PictureCanvas& c, const PictureSpec& s);
void PaintKeypadKey(PictureCanvas& c, const PictureSpec& s);
void PaintSelector(PictureCanvas& c, const PictureSpec& s);
void PaintKeypad(PictureCanvas& c, const PictureSpec& s);
void PaintThumbwheel(PictureCanvas& c, const PictureSpec& s);
void PaintLimitSwitch(PictureCanvas& c, const PictureSpec& s);
void PaintProximitySensor(PictureCanvas& c, const PictureSpec& s);
void PaintLightBarrier(PictureCanvas& c, const PictureSpec& s);
void PaintLamp(PictureCanvas& c, const PictureSpec& s);
void PaintDisplay(PictureCanvas& c, const PictureSpec& s);
void PaintTextPanel(PictureCanvas& c, const PictureSpec& s);
void PaintHorn(PictureCanvas& c, const PictureSpec& s);
void PaintBarGraph(PictureCanvas& c, const PictureSpec& s);
void PaintPotentiometer(PictureCanvas& c, const PictureSpec& s);
void PaintMotor(PictureCanvas& c, const PictureSpec& s);
void PaintCylinder(PictureCanvas& c, const PictureSpec& s);
void PaintPneumaticAxis(PictureCanvas& c, const PictureSpec& s);
void PaintMagneticSensor(PictureCanvas& c, const PictureSpec& s);
void PaintVacuumCup(PictureCanvas& c, const PictureSpec& s);
void PaintGripper(PictureCanvas& c, const PictureSpec& s);
void PaintRotaryActuator(PictureCanvas& c, const PictureSpec& s);
void PaintRotarySensor(PictureCanvas& c, const PictureSpec& s);
void PaintMachine(PictureCanvas& c, const PictureSpec& s);
void PaintElectricAxis(PictureCanvas& c, const PictureSpec& s);
void PaintProfile(PictureCanvas& c, const PictureSpec& s);
void PaintConveyor(PictureCanvas& c, const PictureSpec& s);
void PaintDoor(PictureCanvas& c, const PictureSpec& s);
void PaintTank(PictureCanvas& c, const PictureSpec& s);
void PaintValve(PictureCanvas& c, const PictureSpec& s);
void PaintPipe(PictureCanvas& c, const PictureSpec& s);
void PaintWorkpiece(PictureCanvas& c, const PictureSpec& s);
void PaintStop(PictureCanvas& c, const PictureSpec& s);
void PaintLift(PictureCanvas& c, const PictureSpec& s);
void PaintBuilding(PictureCanvas& c, const PictureSpec& s);

} // namespace morvane::render
