#pragma once
// The areas a rung's texts and elements take, for the label placer to try a label's place
// against its neighbours alone; and the shifts of a shift set, a bit for each.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarel::ladder::labels {

using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

// The farthest a shift set reaches either way: its shifts from -MostReach to MostReach take a bit
// each of 64.
inline constexpr int MostReach = 31;

// The areas taken, each with the label it belongs to (-1 for none), kept by the squares of the
// rung they reach into, in the order they were added. Squares beyond `bounds` count as the
// edge's, which keeps every test true and the squares few. An area given up keeps its number but
// leaves its squares until it is taken again. Two areas meet when they overlap or stand less than
// `gap` apart side by side.
class TakenAreas {
public:
    TakenAreas() = default;
    TakenAreas(int gap, const Area& bounds) { Reset(gap, bounds); }
    // None taken, within other bounds: the room the areas took is kept for those taken next.
    void Reset(int gap, const Area& bounds);

    int Add(const Area& area, int owner = -1);
    void Take(int index, bool taken);
    // Free of every area but those of the label `owner`.
    bool Free(const Area& area, int owner = -1) const;
    // Free of every area that belongs to no label; the other labels met are added to `met`.
    bool FreeOfFixed(const Area& area, int owner, std::vector<int>& met) const;
    // The shifts along x, from -reach to reach (at most MostReach), that bring the area to meet an area
    // (of any owner, of no label, or of a label) but those of the label `owner`: a bit for each,
    // the lowest for -reach.
    enum class Whose { Any, Fixed, Labels };
    std::uint64_t Meeting(const Area& area, int reach, int owner = -1, Whose whose = Whose::Any) const;

    // An area of a label near another, found once for the many places along a row that the other
    // is tried at: the shifts of the other, from Lo to Hi, that meet it, and the first square
    // (column X, row Y) it is kept in.
    struct Near {
        int Index;
        int Owner;
        int Lo;
        int Hi;
        int X;
        int Y;
    };
    // The areas of labels but `owner` that the area meets moved by -reach to reach.
    void LabelsNear(const Area& area, int reach, int owner, std::vector<Near>& near) const;
    // The labels of `near` that the area meets moved by `shift` (`moved`, the area so moved), in
    // the order FreeOfFixed adds them to its `met`.
    void LabelsMet(const std::vector<Near>& near, const Area& moved, int shift, std::vector<int>& met) const;

private:
    static constexpr int SquareShift = 6;
    static constexpr int Square = 1 << SquareShift;

    struct Taken {
        Area Where;
        int Owner;
        bool Live;
    };

    // Rounded down: the shift of a negative value is its floor.
    static int SquareOf(int v) { return v >> SquareShift; }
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
    // What LabelsMet found: the first square's row and column, the area and its label.
    mutable std::vector<std::array<int, 4>> found_;
};

// The areas of a rung's elements, which stand where they are while its labels are placed, kept
// in bands of a few rows, each by how far left its areas start, for the placer's many questions
// about them. Two areas meet where they overlap: an area is given with the room kept beside it.
class FixedAreas {
public:
    void Reset(const std::vector<Area>& areas);
    bool Free(const Area& area) const;
    // The shifts along x, from -reach to reach (at most MostReach), that bring the area to meet one: a
    // bit for each, the lowest for -reach.
    std::uint64_t Meeting(const Area& area, int reach) const;

private:
    static constexpr int BandShift = 4;
    // Areas at most this wide are found from where they start; wider ones are all looked at.
    static constexpr int Narrow = 64;
    // So few areas are all looked at, kept as they come.
    static constexpr std::size_t Few = 64;

    // Calls `met` with the shifts of each area that the area meets moved by one of them, until
    // it gives true.
    template <typename Met> void Visit(const Area& area, int reach, Met met) const;

    int firstBand_ = 0;
    bool few_ = false;
    // Each band's areas: the narrow ones by where they start, then the wide ones.
    std::vector<Area> areas_;
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> wide_;
};

// The shifts from lo to hi, both included, of those from -reach to reach (at most MostReach): a
// bit for each, the lowest for -reach.
inline std::uint64_t Shifts(int lo, int hi, int reach)
{
    lo = std::max(lo, -reach);
    hi = std::min(hi, reach);
    if (lo > hi)
        return 0;
    const int count = hi - lo + 1;
    return (count >= 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << count) - 1) << (lo + reach);
}

} // namespace quarel::ladder::labels
