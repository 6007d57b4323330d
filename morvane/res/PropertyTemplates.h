#pragma once
// The templates of the element property dialogs and of the analysers, one function each
// (MorvaneResources.h gives them by template id).

#include "platform/DialogTemplate.h"

namespace morvane::res {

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

} // namespace morvane::res
