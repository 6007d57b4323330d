// The lift and the building, white-transparent at rest.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include <array>

namespace morvane::simulation {

void PaintLift(PaintContext& context, PaintedElement& element)
{
    // At rest the cabin waits at the ground floor with its door closed.
    DrawOver(context, element, "ASCENSOR_1_00_0");
}

void PaintBuilding(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 5> views { "VIVIENDA", "VIVIENDA_1", "VIVIENDA_2",
        "VIVIENDA_3", "VIVIENDA_4" };
    const int view = element.Column(scene::ElementColumn::Orientation);
    DrawOver(context, element,
        view >= 0 && view < 5 ? views[static_cast<std::size_t>(view)] : std::string_view {});
}

} // namespace morvane::simulation
