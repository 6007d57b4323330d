#pragma once
// The moving workpieces that feeders put into the running scene: 100 entries as parallel
// arrays. WpKind 10 marks an empty entry (also one whose workpiece has left the scene); 0 to 9
// is the object kind copied from the feeder (0 paper box ... 9 car).
//
// Where the simulation knows a field by another name: WpColour is WorkpieceColour, WpFillLevel
// FillAmount, WpFillLimit FillCapacity (the filling target), WpFilled FilledFlag, WpHeld
// CarriedFlag, WpCarryOffsetX and WpOffsetY the CarryOffsetX and CarryOffsetY its carrier keeps
// (a cup's or gripper's from the workpiece's left and top edges, an axis's from its carriage's
// reference point), NextFeederSlot NextWorkpieceSlot. WpCarrier is the element slot that carries
// the workpiece, -1 for none: a carrier moves only what it carries. WpHeld is 1 exactly while it
// has one (SetCarrier keeps the two together), and a held workpiece does not fall.
// WpExtendedEndMark and WpRetractedEndMark are a symbol pneumatic axis's marks that it has
// made its once-only step at the extended and at the retracted end; they live apart from the
// filling, so a bottle on such an axis keeps its fill state.

#include "base/CheckedArray.h"

namespace morvane::scene {

class WorkpieceTable {
public:
    static constexpr int Count = 100;
    static constexpr int EmptyKind = 10;
    static constexpr int NoCarrier = -1;

    using Column = base::CheckedArray<int, Count>;

    WorkpieceTable() { Empty(); }

    Column WpKind;
    Column WpX1;
    Column WpY1;
    Column WpX2;
    Column WpY2;
    Column WpPrevX1; // where the workpiece was last painted
    Column WpPrevY1;
    Column WpColour;
    Column WpFillLevel;
    Column WpFillLimit;
    Column WpFilled;
    Column WpExtendedEndMark;
    Column WpRetractedEndMark;
    Column WpHeld;
    Column WpCarrier;
    Column WpCarryOffsetX;
    Column WpOffsetY;

    int NextFeederSlot = 0; // the entry the next workpiece of a feeder takes
    int WorkpieceTickFlag = 0; // set by the tick while running, consumed by the workpiece pass
    int WorkpieceRepaintFlag = 0; // repaint the background under every workpiece at each pass

    // Empties every entry (kind 10, no carrier, not held); the other fields keep their values.
    void Empty()
    {
        WpKind.Fill(EmptyKind);
        WpCarrier.Fill(NoCarrier);
        WpHeld.Fill(0);
    }

    // An entry that holds a workpiece still in the scene.
    bool IsPresent(int index) const
    {
        const int kind = WpKind.Get(index);
        return Column::Holds(index) && kind != EmptyKind;
    }

    // The carrier of a workpiece (an element slot, or NoCarrier) and its held flag with it.
    void SetCarrier(int index, int carrier)
    {
        WpCarrier.Set(index, carrier);
        WpHeld.Set(index, carrier >= 0 ? 1 : 0);
    }
    void Remove(int index) { WpKind.Set(index, EmptyKind); }
};

} // namespace morvane::scene
