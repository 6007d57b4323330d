#include "morvane/scene/MorvaneConfig.h"

#include "morvane/scene/SceneFile.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace morvane::scene {
namespace {

constexpr std::string_view HeaderWord = "Morvane";

int Field(std::string_view text, std::size_t first, std::size_t last)
{
    return SceneFile::LeadingInteger(text.substr(first, last - first + 1));
}

} // namespace

MorvaneConfig::ReadResult MorvaneConfig::Read(
    const std::optional<std::string>& bytes, SettingsGlobals& settings)
{
    if (!bytes) {
        settings.SetDefaults();
        return ReadResult::Missing;
    }
    const std::string_view text = *bytes;
    if (text.size() < LineLength || text.substr(0, HeaderWord.size()) != HeaderWord) {
        settings.SetDefaults();
        return ReadResult::Invalid;
    }
    settings.BackgroundColour = Field(text, 9, 10); // the hundreds digit at 8 is not read
    settings.SceneSpeed = Field(text, 12, 14);
    settings.ComPort = Field(text, 18, 18);
    settings.BaudFlag = Field(text, 22, 22);
    settings.ExchangeId0 = Field(text, 26, 26);
    settings.ExchangeId4 = Field(text, 30, 30);
    settings.ExchangeQd0 = Field(text, 34, 34);
    settings.ExchangeQd4 = Field(text, 38, 38);
    settings.ExchangeAi0 = Field(text, 42, 42);
    settings.ExchangeAq0 = Field(text, 46, 46);
    for (std::size_t octet = 0; octet < 4; ++octet) {
        settings.S7IpAddress[octet] = Field(text, 48 + 4 * octet, 50 + 4 * octet);
        settings.LogoIpAddress[octet] = Field(text, 64 + 4 * octet, 66 + 4 * octet);
    }
    return ReadResult::Read;
}

std::string_view MorvaneConfig::Message(ReadResult result)
{
    switch (result) {
    case ReadResult::Missing:
        return "No se puede cargar la configuración del programa";
    case ReadResult::Invalid:
        return "El archivo de configuración no es valido";
    case ReadResult::Read:
        break;
    }
    return {};
}

std::string MorvaneConfig::Write(const SettingsGlobals& s)
{
    const std::array<int, 18> fields { s.BackgroundColour, s.SceneSpeed, s.ComPort, s.BaudFlag, s.ExchangeId0,
        s.ExchangeId4, s.ExchangeQd0, s.ExchangeQd4, s.ExchangeAi0, s.ExchangeAq0, s.S7IpAddress[0],
        s.S7IpAddress[1], s.S7IpAddress[2], s.S7IpAddress[3], s.LogoIpAddress[0], s.LogoIpAddress[1],
        s.LogoIpAddress[2], s.LogoIpAddress[3] };
    std::string line(HeaderWord);
    for (const int value : fields) {
        char field[8];
        std::snprintf(field, sizeof field, "*%3d", std::clamp(value, -99, 999));
        line += field;
    }
    line += "$$$";
    return line;
}

} // namespace morvane::scene
