// Kind 26 in RUN: the storage bin shows its picture over the rectangle it has; the workpieces
// rest or slide on it in the workpiece pass.
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <array>

namespace morvane::simulation {

void RunStorageBin(PaintContext& context, int slot)
{
    static constexpr std::array<const char*, 3> Pictures { "TOPE_H", "TOPE_45", "TOPE_135" };
    const scene::ElementTable& elements = context.State.Elements;
    const int shape = elements.Orientation.Get(slot);
    DrawTransparent(context, shape >= 0 && shape <= 2 ? Pictures[static_cast<std::size_t>(shape)] : "",
        RectOf(elements, slot));
}


} // namespace morvane::simulation
