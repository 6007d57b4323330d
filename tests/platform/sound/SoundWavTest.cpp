/*
 * Feeds ParseWav files built by the fixtures. It accepts integer PCM with one or two channels at 8
 * or 16 bits, skips other chunks and keeps only whole frames. It refuses each malformed case in a
 * list. LoadWavFile refuses a missing path and a directory.
 */
#include "platform/sound/SoundWav.h"

#include "SoundFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace soundfixtures;
using platform::ParseWav;

TEST(SoundWav, ReadsPcmOfEverySupportedShape)
{
    struct Case {
        int Channels;
        int Bits;
        int Rate;
    };
    for (const Case c :
        { Case { 1, 8, 8000 }, Case { 2, 8, 11025 }, Case { 1, 16, 22050 }, Case { 2, 16, 44100 } }) {
        // Six frames: channels * bytes per sample * 6, so 2 channels at 16 bits give 24 bytes.
        const Bytes samples = Samples(6 * c.Channels * c.Bits / 8);
        const auto sound = ParseWav(Riff({ Fmt(1, c.Channels, c.Rate, c.Bits), Chunk("data", samples) }));
        ASSERT_TRUE(sound.has_value()) << c.Channels << 'x' << c.Bits;
        EXPECT_EQ(sound->Channels, c.Channels);
        EXPECT_EQ(sound->BitsPerSample, c.Bits);
        EXPECT_EQ(sound->SampleRate, c.Rate);
        EXPECT_EQ(sound->Data, samples);
        EXPECT_EQ(sound->FrameCount(), 6u);
    }
}

TEST(SoundWav, SkipsOtherChunksAndKeepsWholeFramesOnly)
{
    // An odd-sized chunk with its pad byte, a longer fmt, data that ends mid-frame, and
    // bytes after the RIFF chunk.
    Bytes fmt = Fmt(1, 2, 22050, 16);
    // Byte 4 is the low byte of the fmt chunk's size. Setting it to 18 and adding two bytes gives
    // a longer fmt that must be read by its size.
    fmt[4] = 18;
    fmt.insert(fmt.end(), { 0, 0 });
    // 14 data bytes at 4 bytes per frame make 3 whole frames plus 2 bytes. Only the first 12 bytes
    // are kept.
    Bytes file = Riff({ Chunk("LIST", Bytes { 'a', 'b', 'c' }), fmt, Chunk("data", Samples(4 * 3 + 2)) });
    file.insert(file.end(), { 'j', 'u', 'n', 'k' });
    const auto sound = ParseWav(file);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->Data, Samples(12));
}

TEST(SoundWav, RefusesWhatIsNotAWholePcmWave)
{
    const Bytes data = Chunk("data", Samples(8));
    const Bytes good = Riff({ Fmt(1, 1, 8000, 16), data });
    ASSERT_TRUE(ParseWav(good).has_value());

    struct Case {
        const char* What;
        Bytes File;
    };
    Bytes longRiff = good;
    // Byte 4 is the low byte of the RIFF size, now one more than the file holds.
    longRiff[4] += 1;
    Bytes longChunk = good;
    // The data chunk comes last, with 8 sample bytes, so stepping back 8 and then 4 lands on the
    // low byte of its size.
    longChunk[good.size() - 8 - 4] += 1; // the data chunk's size
    Bytes notRiff = good;
    notRiff[0] = 'X';
    Bytes notWave = good;
    // Byte 8 is the first letter of "WAVE".
    notWave[8] = 'X';
    // This fmt body is 14 bytes, two fewer than the 16 that Fmt writes.
    Bytes shortFmt = Chunk("fmt ", Bytes(14, 0));
    const Case cases[] = {
        { "empty", {} },
        { "header only", Bytes(good.begin(), good.begin() + 11) },
        { "not RIFF", notRiff },
        { "not WAVE", notWave },
        { "RIFF size beyond the file", longRiff },
        { "chunk size beyond the file", longChunk },
        { "chunk header cut short", Riff({ Fmt(1, 1, 8000, 16), data, Bytes { 'd', 'a', 't' } }) },
        { "no fmt", Riff({ data }) },
        { "no data", Riff({ Fmt(1, 1, 8000, 16) }) },
        { "two fmt", Riff({ Fmt(1, 1, 8000, 16), Fmt(1, 1, 8000, 16), data }) },
        { "two data", Riff({ Fmt(1, 1, 8000, 16), data, data }) },
        { "fmt too short", Riff({ shortFmt, data }) },
        { "float samples", Riff({ Fmt(3, 1, 8000, 16), data }) },
        { "24-bit", Riff({ Fmt(1, 1, 8000, 24), Chunk("data", Samples(9)) }) },
        { "no channels", Riff({ Fmt(1, 0, 8000, 16), data }) },
        { "three channels", Riff({ Fmt(1, 3, 8000, 16), Chunk("data", Samples(12)) }) },
        { "rate 0", Riff({ Fmt(1, 1, 0, 16), data }) },
        { "block align wrong", Riff({ Fmt(1, 1, 8000, 16, 4), data }) },
        { "no whole frame", Riff({ Fmt(1, 2, 8000, 16), Chunk("data", Samples(3)) }) },
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseWav(c.File).has_value()) << c.What;
}

TEST(SoundWav, MissingFileIsRefused)
{
    EXPECT_FALSE(platform::LoadWavFile("/nonexistent/folder/sound.wav").has_value());
    // A directory cannot be loaded as a file.
    EXPECT_FALSE(platform::LoadWavFile("/").has_value());
}

} // namespace
