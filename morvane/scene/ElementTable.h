#pragma once
// The scene: 100 element slots held as parallel columns, one CheckedArray of 100 entries per
// column, named as the columns' labels are (ElementColumn.h). A slot is live when its Type is 1
// or more and its Deleted flag is 0; every pass skips the other slots. ElementCount is the slot
// the next new element takes, never above 99. Slots are never compacted: undo and cut only mark
// them deleted, so a later redo can bring them back. Delete of the whole scene is one step of
// its own: Undo brings every element it removed back at once, and until then their slots are
// taken (no new element goes into one).
//
// Where other parts of the program know a column by another name: Byte/Bit are Byte1/Bit1,
// Aux1-Aux4 are Extra1-Extra4, Shape is Style, FileText2 is ExtraText, Aux5 is PictureIndex and
// Counter is StrokeCounter.

#include "base/CheckedArray.h"
#include "morvane/scene/ElementColumn.h"

#include <array>
#include <string>
#include <vector>

namespace morvane::scene {

class ElementTable {
public:
    static constexpr int SlotCount = 100;
    static constexpr int LastSlot = SlotCount - 1;

    using IntColumn = base::CheckedArray<int, SlotCount>;
    using TextColumn = base::CheckedArray<std::string, SlotCount>;

    static constexpr bool HoldsSlot(int slot) { return IntColumn::Holds(slot); }

    // The columns, by label.
    IntColumn Deleted;
    IntColumn Id;
    IntColumn Type;
    TextColumn Name;
    IntColumn X1;
    IntColumn Y1;
    IntColumn X2;
    IntColumn Y2;
    IntColumn RunX1;
    IntColumn RunY1;
    IntColumn RunX2;
    IntColumn RunY2;
    IntColumn RunValue;
    IntColumn Area;
    IntColumn Byte;
    IntColumn Byte2;
    IntColumn Bit;
    IntColumn Bit2;
    IntColumn Option;
    IntColumn Aux1;
    IntColumn Aux2;
    IntColumn Aux3;
    IntColumn Aux4;
    IntColumn Orientation;
    IntColumn Variant;
    IntColumn Shape;
    IntColumn Speed;
    IntColumn GroupMark;
    TextColumn ParamText;
    TextColumn FileText;
    TextColumn FileText2;
    IntColumn Aux5;
    IntColumn Counter;

    // Per-slot values that belong to the table but have no label. Each quantity has its own
    // array: the lift's door position is not kept among the workpieces' fill targets. What a
    // carrier (axis, cup, gripper) keeps of its workpieces' places is the workpieces' own.
    IntColumn ExtendLatch;
    IntColumn RetractLatch;
    IntColumn RunSavedFlag; // 1 when RUN saved the rectangle into columns 800-1100
    IntColumn HeldWorkpiece; // WorkpieceTable index a cup or gripper picked up last, -1 once it let go
    IntColumn LiftDoorPosition;

    int ElementCount = 0; // the slot the next new element takes, 0 to 99
    int CurrentSlot = 0; // the slot every per-slot pass of the view is serving

    // An integer column by label; nullptr for a text column.
    IntColumn* Ints(ElementColumn column);
    const IntColumn* Ints(ElementColumn column) const;
    // A text column by label; nullptr for an integer column.
    TextColumn* Texts(ElementColumn column);
    const TextColumn* Texts(ElementColumn column) const;

    // Checked reads and writes by label: a text column reads 0 here and an integer column
    // reads empty as a text; writes to the wrong kind of column or outside the table are dropped.
    int Get(ElementColumn column, int slot) const;
    void Set(ElementColumn column, int slot, int value);
    std::string GetText(ElementColumn column, int slot) const;
    void SetText(ElementColumn column, int slot, const std::string& text);

    bool IsLive(int slot) const { return Type.Get(slot) >= 1 && Deleted.Get(slot) == 0; }
    // Whether any slot has a type other than 0, deleted slots included.
    bool HasAnyType() const;
    bool HasLiveElement() const;

    // A new element may take slot ElementCount unless that would replace a live element or one
    // that Undo brings back: once slot 99 is taken the scene is full.
    bool CanCreate() const { return !IsLive(ElementCount) && !IsHeldForUndo(ElementCount); }
    // After a creation: the next slot, at most 99.
    void AdvanceCount();
    // Undo: brings back what the last Delete of the whole scene removed when nothing created
    // since is still in place; otherwise marks the element placed last deleted and steps the
    // count back onto its slot.
    void UndoLast();
    // Delete of the whole scene: every live element marked deleted, the count left where it is,
    // so that what is created next takes new slots.
    void DeleteAll();
    // Whether the slot holds an element that a Delete of the whole scene removed and Undo can
    // still bring back.
    bool IsHeldForUndo(int slot) const;

    // Every column and per-slot value of one slot, or of all slots, back to 0 or empty.
    void ClearSlot(int slot);
    void Clear();

private:
    // One Delete of the whole scene: the count it left and the slots it marked. Undo takes the
    // last one back when the count has come back to where it left it; the counts grow from the
    // first to the last (a later one at the same count is merged into it).
    struct SceneDeletion {
        int Count = 0;
        std::array<bool, SlotCount> Slots {};
    };
    std::vector<SceneDeletion> deletions_;
};

} // namespace morvane::scene
