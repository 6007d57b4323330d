/*
 * Zeroes count cells from first; SetCell skips any that lie outside the area.
 */
#include "quarel/engine/memory/MemoryImage.h"

namespace quarel::engine {

void MemoryImage::Clear(Area area, int first, int count)
{
    for (int i = first; i < first + count; ++i)
        SetCell(area, i, 0);
}

} // namespace quarel::engine
