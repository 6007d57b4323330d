#pragma once
// config.cfg, in the folder the program started in: one line
//
//     Morvane*%3d*%3d*...*%3d$$$
//
// of 82 characters with the 18 settings in this order: BackgroundColour, SceneSpeed, ComPort,
// BaudFlag, ExchangeId0, ExchangeId4, ExchangeQd0, ExchangeQd4, ExchangeAi0, ExchangeAq0, the
// four octets of S7IpAddress and the four of LogoIpAddress. Field k (1 to 18) stands at
// characters 4k+4 to 4k+6. The reader takes the values from fixed characters as the settings
// dialog's file has always been read (the colour from 9-10, single digits from 18, 22 ... 46);
// a file shorter than the whole line, or with another header word, is not valid.

#include "morvane/scene/SettingsGlobals.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvane::scene {

class MorvaneConfig {
public:
    static constexpr std::string_view FileName = "config.cfg";
    static constexpr std::size_t LineLength = 82;

    enum class ReadResult { Read, Missing, Invalid };

    // Reads the file's bytes (nothing when it could not be opened) into the settings. After
    // Missing or Invalid the settings hold their defaults.
    static ReadResult Read(const std::optional<std::string>& bytes, SettingsGlobals& settings);
    // The message shown for Missing or Invalid; empty for Read.
    static std::string_view Message(ReadResult result);

    // The line the settings dialog saves. Each value is written as "%3d" and kept within
    // -99..999, so that every field stays at its characters.
    static std::string Write(const SettingsGlobals& settings);
};

} // namespace morvane::scene
