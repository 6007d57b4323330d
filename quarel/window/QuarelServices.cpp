/*
 * Builds the services used on a real machine: the local clock, a message beep and the start
 * folder. SettingsFolder and MakeClipboard stay empty, which the header reads as their defaults.
 */
#include "quarel/window/QuarelServices.h"

#include "platform/sound/SoundPlayer.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

namespace quarel::window {

QuarelServices QuarelServices::System()
{
    QuarelServices services;
    services.LocalNow = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        // tm_year counts from 1900 and tm_mon from 0, hence the additions; Weekday keeps tm_wday,
        // where 0 is Sunday.
        localtime_r(&now, &local);
        engine::LocalTime t;
        t.Year = local.tm_year + 1900;
        t.Month = local.tm_mon + 1;
        t.Day = local.tm_mday;
        t.Hour = local.tm_hour;
        t.Minute = local.tm_min;
        t.Second = local.tm_sec;
        t.Weekday = local.tm_wday;
        return t;
    };
    // The sound device is opened on the first beep only.
    auto player = std::make_shared<std::unique_ptr<platform::SoundPlayer>>();
    services.MessageBeep = [player](std::uint32_t type) {
        if (!*player)
            *player = std::make_unique<platform::SoundPlayer>();
        (*player)->MessageBeep(type);
    };
    // If current_path fails, it returns an empty path, so StartFolder is empty.
    std::error_code error;
    services.StartFolder = std::filesystem::current_path(error).string();
    return services;
}

} // namespace quarel::window
