#pragma once
// The placing of one rung's labels for the label canvas (LadderLabelCanvas.h says where a label
// may go), and what the placer and the text rows share: the areas taken, a label's lines, the
// operand in a label's words.

#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::ladder::labels {

using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

// The areas taken, each with the label it belongs to (-1 for none), kept by the squares of the
// rung they reach into, so that a label is tried against its neighbours alone. Squares beyond
// `bounds` count as the edge's, which keeps every test true and the squares few. An area given
// up stays listed but takes nothing.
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

// At most so many lines a label.
inline constexpr int MaxLines = 8;

// The lines of a label's words: all on one; or the first `split` characters on one and the rest
// on the next, or in lines of `rest` characters where `rest` is given.
struct Lines {
    std::array<std::string_view, MaxLines> At {};
    int Count = 0;
};

Lines LinesOf(std::string_view words, std::size_t split, std::size_t rest);

// The operand of a label: the words after a live value's "=". A value is a number ("12",
// "-1.500000E+00") or NAN, so an operand that holds "=" itself is kept whole.
std::string OperandOf(const std::string& words);

} // namespace quarel::ladder::labels

namespace quarel::ladder {

// Places one rung's labels, step by step: the labels that fit where they stand keep their place;
// the others are moved, or drawn without their live value or in the smaller font; what still
// finds no room is drawn whole on two lines or beside its neighbours moved aside (or, where the
// rung allows it, on more lines), or left out. Each place tried is a step spent from `steps`;
// once they are spent, a label that does not fit where it stands is left out.
class LadderLabelCanvas::Placer {
public:
    // With `values` false, each label is placed as its operand alone.
    Placer(LadderLabelCanvas& canvas, int foot, bool values, long long& steps);

    bool HasLabels() const { return !labels_.empty(); }
    // Labels that fit where they stand keep their place; gives the others.
    std::vector<int> KeepThoseThatFit();
    // Each of `rest` moved with its live value, or its operand alone where it stands, or in the
    // smaller font, or moved; gives those that found no room so.
    std::vector<int> MoveOrShorten(const std::vector<int>& rest);
    // Each of `stuck` whole: in either font on one line or two, else with its neighbours moved
    // aside, else on more lines where the rung allows them; left out where nothing gives it room.
    void PlaceWholeOrLeaveOut(const std::vector<int>& stuck);
    // The calls of the labels left out.
    std::vector<std::size_t> LeftOut() const;
    // Each label drawn as it was placed, or nowhere.
    void WriteBack();

private:
    using Area = labels::Area;

    // How a label is drawn: its words in a font, on one line or more (as Call's Split and Rest),
    // and the size of each line, measured once for every place the form is tried at.
    struct Form {
        std::string_view Words;
        bool Small = false;
        std::size_t Split = 0;
        std::size_t Rest = 0;
        std::array<LadderTextSize, labels::MaxLines> Sizes {};
        int Count = 0;
    };
    struct Placing {
        Call* Label;
        // The words placed: the label's, or its operand alone.
        std::string Words;
        std::string Operand;
        int X; // where the painter put it
        int Y;
        bool Small; // started in the smaller font
        // As it stands now, moved by Dx, Dy, and the areas it takes.
        Form Now;
        int Dx = 0;
        int Dy = 0;
        std::vector<int> Taken;
        // The rows its operand takes where it stands, and the labels put at the same x with the
        // same alignment: the other pins of its box.
        int HomeTop = 0;
        int HomeBottom = 0;
        int Group = 0;
    };
    // A label moved aside to make room, as it stood, so that a try that fails puts it back.
    struct Before {
        int Label;
        Form Now;
        int Dx;
        int Dy;
        std::vector<int> Taken;
    };
    struct Areas {
        std::array<Area, labels::MaxLines> At {};
        int Count = 0;

        const Area* begin() const { return At.data(); }
        const Area* end() const { return At.data() + Count; }
        const Area& front() const { return At[0]; }
    };

    Form Shaped(std::string_view words, bool small, std::size_t split = 0, std::size_t rest = 0) const;
    void Collect();
    void GroupThePinsOfEachBox();
    void ListWhatIsTaken();
    void KeepEachHome();
    Areas AreasOf(const Placing& l, const Form& f, int dx, int dy) const;
    bool Clear(int owner, const Area& area) const;
    bool Fits(const Area& area, int owner);
    void Place(Placing& l, const Form& f, int dx, int dy, const Areas& areas);
    bool Take(int owner, const Form& f, int dx, int dy);
    bool Centred(int owner) const;
    template <typename F> bool Near(int owner, const Form& f, F tryAt);
    bool Stays(int owner, const Form& f) { return Take(owner, f, 0, 0); }
    bool Moved(int owner, const Form& f);
    bool Anywhere(int owner, const Form& f) { return Stays(owner, f) || Moved(owner, f); }
    void GiveUp(Placing& l);
    std::vector<Form> WholeForms(const Placing& l) const;
    std::vector<Form> ManyLineForms(const Placing& l) const;
    void Shift(int owner, const Form& f, int dx, int dy, const Area& area);
    void RollBack(std::size_t mark);
    static int Middle(const Area& a) { return a[0] + a[2]; }
    bool Shove(int owner, int away, int depth);
    bool MakesRoom(int owner, const Form& f, int dx, int dy);
    bool MakesRoomAnywhere(int owner);
    bool Spent() const { return steps_ <= 0; }

    LadderLabelCanvas& canvas_;
    int foot_;
    bool values_;
    long long& steps_;
    std::vector<Area> elementAreas_;
    std::vector<Area> uprightAreas_;
    std::vector<Area> textAreas_;
    std::vector<Placing> labels_;
    std::vector<std::vector<int>> groups_;
    labels::TakenAreas elements_;
    labels::TakenAreas uprights_;
    labels::TakenAreas texts_;
    std::vector<Before> journal_;
    std::vector<int> leftOut_;
};

} // namespace quarel::ladder
