#include "morvane/res/PropertyTemplates.h"

#include "morvane/res/MorvaneResources.h"

namespace morvane::res {

platform::DialogTemplate PropertyDialogTemplate(int templateId)
{
    switch (templateId) {
    case 198:
        return ToggleSwitchTemplate();
    case 199:
        return PushButtonTemplate();
    case 200:
        return SelectorSwitchTemplate();
    case 201:
        return KeypadTemplate();
    case 202:
        return BcdSwitchTemplate();
    case 203:
        return LimitSwitchTemplate();
    case 204:
        return AnalogSensorTemplate();
    case 205:
        return SlotSensorTemplate();
    case 206:
        return ColorSensorTemplate();
    case 207:
        return ProximitySensorTemplate();
    case 230:
        return PotentiometerTemplate();
    case 232:
        return CylinderTemplate();
    case 520:
        return PneumaticAxisTemplate();
    case 519:
        return RotaryActuatorTemplate();
    case 1172:
        return ElectricAxisTemplate();
    case 518:
        return SuctionCupTemplate();
    case 759:
        return GripperTemplate();
    case 151:
        return MachineTemplate();
    case 1174:
        return AluProfileTemplate();
    case 208:
        return LedTemplate();
    case 210:
        return TextDisplayTemplate();
    case 211:
        return SevenSegmentTemplate();
    case 212:
        return SoundTemplate();
    case 229:
        return BarGraphTemplate();
    case 253:
        return CustomElementTemplate();
    case 1173:
        return PictureTemplate();
    case 608:
        return CaptionTemplate();
    case 231:
        return MotorTemplate();
    case 235:
        return ConveyorTemplate();
    case 623:
        return DoorTemplate();
    case 638:
        return TankTemplate();
    case 655:
        return ValveTemplate();
    case 665:
        return PipeTemplate();
    case 681:
        return MovingObjectTemplate();
    case 710:
        return ObjectColorTemplate();
    case 740:
        return FillingTemplate();
    case 1175:
        return StorageBinTemplate();
    case 758:
        return LiftTemplate();
    case 1293:
        return BuildingTemplate();
    case 602:
        return DigitalAnalyzerTemplate();
    case 603:
        return AnalogAnalyzerTemplate();
    default:
        return {};
    }
}

} // namespace morvane::res
