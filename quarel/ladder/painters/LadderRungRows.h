#pragma once
// The text rows put into one rung while its labels are placed: each at a y of the rung as its
// painters drew it, with its height. Everything from that y down stands lower by the height, and
// what crosses it stretches: an upright line that ends at the y as well, where another at its x
// goes on from there.

#include "quarel/ladder/painters/LadderHeldRung.h"
#include "quarel/ladder/painters/LadderTextRows.h"

#include <cstddef>
#include <vector>

namespace quarel::ladder {

class LadderRungRows {
public:
    bool Empty() const { return rows_.empty(); }
    // Moves on with every change of the rows.
    int Revision() const { return revision_; }
    std::size_t Count() const { return rows_.size(); }
    int At(std::size_t row) const { return rows_[row].At; }

    // A row at `at` of `drawn`, as high as `height`.
    void Add(const LadderHeldRung& drawn, int at, int height);
    void Remove(std::size_t row);
    // The row at least as high as `height`.
    void Raise(std::size_t row, int height);
    // How far the rows move what stands below them all.
    int Height() const;

    // The rung as it stands with the rows in: `lowered` is empty, or `drawn` as it stood with
    // other rows.
    void Lower(const LadderHeldRung& drawn, LadderHeldRung& lowered) const;
    // The rows as a paint keeps them, counted from the rung's top.
    LadderTextRows Kept(int top, bool manyLines, bool columns) const;

private:
    struct Row {
        int At;
        int Height;
        // The x of each upright line that goes on from the row's y downwards.
        std::vector<int> GoesOn;
    };

    std::vector<Row> rows_;
    int revision_ = 0;
};

} // namespace quarel::ladder
