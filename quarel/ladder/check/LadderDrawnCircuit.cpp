#include "quarel/ladder/check/LadderDrawnCircuit.h"

#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/painters/LadderPaintContext.h"
#include "quarel/ladder/painters/LadderPainters.h"
#include "quarel/ladder/text/LadderCodes.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>

namespace quarel::ladder {

namespace {

using Ref = LadderBdd::Ref;

struct Point {
    int X;
    int Y;
};

// An axis-parallel stretch of drawn line, its ends included: x for a vertical one with the y
// range From..To, or y for a horizontal one with the x range; drawn by the element of that index,
// or by none (the layout's wires).
struct Segment {
    bool Vertical;
    int At;
    int From;
    int To;
    int Element = -1;
};

// What an element covers where it is drawn: a frame, a coil's arcs or a contact's plates, with
// the element it belongs to. Right and bottom are left out.
struct Body {
    int Left;
    int Top;
    int Right;
    int Bottom;
    int Element;
};

// Keeps the conductors of a drawing: lines as they are drawn, each box wiping what lies inside
// its frame. Texts, arcs and marks carry no power. Keeps what each element covers as well.
class ConductorCanvas : public LadderCanvas {
public:
    explicit ConductorCanvas(const LadderGrid& grid)
        : grid_(grid)
    {
    }

    std::vector<Segment> Segments;
    std::vector<Body> Bodies;

    void Line(int x1, int y1, int x2, int y2) override
    {
        if (x1 == x2)
            Segments.push_back({ true, x1, std::min(y1, y2), std::max(y1, y2), element_ });
        else if (y1 == y2)
            Segments.push_back({ false, y1, std::min(x1, x2), std::max(x1, x2), element_ });
    }

    // The frame takes left..right-1 and top..bottom-1; inside it the box is white.
    void Box(int left, int top, int right, int bottom) override
    {
        Bodies.push_back({ left, top, right, bottom, element_ });
        frames_.push_back({ left, top, right, bottom, element_ });
        if (InAny(code_, { codes::Timers, codes::Counters }))
            closed_.push_back({ left, top, right, bottom, element_ });
        // A line drawn before that the white inside hides still reads as one wire through the box
        // where it leaves it on both sides.
        crossed_ = crossed_ || std::any_of(Segments.begin(), Segments.end(), [&](const Segment& s) {
            return Crosses(s, frames_.back()) && s.From < (s.Vertical ? top : left)
                && s.To >= (s.Vertical ? bottom : right);
        });
        std::vector<Segment> kept;
        kept.reserve(Segments.size() + 4);
        for (const Segment& s : Segments) {
            // The span across the segment's run that the inside covers, and whether the segment
            // lies within the inside's other span.
            const int acrossLow = s.Vertical ? left + 1 : top + 1;
            const int acrossHigh = s.Vertical ? right - 2 : bottom - 2;
            const int alongLow = s.Vertical ? top + 1 : left + 1;
            const int alongHigh = s.Vertical ? bottom - 2 : right - 2;
            if (s.At < acrossLow || s.At > acrossHigh || s.To < alongLow || s.From > alongHigh) {
                kept.push_back(s);
                continue;
            }
            if (s.From < alongLow)
                kept.push_back({ s.Vertical, s.At, s.From, alongLow - 1, s.Element });
            if (s.To > alongHigh)
                kept.push_back({ s.Vertical, s.At, alongHigh + 1, s.To, s.Element });
        }
        Segments.swap(kept);
    }

    void Text(int, int, TextAlignment, std::string_view, platform::Colour) override { }
    // A coil's arcs. Its lead ends at its input, a pixel inside the left arc's box; its cell ends
    // a cell's width right of where it starts.
    void Arc(int left, int top, int right, int bottom, int, int, int, int) override
    {
        Bodies.push_back({ left, top, right, bottom, element_ });
        coils_.push_back({ false, (top + bottom) / 2, left + 1, cellX_ + CellSize });
    }
    void PowerFlowSquare(int, int, int, int) override { }
    void Terminal(const LadderTerminal& t) override
    {
        switch (t.What) {
        case LadderTerminal::Kind::Element:
            ++element_;
            Places.push_back({ t.Line, t.Y / CellSize, (t.X - RailX) / CellSize });
            cellX_ = t.X;
            code_ = grid_.Get((t.X - RailX) / CellSize, t.Y / CellSize).Code;
            input_.reset();
            inputs_.clear();
            return;
        case LadderTerminal::Kind::Contact:
            Plates(t.X, t.ToX, t.Y);
            break;
        case LadderTerminal::Kind::Input:
            // Two inputs of one element drawn at one point: a counter whose inputs all come
            // from one node shows its pins' names over each other.
            for (const LadderTerminal& other : inputs_)
                if (other.X == t.X && other.Y == t.Y && other.Pin != t.Pin)
                    PinsCovered = true;
            inputs_.push_back(t);
            input_ = t;
            break;
        case LadderTerminal::Kind::Source:
            // NOT, EU and ED take power at one plate and hand their value on at the other.
            if (input_ && input_->Y == t.Y && input_->X < t.X)
                Plates(input_->X, t.X, t.Y);
            break;
        case LadderTerminal::Kind::Pass:
            break;
        }
        Terminals.push_back(t);
    }

    std::vector<LadderTerminal> Terminals;
    // Where each element drawn stands.
    std::vector<LadderDrawnCircuit::Place> Places;
    bool PinsCovered = false;

    // A coil conducts nothing, and nothing right of it takes power from it: a line that runs
    // through a coil past its input, or leaves its cell's right side where no wire up or down
    // makes a node of its own, reads as power passing through the coil or taken from it.
    bool ACoilSeemsToConduct()
    {
        if (coils_.empty())
            return false;
        const std::vector<Segment>& lines = Sorted();
        const auto verticals
            = std::find_if(lines.begin(), lines.end(), [](const Segment& s) { return s.Vertical; });
        // The lines on row (or column) `at` of one kind, from the first that starts before `to`.
        auto along = [](auto first, auto last, int at) {
            return std::equal_range(first, last, Segment { false, at, 0, 0 },
                [](const Segment& a, const Segment& b) { return a.At < b.At; });
        };
        for (const Segment& coil : coils_) {
            const auto [rowFirst, rowLast] = along(lines.begin(), verticals, coil.At);
            for (auto h = rowFirst; h != rowLast && h->From < coil.To; ++h)
                if (h->To > coil.From)
                    return true; // through the coil
            const bool leaves = std::any_of(
                rowFirst, rowLast, [&](const Segment& h) { return h.From <= coil.To && coil.To < h.To; });
            if (!leaves)
                continue;
            const auto [columnFirst, columnLast] = along(verticals, lines.end(), coil.To);
            if (std::none_of(columnFirst, columnLast,
                    [&](const Segment& v) { return v.From <= coil.At && coil.At <= v.To; }))
                return true;
        }
        return false;
    }

    // A timer or counter hands nothing on at its right side, as a coil does not: a line that
    // leaves its box there, or runs through it, reads as power passing through the box. No line
    // but its own touches its frame.
    bool ABoxSeemsToConduct() const
    {
        for (const Body& box : closed_)
            for (const Segment& s : Segments) {
                if (s.Element == box.Element)
                    continue;
                const int acrossLow = s.Vertical ? box.Left : box.Top;
                const int acrossHigh = s.Vertical ? box.Right - 1 : box.Bottom - 1;
                const int alongLow = s.Vertical ? box.Top : box.Left;
                const int alongHigh = s.Vertical ? box.Bottom - 1 : box.Right - 1;
                if (s.At >= acrossLow && s.At <= acrossHigh && s.To >= alongLow && s.From <= alongHigh)
                    return true;
            }
        return false;
    }

    // No line but the box's own runs inside its frame, across its pins' names, nor through the box
    // hidden by it. A wire that starts or ends at the frame, a pixel or two into it, meets the box.
    bool ALineCrossesABox() const
    {
        if (crossed_)
            return true;
        for (const Body& box : frames_)
            for (const Segment& s : Segments)
                if (Crosses(s, box))
                    return true;
        return false;
    }

    // The lines drawn, horizontal ones first, each kind by row or column and then by where each
    // starts; sorted once for the readings that look lines up.
    const std::vector<Segment>& Sorted()
    {
        if (sorted_.size() != Segments.size()) {
            sorted_ = Segments;
            std::sort(sorted_.begin(), sorted_.end(), [](const Segment& a, const Segment& b) {
                return std::tie(a.Vertical, a.At, a.From) < std::tie(b.Vertical, b.At, b.From);
            });
        }
        return sorted_;
    }

    // The frame of every box drawn.
    const std::vector<Body>& Frames() const { return frames_; }

    // A contact reads open between its plates: a line drawn there, along its lead or across it,
    // shorts it where the eye sees a contact.
    bool ALineCrossesAContact()
    {
        if (gaps_.empty())
            return false;
        const std::vector<Segment>& lines = Sorted();
        auto kind = [](const Segment& a, const Segment& b) {
            return std::tie(a.Vertical, a.At) < std::tie(b.Vertical, b.At);
        };
        for (const Segment& gap : gaps_) {
            // Along the lead: the row's lines that start before the right plate.
            const auto [first, last]
                = std::equal_range(lines.begin(), lines.end(), Segment { false, gap.At, 0, 0 }, kind);
            for (auto s = first; s != last && s->From < gap.To; ++s)
                if (s->To > gap.From && s->Element != gap.Element)
                    return true;
            // Across it: the columns between the plates.
            const auto from
                = std::upper_bound(lines.begin(), lines.end(), Segment { true, gap.From, 0, 0 }, kind);
            const auto to = std::lower_bound(from, lines.end(), Segment { true, gap.To, 0, 0 }, kind);
            for (auto s = from; s != to; ++s)
                if (s->From <= gap.At && s->To >= gap.At && s->Element != gap.Element)
                    return true;
        }
        return false;
    }

private:
    static bool Crosses(const Segment& s, const Body& box)
    {
        if (s.Element == box.Element)
            return false;
        const int acrossLow = s.Vertical ? box.Left + 2 : box.Top + 2;
        const int acrossHigh = s.Vertical ? box.Right - 3 : box.Bottom - 3;
        const int alongLow = s.Vertical ? box.Top + 2 : box.Left + 2;
        const int alongHigh = s.Vertical ? box.Bottom - 3 : box.Right - 3;
        return s.At >= acrossLow && s.At <= acrossHigh && s.To >= alongLow && s.From <= alongHigh;
    }

    // A contact's plates stand 7 pixels above and below its lead.
    void Plates(int left, int right, int lead)
    {
        Bodies.push_back({ left, lead - 7, right + 1, lead + 8, element_ });
        gaps_.push_back({ false, lead, left, right, element_ });
    }

    // Each coil's lead row from its input to its cell's right side.
    std::vector<Segment> coils_;
    // The lead between each contact's plates, NOT's and the edges' too.
    std::vector<Segment> gaps_;
    std::vector<Segment> sorted_;
    // The frames of every box, and of timers and counters alone.
    std::vector<Body> frames_;
    std::vector<Body> closed_;
    // A line drawn before a box runs inside its frame.
    bool crossed_ = false;
    const LadderGrid& grid_;
    int cellX_ = 0;
    // The code of the element being drawn.
    int code_ = 0;

    int element_ = -1;
    std::optional<LadderTerminal> input_;
    std::vector<LadderTerminal> inputs_;
};

// Two elements drawn over each other: something one covers lies within what another covers.
bool Covered(std::vector<Body> bodies)
{
    std::sort(bodies.begin(), bodies.end(), [](const Body& a, const Body& b) { return a.Left < b.Left; });
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Body& a = bodies[i];
        for (std::size_t j = i + 1; j < bodies.size() && bodies[j].Left < a.Right; ++j) {
            const Body& b = bodies[j];
            if (b.Element != a.Element && b.Top < a.Bottom && a.Top < b.Bottom)
                return true;
        }
    }
    return false;
}

// A wire the layout drew that ends joining nothing: at an end, no other line (an element's, the
// rail, another wire that goes on or meets it) passes, nor a box's frame. Such a wire reads as a
// way that power takes to nowhere, or that was meant to join something and does not. The lines
// come sorted by kind, row or column and start.
bool AWireEndsJoiningNothing(
    const std::vector<LadderWire>& wires, const std::vector<Segment>& lines, const std::vector<Body>& frames)
{
    // The lines of one kind on row or column `at`.
    auto along = [&](bool vertical, int at) {
        return std::equal_range(lines.begin(), lines.end(), Segment { vertical, at, 0, 0 },
            [](const Segment& a, const Segment& b) {
                return std::tie(a.Vertical, a.At) < std::tie(b.Vertical, b.At);
            });
    };
    for (const LadderWire& w : wires) {
        if (w.From == w.To)
            continue; // a point, drawn as nothing
        const int at = w.Vertical ? RailX + CellSize * w.At : CellSize * w.At + HalfCell;
        const int low = std::min(w.From, w.To) * CellSize + (w.Vertical ? HalfCell : RailX);
        const int high = std::max(w.From, w.To) * CellSize + (w.Vertical ? HalfCell : RailX);
        // The wire itself, drawn as a line and its end point, and the wires it covers, go nowhere.
        auto ownPart = [&](const Segment& s) {
            return s.Element < 0
                && (s.From == s.To
                    || (s.Vertical == w.Vertical && s.At == at && s.From >= low && s.To <= high));
        };
        // Some line of one kind on row or column `line` passes `point`.
        auto passes = [&](bool vertical, int line, int point) {
            const auto [first, last] = along(vertical, line);
            for (auto s = first; s != last && s->From <= point; ++s)
                if (s->To >= point && !ownPart(*s))
                    return true;
            return false;
        };
        // A box's frame, where the wire meets its pin or edge.
        auto onAFrame = [&](int x, int y) {
            return std::any_of(frames.begin(), frames.end(),
                [&](const Body& f) { return x >= f.Left && x < f.Right && y >= f.Top && y < f.Bottom; });
        };
        // Along the wire's own line past its end, or across it there.
        auto meets = [&](int end) {
            return passes(w.Vertical, at, end) || passes(!w.Vertical, end, at)
                || (w.Vertical ? onAFrame(at, end) : onAFrame(end, at));
        };
        if (!meets(low) || !meets(high))
            return true;
    }
    return false;
}

// The conductors joined where they touch, and the node each point lies on.
class Conductors {
public:
    explicit Conductors(std::vector<Segment> segments)
        : segments_(std::move(segments))
        , parent_(segments_.size())
    {
        std::iota(parent_.begin(), parent_.end(), 0);
        for (int i = 0; i < static_cast<int>(segments_.size()); ++i)
            (segments_[static_cast<std::size_t>(i)].Vertical
                    ? verticals_
                    : horizontals_)[segments_[static_cast<std::size_t>(i)].At]
                .push_back(i);
        JoinAlong(horizontals_);
        JoinAlong(verticals_);
        for (const auto& [x, list] : verticals_) {
            for (int v : list) {
                const Segment& sv = segments_[static_cast<std::size_t>(v)];
                for (auto it = horizontals_.lower_bound(sv.From);
                     it != horizontals_.end() && it->first <= sv.To; ++it)
                    for (int h : it->second) {
                        const Segment& sh = segments_[static_cast<std::size_t>(h)];
                        if (sh.From <= x && x <= sh.To)
                            Join(v, h);
                    }
            }
        }
    }

    int Count() const { return static_cast<int>(segments_.size()); }

    // The node of the conductor through the point, or -1 when no line passes there.
    int NodeAt(Point p)
    {
        if (const auto it = horizontals_.find(p.Y); it != horizontals_.end())
            for (int h : it->second)
                if (segments_[static_cast<std::size_t>(h)].From <= p.X
                    && p.X <= segments_[static_cast<std::size_t>(h)].To)
                    return Find(h);
        if (const auto it = verticals_.find(p.X); it != verticals_.end())
            for (int v : it->second)
                if (segments_[static_cast<std::size_t>(v)].From <= p.Y
                    && p.Y <= segments_[static_cast<std::size_t>(v)].To)
                    return Find(v);
        return -1;
    }

    // The nodes of the conductors that reach the left rail.
    std::vector<int> RailNodes()
    {
        std::vector<int> nodes;
        for (int i = 0; i < Count(); ++i) {
            const Segment& s = segments_[static_cast<std::size_t>(i)];
            if (s.Vertical ? s.At == RailX : s.From <= RailX && RailX <= s.To)
                nodes.push_back(Find(i));
        }
        return nodes;
    }

    int Find(int i)
    {
        while (parent_[static_cast<std::size_t>(i)] != i) {
            parent_[static_cast<std::size_t>(i)]
                = parent_[static_cast<std::size_t>(parent_[static_cast<std::size_t>(i)])];
            i = parent_[static_cast<std::size_t>(i)];
        }
        return i;
    }

private:
    void Join(int a, int b) { parent_[static_cast<std::size_t>(Find(a))] = Find(b); }

    // Segments on one line that overlap or meet end to end.
    void JoinAlong(std::map<int, std::vector<int>>& lines)
    {
        for (auto& [at, list] : lines) {
            std::sort(list.begin(), list.end(), [this](int a, int b) {
                return segments_[static_cast<std::size_t>(a)].From
                    < segments_[static_cast<std::size_t>(b)].From;
            });
            int reach = 0;
            for (std::size_t k = 0; k < list.size(); ++k) {
                const Segment& s = segments_[static_cast<std::size_t>(list[k])];
                if (k > 0 && s.From <= reach)
                    Join(list[k], list[k - 1]);
                reach = k == 0 ? s.To : std::max(reach, s.To);
            }
        }
    }

    std::vector<Segment> segments_;
    std::vector<int> parent_;
    std::map<int, std::vector<int>> horizontals_;
    std::map<int, std::vector<int>> verticals_;
};

} // namespace

LadderDrawnCircuit::LadderDrawnCircuit(
    const engine::PlcState& plc, const LadderRung& rung, LadderBdd& bdd, const LadderVariables& variables)
{
    // The drawing as the paint pass makes it, with the terminals its painters tell.
    ConductorCanvas canvas(rung.Grid);
    LadderLayoutValues values = rung.Values;
    values.NetworkTopY = 0;
    LadderPaintContext ctx { canvas, plc, false, rung.Grid, values };
    LadderPainters::DrawRung(ctx, rung.Wires);
    places_ = std::move(canvas.Places);
    // Drawing the rung, joining its lines and linking its terminals: a step for each.
    bdd.Charge(static_cast<long long>(canvas.Segments.size() + canvas.Terminals.size()));
    // A drawing whose elements cover each other, in which a coil, timer or counter seems to
    // conduct, with a line through a box or a contact, or with a wire that joins nothing, reads
    // as no circuit.
    if (bdd.Overflowed() || canvas.PinsCovered || Covered(std::move(canvas.Bodies))
        || canvas.ACoilSeemsToConduct() || canvas.ABoxSeemsToConduct() || canvas.ALineCrossesABox()
        || canvas.ALineCrossesAContact()
        || AWireEndsJoiningNothing(rung.Wires, canvas.Sorted(), canvas.Frames())) {
        settled_ = false;
        return;
    }

    Conductors conductors(std::move(canvas.Segments));
    // Nodes past the conductors stand for points no line reaches.
    int spare = conductors.Count();
    std::map<std::pair<int, int>, int> loose;
    auto node = [&](int x, int y) {
        const int n = conductors.NodeAt({ x, y });
        if (n >= 0)
            return n;
        const auto [it, added] = loose.try_emplace({ x, y }, spare);
        if (added)
            ++spare;
        return it->second;
    };
    std::vector<Ref> conditions;
    std::vector<std::pair<int, Ref>> fed;
    for (const LadderTerminal& t : canvas.Terminals) {
        switch (t.What) {
        case LadderTerminal::Kind::Input:
            inputNodes_.push_back({ { t.Line, t.Pin }, node(t.X, t.Y) });
            break;
        case LadderTerminal::Kind::Contact: {
            const Ref bit = bdd.Var(variables.Contact(t.Line));
            links_.push_back({ node(t.X, t.Y), node(t.ToX, t.Y), t.Line });
            conditions.push_back(t.Negated ? bdd.Not(bit) : bit);
            contactLines_.push_back(t.Line);
            break;
        }
        case LadderTerminal::Kind::Pass:
            links_.push_back({ node(t.X, t.Y), node(t.ToX, t.Y), -1 });
            conditions.push_back(bdd.Var(variables.Eno(t.Line)));
            break;
        case LadderTerminal::Kind::Source:
            sources_.push_back({ t.Line, node(t.X, t.Y) });
            fed.push_back({ sources_.back().second, bdd.Var(variables.Output(t.Line)) });
            break;
        case LadderTerminal::Kind::Element:
            break;
        }
    }
    nodes_ = spare;

    std::vector<Ref> power(static_cast<std::size_t>(spare), LadderBdd::False);
    for (int n : conductors.RailNodes())
        power[static_cast<std::size_t>(n)] = LadderBdd::True;
    for (const auto& [n, value] : fed)
        power[static_cast<std::size_t>(n)] = bdd.Or(power[static_cast<std::size_t>(n)], value);
    // Power only grows, so it settles; a pass per link bounds the rounds. The links run from the
    // left column to the right, so a drawing without feedback settles in one round and is seen to
    // in the next; each round is charged to the budget.
    settled_ = false;
    for (std::size_t round = 0; round <= links_.size() + 1 && !bdd.Overflowed(); ++round) {
        bdd.Charge(static_cast<long long>(links_.size()));
        bool changed = false;
        for (std::size_t k = 0; k < links_.size(); ++k) {
            const Link& l = links_[k];
            const Ref through = bdd.And(power[static_cast<std::size_t>(l.From)], conditions[k]);
            const Ref after = bdd.Or(power[static_cast<std::size_t>(l.To)], through);
            if (after != power[static_cast<std::size_t>(l.To)]) {
                power[static_cast<std::size_t>(l.To)] = after;
                changed = true;
            }
        }
        if (!changed) {
            settled_ = true;
            break;
        }
    }
    for (const auto& [input, n] : inputNodes_)
        inputs_.push_back({ input, power[static_cast<std::size_t>(n)] });
}

std::vector<int> LadderDrawnCircuit::FirstOutputFed(
    const std::vector<int>& outputs, const std::vector<int>& contacts) const
{
    // The ways into each node, read backwards and grouped by node: a link's start, with its
    // contact, or an input of the element whose source the node is.
    struct Way {
        int To;
        int From;
        int Contact;
    };
    std::vector<std::pair<int, int>> inputsOf; // by line, the node of each input
    for (const auto& [input, n] : inputNodes_)
        inputsOf.push_back({ input.Line, n });
    std::sort(inputsOf.begin(), inputsOf.end());
    auto inputs = [&](int line) {
        return std::equal_range(inputsOf.begin(), inputsOf.end(), std::pair { line, 0 },
            [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    std::vector<Way> ways;
    for (const Link& link : links_)
        ways.push_back({ link.To, link.From, link.Contact });
    for (const auto& [line, n] : sources_)
        for (auto [it, last] = inputs(line); it != last; ++it)
            ways.push_back({ n, it->second, -1 });
    std::sort(ways.begin(), ways.end(), [](const Way& a, const Way& b) { return a.To < b.To; });
    std::vector<std::size_t> start(static_cast<std::size_t>(nodes_) + 1, ways.size());
    for (std::size_t k = ways.size(); k-- > 0;)
        start[static_cast<std::size_t>(ways[k].To)] = k;
    for (std::size_t n = static_cast<std::size_t>(nodes_); n-- > 0;)
        start[n] = std::min(start[n], start[n + 1]);

    // Each output in turn takes the contacts behind it that no output before it took; what an
    // output before it reached, and all behind that, it has taken already.
    std::vector<int> first(contacts.size(), -1);
    std::vector<char> seen(static_cast<std::size_t>(nodes_), 0);
    std::vector<int> pending;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        for (auto [it, last] = inputs(outputs[k]); it != last; ++it)
            pending.push_back(it->second);
        while (!pending.empty()) {
            const auto n = static_cast<std::size_t>(pending.back());
            pending.pop_back();
            if (seen[n])
                continue;
            seen[n] = 1;
            for (std::size_t w = start[n]; w < ways.size() && ways[w].To == static_cast<int>(n); ++w) {
                const auto asked = std::lower_bound(contacts.begin(), contacts.end(), ways[w].Contact);
                if (ways[w].Contact >= 0 && asked != contacts.end() && *asked == ways[w].Contact
                    && first[static_cast<std::size_t>(asked - contacts.begin())] < 0)
                    first[static_cast<std::size_t>(asked - contacts.begin())] = static_cast<int>(k);
                pending.push_back(ways[w].From);
            }
        }
    }
    return first;
}

} // namespace quarel::ladder
