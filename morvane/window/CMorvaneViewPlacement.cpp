// The place-element commands of the view and the placement of the armed element with the mouse.
#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/ElementType.h"
#include "morvane/scene/PlaceCommands.h"
#include "morvane/scene/Placement.h"
#include "morvane/scene/SceneLoader.h"
#include "morvane/scene/SensorBeam.h"
#include "platform/windows/MessageBox.h"

#include <algorithm>

namespace morvane::window {
namespace {

// A picture file the picture dialogs leave when nothing was chosen.
bool NoPictureChosen(const std::string& path)
{
    return path.empty() || path == ".bmp";
}

} // namespace

void CMorvaneView::OnPlaceElement(const scene::PlaceCommand& command)
{
    state_.IsEditingExisting = 0;
    state_.PlacementKind = 0;
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    state_.Edit.Selection.OneSelectedFlag = 0;

    if (dialogs_->Run(command.Dialog, state_) == platform::IDOK) {
        state_.PlacementKind = command.Kind;
        switch (command.Extra) {
        case scene::PlaceExtra::PhotoVariant:
            state_.EditBuffer.Variant = 1;
            break;
        case scene::PlaceExtra::CustomVariant:
            state_.EditBuffer.Variant = 0;
            break;
        case scene::PlaceExtra::ConveyorDefaultSize:
            state_.ConveyorDefaultSizeFlag = 1;
            break;
        case scene::PlaceExtra::MovingObject:
            // The object's kind asks for more; the kind is armed whatever these answer.
            if (state_.EditBuffer.Shape == 7)
                dialogs_->Run(scene::PropertyDialog::ObjectColor, state_);
            else if (state_.EditBuffer.Shape == 3 || state_.EditBuffer.Shape == 4)
                dialogs_->Run(scene::PropertyDialog::Filling, state_);
            break;
        case scene::PlaceExtra::None:
            break;
        }
    }
    ResetEditState();
}

void CMorvaneView::ResetEditState()
{
    scene::EditState& edit = state_.Edit;
    scene::SelectionState& selection = edit.Selection;
    const int selectAll = selection.SelectAllFlag;
    const int groupMode = selection.GroupModeFlag;
    const int selectedSlot = selection.SelectedSlot;

    edit.ClearSelectionAndPlacement();

    // A drawing tool armed by the calling command stays armed: an erase would disarm it, and
    // a paint under an armed tool leaves the window as it is. So the reset's repaint shows the
    // scene once, before the tool has drawn any outline on the window.
    const bool toolArmed = edit.DrawingTool != scene::DrawingTools::None;
    const auto repaintWhole = [&] {
        state_.BackgroundRepaintFlag = 1;
        if (!toolArmed) {
            Invalidate(true);
            return;
        }
        state_.Workpieces.WorkpieceRepaintFlag = 1;
        showSceneUnderTool_ = true;
        Invalidate(false);
    };
    if (!toolArmed || selection.ClickHitFlag == 1) {
        if (selectAll == 1) {
            repaintWhole();
        } else {
            const scene::SceneRect area
                = scene::BeamWidened(edit.SelectionPaintRect, state_.Elements, selectedSlot);
            state_.BackgroundRepaintFlag = 1;
            showSceneUnderTool_ = showSceneUnderTool_ || toolArmed;
            InvalidateScene(area.Widened(10), false);
        }
    }
    if (groupMode == 1)
        repaintWhole();
}

void CMorvaneView::PlacementPress(scene::ScenePoint p)
{
    if (state_.Modes.EditModeFlag != 1 || state_.PlacementKind < 1)
        return;
    scene::EditState& edit = state_.Edit;
    if (RefuseWhenFull()) {
        state_.PlacementKind = 0;
        state_.BackgroundRepaintFlag = 1;
        Invalidate(false);
        return;
    }
    edit.PlacementRect = { p.X, p.Y, p.X, p.Y };
    edit.PlacementDragSize = {};
    edit.Selection.OneSelectedFlag = 0;
    edit.PreviewHiddenFlag = 0;
    edit.PlacementDragFlag = 1;

    if (state_.PlacementKind == scene::ElementType::Picture) {
        const scene::ElementEditBuffer& buffer = state_.EditBuffer;
        const bool photo = buffer.Variant == 1;
        if (NoPictureChosen(buffer.FileText) || (!photo && NoPictureChosen(buffer.FileText2))) {
            state_.PlacementKind = 0;
            edit.PlacementDragFlag = 0;
            return;
        }
        // The pictures come from the files the dialog opened, which are then closed.
        scene::PictureFiles& files = state_.PictureFile;
        const bool read = scene::LoadElementPictures(state_, buffer.Variant, files.PathOf(0, buffer.FileText),
            files.PathOf(1, buffer.FileText2), *pictures_, *this)
                              .has_value();
        files.CloseAll();
        if (!read) {
            state_.PlacementKind = 0;
            edit.PlacementDragFlag = 0;
        }
    }
}

void CMorvaneView::PlacementDrag(scene::ScenePoint p)
{
    scene::EditState& edit = state_.Edit;
    if ((state_.PlacementKind < 1 && edit.DrawingTool < 1) || edit.PlacementDragFlag != 1
        || state_.Modes.EditModeFlag != 1)
        return;
    // The outline drawn last goes and the new one comes: both areas, widened over what some
    // kinds draw beyond them. The paint adds whatever else the preview covered or covers.
    const bool rodded
        = state_.PlacementKind == scene::ElementType::Actuator && state_.EditBuffer.Variant < 100;
    const bool sillDoor = state_.PlacementKind == scene::ElementType::Door && state_.EditBuffer.Aux3 == 1;
    const auto outlineArea = [&] {
        const scene::SceneRect& r = edit.PlacementRect;
        scene::SceneRect area = scene::SceneRect { std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
            std::max(r.Left, r.Right), std::max(r.Top, r.Bottom) }
                                    .Widened(rodded ? 30 : 2);
        if (sillDoor) {
            area.Right += 8;
            area.Bottom += 23;
        }
        return area;
    };
    const scene::SceneRect previous = outlineArea();
    edit.PlacementRect.Right = p.X;
    edit.PlacementRect.Bottom = p.Y;
    edit.PlacementDragSize = { p.X - edit.PlacementRect.Left, p.Y - edit.PlacementRect.Top };
    const scene::SceneRect next = outlineArea();
    state_.BackgroundRepaintFlag = 1;
    InvalidateScene({ std::min(previous.Left, next.Left), std::min(previous.Top, next.Top),
                        std::max(previous.Right, next.Right), std::max(previous.Bottom, next.Bottom) },
        false);
}

void CMorvaneView::PlacementRelease(scene::ScenePoint p)
{
    scene::EditState& edit = state_.Edit;
    if (state_.Modes.EditModeFlag != 1 || state_.PlacementKind < 1 || edit.PlacementDragFlag != 1)
        return;
    scene::ElementTable& table = state_.Elements;
    const int slot = table.ElementCount;
    scene::PlaceElement(state_, p.X, p.Y, slot);
    table.Deleted.Set(slot, 0);
    table.AdvanceCount();
    edit.PlacementDragFlag = 0;
    edit.PreviewHiddenFlag = 1;
    state_.PlacementKind = 0;
    state_.BackgroundRepaintFlag = 1;
    InvalidateScene(edit.PlacementRect.Widened(2), false);
}

} // namespace morvane::window
