#pragma once
// The areas a rung's texts and elements take, for the label placer to try a label's place
// against its neighbours alone.

#include <array>
#include <vector>

namespace quarel::ladder::labels {

using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

// The areas taken, each with the label it belongs to (-1 for none), kept by the squares of the
// rung they reach into. Squares beyond `bounds` count as the edge's, which keeps every test true
// and the squares few. An area given up stays listed but takes nothing. Two areas meet when they
// overlap or stand less than `gap` apart side by side.
class TakenAreas {
public:
    TakenAreas() = default;
    TakenAreas(int gap, const Area& bounds);

    int Add(const Area& area, int owner = -1);
    void Take(int index, bool taken) { areas_[static_cast<std::size_t>(index)].Live = taken; }
    // Free of every area but those of the label `owner`.
    bool Free(const Area& area, int owner = -1) const;
    // Free of every area that belongs to no label; the other labels met are added to `met`.
    bool FreeOfFixed(const Area& area, int owner, std::vector<int>& met) const;

private:
    static constexpr int Square = 64;

    struct Taken {
        Area Where;
        int Owner;
        bool Live;
    };

    static int SquareOf(int v) { return v >= 0 ? v / Square : (v - Square + 1) / Square; }
    bool Meets(const Area& a, const Area& t) const
    {
        return a[0] - gap_ < t[2] && t[0] < a[2] + gap_ && a[1] < t[3] && t[1] < a[3];
    }
    // The squares the area, widened by the gap, reaches.
    struct Span {
        int X1, X2, Y1, Y2;
    };
    Span SquaresOf(const Area& area) const;

    int gap_ = 0;
    int left_ = 0;
    int top_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Taken> areas_;
    std::vector<std::vector<int>> squares_;
};

} // namespace quarel::ladder::labels
