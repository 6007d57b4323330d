#pragma once
// What the edit-mode mouse has caught: the single selection, select-all, the rubber-band group
// (whose members carry 1 in column 2700) and the drag under way. All 0 at start.

#include "morvane/scene/Geometry.h"

namespace morvane::scene {

struct SelectionState {
    int OneSelectedFlag = 0; // the current press caught an element
    int SelectedSlot = 0; // slot of the single selection (always a valid slot index)
    SceneRect SelectionRect; // scene coordinates
    int SelectAllFlag = 0;
    int GroupFlag = 0; // a rubber-band group exists
    int GroupModeFlag = 0; // drags and arrow keys act on the group
    int RubberBandFlag = 0; // a selection rubber band is being dragged
    SceneRect RubberBandRect; // the last released band
    int HitZone = 0; // 0 nothing, 1 body, 2-9 edges and corners
    int HandleHoverFlag = 0; // the pointer is over a resize handle of the selection
    int HandleSlot = 0; // slot last caught by a single-selection press
    int GroupHitCount = 0;
    int ClickHitFlag = 0; // the last single-selection press caught a body or handle
    ScenePoint DragAnchor;
    ScenePoint GrabSize; // width and height at the press
    ScenePoint LastPointer;
};

} // namespace morvane::scene
