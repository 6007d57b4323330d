#pragma once
// Finds the text rows a rung takes for the operands its labels' placing left out. Each label left
// out goes through the places where rows may give it room, nearest first, a row at a time, as
// many as its forms take and one more for a move a line down; where none gives it room, through
// them again on three lines or more; else it is beyond help, and rows that gave it no room are
// not kept. Every label left out takes its next row at once, one row serving all that want one at
// the same place, and then all are placed again.

#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/painters/LadderHeldRung.h"
#include "quarel/ladder/painters/LadderRungRows.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace quarel::ladder {

class LadderTextRowSearch {
public:
    // Places the labels again, below the rows as they stand; gives those left out.
    using PlaceAgain = std::function<std::vector<std::size_t>()>;
    // Whether the rung's budget, which each placing spends from, is spent.
    using Spent = std::function<bool()>;

    // `drawn`: the rung as its painters drew it, between `top` and `foot`; the rows go into
    // `rows`, and `manyLines` turns on where the labels may take three lines or more.
    LadderTextRowSearch(const LadderCanvas& fonts, const LadderHeldRung& drawn, int top, int foot,
        LadderRungRows& rows, bool& manyLines);

    // Takes rows for the labels `out` until every label has room, none is helped, or the rung's
    // budget is spent; gives those still left out, the labels placed as the rows stand.
    std::vector<std::size_t> Run(
        std::vector<std::size_t> out, const PlaceAgain& placeAgain, const Spent& spent);

private:
    // At most so many text rows a rung (as many lines as a label may take for each row of the
    // grid), and so many placings of its labels.
    static constexpr std::size_t MaxTextRows = 320;
    static constexpr int MaxPlacings = 64;

    // A label left out, on its way through the places where rows may give it room: at the place
    // Place of its search, on two lines or on many, with Rows rows taken there.
    struct Seeker {
        enum class Search { TwoLines, ManyLines, Beyond };
        std::size_t Label = 0;
        std::vector<int> Places;
        // A row's height for it, and its operand's characters.
        int Height = 0;
        std::size_t Operand = 0;
        Search Now = Search::TwoLines;
        std::size_t Place = 0;
        int Rows = 0;
    };

    Seeker& SeekerOf(std::size_t label);
    // Moves the seeker on past the places where its rows gave it no room, those rows taken out;
    // gives whether it wants a row where it then stands.
    bool MovesOn(Seeker& s);
    // The label no longer wants the rows it took at y.
    void DropRows(std::size_t label, int at);
    // Puts in a row for each want, one row serving all that want one at the same place.
    void AddRows(const std::vector<std::pair<std::size_t, int>>& wants);
    // Where rows may go in for a label, nearest first: at a y that only wires, the rail and boxes'
    // frames cross.
    std::vector<int> RowPlaces(const LadderHeldLabel& label) const;
    bool OpensCleanly(int y) const;
    // Whether a row may go in at each y from the rung's top to its foot, found once.
    void FindWhereRowsOpen();
    int OperandHeight(const LadderHeldLabel& label) const;

    const LadderCanvas& fonts_;
    const LadderHeldRung& drawn_;
    int top_;
    int foot_;
    LadderRungRows& rows_;
    bool& manyLines_;
    std::vector<bool> opens_;
    std::vector<Seeker> seekers_;
    // The labels each row went in for.
    std::vector<std::vector<std::size_t>> owners_;
    bool changed_ = false;
};

} // namespace quarel::ladder
