#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace quarel::ladder {

void LadderLabelCanvas::Line(int x1, int y1, int x2, int y2)
{
    calls_.push_back({ Kind::Line, x1, y1, x2, y2, 0, 0, 0, 0, TextAlignment::Left, {}, platform::Black });
}

void LadderLabelCanvas::Box(int left, int top, int right, int bottom)
{
    calls_.push_back(
        { Kind::Box, left, top, right, bottom, 0, 0, 0, 0, TextAlignment::Left, {}, platform::Black });
}

void LadderLabelCanvas::Text(
    int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour)
{
    calls_.push_back({ Kind::Text, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), colour });
}

void LadderLabelCanvas::Arc(
    int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    calls_.push_back({ Kind::Arc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, TextAlignment::Left,
        {}, platform::Black });
}

void LadderLabelCanvas::PowerFlowSquare(int left, int top, int right, int bottom)
{
    calls_.push_back(
        { Kind::Square, left, top, right, bottom, 0, 0, 0, 0, TextAlignment::Left, {}, platform::Black });
}

void LadderLabelCanvas::Label(int x, int y, TextAlignment alignment, std::string_view text)
{
    calls_.push_back({ Kind::Label, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black });
}

void LadderLabelCanvas::SmallLabel(int x, int y, TextAlignment alignment, std::string_view text)
{
    Call call { Kind::Label, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black };
    call.Small = true;
    calls_.push_back(std::move(call));
}

void LadderLabelCanvas::SmallText(int x, int y, TextAlignment alignment, std::string_view text)
{
    calls_.push_back({ Kind::Small, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black });
}

namespace {

using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

// The areas taken, each with the label it belongs to (-1 for none), kept by the squares of the
// rung they reach into, so that a label is tried against its neighbours alone. Squares beyond
// `bounds` count as the edge's, which keeps every test true and the squares few. An area given
// up stays listed but takes nothing.
class TakenAreas {
public:
    TakenAreas() = default;
    TakenAreas(int gap, const Area& bounds)
        : gap_(gap)
        , left_(SquareOf(bounds[0]))
        , top_(SquareOf(bounds[1]))
        , columns_(SquareOf(bounds[2]) - left_ + 1)
        , rows_(SquareOf(bounds[3]) - top_ + 1)
        , squares_(static_cast<std::size_t>(columns_ * rows_))
    {
    }

    int Add(const Area& area, int owner = -1)
    {
        const int index = static_cast<int>(areas_.size());
        areas_.push_back({ area, owner, true });
        ForSquares(area, [&](std::vector<int>& square) {
            square.push_back(index);
            return true;
        });
        return index;
    }

    void Take(int index, bool taken) { areas_[static_cast<std::size_t>(index)].Live = taken; }

    // Free of every area but those of the label `owner`.
    bool Free(const Area& area, int owner = -1)
    {
        return ForSquares(area, [&](const std::vector<int>& square) {
            for (const int k : square) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (t.Live && !(owner >= 0 && t.Owner == owner) && Meets(area, t.Where))
                    return false;
            }
            return true;
        });
    }

    // Free of every area that belongs to no label; the other labels met are added to `met`.
    bool FreeOfFixed(const Area& area, int owner, std::vector<int>& met)
    {
        return ForSquares(area, [&](const std::vector<int>& square) {
            for (const int k : square) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (!t.Live || t.Owner == owner || !Meets(area, t.Where))
                    continue;
                if (t.Owner < 0)
                    return false;
                if (std::find(met.begin(), met.end(), t.Owner) == met.end())
                    met.push_back(t.Owner);
            }
            return true;
        });
    }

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

    // Calls `f` on each square the area, widened by the gap, reaches; false when `f` is.
    template <typename F> bool ForSquares(const Area& area, F f)
    {
        const int x1 = std::clamp(SquareOf(area[0] - gap_) - left_, 0, columns_ - 1);
        const int x2 = std::clamp(SquareOf(area[2] + gap_) - left_, 0, columns_ - 1);
        const int y1 = std::clamp(SquareOf(area[1]) - top_, 0, rows_ - 1);
        const int y2 = std::clamp(SquareOf(area[3]) - top_, 0, rows_ - 1);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (!f(squares_[static_cast<std::size_t>(y * columns_ + x)]))
                    return false;
        return true;
    }

    int gap_ = 0;
    int left_ = 0;
    int top_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Taken> areas_;
    std::vector<std::vector<int>> squares_;
};

// At most so many lines a label.
constexpr int MaxLines = 8;

// The lines of a label's words: all on one; or the first `split` characters on one and the rest
// on the next, or in lines of `rest` characters where `rest` is given.
struct Lines {
    std::array<std::string_view, MaxLines> At {};
    int Count = 0;
};

Lines LinesOf(std::string_view words, std::size_t split, std::size_t rest)
{
    Lines lines;
    if (split == 0 || split >= words.size()) {
        lines.At[0] = words;
        lines.Count = 1;
        return lines;
    }
    lines.At[lines.Count++] = words.substr(0, split);
    words.remove_prefix(split);
    while (!words.empty()) {
        const std::size_t n
            = rest == 0 || lines.Count == MaxLines - 1 ? words.size() : std::min(rest, words.size());
        lines.At[lines.Count++] = words.substr(0, n);
        words.remove_prefix(n);
    }
    return lines;
}

// The areas of a label's lines.
struct Areas {
    std::array<Area, MaxLines> At {};
    int Count = 0;

    const Area* begin() const { return At.data(); }
    const Area* end() const { return At.data() + Count; }
    const Area& front() const { return At[0]; }
};

// The operand of a label: the words after a live value's "=". A value is a number ("12",
// "-1.500000E+00") or NAN, so an operand that holds "=" itself is kept whole.
std::string OperandOf(const std::string& words)
{
    const std::size_t equals = words.find('=');
    if (equals == std::string::npos)
        return words;
    const std::string_view value(words.data(), equals);
    if (value != "NAN" && value.find_first_not_of("0123456789+-.E") != std::string_view::npos)
        return words;
    return words.substr(equals + 1);
}

} // namespace

// Places one rung's labels, step by step: the labels that fit where they stand keep their place;
// the others are moved, or drawn without their live value or in the smaller font; what still
// finds no room is drawn whole on two lines or beside its neighbours moved aside (or, where the
// rung allows it, on more lines), or left out.
class LadderLabelCanvas::Placer {
public:
    Placer(LadderLabelCanvas& canvas, int foot)
        : canvas_(canvas)
        , foot_(foot)
    {
        Collect();
        if (labels_.empty())
            return;
        // The forms view the labels' texts, which stay where they are from here on.
        for (Placing& l : labels_)
            l.Now = { l.Operand, l.Small, 0 };
        GroupThePinsOfEachBox();
        ListWhatIsTaken();
        KeepEachHome();
    }

    bool HasLabels() const { return !labels_.empty(); }

    // Labels that fit where they stand keep their place; gives the others.
    std::vector<int> KeepThoseThatFit()
    {
        std::vector<int> rest;
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            const Placing& l = labels_[i];
            if (!Stays(static_cast<int>(i), Form { l.Label->Words, l.Small, 0 }))
                rest.push_back(static_cast<int>(i));
        }
        return rest;
    }

    // Each of `rest` moved with its live value, or its operand alone where it stands, or in the
    // smaller font, or moved; gives those that found no room so.
    std::vector<int> MoveOrShorten(const std::vector<int>& rest)
    {
        std::vector<int> stuck;
        for (const int i : rest) {
            const Placing& l = labels_[static_cast<std::size_t>(i)];
            const std::string& words = l.Label->Words;
            const Form operand { l.Operand, l.Small, 0 };
            const Form small { l.Operand, true, 0 };
            // A live value moves with its operand or is left out, never cut: a number cut short
            // reads as another number.
            if (words != l.Operand && Anywhere(i, Form { words, l.Small, 0 }))
                continue;
            if (words != l.Operand && Stays(i, operand))
                continue;
            // An operand with no room in the usual font, a long constant, is drawn whole in the
            // smaller one where it stands, or moved.
            if (Stays(i, small) || (!l.Small && Moved(i, operand)) || Moved(i, small))
                continue;
            stuck.push_back(i);
        }
        return stuck;
    }

    // Each of `stuck` whole: in either font on one line or two, else with its neighbours moved
    // aside, else on more lines where the rung allows them; left out where nothing gives it room.
    void PlaceWholeOrLeaveOut(const std::vector<int>& stuck)
    {
        // What is left found no room where its operand stands, so it holds no place there.
        for (const int i : stuck)
            GiveUp(labels_[static_cast<std::size_t>(i)]);
        for (const int i : stuck) {
            bool placed = false;
            for (const Form& f : WholeForms(labels_[static_cast<std::size_t>(i)]))
                if ((placed = Anywhere(i, f)))
                    break;
            if (!placed)
                placed = MakesRoomAnywhere(i);
            if (!placed && canvas_.manyLines_)
                for (const Form& f : ManyLineForms(labels_[static_cast<std::size_t>(i)]))
                    if ((placed = Anywhere(i, f)))
                        break;
            // Nowhere at all: left out rather than drawn over a wire or another text.
            if (!placed)
                leftOut_.push_back(i);
        }
    }

    // The calls of the labels left out.
    std::vector<std::size_t> LeftOut() const
    {
        std::vector<std::size_t> out;
        for (const int i : leftOut_)
            out.push_back(
                static_cast<std::size_t>(labels_[static_cast<std::size_t>(i)].Label - canvas_.calls_.data()));
        return out;
    }

    // Each label drawn as it was placed, or nowhere.
    void WriteBack()
    {
        for (const Placing& l : labels_) {
            Call& c = *l.Label;
            c.A = l.X + l.Dx;
            c.B = l.Y + l.Dy;
            c.Words = std::string(l.Now.Words);
            c.Small = l.Now.Small;
            c.Split = l.Now.Split;
            c.Rest = l.Now.Rest;
        }
        for (const int i : leftOut_)
            labels_[static_cast<std::size_t>(i)].Label->Hidden = true;
    }

private:
    // How a label is drawn: its words in a font, on one line or more (as Call's Split and Rest).
    struct Form {
        std::string_view Words;
        bool Small = false;
        std::size_t Split = 0;
        std::size_t Rest = 0;
    };
    struct Placing {
        Call* Label;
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

    // What the labels must not cover: every element and every other text. A label that touches
    // another reads as one word with it, so texts keep a blank's width apart; one that touches an
    // upright wire reads as a wire leaving it, so it keeps a pixel clear of those.
    void Collect()
    {
        for (Call& c : canvas_.calls_) {
            switch (c.What) {
            case Kind::Line:
                (c.A == c.C && c.B != c.D ? uprightAreas_ : elementAreas_)
                    .push_back({ std::min(c.A, c.C), std::min(c.B, c.D), std::max(c.A, c.C) + 1,
                        std::max(c.B, c.D) + 1 });
                break;
            case Kind::Box:
            case Kind::Arc:
            case Kind::Square:
                elementAreas_.push_back({ c.A, c.B, c.C, c.D });
                break;
            case Kind::Text:
            case Kind::Small: {
                const LadderTextSize size = c.What == Kind::Small ? canvas_.target_.MeasureSmall(c.Words)
                                                                  : canvas_.target_.Measure(c.Words);
                const int left = c.Alignment == TextAlignment::Left ? c.A
                    : c.Alignment == TextAlignment::Right           ? c.A - size.Width
                                                                    : c.A - size.Width / 2;
                textAreas_.push_back({ left, c.B, left + size.Width, c.B + size.Height });
                break;
            }
            case Kind::Label:
                labels_.push_back({ &c, OperandOf(c.Words), c.A, c.B, c.Small, {}, 0, 0, {} });
                break;
            }
        }
    }

    // Labels put at the same x with the same alignment stand at the pins of one box.
    void GroupThePinsOfEachBox()
    {
        std::vector<int> order(labels_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        const auto key = [&](int i) {
            const Placing& l = labels_[static_cast<std::size_t>(i)];
            return std::pair { l.X, static_cast<int>(l.Label->Alignment) };
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k == 0 || key(order[k]) != key(order[k - 1]))
                groups_.emplace_back();
            groups_.back().push_back(order[k]);
            labels_[static_cast<std::size_t>(order[k])].Group = static_cast<int>(groups_.size()) - 1;
        }
    }

    // The squares span what is drawn and the places a label may move to.
    void ListWhatIsTaken()
    {
        Area bounds = AreasOf(labels_.front(), labels_.front().Now, 0, 0).front();
        const auto widen = [&](const Area& a) {
            bounds = { std::min(bounds[0], a[0]), std::min(bounds[1], a[1]), std::max(bounds[2], a[2]),
                std::max(bounds[3], a[3]) };
        };
        for (const Area& a : elementAreas_)
            widen(a);
        for (const Area& a : uprightAreas_)
            widen(a);
        for (const Area& a : textAreas_)
            widen(a);
        for (const Placing& l : labels_)
            for (const Area& a : AreasOf(l, l.Now, 0, 0))
                widen(a);
        bounds = { bounds[0] - 100, bounds[1] - 20, bounds[2] + 100, std::max(bounds[3], foot_) };
        elements_ = TakenAreas(0, bounds);
        uprights_ = TakenAreas(1, bounds);
        texts_ = TakenAreas(3, bounds);
        for (const Area& a : elementAreas_)
            elements_.Add(a);
        for (const Area& a : uprightAreas_)
            uprights_.Add(a);
        for (const Area& a : textAreas_)
            texts_.Add(a);
    }

    // Each label's operand keeps the place where it stands without program status until the
    // label stands elsewhere: no other label moves into it, so an operand whose value finds no
    // room has it.
    void KeepEachHome()
    {
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            Placing& l = labels_[i];
            const Area home = AreasOf(l, l.Now, 0, 0).front();
            l.HomeTop = home[1];
            l.HomeBottom = home[3];
            l.Taken.push_back(texts_.Add(home, static_cast<int>(i)));
        }
    }

    Areas AreasOf(const Placing& l, const Form& f, int dx, int dy) const
    {
        const auto area = [&](std::string_view words, int y) {
            const LadderTextSize size
                = f.Small ? canvas_.target_.MeasureSmall(words) : canvas_.target_.Measure(words);
            const int x = l.X + dx;
            const int left = l.Label->Alignment == TextAlignment::Left ? x
                : l.Label->Alignment == TextAlignment::Right           ? x - size.Width
                                                                       : x - size.Width / 2;
            return Area { left, y, left + size.Width, y + size.Height };
        };
        const Lines lines = LinesOf(f.Words, f.Split, f.Rest);
        Areas areas;
        for (int y = l.Y + dy; areas.Count < lines.Count; ++areas.Count) {
            areas.At[static_cast<std::size_t>(areas.Count)]
                = area(lines.At[static_cast<std::size_t>(areas.Count)], y);
            y = areas.At[static_cast<std::size_t>(areas.Count)][3];
        }
        return areas;
    }

    // Within the rung, clear of the rail, over nothing else, and beside its own pin: a text
    // level with another pin of its box reads as that pin's.
    bool Clear(int owner, const Area& area)
    {
        if (area[1] < canvas_.top_ || area[3] > foot_ || area[0] <= RailX + RailClearance
            || !elements_.Free(area) || !uprights_.Free(area))
            return false;
        const Placing& l = labels_[static_cast<std::size_t>(owner)];
        if (area[1] >= l.HomeTop && area[3] <= l.HomeBottom)
            return true;
        for (const int k : groups_[static_cast<std::size_t>(l.Group)]) {
            const Placing& o = labels_[static_cast<std::size_t>(k)];
            if (k != owner && area[1] < o.HomeBottom && o.HomeTop < area[3])
                return false;
        }
        return true;
    }

    bool Fits(const Area& area, int owner) { return Clear(owner, area) && texts_.Free(area, owner); }

    void Place(Placing& l, const Form& f, int dx, int dy, const Areas& areas)
    {
        const int owner = static_cast<int>(&l - labels_.data());
        for (const int k : l.Taken)
            texts_.Take(k, false);
        l.Taken.clear();
        for (const Area& a : areas)
            l.Taken.push_back(texts_.Add(a, owner));
        l.Now = f;
        l.Dx = dx;
        l.Dy = dy;
    }

    // The label takes the form moved from where the painter put it, when that place is free.
    bool Take(int owner, const Form& f, int dx, int dy)
    {
        Placing& l = labels_[static_cast<std::size_t>(owner)];
        const Areas areas = AreasOf(l, f, dx, dy);
        for (const Area& a : areas)
            if (!Fits(a, owner))
                return false;
        Place(l, f, dx, dy, areas);
        return true;
    }

    bool Centred(int owner) const
    {
        return labels_[static_cast<std::size_t>(owner)].Label->Alignment == TextAlignment::Centre;
    }

    // The places a label may move to, nearest first: along its element by up to half a cell when
    // it is centred over it, then a line down or up. Gives true when `tryAt` takes one.
    template <typename F> bool Near(int owner, const Form& f, F tryAt)
    {
        if (Centred(owner))
            for (int dx = 1; dx <= 25; ++dx)
                if (tryAt(dx, 0) || tryAt(-dx, 0))
                    return true;
        const Areas areas = AreasOf(labels_[static_cast<std::size_t>(owner)], f, 0, 0);
        const int height = areas.front()[3] - areas.front()[1];
        return tryAt(0, height) || tryAt(0, -height);
    }

    bool Stays(int owner, const Form& f) { return Take(owner, f, 0, 0); }
    bool Moved(int owner, const Form& f)
    {
        return Near(owner, f, [&](int dx, int dy) { return Take(owner, f, dx, dy); });
    }
    bool Anywhere(int owner, const Form& f) { return Stays(owner, f) || Moved(owner, f); }

    void GiveUp(Placing& l)
    {
        for (const int k : l.Taken)
            texts_.Take(k, false);
        l.Taken.clear();
    }

    // The operand whole, in the usual font where it has room, else in the smaller one; on two
    // lines where one is too wide for its place.
    static std::vector<Form> WholeForms(const Placing& l)
    {
        std::vector<Form> forms;
        for (const bool small : { false, true })
            if (small || !l.Small)
                forms.push_back({ l.Operand, small, 0 });
        for (const bool small : { false, true })
            if ((small || !l.Small) && l.Operand.size() >= 4)
                for (const std::size_t split : { (l.Operand.size() + 1) / 2, l.Operand.size() / 2 })
                    if (forms.back().Split != split || forms.back().Small != small)
                        forms.push_back({ l.Operand, small, split });
        return forms;
    }

    // The operand whole on three lines or more, each as long as it may be: in the usual font and
    // then in the smaller one.
    static std::vector<Form> ManyLineForms(const Placing& l)
    {
        std::vector<Form> forms;
        const std::size_t size = l.Operand.size();
        for (std::size_t lines = 3; lines <= MaxLines; ++lines) {
            const std::size_t each = (size + lines - 1) / lines;
            if (each == 0 || (size + each - 1) / each != lines)
                continue;
            for (const bool small : { false, true })
                if (small || !l.Small)
                    forms.push_back({ l.Operand, small, each, each });
        }
        return forms;
    }

    void Shift(int owner, const Form& f, int dx, int dy, const Area& area)
    {
        Placing& l = labels_[static_cast<std::size_t>(owner)];
        journal_.push_back({ owner, l.Now, l.Dx, l.Dy, l.Taken });
        Place(l, f, dx, dy, Areas { { area, Area {} }, 1 });
    }

    void RollBack(std::size_t mark)
    {
        while (journal_.size() > mark) {
            Before& b = journal_.back();
            Placing& l = labels_[static_cast<std::size_t>(b.Label)];
            for (const int k : l.Taken)
                texts_.Take(k, false);
            for (const int k : b.Taken)
                texts_.Take(k, true);
            l.Taken = std::move(b.Taken);
            l.Now = std::move(b.Now);
            l.Dx = b.Dx;
            l.Dy = b.Dy;
            journal_.pop_back();
        }
    }

    static int Middle(const Area& a) { return a[0] + a[2]; }

    // Moves a one-line label centred over its element along it, away (+1 right, -1 left), by
    // the least that clears it of what it meets, those labels ahead of it moved on in turn;
    // never more than half a cell from where its painter put it.
    bool Shove(int owner, int away, int depth)
    {
        const Placing& n = labels_[static_cast<std::size_t>(owner)];
        if (!Centred(owner) || n.Now.Split != 0 || n.Taken.empty() || depth > 8)
            return false;
        for (int d = 1; std::abs(n.Dx + away * d) <= 25; ++d) {
            const Area there = AreasOf(n, n.Now, n.Dx + away * d, n.Dy).front();
            std::vector<int> met;
            if (!Clear(owner, there) || !texts_.FreeOfFixed(there, owner, met))
                continue;
            // One behind it keeps meeting it the nearer it stays.
            if (std::any_of(met.begin(), met.end(), [&](int k) {
                    const Placing& o = labels_[static_cast<std::size_t>(k)];
                    return (Middle(AreasOf(o, o.Now, o.Dx, o.Dy).front()) - Middle(there)) * away <= 0;
                }))
                continue;
            const std::size_t mark = journal_.size();
            Shift(owner, n.Now, n.Dx + away * d, n.Dy, there);
            for (const int k : met)
                if (!Shove(k, away, depth + 1)) {
                    RollBack(mark);
                    return false;
                }
            return true;
        }
        return false;
    }

    // The label takes the one-line form at the place moved by dx, dy, its neighbours along the
    // row moved aside to make room, when it meets no element nor any text but theirs.
    bool MakesRoom(int owner, const Form& f, int dx, int dy)
    {
        const Area area = AreasOf(labels_[static_cast<std::size_t>(owner)], f, dx, dy).front();
        std::vector<int> met;
        if (!Clear(owner, area) || !texts_.FreeOfFixed(area, owner, met) || met.empty())
            return false;
        const std::size_t mark = journal_.size();
        Shift(owner, f, dx, dy, area);
        for (const int k : met) {
            const Placing& o = labels_[static_cast<std::size_t>(k)];
            const int side = Middle(AreasOf(o, o.Now, o.Dx, o.Dy).front()) - Middle(area);
            if (side == 0 || !Shove(k, side > 0 ? 1 : -1, 1)) {
                RollBack(mark);
                return false;
            }
        }
        journal_.resize(mark);
        return true;
    }

    // The operand on one line with its neighbours moved aside, in the usual font and then in
    // the smaller one, where it stands or near it.
    bool MakesRoomAnywhere(int owner)
    {
        const Placing& l = labels_[static_cast<std::size_t>(owner)];
        for (const bool small : { false, true }) {
            const Form f { l.Operand, small, 0 };
            if ((small || !l.Small) && (MakesRoom(owner, f, 0, 0) || Near(owner, f, [&](int dx, int dy) {
                    return MakesRoom(owner, f, dx, dy);
                })))
                return true;
        }
        return false;
    }

    LadderLabelCanvas& canvas_;
    int foot_;
    std::vector<Area> elementAreas_;
    std::vector<Area> uprightAreas_;
    std::vector<Area> textAreas_;
    std::vector<Placing> labels_;
    std::vector<std::vector<int>> groups_;
    TakenAreas elements_;
    TakenAreas uprights_;
    TakenAreas texts_;
    std::vector<Before> journal_;
    std::vector<int> leftOut_;
};

int LadderLabelCanvas::Flush(int foot)
{
    const std::vector<std::size_t> out = PlaceLabels(foot, false);
    if (!out.empty())
        TakeTextRows(foot, out);
    Hand();
    return RowsHeight();
}

std::vector<std::size_t> LadderLabelCanvas::PlaceLabels(int foot, bool evenLeavingOut)
{
    Placer placer(*this, foot);
    if (!placer.HasLabels())
        return {};
    const std::vector<int> stuck = placer.MoveOrShorten(placer.KeepThoseThatFit());
    if (!stuck.empty())
        placer.PlaceWholeOrLeaveOut(stuck);
    std::vector<std::size_t> out = placer.LeftOut();
    if (out.empty() || evenLeavingOut)
        placer.WriteBack();
    return out;
}

void LadderLabelCanvas::TakeTextRows(int foot, std::vector<std::size_t> out)
{
    // Every try starts again from the rung as its painters drew it, lowered below the rows.
    const std::vector<Call> drawn = calls_;
    int tries = 0;
    const auto again = [&] {
        ++tries;
        calls_ = drawn;
        Lower();
        return PlaceLabels(foot + RowsHeight(), true);
    };
    const auto leftOut = [&](std::size_t k) { return std::find(out.begin(), out.end(), k) != out.end(); };
    std::vector<std::size_t> beyondHelp;
    for (;;) {
        // Each round ends placing the labels again, so what is held is always drawn as placed.
        const auto next = std::find_if(out.begin(), out.end(), [&](std::size_t k) {
            return std::find(beyondHelp.begin(), beyondHelp.end(), k) == beyondHelp.end();
        });
        if (next == out.end() || rows_.size() >= MaxTextRows || tries >= MaxTries)
            return;
        const std::size_t label = *next;
        const Call& words = drawn[label];
        const std::string operand = OperandOf(words.Words);
        const int height = (words.Small ? target_.MeasureSmall(operand) : target_.Measure(operand)).Height;
        // A line at a time, as many as its operand may take, at the first place where they
        // give it room.
        const auto rowsGiveRoom = [&] {
            for (const int at : RowPlaces(drawn, words, foot)) {
                const std::size_t before = rows_.size();
                while (rows_.size() - before < MaxLines && rows_.size() < MaxTextRows && tries < MaxTries) {
                    AddTextRow(drawn, at, height);
                    out = again();
                    if (!leftOut(label))
                        return true;
                }
                rows_.resize(before);
            }
            return false;
        };
        bool placed = rowsGiveRoom();
        // Too wide for two lines where it stands: on more, with rows for them where need be.
        if (!placed && !manyLines_) {
            manyLines_ = true;
            out = again();
            placed = !leftOut(label) || rowsGiveRoom();
        }
        if (!placed) {
            // Rows that give it no room are not kept.
            out = again();
            beyondHelp.push_back(label);
        }
    }
}

std::vector<int> LadderLabelCanvas::RowPlaces(
    const std::vector<Call>& drawn, const Call& label, int foot) const
{
    // Between the rows of the rung nearest the label, above it where it stands over its
    // element's lead and below it where it stands under the lead; then right below or above
    // the label itself, as between the close pins of a CALL.
    const int row = std::max(0, (label.B - top_) / 50);
    const bool under = label.B - top_ - 50 * row >= 25;
    const std::string operand = OperandOf(label.Words);
    const int bottom
        = label.B + (label.Small ? target_.MeasureSmall(operand) : target_.Measure(operand)).Height;
    std::vector<int> places;
    for (const int at :
        { top_ + 50 * (under ? row + 1 : row), under ? bottom : label.B, under ? label.B : bottom }) {
        const int y = std::clamp(at, top_, foot);
        if (std::find(places.begin(), places.end(), y) == places.end() && OpensCleanly(drawn, y))
            places.push_back(y);
    }
    return places;
}

bool LadderLabelCanvas::OpensCleanly(const std::vector<Call>& drawn, int y) const
{
    // Only wires and the rail stretch, and a box's frame with its pins below: a text, a coil's
    // arcs, a power-flow mark or a contact's plates across the row would be torn apart, and a
    // line along it would part from the upright wires that meet it there.
    for (const Call& c : drawn) {
        switch (c.What) {
        case Kind::Line:
            if (c.A == c.C && std::min(c.B, c.D) < y && y < std::max(c.B, c.D) && std::abs(c.B - c.D) < 25)
                return false;
            if (c.B == c.D && c.B == y)
                return false;
            break;
        case Kind::Text:
        case Kind::Small:
            if (c.B < y
                && y < c.B
                        + (c.What == Kind::Small ? target_.MeasureSmall(c.Words) : target_.Measure(c.Words))
                              .Height)
                return false;
            break;
        case Kind::Arc:
        case Kind::Square:
            if (c.B < y && y < c.D)
                return false;
            break;
        case Kind::Box:
        case Kind::Label:
            break;
        }
    }
    return true;
}

void LadderLabelCanvas::AddTextRow(const std::vector<Call>& drawn, int at, int height)
{
    TextRow added { at, height, {} };
    for (const Call& c : drawn)
        if (c.What == Kind::Line && c.A == c.C && std::min(c.B, c.D) == at && c.B != c.D)
            added.GoesOn.push_back(c.A);
    rows_.push_back(std::move(added));
}

int LadderLabelCanvas::RowsHeight() const
{
    int height = 0;
    for (const TextRow& r : rows_)
        height += r.Height;
    return height;
}

int LadderLabelCanvas::Lowered(int y) const
{
    int moved = y;
    for (const TextRow& r : rows_)
        if (r.At <= y)
            moved += r.Height;
    return moved;
}

int LadderLabelCanvas::LoweredEdge(int y) const
{
    int moved = y;
    for (const TextRow& r : rows_)
        if (r.At < y)
            moved += r.Height;
    return moved;
}

int LadderLabelCanvas::LoweredEnd(int x, int y) const
{
    int moved = y;
    for (const TextRow& r : rows_)
        if (r.At < y || (r.At == y && std::find(r.GoesOn.begin(), r.GoesOn.end(), x) != r.GoesOn.end()))
            moved += r.Height;
    return moved;
}

void LadderLabelCanvas::Lower()
{
    for (Call& c : calls_) {
        switch (c.What) {
        case Kind::Line:
            if (c.A == c.C && c.B != c.D) {
                // An upright line stretches across the rows it crosses.
                if (c.B < c.D) {
                    c.B = Lowered(c.B);
                    c.D = LoweredEnd(c.C, c.D);
                } else {
                    c.D = Lowered(c.D);
                    c.B = LoweredEnd(c.A, c.B);
                }
            } else {
                c.B = Lowered(c.B);
                c.D = Lowered(c.D);
            }
            break;
        case Kind::Box:
        case Kind::Square:
            c.B = Lowered(c.B);
            c.D = LoweredEdge(c.D);
            break;
        case Kind::Arc:
            c.B = Lowered(c.B);
            c.D = LoweredEdge(c.D);
            c.F = Lowered(c.F);
            c.H = Lowered(c.H);
            break;
        case Kind::Text:
        case Kind::Small:
        case Kind::Label:
            c.B = Lowered(c.B);
            break;
        }
    }
}

void LadderLabelCanvas::Hand()
{
    for (const Call& c : calls_) {
        switch (c.What) {
        case Kind::Line:
            target_.Line(c.A, c.B, c.C, c.D);
            break;
        case Kind::Box:
            target_.Box(c.A, c.B, c.C, c.D);
            break;
        case Kind::Text:
            target_.Text(c.A, c.B, c.Alignment, c.Words, c.Colour);
            break;
        case Kind::Small:
            target_.SmallText(c.A, c.B, c.Alignment, c.Words);
            break;
        case Kind::Arc:
            target_.Arc(c.A, c.B, c.C, c.D, c.E, c.F, c.G, c.H);
            break;
        case Kind::Square:
            target_.PowerFlowSquare(c.A, c.B, c.C, c.D);
            break;
        case Kind::Label: {
            if (c.Hidden)
                break;
            // Each line below the one before.
            const Lines lines = LinesOf(c.Words, c.Split, c.Rest);
            int y = c.B;
            for (int i = 0; i < lines.Count; ++i) {
                const std::string_view part = lines.At[static_cast<std::size_t>(i)];
                if (c.Small)
                    target_.SmallText(c.A, y, c.Alignment, part);
                else
                    target_.Text(c.A, y, c.Alignment, part, platform::Black);
                y += (c.Small ? target_.MeasureSmall(part) : target_.Measure(part)).Height;
            }
            break;
        }
        }
    }
    calls_.clear();
}

} // namespace quarel::ladder
