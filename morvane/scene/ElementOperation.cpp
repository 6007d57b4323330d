#include "morvane/scene/ElementOperation.h"

#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/SelectionGeometry.h"

#include <algorithm>
#include <cmath>

namespace morvane::scene {
namespace {

constexpr float DegreesPerRadian = 0.017453277777777776f;

bool IsHeldContact(int type)
{
    return type == ElementType::PushButton || type == ElementType::LimitSwitch
        || type == ElementType::ProximitySensor || type == ElementType::SlotSensor
        || type == ElementType::ColourSensor;
}

// A normally open contact reads 1 while held, a normally closed one 0.
int PressedValue(const ElementTable& table, int slot)
{
    return table.Option.Get(slot) == 0 ? 1 : 0;
}

bool IsInputPicture(const ElementTable& table, int slot)
{
    return table.Type.Get(slot) == ElementType::Picture && table.Variant.Get(slot) == 0
        && table.Area.Get(slot) == 0;
}

// A bipolar raw value 0 to 65535 as its 16-bit word: the low end -32768, the middle about 0.
int BipolarWord(int raw)
{
    return raw >= 32768 ? raw - 32768 : raw + 32768;
}

// Where a press starts a potentiometer's drag and where a drag moves it.
bool InKnobArea(const SceneRect& r, ScenePoint p, int style)
{
    // Wide arithmetic: a scene file may hold any rectangle.
    const long long w = static_cast<long long>(r.Right) - r.Left;
    const long long h = static_cast<long long>(r.Bottom) - r.Top;
    switch (style) {
    case 0:
        return r.Left + w / 8 <= p.X && p.X <= r.Right - w / 4 && r.Top <= p.Y && p.Y <= r.Bottom;
    case 1:
        return r.Left <= p.X && p.X <= r.Right && r.Top + h / 8 <= p.Y && p.Y <= r.Bottom - h / 8;
    case 2:
        return InBox(r, p);
    default:
        return false;
    }
}

} // namespace

ElementOperation::ElementOperation(MorvaneState& state)
    : state_(state)
{
}

OperationRepaint ElementOperation::Press(ScenePoint p)
{
    OperationRepaint repaint;
    ElementTable& table = state_.Elements;
    BitImage& inputs = state_.Io.InputBitImage;
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot) || !InBox(SlotRect(table, slot), p))
            continue;
        const int byte = table.Byte.Get(slot);
        const int bit = table.Bit.Get(slot);
        bool erase = false;
        switch (table.Type.Get(slot)) {
        case ElementType::ToggleSwitch:
            inputs.Set(byte, bit, inputs.Get(byte, bit) == 0 ? 1 : 0);
            break;
        case ElementType::PushButton:
            inputs.Set(byte, bit, PressedValue(table, slot));
            break;
        case ElementType::SelectorSwitch:
            StepSelector(slot, true);
            break;
        case ElementType::Keypad:
            PressKeypad(slot, p);
            break;
        case ElementType::BcdSwitch:
            if (StepBcd(slot, p))
                repaint.WholeView = true;
            break;
        case ElementType::LimitSwitch:
            erase = true;
            [[fallthrough]];
        case ElementType::ProximitySensor:
        case ElementType::SlotSensor:
        case ElementType::ColourSensor:
            table.Area.Set(slot, PressedValue(table, slot));
            inputs.Set(byte, bit, PressedValue(table, slot));
            break;
        case ElementType::Picture:
            if (!IsInputPicture(table, slot))
                continue;
            inputs.Set(byte, bit, 1);
            break;
        case ElementType::Potentiometer:
            PressPotentiometer(slot, p);
            break;
        case ElementType::Valve:
            table.Speed.Set(slot, table.Speed.Get(slot) == 0 ? 1 : 0);
            break;
        case ElementType::Feeder:
            table.Option.Set(slot, table.Option.Get(slot) == 0 ? 1 : 0);
            break;
        default:
            continue;
        }
        repaint.Areas.push_back({ SlotRect(table, slot), erase });
    }
    return repaint;
}

OperationRepaint ElementOperation::Release(ScenePoint p)
{
    OperationRepaint repaint;
    ElementTable& table = state_.Elements;
    BitImage& inputs = state_.Io.InputBitImage;
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot) || !InBox(SlotRect(table, slot), p))
            continue;
        const int type = table.Type.Get(slot);
        if (IsHeldContact(type))
            inputs.Set(table.Byte.Get(slot), table.Bit.Get(slot), PressedValue(table, slot) == 1 ? 0 : 1);
        else if (type == ElementType::Keypad)
            ReleaseKeypad(slot, p);
        else if (IsInputPicture(table, slot))
            inputs.Set(table.Byte.Get(slot), table.Bit.Get(slot), 0);
        else
            continue;
        repaint.Areas.push_back({ SlotRect(table, slot), false });
    }
    return repaint;
}

OperationRepaint ElementOperation::Drag(ScenePoint p)
{
    OperationRepaint repaint;
    if (state_.Edit.PotDragState != 1)
        return repaint;
    ElementTable& table = state_.Elements;
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot) || table.Type.Get(slot) != ElementType::Potentiometer)
            continue;
        const SceneRect r = SlotRect(table, slot);
        if (!InKnobArea(r, p, table.Option.Get(slot)))
            continue;
        int value = 0;
        if (!PotentiometerValue(state_, slot, p, value))
            continue;
        state_.Io.AnalogInputWords.Set(table.Byte.Get(slot), value);
        if (table.Option.Get(slot) == 2)
            state_.Edit.RotaryDragPoint = { std::clamp(p.X, r.Left, std::max(r.Left, r.Right)),
                std::clamp(p.Y, r.Top, std::max(r.Top, r.Bottom)) };
        repaint.Areas.push_back({ r, false });
    }
    return repaint;
}

OperationRepaint ElementOperation::StepSelectorsBack(ScenePoint p)
{
    OperationRepaint repaint;
    ElementTable& table = state_.Elements;
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot) || table.Type.Get(slot) != ElementType::SelectorSwitch
            || !InBox(SlotRect(table, slot), p))
            continue;
        StepSelector(slot, false);
        repaint.Areas.push_back({ SlotRect(table, slot), false });
    }
    return repaint;
}

void ElementOperation::StepSelector(int slot, bool forward)
{
    ElementTable& table = state_.Elements;
    BitImage& inputs = state_.Io.InputBitImage;
    const int byte = table.Byte.Get(slot);
    const int bit = table.Bit.Get(slot);
    const int positions = table.Option.Get(slot);
    if (positions == 1) {
        inputs.Set(byte, bit, inputs.Get(byte, bit) == 0 ? 1 : 0);
        return;
    }
    if (positions == 2) {
        const bool first = inputs.GetAfter(byte, bit, 0) == 0;
        inputs.SetAfter(byte, bit, 0, first ? 1 : 0);
        inputs.SetAfter(byte, bit, 1, first ? 0 : 1);
        return;
    }
    if (positions != 3 && positions != 4)
        return;
    int position = table.Counter.Get(slot);
    if (forward) {
        position = position + 1;
        if (position > positions - 1 || position < 0)
            position = 0;
    } else {
        position = position - 1;
        if (position < 0 || position > positions - 1)
            position = positions - 1;
    }
    table.Counter.Set(slot, position);
    for (int n = 0; n < positions; ++n)
        inputs.SetAfter(byte, bit, n, n == position ? 1 : 0);
}

std::vector<int> ElementOperation::KeysUnder(int slot, ScenePoint p, bool firstOnly) const
{
    std::vector<int> keys;
    const ElementTable& table = state_.Elements;
    const int rows = table.Aux1.Get(slot);
    const int columns = table.Aux2.Get(slot);
    if (rows <= 0 || columns <= 0)
        return keys;
    const SceneRect r = SlotRect(table, slot);
    const long long width = (static_cast<long long>(r.Right) - r.Left) / columns;
    const long long height = (static_cast<long long>(r.Bottom) - r.Top) / rows;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            const long long left = r.Left + (column - 1) * width;
            const long long top = r.Top + (row - 1) * height;
            if (left <= p.X && p.X <= left + width && top <= p.Y && p.Y <= top + height) {
                keys.push_back((row - 1) * columns + (column - 1));
                if (firstOnly)
                    return keys;
            }
        }
    return keys;
}

void ElementOperation::PressKeypad(int slot, ScenePoint p)
{
    const ElementTable& table = state_.Elements;
    for (const int key : KeysUnder(slot, p, true))
        state_.Io.InputBitImage.SetAfter(table.Byte.Get(slot), table.Bit.Get(slot), key, 1);
}

void ElementOperation::ReleaseKeypad(int slot, ScenePoint p)
{
    const ElementTable& table = state_.Elements;
    for (const int key : KeysUnder(slot, p, false))
        state_.Io.InputBitImage.SetAfter(table.Byte.Get(slot), table.Bit.Get(slot), key, 0);
}

bool ElementOperation::StepBcd(int slot, ScenePoint p)
{
    const ElementTable& table = state_.Elements;
    const int digits = table.Aux2.Get(slot);
    const int rows = table.Aux1.Get(slot);
    if (digits <= 0 || rows <= 0)
        return false;
    const SceneRect r = SlotRect(table, slot);
    const long long dw = (static_cast<long long>(r.Right) - r.Left) / digits;
    const long long dh = (static_cast<long long>(r.Bottom) - r.Top) / rows;
    const long long q = dh / 4;
    BitImage& inputs = state_.Io.InputBitImage;
    const int byte = table.Byte.Get(slot);
    const int bit = table.Bit.Get(slot);
    for (int d = 1; d <= digits; ++d) {
        if (p.X < r.Left + (d - 1) * dw || p.X > r.Left + d * dw)
            continue;
        const int first = 4 * (d - 1);
        int v = 0;
        for (int b = 0; b < 4; ++b)
            v += inputs.GetAfter(byte, bit, first + b) << b;
        const auto write = [&] {
            const int pattern = v >= 9 ? 0b1001 : v;
            for (int b = 0; b < 4; ++b)
                inputs.SetAfter(byte, bit, first + b, (pattern >> b) & 1);
        };
        bool stepped = false;
        if (p.Y >= r.Top && p.Y <= r.Top + q) {
            v = v + 1 >= 10 ? 0 : v + 1;
            write();
            stepped = true;
        }
        if (p.Y >= r.Top + 3 * q && p.Y <= r.Top + 4 * q) {
            v = v - 1 < 0 ? 9 : v - 1;
            write();
            stepped = true;
        }
        return stepped;
    }
    return false;
}

void ElementOperation::PressPotentiometer(int slot, ScenePoint p)
{
    const ElementTable& table = state_.Elements;
    const SceneRect r = SlotRect(table, slot);
    const int style = table.Option.Get(slot);
    if (style == 3) {
        const bool onButtons = r.Left + 75 <= p.X && p.X <= r.Left + 85;
        if (onButtons && r.Top + 7 <= p.Y && p.Y <= r.Top + 13)
            state_.Edit.PotDragState = 2;
        else if (onButtons && r.Top + 15 <= p.Y && p.Y <= r.Top + 21)
            state_.Edit.PotDragState = 3;
        return;
    }
    if (InKnobArea(r, p, style))
        state_.Edit.PotDragState = 1;
}

bool ElementOperation::PotentiometerValue(const MorvaneState& state, int slot, ScenePoint p, int& value)
{
    const ElementTable& table = state.Elements;
    const SceneRect r = SlotRect(table, slot);
    const bool bipolar = table.Shape.Get(slot) == 1;
    const long long w = static_cast<long long>(r.Right) - r.Left;
    const long long h = static_cast<long long>(r.Bottom) - r.Top;
    switch (table.Option.Get(slot)) {
    case 0: {
        const long long low = r.Bottom - h / 8;
        const long long high = r.Top + h / 8;
        const long long span = low - high;
        if (span <= 0)
            return false;
        const long long y = std::clamp<long long>(p.Y, high, low);
        value = static_cast<int>(
            bipolar ? BipolarWord(static_cast<int>((low - y) * (65536 / span))) : (low - y) * (32765 / span));
        return true;
    }
    case 1: {
        const long long low = r.Left + w / 8;
        const long long high = r.Right - w / 8;
        const long long span = high - low;
        if (span <= 0)
            return false;
        const long long x = std::clamp<long long>(p.X, low, high);
        value = static_cast<int>(
            bipolar ? BipolarWord(static_cast<int>((x - low) * (65520 / span))) : (x - low) * (32765 / span));
        return true;
    }
    case 2: {
        if (w < 0 || h < 0 || w > 100000 || h > 100000)
            return false;
        const int x = std::clamp(p.X, r.Left, r.Right);
        const int y = std::clamp(p.Y, r.Top, r.Bottom);
        const int cx = r.Left + static_cast<int>(w * 500 / 1000);
        const int cy = r.Top + static_cast<int>(h * 575 / 1000);
        const float dx = static_cast<float>(x - cx);
        const float dy = static_cast<float>(cy - y);
        // At the very centre no angle can be formed: the knob points up.
        const float a = dx == 0 && dy == 0 ? 90.0f : std::atan(dy / dx) / DegreesPerRadian;
        const int k = bipolar ? 242 : 121;
        int raw = 0;
        if (x < cx) {
            if (a >= 0)
                raw = a > 45 ? 0 : static_cast<int>((45 - a) * static_cast<float>(k));
            else
                raw = static_cast<int>(45 - a) * k;
        } else if (a >= 0) {
            raw = static_cast<int>((225 - a) * static_cast<float>(k));
        } else {
            raw = std::fabs(a) > 45 ? (bipolar ? 65520 : 32765)
                                    : static_cast<int>((225 + std::fabs(a)) * static_cast<float>(k));
        }
        value = bipolar ? BipolarWord(raw) : raw;
        return true;
    }
    default:
        return false;
    }
}

} // namespace morvane::scene
