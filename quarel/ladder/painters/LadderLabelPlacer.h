#pragma once
// Places one rung's labels (LadderLabelCanvas.h says where a label may go), step by step: the
// labels that fit where they stand keep their place; the others are moved, or drawn with their
// live value on a line above, or without it, or in the smaller font; what still finds no room is
// drawn whole on two lines or beside its neighbours moved aside (or, where the rung allows it, on
// more lines), or left out. The placer holds the rung's budget, given in steps, and spends from
// it what each try costs: a step for every test of an area against what stands there, whatever
// the test looks at at once (a slide along a row tests each line once for all its places). Once
// the steps are spent, a label that does not fit where it stands is left out.

#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/painters/LadderHeldRung.h"
#include "quarel/ladder/painters/LadderLabelWords.h"
#include "quarel/ladder/painters/LadderTakenAreas.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::ladder {

class LadderLabelPlacer {
public:
    // The blank pixels a label keeps from the rail: a minus sign against it reads as a wire.
    static constexpr int RailClearance = 3;

    // The rung as it stands, its labels where their painters put them, between its top and its
    // foot; with ManyLines its labels may take three lines or more. With Columns each label
    // centred on a lead keeps to its own element's column, clear of the half-way points to the
    // other elements' labels along the lead on its side, and near the element: a long one takes
    // a narrow form there and leaves its neighbours room by theirs. A box's operand stays at its
    // pin.
    struct Rung {
        const LadderHeldRung* Held;
        int Top;
        int Foot;
        bool ManyLines;
        bool Columns = false;
    };
    struct Placing {
        // Each label's, in the rung's order.
        std::vector<LadderLabelPlace> Places;
        // The labels drawn nowhere, in order.
        std::vector<std::size_t> LeftOut;
        // How many centred on an element's lead are drawn away from it (outside its cell, beside
        // its plates or more than half a cell from them), and how many of a box's operands off
        // their pins.
        int Astray = 0;
        int OffPins = 0;
    };

    LadderLabelPlacer(const LadderCanvas& fonts, const Rung& rung);
    // The same rung with other text rows in: its calls and labels as they were, moved down where
    // rows went in. What the rows do not move is kept: the texts' sizes, the labels' forms, the
    // pins of each box and the neighbours along each lead.
    void Reset(const Rung& rung);

    // Each placing starts from the labels where their painters put them. With `values` false,
    // each label is placed as its operand alone.
    Placing Place(bool values);
    // Every label where its painter put it, or nothing where one has no room there. It costs a
    // step for each label, with their values or without, so that a rung whose operands are tried
    // alone spends as one whose values are.
    std::optional<Placing> AllAtHome(bool values);

    // The rung's budget is spent: each placing after this leaves out what does not fit where it
    // stands.
    bool Spent() const { return steps_ <= 0; }

private:
    using Area = labels::Area;

    // How a label is drawn: its words in a font, on one line or more (as LadderLabelPlace's
    // Split and Rest), and the size of each line: at first the least its width can measure,
    // found from its characters, and once a place is found where that much has room, the width
    // measured, once for every place the form is tried at. Each font has one line height.
    struct Form {
        std::string_view Words;
        bool Small = false;
        std::size_t Split = 0;
        std::size_t Rest = 0;
        mutable std::array<LadderTextSize, labels::MaxLines> Sizes {};
        int Count = 0;
        mutable bool Measured = false;
    };
    struct Label {
        const LadderHeldLabel* Held = nullptr;
        // The words placed: the label's, or its operand alone.
        std::string_view Words;
        std::string Operand;
        // The least the first characters of its operand, and of its words with their value,
        // measure in either font: none until a form of them is first shaped.
        mutable std::array<std::vector<int>, 2> OperandLeast;
        mutable std::array<std::vector<int>, 2> WordsLeast;
        // Its operand's size on one line in either font, and its words', once measured.
        mutable std::array<std::optional<LadderTextSize>, 2> OperandSize;
        mutable std::array<std::optional<LadderTextSize>, 2> WordsSize;
        // Its operand where its painter put it; as it stands now, moved by Dx, Dy, and the areas
        // it takes.
        Form Home;
        Form Now;
        int Dx = 0;
        int Dy = 0;
        std::vector<int> Taken;
        // Its first line's area as it stands now, and where its operand stands at home.
        Area First {};
        Area HomeFirst {};
        // The rows its operand takes where it stands, and the labels put at the same x with the
        // same alignment: the other pins of its box.
        int HomeTop = 0;
        int HomeBottom = 0;
        int HomeArea = 0;
        int Group = 0;
        // The x where each other label centred on the same side of the same lead stands.
        std::vector<int> Neighbours;
    };
    // A label moved aside to make room, as it stood, so that a try that fails puts it back.
    struct Before {
        int Label;
        Form Now;
        int Dx;
        int Dy;
        std::vector<int> Taken;
        Area First;
    };
    struct Areas {
        // Those past Count are never read.
        std::array<Area, labels::MaxLines> At;
        int Count = 0;

        const Area* begin() const { return At.data(); }
        const Area* end() const { return At.data() + Count; }
        const Area& front() const { return At[0]; }
    };

    // Takes up the words placed, the labels at home.
    void Begin(bool values);
    // The steps of a placing, in order: labels that fit where they stand keep their place, and
    // the others are given; each of `rest` is moved with its live value, or stands as its operand
    // alone or in the smaller font, or is moved, and those that found no room so are given; each
    // of `stuck` is placed whole, in either font on one line or two, else with its neighbours
    // moved aside, else on more lines where the rung allows them, or left out.
    std::vector<int> KeepThoseThatFit();
    std::vector<int> MoveOrShorten(const std::vector<int>& rest);
    void PlaceWholeOrLeaveOut(const std::vector<int>& stuck);
    Placing Result() const;

    // A form of the label's words or its operand, as wide as the least its lines measure.
    Form Shaped(const Label& l, std::string_view words, bool small, std::size_t split = 0,
        std::size_t rest = 0) const;
    const std::vector<int>& LeastWidths(const Label& l, std::string_view words, bool small) const;
    const Form& Measured(const Form& f) const;
    Form MeasuredForm(std::string_view words, bool small, std::size_t split = 0, std::size_t rest = 0) const;
    int LeastWidth(std::string_view line, bool small) const;
    // The areas of the rung's elements and texts where they stand.
    void CollectAreas();
    void CollectLabels();
    void GroupThePinsOfEachBox();
    void FindTheNeighboursAlongEachLead();
    void ListWhatIsTaken();
    void KeepEachHome();
    Areas AreasOf(const Label& l, const Form& f, int dx, int dy) const;
    bool Clear(int owner, const Area& area) const;
    bool InItsRows(int owner, const Area& area) const;
    bool CoversANeighbour(const Label& l, const Area& area) const;
    // How far above and below its lead an element's plates or arcs reach.
    static constexpr int ElementReach = 7;
    // With Columns, a label centred on its element's lead stands by the element, the form moved
    // by dy: its last line ends at most half a cell above the element, or its first starts at
    // most half a cell below it.
    bool ByItsElement(const Label& l, const Form& f, int dy) const;
    // The form moved by dx, dy stands so, centred within its element's cell, whatever the rung's
    // way; or a box's operand at its pin.
    static bool NearItsElement(const Label& l, const Form& f, int dx, int dy);
    // The left edge of the cell of the element a label centred at x names.
    static int CellLeft(int x) { return RailX + CellSize * ((x - RailX) / CellSize); }
    // With Columns, the x a label centred at x must stay right of (its left edge at or past it)
    // for a neighbour at `neighbour` left of it, or left of (its right edge at or before it) for
    // one right of it.
    static int ColumnEdge(int x, int neighbour)
    {
        return neighbour < x ? (x + neighbour) / 2 + 2 : (x + neighbour) / 2 - 1;
    }
    bool Fits(const Area& area, int owner);
    void Put(Label& l, const Form& f, int dx, int dy, const Areas& areas);
    bool Take(int owner, const Form& f, int dx, int dy);
    bool Centred(int owner) const;
    // Put at a box's pin by its painter.
    bool AtPin(int owner) const;
    bool Stays(int owner, const Form& f) { return Take(owner, f, 0, 0); }
    bool Moved(int owner, const Form& f);
    bool Slides(int owner, const Form& f);
    bool ValueAbove(int owner);
    std::uint64_t Unclear(int owner, const Area& area) const;
    bool Anywhere(int owner, const Form& f) { return Stays(owner, f) || Moved(owner, f); }
    void GiveUp(Label& l);
    template <typename F> bool AnyWholeForm(const Label& l, F placed) const;
    template <typename F> bool AnyManyLineForm(const Label& l, F placed) const;
    void Shift(int owner, const Form& f, int dx, int dy, const Area& area);
    void RollBack(std::size_t mark);
    static int Middle(const Area& a) { return a[0] + a[2]; }
    bool Shove(int owner, int away, int depth);
    bool MakesRoom(int owner, const Form& f, int dx, int dy);
    bool MakesRoomAnywhere(int owner);

    const LadderCanvas& fonts_;
    Rung rung_;
    // What the rung's placings may still spend.
    long long steps_;
    std::vector<Area> elementAreas_;
    std::vector<Area> uprightAreas_;
    std::vector<Area> textAreas_;
    // The size of each text of the rung, in the order of its calls.
    std::vector<LadderTextSize> textSizes_;
    std::vector<Label> labels_;
    std::vector<std::vector<int>> groups_;
    // The rows each group's operands take where they stand, from the highest down, each with the
    // lowest any of them up to it reaches.
    struct Home {
        int Top;
        int Bottom;
        int LowestAbove;
        int Label;
    };
    std::vector<std::vector<Home>> homes_;
    // The elements' areas and the uprights' with the pixel they keep clear, as they are taken.
    std::vector<Area> fixedAreas_;
    labels::FixedAreas elements_;
    labels::TakenAreas texts_;
    // The texts taken with each label at home, as every placing starts; whether one has.
    labels::TakenAreas homeTexts_;
    bool placed_ = false;
    std::vector<Before> journal_;
    // The labels near the one Shove moves.
    std::vector<labels::TakenAreas::Near> near_;
    std::vector<int> leftOut_;
    // The width of each character in either font, as measured, or -1 where it is not yet.
    mutable std::array<std::array<int, 256>, 2> characters_;
    // Each font's line height, or -1 before it is measured.
    mutable std::array<int, 2> heights_ { -1, -1 };
};

} // namespace quarel::ladder
