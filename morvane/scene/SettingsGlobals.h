#pragma once
// The settings of the settings dialog, kept in config.cfg (MorvaneConfig).

#include <array>

namespace morvane::scene {

struct SettingsGlobals {
    int BackgroundColour = 1; // 0 to 15, an index into BackgroundPalette
    int SceneSpeed = 50; // 1 to 100
    int ComPort = 1; // COM1 to COM4
    int BaudFlag = 0; // 0 = 9600 baud, 1 = 19200 baud
    int ExchangeId0 = 1; // the areas the serial link exchanges
    int ExchangeId4 = 0;
    int ExchangeQd0 = 1;
    int ExchangeQd4 = 0;
    int ExchangeAi0 = 0;
    int ExchangeAq0 = 0;
    std::array<int, 4> S7IpAddress {};
    std::array<int, 4> LogoIpAddress {};

    // The defaults after a missing or invalid config.cfg; the two addresses keep their values.
    void SetDefaults()
    {
        const std::array<int, 4> s7 = S7IpAddress;
        const std::array<int, 4> logo = LogoIpAddress;
        *this = SettingsGlobals {};
        S7IpAddress = s7;
        LogoIpAddress = logo;
    }

    bool operator==(const SettingsGlobals&) const = default;
};

} // namespace morvane::scene
