#pragma once
// The areas a rung's texts and elements take, for the label placer to try a label's place
// against its neighbours alone; and the shifts of a shift set, a bit for each.

#include <array>
#include <cstdint>
#include <vector>

namespace quarel::ladder::labels {

using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

// The areas taken, each with the label it belongs to (-1 for none), kept by the squares of the
// rung they reach into, in the order they were added. Squares beyond `bounds` count as the
// edge's, which keeps every test true and the squares few. An area given up keeps its number but
// leaves its squares until it is taken again. Two areas meet when they overlap or stand less than
// `gap` apart side by side.
class TakenAreas {
public:
    TakenAreas() = default;
    TakenAreas(int gap, const Area& bounds);

    int Add(const Area& area, int owner = -1);
    void Take(int index, bool taken);
    // Free of every area but those of the label `owner`.
    bool Free(const Area& area, int owner = -1) const;
    // Free of every area that belongs to no label; the other labels met are added to `met`.
    bool FreeOfFixed(const Area& area, int owner, std::vector<int>& met) const;
    // The shifts along x, from -reach to reach (at most 31), that bring the area to meet an area
    // (of any owner, of no label, or of a label) but those of the label `owner`: a bit for each,
    // the lowest for -reach.
    enum class Whose { Any, Fixed, Labels };
    std::uint64_t Meeting(const Area& area, int reach, int owner = -1, Whose whose = Whose::Any) const;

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

// The shifts from lo to hi, both included, of those from -reach to reach: a bit for each, the
// lowest for -reach.
std::uint64_t Shifts(int lo, int hi, int reach);

} // namespace quarel::ladder::labels
