// The view's mouse: the steps of a press, a move and a release in the order the edit-mode
// selection, the placement, the run-mode operation and the drawing tools share them, and the
// right button.
#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/ElementType.h"
#include "morvane/scene/GridSnap.h"
#include "morvane/scene/SelectionGeometry.h"
#include "morvane/scene/SensorBeam.h"
#include "platform/drawing/Dc.h"
#include "platform/timers/MonotonicClock.h"
#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"

#include <algorithm>
#include <cstdio>

namespace morvane::window {
namespace {

using scene::ScenePoint;
using scene::SceneRect;

bool NothingArmed(const scene::MorvaneState& state)
{
    // True only with no element kind and no drawing tool armed. The selection and rubber-band
    // steps do nothing otherwise.
    return state.PlacementKind == 0 && state.Edit.DrawingTool == scene::DrawingTools::None;
}

bool EditMode(const scene::MorvaneState& state)
{
    return state.Modes.EditModeFlag == 1;
}

// The area a selected element covers on the screen: its rectangle and a sensor's beam.
SceneRect PaintArea(const scene::ElementTable& table, int slot, const SceneRect& rect)
{
    return scene::BeamWidened(rect, table, slot);
}

} // namespace

void CMorvaneView::RepaintScene(const SceneRect& rect, bool erase)
{
    // The background layer is marked for redrawing before the rectangle is invalidated. RepaintAll
    // does the same for the whole view.
    state_.BackgroundRepaintFlag = 1;
    InvalidateScene(rect, erase);
}

void CMorvaneView::RepaintAll()
{
    state_.BackgroundRepaintFlag = 1;
    Invalidate(false);
}

bool CMorvaneView::PressSnaps() const
{
    const scene::EditState& edit = state_.Edit;
    // The press point is snapped to the grid while placing, drawing, in select-all or in a group.
    // Otherwise the raw point is used, as for a single-element selection.
    return state_.PlacementKind >= 1 || edit.DrawingTool >= 1 || edit.Selection.SelectAllFlag == 1
        || edit.Selection.GroupFlag == 1;
}

void CMorvaneView::OnLButtonDown(unsigned flags, platform::Point point)
{
    scene::EditState& edit = state_.Edit;
    // Ctrl as it is now, whatever keys went down and up while the view had no focus.
    edit.CtrlDownFlag = (flags & platform::MK_CONTROL) != 0 ? 1 : 0;
    edit.PotDragState = 0;
    // The steps below run in a fixed order. RubberBandStart reads the HitZone and OneSelectedFlag
    // that SelectionPress has just set, and DrawingPress comes last.
    const ScenePoint p = ScenePointOf(point, PressSnaps());
    const platform::Point scroll = GetScrollPosition();
    // The scroll offset is added here and subtracted again in OnSetCursor, so the cursor is judged
    // on the same point the press used.
    edit.Selection.LastPointer = { p.X + scroll.x, p.Y + scroll.y };

    SelectionPress(p);
    PlacementPress(p);
    // The band is kept in window coordinates, that is the scene point less the scroll offset.
    RubberBandStart({ p.X - scroll.x, p.Y - scroll.y });
    if (state_.Modes.InRunMode()) {
        // Releases held back for the tick end before this press, so that what is sent has
        // every click in turn.
        ApplyHeldReleases(false);
        // Records the tick of the press. OnLButtonUp compares it with ticksRun_ to see whether a
        // tick has run since.
        pressTick_ = ticksRun_;
        Operate([p](scene::ElementOperation& operation) { return operation.Press(p); });
    }
    DrawingPress(p);
}

void CMorvaneView::OnMouseMove(unsigned flags, platform::Point point)
{
    // Placement, dragging and the status pane always use the snapped point. Only the cursor uses
    // the point as a press would read it.
    const ScenePoint p = ScenePointOf(point, true);
    const platform::Point scroll = GetScrollPosition();
    const platform::Point window { p.X - scroll.x, p.Y - scroll.y };
    scene::ElementTable& table = state_.Elements;
    // The cursor shows what a press here would do, so it reads the point as the press reads it:
    // off the grid while a single element is selected.
    const ScenePoint pressed = ScenePointOf(point, PressSnaps());
    state_.Edit.Selection.LastPointer = { pressed.X + scroll.x, pressed.Y + scroll.y };
    // The cursor was asked for before the move came, with the point before it: asked again for
    // this point, as the press will ask.
    if ((flags & (platform::MK_LBUTTON | platform::MK_RBUTTON | platform::MK_MBUTTON)) == 0
        && !OnSetCursor(this, platform::HTCLIENT, platform::WM_MOUSEMOVE))
        SetCursor(platform::StandardCursor::Arrow);

    if (EditMode(state_)) {
        char text[64];
        // The pane shows the point plus 5 and the element count, for example scene point 100, 40
        // with 12 elements gives "105, 45 (12)".
        std::snprintf(text, sizeof text, "%d, %d (%d)", p.X + 5, p.Y + 5, table.ElementCount);
        SetPaneText(0, text);
    }
    PlacementDrag(p);
    // False only when ResizeSlot refused the resize, and then the rest of the move is skipped.
    if (!SelectionDrag(p))
        return;

    // The size rules are applied to SelectedSlot after every drag step that returned true. Old and
    // new rectangles are repainted only if the rules changed the rectangle.
    const int selected = state_.Edit.Selection.SelectedSlot;
    const SceneRect before = scene::SlotRect(table, selected);
    scene::ApplySizeRules(table, selected);
    if (scene::SlotRect(table, selected) != before) {
        RepaintScene(before.Widened(10), false);
        RepaintScene(scene::SlotRect(table, selected).Widened(10), false);
    }

    // In run mode, while PotDragState is 1, the element operation follows the pointer and its
    // repaint areas are applied directly, without the input hold bookkeeping of Operate.
    if (state_.Modes.InRunMode() && state_.Edit.PotDragState == 1)
        ApplyRepaint(scene::ElementOperation(state_).Drag(p));
    // A false from DrawingDrag ends the move before the rubber band is updated.
    if (state_.Edit.DrawingTool >= 1 && (flags & platform::MK_LBUTTON) != 0 && !DrawingDrag(window))
        return;
    RubberBandDrag(window);
}

void CMorvaneView::OnLButtonUp(unsigned flags, platform::Point point)
{
    scene::EditState& edit = state_.Edit;
    edit.CtrlDownFlag = (flags & platform::MK_CONTROL) != 0 ? 1 : 0;
    edit.Selection.HandleHoverFlag = 0;
    const ScenePoint p = ScenePointOf(point, true);
    const platform::Point scroll = GetScrollPosition();
    edit.PotDragState = 0;

    SelectionRelease();
    PlacementRelease(p);
    Invalidate(false);
    if (state_.Modes.InRunMode()) {
        // A release in the same tick as its press is kept with that tick instead of being operated
        // now. ApplyHeldReleases runs it later, so the tick has seen the press first.
        if (pressTick_ == ticksRun_)
            heldReleases_.push_back({ p, ticksRun_ });
        else
            Operate([p](scene::ElementOperation& operation) { return operation.Release(p); });
    }
    DrawingRelease({ p.X - scroll.x, p.Y - scroll.y });
    RubberBandRelease(p);
}

// With sentOnly false the search never matches, so every held release runs. With sentOnly true it
// stops at the first release held in the current tick, which stays with all later ones. For
// example, ticks 7 and 8 held at tick 8 run only the 7. Releases leave the list before they are
// operated, in the order they were held.
void CMorvaneView::ApplyHeldReleases(bool sentOnly)
{
    const auto sent = std::find_if(heldReleases_.begin(), heldReleases_.end(),
        [this, sentOnly](const HeldRelease& held) { return sentOnly && held.Tick == ticksRun_; });
    const std::vector<HeldRelease> due(heldReleases_.begin(), sent);
    heldReleases_.erase(heldReleases_.begin(), sent);
    for (const HeldRelease& held : due)
        Operate([&held](scene::ElementOperation& operation) { return operation.Release(held.Point); });
}

void CMorvaneView::OnRButtonDown(unsigned, platform::Point point)
{
    // Right press disarms an element kind and repaints with erase. In run mode it also steps
    // selectors back at the snapped point.
    if (state_.PlacementKind >= 1) {
        state_.PlacementKind = 0;
        if (!OnSetCursor(this, platform::HTCLIENT, 0))
            SetCursor(platform::StandardCursor::Arrow);
        state_.BackgroundRepaintFlag = 1;
        Invalidate(true);
    }
    if (state_.Modes.InRunMode()) {
        const ScenePoint p = ScenePointOf(point, true);
        Operate([p](scene::ElementOperation& operation) { return operation.StepSelectorsBack(p); });
    }
}

void CMorvaneView::OnRButtonUp(unsigned, platform::Point)
{
    // Right release clears the kind, the tool, the selection and the placement, whatever the press
    // did.
    state_.PlacementKind = 0;
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    state_.Edit.ClearSelectionAndPlacement();
    RepaintAll();
}

void CMorvaneView::SelectionPress(ScenePoint p)
{
    if (!EditMode(state_) || !NothingArmed(state_))
        return;
    scene::ElementTable& table = state_.Elements;
    scene::SelectionState& selection = state_.Edit.Selection;
    // A press in group mode counts the live group-marked elements under the point. If it hits
    // none, the group ends and its area is repainted. If it hits one, the press point becomes the
    // anchor for the group drag.
    selection.GroupHitCount = 0;

    if (selection.GroupFlag == 1 && selection.SelectAllFlag == 0 && selection.RubberBandFlag == 0) {
        selection.OneSelectedFlag = 0;
        for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot)
            if (table.IsLive(slot) && table.GroupMark.Get(slot) == 1 && scene::OnElement(table, slot, p)) {
                selection.OneSelectedFlag = 1;
                selection.HitZone = scene::Zone::Body;
                ++selection.GroupHitCount;
            }
        if (selection.GroupHitCount == 0) {
            selection.RubberBandFlag = 0;
            selection.GroupFlag = 0;
            RepaintScene(state_.Edit.SelectionPaintRect.Widened(25), false);
        }
        if (selection.GroupFlag == 1)
            selection.DragAnchor = p;
    }

    // Select-all searches from the last slot down and takes the first live element under the
    // point. Group state is cleared, and the press point is the anchor that SelectionDrag moves
    // from.
    if (selection.SelectAllFlag == 1 && selection.RubberBandFlag == 0) {
        selection.OneSelectedFlag = 0;
        selection.RubberBandFlag = 0;
        selection.GroupFlag = 0;
        selection.GroupModeFlag = 0;
        for (int slot = scene::ElementTable::LastSlot; slot >= 0; --slot)
            if (table.IsLive(slot) && scene::OnElement(table, slot, p)) {
                selection.OneSelectedFlag = 1;
                selection.HitZone = scene::Zone::Body;
                break;
            }
        selection.DragAnchor = p;
    }

    // The single selection runs only outside select-all, with no group element hit and Ctrl not
    // held, so Ctrl keeps the selection there was.
    if (selection.SelectAllFlag != 0 || selection.GroupHitCount != 0 || state_.Edit.CtrlDownFlag != 0)
        return;

    // The single selection: the top element under the point, or a handle of the element the
    // last press caught while the cursor shows a resize arrow.
    selection.OneSelectedFlag = 0;
    selection.RubberBandFlag = 0;
    selection.GroupFlag = 0;
    selection.GroupModeFlag = 0;
    selection.HitZone = scene::Zone::None;
    const bool hover = selection.HandleHoverFlag == 1;
    bool lineMiss = false;
    int caught = -1;
    // Slots are tried in PressOrder and the first one with a zone is caught.
    for (const int slot : scene::PressOrder(table)) {
        const SceneRect rect = scene::SlotRect(table, slot);
        const bool line = table.Type.Get(slot) == scene::ElementType::Line;
        int zone = scene::Zone::None;
        // A horizontal or vertical line is caught within 5 units of its box. A sloped line whose
        // box holds the point but whose angle misses it sets lineMiss.
        if (line && !hover) {
            const bool straight = rect.Left == rect.Right || rect.Top == rect.Bottom;
            if (straight && scene::InBox(rect.Widened(5), p))
                zone = scene::Zone::Body;
            else if (scene::InBox(rect, p) && !scene::OnLineByAngle(table, slot, p))
                lineMiss = true; // caught by its box below, and then nothing is selected
        }
        // While a resize cursor shows, only HandleSlot is tested, and only for a handle. Bodies
        // are not tested then.
        if (zone == scene::Zone::None && hover && slot == selection.HandleSlot)
            zone = scene::HandleZoneAt(rect, p, line);
        if (zone == scene::Zone::None && !hover && scene::OnBody(table, slot, p))
            zone = scene::Zone::Body;
        if (zone != scene::Zone::None) {
            caught = slot;
            selection.HandleSlot = slot;
            selection.OneSelectedFlag = 1;
            selection.HitZone = zone;
            break;
        }
    }

    const ScenePoint snapped
        = state_.Edit.GridSnapOff == 0 ? ScenePoint { scene::GridSnap(p.X), scene::GridSnap(p.Y) } : p;
    selection.ClickHitFlag = selection.HitZone >= 1 ? 1 : 0;
    if (caught < 0)
        return;
    const SceneRect rect = scene::SlotRect(table, caught);
    // The anchor is the snapped press point's offset from the rectangle's top-left. For example, a
    // rectangle from 100, 40 to 160, 70 pressed at 110, 50 gives anchor 10, 10 and size 60, 30.
    // SelectionDrag then puts Left at p.X - 10.
    selection.DragAnchor = { snapped.X - rect.Left, snapped.Y - rect.Top };
    selection.GrabSize = { rect.Right - rect.Left, rect.Bottom - rect.Top };
    // The previous selection's area is repainted before SelectionRect and SelectedSlot change, so
    // its outline is cleared.
    RepaintScene(PaintArea(table, selection.SelectedSlot, selection.SelectionRect).Widened(10), false);
    selection.SelectionRect = rect;
    const int id = table.Id.Get(caught);
    // SelectedSlot takes the element's Id when HoldsSlot accepts it, and otherwise the caught
    // slot.
    selection.SelectedSlot = scene::ElementTable::HoldsSlot(id) ? id : caught;
    state_.Edit.SelectionPaintRect = rect;
    if (!lineMiss) {
        RepaintScene(PaintArea(table, caught, rect).Widened(10), false);
        RepaintScene(selection.RubberBandRect.Widened(10), false);
    } else {
        // A sloped-line miss keeps the rectangle and slot just stored but drops the selection, so
        // nothing is selected and no band starts.
        selection.OneSelectedFlag = 0;
        selection.HitZone = scene::Zone::None;
    }
}

void CMorvaneView::RubberBandStart(platform::Point window)
{
    scene::SelectionState& selection = state_.Edit.Selection;
    // A band starts only from a press that caught nothing in edit mode, with nothing armed, no
    // select-all and no band under way.
    if (!EditMode(state_) || !NothingArmed(state_) || selection.SelectAllFlag != 0
        || selection.RubberBandFlag != 0 || selection.HitZone != 0)
        return;
    // OneSelectedFlag can still be 1 here only when Ctrl kept the last selection.
    if (selection.OneSelectedFlag == 1) {
        // Ctrl kept the selection: no band.
        selection.RubberBandFlag = 0;
        selection.GroupFlag = 0;
        selection.GroupModeFlag = 0;
    } else {
        selection.RubberBandFlag = 1;
        selection.GroupFlag = 0;
        selection.GroupModeFlag = 1;
    }
    RepaintScene(selection.RubberBandRect.Widened(10), false);
    // Start and end are the same window point until the pointer moves.
    state_.Edit.DrawStartPoint = state_.Edit.DrawEndPoint = { window.x, window.y };
    RepaintScene(state_.Edit.SelectionPaintRect.Widened(25), false);
}

bool CMorvaneView::SelectionDrag(ScenePoint p)
{
    scene::ElementTable& table = state_.Elements;
    scene::EditState& edit = state_.Edit;
    scene::SelectionState& selection = edit.Selection;
    // Returns true when there is nothing to drag, so OnMouseMove carries on.
    if (!EditMode(state_) || state_.PlacementKind != 0 || selection.OneSelectedFlag != 1)
        return true;
    const int slot = selection.SelectedSlot;

    if (selection.HitZone == scene::Zone::Body && selection.SelectAllFlag == 0
        && selection.GroupModeFlag == 0) {
        // The rectangle keeps its grabbed size, placed so that the anchor offset stays under the
        // pointer.
        const SceneRect moved { p.X - selection.DragAnchor.X, p.Y - selection.DragAnchor.Y,
            p.X - selection.DragAnchor.X + selection.GrabSize.X,
            p.Y - selection.DragAnchor.Y + selection.GrabSize.Y };
        scene::SetSlotRect(table, slot, moved);
        selection.SelectionRect = moved;
        RepaintScene(PaintArea(table, slot, edit.SelectionPaintRect).Widened(25), false);
        edit.SelectionPaintRect = moved;
        RepaintScene(PaintArea(table, slot, moved).Widened(25), false);
    }
    if (selection.HitZone == scene::Zone::Body && selection.SelectAllFlag == 1 && selection.GroupFlag == 0) {
        // The movement is measured from the last anchor and the anchor then advances. For example,
        // anchor X 100 and pointer 103 moves everything by 3, and the next step measures from 103.
        const int dx = p.X - selection.DragAnchor.X;
        const int dy = p.Y - selection.DragAnchor.Y;
        for (int s = 0; s < scene::ElementTable::SlotCount; ++s)
            if (table.IsLive(s))
                scene::MoveSlot(table, s, dx, dy);
        selection.DragAnchor = p;
        RepaintAll();
    }
    if (selection.HitZone == scene::Zone::Body && selection.SelectAllFlag == 0
        && selection.GroupModeFlag == 1) {
        const int dx = p.X - selection.DragAnchor.X;
        const int dy = p.Y - selection.DragAnchor.Y;
        for (int s = 0; s < scene::ElementTable::SlotCount; ++s)
            if (table.IsLive(s) && table.GroupMark.Get(s) == 1)
                scene::MoveSlot(table, s, dx, dy);
        selection.DragAnchor = p;
        RepaintScene(edit.SelectionPaintRect.Widened(25), false);
        edit.SelectionPaintRect = scene::GroupBounds(table);
        RepaintScene(edit.SelectionPaintRect.Widened(25), false);
    }
    // Zones numbered from Top upward resize the element, from whichever edge or corner the press
    // caught.
    if (selection.SelectAllFlag == 0 && selection.HitZone >= scene::Zone::Top) {
        if (!scene::ResizeSlot(table, slot, selection.HitZone, p, selection.DragAnchor, selection.GrabSize))
            return false;
        selection.SelectionRect = scene::SlotRect(table, slot);
        SceneRect old = PaintArea(table, slot, edit.SelectionPaintRect).Widened(10);
        if (table.Type.Get(slot) == scene::ElementType::Door && table.Aux3.Get(slot) == 1) {
            old.Right += 8;
            old.Bottom += 23;
        }
        RepaintScene(old, false);
        edit.SelectionPaintRect = selection.SelectionRect;
        RepaintScene(PaintArea(table, slot, selection.SelectionRect).Widened(10), false);
    }
    return true;
}

void CMorvaneView::RubberBandDrag(platform::Point window)
{
    scene::EditState& edit = state_.Edit;
    if (edit.Selection.RubberBandFlag != 1 || !EditMode(state_) || !NothingArmed(state_)
        || edit.Selection.SelectAllFlag != 0)
        return;
    // The band grows only to the right and down.
    if (window.x < edit.DrawStartPoint.X || window.y < edit.DrawStartPoint.Y)
        return;
    const platform::Point scroll = GetScrollPosition();
    const auto band = [&](ScenePoint end) {
        return SceneRect { edit.DrawStartPoint.X + scroll.x, edit.DrawStartPoint.Y + scroll.y,
            end.X + scroll.x, end.Y + scroll.y };
    };
    // Old and new bands are changed to scene coordinates by adding the scroll offset, then
    // invalidated one unit wider. The background is not marked for redrawing.
    InvalidateScene(band(edit.DrawEndPoint).Widened(1), false);
    edit.DrawEndPoint = { window.x, window.y };
    InvalidateScene(band(edit.DrawEndPoint).Widened(1), false);
}

void CMorvaneView::SelectionRelease()
{
    scene::SelectionState& selection = state_.Edit.Selection;
    if (!EditMode(state_) || !NothingArmed(state_))
        return;
    selection.HitZone = scene::Zone::None;
    if (selection.OneSelectedFlag == 0 && selection.SelectAllFlag == 1)
        selection.SelectAllFlag = 0;
}

// On release the band becomes the group. Its start is the window start plus scroll and its end is
// the scene release point. With Ctrl held the group flag is set but the marks stay as they were.
void CMorvaneView::RubberBandRelease(ScenePoint p)
{
    scene::EditState& edit = state_.Edit;
    scene::SelectionState& selection = edit.Selection;
    if (selection.RubberBandFlag != 1)
        return;
    const platform::Point scroll = GetScrollPosition();
    selection.RubberBandFlag = 0;
    selection.GroupFlag = 1;
    selection.RubberBandRect
        = { edit.DrawStartPoint.X + scroll.x, edit.DrawStartPoint.Y + scroll.y, p.X, p.Y };
    if (edit.CtrlDownFlag != 0)
        return;
    scene::ElementTable& table = state_.Elements;
    const SceneRect& band = selection.RubberBandRect;
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot)
        if (table.IsLive(slot))
            table.GroupMark.Set(slot, 0);
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot))
            continue;
        const SceneRect r = scene::SlotRect(table, slot);
        // Only elements lying wholly inside the band are marked. For example, a band from 0, 0 to
        // 200, 200 leaves an element reaching to Right 250 unmarked.
        if (r.Left >= band.Left && r.Right <= band.Right && r.Top >= band.Top && r.Bottom <= band.Bottom)
            table.GroupMark.Set(slot, 1);
    }
    edit.SelectionPaintRect = scene::GroupBounds(table);
    state_.BackgroundRepaintFlag = 1;
}

void CMorvaneView::Operate(const std::function<scene::OperationRepaint(scene::ElementOperation&)>& operation)
{
    scene::PlantIo& io = state_.Io;
    // The packed input image is taken before the operation, so HoldChanges can compare it with the
    // image the operation leaves. It receives the sides in use and the clock time in milliseconds.
    const scene::PressHolds::Bytes before = scene::PressHolds::Packed(io.InputBitImage);
    scene::ElementOperation elements(state_);
    ApplyRepaint(operation(elements));
    // The tick times its exchanges on the same clock.
    io.Holds.HoldChanges(before, io.InputBitImage, scene::PlcSidesInUse(state_.Modes, state_.Links),
        GetApp().Clock().NowMicroseconds() / 1000);
}

void CMorvaneView::ApplyRepaint(const scene::OperationRepaint& repaint)
{
    // Each area is invalidated with its own erase setting, and then the whole view is invalidated
    // if the operation asks for it.
    for (const scene::OperationRepaint::Area& area : repaint.Areas)
        InvalidateScene(area.Rect, area.Erase);
    if (repaint.WholeView)
        Invalidate(false);
}

} // namespace morvane::window
