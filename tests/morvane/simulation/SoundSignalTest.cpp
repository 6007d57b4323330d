// A sound signal in RUN sounds its kind on every pass while its output is on, through a sound
// device that keeps what it played.
#include "PaintFixture.h"
#include "tests/platform/sound/SoundFixtures.h"

#include "morvane/scene/ElementType.h"
#include "morvane/simulation/RunSteps.h"
#include "platform/sound/SoundBeep.h"
#include "platform/sound/SoundPlayer.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <vector>

using namespace painttest;
using namespace soundfixtures;
using ::testing::ElementsAre;

namespace {

class SoundSignal : public PaintFixture {
protected:
    SoundSignal()
    {
        char pattern[] = "/tmp/sound-signal-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            folder = pattern;
    }
    ~SoundSignal() override { std::filesystem::remove_all(folder); }

    // What each of `passes` element passes of a sound signal of `kind` on Q1.7 played, with the
    // output at `output`; `blits` keeps the picture drawn by the last pass.
    std::vector<Bytes> PlayedByPass(int kind, int output, int passes, const std::string& file = {})
    {
        const std::string out = folder + "/played" + std::to_string(++runs) + ".raw";
        Put(0, morvane::scene::ElementType::Sound, 400, 10, 425, 35,
            { { ElementColumn::Byte, 1 }, { ElementColumn::Bit, 7 }, { ElementColumn::Shape, kind } });
        state.Elements.FileText.Set(0, file);
        state.Io.OutputBitImage.Set(1, 7, output);
        std::vector<Bytes> played;
        platform::SoundPlayer player("file:'" + out + "',raw");
        context.Sound = &player;
        for (int pass = 0; pass < passes; ++pass) {
            std::filesystem::remove(out);
            blits.clear();
            morvane::simulation::RunSoundSignal(context, 0);
            player.WaitUntilIdle();
            played.push_back(ReadFile(out));
        }
        context.Sound = nullptr;
        return played;
    }
    Bytes Played(int kind, int output, const std::string& file = {})
    {
        return PlayedByPass(kind, output, 1, file)[0];
    }

    static Bytes Beep(platform::BeepType type)
    {
        return platform::SynthesiseBeep(platform::BeepSoundFor(static_cast<std::uint32_t>(type))).Data;
    }

    std::string folder;
    int runs = 0;
};

} // namespace

TEST_F(SoundSignal, EachKindSoundsItsBeepWhileTheOutputIsOn)
{
    const struct {
        int kind;
        platform::BeepType beep;
    } cases[] = { { 0, platform::BeepType::Simple }, { 1, platform::BeepType::IconHand },
        { 2, platform::BeepType::IconExclamation }, { 3, platform::BeepType::IconAsterisk } };
    for (const auto& c : cases) {
        EXPECT_EQ(Played(c.kind, 1), Beep(c.beep)) << c.kind;
        EXPECT_THAT(blits, ElementsAre(Clear("SONIDO_ON", 400, 10, 25, 25))) << c.kind;
    }
}

TEST_F(SoundSignal, TheSoundFollowsTheLevelNotTheEdge)
{
    // On: the beep again on every pass. Off: silent, and the silent picture.
    const Bytes siren = Beep(platform::BeepType::IconHand);
    EXPECT_THAT(PlayedByPass(1, 1, 3), ElementsAre(siren, siren, siren));
    EXPECT_THAT(PlayedByPass(1, 0, 2), ElementsAre(Bytes {}, Bytes {}));
    EXPECT_THAT(blits, ElementsAre(Clear("SONIDO_OFF", 400, 10, 25, 25)));
}

TEST_F(SoundSignal, TheOwnSoundPlaysItsFileAndAnUnknownKindNothing)
{
    const Bytes samples = Samples(600);
    WriteFile(folder + "/horn.wav", Riff({ Fmt(1, 1, 8000, 8), Chunk("data", samples) }));
    EXPECT_EQ(Played(4, 1, folder + "/horn.wav"), samples);
    // A file that is not there, or a kind the dialog does not offer: nothing is heard, but the
    // element still shows itself sounding.
    EXPECT_TRUE(Played(4, 1, folder + "/missing.wav").empty());
    EXPECT_THAT(blits, ElementsAre(Clear("SONIDO_ON", 400, 10, 25, 25)));
    EXPECT_TRUE(Played(5, 1).empty());
    EXPECT_THAT(blits, ElementsAre(Clear("SONIDO_ON", 400, 10, 25, 25)));
}
