#pragma once
// The program's registration switches. The command line is scanned for "-" or "/"; where the
// rest of the line from there is "RegServer" or "UnregServer" (in any case, nothing after it)
// the program writes or removes its AppID entries in the settings store and ends without a
// window. Any other command line, an embedded or automation start included, starts normally.

#include <cstddef>
#include <string_view>

namespace platform {
class Settings;
}

namespace morvane::window {

enum class RegistrationSwitch { None, Register, Unregister };

// The position just after the first character of `text` at or after `from` that belongs to
// `set`, or npos.
std::size_t FindOneOf(std::string_view text, std::string_view set, std::size_t from = 0);

RegistrationSwitch FindRegistrationSwitch(std::string_view commandLine);

// Handles the switches; false when the program is to end (a switch was handled).
bool InitComServer(std::string_view commandLine, platform::Settings& settings);

} // namespace morvane::window
