#include "morvane/scene/SelectionGeometry.h"

#include "morvane/scene/ElementType.h"
#include "morvane/scene/SensorBeam.h"

#include <algorithm>
#include <cmath>

namespace morvane::scene {
namespace {

// Radians to degrees as the editor has always divided them.
constexpr float DegreesPerRadian = 0.017453277777777776f;

float AngleDegrees(float rise, float run)
{
    // A zero run gives an infinity, whose arc tangent is 90 degrees either way.
    return std::atan(rise / run) / DegreesPerRadian;
}

bool Between(int v, int low, int high)
{
    return low <= v && v <= high;
}

bool IsSlanted(int conveyorStyle)
{
    switch (conveyorStyle) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
        return true;
    default:
        return false;
    }
}

bool NearRectangleOutline(const SceneRect& r, ScenePoint p)
{
    if (!InBox(r.Widened(OutlineReach), p))
        return false;
    const bool inside = Between(p.X, r.Left + OutlineReach + 1, r.Right - OutlineReach - 1)
        && Between(p.Y, r.Top + OutlineReach + 1, r.Bottom - OutlineReach - 1);
    return !inside;
}

// Between the ellipses OutlineReach outside and inside the drawn one: on the axes exactly
// OutlineReach from the outline, and close to it elsewhere. An ellipse too thin for an inside
// is caught across its box too: the outer ellipse leaves out the corners of a flat one's box,
// which lie within a few pixels of its ends.
bool NearEllipseOutline(const SceneRect& r, ScenePoint p)
{
    const double a = (r.Right - r.Left) / 2.0;
    const double b = (r.Bottom - r.Top) / 2.0;
    const double dx = p.X - (r.Left + a);
    const double dy = p.Y - (r.Top + b);
    const auto measure = [&](double ra, double rb) { return (dx * dx) / (ra * ra) + (dy * dy) / (rb * rb); };
    const bool withinOuter = measure(a + OutlineReach, b + OutlineReach) <= 1;
    if (a <= OutlineReach || b <= OutlineReach)
        return withinOuter || InBox(r, p);
    return withinOuter && measure(a - OutlineReach, b - OutlineReach) >= 1;
}

} // namespace

SceneRect SlotRect(const ElementTable& table, int slot)
{
    return { table.X1.Get(slot), table.Y1.Get(slot), table.X2.Get(slot), table.Y2.Get(slot) };
}

void SetSlotRect(ElementTable& table, int slot, const SceneRect& rect)
{
    table.X1.Set(slot, rect.Left);
    table.Y1.Set(slot, rect.Top);
    table.X2.Set(slot, rect.Right);
    table.Y2.Set(slot, rect.Bottom);
}

void MoveSlot(ElementTable& table, int slot, int dx, int dy)
{
    const SceneRect r = SlotRect(table, slot);
    SetSlotRect(table, slot, { r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy });
}

bool InBox(const SceneRect& rect, ScenePoint p)
{
    return Between(p.X, rect.Left, rect.Right) && Between(p.Y, rect.Top, rect.Bottom);
}

bool OnLineByAngle(const ElementTable& table, int slot, ScenePoint p)
{
    const SceneRect r = SlotRect(table, slot);
    const int code = table.Area.Get(slot);
    const float w = static_cast<float>(r.Right - r.Left);
    const float h = static_cast<float>(r.Bottom - r.Top);
    const float dx = static_cast<float>(p.X - r.Left);
    float lineAngle = 0;
    float pointAngle = 0;
    if (code == 1 || code == 3 || code == 2 || code == 4) {
        const float dy = static_cast<float>(code == 1 || code == 3 ? p.Y - r.Top : r.Bottom - p.Y);
        lineAngle = AngleDegrees(h, w);
        pointAngle = AngleDegrees(dy, dx);
    }
    // 0/0 gives no angle, and no comparison with it holds.
    return pointAngle - 4 <= lineAngle && lineAngle <= pointAngle + 4;
}

bool OnElement(const ElementTable& table, int slot, ScenePoint p)
{
    if (!InBox(SlotRect(table, slot), p))
        return false;
    return table.Type.Get(slot) != ElementType::Line || OnLineByAngle(table, slot, p);
}

bool OnBody(const ElementTable& table, int slot, ScenePoint p)
{
    const SceneRect r = SlotRect(table, slot);
    // A box turned inside out holds no point, as before.
    if (r.Left > r.Right || r.Top > r.Bottom)
        return false;
    switch (table.Type.Get(slot)) {
    case ElementType::RectangleOutline:
        return NearRectangleOutline(r, p);
    case ElementType::EllipseOutline:
        return NearEllipseOutline(r, p);
    default:
        return InBox(r, p);
    }
}

std::vector<int> PressOrder(const ElementTable& table)
{
    std::vector<int> order;
    for (const bool drawings : { false, true })
        for (int slot = ElementTable::LastSlot; slot >= 0; --slot)
            if (table.IsLive(slot) && IsDrawingObject(table.Type.Get(slot)) == drawings)
                order.push_back(slot);
    return order;
}

int HandleZoneAt(const SceneRect& r, ScenePoint p, bool line)
{
    const int reach = line ? 5 : 0;
    const bool alongX = Between(p.X, r.Left - reach, r.Right + reach);
    const bool alongY = Between(p.Y, r.Top - reach, r.Bottom + reach);
    const bool above = Between(p.Y, r.Top - 10, r.Top);
    const bool below = Between(p.Y, r.Bottom, r.Bottom + 10);
    const bool leftOf = Between(p.X, r.Left - 10, r.Left);
    const bool rightOf = Between(p.X, r.Right, r.Right + 10);
    if (above && alongX)
        return Zone::Top;
    if (rightOf && alongY)
        return Zone::Right;
    if (below && alongX)
        return Zone::Bottom;
    if (leftOf && alongY)
        return Zone::Left;
    if (leftOf && above)
        return Zone::TopLeft;
    if (rightOf && above)
        return Zone::TopRight;
    if (rightOf && below)
        return Zone::BottomRight;
    if (leftOf && below)
        return Zone::BottomLeft;
    return Zone::None;
}

int CursorZoneAt(const SceneRect& r, ScenePoint p)
{
    const bool acrossX = Between(p.X, r.Left, r.Right);
    const bool acrossY = Between(p.Y, r.Top, r.Bottom);
    const bool above = Between(p.Y, r.Top - 10, r.Top);
    const bool below = Between(p.Y, r.Bottom, r.Bottom + 10);
    const bool leftOf = Between(p.X, r.Left - 10, r.Left);
    const bool rightOf = Between(p.X, r.Right, r.Right + 10);
    if (acrossX && acrossY)
        return Zone::Body;
    if (rightOf && acrossY)
        return Zone::Right;
    if (above && acrossX)
        return Zone::Top;
    if (below && acrossX)
        return Zone::Bottom;
    if (leftOf && acrossY)
        return Zone::Left;
    if (leftOf && above)
        return Zone::TopLeft;
    if (rightOf && below)
        return Zone::BottomRight;
    if (leftOf && below)
        return Zone::BottomLeft;
    if (rightOf && above)
        return Zone::TopRight;
    return Zone::None;
}

bool ResizeSlot(ElementTable& table, int slot, int zone, ScenePoint p, ScenePoint anchor, ScenePoint grab)
{
    SceneRect r = SlotRect(table, slot);
    const bool flat = r.Top == r.Bottom;
    const bool thin = r.Left == r.Right;
    const bool nearBottom = p.Y >= r.Bottom - 10;
    const bool nearTop = p.Y <= r.Top + 10;
    const bool nearRight = p.X >= r.Right - 10;
    const bool nearLeft = p.X <= r.Left + 10;
    const int left = p.X - anchor.X;
    const int top = p.Y - anchor.Y;
    const int right = p.X - anchor.X + grab.X;
    const int bottom = p.Y - anchor.Y + grab.Y;
    switch (zone) {
    case Zone::Top:
        if (nearBottom || flat)
            return false;
        r.Top = top;
        break;
    case Zone::Right:
        if (nearLeft || thin)
            return false;
        r.Right = right;
        break;
    case Zone::Bottom:
        if (nearTop || flat)
            return false;
        r.Bottom = bottom;
        break;
    case Zone::Left:
        if (nearRight || thin)
            return false;
        r.Left = left;
        break;
    case Zone::TopLeft:
        if (nearBottom || nearRight || flat || thin)
            return false;
        r.Left = left;
        r.Top = top;
        break;
    case Zone::TopRight:
        if (nearBottom || nearLeft || flat || thin)
            return false;
        r.Top = top;
        r.Right = right;
        break;
    case Zone::BottomRight:
        if (nearLeft || nearTop || flat || thin)
            return false;
        r.Right = right;
        r.Bottom = bottom;
        break;
    case Zone::BottomLeft:
        if (nearTop || nearRight || flat || thin)
            return false;
        r.Left = left;
        r.Bottom = bottom;
        break;
    default:
        return true;
    }
    SetSlotRect(table, slot, r);
    return true;
}

void ApplySizeRules(ElementTable& table, int slot)
{
    if (!table.IsLive(slot))
        return;
    SceneRect r = SlotRect(table, slot);
    const int style = table.Option.Get(slot);
    const int orientation = table.Orientation.Get(slot);
    const int shape = table.Shape.Get(slot);
    switch (table.Type.Get(slot)) {
    case ElementType::GraphicDisplay:
    case ElementType::Potentiometer:
        if (style == 3) {
            r.Right = r.Left + 90;
            r.Bottom = r.Top + 27;
        }
        break;
    case ElementType::Conveyor:
        if (IsSlanted(orientation))
            r.Bottom = r.Top + (r.Right - r.Left);
        break;
    case ElementType::StorageBin:
        if (orientation == 1 || orientation == 2)
            r.Bottom = r.Top + (r.Right - r.Left);
        break;
    case ElementType::Valve:
        if (shape == 0) {
            r.Right = r.Left + 30;
            r.Bottom = r.Top + 40;
        } else if (shape == 1) {
            r.Right = r.Left + 40;
            r.Bottom = r.Top + 30;
        }
        break;
    case ElementType::Pipe:
        if (shape == 0) {
            r.Bottom = r.Top + 10;
        } else if (shape == 1) {
            r.Right = r.Left + 10;
        } else if (shape == 2) {
            r.Right = r.Left + 20;
            r.Bottom = r.Top + 20;
        }
        break;
    default:
        return;
    }
    SetSlotRect(table, slot, r);
}

SceneRect GroupBounds(const ElementTable& table)
{
    SceneRect box { 1920, 1080, 0, 0 };
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot) || table.GroupMark.Get(slot) != 1)
            continue;
        const SceneRect r = BeamWidened(SlotRect(table, slot), table, slot);
        box.Left = std::min(box.Left, r.Left);
        box.Top = std::min(box.Top, r.Top);
        box.Right = std::max(box.Right, r.Right);
        box.Bottom = std::max(box.Bottom, r.Bottom);
    }
    return box;
}

} // namespace morvane::scene
