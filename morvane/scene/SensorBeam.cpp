#include "morvane/scene/SensorBeam.h"

#include "morvane/scene/ElementType.h"

#include <algorithm>

namespace morvane::scene {
namespace {

int Saturate(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
}

} // namespace

SceneRect BeamWidened(SceneRect area, const ElementTable& table, int slot)
{
    const int type = table.Type.Get(slot);
    if (type != ElementType::SlotSensor && type != ElementType::ColourSensor)
        return area;
    const long long range = table.Aux4.Get(slot);
    const long long across = range + (static_cast<long long>(area.Right) - area.Left);
    const long long upright = range + (static_cast<long long>(area.Bottom) - area.Top);
    switch (table.Orientation.Get(slot)) {
    case 0:
        area.Right = Saturate(area.Right + across);
        break;
    case 1:
        area.Left = Saturate(area.Left - across);
        break;
    case 2:
        area.Top = Saturate(area.Top - upright);
        break;
    case 3:
        area.Bottom = Saturate(area.Bottom + upright);
        break;
    default:
        break;
    }
    return area;
}

} // namespace morvane::scene
