#pragma once
// The program's sounds: message beeps and .wav files.
//
// Sounds play on a thread of the player's own, one at a time, so the program's single thread
// never waits for a sound unless it asks to. A sound asked for while another is still playing
// is dropped, not queued: a sound element repeats its request on every repaint while its
// output is on, and that keeps one sound going rather than a growing queue.

#include "platform/sound/SoundOutput.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class SoundPlayer {
public:
    explicit SoundPlayer(std::string device = SoundOutput::DeviceFromEnvironment());
    ~SoundPlayer(); // cuts a sound still playing short
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the beep of a MessageBeep type (see BeepType) and returns at once.
    void MessageBeep(std::uint32_t type);

    // Plays a .wav file to its end before returning, after any sound still playing. False when
    // the file cannot be read or is not a PCM wave, or when no device played it.
    bool PlaySound(const std::string& path);

    // Starts a .wav file and returns at once. False when the file cannot be read or is not a
    // PCM wave, or when a sound is still playing.
    bool PlaySoundAsync(const std::string& path);

    bool IsPlaying() const;
    void WaitUntilIdle();

private:
    struct Impl;
    std::unique_ptr<Impl> Impl_;
};

} // namespace platform
