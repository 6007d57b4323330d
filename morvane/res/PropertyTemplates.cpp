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
    default:
        return {};
    }
}

} // namespace morvane::res
