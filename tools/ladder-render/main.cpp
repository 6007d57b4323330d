// Renders the ladder of an AWL file to a PNG, as the ladder window draws it. The file is read as
// Quarel's Load Program reads it; one Quarel would not load is refused with Quarel's message on
// standard error and exit status 2.
//
//   ladder-render FILE.awl OUT.png [--status] [--scans N] [--on I0.0]... [--width W]
//                 [--expect KEPT.png]
//
// --scans N runs the program N scans in RUN first (with the inputs given by --on switched on)
// and implies --status, so the labels carry live values and power flow shows. --expect compares
// the picture with a kept one pixel for pixel: the exit status is 1 when they differ (or none is
// kept), 2 on any other failure.
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/files/ProgramFile.h"
#include "quarel/ladder/LadderPaintPass.h"
#include "quarel/ladder/text/LadderText.h"
#include "quarel/ladder/window/DcLadderCanvas.h"
#include "tools/stlrun/HarnessHost.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace quarel;

namespace {

constexpr const char* Usage = "usage: ladder-render FILE.awl OUT.png [--status] [--scans N] [--on I0.0]... "
                              "[--width W] [--expect KEPT.png]";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "ladder-render: %s\n", message.c_str());
    return 2;
}

// Finds how far down the drawing reaches without drawing anything, measuring texts as the
// drawing does, so that labels and lines stand where they will be drawn.
class ExtentCanvas : public ladder::LadderCanvas {
public:
    explicit ExtentCanvas(const ladder::LadderCanvas& fonts)
        : fonts_(fonts)
    {
    }
    int Bottom = 0;
    void Line(int, int y1, int, int y2) override { Bottom = std::max({ Bottom, y1, y2 }); }
    void Box(int, int, int, int bottom) override { Bottom = std::max(Bottom, bottom); }
    void Text(int, int y, ladder::TextAlignment, std::string_view, platform::Colour) override
    {
        Bottom = std::max(Bottom, y + 14);
    }
    void Arc(int, int, int, int bottom, int, int, int, int) override { Bottom = std::max(Bottom, bottom); }
    void PowerFlowSquare(int, int, int, int bottom) override { Bottom = std::max(Bottom, bottom); }
    ladder::LadderTextSize Measure(std::string_view text) const override { return fonts_.Measure(text); }
    ladder::LadderTextSize MeasureSmall(std::string_view text) const override
    {
        return fonts_.MeasureSmall(text);
    }

private:
    const ladder::LadderCanvas& fonts_;
};

// 0 when the kept picture has the same size and pixels, else 1, saying how they differ.
int Compare(const QImage& drawn, const std::string& keptFile)
{
    QImage kept;
    if (!kept.load(QString::fromStdString(keptFile), "PNG")) {
        std::printf("%s: no picture is kept\n", keptFile.c_str());
        return 1;
    }
    kept = kept.convertToFormat(QImage::Format_RGB32);
    if (kept.size() != drawn.size()) {
        std::printf("%s: the kept picture is %dx%d, the drawn one %dx%d\n", keptFile.c_str(), kept.width(),
            kept.height(), drawn.width(), drawn.height());
        return 1;
    }
    long long differ = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (kept.pixel(x, y) != drawn.pixel(x, y) && differ++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differ == 0)
        return 0;
    std::printf("%s: %lld pixels differ, the first at (%d, %d)\n", keptFile.c_str(), differ, firstX, firstY);
    return 1;
}

bool ParseNumber(const char* text, int& value)
{
    const std::string s(text);
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6)
        return false;
    value = std::stoi(s);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<std::string> files;
    bool status = false;
    int scans = 0;
    int width = 900;
    std::vector<std::pair<int, int>> switches;
    std::string expected;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--status") {
            status = true;
        } else if (arg == "--scans" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], scans))
                return Fail("bad scan count");
            status = true;
        } else if (arg == "--width" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], width) || width < 100 || width > 8000)
                return Fail("bad width");
        } else if (arg == "--expect" && i + 1 < argc) {
            expected = argv[++i];
        } else if (arg == "--on" && i + 1 < argc) {
            const std::string bit = argv[++i];
            if (bit.size() < 4 || bit[0] != 'I' || bit.find('.') == std::string::npos)
                return Fail("--on takes an input bit such as I0.3");
            const int byte = ladder::LadderText::ParseByteNumber(bit, 1);
            const int number = ladder::LadderText::ParseBitNumber(bit);
            if (byte < 0 || byte > 15 || number < 0 || number > 7)
                return Fail("no such input: " + bit);
            switches.emplace_back(byte, number);
        } else if (!arg.empty() && arg[0] == '-') {
            return Fail(Usage);
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2)
        return Fail(Usage);

    auto state = std::make_unique<engine::PlcState>();
    const quarel::files::ProgramFileRead file
        = quarel::files::ProgramFile::Load(files[0], false, state->Program);
    if (file.Outcome != quarel::files::ProgramFileOutcome::Loaded)
        return Fail(files[0] + ": " + quarel::files::ProgramFile::Refusal(file.Outcome));
    for (const auto& [byte, bit] : switches)
        state->InputSwitchImage.Set(byte, bit, 1);

    stlrun::HarnessHost host(engine::LocalTime { 2026, 1, 1, 12, 0, 0, 4 });
    engine::Plc plc(*state, host);
    plc.OnInitialUpdate();
    state->CpuType = 224; // a CPU that runs every instruction family
    plc.UpdateCpuFamilyLevel();
    state->ProgramLoadedFlag = 1;
    if (scans > 0) {
        plc.Run.GoRun();
        for (int i = 0; i < scans; ++i)
            plc.OnTimer();
        for (const std::string& box : host.Boxes())
            std::fprintf(stderr, "ladder-render: the PLC said: %s\n", box.c_str());
        if (state->PlcRunFlag != 1)
            std::fprintf(stderr, "ladder-render: the PLC stopped; the picture shows it in STOP\n");
    }

    // The extent's pass checks every network; the drawing reads its verdicts.
    ladder::LadderVerdicts verdicts;
    int height = 0;
    {
        platform::Image scratch(1, 1, platform::White);
        platform::Dc scratchDc(scratch);
        const ladder::DcLadderCanvas fonts(scratchDc, 0, 0);
        ExtentCanvas extent(fonts);
        ladder::LadderPaintPass(extent, *state, status, &verdicts).Run();
        height = std::clamp(extent.Bottom + 20, 100, 30000);
    }

    platform::Image image(width, height, platform::White);
    platform::Dc dc(image);
    {
        ladder::DcLadderCanvas canvas(dc, -10, 0);
        ladder::LadderPaintPass(canvas, *state, status, &verdicts).Run();
    }
    QImage out(image.Width(), image.Height(), QImage::Format_RGB32);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            out.setPixel(x, y, platform::Image::ToWord(image.Pixel(x, y)));
    if (!out.save(QString::fromStdString(files[1]), "PNG"))
        return Fail("cannot write " + files[1]);
    std::printf("%s: %dx%d%s\n", files[1].c_str(), width, height, file.Cut ? " (program cut)" : "");
    return expected.empty() ? 0 : Compare(out, expected);
}
