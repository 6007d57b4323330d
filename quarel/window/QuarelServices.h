#pragma once
// What Quarel's window takes from the machine around it: the PC's clock, the message
// beeps, and the folders it keeps its files in. Tests hand in their own.

#include "quarel/engine/plc/PlcHost.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quarel::window {

struct QuarelServices {
    // The PC's local date and time.
    std::function<engine::LocalTime()> LocalNow;
    // A MessageBeep of the given type.
    std::function<void(std::uint32_t type)> MessageBeep;
    // The folder the program started in: config.cfg is read and written there.
    std::string StartFolder;
    // Where the program's settings live; empty for the user's configuration folder.
    std::string SettingsFolder;

    // The real ones, with the current folder as the start folder.
    static QuarelServices System();
};

} // namespace quarel::window
