#pragma once
// One element as its painter sees it: its columns and rectangle, and which of its pictures is
// asked for. At rest and running they are a slot's; for the placement preview they are the edit
// buffer's values (with PlacementKind as the kind) over the placement rectangle, whose right
// and bottom are the drag point and may lie left of or above its left and top.

#include "morvane/scene/ElementColumn.h"
#include "morvane/scene/MorvaneState.h"

#include <string>

namespace morvane::simulation {

enum class Look {
    Rest, // the scene painter, outside RUN
    Preview, // the element the armed tool is about to place
    Running, // the element pass, in RUN
};

class PaintedElement {
public:
    // The element of a slot, at rest or running.
    PaintedElement(scene::MorvaneState& state, int slot, Look look);
    // The element about to be placed.
    static PaintedElement Preview(scene::MorvaneState& state);

    scene::MorvaneState& State() const { return *state_; }
    Look GetLook() const { return look_; }
    bool IsRest() const { return look_ == Look::Rest; }
    bool IsPreview() const { return look_ == Look::Preview; }
    bool IsRunning() const { return look_ == Look::Running; }
    // The slot, or -1 for the preview.
    int Slot() const { return slot_; }
    int Kind() const;

    // A column of the slot, or of the edit buffer for the preview (columns the buffer does not
    // carry read 0 or empty).
    int Column(scene::ElementColumn column) const;
    std::string Text(scene::ElementColumn column) const;

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    // Width and height, negative for a preview dragged left or up.
    int W() const;
    int H() const;
    // Moves the right and bottom edge: into the slot's columns 600 and 700, or into the
    // placement rectangle for the preview.
    void SetBottomRight(int x2, int y2);

    // The PictureStore index of a picture element: its column 3100, or for the preview the
    // index read last (PictureCounter - 1).
    int PictureIndex() const;

private:
    PaintedElement(scene::MorvaneState& state, Look look);

    scene::MorvaneState* state_;
    Look look_;
    int slot_ = -1;
    int x1_ = 0;
    int y1_ = 0;
    int x2_ = 0;
    int y2_ = 0;
};

} // namespace morvane::simulation
