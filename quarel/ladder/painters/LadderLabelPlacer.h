#pragma once
// Places one rung's labels (LadderLabelCanvas.h says where a label may go), step by step: the
// labels that fit where they stand keep their place; the others are moved, or drawn without
// their live value or in the smaller font; what still finds no room is drawn whole on two lines
// or beside its neighbours moved aside (or, where the rung allows it, on more lines), or left
// out. Each place tried is a step spent from the rung's budget; once they are spent, a label
// that does not fit where it stands is left out.

#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/painters/LadderHeldRung.h"
#include "quarel/ladder/painters/LadderLabelWords.h"
#include "quarel/ladder/painters/LadderTakenAreas.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::ladder {

class LadderLabelPlacer {
public:
    // The blank pixels a label keeps from the rail: a minus sign against it reads as a wire.
    static constexpr int RailClearance = 3;

    // The rung as it stands, its labels where their painters put them, between its top and its
    // foot; with ManyLines its labels may take three lines or more.
    struct Rung {
        const LadderHeldRung& Held;
        int Top;
        int Foot;
        bool ManyLines;
    };
    struct Placing {
        // Each label's, in the rung's order.
        std::vector<LadderLabelPlace> Places;
        // The labels drawn nowhere, in order.
        std::vector<std::size_t> LeftOut;
        // Every label stands where its painter put it.
        bool AllHome = true;
    };

    // With `values` false, each label is placed as its operand alone; `steps` is the rung's
    // budget, spent by every placing of it.
    static Placing Place(const LadderCanvas& fonts, const Rung& rung, bool values, long long& steps);

private:
    using Area = labels::Area;

    // How a label is drawn: its words in a font, on one line or more (as LadderLabelPlace's
    // Split and Rest), and the size of each line, measured once for every place the form is
    // tried at.
    struct Form {
        std::string_view Words;
        bool Small = false;
        std::size_t Split = 0;
        std::size_t Rest = 0;
        std::array<LadderTextSize, labels::MaxLines> Sizes {};
        int Count = 0;
    };
    struct Label {
        const LadderHeldLabel* Held;
        // The words placed: the label's, or its operand alone.
        std::string Words;
        std::string Operand;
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
    };
    struct Areas {
        std::array<Area, labels::MaxLines> At {};
        int Count = 0;

        const Area* begin() const { return At.data(); }
        const Area* end() const { return At.data() + Count; }
        const Area& front() const { return At[0]; }
    };

    LadderLabelPlacer(const LadderCanvas& fonts, const Rung& rung, bool values, long long& steps);

    // The steps of a placing, in order: labels that fit where they stand keep their place, and
    // the others are given; each of `rest` is moved with its live value, or stands as its operand
    // alone or in the smaller font, or is moved, and those that found no room so are given; each
    // of `stuck` is placed whole, in either font on one line or two, else with its neighbours
    // moved aside, else on more lines where the rung allows them, or left out.
    std::vector<int> KeepThoseThatFit();
    std::vector<int> MoveOrShorten(const std::vector<int>& rest);
    void PlaceWholeOrLeaveOut(const std::vector<int>& stuck);
    Placing Result() const;

    Form Shaped(std::string_view words, bool small, std::size_t split = 0, std::size_t rest = 0) const;
    void Collect();
    void GroupThePinsOfEachBox();
    void FindTheNeighboursAlongEachLead();
    void ListWhatIsTaken();
    void KeepEachHome();
    Areas AreasOf(const Label& l, const Form& f, int dx, int dy) const;
    bool Clear(int owner, const Area& area) const;
    bool Fits(const Area& area, int owner);
    void Put(Label& l, const Form& f, int dx, int dy, const Areas& areas);
    bool Take(int owner, const Form& f, int dx, int dy);
    bool Centred(int owner) const;
    template <typename F> bool Near(int owner, const Form& f, F tryAt);
    bool Stays(int owner, const Form& f) { return Take(owner, f, 0, 0); }
    bool Moved(int owner, const Form& f);
    bool Anywhere(int owner, const Form& f) { return Stays(owner, f) || Moved(owner, f); }
    void GiveUp(Label& l);
    std::vector<Form> WholeForms(const Label& l) const;
    std::vector<Form> ManyLineForms(const Label& l) const;
    void Shift(int owner, const Form& f, int dx, int dy, const Area& area);
    void RollBack(std::size_t mark);
    static int Middle(const Area& a) { return a[0] + a[2]; }
    bool Shove(int owner, int away, int depth);
    bool MakesRoom(int owner, const Form& f, int dx, int dy);
    bool MakesRoomAnywhere(int owner);
    bool Spent() const { return steps_ <= 0; }

    const LadderCanvas& fonts_;
    const Rung& rung_;
    bool values_;
    long long& steps_;
    std::vector<Area> elementAreas_;
    std::vector<Area> uprightAreas_;
    std::vector<Area> textAreas_;
    std::vector<Label> labels_;
    std::vector<std::vector<int>> groups_;
    labels::TakenAreas elements_;
    labels::TakenAreas uprights_;
    labels::TakenAreas texts_;
    std::vector<Before> journal_;
    std::vector<int> leftOut_;
};

} // namespace quarel::ladder
