// Kind 21 in RUN: a door shows the frame of its opening and reports its closed and open
// positions as they were on entry, then opens or closes by its step from its two outputs.
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <algorithm>
#include <array>

namespace morvane::simulation {

namespace {

struct DoorKind {
    int Maximum;
    int OpenFrom; // the open input is on from this stroke
};

constexpr std::array<DoorKind, 7> Kinds { {
    { 120, 111 }, // simple shutter
    { 120, 100 }, // garage roller door
    { 120, 111 }, // building gate
    { 120, 111 }, // double glass door
    { 170, 161 }, // window shutter
    { 170, 161 }, // shop awning
    { 130, 111 }, // car-park barrier
} };

} // namespace

void RunDoor(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const int kind = elements.Aux3.Get(slot);
    if (kind < 0 || kind >= static_cast<int>(Kinds.size()))
        return;
    const DoorKind& door = Kinds[static_cast<std::size_t>(kind)];
    const int step = std::max(elements.Speed.Get(slot) / 10, 1);
    int stroke = elements.Counter.Get(slot);

    // The picture and both inputs show the opening on entry; the motion comes last.
    PaintRunning(context, slot);
    scene::BitImage& inputs = state.Io.InputBitImage;
    if (elements.Aux1.Get(slot) == 1)
        inputs.Set(elements.Orientation.Get(slot), elements.Variant.Get(slot), stroke < 10 ? 1 : 0);
    if (elements.Aux2.Get(slot) == 1)
        inputs.Set(elements.Shape.Get(slot), elements.Option.Get(slot), stroke >= door.OpenFrom ? 1 : 0);

    const scene::BitImage& outputs = state.Io.OutputBitImage;
    const int opening = outputs.Get(elements.Byte.Get(slot), elements.Bit.Get(slot));
    const int closing = outputs.Get(elements.Byte2.Get(slot), elements.Bit2.Get(slot));
    if (opening == 1 && closing == 0)
        stroke = std::min(stroke + step, door.Maximum);
    if (opening == 0 && closing == 1)
        stroke = std::max(stroke - step, 0);
    elements.Counter.Set(slot, stroke);
}

} // namespace morvane::simulation
