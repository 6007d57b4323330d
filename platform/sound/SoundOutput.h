#pragma once
// Playback through ALSA. The device is "default" unless WORKBENCH_SOUND_DEVICE names another
// (tests use "null" or "file:'out.raw',raw"). A machine without a sound device plays nothing,
// says nothing and does not wait.

#include "platform/sound/SoundPcm.h"

#include <atomic>
#include <string>

namespace platform {

class SoundOutput {
public:
    explicit SoundOutput(std::string device);

    static std::string DeviceFromEnvironment();

    // Plays the sound to its end, or until `stop` turns true; false when no device took it.
    bool Play(const SoundPcm& sound, const std::atomic<bool>& stop) const;

    const std::string& Device() const { return Device_; }

private:
    std::string Device_;
};

} // namespace platform
