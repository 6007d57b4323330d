#include "morvane/simulation/ActuatorOutputs.h"

namespace morvane::simulation {

ActuatorOutputs UsedOutputs(const scene::MorvaneState& state, int slot)
{
    const scene::ElementTable& elements = state.Elements;
    const scene::BitImage& outputs = state.Io.OutputBitImage;
    const int used = elements.Shape.Get(slot);
    ActuatorOutputs read;
    if (used == 1 || used == 11)
        read.First = outputs.Get(elements.Byte.Get(slot), elements.Bit.Get(slot));
    if (used >= 10)
        read.Second = outputs.Get(elements.Byte2.Get(slot), elements.Bit2.Get(slot));
    return read;
}

} // namespace morvane::simulation
