// Renders Quarel's front panel to a PNG, as the main window paints it, without a display.
//
//   panel-render CONFIG.cfg OUT.png [--awl FILE.awl] [--ticks N] [--set OPERAND=VALUE@TICK]...
//
// The configuration is read as "Load configuration" reads it (a 150-character line headed
// "Quarel"). Without --awl the panel is drawn in STOP. With --awl the program is loaded as
// "Load Program" reads a Microwin V3.2/V4.0 file, the PLC goes to RUN and runs N ticks (1 by
// default), one scan each; before tick T every --set ...@T is applied (input bits and bytes
// on the switches), as stlrun counts them. The picture is cut to what the panel covers, with
// its child windows (potentiometers, analog scroll bars, bars, readouts) drawn in place.
// Exit status 0 after writing the picture; 2 with a message for a usage error or a file that
// cannot be read or written; a program file Quarel would not load is refused with Quarel's
// message.
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/PictureRegistry.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/files/ConfigurationFile.h"
#include "quarel/files/ConfigurationLine.h"
#include "quarel/files/ProgramFile.h"
#include "quarel/panel/PanelControlSets.h"
#include "quarel/panel/PanelPainter.h"
#include "quarel/res/QuarelPictures.h"
#include "quarel/state/QuarelState.h"
#include "quarel/window/DcPanelCanvas.h"
#include "quarel/window/PanelPicture.h"
#include "quarel/window/PulseTracePainter.h"
#include "tools/panel-render/ImagePanelControls.h"
#include "tools/stlrun/HarnessHost.h"
#include "tools/stlrun/HarnessOperand.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace quarel;

namespace {

constexpr const char* Usage
    = "usage: panel-render CONFIG.cfg OUT.png [--awl FILE.awl] [--ticks N] [--set OPERAND=VALUE@TICK]...";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "panel-render: %s\n", message.c_str());
    return 2;
}

// The harness's host, with the panel's potentiometers, and the lamps and traces the engine
// draws between paints drawn on the picture.
class RenderHost : public stlrun::HarnessHost {
public:
    RenderHost(state::QuarelState& quarel, panelrender::ImagePanelControls& controls, platform::Dc& dc,
        platform::PictureRegistry& pictures)
        : HarnessHost(engine::LocalTime { 2026, 1, 1, 12, 0, 0, 4 })
        , quarel_(quarel)
        , controls_(controls)
        , dc_(dc)
        , pictures_(pictures)
    {
    }

    engine::PlcState* State = nullptr;

    std::optional<int> PotentiometerPosition(int index) override
    {
        if ((index == 0 ? quarel_.PotSmb28Flag : quarel_.PotSmb29Flag) != 1)
            return std::nullopt;
        return controls_.GetPos(index == 0 ? panel::panel_ids::PotSlider28 : panel::panel_ids::PotSlider29);
    }
    void SetPotentiometerLabel(int index, const std::string& text) override
    {
        controls_.SetText(index == 0 ? panel::panel_ids::PotReadout28 : panel::panel_ids::PotReadout29, text);
    }
    void DrawOutputLamp(int byte, int bit, bool on) override
    {
        if (!State)
            return;
        if (const auto lamp = panel::PanelPainter::OutputLamp(State->CpuType, quarel_.ModuleSlots, byte, bit))
            window::DcPanelCanvas(dc_, pictures_).Picture(on ? "LED_ON" : "LED_OFF", lamp->X, lamp->Y);
    }
    void DrawPulseTrace(const engine::PulseTraceEvent& event) override
    {
        if (State)
            window::PulseTracePainter::Draw(dc_, State->CpuType, event);
    }

private:
    state::QuarelState& quarel_;
    panelrender::ImagePanelControls& controls_;
    platform::Dc& dc_;
    platform::PictureRegistry& pictures_;
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<std::string> files;
    std::string awl;
    std::int64_t ticks = 1;
    std::vector<stlrun::SetRequest> sets;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--awl" || arg == "--ticks" || arg == "--set") {
            if (i + 1 >= args.size())
                return Fail(arg + " needs a value\n" + Usage);
            const std::string& value = args[++i];
            if (arg == "--awl") {
                awl = value;
            } else if (arg == "--ticks") {
                const auto n = stlrun::ParseValue(value);
                if (!n || *n < 0 || *n > 1000000
                    || value.find_first_not_of("0123456789") != std::string::npos)
                    return Fail("bad number of ticks " + value);
                ticks = *n;
            } else {
                std::string error;
                const auto request = stlrun::ParseSet(value, "TICK", error);
                if (!request)
                    return Fail(error);
                sets.push_back(*request);
            }
        } else if (arg.starts_with("--") || files.size() == 2) {
            return Fail("unexpected argument " + arg + "\n" + Usage);
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2)
        return Fail(Usage);

    auto plcState = std::make_unique<engine::PlcState>();
    auto quarel = std::make_unique<state::QuarelState>();
    if (!files::ConfigurationFile::Read(files[0], files::ConfigurationLine::Length, quarel->ConfigurationText)
        || !files::ConfigurationLine::HasHeader(quarel->ConfigurationText))
        return Fail("cannot read the configuration " + files[0]);
    quarel->PreviousCpuType = plcState->CpuType;
    state::ApplyConfiguration(files::ConfigurationLine::Parse(quarel->ConfigurationText), *plcState, *quarel);
    quarel->PanelRebuildFlag = 1;

    platform::PictureRegistry pictures;
    res::RegisterQuarelPictures(pictures);
    platform::Image image(3350, 700, platform::White);
    platform::Dc dc(image);
    panelrender::ImagePanelControls controls;
    RenderHost host(*quarel, controls, dc, pictures);
    engine::Plc plc(*plcState, host);
    host.State = plcState.get();
    plc.OnInitialUpdate();

    const auto paint = [&] {
        window::DcPanelCanvas canvas(dc, pictures);
        panel::PanelPainter(plc, *quarel, canvas, controls).Paint();
    };
    if (!awl.empty()) {
        const files::ProgramFileRead read = files::ProgramFile::Load(awl, false, plcState->Program);
        if (read.Outcome != files::ProgramFileOutcome::Loaded)
            return Fail(awl + ": " + files::ProgramFile::Refusal(read.Outcome));
        plcState->ProgramLoadedFlag = 1;
        quarel->LoadedProgramName = std::filesystem::path(awl).stem().string();
        paint();
        plc.Run.GoRun();
        for (std::int64_t tick = 1; tick <= ticks; ++tick) {
            for (const stlrun::SetRequest& item : sets)
                if (item.Tick == tick)
                    item.Operand.Set(*plcState, item.Value);
            plc.OnTimer();
            paint();
        }
        for (const std::string& box : host.Boxes())
            std::fprintf(stderr, "panel-render: the PLC said: %s\n", box.c_str());
    }
    paint();
    controls.Draw(dc);

    const platform::Image picture = window::PanelPicture::CutToDrawn(image);
    QImage out(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            out.setPixel(x, y, platform::Image::ToWord(picture.Pixel(x, y)));
    if (!out.save(QString::fromStdString(files[1]), "PNG"))
        return Fail("cannot write " + files[1]);
    std::printf("%s: %dx%d %s\n", files[1].c_str(), picture.Width(), picture.Height(),
        plcState->PlcRunFlag == 1 ? "RUN" : "STOP");
    return 0;
}
