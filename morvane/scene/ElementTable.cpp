#include "morvane/scene/ElementTable.h"

#include <algorithm>

namespace morvane::scene {

ElementTable::IntColumn* ElementTable::Ints(ElementColumn column)
{
    return const_cast<IntColumn*>(static_cast<const ElementTable*>(this)->Ints(column));
}

const ElementTable::IntColumn* ElementTable::Ints(ElementColumn column) const
{
    switch (column) {
    case ElementColumn::Deleted:
        return &Deleted;
    case ElementColumn::Id:
        return &Id;
    case ElementColumn::Type:
        return &Type;
    case ElementColumn::X1:
        return &X1;
    case ElementColumn::Y1:
        return &Y1;
    case ElementColumn::X2:
        return &X2;
    case ElementColumn::Y2:
        return &Y2;
    case ElementColumn::RunX1:
        return &RunX1;
    case ElementColumn::RunY1:
        return &RunY1;
    case ElementColumn::RunX2:
        return &RunX2;
    case ElementColumn::RunY2:
        return &RunY2;
    case ElementColumn::RunValue:
        return &RunValue;
    case ElementColumn::Area:
        return &Area;
    case ElementColumn::Byte:
        return &Byte;
    case ElementColumn::Byte2:
        return &Byte2;
    case ElementColumn::Bit:
        return &Bit;
    case ElementColumn::Bit2:
        return &Bit2;
    case ElementColumn::Option:
        return &Option;
    case ElementColumn::Aux1:
        return &Aux1;
    case ElementColumn::Aux2:
        return &Aux2;
    case ElementColumn::Aux3:
        return &Aux3;
    case ElementColumn::Aux4:
        return &Aux4;
    case ElementColumn::Orientation:
        return &Orientation;
    case ElementColumn::Variant:
        return &Variant;
    case ElementColumn::Shape:
        return &Shape;
    case ElementColumn::Speed:
        return &Speed;
    case ElementColumn::GroupMark:
        return &GroupMark;
    case ElementColumn::Aux5:
        return &Aux5;
    case ElementColumn::Counter:
        return &Counter;
    case ElementColumn::Name:
    case ElementColumn::ParamText:
    case ElementColumn::FileText:
    case ElementColumn::FileText2:
        break;
    }
    return nullptr;
}

ElementTable::TextColumn* ElementTable::Texts(ElementColumn column)
{
    return const_cast<TextColumn*>(static_cast<const ElementTable*>(this)->Texts(column));
}

const ElementTable::TextColumn* ElementTable::Texts(ElementColumn column) const
{
    switch (column) {
    case ElementColumn::Name:
        return &Name;
    case ElementColumn::ParamText:
        return &ParamText;
    case ElementColumn::FileText:
        return &FileText;
    case ElementColumn::FileText2:
        return &FileText2;
    default:
        return nullptr;
    }
}

int ElementTable::Get(ElementColumn column, int slot) const
{
    const IntColumn* ints = Ints(column);
    return ints ? ints->Get(slot) : 0;
}

void ElementTable::Set(ElementColumn column, int slot, int value)
{
    if (IntColumn* ints = Ints(column))
        ints->Set(slot, value);
}

std::string ElementTable::GetText(ElementColumn column, int slot) const
{
    const TextColumn* texts = Texts(column);
    return texts ? texts->Get(slot) : std::string {};
}

void ElementTable::SetText(ElementColumn column, int slot, const std::string& text)
{
    if (TextColumn* texts = Texts(column))
        texts->Set(slot, text);
}

bool ElementTable::HasAnyType() const
{
    return std::any_of(Type.begin(), Type.end(), [](int type) { return type != 0; });
}

bool ElementTable::HasLiveElement() const
{
    for (int slot = 0; slot < SlotCount; ++slot)
        if (IsLive(slot))
            return true;
    return false;
}

void ElementTable::AdvanceCount()
{
    ElementCount = std::clamp(ElementCount + 1, 0, LastSlot);
}

void ElementTable::UndoLast()
{
    // Everything created after the Delete has been undone: the Delete is next.
    if (!deletions_.empty() && deletions_.back().Count == ElementCount) {
        const SceneDeletion& last = deletions_.back();
        for (int slot = 0; slot < SlotCount; ++slot)
            if (last.Slots[static_cast<std::size_t>(slot)])
                Deleted.Set(slot, 0);
        deletions_.pop_back();
        return;
    }
    // In a full table the count stays on slot 99, so the element placed last lies at the count,
    // not below it.
    if (ElementCount == LastSlot && IsLive(LastSlot)) {
        Deleted.Set(LastSlot, 1);
        return;
    }
    ElementCount = std::max(ElementCount - 1, 0);
    Deleted.Set(ElementCount, 1);
}

void ElementTable::DeleteAll()
{
    SceneDeletion deletion { ElementCount, {} };
    bool any = false;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (IsLive(slot)) {
            Deleted.Set(slot, 1);
            deletion.Slots[static_cast<std::size_t>(slot)] = true;
            any = true;
        }
    if (!any)
        return;
    // Only a full table deletes twice at one count (the count stays on slot 99): one Undo then
    // brings back both.
    if (!deletions_.empty() && deletions_.back().Count == ElementCount) {
        for (std::size_t k = 0; k < deletion.Slots.size(); ++k)
            deletions_.back().Slots[k] = deletions_.back().Slots[k] || deletion.Slots[k];
        return;
    }
    deletions_.push_back(deletion);
}

bool ElementTable::IsHeldForUndo(int slot) const
{
    if (!HoldsSlot(slot))
        return false;
    for (const SceneDeletion& deletion : deletions_)
        if (deletion.Slots[static_cast<std::size_t>(slot)] && Deleted.Get(slot) == 1)
            return true;
    return false;
}

void ElementTable::ClearSlot(int slot)
{
    if (!HoldsSlot(slot))
        return;
    for (int label = 0; label <= 3200; label += 100) {
        const ElementColumn column = static_cast<ElementColumn>(label);
        Set(column, slot, 0);
        SetText(column, slot, {});
    }
    for (IntColumn* perSlot :
        { &ExtendLatch, &RetractLatch, &RunSavedFlag, &HeldWorkpiece, &LiftDoorPosition })
        perSlot->Set(slot, 0);
}

void ElementTable::Clear()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        ClearSlot(slot);
    ElementCount = 0;
    deletions_.clear();
}

} // namespace morvane::scene
