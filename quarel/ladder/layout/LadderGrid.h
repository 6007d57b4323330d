#pragma once
// One network's layout: 40 columns by 40 rows of cells, each holding a ladder code (0 empty,
// 209 the filler under a box) and the index of its program line. A cell outside the grid reads
// empty and is never written, so an element the layout pushes off the grid is dropped.

#include <array>

namespace quarel::ladder {

// A cell of the grid is a square of this many pixels, an element's lead across its middle.
inline constexpr int CellSize = 50;
inline constexpr int HalfCell = CellSize / 2;

struct LadderCell {
    int Code = 0;
    int Line = 0;
    bool operator==(const LadderCell&) const = default;
};

class LadderGrid {
public:
    static constexpr int Size = 40;

    static bool Holds(int column, int row) { return column >= 0 && column < Size && row >= 0 && row < Size; }

    LadderCell Get(int column, int row) const
    {
        return Holds(column, row) ? cells_[column][row] : LadderCell {};
    }

    void Place(int column, int row, int code, int line)
    {
        if (Holds(column, row)) {
            cells_[column][row] = { code, line };
            used_ = true;
        } else if (code != 0) {
            dropped_ = true;
        }
    }

    // The filler keeps the cell's line entry.
    void SetCode(int column, int row, int code)
    {
        if (Holds(column, row)) {
            cells_[column][row].Code = code;
            used_ = true;
        } else if (code != 0) {
            dropped_ = true;
        }
    }

    // An element was placed outside the grid since it was emptied.
    bool Dropped() const { return dropped_; }

    void Empty()
    {
        // Most rows of a text are no network: a grid nothing was placed on stays as it is.
        if (used_)
            cells_ = {};
        used_ = false;
        dropped_ = false;
    }

private:
    std::array<std::array<LadderCell, Size>, Size> cells_ {};
    bool used_ = false;
    bool dropped_ = false;
};

} // namespace quarel::ladder
