#pragma once
// The sweep of a signal analyser: a pen that moves right across the plot, one step a repaint
// while it runs, each channel's trace going on from its last point. The plot spans window x 175
// to 550 and y 25 to 225, a division being 25 pixels; a pass covers AnalyzerSweepX 0 to 375 and
// ends on the first tick that finds it past 375. The values live as long as the window and
// stay while it is hidden.

#include <array>
#include <string_view>
#include <vector>

namespace morvane::dialogs {

namespace Plot {
inline constexpr int Left = 175;
inline constexpr int Right = 550;
inline constexpr int Top = 25;
inline constexpr int Bottom = 225;
inline constexpr int Division = 25;
inline constexpr int PassWidth = Right - Left;
} // namespace Plot

// The time base's text at a position of its up-down (0 to 3), or nullptr outside them.
const char* TimeBaseText(int position);
// Pixels the sweep moves a repaint for a time base's text; 0 for a text that is none of them.
int TimeBaseStep(std::string_view text);

struct TracePoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TracePoint&) const = default;
};

class AnalyzerSweep {
public:
    static constexpr int ChannelCount = 8;
    using Levels = std::array<int, ChannelCount>;

    // `initialY`: where every trace starts after a reset.
    explicit AnalyzerSweep(const Levels& initialY);

    int AnalyzerRunFlag = 0;
    int AnalyzerSweepX = 0;
    Levels AnalyzerLastX {};
    Levels AnalyzerLastY {};

    // Back to the left edge at the initial levels.
    void Reset();

    enum class Tick {
        Stopped, // nothing to do
        Continue, // the plot is repainted without erasing: the traces stay
        NewPass, // the pass is over: the plot is erased and the next starts at the last levels
    };
    Tick OnTick();

    // The pen's move after a running repaint drew every channel.
    void Advance(std::string_view timeBase);

    // A channel's new point at the sweep's x: the points of its segment from its last point, and
    // the last point moved there. A digital level change stands at the new x; an analog trace
    // is a straight line.
    std::vector<TracePoint> DigitalSegment(int channel, int bit);
    std::vector<TracePoint> AnalogSegment(int channel, int y);

private:
    Levels initialY_;
};

// The digital trace levels of channel k: low at y 50 + 25k, high 10 pixels above.
int DigitalLow(int channel);
int DigitalHigh(int channel);
// Where an analog word is plotted, from its low 16 bits: 0 in the middle (y 125), 32767 at the
// top, the pattern 32768 (-32768) at the bottom and 65535 (-1) just below the middle.
int AnalogY(int value);
// The word as a signed 16-bit number, as the value box shows it.
int AnalogShown(int value);

} // namespace morvane::dialogs
