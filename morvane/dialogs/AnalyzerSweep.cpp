#include "morvane/dialogs/AnalyzerSweep.h"

#include <array>

namespace morvane::dialogs {
namespace {

struct TimeBase {
    const char* Text;
    int Step;
};

constexpr std::array<TimeBase, 4> TimeBases { {
    { "100 mS/div", 25 },
    { "500 mS/div", 5 },
    { "1 Seg/div", 3 },
    { "5 Seg/div", 1 },
} };

} // namespace

const char* TimeBaseText(int position)
{
    if (position < 0 || position >= static_cast<int>(TimeBases.size()))
        return nullptr;
    return TimeBases[static_cast<std::size_t>(position)].Text;
}

int TimeBaseStep(std::string_view text)
{
    for (const TimeBase& base : TimeBases)
        if (text == base.Text)
            return base.Step;
    return 0;
}

AnalyzerSweep::AnalyzerSweep(const Levels& initialY)
    : AnalyzerLastY(initialY)
    , initialY_(initialY)
{
}

void AnalyzerSweep::Reset()
{
    AnalyzerSweepX = 0;
    AnalyzerLastX.fill(0);
    AnalyzerLastY = initialY_;
}

AnalyzerSweep::Tick AnalyzerSweep::OnTick()
{
    if (AnalyzerRunFlag != 1)
        return Tick::Stopped;
    if (AnalyzerSweepX > Plot::PassWidth) {
        // The next pass starts where this one ended.
        AnalyzerSweepX = 0;
        AnalyzerLastX.fill(0);
        return Tick::NewPass;
    }
    return Tick::Continue;
}

void AnalyzerSweep::Advance(std::string_view timeBase)
{
    AnalyzerSweepX += TimeBaseStep(timeBase);
}

std::vector<TracePoint> AnalyzerSweep::DigitalSegment(int channel, int bit)
{
    const auto k = static_cast<std::size_t>(channel);
    const int x = Plot::Left + AnalyzerSweepX;
    const int low = DigitalLow(channel);
    const int high = DigitalHigh(channel);
    std::vector<TracePoint> points { { Plot::Left + AnalyzerLastX[k], AnalyzerLastY[k] } };
    if (bit == 0) {
        if (AnalyzerLastY[k] == high) {
            points.push_back({ x, high });
            points.push_back({ x, low });
        }
        points.push_back({ x, low });
        AnalyzerLastY[k] = low;
    } else {
        if (AnalyzerLastY[k] == low) {
            points.push_back({ x, low });
            points.push_back({ x, high });
        } else {
            points.push_back({ x, high });
        }
        AnalyzerLastY[k] = high;
    }
    AnalyzerLastX[k] = AnalyzerSweepX;
    return points;
}

std::vector<TracePoint> AnalyzerSweep::AnalogSegment(int channel, int y)
{
    const auto k = static_cast<std::size_t>(channel);
    std::vector<TracePoint> points { { Plot::Left + AnalyzerLastX[k], AnalyzerLastY[k] },
        { Plot::Left + AnalyzerSweepX, y } };
    AnalyzerLastX[k] = AnalyzerSweepX;
    AnalyzerLastY[k] = y;
    return points;
}

int DigitalLow(int channel)
{
    return 50 + Plot::Division * channel;
}

int DigitalHigh(int channel)
{
    return 40 + Plot::Division * channel;
}

int AnalogY(int value)
{
    // The word as the PLC has it: its low 16 bits, so that a negative number from the exchange
    // stands below the middle instead of below the plot.
    const int word = value & 0xFFFF;
    const int t = word > 32767 ? word - 32767 : word + 32767;
    return Plot::Bottom - t / 327;
}

int AnalogShown(int value)
{
    const int word = value & 0xFFFF;
    return word > 32767 ? word - 65536 : word;
}

} // namespace morvane::dialogs
