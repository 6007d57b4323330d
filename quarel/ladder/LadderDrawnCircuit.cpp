#include "quarel/ladder/LadderDrawnCircuit.h"

#include "quarel/ladder/CallBoxPainter.h"
#include "quarel/ladder/LadderCanvas.h"
#include "quarel/ladder/LadderPaintContext.h"
#include "quarel/ladder/LadderPainters.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace quarel::ladder {

namespace {

using Ref = LadderBdd::Ref;

// The left rail's x: every conductor that reaches it is powered.
constexpr int RailX = 10;

struct Point {
    int X;
    int Y;
};

// An axis-parallel stretch of drawn line, its ends included: x for a vertical one with the y
// range From..To, or y for a horizontal one with the x range.
struct Segment {
    bool Vertical;
    int At;
    int From;
    int To;
};

// Keeps the conductors of a drawing: lines as they are drawn, each box wiping what lies inside
// its frame. Texts, arcs and marks carry no power.
class ConductorCanvas : public LadderCanvas {
public:
    std::vector<Segment> Segments;

    void Line(int x1, int y1, int x2, int y2) override
    {
        if (x1 == x2)
            Segments.push_back({ true, x1, std::min(y1, y2), std::max(y1, y2) });
        else if (y1 == y2)
            Segments.push_back({ false, y1, std::min(x1, x2), std::max(x1, x2) });
    }

    // The frame takes left..right-1 and top..bottom-1; inside it the box is white.
    void Box(int left, int top, int right, int bottom) override
    {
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
                kept.push_back({ s.Vertical, s.At, s.From, alongLow - 1 });
            if (s.To > alongHigh)
                kept.push_back({ s.Vertical, s.At, alongHigh + 1, s.To });
        }
        Segments.swap(kept);
    }

    void Text(int, int, TextAlignment, std::string_view, platform::Colour) override { }
    void Arc(int, int, int, int, int, int, int, int) override { }
    void PowerFlowSquare(int, int, int, int) override { }
};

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

// Power passed from one point to another: through a contact when its bit allows, or from a
// box's enable to its right edge.
struct Passage {
    Point From;
    Point To;
    Ref Condition;
};

// A variable fed in at a point: what NOT, EU, ED or a bistable hands on.
struct Source {
    Point At;
    Ref Value;
};

struct Element {
    std::vector<Passage> Passages;
    std::vector<Source> Sources;
    std::vector<std::pair<LadderInput, Point>> Inputs;
};

// Where each element of the drawing takes and gives power, as its painter draws it: cells at
// x = 50i + 10 and y = 50j, leads along y + 25.
Element ElementOf(const engine::PlcState& plc, const LadderRung& rung, LadderBdd& bdd,
    const LadderVariables& variables, int column, int row, const LadderCell& cell)
{
    Element e;
    const int code = cell.Code;
    const int line = cell.Line;
    const int x = 50 * column + 10;
    const int y = 50 * row + 25;
    const LadderLayoutValues& v = rung.Values;
    const int boxX = 50 * v.BoxColumn + 10;
    if (code == codes::Filler)
        return e;

    if (InAny(code, { codes::LdContacts, codes::AContacts, codes::OContacts })) {
        const int kind = (code - codes::LdContacts.First) % 30;
        const Ref bit = bdd.Var(variables.Contact(line));
        e.Passages.push_back({ { x + 18, y }, { x + 32, y }, kind == 1 || kind == 3 ? bdd.Not(bit) : bit });
    } else if (InAny(code, { codes::LdCompares, codes::ACompares, codes::OCompares })) {
        e.Passages.push_back({ { x + 15, y }, { x + 35, y }, bdd.Var(variables.Contact(line)) });
    } else if (codes::NotAndEdges.Holds(code)) {
        const int plate = code == codes::Not ? 15 : 18;
        e.Inputs.push_back({ { line, 0 }, { x + plate, y } });
        e.Sources.push_back({ { x + 50 - plate, y }, bdd.Var(variables.Output(line)) });
    } else if (code == codes::Call) {
        const CallBoxPainter::Call call = CallBoxPainter::ReadCall(plc.Program, line);
        if (call.Plain) {
            e.Inputs.push_back({ { line, 0 }, { x + 48, y } });
        } else {
            // EN and the power-flow parameters, as the painter hangs them on the rungs.
            const int k = call.LeadingBools;
            for (int j = 0; j <= k; ++j)
                e.Inputs.push_back({ { line, j },
                    { boxX + 48, 50 * v.CallRungRows[static_cast<std::size_t>(k - j)] + 25 } });
        }
    } else if (codes::Counters.Holds(code)) {
        const int pins = code == codes::Ctud ? 3 : 2;
        for (int p = 0; p < pins; ++p)
            e.Inputs.push_back(
                { { line, p + 1 }, { boxX + 48, 50 * v.BoxInputRows[static_cast<std::size_t>(p)] + 25 } });
    } else if (codes::Bistables.Holds(code)) {
        e.Inputs.push_back({ { line, 1 }, { boxX + 48, y } });
        e.Inputs.push_back({ { line, 2 }, { boxX + 48, 50 * v.BoxInputRows[1] + 25 } });
        e.Sources.push_back({ { boxX + 101, y }, bdd.Var(variables.Output(line)) });
    } else if (InAny(code,
                   { codes::TimersAndBoxes, { codes::For, codes::For }, { codes::Dled, codes::Dled },
                       codes::InterruptBoxes })) {
        e.Inputs.push_back({ { line, 0 }, { x + 48, y } });
        e.Passages.push_back({ { x + 48, y }, { x + 101, y }, LadderBdd::True });
    } else if (TakesPowerFlow(code)) {
        // A coil: its lead ends at the arc.
        e.Inputs.push_back({ { line, 0 }, { x + 12, y } });
    }
    return e;
}

} // namespace

LadderDrawnCircuit::LadderDrawnCircuit(
    const engine::PlcState& plc, const LadderRung& rung, LadderBdd& bdd, const LadderVariables& variables)
{
    // The drawing as the paint pass makes it: the wires first, then the cells column by column.
    ConductorCanvas canvas;
    for (const LadderWire& w : rung.Wires) {
        if (w.Vertical)
            canvas.Line(50 * w.At + 10, 50 * w.From + 25, 50 * w.At + 10, 50 * w.To + 25);
        else
            canvas.Line(50 * w.From + 10, 50 * w.At + 25, 50 * w.To + 10, 50 * w.At + 25);
    }
    LadderLayoutValues values = rung.Values;
    values.NetworkTopY = 0;
    LadderPaintContext ctx { canvas, plc, false, rung.Grid, values };
    std::vector<Element> elements;
    for (int i = 0; i < LadderGrid::Size; ++i) {
        for (int j = 0; j < LadderGrid::Size; ++j) {
            const LadderCell cell = rung.Grid.Get(i, j);
            if (cell.Code == 0)
                continue;
            LadderPainters::Draw(ctx, 50 * i + 10, 50 * j, cell.Line, cell.Code);
            elements.push_back(ElementOf(plc, rung, bdd, variables, i, j, cell));
        }
    }

    Conductors conductors(std::move(canvas.Segments));
    // Nodes past the conductors stand for points no line reaches.
    int spare = conductors.Count();
    std::map<std::pair<int, int>, int> loose;
    auto node = [&](Point p) {
        const int n = conductors.NodeAt(p);
        if (n >= 0)
            return n;
        const auto [it, added] = loose.try_emplace({ p.X, p.Y }, spare);
        if (added)
            ++spare;
        return it->second;
    };
    struct Link {
        int From;
        int To;
        Ref Condition;
    };
    std::vector<Link> links;
    std::vector<std::pair<int, Ref>> fed;
    std::vector<std::pair<LadderInput, int>> inputNodes;
    for (const Element& e : elements) {
        for (const Passage& p : e.Passages)
            links.push_back({ node(p.From), node(p.To), p.Condition });
        for (const Source& s : e.Sources)
            fed.push_back({ node(s.At), s.Value });
        for (const auto& [input, at] : e.Inputs)
            inputNodes.push_back({ input, node(at) });
    }

    std::vector<Ref> power(static_cast<std::size_t>(spare), LadderBdd::False);
    for (int n : conductors.RailNodes())
        power[static_cast<std::size_t>(n)] = LadderBdd::True;
    for (const auto& [n, value] : fed)
        power[static_cast<std::size_t>(n)] = bdd.Or(power[static_cast<std::size_t>(n)], value);
    // Power only grows, so it settles; a pass per link bounds the rounds. The links run from the
    // left column to the right, so a drawing without feedback settles in one round and is seen to
    // in the next; each round is charged to the budget.
    settled_ = false;
    for (std::size_t round = 0; round <= links.size() + 1 && !bdd.Overflowed(); ++round) {
        bdd.Charge(static_cast<long long>(links.size()));
        bool changed = false;
        for (const Link& l : links) {
            const Ref through = bdd.And(power[static_cast<std::size_t>(l.From)], l.Condition);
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
    for (const auto& [input, n] : inputNodes)
        inputs_.push_back({ input, power[static_cast<std::size_t>(n)] });
}

} // namespace quarel::ladder
