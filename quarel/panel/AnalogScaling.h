#pragma once
// How the panel's analog controls turn positions into values and back: the text beside an
// input scroll bar and the AIW word it sets, by the channel's measuring range, and the bar
// position and text that show an analog output word.

#include <string>

namespace quarel::panel {

// What an analog output word shows: the bar's position (nothing leaves it where it is) and the
// readout's text.
struct OutputDisplay {
    bool MovesBar = true;
    int BarPosition = 0;
    std::string Readout;
    bool operator==(const OutputDisplay&) const = default;
};

class AnalogScaling {
public:
    static constexpr int Positions = 4096; // a scroll bar runs 0..4095
    static constexpr int MiddlePosition = 2048;

    // The readout beside an input scroll bar at position p, by input range code (full scale in
    // mV, 20 for 0-20 mA, negative for bipolar, 0 for none). A code no range dialog stores
    // shows "0", as "none" does.
    static std::string InputReadout(int rangeCode, int position);
    // The AIW word of position p: unipolar ranges (code above 0) p x 8, the others and the
    // CPU 224 XP's own inputs (p - 2048) x 16.
    static int InputWord(int rangeCode, int position);
    static int XpInputWord(int position) { return (position - MiddlePosition) * 16; }
    // What a range dialog's Accept resets a channel's readout to, and its bar.
    static std::string InputZeroText(int rangeCode);
    static int InputZeroPosition(int rangeCode) { return rangeCode > 0 ? 0 : MiddlePosition; }

    // An analog output word (its 16-bit pattern taken from the cell) on the CPU 224 XP's own
    // output, unipolar, or on a module's, bipolar at 10 and unsigned at 20.
    static OutputDisplay XpOutput(int outputRange, int word);
    static OutputDisplay ModuleOutput(int outputRange, int word);
};

} // namespace quarel::panel
