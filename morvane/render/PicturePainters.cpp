#include "morvane/render/PicturePainters.h"

namespace morvane::render {

void PaintPicture(platform::Dc& dc, const PictureSpec& s)
{
    platform::Image* image = dc.GetImage();
    if (!image || image->IsEmpty())
        return;
    // Motors and rotary actuators use their facing for the turning sense and the arm position,
    // not to turn the drawing.
    const bool ownGeometry = s.family == PictureFamily::Motor || s.family == PictureFamily::RotaryActuator
        || s.family == PictureFamily::RotarySensor;
    PictureCanvas c(*image, ownGeometry ? Facing::Right : s.facing);
    using F = PictureFamily;
    switch (s.family) {
    // clang-format off
    case F::BackgroundTile: return PaintBackgroundTile(c, s);
    case F::ToggleSwitch: return PaintToggleSwitch(c, s);
    case F::PushButton: return PaintPushButton(c, s);
    case F::KeypadKey: return PaintKeypadKey(c, s);
    case F::Selector: return PaintSelector(c, s);
    case F::Keypad: return PaintKeypad(c, s);
    case F::Thumbwheel: return PaintThumbwheel(c, s);
    case F::LimitSwitch: return PaintLimitSwitch(c, s);
    case F::ProximitySensor: return PaintProximitySensor(c, s);
    case F::LightBarrier: return PaintLightBarrier(c, s);
    case F::Lamp: return PaintLamp(c, s);
    case F::Display: return PaintDisplay(c, s);
    case F::TextPanel: return PaintTextPanel(c, s);
    case F::Horn: return PaintHorn(c, s);
    case F::BarGraph: return PaintBarGraph(c, s);
    case F::Potentiometer: return PaintPotentiometer(c, s);
    case F::Motor: return PaintMotor(c, s);
    case F::Cylinder: return PaintCylinder(c, s);
    case F::PneumaticAxis: return PaintPneumaticAxis(c, s);
    case F::MagneticSensor: return PaintMagneticSensor(c, s);
    case F::VacuumCup: return PaintVacuumCup(c, s);
    case F::Gripper: return PaintGripper(c, s);
    case F::RotaryActuator: return PaintRotaryActuator(c, s);
    case F::RotarySensor: return PaintRotarySensor(c, s);
    case F::Machine: return PaintMachine(c, s);
    case F::ElectricAxis: return PaintElectricAxis(c, s);
    case F::Profile: return PaintProfile(c, s);
    case F::Conveyor: return PaintConveyor(c, s);
    case F::Door: return PaintDoor(c, s);
    case F::Tank: return PaintTank(c, s);
    case F::Valve: return PaintValve(c, s);
    case F::Pipe: return PaintPipe(c, s);
    case F::Workpiece: return PaintWorkpiece(c, s);
    case F::Stop: return PaintStop(c, s);
    case F::Lift: return PaintLift(c, s);
    case F::Building: return PaintBuilding(c, s);
        // clang-format on
    }
}

} // namespace morvane::render
