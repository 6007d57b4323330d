// The lift and the building, white-transparent at rest.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include <array>
#include <cstdio>
#include <string>

namespace morvane::simulation {

std::string LiftPictureName(int position, int door)
{
    char name[32] = {};
    if (position >= -40 && position < 0) {
        // The pit, from its lowest place up.
        std::snprintf(name, sizeof name, "ASCENSOR_0_%02d", (position + 40) / 10 + 1);
    } else if (position >= 0 && position < 730) {
        const int floor = position / 240;
        const int step = (position - 240 * floor) / 10;
        if (step == 0) {
            if (door < 0 || door > 8)
                return {};
            std::snprintf(name, sizeof name, "ASCENSOR_%d_00_%d", floor + 1, door);
        } else if (floor < 3) {
            std::snprintf(name, sizeof name, "ASCENSOR_%d_%02d", floor + 1, step);
        } else {
            return {};
        }
    } else if (position >= 730 && position < 770) {
        // The head room above the third floor.
        std::snprintf(name, sizeof name, "ASCENSOR_4_%02d", (position - 720) / 10);
    }
    return name;
}

void PaintLift(PaintContext& context, PaintedElement& element)
{
    if (!element.IsRunning()) {
        // At rest the cabin waits at the ground floor with its door closed.
        DrawOver(context, element, "ASCENSOR_1_00_0");
        return;
    }
    // Running, the lift covers what lies under it.
    DrawOver(context, element,
        LiftPictureName(element.Column(scene::ElementColumn::Counter),
            element.State().Elements.LiftDoorPosition.Get(element.Slot())),
        Blit::Opaque);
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
