#pragma once
// What an element is: 1 to 28 for plant elements, 1001 to 1006 and 1008 for drawing objects.
// The codes 1 to 28 (and 1008 while a caption is edited) also serve as PlacementKind values.

namespace morvane::scene {

namespace ElementType {
inline constexpr int None = 0;
inline constexpr int ToggleSwitch = 1;
inline constexpr int PushButton = 2;
inline constexpr int SelectorSwitch = 3;
inline constexpr int Keypad = 4;
inline constexpr int BcdSwitch = 5;
inline constexpr int LimitSwitch = 6;
inline constexpr int ProximitySensor = 7;
inline constexpr int SlotSensor = 8;
inline constexpr int ColourSensor = 9;
inline constexpr int AnalogSensor = 10;
inline constexpr int Lamp = 11;
inline constexpr int SevenSegment = 12;
inline constexpr int TextDisplay = 13;
inline constexpr int Picture = 14; // custom element (Variant 0) or photo (Variant 1)
inline constexpr int Sound = 15;
inline constexpr int GraphicDisplay = 16;
inline constexpr int Potentiometer = 17;
inline constexpr int Motor = 18;
inline constexpr int Actuator = 19; // subtype in column 2400
inline constexpr int Conveyor = 20;
inline constexpr int Door = 21;
inline constexpr int Tank = 22;
inline constexpr int Valve = 23;
inline constexpr int Pipe = 24;
inline constexpr int Feeder = 25;
inline constexpr int StorageBin = 26;
inline constexpr int Lift = 27;
inline constexpr int Building = 28;
inline constexpr int LastPlantKind = 28;

inline constexpr int Line = 1001;
inline constexpr int RectangleOutline = 1002;
inline constexpr int EllipseOutline = 1003;
inline constexpr int FilledRectangle = 1004;
inline constexpr int FilledEllipse = 1005;
inline constexpr int FillPoint = 1006;
inline constexpr int Caption = 1008;
} // namespace ElementType

constexpr bool IsPlantKind(int type)
{
    return type >= ElementType::ToggleSwitch && type <= ElementType::LastPlantKind;
}

// Drawing objects are painted before every plant element, so under them.
constexpr bool IsDrawingObject(int type)
{
    return type >= 1000;
}

// Subtypes of kind 19 (column 2400).
namespace ActuatorSubtype {
constexpr bool IsCylinder(int s)
{
    return s == 11 || s == 13 || s == 15 || s == 21 || s == 23 || s == 25;
}
constexpr bool IsPneumaticAxis(int s)
{
    return s == 12 || s == 14 || s == 16 || s == 17 || s == 18 || s == 22 || s == 24 || s == 26 || s == 27
        || s == 28;
}
constexpr bool IsElectricAxis(int s)
{
    return s >= 30 && s <= 35;
}
constexpr bool IsAluProfile(int s)
{
    return s >= 50 && s <= 61;
}
constexpr bool IsRotary(int s)
{
    return s >= 200 && s <= 299;
}
inline constexpr int SuctionCup = 100;
inline constexpr int Gripper = 300;
inline constexpr int Machine = 400;
} // namespace ActuatorSubtype

} // namespace morvane::scene
