/*
 * Plays sounds through ALSA devices named by a string. "null" discards the sound, and a file
 * device with raw format writes every byte played into this test's temporary folder. Captured
 * bytes are compared with the wav's data chunk or with SynthesiseBeep's output. Each player lives
 * in an inner scope and is destroyed before its capture is read.
 */
#include "platform/sound/SoundPlayer.h"
#include "platform/sound/SoundBeep.h"

#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace soundfixtures;
using platform::SoundPlayer;

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/sound-test-XXXXXX";
        // mkdtemp replaces the XXXXXX in place and returns null on failure.
        ASSERT_NE(mkdtemp(folder), nullptr);
        Folder_ = folder;
    }
    void TearDown() override { std::filesystem::remove_all(Folder_); }

    std::string Path(const std::string& name) const { return Folder_ + "/" + name; }
    // ALSA's file device keeps every byte played.
    std::string Capture(const std::string& name) const { return "file:'" + Path(name) + "',raw"; }

    std::string Folder_;
};

TEST_F(SoundPlayerTest, WaveFilePlaysToTheNullDevice)
{
    WriteFile(Path("tone.wav"), Riff({ Fmt(1, 2, 22050, 16), Chunk("data", Samples(4000)) }));
    SoundPlayer player("null");
    EXPECT_TRUE(player.PlaySound(Path("tone.wav")));
    EXPECT_TRUE(player.PlaySoundAsync(Path("tone.wav")));
    player.WaitUntilIdle();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, TheDevicePlaysTheFilesSamples)
{
    for (int bits : { 8, 16 }) {
        const std::string out = "out" + std::to_string(bits) + ".raw";
        // Mono data of 800 one-byte frames at 8 bits, or 1600 bytes (800 frames) at 16 bits.
        const Bytes samples = Samples(bits * 100);
        WriteFile(Path("sound.wav"), Riff({ Fmt(1, 1, 8000, bits), Chunk("data", samples) }));
        {
            SoundPlayer player(Capture(out));
            EXPECT_TRUE(player.PlaySound(Path("sound.wav")));
        }
        // The bytes must match exactly, so the device received the data unchanged at both widths.
        EXPECT_EQ(ReadFile(Path(out)), samples) << bits << "-bit";
    }
}

TEST_F(SoundPlayerTest, AsynchronousPlayReturnsAndThePlayerFinishesTheSound)
{
    // 20000 bytes at 22050 Hz, 16-bit mono, is 10000 frames or about 0.45 s. The asynchronous call
    // returns while the sound is still playing, and WaitUntilIdle holds the player until it ends.
    const Bytes samples = Samples(20000);
    WriteFile(Path("sound.wav"), Riff({ Fmt(1, 1, 22050, 16), Chunk("data", samples) }));
    {
        SoundPlayer player(Capture("out.raw"));
        EXPECT_TRUE(player.PlaySoundAsync(Path("sound.wav")));
        player.WaitUntilIdle();
    }
    EXPECT_EQ(ReadFile(Path("out.raw")), samples);
}

TEST_F(SoundPlayerTest, EachBeepTypePlaysItsSound)
{
    for (const platform::BeepType type : { platform::BeepType::Simple, platform::BeepType::IconHand,
             platform::BeepType::IconExclamation, platform::BeepType::IconAsterisk }) {
        const auto code = static_cast<std::uint32_t>(type);
        const std::string out = "beep" + std::to_string(code) + ".raw";
        {
            SoundPlayer player(Capture(out));
            player.MessageBeep(code);
            player.WaitUntilIdle();
        }
        // The captured bytes must equal the synthesised PCM for the sound that this code maps to.
        EXPECT_EQ(ReadFile(Path(out)), platform::SynthesiseBeep(platform::BeepSoundFor(code)).Data) << code;
    }
}

TEST_F(SoundPlayerTest, BadOrMissingFilesPlayNothing)
{
    // Format 3 is not integer PCM, text.wav is not RIFF, and Path("") ends in "/", naming the
    // folder itself.
    WriteFile(Path("bad.wav"), Riff({ Fmt(3, 1, 8000, 16), Chunk("data", Samples(16)) }));
    WriteFile(Path("text.wav"), Bytes { 'L', 'D', ' ', 'I', '0', '.', '0' });
    {
        SoundPlayer player(Capture("out.raw"));
        for (const std::string name : { "bad.wav", "text.wav", "missing.wav", "" }) {
            EXPECT_FALSE(player.PlaySound(Path(name))) << name;
            EXPECT_FALSE(player.PlaySoundAsync(Path(name))) << name;
        }
        EXPECT_FALSE(player.IsPlaying());
    }
    // No capture file exists, so the device was never opened.
    EXPECT_FALSE(std::filesystem::exists(Path("out.raw")));
}

TEST_F(SoundPlayerTest, WithoutADeviceNothingIsShownAndNothingWaits)
{
    WriteFile(Path("tone.wav"), Riff({ Fmt(1, 1, 8000, 8), Chunk("data", Samples(800)) }));
    // For device names that do not exist, playing fails, a beep does nothing, waiting returns, and
    // nothing is written to stderr.
    for (const char* device : { "no_such_device", "hw:99" }) {
        ::testing::internal::CaptureStderr();
        {
            SoundPlayer player(device);
            EXPECT_FALSE(player.PlaySound(Path("tone.wav"))) << device;
            player.MessageBeep(0);
            player.WaitUntilIdle();
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << device;
    }
}

TEST(SoundOutput, DeviceComesFromTheEnvironment)
{
    setenv("WORKBENCH_SOUND_DEVICE", "null", 1);
    EXPECT_EQ(platform::SoundOutput::DeviceFromEnvironment(), "null");
    // An empty value is treated like an unset variable.
    setenv("WORKBENCH_SOUND_DEVICE", "", 1);
    EXPECT_EQ(platform::SoundOutput::DeviceFromEnvironment(), "default");
    unsetenv("WORKBENCH_SOUND_DEVICE");
    EXPECT_EQ(platform::SoundOutput::DeviceFromEnvironment(), "default");
}

} // namespace
