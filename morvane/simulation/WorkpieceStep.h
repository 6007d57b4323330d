#pragma once
// One workpiece's step in the workpiece pass: its rectangle as the stages move it, and the two
// marks of the step (resting: it does not fall; moved: a belt has carried it already).

#include "morvane/scene/MorvaneState.h"
#include "morvane/simulation/RunSupport.h"

#include <string>

namespace morvane::simulation {

struct WorkpieceBox {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

    static WorkpieceBox Of(const scene::WorkpieceTable& workpieces, int k)
    {
        return { workpieces.WpX1.Get(k), workpieces.WpY1.Get(k), workpieces.WpX2.Get(k),
            workpieces.WpY2.Get(k) };
    }
    void StoreInto(scene::WorkpieceTable& workpieces, int k) const
    {
        workpieces.WpX1.Set(k, X1);
        workpieces.WpY1.Set(k, Y1);
        workpieces.WpX2.Set(k, X2);
        workpieces.WpY2.Set(k, Y2);
    }

    bool OverlapsHorizontally(const SlotRect& e) const { return X2 >= e.X1 && X1 <= e.X2; }
    // Its bottom reaches the element's top and its top is at most 12 pixels below it.
    bool InTopBand(const SlotRect& e) const { return Y2 >= e.Y1 && Y1 <= e.Y1 + 12; }
    void SetOnTop(const SlotRect& e)
    {
        const int h = Y2 - Y1;
        Y1 = e.Y1 - h;
        Y2 = e.Y1;
    }
    void Move(int dx, int dy)
    {
        X1 += dx;
        X2 += dx;
        Y1 += dy;
        Y2 += dy;
    }
};

struct StepContext {
    scene::MorvaneState& State;
    int Index;
    WorkpieceBox Box;
    bool Resting = false;
    bool Moved = false;

    // The workpiece leaves the scene; the later stages of this step still see its rectangle.
    void Remove() { State.Workpieces.Remove(Index); }
};

// The picture of a workpiece by its kind (a bottle's or barrel's by its filling); empty for a
// kind or colour outside the tables.
std::string WorkpiecePictureName(const scene::WorkpieceTable& workpieces, int k);

} // namespace morvane::simulation
