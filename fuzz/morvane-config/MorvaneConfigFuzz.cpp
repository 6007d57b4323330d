// Morvane's config.cfg: the first kilobyte of the file read into the settings as the view reads
// it at start-up, then written back as the settings dialog's Save writes it.
//
// Input: the file's bytes.

#include "fuzz/support/Check.h"
#include "morvane/links/EthernetLinkOptions.h"
#include "morvane/links/SerialPort.h"
#include "morvane/scene/MorvaneConfig.h"

#include <cstdint>
#include <optional>
#include <string>

using morvane::scene::MorvaneConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<std::string> bytes(
        std::in_place, reinterpret_cast<const char*>(data), size < 1024 ? size : 1024);
    morvane::scene::SettingsGlobals settings;
    if (MorvaneConfig::Read(bytes, settings) != MorvaneConfig::ReadResult::Read) {
        FUZZ_CHECK(settings == morvane::scene::SettingsGlobals {});
        return 0;
    }
    // What the links make of the values.
    morvane::links::FormatIpAddress(settings.S7IpAddress);
    morvane::links::FormatIpAddress(settings.LogoIpAddress);
    morvane::links::SerialPortPath(settings.ComPort);

    // Every value read keeps its characters when saved, and reads back the same.
    const std::string line = MorvaneConfig::Write(settings);
    FUZZ_CHECK(line.size() == MorvaneConfig::LineLength);
    morvane::scene::SettingsGlobals again;
    FUZZ_CHECK(MorvaneConfig::Read(line, again) == MorvaneConfig::ReadResult::Read && again == settings);
    return 0;
}
