#include "morvane/simulation/SensorGeometry.h"

namespace morvane::simulation {

bool HasBand(int side)
{
    return side >= 0 && side <= 3;
}

Band SensingBand(const SlotRect& r, int side, int depth, int narrow)
{
    switch (side) {
    case 0:
        return { r.X2, r.Y1 + narrow, r.X2 + depth, r.Y2 - narrow };
    case 1:
        return { r.X1 - depth, r.Y1 + narrow, r.X1, r.Y2 - narrow };
    case 2:
        return { r.X1 + narrow, r.Y1 - depth, r.X2 - narrow, r.Y1 };
    case 3:
        return { r.X1 + narrow, r.Y2, r.X2 - narrow, r.Y2 + depth };
    default:
        // Nothing meets an interval from 1 to 0.
        return { 1, 1, 0, 0 };
    }
}

bool InBand(const Band& band, const scene::WorkpieceTable& workpieces, int k)
{
    if (band.Left > band.Right || band.Top > band.Bottom)
        return false;
    return Meets(workpieces.WpX1.Get(k), workpieces.WpX2.Get(k), band.Left, band.Right)
        && Meets(workpieces.WpY1.Get(k), workpieces.WpY2.Get(k), band.Top, band.Bottom);
}

} // namespace morvane::simulation
