#include "morvane/scene/PictureStore.h"

#include "morvane/scene/ElementType.h"

namespace morvane::scene {

bool PictureStore::IsUsedBy(const ElementTable& table, int index) const
{
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot)
        if (table.Type.Get(slot) == ElementType::Picture && table.Aux5.Get(slot) == index)
            return true;
    return false;
}

std::optional<int> PictureStore::TakeIndex(const ElementTable& table)
{
    std::optional<int> chosen;
    if (PictureCounter >= 0 && PictureCounter < Capacity && !IsUsedBy(table, PictureCounter))
        chosen = PictureCounter;
    for (int index = 0; !chosen && index < Capacity; ++index)
        if (!IsUsedBy(table, index))
            chosen = index;
    if (!chosen)
        return std::nullopt;
    // Whatever an earlier, forgotten element left here goes now.
    Release(*chosen);
    PictureCounter = *chosen + 1;
    return chosen;
}

} // namespace morvane::scene
