#include "morvane/res/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvane::res {

void IconCanvas::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, IconColour c)
{
    const int top = std::min({ y1, y2, y3 });
    const int bottom = std::max({ y1, y2, y3 });
    const std::pair<int, int> p[3] = { { x1, y1 }, { x2, y2 }, { x3, y3 } };
    for (int y = top; y <= bottom; ++y) {
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 3; ++i) {
            const auto [ax, ay] = p[i];
            const auto [bx, by] = p[(i + 1) % 3];
            if ((y < ay && y < by) || (y > ay && y > by))
                continue;
            if (ay == by) {
                lo = std::min<double>({ lo, static_cast<double>(ax), static_cast<double>(bx) });
                hi = std::max<double>({ hi, static_cast<double>(ax), static_cast<double>(bx) });
                continue;
            }
            const double x = ax + static_cast<double>(bx - ax) * (y - ay) / (by - ay);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (lo <= hi)
            Fill(static_cast<int>(std::lround(lo)), y, static_cast<int>(std::lround(hi)) + 1, y + 1, c);
    }
}

void IconCanvas::ArrowHead(int x, int y, int dx, int dy, IconColour c)
{
    if (dx > 0)
        Triangle(x, y - 3, x, y + 3, x + 3, y, c);
    else if (dx < 0)
        Triangle(x, y - 3, x, y + 3, x - 3, y, c);
    else if (dy > 0)
        Triangle(x - 3, y, x + 3, y, x, y + 3, c);
    else
        Triangle(x - 3, y, x + 3, y, x, y - 3, c);
}

} // namespace morvane::res
