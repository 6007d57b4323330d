// The view's keyboard and cursor, and the erase, wheel and scroll handlers that disarm the
// drawing tool (its outlines are on the window only, and these would leave them behind).
#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/SelectionGeometry.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"

namespace morvane::window {

// Moves the selection by dx, dy scene units, for example a Left arrow moves a selected element
// whose Left is 100 to 99. There are three separate checks: the single edit-mode selection,
// select-all, and group mode. Each is tested on its own, so the flags alone decide which of them
// move anything.
void CMorvaneView::NudgeSelection(int dx, int dy)
{
    scene::ElementTable& table = state_.Elements;
    scene::EditState& edit = state_.Edit;
    scene::SelectionState& selection = edit.Selection;
    const bool nothingArmed = state_.PlacementKind == 0;

    if (selection.OneSelectedFlag == 1 && EditModeOn()) {
        const int slot = selection.SelectedSlot;
        scene::MoveSlot(table, slot, dx, dy);
        selection.SelectionRect = scene::SlotRect(table, slot);
        // The area the selection was painted in is repainted before SelectionPaintRect takes the
        // new rectangle, so the old outline is cleared and the new one is drawn.
        RepaintScene(edit.SelectionPaintRect.Widened(20), false);
        edit.SelectionPaintRect = selection.SelectionRect;
        RepaintScene(edit.SelectionPaintRect.Widened(20), false);
    }
    // Select-all moves every live slot, not only group-marked ones, so the whole view is
    // repainted.
    if (nothingArmed && selection.SelectAllFlag == 1 && selection.GroupFlag == 0) {
        for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot)
            if (table.IsLive(slot))
                scene::MoveSlot(table, slot, dx, dy);
        RepaintAll();
    }
    // Only live slots with GroupMark 1 move. The paint rect is rebuilt from GroupBounds after the
    // move, so the second repaint covers the group where it now is.
    if (nothingArmed && selection.SelectAllFlag == 0 && selection.GroupModeFlag == 1) {
        for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot)
            if (table.IsLive(slot) && table.GroupMark.Get(slot) == 1)
                scene::MoveSlot(table, slot, dx, dy);
        RepaintScene(edit.SelectionPaintRect.Widened(25), false);
        edit.SelectionPaintRect = scene::GroupBounds(table);
        RepaintScene(edit.SelectionPaintRect.Widened(25), false);
    }
}

void CMorvaneView::OnKeyDown(unsigned key, unsigned, unsigned)
{
    scene::EditState& edit = state_.Edit;
    scene::SelectionState& selection = edit.Selection;
    // Stored before anything else because OnKeyUp reads it to end the Ctrl state.
    edit.LastKeyCode = key;
    switch (key) {
    case platform::VK_LEFT:
        NudgeSelection(-1, 0);
        break;
    case platform::VK_RIGHT:
        NudgeSelection(1, 0);
        break;
    case platform::VK_UP:
        NudgeSelection(0, -1);
        break;
    case platform::VK_DOWN:
        NudgeSelection(0, 1);
        break;
    case platform::VK_DELETE:
        if (EditModeOn())
            OnEditCut();
        break;
    case platform::VK_CONTROL:
        // Ctrl on a single element caught inside a group flips that slot's group mark between 0
        // and 1. CtrlDownFlag is set in every mode, and SelectionPress reads it to keep the
        // current selection.
        if (EditModeOn() && selection.OneSelectedFlag == 1 && selection.GroupFlag == 1) {
            scene::ElementTable& table = state_.Elements;
            const int slot = selection.SelectedSlot;
            table.GroupMark.Set(slot, table.GroupMark.Get(slot) == 0 ? 1 : 0);
        }
        edit.CtrlDownFlag = 1;
        break;
    case platform::VK_ESCAPE:
        // Disarms an armed element kind (a drawing tool stays armed).
        if (!OnSetCursor(nullptr, 0, 0))
            SetCursor(platform::StandardCursor::Arrow);
        // OnRButtonDown with the window origin clears PlacementKind and sets the cursor again once
        // the kind is 0. In run mode it also runs StepSelectorsBack at the scene point made from
        // that origin.
        OnRButtonDown(0, { 0, 0 });
        break;
    default:
        break;
    }
}

void CMorvaneView::OnKeyUp(unsigned key, unsigned, unsigned)
{
    // Releasing Ctrl ends the Ctrl state even when another key went down meanwhile.
    if (key == platform::VK_CONTROL || state_.Edit.LastKeyCode == platform::VK_CONTROL)
        state_.Edit.CtrlDownFlag = 0;
}

// Returns true when it has set a cursor; on false the callers fall back to the arrow.
// HandleHoverFlag is cleared first and set only for the edge and corner zones. SelectionPress then
// looks for a handle of HandleSlot instead of a body.
bool CMorvaneView::OnSetCursor(platform::Window*, unsigned hitTest, unsigned)
{
    scene::SelectionState& selection = state_.Edit.Selection;
    selection.HandleHoverFlag = 0;
    // While an element kind or tool is armed, the cross shows only inside the client area.
    if (state_.PlacementKind >= 1 || state_.Edit.DrawingTool >= 1) {
        SetCursor(hitTest == platform::HTCLIENT ? platform::StandardCursor::Cross
                                                : platform::StandardCursor::Arrow);
        return true;
    }
    if (selection.OneSelectedFlag != 1)
        return false;
    // LastPointer holds the scene point plus the scroll offset.
    const platform::Point scroll = GetScrollPosition();
    const scene::ScenePoint pointer { selection.LastPointer.X - scroll.x,
        selection.LastPointer.Y - scroll.y };
    const int zone = scene::CursorZoneAt(selection.SelectionRect, pointer);
    using platform::StandardCursor;
    switch (zone) {
    // Body returns before HandleHoverFlag is set, so a press there moves the element rather than
    // resizing it. A zone outside the listed ones returns false with the flag still 0.
    case scene::Zone::Body:
        SetCursor(StandardCursor::SizeAll);
        return true;
    case scene::Zone::Right:
    case scene::Zone::Left:
        SetCursor(StandardCursor::SizeWE);
        break;
    case scene::Zone::Top:
    case scene::Zone::Bottom:
        SetCursor(StandardCursor::SizeNS);
        break;
    case scene::Zone::TopLeft:
    case scene::Zone::BottomRight:
        SetCursor(StandardCursor::SizeNWSE);
        break;
    case scene::Zone::BottomLeft:
    case scene::Zone::TopRight:
        SetCursor(StandardCursor::SizeNESW);
        break;
    default:
        return false;
    }
    selection.HandleHoverFlag = 1;
    return true;
}

bool CMorvaneView::OnEraseBkgnd(platform::Dc& dc)
{
    // Both repaint flags are set so the next paint redraws the background and the workpieces over
    // the erased area.
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    state_.BackgroundRepaintFlag = 1;
    state_.Workpieces.WorkpieceRepaintFlag = 1;
    Invalidate(false);
    return ScrollView::OnEraseBkgnd(dc);
}

bool CMorvaneView::OnMouseWheel(unsigned flags, int delta, platform::Point point)
{
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    return ScrollView::OnMouseWheel(flags, delta, point);
}

bool CMorvaneView::OnScroll(platform::Orientation bar, unsigned code, int position, bool doScroll)
{
    // Scrolling shifts everything on the window, so the whole view is invalidated before the base
    // class scrolls.
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    Invalidate(false);
    return ScrollView::OnScroll(bar, code, position, doScroll);
}

} // namespace morvane::window
