#pragma once
// The user pictures of the scene's picture elements: two arrays of 100 shared pictures (the
// first picture, and the state-1 picture of a custom element), indexed by the element's column
// 3100. Pictures are counted objects: a pasted element shares its original's index and so its
// pictures, and an entry replaced or released frees its picture once nobody holds it.
//
// PictureCounter is the index the next load takes. Indexes stay within 0-99: the next index is
// PictureCounter while that entry is free, otherwise the lowest free one; an entry is free when
// no element of type 14 in the table names it (deleted ones included, since redo can bring them
// back). When all 100 are taken, TakeIndex gives nothing and the picture is refused.

#include "base/CheckedArray.h"
#include "morvane/scene/ElementTable.h"
#include "morvane/scene/UserPicture.h"

#include <memory>
#include <optional>

namespace morvane::scene {

class PictureStore {
public:
    static constexpr int Capacity = 100;
    using Entry = std::shared_ptr<UserPicture>;

    int PictureCounter = 0;

    Entry First(int index) const { return first_.Get(index); }
    Entry Second(int index) const { return second_.Get(index); }
    void SetFirst(int index, Entry picture) { first_.Set(index, std::move(picture)); }
    void SetSecond(int index, Entry picture) { second_.Set(index, std::move(picture)); }
    // Lets go of both pictures of an index.
    void Release(int index)
    {
        first_.Set(index, nullptr);
        second_.Set(index, nullptr);
    }

    bool IsUsedBy(const ElementTable& table, int index) const;
    // The index for the next picture load, and PictureCounter moved past it; nothing when every
    // index is in use.
    std::optional<int> TakeIndex(const ElementTable& table);

private:
    base::CheckedArray<Entry, Capacity> first_;
    base::CheckedArray<Entry, Capacity> second_;
};

} // namespace morvane::scene
