// Scene files are outside input: whatever numbers a file holds, its scene paints at rest and
// runs without overflow or a loop over millions of keys (the sanitizers check every paint).
#include "PaintFixture.h"

#include "morvane/scene/ModeCommands.h"
#include "morvane/scene/SceneFile.h"
#include "morvane/scene/SceneLoader.h"
#include "morvane/simulation/PlantTick.h"
#include "morvane/simulation/ScenePasses.h"

using namespace painttest;
using namespace morvane;

namespace {

struct NoPictures : scene::PictureSource {
    scene::PictureLoad Load(const std::string&) override { return {}; }
};

struct NoMessages : scene::MessageSink {
    void Message(std::string_view) override { }
};

class SceneFileExtremes : public PaintFixture {
protected:
    void LoadAndRun(const std::string& text)
    {
        scene::SceneText read;
        ASSERT_EQ(scene::SceneFile::Read(text, read), scene::SceneFile::ReadResult::Read) << text;
        NoPictures pictures;
        NoMessages messages;
        scene::ClearScene(state, 50);
        scene::LoadScene(state, read, pictures, messages);
        simulation::DrawScene(context);
        scene::ModeHost host;
        scene::ModeLinks links;
        scene::ModeCommands modes(state, host, links);
        modes.OnModeSimulation();
        modes.OnRun();
        for (int tick = 0; tick < 2; ++tick) {
            simulation::AllowPlantStep(state);
            simulation::DrawScene(context);
            simulation::SimulateElements(context);
            simulation::SimulateWorkpieces(context);
        }
        modes.OnStop();
    }
};

TEST_F(SceneFileExtremes, PaintAndRunWithoutOverflow)
{
    const std::string cases[] = {
        // A toggle switch from one end of the int range to the other.
        "Morvane*  1* 50*0*1#T*-2147483648*0*2147483647*99999999*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*$$$",
        // A proximity sensor whose sensing distance reaches past the int range.
        "Morvane*  1* 50*0*7#P*10*10*40*30*0*0*0*0*0*0*0*0*0*2147483647*3*1*0*0###*0*0*$$$",
        // A keypad of a million rows and a BCD switch of a million digits.
        "Morvane*  1* 50*0*4#K*10*10*70*70*0*0*0*0*0*0*1000000*4*0*0*0*0*0*0###*0*0*"
        "*1*5#B*80*10*140*40*0*0*0*0*0*0*1*1000000*0*0*0*0*0*0###*0*0*$$$",
    };
    for (const std::string& text : cases)
        LoadAndRun(text);
}

} // namespace
