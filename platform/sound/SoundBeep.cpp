/*
 * Synthesises the four message beeps sample by sample into 16-bit mono PCM at 22050 Hz. ShapeOf
 * fixes each sound's length and loudness, the loop computes the wave for the chosen sound, and a
 * shared envelope fades every sound in and out before it is packed into bytes.
 */
#include "platform/sound/SoundBeep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int Rate = 22050;

struct Shape {
    double Seconds;
    double Amplitude;
};

Shape ShapeOf(BeepSound sound)
{
    switch (sound) {
    case BeepSound::Siren:
        return { 0.5, 0.45 };
    case BeepSound::Horn:
        return { 0.4, 0.40 };
    case BeepSound::Buzzer:
        return { 0.3, 0.35 };
    case BeepSound::Bell:
        break;
    }
    // Bell, and any value outside the enum, gets 0.45 s at amplitude 0.5.
    return { 0.45, 0.5 };
}

} // namespace

BeepSound BeepSoundFor(std::uint32_t type)
{
    switch (static_cast<BeepType>(type)) {
    case BeepType::IconHand:
        return BeepSound::Siren;
    case BeepType::IconExclamation:
        return BeepSound::Horn;
    case BeepType::IconAsterisk:
        return BeepSound::Buzzer;
    default:
        return BeepSound::Bell;
    }
}

SoundPcm SynthesiseBeep(BeepSound sound)
{
    const Shape shape = ShapeOf(sound);
    // The frame count is truncated: the siren's 0.5 s gives 11025 frames and the buzzer's 0.3 s
    // gives 6615.
    const int frames = static_cast<int>(shape.Seconds * Rate);
    const double twoPi = 2.0 * std::numbers::pi;
    SoundPcm pcm { Rate, 1, 16, {} };
    pcm.Data.reserve(std::size_t(frames) * 2);
    double phase = 0.0; // in cycles, so that the siren's sweep stays continuous
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / Rate;
        double value = 0.0;
        switch (sound) {
        case BeepSound::Bell:
            value = std::sin(twoPi * 880.0 * t) * std::exp(-t / 0.12);
            break;
        case BeepSound::Siren:
            // The frequency rises linearly from 600 Hz at t = 0 to 1200 Hz at t = Seconds. Adding
            // frequency/Rate each frame integrates it into the phase.
            phase += (600.0 + 600.0 * t / shape.Seconds) / Rate;
            value = std::sin(twoPi * phase);
            break;
        case BeepSound::Horn:
            for (int harmonic = 1; harmonic <= 7; harmonic += 2)
                value += std::sin(twoPi * 300.0 * harmonic * t) / harmonic;
            value *= 0.8;
            break;
        case BeepSound::Buzzer:
            // Square wave: the first half of each 150 Hz cycle is +1 and the second half is −1.
            value = std::fmod(150.0 * t, 1.0) < 0.5 ? 1.0 : -1.0;
            break;
        }
        // 5 ms in and 20 ms out, so the sound neither clicks on nor off.
        const double envelope = std::min({ 1.0, t / 0.005, (shape.Seconds - t) / 0.02 });
        // The amplitude keeps peaks under full scale; the bell's 0.5 gives at most about 16384.
        const auto sample
            = static_cast<std::int16_t>(std::lround(32767.0 * shape.Amplitude * envelope * value));
        // The low byte comes first, which is the little-endian order the output's S16_LE format
        // reads.
        pcm.Data.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        pcm.Data.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xFF));
    }
    return pcm;
}

} // namespace platform
