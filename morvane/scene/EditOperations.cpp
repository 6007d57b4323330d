#include "morvane/scene/EditOperations.h"

#include "morvane/scene/ElementType.h"

#include <algorithm>

namespace morvane::scene {

void CopyToClipboard(const ElementTable& table, int slot, ElementClipboard& clipboard, bool withId)
{
    if (withId)
        clipboard.Id = table.Id.Get(slot);
    clipboard.Type = table.Type.Get(slot);
    clipboard.Name = table.Name.Get(slot);
    clipboard.X1 = table.X1.Get(slot);
    clipboard.Y1 = table.Y1.Get(slot);
    clipboard.X2 = table.X2.Get(slot);
    clipboard.Y2 = table.Y2.Get(slot);
    for (std::size_t i = 0; i < ParameterColumns.size(); ++i)
        clipboard.Parameters[i] = table.Get(ParameterColumns[i], slot);
    clipboard.ParamText = table.ParamText.Get(slot);
    clipboard.FileText = table.FileText.Get(slot);
    clipboard.FileText2 = table.FileText2.Get(slot);
    clipboard.Aux5 = table.Aux5.Get(slot);
}

void PasteFromClipboard(ElementTable& table, int slot, const ElementClipboard& clipboard, int x1, int y1)
{
    table.Id.Set(slot, slot);
    table.Deleted.Set(slot, 0);
    table.Type.Set(slot, clipboard.Type);
    table.Name.Set(slot, clipboard.Name);
    const long long w = static_cast<long long>(clipboard.X2) - clipboard.X1;
    const long long h = static_cast<long long>(clipboard.Y2) - clipboard.Y1;
    table.X1.Set(slot, x1);
    table.Y1.Set(slot, y1);
    table.X2.Set(slot, static_cast<int>(x1 + w));
    table.Y2.Set(slot, static_cast<int>(y1 + h));
    for (std::size_t i = 0; i < ParameterColumns.size(); ++i)
        table.Set(ParameterColumns[i], slot, clipboard.Parameters[i]);
    table.ParamText.Set(slot, clipboard.ParamText);
    table.FileText.Set(slot, clipboard.FileText);
    table.FileText2.Set(slot, clipboard.FileText2);
    table.Aux5.Set(slot, clipboard.Aux5);
}

void CopyPicturesToClipboard(
    const PictureStore& pictures, const ElementTable& table, int slot, ElementClipboard& clipboard)
{
    clipboard.Pictures = {};
    if (table.Type.Get(slot) != ElementType::Picture)
        return;
    const int index = table.Aux5.Get(slot);
    clipboard.Pictures = { pictures.First(index), pictures.Second(index) };
}

std::optional<int> TakePastedPictures(
    PictureStore& pictures, ElementTable& table, int slot, const ElementClipboard& clipboard)
{
    if (clipboard.Type != ElementType::Picture)
        return std::nullopt;
    // The paste replaces the slot whole, so an index it named is not in use any more.
    table.Type.Set(slot, 0);
    const std::optional<int> index = pictures.TakeIndex(table);
    if (index) {
        pictures.SetFirst(*index, clipboard.Pictures[0]);
        pictures.SetSecond(*index, clipboard.Pictures[1]);
    }
    return index;
}

int CaptionWidth(const std::string& text)
{
    // Characters, not bytes: a UTF-8 continuation byte adds nothing.
    const auto characters = std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return 8 * static_cast<int>(characters);
}

bool RotateSlot(ElementTable& table, int slot, bool left)
{
    const int type = table.Type.Get(slot);
    const int variant = table.Variant.Get(slot);
    if (type == ElementType::Line || type == ElementType::Caption || type == ElementType::Conveyor
        || type == ElementType::Door || type == ElementType::Tank
        || (type == ElementType::Actuator
            && (variant == ActuatorSubtype::SuctionCup || variant == ActuatorSubtype::Gripper
                || variant == ActuatorSubtype::Machine)))
        return false;
    const int orientation = table.Orientation.Get(slot);
    if (type == ElementType::Pipe) {
        int corner = orientation + (left ? 1 : -1);
        if (corner == 4)
            corner = 0;
        else if (corner == -1)
            corner = 3;
        table.Orientation.Set(slot, corner);
        return true;
    }
    // 0 right, 1 left, 2 up, 3 down.
    static constexpr int CounterClockwise[] = { 2, 3, 1, 0 };
    static constexpr int Clockwise[] = { 3, 2, 0, 1 };
    if (orientation >= 0 && orientation <= 3)
        table.Orientation.Set(slot, left ? CounterClockwise[orientation] : Clockwise[orientation]);
    const long long x1 = table.X1.Get(slot);
    const long long y1 = table.Y1.Get(slot);
    const long long width = table.X2.Get(slot) - x1;
    const long long height = table.Y2.Get(slot) - y1;
    table.X2.Set(slot, static_cast<int>(x1 + height));
    table.Y2.Set(slot, static_cast<int>(y1 + width));
    return true;
}

} // namespace morvane::scene
