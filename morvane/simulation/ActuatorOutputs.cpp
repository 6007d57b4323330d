#include "morvane/simulation/ActuatorOutputs.h"

namespace morvane::simulation {

namespace {

// Column 2500 with one output alone ticked in the dialog.
constexpr int FirstAlone = 1;
constexpr int SecondAlone = 10;

} // namespace

ActuatorOutputs UsedOutputs(const scene::MorvaneState& state, int slot)
{
    const scene::ElementTable& elements = state.Elements;
    const scene::BitImage& outputs = state.Io.OutputBitImage;
    const int used = elements.Shape.Get(slot);
    ActuatorOutputs read;
    if (used != SecondAlone)
        read.First = outputs.Get(elements.Byte.Get(slot), elements.Bit.Get(slot));
    if (used != FirstAlone)
        read.Second = outputs.Get(elements.Byte2.Get(slot), elements.Bit2.Get(slot));
    return read;
}

} // namespace morvane::simulation
