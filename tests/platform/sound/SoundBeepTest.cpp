/*
 * Checks synthesised beeps by decoding their 16-bit little-endian mono PCM into ints. Pitch is
 * measured from rising zero crossings within a time window. The tests also check length, peak
 * level and how quiet the edges are. A second test checks which sound each message-beep code
 * picks.
 */
#include "platform/sound/SoundBeep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using platform::BeepSound;
using platform::BeepType;

std::vector<int> Samples(const platform::SoundPcm& pcm)
{
    std::vector<int> samples;
    for (std::size_t i = 0; i + 1 < pcm.Data.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(pcm.Data[i] | pcm.Data[i + 1] << 8));
    return samples;
}

// Pitch from the rising zero crossings between two moments.
double Frequency(const std::vector<int>& samples, int rate, double from, double to)
{
    int crossings = 0;
    // The window in seconds is turned into sample indexes. The loop starts one sample in so that i
    // - 1 is valid. Dividing by the window length gives Hz: Bell at 880 Hz over 0.02–0.2 s gives
    // about 158 crossings.
    for (auto i = static_cast<std::size_t>(from * rate) + 1; i < static_cast<std::size_t>(to * rate); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return crossings / (to - from);
}

TEST(SoundBeep, EachKindHasItsOwnPitchAndNeitherClicksNorClips)
{
    struct Case {
        BeepSound Sound;
        double From, To, Hz;
    };
    const Case cases[] = {
        { BeepSound::Bell, 0.02, 0.2, 880 },
        { BeepSound::Siren, 0.02, 0.10, 672 }, // rising from 600 Hz...
        { BeepSound::Siren, 0.40, 0.48, 1128 }, // ...to 1200 Hz
        { BeepSound::Horn, 0.02, 0.38, 300 },
        { BeepSound::Buzzer, 0.02, 0.28, 150 },
    };
    for (const Case& c : cases) {
        const platform::SoundPcm pcm = platform::SynthesiseBeep(c.Sound);
        ASSERT_EQ(pcm.Channels, 1);
        ASSERT_EQ(pcm.BitsPerSample, 16);
        const std::vector<int> samples = Samples(pcm);
        // The sound must be long enough to cover the window, so Frequency never indexes past the
        // end. It must also last at most half a second.
        ASSERT_GT(samples.size(), static_cast<std::size_t>(c.To * pcm.SampleRate));
        EXPECT_LE(samples.size(), static_cast<std::size_t>(pcm.SampleRate / 2));
        // The tolerance is 5% of the target, so 880 Hz passes anywhere from 836 to 924.
        EXPECT_NEAR(Frequency(samples, pcm.SampleRate, c.From, c.To), c.Hz, c.Hz * 0.05)
            << static_cast<int>(c.Sound);

        int peak = 0;
        for (int s : samples)
            peak = std::max(peak, std::abs(s));
        // The peak must be above a fifth of full scale (6553) but below 32767. Both edges must
        // stay within 300 of zero, so the sound starts and stops without a jump.
        EXPECT_GT(peak, 32767 / 5);
        EXPECT_LT(peak, 32767);
        EXPECT_LT(std::abs(samples.front()), 300);
        EXPECT_LT(std::abs(samples.back()), 300);
    }
}

TEST(SoundBeep, MessageBeepTypesChooseTheirSounds)
{
    struct Case {
        std::uint32_t Type;
        BeepSound Sound;
    };
    const Case cases[] = {
        { static_cast<std::uint32_t>(BeepType::Simple), BeepSound::Bell },
        { static_cast<std::uint32_t>(BeepType::Ok), BeepSound::Bell },
        { static_cast<std::uint32_t>(BeepType::IconHand), BeepSound::Siren },
        { static_cast<std::uint32_t>(BeepType::IconQuestion), BeepSound::Bell },
        { static_cast<std::uint32_t>(BeepType::IconExclamation), BeepSound::Horn },
        { static_cast<std::uint32_t>(BeepType::IconAsterisk), BeepSound::Buzzer },
        { 0x12345, BeepSound::Bell },
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::BeepSoundFor(c.Type), c.Sound) << std::hex << c.Type;
}

} // namespace
