// The drawing tools and the colour palette: the commands that arm a tool or choose the colour,
// the inverted outlines a tool draws straight on the window while it is dragged, and the
// drawing objects its release stores in the element table.
#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/BackgroundPalette.h"
#include "morvane/scene/EditOperations.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SelectionGeometry.h"
#include "platform/dialogs/ColourDialog.h"
#include "platform/windows/ClientDc.h"
#include "platform/windows/MessageBox.h"

#include <algorithm>

namespace morvane::window {
namespace {

namespace Tools = scene::DrawingTools;
using scene::ScenePoint;

// Rectangle through FilledEllipse must stay contiguous tool numbers; the Kinds table in
// DrawingRelease is indexed by tool - Rectangle and expects the order Rectangle, Ellipse,
// FilledRectangle, FilledEllipse.
bool IsShapeTool(int tool)
{
    return tool >= Tools::Rectangle && tool <= Tools::FilledEllipse;
}

// The diagonal a line follows, from the direction of the drag: 1 right and down, 2 left and
// down, 3 left and up, 4 right and up.
int DiagonalCode(ScenePoint from, ScenePoint to)
{
    // An equal coordinate counts as rightward or downward. For example, from (10,10) to (4,20) is
    // leftward and downward, so the code is 2.
    const bool rightward = to.X >= from.X;
    const bool downward = to.Y >= from.Y;
    if (rightward)
        return downward ? 1 : 4;
    return downward ? 2 : 3;
}

} // namespace

// Disarms placement, selection and any drawing tool. It then asks for the background and the
// workpieces to be painted again and erases the whole window.
void CMorvaneView::OnRefresh()
{
    state_.IsEditingExisting = 0;
    state_.PlacementKind = 0;
    state_.Edit.Selection.OneSelectedFlag = 0;
    state_.Edit.DrawingTool = Tools::None;
    state_.Edit.Selection.SelectAllFlag = 0;
    state_.BackgroundRepaintFlag = 1;
    state_.Workpieces.WorkpieceRepaintFlag = 1;
    Invalidate(true);
}

void CMorvaneView::OnDrawTool(int tool)
{
    // The colour pick is armed without clearing placement or the selection, so whatever was
    // selected stays selected while a colour is picked.
    if (tool == Tools::ColourPick) {
        state_.Edit.DrawingTool = tool;
        return;
    }
    state_.IsEditingExisting = 0;
    state_.PlacementKind = 0;
    state_.Edit.Selection.OneSelectedFlag = 0;
    state_.Edit.DrawingTool = tool;
    ResetEditState();
}

// The caption text is cleared first so the dialog starts empty. The Text tool is armed only on OK,
// but the selection and placement state are reset either way.
void CMorvaneView::OnDrawText()
{
    scene::EditState& edit = state_.Edit;
    state_.IsEditingExisting = 0;
    state_.PlacementKind = 0;
    edit.Selection.OneSelectedFlag = 0;
    edit.CaptionText.clear();
    if (dialogs_->Run(scene::PropertyDialog::Caption, state_) == platform::IDOK)
        edit.DrawingTool = Tools::Text;
    edit.Selection.OneSelectedFlag = 0;
    edit.PlacementDragFlag = 0;
    edit.PreviewHiddenFlag = 0;
    edit.Selection.SelectAllFlag = 0;
    edit.Selection.RubberBandFlag = 0;
    edit.Selection.GroupFlag = 0;
    edit.Selection.GroupModeFlag = 0;
    ResetEditState();
}

void CMorvaneView::OnPaletteColor(std::uint32_t colour)
{
    state_.Edit.DrawingColour = colour;
}

void CMorvaneView::OnChooseColor()
{
    // The dialog opens on the current drawing colour; a cancel keeps that colour.
    platform::ColourDialog dialog(GetApp(), state_.Edit.DrawingColour);
    if (dialog.DoModal() == platform::IDOK)
        state_.Edit.DrawingColour = dialog.GetColor();
}

void CMorvaneView::AdvanceAfterCreation()
{
    state_.Elements.AdvanceCount();
}

void CMorvaneView::DrawingPress(ScenePoint p)
{
    scene::EditState& edit = state_.Edit;
    // Presses outside edit mode, or with a tool number below 1, are ignored.
    if (!EditModeOn() || edit.DrawingTool < 1)
        return;
    const platform::Point scroll = GetScrollPosition();
    // Both points are stored in window coordinates, because the outlines are drawn on the window.
    // For example, a press at scene (50,300) with scroll (0,200) gives (50,100).
    edit.DrawStartPoint = edit.DrawEndPoint = { p.X - scroll.x, p.Y - scroll.y };
    // From here on the window carries the tool's outlines.
    showSceneUnderTool_ = false;
    if (edit.DrawingTool != Tools::Text)
        return;
    // The caption goes where the press was, at once.
    if (RefuseWhenFull()) {
        edit.DrawingTool = Tools::None;
        return;
    }
    // The caption takes slot ElementCount at the scene point itself. It is 17 pixels high, its
    // width comes from the text, and its colour is kept in Variant.
    scene::ElementTable& table = state_.Elements;
    const int slot = table.ElementCount;
    table.Id.Set(slot, slot);
    table.Deleted.Set(slot, 0);
    table.Type.Set(slot, scene::ElementType::Caption);
    scene::SetSlotRect(table, slot, { p.X, p.Y, p.X + scene::CaptionWidth(edit.CaptionText), p.Y + 17 });
    table.Variant.Set(slot, static_cast<int>(edit.DrawingColour));
    table.ParamText.Set(slot, edit.CaptionText);
    // Invalidated without erasing; AdvanceAfterCreation then moves the count past the new slot.
    InvalidateScene(scene::SlotRect(table, slot), false);
    AdvanceAfterCreation();
    edit.DrawingTool = Tools::None;
}

void CMorvaneView::DrawToolOutline(platform::Dc& dc, ScenePoint end)
{
    const scene::EditState& edit = state_.Edit;
    const ScenePoint start = edit.DrawStartPoint;
    switch (edit.DrawingTool) {
    case Tools::Line:
        dc.MoveTo(start.X, start.Y);
        dc.LineTo(end.X, end.Y);
        break;
    // Drawn as four lines rather than with Rectangle, so the current brush does not fill the
    // inside of an outline.
    case Tools::Rectangle:
        dc.MoveTo(start.X, start.Y);
        dc.LineTo(end.X, start.Y);
        dc.LineTo(end.X, end.Y);
        dc.LineTo(start.X, end.Y);
        dc.LineTo(start.X, start.Y);
        break;
    case Tools::Ellipse:
    case Tools::FilledEllipse:
        dc.Ellipse(start.X, start.Y, end.X, end.Y);
        break;
    case Tools::FilledRectangle:
        dc.Rectangle(start.X, start.Y, end.X, end.Y);
        break;
    // Text, Fill and ColourPick have no outline.
    default:
        break;
    }
}

bool CMorvaneView::DrawingDrag(platform::Point window)
{
    scene::EditState& edit = state_.Edit;
    const int tool = edit.DrawingTool;
    // Other tools let the drag go on without drawing anything.
    if (tool != Tools::Line && !IsShapeTool(tool))
        return true;
    // A shape may only grow right and down from its start; a drag above or left of it ends the
    // move.
    if (IsShapeTool(tool) && (window.x < edit.DrawStartPoint.X || window.y < edit.DrawStartPoint.Y))
        return false;
    // Over the plain background the outline shows in the drawing colour; drawn twice it goes.
    const std::uint32_t background = scene::BackgroundFill(state_.Settings.BackgroundColour);
    platform::ClientDc dc(*this);
    dc.SetRop2(platform::Rop2::NotXorPen);
    // Under NotXorPen the pixel becomes ~(pen ^ dest). With pen ~(C ^ B) over background B this
    // gives C, the drawing colour. The mask keeps only the low 24 bits.
    dc.SelectPen({ platform::PenStyle::Solid, 1, ~(edit.DrawingColour ^ background) & 0xFFFFFFu });
    if (tool == Tools::FilledRectangle || tool == Tools::FilledEllipse)
        dc.SelectBrush(platform::Brush::SolidBrush(edit.DrawingColour));
    // The previous outline is drawn again to remove it, then the new one is drawn and its end
    // point remembered.
    DrawToolOutline(dc, edit.DrawEndPoint);
    DrawToolOutline(dc, { window.x, window.y });
    edit.DrawEndPoint = { window.x, window.y };
    return true;
}

void CMorvaneView::DrawingRelease(platform::Point window)
{
    scene::EditState& edit = state_.Edit;
    const int tool = edit.DrawingTool;
    if (!EditModeOn() || tool < 1)
        return;
    const platform::Point scroll = GetScrollPosition();
    const ScenePoint start = edit.DrawStartPoint;
    const ScenePoint end = edit.DrawEndPoint;
    // A click with a line or shape tool (after the grid, no drag) would store an object nobody
    // can see or select.
    if ((tool == Tools::Line || IsShapeTool(tool)) && end == start)
        return;
    scene::ElementTable& table = state_.Elements;
    // Fills the next free slot with the element and its colour, then advances ElementCount. The
    // slot is returned so that extra columns can be set afterwards.
    const auto store = [&](int type, const scene::SceneRect& rect) {
        const int slot = table.ElementCount;
        table.Id.Set(slot, slot);
        table.Deleted.Set(slot, 0);
        table.Type.Set(slot, type);
        scene::SetSlotRect(table, slot, rect);
        table.Variant.Set(slot, static_cast<int>(edit.DrawingColour));
        AdvanceAfterCreation();
        return slot;
    };

    if (tool == Tools::Line) {
        if (RefuseWhenFull())
            return;
        // The line's rectangle is normalised and turned back into scene coordinates, while its
        // direction goes to Area. For example, start (40,30), end (10,60) and scroll (0,100) give
        // (10,130,40,160) with code 2.
        const int slot = store(scene::ElementType::Line,
            { std::min(start.X, end.X) + scroll.x, std::min(start.Y, end.Y) + scroll.y,
                std::max(start.X, end.X) + scroll.x, std::max(start.Y, end.Y) + scroll.y });
        table.Area.Set(slot, DiagonalCode(start, end));
    } else if (IsShapeTool(tool)) {
        // A shape whose end lies above or left of its start is not stored. The line and shape
        // tools stay armed after a release so that more can be drawn.
        if (end.X < start.X || end.Y < start.Y || RefuseWhenFull())
            return;
        static constexpr int Kinds[]
            = { scene::ElementType::RectangleOutline, scene::ElementType::EllipseOutline,
                  scene::ElementType::FilledRectangle, scene::ElementType::FilledEllipse };
        // No normalising is needed here, because end is at least start on both axes.
        store(Kinds[tool - Tools::Rectangle],
            { start.X + scroll.x, start.Y + scroll.y, end.X + scroll.x, end.Y + scroll.y });
    } else if (tool == Tools::Fill) {
        if (RefuseWhenFull()) {
            edit.DrawingTool = Tools::None;
            return;
        }
        {
            platform::ClientDc dc(*this);
            dc.SelectBrush(platform::Brush::SolidBrush(edit.DrawingColour));
            // Flood-fills on the window the surface of the colour found under the release point.
            // The stored FillPoint is a zero-size rectangle at the press point.
            dc.ExtFloodFill(
                window.x, window.y, dc.GetPixel(window.x, window.y), platform::FloodFillType::Surface);
        }
        store(scene::ElementType::FillPoint,
            { start.X + scroll.x, start.Y + scroll.y, start.X + scroll.x, start.Y + scroll.y });
        edit.DrawingTool = Tools::None;
    } else if (tool == Tools::ColourPick) {
        // The colour is read from the window at the press point. With an empty surface, or an
        // invalid reading, the drawing colour stays as it is; either way the tool is disarmed.
        const platform::Colour picked = Surface().IsEmpty()
            ? platform::ClrInvalid
            : platform::ClientDc(*this).GetPixel(start.X, start.Y);
        if (picked != platform::ClrInvalid)
            edit.DrawingColour = picked;
        edit.DrawingTool = Tools::None;
    }
}

} // namespace morvane::window
