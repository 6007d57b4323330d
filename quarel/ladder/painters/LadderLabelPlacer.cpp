#include "quarel/ladder/painters/LadderLabelPlacer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quarel::ladder::labels {

TakenAreas::TakenAreas(int gap, const Area& bounds)
    : gap_(gap)
    , left_(SquareOf(bounds[0]))
    , top_(SquareOf(bounds[1]))
    , columns_(SquareOf(bounds[2]) - left_ + 1)
    , rows_(SquareOf(bounds[3]) - top_ + 1)
    , squares_(static_cast<std::size_t>(columns_ * rows_))
{
}

TakenAreas::Span TakenAreas::SquaresOf(const Area& area) const
{
    return { std::clamp(SquareOf(area[0] - gap_) - left_, 0, columns_ - 1),
        std::clamp(SquareOf(area[2] + gap_) - left_, 0, columns_ - 1),
        std::clamp(SquareOf(area[1]) - top_, 0, rows_ - 1),
        std::clamp(SquareOf(area[3]) - top_, 0, rows_ - 1) };
}

int TakenAreas::Add(const Area& area, int owner)
{
    const int index = static_cast<int>(areas_.size());
    areas_.push_back({ area, owner, true });
    const Span s = SquaresOf(area);
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            squares_[static_cast<std::size_t>(y * columns_ + x)].push_back(index);
    return index;
}

bool TakenAreas::Free(const Area& area, int owner) const
{
    const Span s = SquaresOf(area);
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            for (const int k : squares_[static_cast<std::size_t>(y * columns_ + x)]) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (t.Live && !(owner >= 0 && t.Owner == owner) && Meets(area, t.Where))
                    return false;
            }
    return true;
}

bool TakenAreas::FreeOfFixed(const Area& area, int owner, std::vector<int>& met) const
{
    const Span s = SquaresOf(area);
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            for (const int k : squares_[static_cast<std::size_t>(y * columns_ + x)]) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (!t.Live || t.Owner == owner || !Meets(area, t.Where))
                    continue;
                if (t.Owner < 0)
                    return false;
                if (std::find(met.begin(), met.end(), t.Owner) == met.end())
                    met.push_back(t.Owner);
            }
    return true;
}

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

} // namespace quarel::ladder::labels

namespace quarel::ladder {

using labels::Area;

LadderLabelCanvas::Placer::Placer(LadderLabelCanvas& canvas, int foot, bool values, long long& steps)
    : canvas_(canvas)
    , foot_(foot)
    , values_(values)
    , steps_(steps)
{
    Collect();
    if (labels_.empty())
        return;
    // The forms view the labels' texts, which stay where they are from here on.
    for (Placing& l : labels_)
        l.Now = Shaped(l.Operand, l.Small);
    GroupThePinsOfEachBox();
    ListWhatIsTaken();
    KeepEachHome();
}

std::vector<int> LadderLabelCanvas::Placer::KeepThoseThatFit()
{
    std::vector<int> rest;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const Placing& l = labels_[i];
        if (!Stays(static_cast<int>(i), Shaped(l.Words, l.Small)))
            rest.push_back(static_cast<int>(i));
    }
    return rest;
}

std::vector<int> LadderLabelCanvas::Placer::MoveOrShorten(const std::vector<int>& rest)
{
    std::vector<int> stuck;
    for (const int i : rest) {
        const Placing& l = labels_[static_cast<std::size_t>(i)];
        const Form operand = Shaped(l.Operand, l.Small);
        const Form small = Shaped(l.Operand, true);
        // A live value moves with its operand or is left out, never cut: a number cut short
        // reads as another number.
        if (l.Words != l.Operand && Anywhere(i, Shaped(l.Words, l.Small)))
            continue;
        if (l.Words != l.Operand && Stays(i, operand))
            continue;
        // An operand with no room in the usual font, a long constant, is drawn whole in the
        // smaller one where it stands, or moved.
        if (Stays(i, small) || (!l.Small && Moved(i, operand)) || Moved(i, small))
            continue;
        stuck.push_back(i);
    }
    return stuck;
}

void LadderLabelCanvas::Placer::PlaceWholeOrLeaveOut(const std::vector<int>& stuck)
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

std::vector<std::size_t> LadderLabelCanvas::Placer::LeftOut() const
{
    std::vector<std::size_t> out;
    for (const int i : leftOut_)
        out.push_back(
            static_cast<std::size_t>(labels_[static_cast<std::size_t>(i)].Label - canvas_.calls_.data()));
    return out;
}

void LadderLabelCanvas::Placer::WriteBack()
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

LadderLabelCanvas::Placer::Form LadderLabelCanvas::Placer::Shaped(
    std::string_view words, bool small, std::size_t split, std::size_t rest) const
{
    Form f { words, small, split, rest, {}, 0 };
    const labels::Lines lines = labels::LinesOf(words, split, rest);
    for (; f.Count < lines.Count; ++f.Count) {
        const std::string_view line = lines.At[static_cast<std::size_t>(f.Count)];
        f.Sizes[static_cast<std::size_t>(f.Count)]
            = small ? canvas_.target_.MeasureSmall(line) : canvas_.target_.Measure(line);
    }
    return f;
}

// What the labels must not cover: every element and every other text. A label that touches
// another reads as one word with it, so texts keep a blank's width apart; one that touches an
// upright wire reads as a wire leaving it, so it keeps a pixel clear of those.
void LadderLabelCanvas::Placer::Collect()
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
        case Kind::Label: {
            std::string operand = labels::OperandOf(c.Words);
            std::string words = values_ ? c.Words : operand;
            labels_.push_back({ &c, std::move(words), std::move(operand), c.A, c.B, c.Small, {}, 0, 0, {} });
            break;
        }
        }
    }
}

// Labels put at the same x with the same alignment stand at the pins of one box.
void LadderLabelCanvas::Placer::GroupThePinsOfEachBox()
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
void LadderLabelCanvas::Placer::ListWhatIsTaken()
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
    elements_ = labels::TakenAreas(0, bounds);
    uprights_ = labels::TakenAreas(1, bounds);
    texts_ = labels::TakenAreas(3, bounds);
    for (const Area& a : elementAreas_)
        elements_.Add(a);
    for (const Area& a : uprightAreas_)
        uprights_.Add(a);
    for (const Area& a : textAreas_)
        texts_.Add(a);
}

// Each label's operand keeps the place where it stands without program status until the label
// stands elsewhere: no other label moves into it, so an operand whose value finds no room has it.
void LadderLabelCanvas::Placer::KeepEachHome()
{
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        Placing& l = labels_[i];
        const Area home = AreasOf(l, l.Now, 0, 0).front();
        l.HomeTop = home[1];
        l.HomeBottom = home[3];
        l.Taken.push_back(texts_.Add(home, static_cast<int>(i)));
    }
}

LadderLabelCanvas::Placer::Areas LadderLabelCanvas::Placer::AreasOf(
    const Placing& l, const Form& f, int dx, int dy) const
{
    const int x = l.X + dx;
    Areas areas;
    for (int y = l.Y + dy; areas.Count < f.Count; ++areas.Count) {
        const LadderTextSize size = f.Sizes[static_cast<std::size_t>(areas.Count)];
        const int left = l.Label->Alignment == TextAlignment::Left ? x
            : l.Label->Alignment == TextAlignment::Right           ? x - size.Width
                                                                   : x - size.Width / 2;
        areas.At[static_cast<std::size_t>(areas.Count)]
            = Area { left, y, left + size.Width, y + size.Height };
        y += size.Height;
    }
    return areas;
}

// Within the rung, clear of the rail, over nothing else, and beside its own pin: a text level
// with another pin of its box reads as that pin's.
bool LadderLabelCanvas::Placer::Clear(int owner, const Area& area) const
{
    if (area[1] < canvas_.top_ || area[3] > foot_ || area[0] <= RailX + RailClearance || !elements_.Free(area)
        || !uprights_.Free(area))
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

bool LadderLabelCanvas::Placer::Fits(const Area& area, int owner)
{
    --steps_;
    return Clear(owner, area) && texts_.Free(area, owner);
}

void LadderLabelCanvas::Placer::Place(Placing& l, const Form& f, int dx, int dy, const Areas& areas)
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
bool LadderLabelCanvas::Placer::Take(int owner, const Form& f, int dx, int dy)
{
    Placing& l = labels_[static_cast<std::size_t>(owner)];
    const Areas areas = AreasOf(l, f, dx, dy);
    for (const Area& a : areas)
        if (!Fits(a, owner))
            return false;
    Place(l, f, dx, dy, areas);
    return true;
}

bool LadderLabelCanvas::Placer::Centred(int owner) const
{
    return labels_[static_cast<std::size_t>(owner)].Label->Alignment == TextAlignment::Centre;
}

// The places a label may move to, nearest first: along its element by up to half a cell when it
// is centred over it, then a line down or up. Gives true when `tryAt` takes one; tries none once
// the steps are spent.
template <typename F> bool LadderLabelCanvas::Placer::Near(int owner, const Form& f, F tryAt)
{
    if (Spent())
        return false;
    if (Centred(owner))
        for (int dx = 1; dx <= 25; ++dx)
            if (tryAt(dx, 0) || tryAt(-dx, 0))
                return true;
    const int height = f.Sizes[0].Height;
    return tryAt(0, height) || tryAt(0, -height);
}

bool LadderLabelCanvas::Placer::Moved(int owner, const Form& f)
{
    return Near(owner, f, [&](int dx, int dy) { return Take(owner, f, dx, dy); });
}

void LadderLabelCanvas::Placer::GiveUp(Placing& l)
{
    for (const int k : l.Taken)
        texts_.Take(k, false);
    l.Taken.clear();
}

// The operand whole, in the usual font where it has room, else in the smaller one; on two lines
// where one is too wide for its place.
std::vector<LadderLabelCanvas::Placer::Form> LadderLabelCanvas::Placer::WholeForms(const Placing& l) const
{
    std::vector<Form> forms;
    for (const bool small : { false, true })
        if (small || !l.Small)
            forms.push_back(Shaped(l.Operand, small));
    for (const bool small : { false, true })
        if ((small || !l.Small) && l.Operand.size() >= 4)
            for (const std::size_t split : { (l.Operand.size() + 1) / 2, l.Operand.size() / 2 })
                if (forms.back().Split != split || forms.back().Small != small)
                    forms.push_back(Shaped(l.Operand, small, split));
    return forms;
}

// The operand whole on three lines or more, each as long as it may be: in the usual font and then
// in the smaller one.
std::vector<LadderLabelCanvas::Placer::Form> LadderLabelCanvas::Placer::ManyLineForms(const Placing& l) const
{
    std::vector<Form> forms;
    const std::size_t size = l.Operand.size();
    for (std::size_t lines = 3; lines <= labels::MaxLines; ++lines) {
        const std::size_t each = (size + lines - 1) / lines;
        if (each == 0 || (size + each - 1) / each != lines)
            continue;
        for (const bool small : { false, true })
            if (small || !l.Small)
                forms.push_back(Shaped(l.Operand, small, each, each));
    }
    return forms;
}

void LadderLabelCanvas::Placer::Shift(int owner, const Form& f, int dx, int dy, const Area& area)
{
    Placing& l = labels_[static_cast<std::size_t>(owner)];
    journal_.push_back({ owner, l.Now, l.Dx, l.Dy, l.Taken });
    Areas one;
    one.At[0] = area;
    one.Count = 1;
    Place(l, f, dx, dy, one);
}

void LadderLabelCanvas::Placer::RollBack(std::size_t mark)
{
    while (journal_.size() > mark) {
        Before& b = journal_.back();
        Placing& l = labels_[static_cast<std::size_t>(b.Label)];
        for (const int k : l.Taken)
            texts_.Take(k, false);
        for (const int k : b.Taken)
            texts_.Take(k, true);
        l.Taken = std::move(b.Taken);
        l.Now = b.Now;
        l.Dx = b.Dx;
        l.Dy = b.Dy;
        journal_.pop_back();
    }
}

// Moves a one-line label centred over its element along it, away (+1 right, -1 left), by the
// least that clears it of what it meets, those labels ahead of it moved on in turn; never more
// than half a cell from where its painter put it.
bool LadderLabelCanvas::Placer::Shove(int owner, int away, int depth)
{
    const Placing& n = labels_[static_cast<std::size_t>(owner)];
    if (!Centred(owner) || n.Now.Split != 0 || n.Taken.empty() || depth > 8)
        return false;
    for (int d = 1; std::abs(n.Dx + away * d) <= 25; ++d) {
        const Area there = AreasOf(n, n.Now, n.Dx + away * d, n.Dy).front();
        std::vector<int> met;
        --steps_;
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

// The label takes the one-line form at the place moved by dx, dy, its neighbours along the row
// moved aside to make room, when it meets no element nor any text but theirs.
bool LadderLabelCanvas::Placer::MakesRoom(int owner, const Form& f, int dx, int dy)
{
    const Area area = AreasOf(labels_[static_cast<std::size_t>(owner)], f, dx, dy).front();
    std::vector<int> met;
    --steps_;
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

// The operand on one line with its neighbours moved aside, in the usual font and then in the
// smaller one, where it stands or near it.
bool LadderLabelCanvas::Placer::MakesRoomAnywhere(int owner)
{
    const Placing& l = labels_[static_cast<std::size_t>(owner)];
    for (const bool small : { false, true }) {
        const Form f = Shaped(l.Operand, small);
        if ((small || !l.Small) && (MakesRoom(owner, f, 0, 0) || Near(owner, f, [&](int dx, int dy) {
                return MakesRoom(owner, f, dx, dy);
            })))
            return true;
    }
    return false;
}

} // namespace quarel::ladder
