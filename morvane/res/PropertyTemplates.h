#pragma once
// The templates of the element property dialogs and of the analysers, one function each
// (MorvaneResources.h gives them by template id).

#include "platform/dialogs/DialogTemplate.h"

#include <string>
#include <utility>
#include <vector>

namespace morvane::res {

// An element of several consecutive bits: its address, its counts and its end row.
struct CountShape {
    std::string Label;
    int Edit, Spin;
};
struct MultiBitShape {
    std::string Caption;
    std::string AreaLabel; // "Bemenet:" or "Kimenet:"
    int Name, Area, Byte, ByteSpin, Bit, BitSpin;
    std::vector<CountShape> Counts;
    int EndArea, EndByte, EndBit;
};
platform::DialogTemplate MultiBitTemplate(const MultiBitShape& shape);

// An analog word on a scale: its address, four forms, the range, and four limits with a unit.
struct ScaleShape {
    std::string Caption;
    std::string AreaLabel;
    int Name, Area, Word, WordSpin;
    std::vector<std::pair<int, std::string>> Forms;
    int Unipolar, Bipolar;
    std::string ScaleFrame;
    std::vector<std::pair<int, std::string>> Limits; // upper raw, lower raw, upper value, lower value
    std::string UnitLabel;
    int Unit;
};
platform::DialogTemplate ScaleTemplate(const ScaleShape& shape);

platform::DialogTemplate ToggleSwitchTemplate(); // 198
platform::DialogTemplate PushButtonTemplate(); // 199
platform::DialogTemplate SelectorSwitchTemplate(); // 200
platform::DialogTemplate KeypadTemplate(); // 201
platform::DialogTemplate BcdSwitchTemplate(); // 202
platform::DialogTemplate LimitSwitchTemplate(); // 203
platform::DialogTemplate AnalogSensorTemplate(); // 204
platform::DialogTemplate SlotSensorTemplate(); // 205
platform::DialogTemplate ColorSensorTemplate(); // 206
platform::DialogTemplate ProximitySensorTemplate(); // 207
platform::DialogTemplate PotentiometerTemplate(); // 230
platform::DialogTemplate CylinderTemplate(); // 232
platform::DialogTemplate PneumaticAxisTemplate(); // 520
platform::DialogTemplate RotaryActuatorTemplate(); // 519
platform::DialogTemplate ElectricAxisTemplate(); // 1172
platform::DialogTemplate SuctionCupTemplate(); // 518
platform::DialogTemplate GripperTemplate(); // 759
platform::DialogTemplate MachineTemplate(); // 151
platform::DialogTemplate AluProfileTemplate(); // 1174
platform::DialogTemplate LedTemplate(); // 208
platform::DialogTemplate TextDisplayTemplate(); // 210
platform::DialogTemplate SevenSegmentTemplate(); // 211
platform::DialogTemplate SoundTemplate(); // 212
platform::DialogTemplate BarGraphTemplate(); // 229
platform::DialogTemplate CustomElementTemplate(); // 253
platform::DialogTemplate PictureTemplate(); // 1173
platform::DialogTemplate CaptionTemplate(); // 608
platform::DialogTemplate MotorTemplate(); // 231
platform::DialogTemplate ConveyorTemplate(); // 235
platform::DialogTemplate DoorTemplate(); // 623
platform::DialogTemplate TankTemplate(); // 638
platform::DialogTemplate ValveTemplate(); // 655
platform::DialogTemplate PipeTemplate(); // 665
platform::DialogTemplate MovingObjectTemplate(); // 681
platform::DialogTemplate ObjectColorTemplate(); // 710
platform::DialogTemplate FillingTemplate(); // 740
platform::DialogTemplate StorageBinTemplate(); // 1175
platform::DialogTemplate LiftTemplate(); // 758
platform::DialogTemplate BuildingTemplate(); // 1293
platform::DialogTemplate DigitalAnalyzerTemplate(); // 602
platform::DialogTemplate AnalogAnalyzerTemplate(); // 603

} // namespace morvane::res
