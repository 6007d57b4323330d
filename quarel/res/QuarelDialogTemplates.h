#pragma once
// The dialog templates of Quarel's window: splash, about box, program and data listings, clock,
// execute cycles, speed, the erase and load choices, the CPU type and information, the module
// configuration and the analog ranges.

#include "platform/dialogs/DialogTemplate.h"

namespace quarel::res {

platform::DialogTemplate SplashTemplate(); // 158
platform::DialogTemplate AboutTemplate(); // 251
platform::DialogTemplate ProgramListTemplate(); // 245
platform::DialogTemplate DataListTemplate(); // 246
platform::DialogTemplate ClockTemplate(); // 253
platform::DialogTemplate RunCyclesTemplate(); // 249
platform::DialogTemplate SimSpeedTemplate(); // 248
platform::DialogTemplate EraseCpuTemplate(); // 242
platform::DialogTemplate LoadCpuTemplate(); // 243
platform::DialogTemplate CpuTypeTemplate(); // 244
platform::DialogTemplate CpuInfoTemplate(); // 247
platform::DialogTemplate Em231Template(); // 254
platform::DialogTemplate Em232Template(); // 255
platform::DialogTemplate Em235Template(); // 256
platform::DialogTemplate ModuleConfigTemplate(); // 257
platform::DialogTemplate XpAnalogOutTemplate(); // 260

} // namespace quarel::res
