// Kind 27 in RUN: the four-floor lift moves its cabin from its up and down outputs while its door
// is closed, opens and closes its door at a floor, reports its floor, door and safety switches,
// and shows the shaft with the cabin and door where they stand (opaque).
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

namespace morvane::simulation {

namespace {

// Nibble k of a packed column: a byte or bit number 0 to 15.
int Nibble(int column, int k)
{
    return (column >> (4 * k)) & 15;
}

bool InWindow(int p, int from, int to)
{
    return p >= from && p < to;
}

// The cabin switch's windows widen with the speed word.
bool AtFloorWindow(int p, int speedSetting, int word)
{
    static constexpr int Windows[4][4][2] = {
        { { 0, 10 }, { 240, 250 }, { 480, 490 }, { 720, 730 } },
        { { -5, 15 }, { 235, 255 }, { 475, 495 }, { 715, 735 } },
        { { -10, 20 }, { 225, 260 }, { 465, 500 }, { 705, 740 } },
        { { -15, 25 }, { 220, 265 }, { 460, 505 }, { 700, 745 } },
    };
    int row = 0;
    if (speedSetting != 0)
        row = word < 10000 ? 0 : word < 20000 ? 1 : word < 25000 ? 2 : 3;
    for (const auto& window : Windows[row])
        if (InWindow(p, window[0], window[1]))
            return true;
    return false;
}

} // namespace

void RunLift(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const scene::BitImage& outputs = state.Io.OutputBitImage;
    scene::BitImage& inputs = state.Io.InputBitImage;
    const int c1800 = elements.Option.Get(slot);
    const int c1900 = elements.Aux1.Get(slot);
    const int c2000 = elements.Aux2.Get(slot);
    const int setting = elements.Speed.Get(slot);
    // The converter's word as the PLC's signed number: a negative one moves nothing.
    const int word = SignedWord(state.Io.AnalogOutputWords.Get(elements.Variant.Get(slot)));
    int p = elements.Counter.Get(slot);
    int d = elements.LiftDoorPosition.Get(slot);

    int s = 0;
    if (setting == 1 && word > 0) {
        s = word / (state.Modes.ConnectionModeFlag == 1 ? 725 : 1600);
        if (s == 0)
            s = 1;
    }
    if (setting > 1)
        s = setting / 10;

    const int up = outputs.Get(elements.Byte.Get(slot), elements.Bit.Get(slot));
    const int down = outputs.Get(elements.Byte2.Get(slot), elements.Bit2.Get(slot));
    if (d == 0) {
        if (up == 1 && down == 0) {
            p += s;
            if (p >= 760)
                p = 760;
        }
        if (up == 0 && down == 1) {
            p -= s;
            if (p <= -40)
                p = -40;
        }
    }
    if (Nibble(c1800, 4) == 1)
        inputs.Set(Nibble(c1800, 1), Nibble(c1800, 2), p <= -40 || p >= 760 ? 1 : 0);
    if (Nibble(c1800, 3) == 1)
        inputs.Set(Nibble(c2000, 7), Nibble(c1800, 0), d == 0 ? 1 : 0);
    if (Nibble(c1900, 4) == 0) {
        inputs.Set(Nibble(c1900, 5), Nibble(c1900, 6), AtFloorWindow(p, setting, word) ? 1 : 0);
    } else {
        inputs.Set(Nibble(c1900, 7), Nibble(c2000, 0), InWindow(p, 0, 10) ? 1 : 0);
        inputs.Set(Nibble(c2000, 1), Nibble(c2000, 2), InWindow(p, 240, 250) ? 1 : 0);
        inputs.Set(Nibble(c2000, 3), Nibble(c2000, 4), InWindow(p, 480, 490) ? 1 : 0);
        inputs.Set(Nibble(c2000, 5), Nibble(c2000, 6), InWindow(p, 720, 730) ? 1 : 0);
    }

    // The door moves one step per pass, and only while the cabin stands at a floor.
    const int floor = p >= 0 ? p / 240 : -1;
    if (floor >= 0 && floor <= 3 && InWindow(p, 240 * floor, 240 * floor + 10)) {
        const int open = outputs.Get(elements.Area.Get(slot), elements.Orientation.Get(slot));
        const int close = outputs.Get(elements.Aux3.Get(slot), elements.Shape.Get(slot));
        if (open == 1 && close == 0) {
            d = d + 1 > 8 ? 8 : d + 1;
            if (floor == 1)
                p = 245;
        }
        if (open == 0 && close == 1)
            d = d - 1 < 0 ? 0 : d - 1;
    }
    inputs.Set(Nibble(c1900, 2), Nibble(c1900, 3), d == 0 ? 1 : 0);
    inputs.Set(Nibble(c1900, 0), Nibble(c1900, 1), d == 8 ? 1 : 0);
    elements.Counter.Set(slot, p);
    elements.LiftDoorPosition.Set(slot, d);
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
