#pragma once
// What Quarel's window takes from the machine around it: the PC's clock, the message
// beeps, the folders it keeps its files in and the clipboard. Tests hand in their own.

#include "platform/clipboard/Clipboard.h"
#include "quarel/engine/plc/PlcHost.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    // Makes the clipboard; empty for the one of the platform the program runs on.
    std::function<std::unique_ptr<platform::Clipboard>()> MakeClipboard;

    // The real ones, with the current folder as the start folder.
    static QuarelServices System();
};

} // namespace quarel::window
