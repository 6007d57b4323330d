#include "morvane/scene/Placement.h"

#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace morvane::scene {
namespace {

using C = ElementColumn;

int Saturate(long long v)
{
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturateDouble(double v)
{
    if (!(v == v))
        return 0;
    return static_cast<int>(
        std::clamp<double>(std::trunc(v), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<ScenePoint> Size(long long w, long long h)
{
    return ScenePoint { Saturate(w), Saturate(h) };
}

// Orientation 0 or 1 gives the first size, 2 or 3 the second.
std::optional<ScenePoint> BySide(int orientation, ScenePoint across, ScenePoint upright)
{
    if (orientation == 0 || orientation == 1)
        return across;
    if (orientation == 2 || orientation == 3)
        return upright;
    return std::nullopt;
}

std::optional<ScenePoint> ActuatorDefaultSize(const ElementEditBuffer& b)
{
    const int s = b.Variant;
    if (s == 11 || s == 13 || s == 15)
        return BySide(b.Orientation, { 60, 20 }, { 20, 60 });
    if (s == 21 || s == 23 || s == 25)
        return BySide(b.Orientation, { 70, 15 }, { 15, 70 });
    if (s == 12 || s == 14 || s == 22 || s == 24)
        return BySide(b.Orientation, { 50, 20 }, { 20, 50 });
    if (s == ActuatorSubtype::SuctionCup || s == ActuatorSubtype::Gripper || s == ActuatorSubtype::Machine)
        return ScenePoint { 25, 25 };
    if (ActuatorSubtype::IsRotary(s))
        return BySide(b.Orientation, { 50, 30 }, { 30, 50 });
    if (s >= 30 && s <= 40)
        return ScenePoint { 50, 25 };
    if (ActuatorSubtype::IsAluProfile(s))
        return ScenePoint { 100, 25 };
    return std::nullopt; // pneumatic axes 16, 17, 18, 26, 27, 28 keep what was dragged
}

constexpr bool IsHorizontalConveyor(int orientation)
{
    return orientation == 0 || orientation == 3 || orientation == 6;
}

constexpr bool IsSlantedConveyor(int orientation)
{
    return orientation == 1 || orientation == 2 || orientation == 4 || orientation == 5 || orientation == 7
        || orientation == 8;
}

// The columns each kind takes from the buffer, beside columns 0 to 700.
std::initializer_list<C> StoredColumns(int kind)
{
    static constexpr std::initializer_list<C> switches { C::Area, C::Byte, C::Bit, C::Option, C::Aux1,
        C::Aux2, C::Aux3, C::Aux4, C::Shape };
    static constexpr std::initializer_list<C> buttons { C::Area, C::Byte, C::Bit, C::Option, C::Variant,
        C::Shape };
    static constexpr std::initializer_list<C> counted { C::Area, C::Byte, C::Bit, C::Aux1, C::Aux2 };
    static constexpr std::initializer_list<C> sensors { C::Area, C::Byte, C::Bit, C::Option, C::Aux3, C::Aux4,
        C::Orientation, C::Variant, C::Shape };
    static constexpr std::initializer_list<C> texts { C::Area, C::Byte, C::Bit, C::Shape, C::ParamText,
        C::FileText };
    // With the transparency (column 1800) the picture dialogs give, which an edit keeps as well.
    static constexpr std::initializer_list<C> pictures { C::Area, C::Byte, C::Bit, C::Option, C::Aux2,
        C::Aux3, C::Variant, C::FileText, C::FileText2 };
    static constexpr std::initializer_list<C> allParameters { C::Area, C::Byte, C::Byte2, C::Bit, C::Bit2,
        C::Option, C::Aux1, C::Aux2, C::Aux3, C::Aux4, C::Orientation, C::Variant, C::Shape, C::Speed };
    static constexpr std::initializer_list<C> parametersAndIndex { C::Area, C::Byte, C::Byte2, C::Bit,
        C::Bit2, C::Option, C::Aux1, C::Aux2, C::Aux3, C::Aux4, C::Orientation, C::Variant, C::Shape,
        C::Speed, C::Aux5 };
    static constexpr std::initializer_list<C> everything { C::Area, C::Byte, C::Byte2, C::Bit, C::Bit2,
        C::Option, C::Aux1, C::Aux2, C::Aux3, C::Aux4, C::Orientation, C::Variant, C::Shape, C::Speed,
        C::Aux5, C::ParamText, C::FileText, C::FileText2 };
    static constexpr std::initializer_list<C> doors { C::Byte, C::Byte2, C::Bit, C::Bit2, C::Option, C::Aux1,
        C::Aux2, C::Aux3, C::Orientation, C::Variant, C::Shape, C::Speed };
    static constexpr std::initializer_list<C> valves { C::Byte, C::Bit, C::Option, C::Aux1, C::Aux2, C::Aux3,
        C::Variant, C::Shape };
    static constexpr std::initializer_list<C> pipes { C::Orientation, C::Shape };
    static constexpr std::initializer_list<C> bins { C::Orientation, C::Variant };

    switch (kind) {
    case ElementType::ToggleSwitch:
    case ElementType::SelectorSwitch:
    case ElementType::GraphicDisplay:
    case ElementType::Potentiometer:
        return switches;
    case ElementType::PushButton:
    case ElementType::Lamp:
        return buttons;
    case ElementType::Keypad:
    case ElementType::BcdSwitch:
    case ElementType::SevenSegment:
        return counted;
    case ElementType::LimitSwitch:
    case ElementType::ProximitySensor:
    case ElementType::SlotSensor:
    case ElementType::ColourSensor:
    case ElementType::AnalogSensor:
        return sensors;
    case ElementType::TextDisplay:
    case ElementType::Sound:
        return texts;
    case ElementType::Picture:
        return pictures;
    case ElementType::Motor:
    case ElementType::Conveyor:
    case ElementType::Feeder:
        return parametersAndIndex;
    case ElementType::Actuator:
    case ElementType::Tank:
        return everything;
    case ElementType::Door:
        return doors;
    case ElementType::Valve:
        return valves;
    case ElementType::Pipe:
        return pipes;
    case ElementType::StorageBin:
        return bins;
    case ElementType::Lift:
    case ElementType::Building:
        return allParameters;
    default:
        return {};
    }
}

} // namespace

std::optional<ScenePoint> DefaultSize(int kind, const ElementEditBuffer& b, bool conveyorDefaultSize)
{
    switch (kind) {
    case ElementType::ToggleSwitch:
    case ElementType::PushButton:
    case ElementType::SelectorSwitch:
    case ElementType::Picture:
    case ElementType::Sound:
        return ScenePoint { 25, 25 };
    case ElementType::Keypad:
        if (b.Aux1 == 0)
            return ScenePoint { 0, 0 };
        return Size(25LL * b.Aux2, 25LL * b.Aux1);
    case ElementType::BcdSwitch:
        return Size(11LL * b.Aux2, 33);
    case ElementType::LimitSwitch:
        return BySide(b.Orientation, { 23, 11 }, { 11, 23 });
    case ElementType::ProximitySensor:
    case ElementType::SlotSensor:
    case ElementType::ColourSensor:
        if (kind == ElementType::ColourSensor && b.Variant == 1)
            return ScenePoint { 20, 20 };
        return BySide(b.Orientation, { 20, 10 }, { 10, 20 });
    case ElementType::AnalogSensor:
    case ElementType::TextDisplay:
        return ScenePoint { 20, 20 };
    case ElementType::Lamp:
        return ScenePoint { 15, 15 };
    case ElementType::SevenSegment:
        return Size(15LL * b.Aux2, 20);
    case ElementType::GraphicDisplay:
    case ElementType::Potentiometer:
        switch (b.Option) {
        case 0:
            return ScenePoint { 30, 40 };
        case 1:
            return ScenePoint { 40, 30 };
        case 2:
            return kind == ElementType::GraphicDisplay ? ScenePoint { 70, 35 } : ScenePoint { 35, 35 };
        case 3:
            return ScenePoint { 90, 25 };
        default:
            return std::nullopt;
        }
    case ElementType::Motor:
        if (b.Orientation == 0 || b.Orientation == 2)
            return ScenePoint { 25, 25 };
        if (b.Orientation == 1 || b.Orientation == 3)
            return ScenePoint { 25, 45 };
        return std::nullopt;
    case ElementType::Actuator:
        return ActuatorDefaultSize(b);
    case ElementType::Conveyor:
        if (!conveyorDefaultSize)
            return std::nullopt;
        if (IsHorizontalConveyor(b.Orientation))
            return ScenePoint { 100, 21 };
        if (IsSlantedConveyor(b.Orientation))
            return ScenePoint { 70, 70 };
        return std::nullopt;
    case ElementType::Door:
        return ScenePoint { 80, 65 };
    case ElementType::Tank:
        return ScenePoint { 60, 80 };
    case ElementType::Valve:
        if (b.Shape == 0)
            return ScenePoint { 30, 40 };
        if (b.Shape == 1)
            return ScenePoint { 40, 30 };
        return std::nullopt;
    case ElementType::Pipe:
        if (b.Shape == 0)
            return ScenePoint { 20, 10 };
        if (b.Shape == 1)
            return ScenePoint { 10, 20 };
        if (b.Shape == 2)
            return ScenePoint { 20, 20 };
        return std::nullopt;
    case ElementType::Feeder:
        return ScenePoint { 30, 30 };
    case ElementType::StorageBin:
        if (b.Orientation == 0)
            return ScenePoint { 50, 10 };
        if (b.Orientation >= 1)
            return ScenePoint { 50, 50 };
        return std::nullopt;
    case ElementType::Lift:
        return ScenePoint { 226, 610 };
    case ElementType::Building:
        return ScenePoint { 672, 659 };
    default:
        return std::nullopt;
    }
}

void PlaceElement(MorvaneState& state, int x2, int y2, int slot)
{
    EditState& edit = state.Edit;
    ElementTable& table = state.Elements;
    const ElementEditBuffer& buffer = state.EditBuffer;
    const int kind = state.PlacementKind;

    edit.PlacementDragFlag = 0;
    edit.PlacementRect.Right = x2;
    edit.PlacementRect.Bottom = y2;

    if (IsPlantKind(kind) && ElementTable::HoldsSlot(slot)) {
        const int x1 = edit.PlacementRect.Left;
        const int y1 = edit.PlacementRect.Top;

        // A drag of less than 25 pixels both ways (upward and leftward drags included) takes the
        // kind's default size.
        if (static_cast<long long>(x2) < x1 + 25LL && static_cast<long long>(y2) < y1 + 25LL) {
            const bool conveyorFlag = state.ConveyorDefaultSizeFlag == 1;
            if (kind == ElementType::Conveyor && conveyorFlag)
                state.ConveyorDefaultSizeFlag = 0;
            if (const auto size = DefaultSize(kind, buffer, conveyorFlag)) {
                x2 = Saturate(static_cast<long long>(x1) + size->X);
                y2 = Saturate(static_cast<long long>(y1) + size->Y);
            }
        }
        edit.PlacementRect.Right = x2;
        edit.PlacementRect.Bottom = y2;

        const int previousOrientation = table.Orientation.Get(slot);

        table.Deleted.Set(slot, 0);
        table.Id.Set(slot, slot);
        table.Type.Set(slot, kind);
        table.Name.Set(slot, buffer.Name);
        for (const C column : StoredColumns(kind)) {
            if (IsTextColumn(column))
                table.SetText(column, slot, buffer.GetText(column));
            else
                table.Set(column, slot, buffer.Get(column));
        }
        if (kind == ElementType::Picture) {
            table.Aux5.Set(slot, state.Pictures.PictureCounter - 1);
            // A photo's dialog gives no bit and no second picture: what a custom element's
            // dialog left in the buffer is none of the photo's.
            if (buffer.Variant == 1) {
                table.Area.Set(slot, 0);
                table.Byte.Set(slot, 0);
                table.Bit.Set(slot, 0);
                table.FileText2.Set(slot, {});
            }
        }

        // Fixed shapes, whatever was dragged.
        const auto fixedSize = [&](long long w, long long h) {
            x2 = Saturate(x1 + w);
            y2 = Saturate(y1 + h);
        };
        switch (kind) {
        case ElementType::GraphicDisplay:
        case ElementType::Potentiometer:
            if (buffer.Option == 3)
                fixedSize(90, 27);
            break;
        case ElementType::Valve:
            if (buffer.Shape == 0)
                fixedSize(30, 40);
            else if (buffer.Shape == 1)
                fixedSize(40, 30);
            break;
        case ElementType::Pipe:
            if (buffer.Shape == 0)
                y2 = Saturate(y1 + 10LL);
            else if (buffer.Shape == 1)
                x2 = Saturate(x1 + 10LL);
            else if (buffer.Shape == 2)
                fixedSize(20, 20);
            break;
        case ElementType::StorageBin:
            if (buffer.Orientation == 1 || buffer.Orientation == 2)
                y2 = Saturate(y1 + (static_cast<long long>(x2) - x1));
            break;
        case ElementType::Conveyor: {
            const long long width = static_cast<long long>(x2) - x1;
            if (IsHorizontalConveyor(previousOrientation) && IsSlantedConveyor(buffer.Orientation)) {
                const int d = SaturateDouble(static_cast<double>(width) * 0.7);
                x2 = Saturate(x1 + static_cast<long long>(d));
                y2 = Saturate(y1 + static_cast<long long>(d));
            } else if (IsSlantedConveyor(previousOrientation) && IsHorizontalConveyor(buffer.Orientation)) {
                x2 = Saturate(x1 + static_cast<long long>(SaturateDouble(static_cast<double>(width) / 0.7)));
                y2 = Saturate(y1 + static_cast<long long>(SaturateDouble(static_cast<double>(width) / 3.33)));
            }
            break;
        }
        default:
            break;
        }

        table.X1.Set(slot, x1);
        table.Y1.Set(slot, y1);
        table.X2.Set(slot, x2);
        table.Y2.Set(slot, y2);
    }

    state.PlacementKind = 0;
}

} // namespace morvane::scene
