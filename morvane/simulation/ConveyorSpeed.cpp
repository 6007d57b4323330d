#include "morvane/simulation/ConveyorSpeed.h"

#include "morvane/scene/MorvaneState.h"
#include "morvane/simulation/RunSupport.h"

#include <algorithm>
#include <cmath>

namespace morvane::simulation {
namespace {

bool AnalogSpeed(const scene::ElementTable& elements, int slot)
{
    return elements.Aux1.Get(slot) == 1;
}

} // namespace

int BeltStep(const scene::MorvaneState& state, int slot)
{
    const scene::ElementTable& elements = state.Elements;
    int step;
    if (AnalogSpeed(elements, slot)) {
        const int word = state.Io.AnalogOutputWords.Get(elements.Aux2.Get(slot));
        if (elements.Option.Get(slot) == 1) {
            const float s = static_cast<float>(SignedWord(word));
            step = static_cast<int>(std::trunc((s + 32768.0) * 0.0002899 + 1.0));
        } else {
            const float v = static_cast<float>(word);
            step = static_cast<int>(std::trunc(v * 0.0005799 + 1.0));
        }
    } else {
        step = elements.Speed.Get(slot) / 10;
    }
    return step <= 0 ? 1 : step;
}

int WorkpieceStep(const scene::MorvaneState& state, int slot)
{
    const scene::ElementTable& elements = state.Elements;
    if (AnalogSpeed(elements, slot))
        return BeltStep(state, slot) * 10 / 12;
    return std::max(elements.Speed.Get(slot) / 12, 1);
}

} // namespace morvane::simulation
