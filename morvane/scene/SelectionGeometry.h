#pragma once
// The geometry of the edit-mode mouse: whether a point is on an element (a drawn line also by
// its angle), the eight resize handles around a selection, the zones the cursor shows, moving
// and resizing a slot with their guards, the fixed shapes a few kinds keep whatever is dragged,
// and the bounding box of a group.

#include "morvane/scene/ElementTable.h"
#include "morvane/scene/Geometry.h"

#include <vector>

namespace morvane::scene {

// HitZone values: what a press caught.
namespace Zone {
inline constexpr int None = 0;
inline constexpr int Body = 1;
inline constexpr int Top = 2;
inline constexpr int Right = 3;
inline constexpr int Bottom = 4;
inline constexpr int Left = 5;
inline constexpr int TopLeft = 6;
inline constexpr int TopRight = 7;
inline constexpr int BottomRight = 8;
inline constexpr int BottomLeft = 9;
} // namespace Zone

SceneRect SlotRect(const ElementTable& table, int slot);
void SetSlotRect(ElementTable& table, int slot, const SceneRect& rect);
void MoveSlot(ElementTable& table, int slot, int dx, int dy);

// x1 <= x <= x2 and y1 <= y <= y2, edges included.
bool InBox(const SceneRect& rect, ScenePoint p);
// A point inside a drawn line's box is on the line when its angle from the line's start is
// within 4 degrees of the line's own (single precision, as the line is drawn).
bool OnLineByAngle(const ElementTable& table, int slot, ScenePoint p);
// The hit test of the group and select-all presses: in the box, and for a line on it by angle.
bool OnElement(const ElementTable& table, int slot, ScenePoint p);

// How far from a drawn outline a press still catches it, as for a flat or upright line.
inline constexpr int OutlineReach = 5;
// A single press on the body of a slot: anywhere in its box, but for an unfilled rectangle or
// ellipse only within OutlineReach of the outline, so that what such a frame surrounds can
// still be caught through it.
bool OnBody(const ElementTable& table, int slot, ScenePoint p);

// The live slots in the order a single press tries them: the elements from the highest slot
// down, then the drawing objects likewise, so an element is caught before a shape painted
// under it.
std::vector<int> PressOrder(const ElementTable& table);

// The handle zone (Zone::Top ... Zone::BottomLeft) of a press at `p` around `rect`, tried in the
// order 2 to 9; a line's edge zones reach 5 px further along the edge. Zone::None when none.
int HandleZoneAt(const SceneRect& rect, ScenePoint p, bool line);

// The zone the cursor shows over a selection, in the cursor's own order: the body first, then
// right, top, bottom and left edges, then the top-left, bottom-right, bottom-left and top-right
// corners. Zone::None outside.
int CursorZoneAt(const SceneRect& rect, ScenePoint p);

// Resizes the slot by the handle `zone` to the pointer `p`, with the grab offset `anchor` and
// the size `grab` taken at the press. False (nothing changed) when a guard refuses the move:
// the pointer within 10 px of the opposite edge, or a zero width or height across the handle.
bool ResizeSlot(ElementTable& table, int slot, int zone, ScenePoint p, ScenePoint anchor, ScenePoint grab);

// The fixed shapes of number displays, slanted conveyors and bins, valves and pipes.
void ApplySizeRules(ElementTable& table, int slot);

// The bounding box of the live group members, started at 1920 x 1080 / 0 x 0 and widened over
// the beams of slot and colour sensors.
SceneRect GroupBounds(const ElementTable& table);

} // namespace morvane::scene
