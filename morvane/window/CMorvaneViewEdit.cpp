// The Edit menu of the view (undo, redo, cut, copy, paste, select all, rotation, the grid) and
// property editing by double-click.
#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/EditOperations.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/Placement.h"
#include "morvane/scene/PropertyEditing.h"
#include "morvane/scene/SceneLoader.h"
#include "morvane/scene/SelectionGeometry.h"
#include "morvane/scene/SensorBeam.h"
#include "platform/windows/MessageBox.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace morvane::window {

void CMorvaneView::OnEditUndo()
{
    if (!EditModeOn() || state_.Edit.Selection.OneSelectedFlag != 0)
        return;
    state_.Elements.UndoLast();
    RepaintAll();
}

void CMorvaneView::OnEditRedo()
{
    if (!EditModeOn() || state_.Edit.Selection.OneSelectedFlag != 0)
        return;
    scene::ElementTable& table = state_.Elements;
    // What a Delete of everything removed comes back by Undo alone: in a full scene the count
    // stays on such a slot.
    if (table.Deleted.Get(table.ElementCount) != 1 || table.IsHeldForUndo(table.ElementCount))
        return;
    table.Deleted.Set(table.ElementCount, 0);
    table.AdvanceCount();
    RepaintAll();
}

void CMorvaneView::OnEditCopy()
{
    const scene::SelectionState& selection = state_.Edit.Selection;
    if (state_.PlacementKind != 0 || selection.OneSelectedFlag != 1 || !EditModeOn())
        return;
    state_.Clipboard.FilledFlag = 1;
    scene::CopyToClipboard(state_.Elements, selection.SelectedSlot, state_.Clipboard, true);
    scene::CopyPicturesToClipboard(
        state_.Pictures, state_.Elements, selection.SelectedSlot, state_.Clipboard);
}

void CMorvaneView::OnEditCut()
{
    scene::ElementTable& table = state_.Elements;
    scene::SelectionState& selection = state_.Edit.Selection;
    const bool editMode = EditModeOn();

    // One element.
    if (editMode && selection.GroupFlag == 0 && selection.SelectAllFlag == 0) {
        OnEditCopy();
        if (state_.PlacementKind == 0 && selection.OneSelectedFlag == 1) {
            const int slot = selection.SelectedSlot;
            selection.OneSelectedFlag = 0;
            selection.HitZone = 0;
            table.Deleted.Set(slot, 1);
            scene::CopyToClipboard(table, slot, state_.Clipboard, true);
            selection.SelectionRect = scene::BeamWidened(selection.SelectionRect, table, slot);
            RepaintScene(selection.SelectionRect.Widened(10), true);
        }
    }
    // The group, by the Delete key only (the Cut command is greyed for it): the clipboard holds
    // one element, so it keeps what was copied last rather than some element outside the group.
    if (state_.PlacementKind == 0 && selection.SelectAllFlag == 0 && editMode && selection.GroupFlag == 1) {
        for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot)
            if (table.IsLive(slot) && table.GroupMark.Get(slot) == 1)
                table.Deleted.Set(slot, 1);
        selection.OneSelectedFlag = 0;
        selection.RubberBandFlag = 0;
        selection.GroupFlag = 0;
        selection.GroupModeFlag = 0;
        RepaintScene(selection.RubberBandRect.Widened(10), true);
    }
    // Everything, by the Delete key only as for the group: the clipboard keeps what was copied.
    // Undo brings the scene back, and nothing created before that takes its slots.
    if (state_.PlacementKind == 0 && selection.SelectAllFlag == 1) {
        table.DeleteAll();
        selection.OneSelectedFlag = 0;
        selection.SelectAllFlag = 0;
        RepaintAll();
    }
}

void CMorvaneView::OnEditPaste()
{
    if (!EditModeOn() || state_.Clipboard.FilledFlag != 1 || RefuseWhenFull())
        return;
    scene::SelectionState& selection = state_.Edit.Selection;
    selection.OneSelectedFlag = 0;
    selection.HitZone = 0;
    const platform::Point scroll = GetScrollPosition();
    const int margin = state_.Edit.GridSnapOff == 0 ? 5 : 0;
    scene::ElementTable& table = state_.Elements;
    const int slot = table.ElementCount;
    // A pasted picture element has pictures of its own: another picture chosen for the copy
    // leaves the original as it is.
    std::optional<int> pictureIndex;
    if (state_.Clipboard.Type == scene::ElementType::Picture) {
        pictureIndex = scene::TakePastedPictures(state_.Pictures, table, slot, state_.Clipboard);
        if (!pictureIndex) {
            Message(scene::SceneMessages::PicturesFull);
            return;
        }
    }
    scene::PasteFromClipboard(table, slot, state_.Clipboard, scroll.x + margin, scroll.y + margin);
    if (pictureIndex)
        table.Aux5.Set(slot, *pictureIndex);
    table.AdvanceCount();
    RepaintAll();
}

void CMorvaneView::OnSelectAll()
{
    state_.PlacementKind = 0;
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    state_.Edit.Selection.OneSelectedFlag = 0;
    state_.Edit.Selection.SelectAllFlag = 1;
    RepaintAll();
}

void CMorvaneView::Rotate(bool left)
{
    scene::SelectionState& selection = state_.Edit.Selection;
    if (selection.OneSelectedFlag != 1 || !EditModeOn())
        return;
    scene::ElementTable& table = state_.Elements;
    if (!scene::RotateSlot(table, selection.SelectedSlot, left))
        return;
    selection.SelectionRect = scene::SlotRect(table, selection.SelectedSlot);
    state_.PlacementKind = 0;
    RepaintAll();
}

void CMorvaneView::OnGridOn()
{
    state_.Edit.GridSnapOff = 0;
}

void CMorvaneView::OnGridOff()
{
    state_.Edit.GridSnapOff = 1;
}

void CMorvaneView::OnLButtonDblClk(unsigned, platform::Point)
{
    scene::EditState& edit = state_.Edit;
    scene::SelectionState& selection = edit.Selection;
    if (selection.OneSelectedFlag != 1 || !EditModeOn() || selection.GroupFlag != 0)
        return;
    state_.PlacementKind = 0;
    scene::ElementTable& table = state_.Elements;
    const int slot = selection.SelectedSlot;
    const int type = table.Type.Get(slot);
    const int variant = table.Variant.Get(slot);
    scene::ElementEditBuffer& buffer = state_.EditBuffer;

    if (const std::optional<scene::PropertyDialog> dialog = type == scene::ElementType::Caption
            ? std::optional<scene::PropertyDialog>(scene::PropertyDialog::Caption)
            : scene::DialogForElement(type, variant)) {
        state_.IsEditingExisting = 1;
        scene::LoadEditBuffer(table, slot, buffer);
        const int previousOrientation = table.Orientation.Get(slot);
        // The pictures the element shows need no file to be kept.
        scene::PictureFiles& files = state_.PictureFile;
        files.Held = {};
        if (type == scene::ElementType::Picture) {
            const int index = table.Aux5.Get(slot);
            if (state_.Pictures.First(index))
                files.Held[0] = table.FileText.Get(slot);
            if (variant != 1 && state_.Pictures.Second(index))
                files.Held[1] = table.FileText2.Get(slot);
        }
        const int answer = dialogs_->Run(*dialog, state_);
        const std::array<std::optional<std::string>, 2> held = std::exchange(files.Held, {});
        if (answer == platform::IDOK) {
            state_.PlacementKind = type;
            if (type == scene::ElementType::Motor) {
                // Turned upright a motor grows, laid down again it shrinks.
                const int now = buffer.Orientation;
                const long long y1 = table.Y1.Get(slot);
                const long long height = table.Y2.Get(slot) - y1;
                if ((previousOrientation == 0 && now == 1) || (previousOrientation == 2 && now == 3))
                    table.Y2.Set(slot, static_cast<int>(y1 + height + height * 3 / 4));
                else if ((previousOrientation == 1 && now == 0) || (previousOrientation == 3 && now == 2))
                    table.Y2.Set(slot, static_cast<int>(y1 + height / 2));
            } else if (type == scene::ElementType::Feeder) {
                if (buffer.Shape == 7)
                    dialogs_->Run(scene::PropertyDialog::ObjectColor, state_);
                if (buffer.Shape == 3 || buffer.Shape == 4) {
                    state_.IsEditingExisting = 1;
                    dialogs_->Run(scene::PropertyDialog::Filling, state_);
                }
                state_.PlacementKind = type;
            } else if (type == scene::ElementType::Picture) {
                state_.PlacementKind = 0;
                // The pictures come from the files the dialog opened, which are then closed; one
                // the element shows already and the dialog left as it was is kept.
                const auto from
                    = [&](std::size_t which, const std::string& name) -> std::optional<std::string> {
                    if (!files.File[which].Open && held[which] == name)
                        return std::nullopt;
                    return files.PathOf(static_cast<int>(which), name);
                };
                const bool read = scene::ReloadElementPictures(state_, table.Aux5.Get(slot), variant,
                    from(0, buffer.FileText), from(1, buffer.FileText2), *pictures_, *this);
                files.CloseAll();
                if (!read)
                    return;
                table.Deleted.Set(slot, 0);
                table.Type.Set(slot, scene::ElementType::Picture);
                table.Name.Set(slot, buffer.Name);
                // What its own dialog shows, and no more: a photo keeps its record free of the
                // bit and second picture a custom element's dialog left in the buffer.
                for (const scene::ElementColumn column : scene::ColumnsShownByDialog(type, variant)) {
                    if (scene::IsTextColumn(column))
                        table.SetText(column, slot, buffer.GetText(column));
                    else
                        table.Set(column, slot, buffer.Get(column));
                }
                edit.PlacementDragFlag = 0;
                selection.HitZone = 0;
                RepaintAll();
                return;
            } else if (type == scene::ElementType::Caption) {
                table.Type.Set(slot, scene::ElementType::Caption);
                table.X2.Set(slot, table.X1.Get(slot) + scene::CaptionWidth(edit.CaptionText));
                table.ParamText.Set(slot, edit.CaptionText);
                table.Variant.Set(slot, static_cast<int>(edit.DrawingColour));
            }
        }
        if (type == scene::ElementType::Caption) {
            selection.OneSelectedFlag = 0;
            edit.PlacementDragFlag = 0;
            edit.PreviewHiddenFlag = 0;
            selection.SelectAllFlag = 0;
            selection.RubberBandFlag = 0;
            selection.GroupFlag = 0;
            selection.GroupModeFlag = 0;
        }
    }

    selection.SelectionRect = scene::SlotRect(table, slot);
    edit.PlacementRect.Left = table.X1.Get(slot);
    edit.PlacementRect.Top = table.Y1.Get(slot);
    edit.PlacementDragFlag = 0;
    selection.HitZone = 0;
    if (state_.PlacementKind != scene::ElementType::Caption)
        scene::PlaceElement(state_, table.X2.Get(slot), table.Y2.Get(slot), slot);
    state_.PlacementKind = 0;
    RepaintAll();
}

} // namespace morvane::window
