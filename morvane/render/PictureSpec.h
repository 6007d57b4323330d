// One row of the bitmap catalogue: a picture name, its native size and what its family's
// painter needs to draw it.
#pragma once

#include <cstdint>
#include <string>

namespace morvane::render {

// One painter per family.
enum class PictureFamily : std::uint8_t {
    BackgroundTile,
    ToggleSwitch,
    PushButton,
    KeypadKey,
    Selector,
    Keypad,
    Thumbwheel,
    LimitSwitch,
    ProximitySensor,
    LightBarrier,
    Lamp,
    Display,
    TextPanel,
    Horn,
    BarGraph,
    Potentiometer,
    Motor,
    Cylinder,
    PneumaticAxis,
    MagneticSensor,
    VacuumCup,
    Gripper,
    RotaryActuator,
    RotarySensor,
    Machine,
    ElectricAxis,
    Profile,
    Conveyor,
    Door,
    Tank,
    Valve,
    Pipe,
    Workpiece,
    Stop,
    Lift,
    Building,
};

// The direction a picture faces: DER right, IZQ left, ARR up, ABA down. Pictures that serve both
// directions of an axis (DER_IZQ, ARR_ABA, HOR, VER) face Right or Up.
enum class Facing : std::uint8_t { Right, Left, Up, Down };

constexpr bool IsUpright(Facing f)
{
    return f == Facing::Up || f == Facing::Down;
}

struct PictureSpec {
    std::string name;
    int width = 0;
    int height = 0;
    PictureFamily family = PictureFamily::BackgroundTile;
    Facing facing = Facing::Right;
    int style = 0; // the family's own variant number
    int state = 0; // 0 at rest / off / unlit, 1 actuated / on / lit; families may use more
    int frame = 0; // 0-based position in a frame series
    int frames = 0; // length of the series, 0 for a single picture
    int colour = 0; // colour index of the families that have colour words
    int shape = 0; // a second family-specific variant (orientation of a belt, part of a door)
};

} // namespace morvane::render
