#pragma once
// The sensing band of the sensors (kinds 6 to 10).

#include "morvane/scene/WorkpieceTable.h"
#include "morvane/simulation/RunSupport.h"

namespace morvane::simulation {

// A rectangle of scene pixels, all four bounds inclusive.
struct Band {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The band beside the sensing edge of `side` (0 right, 1 left, 2 up, 3 down), `depth` pixels
// deep, narrowed across the beam by `narrow` on both sides. A side outside 0-3 senses nowhere.
Band SensingBand(const SlotRect& r, int side, int depth, int narrow);
bool HasBand(int side);

// [a, b] meets [lo, hi]: an end inside, or the interval over the whole of it.
constexpr bool Meets(int a, int b, int lo, int hi)
{
    return (lo <= a && a <= hi) || (lo <= b && b <= hi) || (a <= lo && b >= hi);
}

bool InBand(const Band& band, const scene::WorkpieceTable& workpieces, int k);

} // namespace morvane::simulation
