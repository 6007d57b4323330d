#pragma once
// .wav files chosen by the user: RIFF WAVE with PCM samples of 8 or 16 bits, mono or stereo.
// Anything else, or a file whose chunks do not add up, is refused and plays nothing.

#include "platform/sound/SoundPcm.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

inline constexpr std::size_t MaxWavFileBytes = 64u << 20;

std::optional<SoundPcm> ParseWav(std::span<const std::uint8_t> file);

// Reads the file named by the path, as it stands (no aliases, never through a shell).
std::optional<SoundPcm> LoadWavFile(const std::string& path);

} // namespace platform
