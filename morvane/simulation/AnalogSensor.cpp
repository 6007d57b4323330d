// Kind 10 in RUN: the analog sensor writes the distance, or the colour, of the workpieces in its
// measuring band into its analog input word, then shows itself actuated while the word is above 0.
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/SensorGeometry.h"

#include <algorithm>
#include <limits>

namespace morvane::simulation {

namespace {

constexpr int MetalBox = 5;

// Distance from the far end of the band to the workpiece's nearer edge.
int DistanceOf(const SlotRect& r, int side, int range, const scene::WorkpieceTable& workpieces, int k)
{
    switch (side) {
    case 0:
        return (r.X2 + range) - workpieces.WpX1.Get(k);
    case 1:
        return (workpieces.WpX2.Get(k) - r.X1) + range;
    case 2:
        return (workpieces.WpY2.Get(k) - r.Y1) + range;
    default:
        return (r.Y2 + range) - workpieces.WpY1.Get(k);
    }
}

// Ultrasonic sensors measure distance only facing right; magnetic ones always see colour.
bool MeasuresColour(int sensingKind, int side)
{
    return sensingKind == 2 || (sensingKind == 3 && side != 0);
}

} // namespace

void RunAnalogSensor(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    const scene::ElementTable& elements = state.Elements;
    const int address = elements.Byte.Get(slot);
    const int sensingKind = elements.Aux3.Get(slot);
    const int range = elements.Aux4.Get(slot);
    const int side = elements.Orientation.Get(slot);
    const bool bipolar = elements.Shape.Get(slot) == 1;
    const SlotRect r = RectOf(elements, slot);
    long long word = state.Io.AnalogInputWords.Get(address);

    // Without a range or a side there is nothing to measure: the word keeps its value.
    if (range > 0 && HasBand(side)) {
        const Band band = SensingBand(r, side, range, 0);
        const scene::WorkpieceTable& workpieces = state.Workpieces;
        bool considered = false;
        bool seen = false;
        for (int k = 0; k < scene::WorkpieceTable::Count; ++k) {
            if (!workpieces.IsPresent(k) || (sensingKind == 0 && workpieces.WpKind.Get(k) != MetalBox))
                continue;
            considered = true;
            if (!InBand(band, workpieces, k))
                continue;
            seen = true;
            if (MeasuresColour(sensingKind, side)) {
                const int colour = workpieces.WpColour.Get(k);
                if (colour >= 0 && colour <= 7)
                    word = bipolar ? 8190LL * colour - 24570 : 4095LL * (colour + 1);
                continue;
            }
            const long long dist = DistanceOf(r, side, range, workpieces, k);
            long long v;
            if (bipolar) {
                v = (65520 / range) * dist + 32768;
            } else {
                const int full = side <= 1 ? 32760 : 32720;
                v = std::clamp<long long>((full / range) * dist, 0, 32760);
            }
            word = std::max(word, v);
        }
        // A workpiece elsewhere in the scene does not undo one in front of the sensor.
        if (considered && !seen)
            word = 0;
        word = std::clamp<long long>(word, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        state.Io.AnalogInputWords.Set(address, static_cast<int>(word));
    }
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
