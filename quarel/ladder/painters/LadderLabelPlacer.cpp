#include "quarel/ladder/painters/LadderLabelPlacer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace quarel::ladder {

using labels::Area;
using Whose = labels::TakenAreas::Whose;

// A label slides along its element by up to half a cell either way, each place a bit of a shift set.
static_assert(HalfCell <= labels::MostReach);

namespace {

// What one rung's placings may spend, in tests of an area (each some tens of nanoseconds, the
// toolkit's measuring aside): a share for each label, so that it grows with the program as the
// check's budget does, up to a cap that keeps a rung's placing within some milliseconds. The
// rungs programs draw spend far less: two compares whose masks take text rows about a thousand,
// 39 rows of six compares against long constants, each row taking a text row, about 190,000.
constexpr long long StepsBase = 1 << 12;
constexpr long long StepsPerLabel = 1 << 10;
constexpr long long StepsCap = 1 << 18;

} // namespace

LadderLabelPlacer::LadderLabelPlacer(const LadderCanvas& fonts, const Rung& rung)
    : fonts_(fonts)
    , rung_(rung)
    , steps_(std::min(StepsBase + StepsPerLabel * static_cast<long long>(rung.Held->Labels.size()), StepsCap))
{
    for (auto& widths : characters_)
        widths.fill(-1);
    CollectAreas();
    CollectLabels();
    if (labels_.empty())
        return;
    // The forms view the labels' texts, which stay where they are from here on.
    for (Label& l : labels_)
        l.Now = l.Home = Shaped(l, l.Operand, l.Held->Small);
    GroupThePinsOfEachBox();
    FindTheNeighboursAlongEachLead();
    ListWhatIsTaken();
    KeepEachHome();
    homeTexts_ = texts_;
}

void LadderLabelPlacer::Reset(const Rung& rung)
{
    rung_ = rung;
    placed_ = false;
    journal_.clear();
    leftOut_.clear();
    CollectAreas();
    if (labels_.empty())
        return;
    // The rows keep the order of every y, and so which leads are one.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        Label& l = labels_[i];
        l.Held = &rung_.Held->Labels[i];
        l.Now = l.Home;
        l.Dx = 0;
        l.Dy = 0;
    }
    ListWhatIsTaken();
    KeepEachHome();
    homeTexts_ = texts_;
}

LadderLabelPlacer::Placing LadderLabelPlacer::Place(bool values)
{
    if (labels_.empty())
        return {};
    Begin(values);
    const std::vector<int> stuck = MoveOrShorten(KeepThoseThatFit());
    if (!stuck.empty())
        PlaceWholeOrLeaveOut(stuck);
    return Result();
}

std::optional<LadderLabelPlacer::Placing> LadderLabelPlacer::AllAtHome(bool values)
{
    const long long before = steps_;
    Begin(values);
    const bool fit = KeepThoseThatFit().empty();
    steps_ = before - static_cast<long long>(labels_.size());
    if (!fit)
        return std::nullopt;
    return Result();
}

void LadderLabelPlacer::Begin(bool values)
{
    if (placed_) {
        texts_ = homeTexts_;
        journal_.clear();
        leftOut_.clear();
    }
    placed_ = true;
    for (Label& l : labels_) {
        l.Words = values ? l.Held->Words : l.Operand;
        l.Now = l.Home;
        l.Dx = 0;
        l.Dy = 0;
        l.Taken.clear();
        if (l.HomeArea >= 0)
            l.Taken.push_back(l.HomeArea);
        l.First = l.HomeFirst;
    }
}

std::vector<int> LadderLabelPlacer::KeepThoseThatFit()
{
    std::vector<int> rest;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const Label& l = labels_[i];
        if (!Stays(static_cast<int>(i), Shaped(l, l.Words, l.Held->Small)))
            rest.push_back(static_cast<int>(i));
    }
    return rest;
}

std::vector<int> LadderLabelPlacer::MoveOrShorten(const std::vector<int>& rest)
{
    std::vector<int> stuck;
    for (const int i : rest) {
        const Label& l = labels_[static_cast<std::size_t>(i)];
        // A live value moves with its operand, or stands a line above it, or is left out, never
        // cut: a number cut short reads as another number.
        if (l.Words != l.Operand
            && (Anywhere(i, Shaped(l, l.Words, l.Held->Small)) || ValueAbove(i) || Stays(i, l.Home)))
            continue;
        // An operand with no room in the usual font, a long constant, is drawn whole in the
        // smaller one where it stands, or moved.
        const Form small = Shaped(l, l.Operand, true);
        if (Stays(i, small) || (!l.Held->Small && Moved(i, l.Home)) || Moved(i, small))
            continue;
        stuck.push_back(i);
    }
    return stuck;
}

void LadderLabelPlacer::PlaceWholeOrLeaveOut(const std::vector<int>& stuck)
{
    // What is left found no room where its operand stands, so it holds no place there.
    for (const int i : stuck)
        GiveUp(labels_[static_cast<std::size_t>(i)]);
    for (const int i : stuck) {
        const auto anywhere = [&](const Form& f) { return Anywhere(i, f); };
        const Label& l = labels_[static_cast<std::size_t>(i)];
        // Nowhere at all: left out rather than drawn over a wire or another text.
        if (!AnyWholeForm(l, anywhere) && !MakesRoomAnywhere(i)
            && !(rung_.ManyLines && AnyManyLineForm(l, anywhere)))
            leftOut_.push_back(i);
    }
}

LadderLabelPlacer::Placing LadderLabelPlacer::Result() const
{
    Placing placing;
    for (const Label& l : labels_)
        placing.Places.push_back({ l.Held->X + l.Dx, l.Held->Y + l.Dy, std::string(l.Now.Words), l.Now.Small,
            l.Now.Split, l.Now.Rest, false });
    for (const int i : leftOut_) {
        placing.Places[static_cast<std::size_t>(i)].Hidden = true;
        placing.LeftOut.push_back(static_cast<std::size_t>(i));
    }
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (!placing.Places[i].Hidden
            && !NearItsElement(labels_[i], labels_[i].Now, labels_[i].Dx, labels_[i].Dy))
            ++(AtPin(static_cast<int>(i)) ? placing.OffPins : placing.Astray);
    return placing;
}

LadderLabelPlacer::Form LadderLabelPlacer::Shaped(
    const Label& l, std::string_view words, bool small, std::size_t split, std::size_t rest) const
{
    Form f { words, small, split, rest, {}, 0, false };
    const labels::Lines lines = labels::LinesOf(words, split, rest);
    // On one line the form is one text, measured once for the label: as cheaply as the least of it.
    if (lines.Count == 1) {
        std::optional<LadderTextSize>& size
            = (words.data() == l.Operand.data() ? l.OperandSize : l.WordsSize)[small ? 1 : 0];
        if (!size)
            size = small ? fonts_.MeasureSmall(words) : fonts_.Measure(words);
        f.Sizes[0] = *size;
        f.Count = 1;
        f.Measured = true;
        return f;
    }
    int& height = heights_[small ? 1 : 0];
    if (height < 0)
        height = (small ? fonts_.MeasureSmall("0") : fonts_.Measure("0")).Height;
    // The least of every line from what those of the words' first characters sum to.
    const std::vector<int>& least = LeastWidths(l, words, small);
    for (; f.Count < lines.Count; ++f.Count) {
        const std::string_view line = lines.At[static_cast<std::size_t>(f.Count)];
        const auto from = static_cast<std::size_t>(line.data() - words.data());
        f.Sizes[static_cast<std::size_t>(f.Count)] = { least[from + line.size()] - least[from], height };
    }
    return f;
}

const std::vector<int>& LadderLabelPlacer::LeastWidths(
    const Label& l, std::string_view words, bool small) const
{
    std::vector<int>& least
        = (words.data() == l.Operand.data() ? l.OperandLeast : l.WordsLeast)[small ? 1 : 0];
    if (least.empty()) {
        least.push_back(0);
        for (std::size_t i = 0; i < words.size(); ++i)
            least.push_back(least.back() + LeastWidth(words.substr(i, 1), small));
    }
    return least;
}

LadderLabelPlacer::Form LadderLabelPlacer::MeasuredForm(
    std::string_view words, bool small, std::size_t split, std::size_t rest) const
{
    Form f { words, small, split, rest, {}, labels::LinesOf(words, split, rest).Count, false };
    Measured(f);
    return f;
}

const LadderLabelPlacer::Form& LadderLabelPlacer::Measured(const Form& f) const
{
    if (f.Measured)
        return f;
    const labels::Lines lines = labels::LinesOf(f.Words, f.Split, f.Rest);
    for (int i = 0; i < f.Count; ++i) {
        const std::string_view line = lines.At[static_cast<std::size_t>(i)];
        f.Sizes[static_cast<std::size_t>(i)] = f.Small ? fonts_.MeasureSmall(line) : fonts_.Measure(line);
    }
    f.Measured = true;
    return f;
}

// The least a line can measure: its characters' widths, less a pixel for each, which the
// rounding of their sum can take.
int LadderLabelPlacer::LeastWidth(std::string_view line, bool small) const
{
    int least = 0;
    for (const char c : line) {
        int& width = characters_[small ? 1 : 0][static_cast<unsigned char>(c)];
        if (width < 0) {
            const std::string_view one(&c, 1);
            width = (small ? fonts_.MeasureSmall(one) : fonts_.Measure(one)).Width;
        }
        least += std::max(0, width - 1);
    }
    return least;
}

// What the labels must not cover: every element and every other text. A label that touches
// another reads as one word with it, so texts keep a blank's width apart; one that touches an
// upright wire reads as a wire leaving it, so it keeps a pixel clear of those.
void LadderLabelPlacer::CollectAreas()
{
    using Kind = LadderHeldCall::Kind;
    elementAreas_.clear();
    uprightAreas_.clear();
    textAreas_.clear();
    const bool sized = !textSizes_.empty();
    std::size_t text = 0;
    for (const LadderHeldCall& c : rung_.Held->Calls) {
        switch (c.What) {
        case Kind::Line:
            (c.Upright() ? uprightAreas_ : elementAreas_)
                .push_back({ std::min(c.X1, c.X2), std::min(c.Y1, c.Y2), std::max(c.X1, c.X2) + 1,
                    std::max(c.Y1, c.Y2) + 1 });
            break;
        case Kind::Box:
        case Kind::Arc:
        case Kind::Square:
            elementAreas_.push_back({ c.X1, c.Y1, c.X2, c.Y2 });
            break;
        case Kind::Text:
        case Kind::SmallText: {
            if (!sized)
                textSizes_.push_back(
                    c.What == Kind::SmallText ? fonts_.MeasureSmall(c.Words) : fonts_.Measure(c.Words));
            const LadderTextSize size = textSizes_[text++];
            const int left = c.Alignment == TextAlignment::Left ? c.X1
                : c.Alignment == TextAlignment::Right           ? c.X1 - size.Width
                                                                : c.X1 - size.Width / 2;
            textAreas_.push_back({ left, c.Y1, left + size.Width, c.Y1 + size.Height });
            break;
        }
        }
    }
}

void LadderLabelPlacer::CollectLabels()
{
    labels_.reserve(rung_.Held->Labels.size());
    for (const LadderHeldLabel& held : rung_.Held->Labels) {
        Label l;
        l.Held = &held;
        l.Operand = labels::OperandOf(held.Words);
        labels_.push_back(std::move(l));
    }
}

// Labels put at the same x with the same alignment stand at the pins of one box.
void LadderLabelPlacer::GroupThePinsOfEachBox()
{
    std::vector<int> order(labels_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const auto key = [&](int i) {
        const LadderHeldLabel& l = *labels_[static_cast<std::size_t>(i)].Held;
        return std::pair { l.X, static_cast<int>(l.Alignment) };
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || key(order[k]) != key(order[k - 1]))
            groups_.emplace_back();
        groups_.back().push_back(order[k]);
        labels_[static_cast<std::size_t>(order[k])].Group = static_cast<int>(groups_.size()) - 1;
    }
}

// The labels centred on the same side of one lead name the elements along it: each keeps clear
// of the places where the others' painters put them.
void LadderLabelPlacer::FindTheNeighboursAlongEachLead()
{
    const auto neighbours = [](const LadderHeldLabel& l, const LadderHeldLabel& o) {
        return l.Alignment == TextAlignment::Centre && o.Alignment == TextAlignment::Centre
            && o.Lead == l.Lead && o.Under == l.Under && o.X != l.X;
    };
    // A few labels are each compared with every other.
    if (labels_.size() <= 32) {
        for (Label& l : labels_)
            for (const Label& o : labels_)
                if (neighbours(*l.Held, *o.Held))
                    l.Neighbours.push_back(o.Held->X);
        return;
    }
    // Many are sorted by lead and side, each side of a lead found at once.
    std::vector<int> centred;
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i].Held->Alignment == TextAlignment::Centre)
            centred.push_back(static_cast<int>(i));
    const auto side = [&](int i) {
        const LadderHeldLabel& l = *labels_[static_cast<std::size_t>(i)].Held;
        return std::pair { l.Lead, l.Under };
    };
    std::stable_sort(centred.begin(), centred.end(), [&](int a, int b) { return side(a) < side(b); });
    for (auto first = centred.begin(); first != centred.end();) {
        const auto last = std::find_if(first, centred.end(), [&](int i) { return side(i) != side(*first); });
        for (auto l = first; l != last; ++l) {
            Label& label = labels_[static_cast<std::size_t>(*l)];
            for (auto o = first; o != last; ++o) {
                const int x = labels_[static_cast<std::size_t>(*o)].Held->X;
                if (x != label.Held->X)
                    label.Neighbours.push_back(x);
            }
        }
        first = last;
    }
}

// The squares span what is drawn and the places a label may move to.
void LadderLabelPlacer::ListWhatIsTaken()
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
    for (const Label& l : labels_)
        for (const Area& a : AreasOf(l, l.Now, 0, 0))
            widen(a);
    bounds = { bounds[0] - 100, bounds[1] - 20, bounds[2] + 100, std::max(bounds[3], rung_.Foot) };
    // An upright wire keeps a pixel clear beside it: with its area so much wider, it stands
    // among the elements.
    fixedAreas_.assign(elementAreas_.begin(), elementAreas_.end());
    for (const Area& a : uprightAreas_)
        fixedAreas_.push_back({ a[0] - 1, a[1], a[2] + 1, a[3] });
    elements_.Reset(fixedAreas_);
    texts_.Reset(3, bounds);
    for (const Area& a : textAreas_)
        texts_.Add(a);
}

// Each label's operand keeps the place where it stands without program status until the label
// stands elsewhere: no other label moves into it, so an operand whose value finds no room has it.
void LadderLabelPlacer::KeepEachHome()
{
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        Label& l = labels_[i];
        const Area home = AreasOf(l, l.Now, 0, 0).front();
        l.HomeTop = home[1];
        l.HomeBottom = home[3];
        l.First = l.HomeFirst = home;
    }
    homes_.resize(groups_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        std::vector<Home>& homes = homes_[g];
        homes.clear();
        for (const int k : groups_[g]) {
            const Label& l = labels_[static_cast<std::size_t>(k)];
            homes.push_back({ l.HomeTop, l.HomeBottom, 0, k });
        }
        std::sort(homes.begin(), homes.end(), [](const Home& a, const Home& b) { return a.Top < b.Top; });
        int lowest = std::numeric_limits<int>::min();
        for (Home& home : homes)
            home.LowestAbove = lowest = std::max(lowest, home.Bottom);
    }
    // In columns, an operand that can never stand where it stands (across an element or a
    // neighbour's column, a long mask) keeps no place there from the others.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        Label& l = labels_[i];
        const bool kept = !rung_.Columns || Clear(static_cast<int>(i), l.HomeFirst);
        l.HomeArea = kept ? texts_.Add(l.HomeFirst, static_cast<int>(i)) : -1;
        l.Taken.clear();
        if (kept)
            l.Taken.push_back(l.HomeArea);
    }
}

LadderLabelPlacer::Areas LadderLabelPlacer::AreasOf(const Label& l, const Form& f, int dx, int dy) const
{
    const int x = l.Held->X + dx;
    Areas areas;
    for (int y = l.Held->Y + dy; areas.Count < f.Count; ++areas.Count) {
        const LadderTextSize size = f.Sizes[static_cast<std::size_t>(areas.Count)];
        const int left = l.Held->Alignment == TextAlignment::Left ? x
            : l.Held->Alignment == TextAlignment::Right           ? x - size.Width
                                                                  : x - size.Width / 2;
        areas.At[static_cast<std::size_t>(areas.Count)]
            = Area { left, y, left + size.Width, y + size.Height };
        y += size.Height;
    }
    return areas;
}

// Within the rung, clear of the rail, over nothing else, and beside its own pin.
bool LadderLabelPlacer::Clear(int owner, const Area& area) const
{
    return InItsRows(owner, area) && area[0] > RailX + RailClearance
        && !CoversANeighbour(labels_[static_cast<std::size_t>(owner)], area) && elements_.Free(area);
}

// Within the rung, and beside its own pin: a text level with another pin of its box reads as
// that pin's. Wherever the line stands along its row.
bool LadderLabelPlacer::InItsRows(int owner, const Area& area) const
{
    if (area[1] < rung_.Top || area[3] > rung_.Foot)
        return false;
    const Label& l = labels_[static_cast<std::size_t>(owner)];
    if (area[1] >= l.HomeTop && area[3] <= l.HomeBottom)
        return true;
    // The pins' rows that start above the area's foot, from the lowest up, as long as one of them
    // or above reaches below the area's top.
    const std::vector<Home>& homes = homes_[static_cast<std::size_t>(l.Group)];
    auto h = std::lower_bound(
        homes.begin(), homes.end(), area[3], [](const Home& home, int foot) { return home.Top < foot; });
    while (h != homes.begin()) {
        --h;
        if (h->LowestAbove <= area[1])
            break;
        if (h->Label != owner && area[1] < h->Bottom)
            return false;
    }
    return true;
}

// A label centred over or under its element's lead keeps clear of the places where the labels
// of the other elements along the lead on its side were put: a text over another's place reads
// as that element's, and leaves its operand no room by it. In columns, it keeps clear of the
// half-way points to them.
bool LadderLabelPlacer::CoversANeighbour(const Label& l, const Area& area) const
{
    if (rung_.Columns)
        return std::any_of(l.Neighbours.begin(), l.Neighbours.end(), [&](int x) {
            const int edge = ColumnEdge(l.Held->X, x);
            return x < l.Held->X ? area[0] < edge : area[2] > edge;
        });
    return std::any_of(
        l.Neighbours.begin(), l.Neighbours.end(), [&](int x) { return area[0] <= x && x < area[2]; });
}

bool LadderLabelPlacer::ByItsElement(const Label& l, const Form& f, int dy) const
{
    return !rung_.Columns || l.Held->Alignment != TextAlignment::Centre || NearItsElement(l, f, 0, dy);
}

bool LadderLabelPlacer::NearItsElement(const Label& l, const Form& f, int dx, int dy)
{
    if (!l.Held->ByElement)
        return true;
    if (l.Held->Alignment != TextAlignment::Centre) {
        // At its pin: on one line level with it, or on more standing up from it.
        int up = 0;
        for (int i = 0; i + 1 < f.Count; ++i)
            up += f.Sizes[static_cast<std::size_t>(i)].Height;
        return dy == 0 || dy == -up;
    }
    // Centred within its element's cell.
    const int left = CellLeft(l.Held->X);
    if (l.Held->X + dx < left || l.Held->X + dx > left + CellSize)
        return false;
    // Over or under the element, never beside it within its height, nor further than half a cell.
    const int top = l.Held->Y + dy;
    if (l.Held->Under) {
        const int below = top - (l.Held->Lead + ElementReach);
        return below >= 0 && below <= HalfCell;
    }
    int bottom = top;
    for (int i = 0; i < f.Count; ++i)
        bottom += f.Sizes[static_cast<std::size_t>(i)].Height;
    const int above = l.Held->Lead - ElementReach - bottom;
    return above >= 0 && above <= HalfCell;
}

bool LadderLabelPlacer::Fits(const Area& area, int owner)
{
    --steps_;
    return Clear(owner, area) && texts_.Free(area, owner);
}

void LadderLabelPlacer::Put(Label& l, const Form& f, int dx, int dy, const Areas& areas)
{
    const int owner = static_cast<int>(&l - labels_.data());
    for (const int k : l.Taken)
        texts_.Take(k, false);
    l.Taken.clear();
    for (const Area& a : areas)
        l.Taken.push_back(texts_.Add(a, owner));
    l.First = areas.front();
    l.Now = f;
    l.Dx = dx;
    l.Dy = dy;
}

// The label takes the form moved from where the painter put it, when that place is free. A form
// with no room there at the least its lines measure is not measured.
bool LadderLabelPlacer::Take(int owner, const Form& f, int dx, int dy)
{
    Label& l = labels_[static_cast<std::size_t>(owner)];
    if (!ByItsElement(l, f, dy))
        return false;
    if (!f.Measured) {
        for (const Area& a : AreasOf(l, f, dx, dy)) {
            --steps_;
            if (!Clear(owner, a) || !texts_.Free(a, owner))
                return false;
        }
        Measured(f);
    }
    const Areas areas = AreasOf(l, f, dx, dy);
    for (const Area& a : areas)
        if (!Fits(a, owner))
            return false;
    Put(l, f, dx, dy, areas);
    return true;
}

// The value and its "=" on a line of their own right above the operand, which stays where it
// stands: where a wire beside the operand leaves no room for both on one line.
bool LadderLabelPlacer::ValueAbove(int owner)
{
    // Its lines, the value and the operand, are texts measured anyway.
    const Label& l = labels_[static_cast<std::size_t>(owner)];
    const Form f = MeasuredForm(l.Words, l.Held->Small, l.Words.size() - l.Operand.size());
    return Take(owner, f, 0, -f.Sizes[0].Height);
}

bool LadderLabelPlacer::Centred(int owner) const
{
    return labels_[static_cast<std::size_t>(owner)].Held->Alignment == TextAlignment::Centre;
}

bool LadderLabelPlacer::AtPin(int owner) const
{
    return labels_[static_cast<std::size_t>(owner)].Held->ByElement && !Centred(owner);
}

// The label takes the form at the first free place of those it may move to, nearest first: along
// its element by up to half a cell when it is centred over it, then a line down or up, then up
// into the text rows that went in where it stood. None is tried once the steps are spent.
bool LadderLabelPlacer::Moved(int owner, const Form& f)
{
    if (Spent())
        return false;
    if (rung_.Columns && AtPin(owner)) {
        // In columns a box's operand stays at its pin: on more lines it stands up from the pin,
        // its last line level with it.
        int up = 0;
        for (int i = 0; i + 1 < f.Count; ++i)
            up += f.Sizes[static_cast<std::size_t>(i)].Height;
        return up > 0 && Take(owner, f, 0, -up);
    }
    if (Centred(owner) && Slides(owner, f))
        return true;
    const int height = f.Sizes[0].Height;
    if (Take(owner, f, 0, height) || Take(owner, f, 0, -height))
        return true;
    // Up into the text rows put in where it stood, a line at a time, then as high as they reach.
    const int above = labels_[static_cast<std::size_t>(owner)].Held->RowsAbove;
    for (int dy = 2 * height; dy < above; dy += height)
        if (Take(owner, f, 0, -dy))
            return true;
    return above > height && Take(owner, f, 0, -above);
}

// The label takes the form moved along its element, at the first of the places (1, -1, 2, -2
// ... pixels) that is free. The places are found for each line at once, from the areas it would
// meet along the row: a step for each line looked at.
bool LadderLabelPlacer::Slides(int owner, const Form& f)
{
    Label& l = labels_[static_cast<std::size_t>(owner)];
    if (!ByItsElement(l, f, 0))
        return false;
    const std::uint64_t slides
        = labels::Shifts(-HalfCell, HalfCell, HalfCell) & ~labels::Shifts(0, 0, HalfCell);
    // The slides that block each line, found line by line only while some slide has every line
    // before it free: past that, no line is looked at. Gives the slides free for every line.
    std::array<std::uint64_t, labels::MaxLines> blocked;
    const auto blockedAt = [&](const Areas& home) {
        std::uint64_t open = slides;
        blocked.fill(~std::uint64_t { 0 });
        for (int i = 0; i < home.Count && open != 0; ++i) {
            --steps_;
            const Area& a = home.At[static_cast<std::size_t>(i)];
            blocked[static_cast<std::size_t>(i)] = Unclear(owner, a) | texts_.Meeting(a, HalfCell, owner);
            open &= ~blocked[static_cast<std::size_t>(i)];
        }
        return open;
    };
    // Nowhere along the row has room even for the least its lines measure: it is not measured.
    if (!f.Measured) {
        if (blockedAt(AreasOf(l, f, 0, 0)) == 0)
            return false;
        Measured(f);
    }
    const Areas home = AreasOf(l, f, 0, 0);
    blockedAt(home);
    for (int d = 1; d <= HalfCell; ++d)
        for (const int dx : { d, -d }) {
            int fit = 0;
            while (fit < home.Count && !(blocked[static_cast<std::size_t>(fit)] >> (dx + HalfCell) & 1))
                ++fit;
            if (fit == home.Count) {
                Put(l, f, dx, 0, AreasOf(l, f, dx, 0));
                return true;
            }
        }
    return false;
}

// The slides along the row, a bit for each from -HalfCell on, that leave the area not Clear.
std::uint64_t LadderLabelPlacer::Unclear(int owner, const Area& area) const
{
    if (!InItsRows(owner, area))
        return ~std::uint64_t { 0 };
    std::uint64_t unclear = labels::Shifts(-HalfCell, RailX + RailClearance - area[0], HalfCell)
        | elements_.Meeting(area, HalfCell);
    const Label& l = labels_[static_cast<std::size_t>(owner)];
    for (const int x : l.Neighbours) {
        if (!rung_.Columns) {
            unclear |= labels::Shifts(x - area[2] + 1, x - area[0], HalfCell);
            continue;
        }
        const int edge = ColumnEdge(l.Held->X, x);
        unclear |= x < l.Held->X ? labels::Shifts(-HalfCell, edge - area[0] - 1, HalfCell)
                                 : labels::Shifts(edge - area[2] + 1, HalfCell, HalfCell);
    }
    // In columns, centred within its element's cell.
    if (rung_.Columns && Centred(owner) && l.Held->ByElement) {
        const int left = CellLeft(l.Held->X);
        unclear |= labels::Shifts(-HalfCell, left - l.Held->X - 1, HalfCell)
            | labels::Shifts(left + CellSize - l.Held->X + 1, HalfCell, HalfCell);
    }
    return unclear;
}

void LadderLabelPlacer::GiveUp(Label& l)
{
    for (const int k : l.Taken)
        texts_.Take(k, false);
    l.Taken.clear();
}

// The operand whole, in the usual font where it has room, else in the smaller one; on two lines
// where one is too wide for its place. Each form is measured once it is tried.
template <typename F> bool LadderLabelPlacer::AnyWholeForm(const Label& l, F placed) const
{
    for (const bool small : { false, true })
        if ((small || !l.Held->Small) && placed(Shaped(l, l.Operand, small)))
            return true;
    for (const bool small : { false, true })
        if (small || !l.Held->Small)
            for (const std::size_t split : labels::TwoLineSplits(l.Operand.size()))
                if (placed(Shaped(l, l.Operand, small, split)))
                    return true;
    return false;
}

// The operand whole on three lines or more, each as long as it may be: in the usual font and then
// in the smaller one.
template <typename F> bool LadderLabelPlacer::AnyManyLineForm(const Label& l, F placed) const
{
    for (const labels::ManyLines& split : labels::ManyLineSplits(l.Operand.size()))
        for (const bool small : { false, true })
            if ((small || !l.Held->Small) && placed(Shaped(l, l.Operand, small, split.Each, split.Each)))
                return true;
    return false;
}

void LadderLabelPlacer::Shift(int owner, const Form& f, int dx, int dy, const Area& area)
{
    Label& l = labels_[static_cast<std::size_t>(owner)];
    journal_.push_back({ owner, l.Now, l.Dx, l.Dy, l.Taken, l.First });
    Areas one;
    one.At[0] = area;
    one.Count = 1;
    Put(l, f, dx, dy, one);
}

void LadderLabelPlacer::RollBack(std::size_t mark)
{
    while (journal_.size() > mark) {
        Before& b = journal_.back();
        Label& l = labels_[static_cast<std::size_t>(b.Label)];
        for (const int k : l.Taken)
            texts_.Take(k, false);
        for (const int k : b.Taken)
            texts_.Take(k, true);
        l.Taken = std::move(b.Taken);
        l.Now = b.Now;
        l.Dx = b.Dx;
        l.Dy = b.Dy;
        l.First = b.First;
        journal_.pop_back();
    }
}

// Moves a one-line label centred over its element along it, away (+1 right, -1 left), by the
// least that clears it of what it meets, those labels ahead of it moved on in turn; never more
// than half a cell from where its painter put it.
bool LadderLabelPlacer::Shove(int owner, int away, int depth)
{
    const Label& n = labels_[static_cast<std::size_t>(owner)];
    if (!Centred(owner) || n.Now.Split != 0 || n.Taken.empty() || depth > 8)
        return false;
    // The places along the row that are clear but of other labels, found at once: a step for
    // what it meets there, one for the other labels near and one for those met at each place.
    steps_ -= 2;
    const Area home { n.First[0] - n.Dx, n.First[1], n.First[2] - n.Dx, n.First[3] };
    const std::uint64_t open = ~(Unclear(owner, home) | texts_.Meeting(home, HalfCell, owner, Whose::Fixed));
    // The other labels near, found once; those met at each place, in the order FreeOfFixed meets
    // them. The list serves this call alone: the labels shoved from here find their own.
    texts_.LabelsNear(home, HalfCell, owner, near_);
    std::vector<int> met;
    for (int d = 1; std::abs(n.Dx + away * d) <= HalfCell; ++d) {
        if (!(open >> (n.Dx + away * d + HalfCell) & 1))
            continue;
        --steps_;
        const int shift = n.Dx + away * d;
        const Area there { home[0] + shift, home[1], home[2] + shift, home[3] };
        // One met there that stands behind it keeps meeting it the nearer it stays.
        if (std::any_of(near_.begin(), near_.end(), [&](const labels::TakenAreas::Near& m) {
                return shift >= m.Lo && shift <= m.Hi
                    && (Middle(labels_[static_cast<std::size_t>(m.Owner)].First) - Middle(there)) * away <= 0;
            }))
            continue;
        met.clear();
        texts_.LabelsMet(near_, there, shift, met);
        const std::size_t mark = journal_.size();
        Shift(owner, n.Now, shift, n.Dy, there);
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
bool LadderLabelPlacer::MakesRoom(int owner, const Form& f, int dx, int dy)
{
    const Label& l = labels_[static_cast<std::size_t>(owner)];
    if (!ByItsElement(l, f, dy) || (rung_.Columns && AtPin(owner) && dy != 0))
        return false;
    const Area area = AreasOf(l, f, dx, dy).front();
    std::vector<int> met;
    --steps_;
    if (!Clear(owner, area) || !texts_.FreeOfFixed(area, owner, met) || met.empty())
        return false;
    const std::size_t mark = journal_.size();
    Shift(owner, f, dx, dy, area);
    for (const int k : met) {
        const Label& o = labels_[static_cast<std::size_t>(k)];
        const int side = Middle(o.First) - Middle(area);
        if (side == 0 || !Shove(k, side > 0 ? 1 : -1, 1)) {
            RollBack(mark);
            return false;
        }
    }
    journal_.resize(mark);
    return true;
}

// The operand on one line with its neighbours moved aside, in the usual font and then in the
// smaller one, where it stands or near it, at the places Moved tries in its order. Along the
// row, only where it is clear but of other labels is a place tried with its neighbours moved,
// those places found at once for a step.
bool LadderLabelPlacer::MakesRoomAnywhere(int owner)
{
    const Label& l = labels_[static_cast<std::size_t>(owner)];
    for (const bool small : { false, true }) {
        if (!small && l.Held->Small)
            continue;
        const Form f = Shaped(l, l.Operand, small);
        Measured(f);
        if (MakesRoom(owner, f, 0, 0))
            return true;
        if (Spent())
            continue;
        if (Centred(owner)) {
            --steps_;
            const Area home = AreasOf(l, f, 0, 0).front();
            const std::uint64_t tried
                = ~(Unclear(owner, home) | texts_.Meeting(home, HalfCell, owner, Whose::Fixed))
                & texts_.Meeting(home, HalfCell, owner, Whose::Labels);
            for (int d = 1; d <= HalfCell; ++d)
                for (const int dx : { d, -d })
                    if ((tried >> (dx + HalfCell) & 1) && MakesRoom(owner, f, dx, 0))
                        return true;
        }
        const int height = f.Sizes[0].Height;
        if (MakesRoom(owner, f, 0, height) || MakesRoom(owner, f, 0, -height))
            return true;
    }
    return false;
}

} // namespace quarel::ladder
