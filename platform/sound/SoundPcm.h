#pragma once
// A sound ready for the output: interleaved PCM frames, 8-bit unsigned or 16-bit signed
// little-endian, one or two channels.

#include <cstdint>
#include <vector>

namespace platform {

struct SoundPcm {
    int SampleRate = 22050;
    int Channels = 1;
    int BitsPerSample = 16;
    std::vector<std::uint8_t> Data;

    int FrameBytes() const { return Channels * BitsPerSample / 8; }
    std::size_t FrameCount() const { return FrameBytes() > 0 ? Data.size() / std::size_t(FrameBytes()) : 0; }
};

} // namespace platform
