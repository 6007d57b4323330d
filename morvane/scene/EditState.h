#pragma once
// The edit state of the view beside the selection: the grid, the placement drag, the armed
// drawing tool with its colour and caption, the keyboard and the potentiometer drag.

#include "morvane/scene/Geometry.h"
#include "morvane/scene/SelectionState.h"

#include <cstdint>
#include <string>

namespace morvane::scene {

// Codes of DrawingTool.
namespace DrawingTools {
inline constexpr int None = 0;
inline constexpr int Line = 2;
inline constexpr int Rectangle = 3;
inline constexpr int Ellipse = 4;
inline constexpr int FilledRectangle = 5;
inline constexpr int FilledEllipse = 6;
inline constexpr int Fill = 7;
inline constexpr int ColourPick = 8;
inline constexpr int Text = 9;
} // namespace DrawingTools

struct EditState {
    SelectionState Selection;
    SceneRect SelectionPaintRect; // the area last painted for the selection
    int GridSnapOff = 0; // 0: positions snap to the 10-pixel grid

    // The placement drag: left and top are the anchor, right and bottom the current corner.
    SceneRect PlacementRect;
    int PlacementDragFlag = 0;
    ScenePoint PlacementDragSize;
    int PreviewHiddenFlag = 0; // 1 after a placement: no preview until the next press

    ScenePoint DrawStartPoint; // window coordinates
    ScenePoint DrawEndPoint;
    int DrawingTool = DrawingTools::None;
    std::uint32_t DrawingColour = 0; // a COLORREF: red in the low byte
    std::string CaptionText; // at most 50 characters

    int CtrlDownFlag = 0;
    unsigned LastKeyCode = 0;

    int PotDragState = 0; // 0 idle, 1 slide or knob held, 2/3 a number-entry button held
    ScenePoint RotaryDragPoint;

    // Nothing selected, no band or group under way, no placement drag; the group marks stay.
    void ClearSelectionAndPlacement()
    {
        Selection.OneSelectedFlag = 0;
        Selection.SelectAllFlag = 0;
        Selection.RubberBandFlag = 0;
        Selection.GroupFlag = 0;
        Selection.GroupModeFlag = 0;
        PlacementDragFlag = 0;
        PreviewHiddenFlag = 0;
        PlacementRect = {};
        Selection.SelectionRect = {};
        Selection.SelectedSlot = 0;
    }
};

} // namespace morvane::scene
