// The ladder draws what the PLC runs, or says it cannot. Each network is laid out and drawn; the
// drawing is read back as a circuit from its pixels (lines as drawn, boxes wiping what they
// cover, the left rail feeding power, each element passing it as its symbol says); the PLC runs
// the same statement list scan after scan over every combination of its inputs; every coil,
// box enable and counter input the drawing shows must then get the power the PLC gave it. A
// network that cannot be drawn true must be refused, with the next heading drawn after it.
#include "LadderTestSupport.h"

#include "quarel/engine/plc/Plc.h"
#include "quarel/ladder/check/LadderBdd.h"
#include "quarel/ladder/check/LadderCircuit.h"
#include "quarel/ladder/check/LadderCircuitCheck.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace {

using namespace laddertest;
using quarel::engine::Area;

// Everything a drawing is made of that can carry power or name a pin.
struct Shape {
    enum Kind { Line, Box, Text } What;
    int A, B, C, D; // line ends, box corners, or the text's point
    std::string Words;
};

class ShapeCanvas : public LadderCanvas {
public:
    std::vector<Shape> Shapes;
    void Line(int x1, int y1, int x2, int y2) override
    {
        Shapes.push_back({ Shape::Line, x1, y1, x2, y2, {} });
    }
    void Box(int l, int t, int r, int b) override { Shapes.push_back({ Shape::Box, l, t, r, b, {} }); }
    void Text(int x, int y, TextAlignment, std::string_view text, platform::Colour) override
    {
        Shapes.push_back({ Shape::Text, x, y, 0, 0, std::string(text) });
    }
    void Arc(int, int, int, int, int, int, int, int) override { }
    void PowerFlowSquare(int, int, int, int) override { }
};

// One network or rung as the paint pass ended it, with what was drawn for it.
struct Drawing {
    LadderRung Rung;
    bool Drawn = false;
    int Top = 0;
    std::vector<Shape> Shapes;
};

struct Paint {
    std::vector<Drawing> Drawings;
    std::vector<std::string> Texts; // every text drawn, in order
};

// With program status, the labels carry their live values and take the room those need.
Paint PaintProgram(const PlcState& s, bool check, LadderRung::Layout unchecked = LadderRung::Layout::Straight,
    bool status = false)
{
    ShapeCanvas canvas;
    Paint out;
    std::vector<std::size_t> starts;
    LadderPaintPass pass(canvas, s, status);
    pass.CheckCircuits = check;
    pass.UncheckedLayout = unchecked;
    pass.OnNetwork = [&](const LadderRung& rung, bool drawn, int top) {
        out.Drawings.push_back({ rung, drawn, top, {} });
        starts.push_back(canvas.Shapes.size());
    };
    pass.Run();
    for (std::size_t n = 0; n < out.Drawings.size(); ++n) {
        const std::size_t end = n + 1 < starts.size() ? starts[n + 1] : canvas.Shapes.size();
        out.Drawings[n].Shapes.assign(canvas.Shapes.begin() + static_cast<std::ptrdiff_t>(starts[n]),
            canvas.Shapes.begin() + static_cast<std::ptrdiff_t>(end));
    }
    for (const Shape& shape : canvas.Shapes)
        if (shape.What == Shape::Text)
            out.Texts.push_back(shape.Words);
    return out;
}

// A bit operand of the networks tried here (I, Q or M, byte and bit) as the PLC state holds
// it, or the timer's done bit.
std::optional<std::pair<int, int>> ByteAndBit(const std::string& operand)
{
    const std::size_t dot = operand.find('.');
    if (operand.size() < 4 || dot == std::string::npos || dot + 2 != operand.size()
        || operand.find_first_not_of("0123456789", 1) != dot)
        return std::nullopt;
    return std::pair { std::stoi(operand.substr(1, dot - 1)), operand[dot + 1] - '0' };
}

// The input byte a compare contact reads, from the switches.
int InputByte(const PlcState& s, int byte)
{
    int value = 0;
    for (int bit = 0; bit < 8; ++bit)
        value |= s.InputSwitchImage.Get(byte, bit) << bit;
    return value;
}

// A byte compare of the networks tried here, "LDB> IB0, 3": IB0 against a number.
bool CompareHolds(const PlcState& s, const std::string& line)
{
    const std::size_t blank = line.find(' ');
    const std::string mnemonic = line.substr(0, blank);
    const std::string relation = mnemonic.substr(mnemonic.find('B') + 1);
    const int value = InputByte(s, 0);
    const int number = std::stoi(line.substr(line.rfind(' ') + 1));
    if (relation == "=")
        return value == number;
    if (relation == "<>")
        return value != number;
    if (relation == ">=")
        return value >= number;
    if (relation == "<=")
        return value <= number;
    return relation == ">" ? value > number : value < number;
}

bool ReadBit(const PlcState& s, const std::string& operand)
{
    if (operand == "T37")
        return s.Timers.Get(37).Done == 1;
    const auto at = ByteAndBit(operand);
    if (!at)
        return false;
    switch (operand[0]) {
    case 'I':
        return s.InputSwitchImage.Get(at->first, at->second) == 1;
    case 'Q':
        return s.ProcessOutputBits.Get(at->first, at->second) == 1;
    case 'M':
        return s.MarkerBits.Get(at->first, at->second) == 1;
    default:
        return false;
    }
}

void WriteBit(PlcState& s, const std::string& operand, bool on)
{
    const auto at = ByteAndBit(operand);
    if (!at)
        return;
    if (operand[0] == 'Q')
        s.ProcessOutputBits.Set(at->first, at->second, on ? 1 : 0);
    else if (operand[0] == 'M')
        s.MarkerBits.Set(at->first, at->second, on ? 1 : 0);
}

std::string OperandOf(const PlcState& s, int line)
{
    return LadderText::FirstOperand(s.Program.RawRow(line), " ,");
}

// Where a byte move of the networks tried here ("MOVB 1, QB0") writes.
std::string MovedTo(const PlcState& s, int line)
{
    const std::string text = s.Program.RawRow(line).Text();
    return text.substr(text.rfind(' ') + 1);
}

// The bits of an output or marker byte ("QB0"), from the lowest.
std::vector<std::string> BitsOfByte(const std::string& byte)
{
    if (byte.size() < 3 || byte[1] != 'B')
        return {};
    std::vector<std::string> bits;
    for (int bit = 0; bit < 8; ++bit)
        bits.push_back(byte.substr(0, 1) + byte.substr(2) + "." + std::to_string(bit));
    return bits;
}

// The bit that subroutine SBR_n of the programs tried here sets: M30.n.
std::string CalledBit(const std::string& routine)
{
    return "M30." + routine.substr(routine.rfind('_') + 1);
}

// The power a drawing brings to each input it shows in one scan, by line and pin (0 for a coil,
// a box, NOT, EU and ED; from 1 down a counter's or a bistable's inputs).
using Powers = std::multimap<std::pair<int, int>, bool>;

// One drawn network or rung read back from its pixels: 1 where a line carries power, 2 on a
// box's frame, which carries none.
class Picture {
public:
    Picture(const Drawing& d, const PlcState& s)
        : drawing_(d)
        , state_(s)
    {
        int width = 0;
        int height = 0;
        for (const Shape& shape : d.Shapes)
            if (shape.What != Shape::Text) {
                width = std::max({ width, shape.A + 2, shape.C + 2 });
                height = std::max({ height, shape.B - d.Top + 2, shape.D - d.Top + 2 });
            }
        width_ = width + 120;
        height_ = height + 120;
        pixels_.assign(static_cast<std::size_t>(width_ * height_), 0);
        for (const Shape& shape : d.Shapes) {
            if (shape.What == Shape::Line)
                DrawLine(shape.A, shape.B - d.Top, shape.C, shape.D - d.Top);
            else if (shape.What == Shape::Box)
                DrawBox(shape.A, shape.B - d.Top, shape.C, shape.D - d.Top);
        }
        Label();
        for (int y = 0; y < height_; ++y)
            if (Node(10, y) >= 0)
                rail_.insert(Node(10, y));
        ReadElements();
        for (std::size_t k = 0; k < elements_.size(); ++k) {
            Element& e = elements_[k];
            if (e.How == Element::Contact)
                e.Operand = OperandOf(state_, e.Line);
            e.Writes = Writes(e);
            written_.insert(e.Writes.begin(), e.Writes.end());
            if (e.How == Element::Input || e.How == Element::Latch)
                outputs_.push_back(k);
        }
        // The outputs in the order a ladder is read, a row's from left to right.
        std::stable_sort(outputs_.begin(), outputs_.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(elements_[a].Row, elements_[a].Column)
                < std::pair(elements_[b].Row, elements_[b].Column);
        });
        for (const std::size_t o : outputs_)
            behind_.push_back(Behind(elements_[o]));
    }

    // Lines the drawing shows with an element this reading does not know.
    const std::vector<int>& Unknown() const { return unknown_; }

    // Empty when no element lies over another and no two inputs of one element meet; otherwise
    // what does. Each element is drawn alone in its cell: a box covers its frame, a coil its
    // arcs, a contact its plates.
    std::string Covering() const
    {
        struct Area {
            int Left, Top, Right, Bottom, Line;
        };
        std::vector<Area> areas;
        for (int i = 0; i < LadderGrid::Size; ++i) {
            for (int j = 0; j < LadderGrid::Size; ++j) {
                const LadderCell cell = drawing_.Rung.Grid.Get(i, j);
                if (cell.Code == 0 || cell.Code == codes::Filler)
                    continue;
                const int x = 50 * i + 10;
                const int y = 50 * j;
                if (InAny(cell.Code, { codes::LdGroup, codes::AGroup, codes::OGroup, codes::NotAndEdges }))
                    areas.push_back({ x + 15, y + 18, x + 36, y + 33, cell.Line });
                else if (codes::Coils.Holds(cell.Code) || cell.Code == codes::Jmp)
                    areas.push_back({ x + 11, y + 18, x + 40, y + 33, cell.Line });
                if (InAny(cell.Code, { codes::Counters, codes::Bistables })) {
                    auto pins = Pins(i, j, cell);
                    std::sort(pins.begin(), pins.end());
                    if (std::adjacent_find(pins.begin(), pins.end()) != pins.end())
                        return "the inputs of line " + std::to_string(cell.Line) + " are drawn at one point";
                }
                for (const Shape& shape : CellShapes(i, j, cell))
                    if (shape.What == Shape::Box)
                        areas.push_back({ shape.A, shape.B, shape.C, shape.D, cell.Line });
            }
        }
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const Area& p = areas[a];
                const Area& q = areas[b];
                if (p.Line != q.Line && p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom
                    && q.Top < p.Bottom)
                    return "the elements of lines " + std::to_string(p.Line) + " and "
                        + std::to_string(q.Line) + " are drawn over each other";
            }
        return {};
    }

    // Empty when no line runs inside a box's frame, drawn after the box, or through the box hidden
    // by it; otherwise the box's place. A wire that ends a pixel short of the frame, against it,
    // reads as the frame.
    std::string LineInABox() const
    {
        if (!hidden_.empty())
            return "a line runs through the box at " + std::to_string(hidden_[0].first) + ","
                + std::to_string(hidden_[0].second);
        for (const Shape& shape : drawing_.Shapes) {
            if (shape.What != Shape::Box)
                continue;
            const int top = shape.B - drawing_.Top;
            const int bottom = shape.D - drawing_.Top;
            for (int y = top + 2; y < bottom - 2; ++y)
                for (int x = shape.A + 2; x < shape.C - 2; ++x)
                    if (At(x, y) == 1)
                        return "a line runs inside the box at " + std::to_string(shape.A) + ","
                            + std::to_string(top);
        }
        return {};
    }

    // Empty when no wire leaves a coil's right side, where a coil hands nothing on; otherwise the
    // coil's line. A wire may start at a node level with it, a line up or down through the edge.
    std::string WireFromACoil() const
    {
        for (int i = 0; i < LadderGrid::Size; ++i)
            for (int j = 0; j < LadderGrid::Size; ++j) {
                const LadderCell cell = drawing_.Rung.Grid.Get(i, j);
                if (!codes::Coils.Holds(cell.Code) && cell.Code != codes::Jmp)
                    continue;
                const int edge = 50 * i + 60;
                const int y = 50 * j + 25;
                if (At(edge, y) == 1 && At(edge + 1, y) == 1 && At(edge, y - 1) != 1 && At(edge, y + 1) != 1)
                    return "a wire leaves the right side of the coil of line " + std::to_string(cell.Line);
            }
        return {};
    }

    // Empty when no line leaves a timer's or counter's box at its right side, where it hands
    // nothing on, or at its top or foot, whether it starts there or runs through the box;
    // otherwise the box's line.
    std::string LineOutOfABox() const
    {
        for (int i = 0; i < LadderGrid::Size; ++i)
            for (int j = 0; j < LadderGrid::Size; ++j) {
                const LadderCell cell = drawing_.Rung.Grid.Get(i, j);
                if (!InAny(cell.Code, { codes::Timers, codes::Counters }))
                    continue;
                for (const Shape& box : CellShapes(i, j, cell)) {
                    if (box.What != Shape::Box)
                        continue;
                    for (int y = box.B; y < box.D; ++y)
                        if (At(box.C, y) == 1)
                            return "a line leaves the right side of the box of line "
                                + std::to_string(cell.Line);
                    for (int x = box.A + 1; x < box.C - 1; ++x)
                        if (At(x, box.B - 1) == 1 || At(x, box.D) == 1)
                            return "a line leaves the top or foot of the box of line "
                                + std::to_string(cell.Line);
                }
            }
        return {};
    }

    // Empty when no line runs through a coil past its input, which it would read as conducting;
    // otherwise the coil's line.
    std::string LineThroughACoil() const
    {
        for (int i = 0; i < LadderGrid::Size; ++i)
            for (int j = 0; j < LadderGrid::Size; ++j) {
                const LadderCell cell = drawing_.Rung.Grid.Get(i, j);
                if (!codes::Coils.Holds(cell.Code) && cell.Code != codes::Jmp)
                    continue;
                for (int x = 50 * i + 23; x <= 50 * i + 59; ++x)
                    if (At(x, 50 * j + 25) == 1)
                        return "a line runs through the coil of line " + std::to_string(cell.Line);
            }
        return {};
    }

    // Empty when no line runs between a contact's plates, where the eye reads the contact open
    // and the wire shorts it; otherwise the contact's line. A NOT, edge or compare is a contact
    // too.
    std::string LineThroughAContact() const
    {
        for (int i = 0; i < LadderGrid::Size; ++i)
            for (int j = 0; j < LadderGrid::Size; ++j) {
                const LadderCell cell = drawing_.Rung.Grid.Get(i, j);
                const bool wide = InAny(cell.Code,
                    { codes::LdCompares, codes::ACompares, codes::OCompares, { codes::Not, codes::Not } });
                if (!wide
                    && !InAny(
                        cell.Code, { codes::LdContacts, codes::AContacts, codes::OContacts, codes::Edges }))
                    continue;
                const int x = 50 * i + 10;
                for (int px = x + (wide ? 13 : 19); px <= x + (wide ? 37 : 31); ++px)
                    if (At(px, 50 * j + 25) == 1)
                        return "a line runs through the contact of line " + std::to_string(cell.Line);
            }
        return {};
    }

    // Empty when each wire the layout drew joins something at both ends: a line going on past the
    // end or across it there, or a box, at its edge or a pin; otherwise the wire's place.
    std::string WireToNothing() const
    {
        for (const LadderWire& w : drawing_.Rung.Wires) {
            if (w.From == w.To)
                continue;
            const int at = w.Vertical ? 50 * w.At + 10 : 50 * w.At + 25;
            for (const int end : { std::min(w.From, w.To), std::max(w.From, w.To) }) {
                const int along = w.Vertical ? 50 * end + 25 : 50 * end + 10;
                const int out = end == std::min(w.From, w.To) ? -1 : 1;
                const int x = w.Vertical ? at : along;
                const int y = w.Vertical ? along : at;
                const int around[3][2] = { { w.Vertical ? x : x + out, w.Vertical ? y + out : y },
                    { w.Vertical ? x - 1 : x, w.Vertical ? y : y - 1 },
                    { w.Vertical ? x + 1 : x, w.Vertical ? y : y + 1 } };
                bool joined
                    = std::any_of(drawing_.Shapes.begin(), drawing_.Shapes.end(), [&](const Shape& b) {
                          return b.What == Shape::Box && x >= b.A && x < b.C && y >= b.B - drawing_.Top
                              && y < b.D - drawing_.Top;
                      });
                for (const auto& p : around)
                    joined = joined || At(p[0], p[1]) != 0;
                if (!joined)
                    return std::string("the wire ") + (w.Vertical ? "down column " : "along row ")
                        + std::to_string(w.At) + " from " + std::to_string(w.From) + " to "
                        + std::to_string(w.To) + " joins nothing at " + std::to_string(end);
            }
        }
        return {};
    }

    // Reads the drawing as a ladder is read, from the top down: each output in turn, a row's from
    // left to right, with the contacts behind it read as it runs unless an output above it read
    // them already, each reading what the outputs before it wrote. `written` carries the bits
    // written so far in the scan, by this drawing and those before it; `edges` EU's and ED's last
    // inputs.
    Powers Run(std::map<int, bool>& edges, std::map<std::string, bool>& written) const
    {
        std::vector<std::optional<bool>> read(elements_.size());
        std::map<int, bool> edgeInputs;
        Powers powers;
        auto handOn = [&](std::size_t k, const std::vector<char>& power) {
            const Element& e = elements_[k];
            if (OfKind(e.How, { Element::Not, Element::Rise, Element::Fall })
                && edgeInputs.try_emplace(e.Line, On(power, e.In)).second)
                powers.insert({ { e.Line, 0 }, On(power, e.In) });
        };
        // Where no contact reads a bit an output writes, the order shows nothing: every contact is
        // read at once, and one settling serves every output.
        const bool ordered = ReadsWhatIsWritten(written);
        std::vector<char> power;
        if (!ordered) {
            for (std::size_t k = 0; k < elements_.size(); ++k)
                if (OfKind(elements_[k].How, { Element::Contact, Element::Compare }))
                    read[k] = Conducts(elements_[k], written);
            power = Settle(read, edges, written);
            for (std::size_t k = 0; k < elements_.size(); ++k)
                handOn(k, power);
        }
        for (std::size_t n = 0; n < outputs_.size(); ++n) {
            const Element& output = elements_[outputs_[n]];
            if (ordered) {
                const std::vector<bool>& behind = behind_[n];
                for (std::size_t k = 0; k < elements_.size(); ++k)
                    if (behind[k] && !read[k]
                        && OfKind(elements_[k].How, { Element::Contact, Element::Compare }))
                        read[k] = Conducts(elements_[k], written);
                power = Settle(read, edges, written);
                for (std::size_t k = 0; k < elements_.size(); ++k)
                    if (behind[k])
                        handOn(k, power);
            }
            if (output.How == Element::Input && output.Pins.size() == 1)
                powers.insert({ { output.Line, 0 }, On(power, output.Pins[0]) });
            else
                for (std::size_t p = 0; p < output.Pins.size(); ++p)
                    powers.insert({ { output.Line, static_cast<int>(p) + 1 }, On(power, output.Pins[p]) });
            Write(output, power, written);
        }
        for (const Element& e : elements_)
            if ((e.How == Element::Rise || e.How == Element::Fall) && edgeInputs.count(e.Line))
                edges[e.Line] = edgeInputs[e.Line];
        return powers;
    }

private:
    struct Element {
        enum Kind { Contact, Compare, Pass, Not, Rise, Fall, Latch, Input } How = Input;
        int Line = 0;
        int In = -1;
        int Out = -1;
        bool Negated = false;
        std::vector<int> Pins; // a coil's or box's one input, a counter's or bistable's from the top
        int Code = 0;
        // Its cell.
        int Column = 0;
        int Row = 0;
        // A contact's bit, and the bits an output writes.
        std::string Operand;
        std::vector<std::string> Writes;
    };

    static bool OfKind(Element::Kind how, std::initializer_list<Element::Kind> kinds)
    {
        return std::find(kinds.begin(), kinds.end(), how) != kinds.end();
    }

    // The elements power may pass through on its way to the output's inputs.
    std::vector<bool> Behind(const Element& output) const
    {
        std::set<int> nodes(output.Pins.begin(), output.Pins.end());
        std::vector<bool> behind(elements_.size(), false);
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t k = 0; k < elements_.size(); ++k) {
                const Element& e = elements_[k];
                if (behind[k] || e.Out < 0 || !nodes.count(e.Out))
                    continue;
                behind[k] = true;
                grew = true;
                nodes.insert(e.In);
                nodes.insert(e.Pins.begin(), e.Pins.end());
            }
        }
        return behind;
    }

    // The bits an output writes: a coil's, a run a set or reset writes, a bistable's, a byte
    // move's eight.
    std::vector<std::string> Writes(const Element& output) const
    {
        if (output.How == Element::Latch)
            return { OperandOf(state_, output.Line + LadderClassifier::BistableBitLine(output.Code)) };
        if (output.Code == codes::Movb)
            return BitsOfByte(MovedTo(state_, output.Line));
        if (!codes::Coils.Holds(output.Code))
            return {};
        const std::string operand = OperandOf(state_, output.Line);
        const auto at = ByteAndBit(operand);
        if (!at)
            return {};
        const std::string text = state_.Program.RawRow(output.Line).Text();
        const int count
            = text.find(',') == std::string::npos ? 1 : std::stoi(text.substr(text.find(',') + 1));
        std::vector<std::string> bits;
        for (int n = 0; n < count; ++n) {
            const int bit = at->first * 8 + at->second + n;
            bits.push_back(operand.substr(0, 1) + std::to_string(bit / 8) + "." + std::to_string(bit % 8));
        }
        return bits;
    }

    // A contact reads a bit this drawing's outputs, or those of the drawings before it in the
    // scan, write.
    bool ReadsWhatIsWritten(const std::map<std::string, bool>& written) const
    {
        return std::any_of(elements_.begin(), elements_.end(), [&](const Element& e) {
            return e.How == Element::Contact && (written_.count(e.Operand) || written.count(e.Operand));
        });
    }

    // A bit as the scan has it so far.
    bool Bit(const std::string& operand, const std::map<std::string, bool>& written) const
    {
        const auto it = written.find(operand);
        return it != written.end() ? it->second : ReadBit(state_, operand);
    }

    bool Conducts(const Element& e, const std::map<std::string, bool>& written) const
    {
        if (e.How == Element::Compare)
            return CompareHolds(state_, state_.Program.RawRow(e.Line).Text());
        return Bit(e.Operand, written) != e.Negated;
    }

    // The power on each node, each contact conducting as it was read, or as it reads now.
    std::vector<char> Settle(const std::vector<std::optional<bool>>& read, std::map<int, bool>& edges,
        const std::map<std::string, bool>& written) const
    {
        std::vector<char> power(static_cast<std::size_t>(nodes_), 0);
        for (int round = 0; round <= static_cast<int>(elements_.size()) + 1; ++round) {
            std::vector<char> next(static_cast<std::size_t>(nodes_), 0);
            for (int n : rail_)
                next[static_cast<std::size_t>(n)] = 1;
            for (std::size_t k = 0; k < elements_.size(); ++k) {
                const Element& e = elements_[k];
                const bool in = On(power, e.In);
                bool out = false;
                switch (e.How) {
                case Element::Contact:
                case Element::Compare:
                    out = in && (read[k] ? *read[k] : Conducts(e, written));
                    break;
                case Element::Pass:
                    out = in;
                    break;
                case Element::Not:
                    out = !in;
                    break;
                case Element::Rise:
                    out = in && !edges[e.Line];
                    break;
                case Element::Fall:
                    out = !in && edges[e.Line];
                    break;
                case Element::Latch:
                    out = Latched(e, power, written);
                    break;
                case Element::Input:
                    break;
                }
                if (out && e.Out >= 0)
                    next[static_cast<std::size_t>(e.Out)] = 1;
            }
            if (next == power)
                break;
            power.swap(next);
        }
        return power;
    }

    // What the output writes as it runs: a coil's bit or a run of set or reset bits, a bistable's.
    void Write(
        const Element& output, const std::vector<char>& power, std::map<std::string, bool>& written) const
    {
        if (output.How == Element::Latch) {
            written[OperandOf(state_, output.Line + LadderClassifier::BistableBitLine(output.Code))]
                = Latched(output, power, written);
            return;
        }
        if (output.Pins.empty())
            return;
        const bool on = On(power, output.Pins[0]);
        if (output.Code == codes::Movb) {
            const int value = on ? std::stoi(OperandOf(state_, output.Line)) : 0;
            for (std::size_t k = 0; on && k < output.Writes.size(); ++k)
                written[output.Writes[k]] = (value >> k & 1) != 0;
            return;
        }
        if (codes::SetResetCoils.Holds(output.Code) && !on)
            return;
        const bool value = codes::SetResetCoils.Holds(output.Code) ? output.Code <= 203 : on;
        for (const std::string& bit : output.Writes)
            written[bit] = value;
    }

    static bool On(const std::vector<char>& power, int node)
    {
        return node >= 0 && power[static_cast<std::size_t>(node)] != 0;
    }

    int At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_
            ? pixels_[static_cast<std::size_t>(y * width_ + x)]
            : 0;
    }

    void Set(int x, int y, int v)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixels_[static_cast<std::size_t>(y * width_ + x)] = v;
    }

    // A line as the eye reads it, from end to end: the pixel the toolkit leaves out at its end
    // only opens a corner.
    void DrawLine(int x1, int y1, int x2, int y2)
    {
        const int dx = (x2 > x1) - (x2 < x1);
        const int dy = (y2 > y1) - (y2 < y1);
        if (dx != 0 && dy != 0)
            return;
        for (int x = x1, y = y1;; x += dx, y += dy) {
            Set(x, y, 1);
            if (x == x2 && y == y2)
                break;
        }
    }

    // The frame on the edge, white inside.
    // A line the white inside hides still reads as one wire through the box where it leaves the
    // box on both sides.
    void DrawBox(int l, int t, int r, int b)
    {
        auto runs = [&](int x, int y, int dx, int dy, int steps) {
            for (int k = 0; k < steps; ++k)
                if (At(x + k * dx, y + k * dy) != 1)
                    return false;
            return true;
        };
        for (int y = t + 2; y < b - 2; ++y)
            if (runs(l - 1, y, 1, 0, r - l + 2))
                hidden_.push_back({ l, t });
        for (int x = l + 2; x < r - 2; ++x)
            if (runs(x, t - 1, 0, 1, b - t + 2))
                hidden_.push_back({ l, t });
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                Set(x, y, x == l || x == r - 1 || y == t || y == b - 1 ? 2 : 0);
    }

    void Label()
    {
        labels_.assign(pixels_.size(), -1);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (At(x, y) != 1 || labels_[static_cast<std::size_t>(y * width_ + x)] >= 0)
                    continue;
                std::vector<std::pair<int, int>> todo { { x, y } };
                labels_[static_cast<std::size_t>(y * width_ + x)] = nodes_;
                while (!todo.empty()) {
                    const auto [px, py] = todo.back();
                    todo.pop_back();
                    const std::pair<int, int> around[]
                        = { { px + 1, py }, { px - 1, py }, { px, py + 1 }, { px, py - 1 } };
                    for (const auto& [nx, ny] : around) {
                        if (At(nx, ny) != 1 || labels_[static_cast<std::size_t>(ny * width_ + nx)] >= 0)
                            continue;
                        labels_[static_cast<std::size_t>(ny * width_ + nx)] = nodes_;
                        todo.push_back({ nx, ny });
                    }
                }
                ++nodes_;
            }
        }
    }

    int Node(int x, int y) const
    {
        return At(x, y) == 1 ? labels_[static_cast<std::size_t>(y * width_ + x)] : -1;
    }

    // The input pins of a box, found by the names its painter writes beside them, from the top
    // down: each wire ends at the frame, left of its pin's name.
    std::vector<std::pair<int, int>> Pins(int column, int row, const LadderCell& cell) const
    {
        static const std::set<std::string> Names { "CU", "CD", "R", "LD", "S1", "S", "R1" };
        std::vector<std::pair<int, int>> pins;
        for (const Shape& shape : CellShapes(column, row, cell))
            if (shape.What == Shape::Text && Names.count(shape.Words))
                pins.push_back({ shape.A - 5, shape.B + 5 });
        std::sort(pins.begin(), pins.end(), [](auto a, auto b) { return a.second < b.second; });
        return pins;
    }

    void ReadElements()
    {
        for (int i = 0; i < LadderGrid::Size; ++i) {
            for (int j = 0; j < LadderGrid::Size; ++j) {
                const LadderCell cell = drawing_.Rung.Grid.Get(i, j);
                const int code = cell.Code;
                const int x = 50 * i + 10;
                const int y = 50 * j + 25;
                Element e;
                e.How = Element::Input;
                e.Line = cell.Line;
                e.Code = code;
                e.Column = i;
                e.Row = j;
                if (code == 0 || code == codes::Filler)
                    continue;
                if (InAny(code, { codes::LdContacts, codes::AContacts, codes::OContacts })) {
                    e.How = Element::Contact;
                    e.Negated = (code - 100) % 30 % 2 == 1;
                    e.In = Node(x + 17, y);
                    e.Out = Node(x + 33, y);
                } else if (InAny(code, { codes::LdCompares, codes::ACompares, codes::OCompares })) {
                    e.How = Element::Compare;
                    e.In = Node(x + 11, y);
                    e.Out = Node(x + 39, y);
                } else if (code == codes::Not) {
                    e.How = Element::Not;
                    e.In = Node(x + 11, y);
                    e.Out = Node(x + 39, y);
                } else if (codes::Edges.Holds(code)) {
                    e.How = code == codes::EdgeUp ? Element::Rise : Element::Fall;
                    e.In = Node(x + 17, y);
                    e.Out = Node(x + 33, y);
                } else if (codes::Coils.Holds(code) || code == codes::Jmp) {
                    e.Pins = { Node(x + 11, y) };
                } else if (codes::Counters.Holds(code) || codes::Bistables.Holds(code)) {
                    const auto pins = Pins(i, j, cell);
                    for (const auto& [px, py] : pins)
                        e.Pins.push_back(Node(px, py));
                    if (codes::Bistables.Holds(code)) {
                        // The bit's new state leaves from the frame's right edge on the set row.
                        e.How = Element::Latch;
                        e.Out = pins.empty() ? -1 : Node(pins[0].first + 55, pins[0].second);
                    }
                } else if (InAny(code,
                               { codes::TimersAndBoxes, codes::InterruptBoxes,
                                   { codes::Call, codes::Call } })) {
                    // A CALL with parameters stands where its painter puts it, its enable where
                    // it writes "EN".
                    std::pair<int, int> enable { x + 47, y };
                    int right = x + 102;
                    if (code == codes::Call)
                        CallEnable(i, j, cell, enable, right);
                    e.Pins = { Node(enable.first, enable.second) };
                    elements_.push_back(e);
                    // A box passes its enable on to its right edge, where AENO hangs the next;
                    // a timer hands nothing on there.
                    if (codes::Timers.Holds(code))
                        continue;
                    Element pass;
                    pass.How = Element::Pass;
                    pass.Line = cell.Line;
                    pass.In = e.Pins[0];
                    pass.Out = Node(right, enable.second);
                    elements_.push_back(pass);
                    continue;
                } else {
                    unknown_.push_back(cell.Line);
                    continue;
                }
                elements_.push_back(e);
            }
        }
    }

    // What the cell's painter draws, where the drawing stands.
    std::vector<Shape> CellShapes(int column, int row, const LadderCell& cell) const
    {
        ShapeCanvas canvas;
        LadderLayoutValues values = drawing_.Rung.Values;
        values.NetworkTopY = 0;
        LadderPaintContext ctx { canvas, state_, false, drawing_.Rung.Grid, values };
        LadderPainters::Draw(ctx, 50 * column + 10, 50 * row, cell.Line, cell.Code);
        return canvas.Shapes;
    }

    void CallEnable(
        int column, int row, const LadderCell& cell, std::pair<int, int>& enable, int& right) const
    {
        for (const Shape& shape : CellShapes(column, row, cell)) {
            if (shape.What == Shape::Text && shape.Words == "EN")
                enable = { shape.A - 5, shape.B + 5 };
            if (shape.What == Shape::Box)
                right = shape.C;
        }
    }

    // The bistable's bit as it runs, from the bit as the scan has it.
    bool Latched(
        const Element& e, const std::vector<char>& power, const std::map<std::string, bool>& written) const
    {
        const bool set = !e.Pins.empty() && On(power, e.Pins[0]);
        const bool reset = e.Pins.size() > 1 && On(power, e.Pins[1]);
        const bool old = Bit(OperandOf(state_, e.Line + LadderClassifier::BistableBitLine(e.Code)), written);
        return e.Code == codes::SrBox ? set || (!reset && old) : !reset && (set || old);
    }

    const Drawing& drawing_;
    const PlcState& state_;
    int width_ = 0;
    int height_ = 0;
    std::vector<int> pixels_;
    std::vector<int> labels_;
    int nodes_ = 0;
    std::set<int> rail_;
    std::vector<Element> elements_;
    std::vector<int> unknown_;
    // The boxes a line drawn before them runs through.
    std::vector<std::pair<int, int>> hidden_;
    // The bits the drawing's outputs write.
    std::set<std::string> written_;
    // The outputs in the order they run, and for each the elements behind it.
    std::vector<std::size_t> outputs_;
    std::vector<std::vector<bool>> behind_;
};

// What the PLC shows of each output line after a scan, against what the drawing's inputs
// predict. Before each scan the outputs are set so that the scan shows its input: S's bit off,
// R's on, the timer stopped, a move's or increment's word a value neither writes, each counter
// at 1, and the bit a called subroutine sets off.
struct Output {
    enum Kind { Coil, Set, Reset, Timer, Move, ByteMove, Up, UpDown, Down, Latch, Call } What;
    int Line = 0;
    std::string Operand;
};

class Harness {
public:
    // The program: the network under a heading and a second network after it, or both without
    // headings, then the subroutines the network calls.
    // Without the check, each drawing is laid out as `unchecked` says. With `status`, it is
    // painted with program status.
    Harness(const std::vector<std::string>& network, bool headed, bool check,
        LadderRung::Layout unchecked = LadderRung::Layout::Straight,
        const std::vector<std::string>& routines = {}, bool status = false)
    {
        std::vector<std::string> lines;
        if (headed)
            lines.push_back("NETWORK 1");
        first_ = static_cast<int>(lines.size());
        for (const std::string& line : network)
            lines.push_back(enginetest::Row(line));
        last_ = static_cast<int>(lines.size()) - 1;
        if (headed)
            lines.push_back("NETWORK 2");
        lines.push_back(enginetest::Row("LD I0.7"));
        lines.push_back(enginetest::Row("= Q1.7"));
        routinesFrom_ = static_cast<int>(lines.size());
        // The scan ends at the main block's end, before the subroutines.
        if (!routines.empty())
            lines.push_back("END_ORGANIZATION_BLOCK");
        for (const std::string& line : routines)
            lines.push_back(enginetest::Row(line));
        for (int row = 0; row < static_cast<int>(lines.size()); ++row)
            s_.Program.SetLine(row, lines[static_cast<std::size_t>(row)]);
        s_.Program.SetLine(static_cast<int>(lines.size()), "***");
        s_.ProgramLoadedFlag = 1;
        headed_ = headed;
        paint_ = PaintProgram(s_, check, unchecked, status);
    }

    // Empty when every output the drawing shows gets what the PLC gives it and every network
    // not drawn is refused with the next heading drawn; otherwise what went wrong. With a range,
    // only the scans from `first` to before `last` are run, after the scan before `first`, so
    // that each of them follows the inputs it follows in the whole run.
    std::string Fault(std::size_t first = 0, std::size_t last = std::numeric_limits<std::size_t>::max())
    {
        std::vector<Picture> pictures;
        for (const Drawing& d : paint_.Drawings) {
            if (!d.Drawn)
                continue;
            pictures.emplace_back(d, s_);
            if (!pictures.back().Unknown().empty())
                return "an element the reading does not know on line "
                    + std::to_string(pictures.back().Unknown().front());
            if (const std::string covering = pictures.back().Covering(); !covering.empty())
                return covering;
            if (const std::string wire = pictures.back().WireFromACoil(); !wire.empty())
                return wire;
            if (const std::string inside = pictures.back().LineInABox(); !inside.empty())
                return inside;
            if (const std::string through = pictures.back().LineThroughACoil(); !through.empty())
                return through;
            if (const std::string shorted = pictures.back().LineThroughAContact(); !shorted.empty())
                return shorted;
            if (const std::string dangling = pictures.back().WireToNothing(); !dangling.empty())
                return dangling;
            if (const std::string out = pictures.back().LineOutOfABox(); !out.empty())
                return out;
        }
        const int refused = static_cast<int>(std::count_if(
            paint_.Drawings.begin(), paint_.Drawings.end(), [](const Drawing& d) { return !d.Drawn; }));
        if (std::count(paint_.Texts.begin(), paint_.Texts.end(), "No valido") != refused)
            return "a refusal without its \"No valido\", or one too many";
        if (headed_ && std::find(paint_.Texts.begin(), paint_.Texts.end(), "NETWORK 2") == paint_.Texts.end())
            return "the heading after the network is not drawn";
        std::vector<Output> outputs = Outputs();
        for (const Output& o : outputs)
            if (!InRefused(o.Line) && !Shown(o))
                return "line " + std::to_string(o.Line) + " is neither drawn nor refused";
        const std::map<std::string, std::set<int>> shared = SharedBits(outputs);

        quarel::engine::Plc plc { s_, host_ };
        // CPU 214, the state's default, stops at AENO and at every L operand.
        s_.CpuType = 224;
        plc.UpdateCpuFamilyLevel();
        plc.Run.GoRun();
        std::map<int, bool> edges;
        std::map<std::pair<int, int>, bool> counted; // the drawing's counter inputs in the last scan
        const std::vector<std::vector<bool>> sequence = Sequence();
        for (std::size_t k = first > 0 ? first - 1 : 0; k < std::min(last, sequence.size()); ++k) {
            const std::vector<bool>& inputs = sequence[k];
            for (int n = 0; n < 8; ++n)
                s_.InputSwitchImage.Set(0, n, inputs[static_cast<std::size_t>(n)] ? 1 : 0);
            Prepare(outputs);
            Powers powers;
            std::map<std::string, bool> written;
            for (const Picture& p : pictures)
                powers.merge(p.Run(edges, written));
            std::map<int, bool> before;
            for (const Output& o : outputs)
                before[o.Line] = ReadBit(s_, o.Operand);
            std::map<std::string, bool> sharedBefore;
            for (const auto& [bit, lines] : shared)
                sharedBefore[bit] = ReadBit(s_, bit);
            plc.OnTimer();
            for (const Output& o : outputs) {
                if (InRefused(o.Line))
                    continue;
                const std::string fault = Compare(o, powers, counted, before[o.Line], shared);
                if (!fault.empty())
                    return fault + " with inputs " + Bits(inputs);
            }
            // A bit that two outputs write, or a byte move, is left as the last write the drawing
            // reads leaves it: the lamp the drawing shows.
            for (const auto& [bit, lines] : shared) {
                if (std::any_of(lines.begin(), lines.end(), [&](int line) { return InRefused(line); }))
                    continue;
                const auto it = written.find(bit);
                const bool expected = it != written.end() ? it->second : sharedBefore[bit];
                if (ReadBit(s_, bit) != expected)
                    return "the drawing leaves " + bit + (expected ? " on" : " off")
                        + ", the PLC otherwise, with inputs " + Bits(inputs);
            }
            for (const auto& [key, on] : powers)
                counted[key] = on;
        }
        return {};
    }

    const Paint& Painted() const { return paint_; }
    // The scans of a whole run.
    std::size_t Scans() const { return Sequence().size(); }

private:
    bool InRefused(int line) const
    {
        for (const Drawing& d : paint_.Drawings)
            if (!d.Drawn && d.Rung.FirstLine <= line && line <= d.Rung.LastLine)
                return true;
        return false;
    }

    // The line's element stands in a drawing, or is the coil of a bistable drawn as a box.
    bool Shown(const Output& o) const
    {
        for (const Drawing& d : paint_.Drawings)
            for (int i = 0; i < LadderGrid::Size; ++i)
                for (int j = 0; j < LadderGrid::Size; ++j)
                    if (d.Drawn && d.Rung.Grid.Get(i, j).Line == o.Line && d.Rung.Grid.Get(i, j).Code != 0
                        && d.Rung.Grid.Get(i, j).Code != codes::Filler)
                        return true;
        return false;
    }

    std::vector<Output> Outputs() const
    {
        std::vector<Output> outputs;
        std::set<int> inLatch;
        for (const Drawing& d : paint_.Drawings)
            for (const LadderBistable& b : d.Rung.Bistables) {
                outputs.push_back({ Output::Latch, b.Line,
                    OperandOf(s_, b.Line + LadderClassifier::BistableBitLine(b.Code)) });
                for (int k = b.Line; k < b.Line + LadderClassifier::BistableLines(b.Code); ++k)
                    inLatch.insert(k);
            }
        for (int line = 0; line < routinesFrom_; ++line) {
            if (inLatch.count(line))
                continue;
            const std::string text = s_.Program.RawRow(line).Text();
            const std::string mnemonic = text.substr(0, text.find(' '));
            static const std::map<std::string, Output::Kind> Kinds { { "=", Output::Coil },
                { "S", Output::Set }, { "R", Output::Reset }, { "TON", Output::Timer },
                { "MOVW", Output::Move }, { "INCW", Output::Move }, { "MOVB", Output::ByteMove },
                { "CTU", Output::Up }, { "CTUD", Output::UpDown }, { "CTD", Output::Down },
                { "CALL", Output::Call } };
            const auto it = Kinds.find(mnemonic);
            if (it == Kinds.end())
                continue;
            std::string operand = OperandOf(s_, line);
            if (it->second == Output::Move || it->second == Output::ByteMove)
                operand = text.substr(text.rfind(' ') + 1);
            if (it->second == Output::Call)
                operand = CalledBit(operand);
            outputs.push_back({ it->second, line, operand });
        }
        return outputs;
    }

    static std::string Bits(const std::vector<bool>& inputs)
    {
        std::string text;
        for (const bool b : inputs)
            text += b ? '1' : '0';
        return text;
    }

    // The inputs of each scan: every combination of the inputs the program reads, and where an
    // edge or a counter looks back a scan, every combination after every other.
    std::vector<std::vector<bool>> Sequence() const
    {
        std::vector<int> used;
        bool history = false;
        for (int line = first_; line <= last_; ++line) {
            const std::string text = s_.Program.RawRow(line).Text();
            history = history || text.rfind("EU", 0) == 0 || text.rfind("ED", 0) == 0
                || text.rfind("CTU", 0) == 0 || text.rfind("CTD", 0) == 0;
            const std::string operand = OperandOf(s_, line);
            if (operand.size() == 4 && operand.rfind("I0.", 0) == 0)
                used.push_back(operand[3] - '0');
            if (operand == "IB0")
                used.insert(used.end(), { 0, 1, 2, 3 });
        }
        used.push_back(7);
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        const int combinations = 1 << used.size();
        auto vector = [&](int combination) {
            std::vector<bool> inputs(8, false);
            for (std::size_t k = 0; k < used.size(); ++k)
                inputs[static_cast<std::size_t>(used[k])] = (combination >> k & 1) != 0;
            return inputs;
        };
        std::vector<std::vector<bool>> sequence;
        for (int a = 0; a < combinations; ++a) {
            if (!history) {
                sequence.push_back(vector(a));
                continue;
            }
            for (int b = 0; b < combinations; ++b) {
                sequence.push_back(vector(a));
                sequence.push_back(vector(b));
            }
        }
        return sequence;
    }

    void Prepare(const std::vector<Output>& outputs)
    {
        for (const Output& o : outputs) {
            switch (o.What) {
            case Output::Set:
                WriteBit(s_, o.Operand, false);
                break;
            case Output::Reset:
                WriteBit(s_, o.Operand, true);
                break;
            case Output::Timer:
                if (auto* t = s_.Timers.Find(37))
                    *t = {};
                break;
            case Output::Move:
                s_.Memory.SplitWord(Area::V, std::stoi(o.Operand.substr(2)), Untouched);
                break;
            case Output::Call:
                WriteBit(s_, o.Operand, false);
                break;
            case Output::Up:
            case Output::UpDown:
            case Output::Down:
                if (auto* c = s_.Counters.Find(std::stoi(o.Operand.substr(1))))
                    c->Current = 1;
                break;
            case Output::ByteMove:
                // Q0.2, Q0.5 and Q0.7 on: no byte the moves here write.
                for (const std::string& bit : BitsOfByte(o.Operand))
                    WriteBit(s_, bit, bit.back() == '2' || bit.back() == '5' || bit.back() == '7');
                break;
            case Output::Coil:
            case Output::Latch:
                break;
            }
        }
    }

    // The bits that two outputs write, and every bit a byte move writes, with the lines that
    // write each: no one output's input shows what such a bit ends as.
    static std::map<std::string, std::set<int>> SharedBits(const std::vector<Output>& outputs)
    {
        std::map<std::string, std::set<int>> writers;
        std::set<std::string> moved;
        for (const Output& o : outputs) {
            std::vector<std::string> bits;
            if (o.What == Output::ByteMove) {
                bits = BitsOfByte(o.Operand);
                moved.insert(bits.begin(), bits.end());
            } else if (o.What == Output::Coil || o.What == Output::Set || o.What == Output::Reset
                || o.What == Output::Latch) {
                bits = { o.Operand };
            }
            for (const std::string& bit : bits)
                writers[bit].insert(o.Line);
        }
        std::erase_if(writers, [&](const auto& w) { return w.second.size() < 2 && !moved.count(w.first); });
        return writers;
    }

    static std::optional<bool> Power(const Powers& powers, int line, int pin)
    {
        const auto [from, to] = powers.equal_range({ line, pin });
        if (from == to)
            return std::nullopt;
        // An input drawn twice must show one power.
        for (auto it = from; it != to; ++it)
            if (it->second != from->second)
                return std::nullopt;
        return from->second;
    }

    std::string Compare(const Output& o, const Powers& powers,
        const std::map<std::pair<int, int>, bool>& counted, bool before,
        const std::map<std::string, std::set<int>>& shared) const
    {
        const std::string where
            = "line " + std::to_string(o.Line) + " (" + s_.Program.RawRow(o.Line).Text() + ")";
        auto pin = [&](int p) { return Power(powers, o.Line, p); };
        auto rose = [&](int p) {
            const auto it = counted.find({ o.Line, p });
            return *pin(p) && !(it != counted.end() && it->second);
        };
        switch (o.What) {
        case Output::Coil:
        case Output::Set:
        case Output::Reset: {
            if (!pin(0))
                return where + ": its input is not drawn";
            if (shared.count(o.Operand))
                return {};
            const bool expected = o.What == Output::Reset ? !*pin(0) : *pin(0);
            if (ReadBit(s_, o.Operand) != expected)
                return where + ": the drawing gives " + (*pin(0) ? "power" : "none") + ", the PLC otherwise";
            return {};
        }
        case Output::Timer:
            if (!pin(0))
                return where + ": its input is not drawn";
            if ((s_.Timers.Get(37).Running == 1) != *pin(0))
                return where + ": the timer's enable differs";
            return {};
        case Output::Move: {
            if (!pin(0))
                return where + ": its input is not drawn";
            const int word
                = static_cast<int>(s_.Memory.AssembleWord(Area::V, std::stoi(o.Operand.substr(2))));
            if ((word != Untouched) != *pin(0))
                return where + ": the box's enable differs";
            return {};
        }
        case Output::ByteMove:
            // What it writes is compared bit by bit with the drawing's other writes.
            return pin(0) ? std::string() : where + ": its input is not drawn";
        case Output::Call:
            if (!pin(0))
                return where + ": its enable is not drawn";
            if (ReadBit(s_, o.Operand) != *pin(0))
                return where + ": the drawing " + (*pin(0) ? "calls" : "does not call")
                    + ", the PLC otherwise";
            return {};
        case Output::Up:
        case Output::UpDown: {
            const int pins = o.What == Output::Up ? 2 : 3;
            for (int p = 1; p <= pins; ++p)
                if (!pin(p))
                    return where + ": an input is not drawn";
            int expected = *pin(pins) ? 0 : 1 + (rose(1) ? 1 : 0) - (pins == 3 && rose(2) ? 1 : 0);
            if (s_.Counters.Get(std::stoi(o.Operand.substr(1))).Current != expected)
                return where + ": the count differs";
            return {};
        }
        case Output::Down: {
            if (!pin(1) || !pin(2))
                return where + ": an input is not drawn";
            const std::string text = s_.Program.RawRow(o.Line).Text();
            const int preset = std::stoi(text.substr(text.rfind(' ') + 1));
            const int expected = *pin(2) ? preset : rose(1) ? 0 : 1;
            if (s_.Counters.Get(std::stoi(o.Operand.substr(1))).Current != expected)
                return where + ": the count differs";
            return {};
        }
        case Output::Latch: {
            if (!pin(1) || !pin(2))
                return where + ": an input of the bistable is not drawn";
            const bool set = *pin(1);
            const bool reset = *pin(2);
            const bool sr = s_.Program.RawRow(o.Line + 2).StartsWith("OLD");
            const bool expected = sr ? set || (!reset && before) : !reset && (set || before);
            if (ReadBit(s_, o.Operand) != expected)
                return where + ": the bistable's bit differs";
            return {};
        }
        }
        return {};
    }

    // The word a move or increment leaves as it is unless it runs: no source here holds it.
    static constexpr unsigned Untouched = 0x5A5A;

    std::unique_ptr<PlcState> state_ = std::make_unique<PlcState>();
    PlcState& s_ = *state_;
    enginetest::FakeHost host_;
    Paint paint_;
    int routinesFrom_ = 0;
    bool headed_ = true;
    int first_ = 0;
    int last_ = 0;
};

// A network a student might write: contacts on up to five inputs in series and in parallel,
// blocks joined with ALD and OLD, stack points, NOT and edges, coils anywhere in the chain, a
// trailing contact, a timer, a box that shows its enable, counters.
std::vector<std::string> StudentNetwork(std::mt19937& rng)
{
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto input = [&] { return "I0." + std::to_string(pick(5)); };
    std::vector<std::string> lines { std::string(pick(4) == 0 ? "LDN " : "LD ") + input() };
    int depth = 1;
    int points = 0;
    int outputs = 0;
    int words = 0;
    const int length = 2 + pick(9);
    for (int k = 0; k < length; ++k) {
        std::vector<std::string> choices { "LD", "LDN", "A", "AN", "O", "ON", "A", "O", "=", "=" };
        for (const char* c : { "NOT", "EU", "ED", "S", "R", "TON", "MOVW" })
            choices.push_back(c);
        if (depth >= 2)
            for (const char* c : { "ALD", "OLD", "ALD", "OLD", "CTU" })
                choices.push_back(c);
        if (depth >= 3)
            choices.push_back("CTUD");
        if (points < 2)
            choices.push_back("LPS");
        if (points > 0)
            for (const char* c : { "LRD", "LPP", "LPP" })
                choices.push_back(c);
        const std::string c = choices[static_cast<std::size_t>(pick(static_cast<int>(choices.size())))];
        const std::string bit = (pick(3) == 0 ? "M0." : "Q0.") + std::to_string(outputs % 8);
        if (c == "LD" || c == "LDN") {
            lines.push_back(c + " " + input());
            ++depth;
        } else if (c == "A" || c == "AN" || c == "O" || c == "ON") {
            lines.push_back(c + " " + input());
        } else if (c == "ALD" || c == "OLD") {
            lines.push_back(c);
            --depth;
        } else if (c == "LPS") {
            lines.push_back(c);
            ++points;
            ++depth;
        } else if (c == "LPP") {
            lines.push_back(c);
            --points;
            --depth;
        } else if (c == "=" || c == "S" || c == "R") {
            lines.push_back(c + " " + bit + (c == "=" ? "" : ", 1"));
            ++outputs;
        } else if (c == "TON") {
            if (std::count(lines.begin(), lines.end(), "TON T37, +50") == 0)
                lines.push_back("TON T37, +50");
        } else if (c == "MOVW") {
            lines.push_back("MOVW +1, VW" + std::to_string(2 * words++));
        } else if (c == "CTU") {
            if (std::count(lines.begin(), lines.end(), "CTU C0, +5") == 0)
                lines.push_back("CTU C0, +5");
        } else if (c == "CTUD") {
            if (std::count(lines.begin(), lines.end(), "CTUD C1, +5") == 0)
                lines.push_back("CTUD C1, +5");
        } else {
            lines.push_back(c);
        }
        if (outputs >= 8)
            break;
    }
    if (pick(5) != 0)
        lines.push_back("= Q1." + std::to_string(pick(7)));
    return lines;
}

std::string Listing(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "    " + line + "\n";
    return text;
}

// Runs each network with and without headings; lists the failing ones, shortest first.
void ExpectDrawnTrueOrRefused(const std::vector<std::vector<std::string>>& networks, bool check = true)
{
    std::vector<std::pair<std::vector<std::string>, std::string>> failures;
    for (const auto& network : networks)
        for (const bool headed : { true, false }) {
            Harness harness(network, headed, check);
            const std::string fault = harness.Fault();
            if (!fault.empty())
                failures.push_back(
                    { network, std::string(headed ? "under a heading: " : "without headings: ") + fault });
        }
    std::stable_sort(failures.begin(), failures.end(),
        [](const auto& a, const auto& b) { return a.first.size() < b.first.size(); });
    for (std::size_t n = 0; n < failures.size() && n < 8; ++n)
        ADD_FAILURE() << failures[n].second << "\n" << Listing(failures[n].first);
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << 2 * networks.size() << " drawings fail";
}

// The part of `count` cases that one of `parts` parts takes: the properties below run many
// networks through the PLC and each part stays well within a test's time under the sanitizers.
std::pair<std::size_t, std::size_t> PartOf(std::size_t count, int part, int parts)
{
    const auto at
        = [&](int k) { return count * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts); };
    return { at(part), at(part + 1) };
}

constexpr int RandomNetworkParts = 8;

class EveryNetworkIsDrawnAsThePlcRunsItOrRefused : public ::testing::TestWithParam<int> { };

TEST_P(EveryNetworkIsDrawnAsThePlcRunsItOrRefused, Part)
{
    std::vector<std::vector<std::string>> networks;
    for (const unsigned seed : { 1u, 2u, 3u }) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 100; ++n)
            networks.push_back(StudentNetwork(rng));
    }
    const auto [from, to] = PartOf(networks.size(), GetParam(), RandomNetworkParts);
    ExpectDrawnTrueOrRefused({ networks.begin() + static_cast<std::ptrdiff_t>(from),
        networks.begin() + static_cast<std::ptrdiff_t>(to) });
}

INSTANTIATE_TEST_SUITE_P(
    LadderCircuit, EveryNetworkIsDrawnAsThePlcRunsItOrRefused, ::testing::Range(0, RandomNetworkParts));

// The shapes a student writes that the ladder drew as another circuit: each is now drawn true
// or refused.
struct NamedShape {
    const char* Name;
    std::vector<std::string> Lines;
    bool Drawn; // false: the network is refused
};

// The block forms of AND and OR, each with the series-parallel picture a student expects; and a
// rung begun inside a stack branch after its output, a rung of its own below the stack point, its
// LRD or LPP going on as right after that output (the PLC has the output's logic back on top).
const std::vector<NamedShape>& BlockFormsAndRungsApart()
{
    static const std::vector<NamedShape> shapes {
        { "two contacts joined by OLD, then a block joined by ALD",
            { "LD I0.0", "LD I0.1", "OLD", "LD I0.4", "ALD", "= Q0.0" }, true },
        { "two contacts joined by OLD, then two in parallel joined by ALD",
            { "LD I0.0", "LD I0.1", "OLD", "LD I0.4", "O I0.5", "ALD", "= Q0.0" }, true },
        { "three contacts joined by OLD, then contacts in series joined by ALD",
            { "LD I0.0", "LD I0.1", "OLD", "LD I0.2", "OLD", "LD I0.4", "A I0.5", "ALD", "= Q0.0" }, true },
        { "two contacts joined by ALD, then a contact joined by O",
            { "LD I0.1", "LD I0.3", "ALD", "O I0.0", "= Q0.1" }, true },
        { "two contacts joined by ALD, then a block joined by OLD",
            { "LD I0.1", "LD I0.3", "ALD", "LD I0.0", "OLD", "= Q0.2" }, true },
        { "two contacts joined by ALD, then two in series joined by OLD",
            { "LD I0.1", "LD I0.3", "ALD", "LD I0.0", "A I0.2", "OLD", "= Q0.2" }, true },
        { "a rung begun inside a stack branch after a timer",
            { "LD I0.5", "LPS", "A I0.1", "= Q0.3", "LRD", "TON T37, +4", "LD T37", "= Q0.1", "LPP", "A I0.2",
                "= Q0.2" },
            true },
        { "a rung begun inside a stack branch after a coil",
            { "LD I0.5", "LPS", "A I0.1", "= Q0.3", "LRD", "= M0.4", "LD M0.4", "= Q0.1", "LPP", "A I0.2",
                "= Q0.2" },
            true },
        // The counter leaves its reset on top: the last branch's contact goes on from the reset.
        { "a rung begun inside a stack branch after a counter",
            { "LD I0.5", "LPS", "A I0.1", "= Q0.3", "LRD", "LD I0.3", "CTU C5, +2", "LD I0.4", "= Q0.1",
                "LPP", "A I0.2", "= Q0.2" },
            true },
        { "a rung begun inside a stack branch after a contact and a coil",
            { "LD I0.5", "LPS", "A I0.1", "= Q0.3", "LRD", "A I0.6", "= M0.4", "LD M0.4", "A I0.4", "= Q0.1",
                "LPP", "A I0.2", "= Q0.2" },
            true },
        { "a rung begun inside the first stack branch, two branches after it",
            { "LD I0.5", "LPS", "TON T37, +4", "LD T37", "= Q0.1", "LRD", "A I0.3", "= Q0.4", "LPP", "A I0.2",
                "= Q0.2" },
            true },
        // The rung leaves the branch's logic in its level, which LRD reads: the branches up to the
        // LPP that takes that level off hang from the node the output reads, not the stack point's.
        { "a rung begun in the first of three stack branches after a contact and a timer",
            { "LD I0.4", "LPS", "A I0.3", "TON T37, +4", "LD T37", "= Q0.1", "LRD", "= Q0.3", "LPP",
                "= Q0.2" },
            true },
        { "a rung begun in the first of three stack branches after a contact and a coil",
            { "LD I0.4", "LPS", "A I0.3", "= M0.4", "LD M0.4", "= Q0.1", "LRD", "= Q0.3", "LPP", "= Q0.2" },
            true },
        { "a rung begun in the first of three stack branches after a counter",
            { "LD I0.4", "LPS", "LD I0.0", "CTU C1, +1", "LD T37", "= Q0.1", "LRD", "= Q0.3", "LPP",
                "= Q0.2" },
            true },
        { "a rung begun in the first of four stack branches after a contact and a counter",
            { "LD I0.4", "LPS", "A I0.3", "LD I0.0", "CTU C1, +1", "LD T37", "= Q0.1", "LRD", "A I0.1",
                "= Q0.3", "LRD", "= Q0.5", "LPP", "A I0.2", "= Q0.2" },
            true },
        // The second LPP takes the stack point's own level off: Q0.6 reads I0.4 alone.
        { "a rung begun in a stack branch, then two LPPs",
            { "LD I0.4", "LPS", "A I0.3", "= M0.4", "LD I0.5", "= Q0.1", "LRD", "= Q0.3", "LPP", "= Q0.2",
                "LPP", "= Q0.6" },
            true },
        // The O's wire rises to the node where the block ends, past the block's lowest row.
        { "two contacts joined by OLD, a block joined by ALD, then a contact joined by O",
            { "LD I0.0", "LD I0.1", "OLD", "LD I0.4", "ALD", "O I0.2", "= Q0.0" }, true },
        { "an OR block with a block joined by ALD, joined by OLD, then a contact joined by O",
            { "LD I0.4", "LD I0.1", "O I0.3", "LD I0.0", "ALD", "OLD", "O I0.2", "A I0.4", "= Q0.2" }, true },
        { "a rung begun inside a stack branch, then a block form as a rung of its own",
            { "LD I0.5", "LPS", "A I0.1", "= Q0.3", "LRD", "TON T37, +4", "LD T37", "= Q0.1", "LPP", "A I0.2",
                "= Q0.2", "LD I0.0", "LD I0.1", "OLD", "LD I0.4", "ALD", "O I0.3", "= Q0.0" },
            true },
        // Drawn below the stack point, the rung would write M0.5 after the branch that reads it,
        // where the PLC writes it before.
        { "a rung begun inside a stack branch whose bit the branch after it reads",
            { "LD I0.5", "LPS", "A I0.1", "= Q0.3", "LRD", "= M0.4", "LD I0.4", "= M0.5", "LPP", "A M0.5",
                "= Q0.2" },
            false },
    };
    return shapes;
}

const std::vector<NamedShape>& Shapes()
{
    static const std::vector<NamedShape> shapes {
        { "a coil before a block joined in series",
            { "LD I0.0", "= Q0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.1" }, true },
        { "a coil before a stack point",
            { "LD I0.0", "= Q0.0", "LPS", "A I0.1", "= Q0.1", "LPP", "A I0.2", "= Q0.2" }, true },
        { "a coil between a counter's inputs", { "LD I0.0", "= M0.0", "LD I0.1", "CTU C0, +5" }, true },
        { "a coil before an up-down counter's further inputs",
            { "LD I0.0", "= Q0.0", "LD I0.1", "LD I0.2", "CTUD C1, +5" }, true },
        { "a coil before a latch on the node it reads",
            { "LD I0.0", "= Q0.0", "LD I0.1", "NOT", "A M0.0", "OLD", "= M0.0" }, true },
        { "a coil before a block joined in parallel", { "LD I0.0", "= Q0.0", "LD I0.1", "OLD", "= Q0.1" },
            false },
        { "a contact after a timer", { "LD I0.0", "TON T37, +50", "A T37", "= Q0.0" }, true },
        { "a contact after a box", { "LD I0.0", "MOVW +1, VW2", "A I0.1", "= Q0.0" }, true },
        { "a box after a box with two fillers", { "LD I0.0", "ATCH INT_0, 10", "MOVW +1, VW2" }, true },
        { "a block joined after a box", { "LD I0.0", "MOVW +1, VW2", "LD I0.1", "O I0.2", "ALD", "= Q0.0" },
            true },
        { "a block joined after a timer", { "LD I0.0", "TON T37, +50", "LD I0.1", "O I0.2", "ALD", "= Q0.0" },
            true },
        { "a stack point after a timer",
            { "LD I0.0", "TON T37, +50", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "= Q0.1" }, true },
        { "an O inside a stack point's branch",
            { "LD I0.0", "LPS", "A I0.1", "O I0.2", "= Q0.0", "LPP", "= Q0.1" }, false },
        { "a network that opens with A", { "A I0.0", "= Q0.0" }, false },
        { "a network that ends on a contact", { "LD I0.0", "= Q0.0", "A I0.1" }, true },
        { "NOT, A and OLD that latch no bit", { "LD I0.0", "LD I0.1", "NOT", "A I0.2", "OLD", "= Q0.0" },
            true },
        { "stack lines that latch no bit",
            { "LD I0.5", "LD I0.6", "NOT", "LPS", "A M0.1", "= M0.1", "LPP", "ALD", "O I0.5", "= M0.1" },
            false },
        { "an output after a block joined in series, then a contact",
            { "LD I0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.0", "A I0.3", "= Q0.1" }, true },
        { "an output after a block joined in series, then a negated contact and a set coil",
            { "LD I0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.0", "AN I0.3", "S Q0.1, 1" }, true },
        { "a coil before a block whose inner block is joined in parallel",
            { "LD I0.0", "= Q0.0", "LD I0.1", "LD I0.2", "O I0.3", "ALD", "O I0.4", "ALD", "= Q0.1" }, true },
        { "a block whose inner block is joined in parallel, after a contact",
            { "LD I0.0", "A I0.5", "LD I0.1", "LD I0.2", "O I0.3", "ALD", "O I0.4", "ALD", "= Q0.1" }, true },
        { "a coil in a stack branch before a nested stack point",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPS", "A I0.2", "= Q0.1", "LPP", "A I0.3", "= Q0.2",
                "LPP", "= Q0.3" },
            true },
        { "a timer in a stack branch before a nested stack point",
            { "LD I0.0", "LPS", "A I0.1", "TON T37, +10", "LPS", "A I0.2", "= Q0.1", "LPP", "A I0.3",
                "= Q0.2", "LPP", "A I0.4", "= Q0.3" },
            true },
        { "a counter fed from the last stack branch after a contact",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "LD I0.2", "CTU C0, +2" }, true },
        { "a counter fed from the last stack branch after a coil",
            { "LD I0.0", "= Q0.0", "LPS", "A I0.1", "= Q0.1", "LPP", "LD I0.2", "CTU C0, +2" }, true },
        { "a counter fed from the last stack branch after a box",
            { "LD I0.0", "MOVW +1, VW2", "LPS", "A I0.1", "= Q0.1", "LPP", "LD I0.2", "CTU C0, +2" }, true },
        { "an up-down counter fed from the last stack branch",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "LD I0.2", "LD I0.3", "CTUD C1, +2" }, true },
        // The counter leaves its inputs on the stack: the branches after it read its first input.
        { "a counter inside a stack branch",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +2", "LPP", "A I0.3", "= Q0.0" }, true },
        { "a counter inside a stack branch, then two branches",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +2", "LRD", "A I0.4", "A I0.5", "A I0.6",
                "= Q0.1", "LPP", "A I0.3", "= Q0.0" },
            true },
        { "a counter inside a stack branch after a coil",
            { "LD I0.0", "= Q0.5", "LPS", "A I0.1", "LD I0.2", "CTU C0, +2", "LPP", "A I0.3", "= Q0.0" },
            true },
        { "a counter's reset after a box", { "LD I0.0", "MOVW +1, VW2", "LD I0.1", "CTU C0, +5" }, true },
        { "a counter's reset after a timer", { "LD I0.0", "TON T37, +5", "LD I0.1", "CTU C0, +5" }, true },
        { "a contact joined in parallel after a box", { "LD I0.0", "ANDW VW0, VW2", "O I0.1", "= Q0.1" },
            false },
        { "an up-down counter inside a stack branch",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "LD I0.5", "CTUD C0, +2", "LPP", "A I0.3", "= Q0.0" },
            false },
        { "a word OR box after a contact", { "LD SM0.0", "ORW VW0, VW2" }, true },
        { "a byte OR box after a contact, then a coil", { "LD I0.0", "ORB VB0, VB1", "= Q0.0" }, true },
        { "a double-word OR box after a contact, then a contact",
            { "LD I0.0", "ORD VD0, VD4", "A I0.1", "= Q0.1" }, true },
        { "a set-dominant latch on a bit other than .0",
            { "LD I0.3", "LD I0.4", "NOT", "A M10.1", "OLD", "= M10.1" }, true },
        { "a reset-dominant latch",
            { "LD I0.5", "LD I0.6", "NOT", "LPS", "A M0.1", "= M0.1", "LPP", "ALD", "O M0.1", "= M0.1" },
            true },
        // What follows a counter goes on from its last input's node, below the counter's box.
        { "a timer after a counter", { "LD I0.0", "LD I0.1", "CTU C1, +2", "TON T37, +10" }, true },
        { "a timer after a down counter", { "LD I0.0", "LD I0.1", "CTD C1, +2", "TON T37, +10" }, true },
        { "a timer after an up-down counter",
            { "LD I0.0", "LD I0.1", "LD I0.2", "CTUD C1, +2", "TON T37, +10" }, true },
        { "a move after a counter", { "LD I0.0", "LD I0.1", "CTU C1, +2", "MOVW +1, VW2" }, true },
        { "an increment after a counter whose reset has a parallel contact",
            { "LD I0.0", "LD I0.1", "O I0.2", "CTU C1, +2", "INCW VW2" }, true },
        { "a contact and a coil after a counter", { "LD I0.0", "LD I0.1", "CTU C1, +2", "A I0.2", "= Q0.0" },
            true },
        // Its pins would stand at one point, their names over each other.
        { "a counter whose inputs come from one node", { "LD I0.0", "LPS", "CTU C0, +5", "= Q0.0" }, false },
        { "a stack branch after a box with AENO",
            { "LD I0.0", "LPS", "A I0.1", "ORW VW0, VW10", "AENO", "LPP", "A I0.2", "AN I0.3", "= Q0.7" },
            true },
        { "a coil after an add with AENO, then a stack branch",
            { "LD I0.0", "LPS", "A I0.1", "+I VW0, VW10", "AENO", "= Q0.0", "LPP", "A I0.2", "AN I0.3",
                "= Q0.7" },
            true },
        { "a move with AENO on each stack branch",
            { "LD I0.0", "LPS", "MOVW +1, VW2", "AENO", "LPP", "MOVW +1, VW6" }, true },
        // The counter stands right of the boxes on the stack branches between its inputs.
        { "a move on the stack branch after a counter inside a stack branch",
            { "LD I0.0", "LPS", "A I1.0", "A I0.1", "LD I1.6", "AN I1.3", "CTU C0, +4", "LPP", "A I1.6",
                "A I1.5", "MOVW +1, VW16" },
            true },
        { "a timer on the stack branch after a counter inside a stack branch",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +2", "LPP", "TON T37, +10" }, true },
        { "a stack point nested inside a middle branch",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "A I0.2", "LPS", "A I0.3", "= Q0.1", "LPP",
                "A I0.4", "= Q0.2", "LPP", "A I0.5", "= Q0.3" },
            true },
        { "a stack point nested below a coil, then a further outer branch",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPS", "A I0.2", "= Q0.1", "LPP", "A I0.3", "= Q0.2",
                "LRD", "A I0.4", "= Q0.3", "LPP", "A I0.5", "= Q0.4" },
            true },
        { "a counter inside a stack branch whose reset has a parallel contact",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "O I0.3", "CTU C0, +2", "LPP", "A I0.4", "= Q0.0" },
            true },
        { "a counter inside a stack branch, then a stack point on the last branch",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +2", "LPP", "A I0.3", "LPS", "A I0.4", "= Q0.0",
                "LPP", "A I0.5", "= Q0.1" },
            true },
        // A contact after a coil goes on from the node the coil reads, whatever reads it next.
        { "a contact after a coil feeding a counter",
            { "LD I0.0", "= Q0.0", "A I0.1", "LD I0.2", "CTU C0, +2" }, true },
        { "two contacts after a coil feeding an up-down counter",
            { "LD I0.0", "= Q0.0", "A I0.1", "A I0.3", "LD I0.2", "LD I0.4", "CTUD C0, +2" }, true },
        { "a contact and a NOT after a coil", { "LD I0.0", "= Q0.0", "A I0.1", "NOT", "= Q0.1" }, true },
        { "a contact and an edge after a set coil", { "LD I0.0", "S Q0.0, 1", "A I0.1", "EU", "= Q0.1" },
            true },
        { "a contact after a coil feeding a box with AENO",
            { "LD I0.0", "= Q0.0", "A I0.1", "+I +1, VW0", "AENO", "= Q0.1" }, true },
        { "a contact after a coil after an ALD block, feeding a counter",
            { "LD I0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.0", "A I0.3", "LD I0.4", "CTU C0, +2" }, true },
        { "a contact after a coil after an ALD block, then a NOT",
            { "LD I0.0", "LD I0.1", "O I0.2", "ALD", "= Q0.0", "A I0.3", "NOT", "= Q0.1" }, true },
        { "a contact and a NOT after a coil in a stack branch",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "A I0.2", "NOT", "= Q0.2", "LPP", "A I0.4", "= Q0.1" },
            true },
        { "a contact and a NOT after a coil in a nested stack branch",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPS", "A I0.2", "= Q0.1", "A I0.3", "NOT", "= Q0.4",
                "LPP", "A I0.3", "NOT", "= Q0.2", "LPP", "A I0.4", "= Q0.3" },
            true },
        { "a contact after a box feeding a counter",
            { "LD I0.0", "MOVW +1, VW0", "A I0.1", "LD I0.2", "CTU C0, +2" }, true },
        { "a contact and a NOT after a timer", { "LD I0.0", "TON T37, +10", "A I0.1", "NOT", "= Q0.1" },
            true },
        // The counter's further inputs start at the rail below the last stack branch.
        { "a contact on the last stack branch before a counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "LD I0.3", "CTU C0, +2" }, true },
        { "a contact on the last stack branch before a down counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "LD I0.3", "CTD C0, +2" }, true },
        { "two contacts on the last stack branch before an up-down counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "A I0.4", "LD I0.3", "LD I0.5",
                "CTUD C0, +2" },
            true },
        { "an edge on the last stack branch before a counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "ED", "LD I0.3", "CTU C0, +2" }, true },
        { "a compare on the last stack branch before a counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "AB> IB0, 3", "LD I0.3", "CTU C0, +2" }, true },
        { "a NOT on the last stack branch before a counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "NOT", "LD I0.3", "CTU C0, +2" }, true },
        // The ENO wire of a box stacked below a coil leaves the box's own row.
        { "a box with AENO below a coil", { "LD I0.0", "= Q0.0", "MOVW +1, VW0", "AENO", "= Q0.1" }, true },
        // A counter after a box with AENO counts from the box's ENO, its reset from the rail
        // below the box.
        { "a counter after a move with AENO", { "LD I0.0", "MOVW +1, VW4", "AENO", "LD I0.1", "CTU C0, +9" },
            true },
        { "a counter after a move with AENO and a contact",
            { "LD I0.0", "MOVW +1, VW4", "AENO", "A I0.2", "LD I0.1", "CTU C0, +9" }, true },
        { "a counter after a move with AENO and a coil",
            { "LD I0.0", "MOVW +1, VW4", "AENO", "= Q0.0", "LD I0.1", "CTU C0, +9" }, true },
        { "a counter after an add with AENO", { "LD I0.0", "+I VW0, VW2", "AENO", "LD I0.1", "CTU C0, +9" },
            true },
        { "a down counter after an increment with AENO",
            { "LD I0.0", "INCW VW0", "AENO", "LD I0.1", "CTD C0, +9" }, true },
        { "a counter after a division with AENO",
            { "LD I0.0", "DIV VW0, VD4", "AENO", "LD I0.1", "CTU C0, +9" }, true },
        // A counter on a later stack branch reads what the counter before left on the stack.
        { "a counter on each branch of a stack point",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +3", "LPP", "LD I0.3", "CTU C1, +3" }, true },
        { "counters on the middle and last branches after a coil",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "LD I0.2", "CTU C0, +3", "LPP", "LD I0.3",
                "CTU C1, +3" },
            true },
        { "counters after contacts on the middle and last branches",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "A I0.4", "LD I0.2", "CTU C0, +3", "LPP", "A I0.5",
                "LD I0.3", "CTU C1, +3" },
            true },
        // An OR block, a block of one contact or of contacts in series, joined by ALD before a
        // counter's further inputs: they start at the rail below it.
        { "an OR block on the last stack branch before a counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "LD I0.2", "O I0.4", "ALD", "LD I0.3",
                "CTU C1, +2" },
            true },
        { "an OR block on a middle stack branch before a down counter",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "LD I0.2", "O I0.4", "ALD", "LD I0.3",
                "CTD C1, +2" },
            true },
        { "an OR block joined to a contact before a counter",
            { "LD I0.0", "O I0.1", "LD I0.2", "ALD", "LD I0.3", "CTU C0, +2" }, true },
        { "a contact joined to a contact before a counter",
            { "LD I0.0", "LD I0.1", "ALD", "LD I0.2", "CTU C0, +2" }, true },
        { "contacts in series joined to a contact before a down counter",
            { "LD I0.0", "LD I0.1", "A I0.3", "ALD", "LD I0.2", "CTD C0, +2" }, true },
        { "a nested stack point after a branch that took two rows",
            { "LD I0.0", "LPS", "LD I0.1", "O I0.5", "ALD", "= Q0.0", "LPP", "LPS", "A I0.2", "= Q0.1", "LPP",
                "A I0.3", "= Q0.2" },
            true },
        // It counts on the one before's reset, from that reset's node below the first box.
        { "a counter right after a counter", { "LD I0.0", "LD I0.1", "CTU C1, +2", "LD I0.4", "CTU C2, +3" },
            true },
        { "a down counter right after a counter whose reset has a parallel contact",
            { "LD I0.0", "LD I0.1", "O I0.2", "CTU C1, +2", "LD I0.4", "CTD C2, +3" }, true },
        // The counter's input wire starts at the node it reads, never at the coil's right.
        { "a counter fed below a coil at a stack point",
            { "LD I0.0", "LPS", "= Q0.0", "A I0.1", "A I0.4", "LD I0.2", "CTU C0, +2", "LPP", "= Q0.6" },
            true },
        { "a contact on the last stack branch before a counter reset from an OR block",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "A I0.5", "= Q0.1", "LPP", "A I0.2", "LD I0.3",
                "O I0.4", "CTU C0, +2" },
            true },
        // A coil conducts nothing: a coil first on a stack branch after an OR of contacts in series
        // stands past the node where the OR joins, not on the OR's lower row with the upper one
        // joined after it.
        { "a coil first on a stack branch after an OR of contacts in series",
            { "LD I0.0", "A I0.1", "O I0.2", "LPS", "= Q0.2", "LPP", "A I0.3", "= Q0.3" }, true },
        { "a coil first on a stack branch after an OR of three contacts in series",
            { "LD I0.0", "A I0.1", "A I0.4", "O I0.2", "LPS", "= Q0.2", "LPP", "A I0.3", "= Q0.3" }, true },
        { "a coil first on a stack branch after an OR, then a middle branch",
            { "LD I0.0", "A I0.1", "O I0.2", "LPS", "= Q0.2", "LRD", "A I0.4", "= Q0.4", "LPP", "A I0.3",
                "= Q0.3" },
            true },
        { "a coil first on a stack branch after an OR, a timer on the last",
            { "LD I0.0", "A I0.1", "O I0.2", "LPS", "= Q0.2", "LPP", "TON T37, +10" }, true },
        { "a coil first on a stack branch after an OR, a box on the last",
            { "LD I0.0", "A I0.1", "O I0.2", "LPS", "= Q0.2", "LPP", "A I0.3", "MOVW +1, VW2" }, true },
        // The first branch goes on along the OR's last row, and a counter on it reads it there.
        { "a counter on the first stack branch after an OR",
            { "LD I0.0", "O I0.2", "LPS", "A I0.5", "LD I0.3", "CTU C0, +3", "LPP", "= Q0.2" }, true },
        { "a counter on the first stack branch after an OR of contacts in series",
            { "LD I0.0", "A I0.1", "O I0.2", "LPS", "A I0.5", "LD I0.3", "CTU C0, +3", "LPP", "= Q0.2" },
            true },
        // An edge or NOT right after an output goes on from the node the output reads, and the
        // counter counts from there.
        { "an edge after a latch's coil into a counter",
            { "LD I0.0", "O Q0.0", "AN I0.1", "= Q0.0", "EU", "LD I0.2", "CTU C0, +10" }, true },
        { "an edge right after a coil into a counter", { "LD I0.0", "= Q0.1", "EU", "LD I0.4", "CTU C1, +2" },
            true },
        { "a falling edge right after a coil into a down counter",
            { "LD I0.0", "= Q0.1", "ED", "LD I0.4", "CTD C1, +2" }, true },
        { "a NOT right after a set coil into a counter",
            { "LD I0.0", "S Q0.1, 1", "NOT", "LD I0.4", "CTU C1, +2" }, true },
        { "an edge right after a box into a down counter",
            { "LD I0.0", "MOVW +1, VW2", "ED", "LD I0.4", "CTD C1, +2" }, true },
        // It hangs from the timer's enable, below the OR block before it.
        { "an edge after a latch's timer into a counter",
            { "LD I0.0", "O Q0.0", "AN I0.1", "TON T37, +10", "EU", "LD I0.2", "CTU C0, +10" }, true },
        // The counter's further input starts at the rail below every row of the OR.
        { "three contacts in parallel, a coil, then a counter",
            { "LD I0.0", "O I0.1", "O I0.3", "= Q0.0", "LD I0.2", "CTU C4, +4" }, true },
        { "three contacts in parallel, one negated, a coil, then a down counter",
            { "LD I0.0", "ON I0.1", "O I0.3", "= Q0.0", "LD I0.2", "CTD C4, +4" }, true },
        { "four contacts in parallel, a coil and a contact, then a counter",
            { "LD I0.0", "O I0.1", "O I0.3", "O I0.4", "= Q0.0", "A I0.5", "LD I0.2", "CTU C4, +4" }, true },
        // Each counter's further inputs come back below the branches after it, a later one's above
        // an earlier one's.
        { "counters on the first two branches of three, a coil on the last",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +3", "LRD", "LD I0.5", "CTU C1, +3", "LPP",
                "= Q0.1" },
            true },
        { "counters on the first two branches of three, a box on the last",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +3", "LRD", "A I0.4", "LD I0.5", "CTD C1, +3",
                "LPP", "MOVW +1, VW2" },
            true },
        { "counters on every branch of three",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +3", "LRD", "LD I0.5", "CTU C1, +3", "LPP",
                "LD I0.6", "CTU C2, +3" },
            true },
        // The wire to the node where OLD joins a block after outputs starts at that node, never at
        // a coil's right.
        { "a block joined by OLD after two coils",
            { "LD I0.4", "= Q0.1", "A I0.2", "= Q1.2", "A I0.3", "LD I0.0", "OLD", "= Q0.3" }, true },
        { "a block joined by OLD after a set and a reset coil",
            { "LD I0.4", "S Q0.1, 1", "A I0.2", "R Q1.2, 1", "A I0.3", "LD I0.0", "OLD", "= Q0.3" }, true },
        // A lamp on a counter's reset inside a stack branch goes on below the reset, which comes
        // back below the branches after it.
        { "a counter then a contact and a coil inside a stack branch",
            { "LD I0.0", "LPS", "LD I0.1", "CTU C1, +3", "A I0.2", "= Q0.1", "LPP", "= Q0.2" }, true },
        { "a counter after a contact, then a lamp, inside a stack branch before two more",
            { "LD I0.0", "LPS", "A I0.3", "LD I0.1", "CTU C1, +3", "A I0.2", "= Q0.1", "LRD", "A I0.4",
                "= Q0.3", "LPP", "= Q0.2" },
            true },
        { "a down counter then a NOT and a coil inside a stack branch",
            { "LD I0.0", "LPS", "LD I0.1", "CTD C1, +3", "NOT", "= Q0.1", "LPP", "A I0.3", "= Q0.2" }, true },
        { "two counters on one stack branch",
            { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "CTU C0, +3", "LD I0.4", "CTU C1, +2", "LPP", "= Q0.0" },
            true },
        // A ladder is read from the top down: a coil drawn above, or before on its row, runs before
        // what stands below it reads its bit. Where the PLC reads the bit the other way round and no
        // drawing keeps its order, the network is refused.
        { "a contact on a counter's reset that reads a coil of the stack branch after it",
            { "LD I0.0", "LPS", "AN I0.4", "LD I0.1", "CTU C1, +2", "AN Q0.2", "= Q0.1", "LPP", "= Q0.2" },
            false },
        { "a contact on a stack branch that reads a lamp on a counter's reset before it",
            { "LD I0.0", "LPS", "LD I0.1", "CTU C1, +3", "A I0.2", "= Q0.1", "LRD", "A Q0.1", "= Q0.3", "LPP",
                "= Q0.2" },
            false },
        { "a contact that reads the coil of the stack branch above it",
            { "LD I0.0", "LPS", "AN I0.1", "= Q0.0", "LPP", "A Q0.0", "= Q0.1" }, true },
        { "a contact that reads the coil of the stack branch below it",
            { "LD I0.0", "LPS", "A Q0.1", "= Q0.0", "LPP", "AN I0.1", "= Q0.1" }, true },
        // A block joined by OLD after a box's ENO chain starts at the rail below the box, as one
        // joined after contacts does.
        { "a block joined by OLD after a move's ENO and a contact",
            { "LD I0.0", "MOVW +1, VW0", "AENO", "A I0.1", "LD I0.2", "OLD", "= Q0.0" }, true },
        { "contacts in series joined by OLD after an add's ENO",
            { "LD I0.0", "+I VW0, VW2", "AENO", "A I0.1", "LD I0.2", "A I0.3", "OLD", "= Q0.0" }, true },
        { "a block joined by OLD right after a move's ENO",
            { "LD I0.0", "MOVW +1, VW0", "AENO", "LD I0.2", "OLD", "= Q0.0" }, true },
        { "a contact joined by O after a move's ENO and a contact",
            { "LD I0.0", "MOVW +1, VW0", "AENO", "A I0.1", "O I0.2", "= Q0.0" }, true },
        // The chain after M1.1 goes on below it, and the OR block joins it there: never at the
        // off-delay's right side, which hands nothing on.
        { "contacts after a coil below an off-delay, then a block joined by OLD",
            { "LDN I0.1", "A I0.2", "TOF T37, +2", "AN I0.1", "= M1.1", "AN I0.1", "A I0.2", "LD I0.2",
                "O I0.1", "OLD", "R M1.2, 2" },
            true },
    };
    // The block forms of AND and OR, and rungs begun inside stack branches, as their own table.
    static const std::vector<NamedShape> all = [] {
        std::vector<NamedShape> joined = shapes;
        for (const NamedShape& shape : BlockFormsAndRungsApart())
            joined.push_back(shape);
        return joined;
    }();
    return all;
}

constexpr int ShapeParts = 8;
// A shape whose counter reads eight inputs runs every combination of them after every other,
// 131,072 scans: the runs are cut into pieces of at most this many.
constexpr std::size_t ScansAPiece = 8192;

struct ShapePiece {
    std::size_t Shape;
    bool Headed;
    std::size_t First;
    std::size_t Last;
};

// Every shape's run under a heading and without, cut into pieces, in the table's order; a part
// takes the pieces that start in its share of all the scans, whatever the table's rows.
std::vector<ShapePiece> ShapePieces(int part)
{
    std::vector<std::pair<ShapePiece, std::size_t>> pieces; // with the scans before each
    std::size_t total = 0;
    for (std::size_t k = 0; k < Shapes().size(); ++k)
        for (const bool headed : { true, false }) {
            const std::size_t scans = Harness(Shapes()[k].Lines, headed, true).Scans();
            for (std::size_t first = 0; first == 0 || first < scans; first += ScansAPiece) {
                const std::size_t last = std::min(first + ScansAPiece, scans);
                pieces.push_back({ { k, headed, first, last }, total });
                total += last - first;
            }
        }
    const auto [from, to] = PartOf(total, part, ShapeParts);
    std::vector<ShapePiece> mine;
    for (const auto& [piece, before] : pieces)
        if (before >= from && before < to)
            mine.push_back(piece);
    return mine;
}

class ShapesOnceDrawnFalseAreDrawnTrueOrRefused : public ::testing::TestWithParam<int> { };

TEST_P(ShapesOnceDrawnFalseAreDrawnTrueOrRefused, Part)
{
    std::set<std::pair<std::size_t, bool>> failed;
    for (const ShapePiece& piece : ShapePieces(GetParam())) {
        const NamedShape& shape = Shapes()[piece.Shape];
        Harness harness(shape.Lines, piece.Headed, true);
        if (piece.Headed && piece.First == 0) {
            EXPECT_EQ(harness.Painted().Drawings.at(0).Drawn, shape.Drawn) << shape.Name;
        }
        const std::string fault = harness.Fault(piece.First, piece.Last);
        if (!fault.empty() && failed.insert({ piece.Shape, piece.Headed }).second)
            ADD_FAILURE() << (piece.Headed ? "under a heading: " : "without headings: ") << fault << "\n"
                          << Listing(shape.Lines);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LadderCircuit, ShapesOnceDrawnFalseAreDrawnTrueOrRefused, ::testing::Range(0, ShapeParts));

// The block forms and the rungs begun inside stack branches read as the PLC runs them painted with
// program status too, their labels taking the room their values need.
TEST(LadderCircuit, BlockFormsAndRungsApartReadAsThePlcRunsThemWithProgramStatus)
{
    for (const NamedShape& shape : BlockFormsAndRungsApart())
        for (const bool headed : { true, false }) {
            Harness harness(shape.Lines, headed, true, LadderRung::Layout::Straight, {}, true);
            EXPECT_EQ(harness.Painted().Drawings.at(0).Drawn, shape.Drawn) << shape.Name;
            EXPECT_EQ(harness.Fault(), "")
                << (headed ? "under a heading: " : "without headings: ") << Listing(shape.Lines);
        }
}

// A rung that opens with a contact, writes an output partway and then ORs that contact again: the
// PLC computes the contact alone, (I0.1 and I0.3) or I0.1. With the second I0.1 hung from the
// rail beside the first and a wire run through I0.3's plates, the check read the short and the eye
// read I0.1 and I0.3, a lit coil behind an open contact.
TEST(LadderCircuit, AnOrOfTheRungsFirstContactAfterAnOutputReadsAsThePlcRunsItWithProgramStatus)
{
    const std::vector<std::vector<std::string>> family {
        { "LD I0.1", "= Q1.1", "A I0.3", "O I0.1", "= Q0.2" },
        { "LD I0.1", "S Q1.1, 1", "A I0.3", "O I0.1", "= Q0.2" },
        { "LD I0.1", "= Q1.1", "A I0.3", "O I0.1", "MOVW +4, VW54" },
        { "LDN I0.1", "= Q1.1", "A I0.3", "ON I0.1", "= Q0.2" },
        { "LD I0.1", "= Q1.1", "A I0.3", "O I0.1", "A I0.4", "= Q0.2" },
    };
    for (const auto& network : family)
        for (const bool headed : { true, false }) {
            Harness harness(network, headed, true, LadderRung::Layout::Straight, {}, true);
            EXPECT_EQ(harness.Fault(), "")
                << (headed ? "under a heading\n" : "without headings\n") << Listing(network);
        }
}

// The self-holding latch of a first week, with a lamp on a stack branch: two or more contacts in
// series before the O, and the first branch's coil alone, after contacts or before a timer.
std::vector<std::vector<std::string>> LatchesWithAStackPoint()
{
    const std::vector<std::vector<std::string>> series { { "LD I0.0", "AN I0.1" }, { "LDN I0.0", "AN I0.1" },
        { "LD I0.0", "AN I0.1", "A I0.4" }, { "LD I0.0", "AB< IB0, 12" } };
    const std::vector<std::vector<std::string>> firstBranches { { "= Q0.0" }, { "AN I0.2", "= Q0.0" },
        { "AN I0.2", "A I0.6", "= Q0.0" }, { "AN I0.2", "= Q0.0", "TON T37, +10" } };
    const std::vector<std::vector<std::string>> lastBranches { { "A I0.3", "= Q0.1" }, { "= Q0.1" } };
    std::vector<std::vector<std::string>> latches;
    for (const auto& before : series)
        for (const auto& first : firstBranches)
            for (const auto& last : lastBranches) {
                std::vector<std::string> lines = before;
                lines.push_back("O Q0.0");
                lines.push_back("LPS");
                lines.insert(lines.end(), first.begin(), first.end());
                lines.push_back("LPP");
                lines.insert(lines.end(), last.begin(), last.end());
                latches.push_back(lines);
            }
    return latches;
}

// Each network, under a heading and without, is drawn and reads as the PLC runs it.
void ExpectEachDrawnAsThePlcRunsIt(const std::vector<std::vector<std::string>>& networks)
{
    for (const auto& network : networks)
        for (const bool headed : { true, false }) {
            Harness harness(network, headed, true);
            EXPECT_TRUE(harness.Painted().Drawings.at(0).Drawn) << Listing(network);
            EXPECT_EQ(harness.Fault(), "")
                << (headed ? "under a heading\n" : "without headings\n") << Listing(network);
        }
}

TEST(LadderCircuit, EveryFirstWeekLatchWithAStackPointIsDrawnAsThePlcRunsIt)
{
    ExpectEachDrawnAsThePlcRunsIt(LatchesWithAStackPoint());
}

// A lamp on a counter's reset, its coil or coils right before the counter: alone, or on a branch
// of a stack point that a coil, a move, contacts or a further branch follow.
std::vector<std::vector<std::string>> LampsOnACountersReset()
{
    const std::vector<std::vector<std::string>> lamps { { "= Q0.1" }, { "= Q0.1", "= Q0.2" },
        { "S Q0.1, 1" } };
    const std::vector<std::string> counters { "CTU C1, +1", "CTD C1, +1" };
    const std::vector<std::vector<std::string>> befores { { "LD I0.3", "LPS" },
        { "LD I0.3", "A I0.0", "LPS" }, { "LD I0.3", "LPS", "A I0.0" } };
    const std::vector<std::vector<std::string>> afters { { "LPP", "= Q0.4" }, { "LPP", "MOVW AIW0, VW30" },
        { "LPP", "A I0.2", "= Q0.4" }, { "LRD", "= Q0.5", "LPP", "= Q0.4" } };
    std::vector<std::vector<std::string>> networks;
    auto add = [&](std::vector<std::string> lines, const std::vector<std::string>& lamp,
                   const std::string& counter, const std::vector<std::string>& after) {
        lines.push_back("LD I0.1");
        lines.insert(lines.end(), lamp.begin(), lamp.end());
        lines.push_back(counter);
        lines.insert(lines.end(), after.begin(), after.end());
        networks.push_back(lines);
    };
    for (const auto& lamp : lamps)
        for (const std::string& counter : counters) {
            add({ "LD I0.3" }, lamp, counter, {});
            for (const auto& before : befores)
                for (const auto& after : afters)
                    add(before, lamp, counter, after);
        }
    add({ "LD I0.3", "LD I0.4" }, { "= Q0.1" }, "CTUD C1, +1", {});
    return networks;
}

TEST(LadderCircuit, EveryLampOnACountersResetIsDrawnAsThePlcRunsIt)
{
    ExpectEachDrawnAsThePlcRunsIt(LampsOnACountersReset());
}

// A counter on a stack branch with a lamp on its reset rung, and the lamp's bit written again on a
// later branch: the PLC runs the reset rung first, the drawing stands it below the branches after
// it. The branch plain or after a contact; an up or down counter, one whose reset rung has two
// contacts, an up-down one; a coil, a set or two coils on the reset rung, or a set or coil after
// a contact right of the counter; and the bit written again by a coil, a reset, a set, a byte move
// or a coil on the last of three branches. 200 networks.
std::vector<std::vector<std::string>> LampsWrittenAgainAfterACounter()
{
    const std::vector<std::vector<std::string>> heads { { "LD I0.0", "LPS" },
        { "LD I0.0", "LPS", "A I0.1" } };
    const std::vector<std::pair<std::vector<std::string>, std::string>> counters {
        { { "LD I0.2" }, "CTU C1, +3" },
        { { "LD I0.2" }, "CTD C1, +2" },
        { { "LD I0.2", "AN I0.1" }, "CTU C1, +2" },
        { { "LD I0.3", "LD I0.2" }, "CTUD C1, +4" },
    };
    // The lines before the counter and after it.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> lamps {
        { { "= Q0.3" }, {} },
        { { "S Q0.3, 1" }, {} },
        { { "= Q0.3", "= Q0.4" }, {} },
        { {}, { "A I0.3", "S Q0.3, 1" } },
        { {}, { "A I0.3", "= Q0.3" } },
    };
    const std::vector<std::vector<std::string>> laters { { "LPP", "= Q0.3" },
        { "LPP", "A I0.2", "R Q0.3, 1" }, { "LPP", "AN I0.3", "S Q0.3, 1" }, { "LPP", "MOVB 1, QB0" },
        { "LRD", "= Q0.5", "LPP", "= Q0.3" } };
    std::vector<std::vector<std::string>> networks;
    for (const auto& head : heads)
        for (const auto& [reset, counter] : counters)
            for (const auto& [before, after] : lamps)
                for (const auto& later : laters) {
                    std::vector<std::string> lines = head;
                    for (const auto* part : { &reset, &before })
                        lines.insert(lines.end(), part->begin(), part->end());
                    lines.push_back(counter);
                    for (const auto* part : { &after, &later })
                        lines.insert(lines.end(), part->begin(), part->end());
                    networks.push_back(lines);
                }
    return networks;
}

constexpr int LampWrittenAgainParts = 4;

class EveryLampWrittenAgainAfterACounterReadsTrueOrIsRefused : public ::testing::TestWithParam<int> { };

TEST_P(EveryLampWrittenAgainAfterACounterReadsTrueOrIsRefused, Part)
{
    const std::vector<std::vector<std::string>> networks = LampsWrittenAgainAfterACounter();
    ASSERT_EQ(networks.size(), 200u);
    const auto [from, to] = PartOf(networks.size(), GetParam(), LampWrittenAgainParts);
    ExpectDrawnTrueOrRefused({ networks.begin() + static_cast<std::ptrdiff_t>(from),
        networks.begin() + static_cast<std::ptrdiff_t>(to) });
}

INSTANTIATE_TEST_SUITE_P(LadderCircuit, EveryLampWrittenAgainAfterACounterReadsTrueOrIsRefused,
    ::testing::Range(0, LampWrittenAgainParts));

// Networks of each kind, with whether each of their rungs is drawn under a heading (each is also
// tried without headings for the truth of what is drawn). The rung split's look-ahead
// keeps a block that the logic before joins back in the rung; after a coil it goes on below
// the coil, unless it has no true picture there.
struct RungsRow {
    const char* Name;
    std::vector<std::string> Lines;
    std::vector<bool> Drawn; // each rung, in order
};

const std::vector<RungsRow>& Rows()
{
    static const std::vector<RungsRow> rows {
        { "an up-down counter", { "LD I0.0", "LD I0.1", "LD I0.2", "CTUD C1, +5" }, { true } },
        { "an AENO chain", { "LD I0.0", "MOVW +1, VW2", "AENO", "MOVW +1, VW4", "AENO", "= Q0.0" },
            { true } },
        { "negated immediate contacts", { "LD I0.0", "ANI I0.1", "ONI I0.2", "= Q0.0" }, { true } },
        { "compare contacts joined by A and O", { "LDB> IB0, 3", "AB< IB0, 12", "OB= IB0, 1", "= Q0.0" },
            { true } },
        { "a second coil on a latch", { "LD I0.3", "LD I0.4", "NOT", "A M10.1", "OLD", "= M10.1", "= Q0.0" },
            { true } },
        { "a contact after a box on a stack branch",
            { "LD I0.0", "LPS", "A I0.1", "MOVW +1, VW2", "A I0.2", "= Q0.0", "LPP", "= Q0.1" }, { true } },
        { "a contact after a box on a lower stack branch",
            { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2", "MOVW +1, VW2", "A I0.3", "= Q0.1" },
            { true } },
        { "a network that opens with O", { "O I0.0", "= Q0.0" }, { false } },
        { "a carrier coil nothing takes up", { "LD I0.0", "= L60.0" }, { false } },
        { "a coil after a jump", { "LD I0.0", "JMP 1", "= Q0.0", "LBL 1" }, { false } },
        { "a new chain after a coil: two rungs", { "LD I0.0", "= Q0.0", "LD I0.1", "= Q0.1" },
            { true, true } },
        { "an OLD after a coil joins it: one rung, which has no true picture",
            { "LD I0.0", "= Q0.0", "LD I0.1", "OLD", "= Q0.1" }, { false } },
        { "stack branches after a new chain after a coil: two rungs",
            { "LD I0.0", "= Q0.0", "LD I0.1", "LPS", "A I0.2", "= Q0.1", "LPP", "A I0.3", "= Q0.2" },
            { true, true } },
        { "a counter's further inputs after a coil, then a second counter: two rungs",
            { "LD I0.0", "= M0.0", "LD I0.1", "CTU C0, +5", "LD I0.2", "LD I0.3", "CTU C1, +5" },
            { true, true } },
        { "stack branches after a coil: one rung, going on below the coil",
            { "LD I0.0", "= Q0.0", "LPS", "A I0.1", "= Q0.1", "LPP", "A I0.2", "= Q0.2" }, { true } },
        { "an up-down counter's three inputs after a coil: one rung, going on below the coil",
            { "LD I0.0", "= Q0.0", "LD I0.1", "LD I0.2", "CTUD C1, +5" }, { true } },
        // The second counter counts on the first one's reset, from its node below the first box.
        { "two counters after a coil: one rung",
            { "LD I0.0", "= M0.0", "LD I0.1", "CTU C0, +5", "LD I0.2", "CTU C1, +5" }, { true } },
        // The second counter reads the first one's inputs and a contact of its own, none of the
        // logic before them: the coil's rung ends there. An up-down counter would read both the
        // first one's inputs, which no picture draws.
        { "a counter's inputs after a coil, then a counter on its reset: two rungs",
            { "LD I0.0", "= Q0.0", "LD I0.1", "LD I0.2", "CTU C0, +5", "LD I0.3", "CTU C1, +5" },
            { true, true } },
        // An up-down counter ends the chains of two of its inputs: OLD after it joins the rung's
        // logic before the counter, not a rung of its own.
        { "an up-down counter's inputs after a coil, then OLD: one rung, which has no true picture",
            { "LD I0.0", "= Q0.0", "LD I0.1", "LD I0.2", "LD I0.3", "CTUD C1, +5", "OLD", "= Q0.1" },
            { false } },
        { "a counter's inputs after a coil, then an up-down counter on them: two rungs",
            { "LD I0.0", "= Q0.0", "LD I0.1", "LD I0.2", "CTU C0, +5", "LD I0.3", "CTUD C1, +5" },
            { true, false } },
    };
    return rows;
}

TEST(LadderCircuit, EachRowIsDrawnOrRefusedRungByRung)
{
    std::vector<std::vector<std::string>> networks;
    for (const RungsRow& row : Rows()) {
        networks.push_back(row.Lines);
        Harness harness(row.Lines, true, true);
        const auto& drawings = harness.Painted().Drawings;
        ASSERT_EQ(drawings.size(), row.Drawn.size() + 1) << row.Name;
        for (std::size_t n = 0; n < row.Drawn.size(); ++n)
            EXPECT_EQ(drawings[n].Drawn, row.Drawn[n]) << row.Name;
    }
    ExpectDrawnTrueOrRefused(networks);
}

// The random networks the check refuses although their drawing, with the check off, reads back
// true. Each has a NOT or an edge whose own input is constant here or drawn cut off, so what it
// hands on cannot show at any output: the check gives NOT, EU and ED outputs variables of their
// own and cannot see that. A network is listed when any of its drawings is refused.
struct RefusedTrue {
    bool Headed;
    std::vector<std::string> Lines;
};

const std::vector<RefusedTrue>& KnownRefusedTrue()
{
    static const std::vector<RefusedTrue> known {
        // Without headings: the last NOT is drawn cut off from I0.4, and nothing after it reads
        // what it hands on.
        { false,
            { "LD I0.0", "EU", "TON T37, +50", "AN I0.4", "LDN I0.4", "LD I0.2", "AN I0.2", "LPS", "LD I0.4",
                "NOT" } },
        // ED of !I0.4 & I0.4, which is 0, never hands on a 1: the NOT after it gives 1, and the
        // second NOT, drawn fed through the first one's output as well as from I0.1, gets I0.1.
        { true,
            { "LDN I0.4", "A I0.4", "AN I0.1", "MOVW +1, VW0", "ED", "NOT", "LD I0.1", "NOT", "MOVW +1, VW2",
                "ED", "ED", "= Q1.1" } },
        { false,
            { "LDN I0.4", "A I0.4", "AN I0.1", "MOVW +1, VW0", "ED", "NOT", "LD I0.1", "NOT", "MOVW +1, VW2",
                "ED", "ED", "= Q1.1" } },
    };
    return known;
}

// A refusal too many is seen: the random networks the check refuses whose drawing reads back true
// with the check off are exactly the known few.
TEST(LadderCircuit, TheCheckRefusesNoTruePictureButTheKnownFew)
{
    std::vector<std::string> found;
    for (const unsigned seed : { 1u, 2u, 3u }) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 100; ++n) {
            const std::vector<std::string> network = StudentNetwork(rng);
            for (const bool headed : { true, false }) {
                const Harness checked(network, headed, true);
                const auto& drawings = checked.Painted().Drawings;
                const bool refused = std::any_of(
                    drawings.begin(), drawings.end(), [](const Drawing& d) { return !d.Drawn; });
                // A refusal is needless when the drawing reads back true laid out either way.
                if (refused
                    && (Harness(network, headed, false).Fault().empty()
                        || Harness(network, headed, false, LadderRung::Layout::BelowOutputs).Fault().empty()))
                    found.push_back(std::string(headed ? "under a heading:\n" : "without headings:\n")
                        + Listing(network));
            }
        }
    }
    std::vector<std::string> known;
    for (const RefusedTrue& r : KnownRefusedTrue())
        known.push_back(
            std::string(r.Headed ? "under a heading:\n" : "without headings:\n") + Listing(r.Lines));
    std::sort(found.begin(), found.end());
    std::sort(known.begin(), known.end());
    EXPECT_EQ(found, known);
}

// The subroutines the CALL rungs below call: SBR_n sets M30.n, so a scan shows whether it ran.
std::vector<std::string> CalledRoutines()
{
    std::vector<std::string> lines;
    const std::vector<std::vector<std::string>> parameters {
        { "VAR_INPUT", "IN1:BOOL;", "IN2:WORD;", "END_VAR", "VAR_OUTPUT", "OUT1:BOOL;", "END_VAR" },
        { "VAR_INPUT", "IN1:INT;", "END_VAR", "VAR_OUTPUT", "OUT1:DINT;", "END_VAR" },
        { "VAR_INPUT", "IN1:BOOL;", "END_VAR" },
        { "VAR_INPUT", "IN1:INT;", "END_VAR", "VAR_OUTPUT", "OUT1:DINT;", "END_VAR" },
        { "VAR_INPUT", "IN1:WORD;", "IN2:WORD;", "IN3:WORD;", "IN4:WORD;", "IN5:WORD;", "END_VAR" }
    };
    for (std::size_t n = 0; n < parameters.size(); ++n) {
        const std::string k = std::to_string(n);
        lines.push_back("SUBROUTINE_BLOCK SBR_" + k + ":SBR" + k);
        lines.insert(lines.end(), parameters[n].begin(), parameters[n].end());
        for (const std::string line : { "BEGIN", "NETWORK 1", "LD SM0.0" })
            lines.push_back(line);
        lines.push_back("= M30." + k);
        lines.push_back("END_SUBROUTINE_BLOCK");
    }
    return lines;
}

// CALL rungs with parameters as a student writes them: enabled after a contact, straight from the
// rung, right after a timer, box or coil, after a timer or box and a contact, after a box's ENO or
// on a stack branch; with one data pin or several, or five that take three rows of its box; and
// followed by nothing, a move, a coil, another CALL, AENO, a contact, a move with AENO, a stack
// point, or a counter on its ENO.
std::vector<std::vector<std::string>> CallRungs()
{
    const std::vector<std::vector<std::string>> before { { "LD I0.0", "A I0.1" }, { "LD I0.0" },
        { "LD I0.0", "TON T37, +10" }, { "LD I0.0", "MOVW +1, VW2" }, { "LD I0.0", "INCW VW42" },
        { "LD I0.0", "= Q0.0" }, { "LD I0.0", "TON T37, +10", "A I0.1" },
        { "LD I0.0", "MOVW +1, VW2", "A I0.1" }, { "LD I0.0", "MOVW +1, VW2", "AENO" },
        { "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LPP", "A I0.2" } };
    const std::vector<std::string> calls { "CALL SBR_0, I0.2, VW20, Q0.5", "CALL SBR_1, VW30, VD20",
        "CALL SBR_2, I0.3", "CALL SBR_4, VW50, VW52, VW54, VW56, VW58" };
    const std::vector<std::vector<std::string>> after { {}, { "MOVW +1, VW4" }, { "= Q0.1" },
        { "CALL SBR_3, VW32, VD24" }, { "AENO", "= Q0.2" }, { "A I0.4", "= Q0.3" },
        { "MOVW +1, VW4", "AENO", "= Q0.2" }, { "LPS", "A I0.4", "= Q0.3", "LPP", "= Q0.4" },
        { "AENO", "LD I0.5", "CTU C1, +3" } };
    std::vector<std::vector<std::string>> rungs;
    for (const auto& b : before)
        for (const std::string& call : calls)
            for (const auto& a : after) {
                std::vector<std::string> lines = b;
                lines.push_back(call);
                lines.insert(lines.end(), a.begin(), a.end());
                rungs.push_back(lines);
            }
    return rungs;
}

// Every CALL rung above is drawn, each read back against the engine: its box in series with the
// other boxes and coils of its rung, its data pins below it (they were refused, or drawn with a
// box in the cells of another).
TEST(LadderCircuit, EveryCallRungIsDrawnAsThePlcRunsIt)
{
    std::vector<std::pair<std::vector<std::string>, std::string>> failures;
    for (const auto& rung : CallRungs())
        for (const bool headed : { true, false }) {
            Harness harness(rung, headed, true, LadderRung::Layout::Straight, CalledRoutines());
            std::string fault = harness.Painted().Drawings.at(0).Drawn ? harness.Fault() : "refused";
            if (!fault.empty())
                failures.push_back({ rung, (headed ? "under a heading: " : "without headings: ") + fault });
        }
    for (std::size_t n = 0; n < failures.size() && n < 8; ++n)
        ADD_FAILURE() << failures[n].second << "\n" << Listing(failures[n].first);
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << 2 * CallRungs().size() << " drawings fail";
}

// A counter's box is no taller than its inputs need: every row between its first input and its
// last holds something drawn left of the box, an input's contacts or what must pass between them
// (a stack branch hung from a node above). Laid out apart and never brought back, an input stood
// twenty rows down, its box a thousand pixels tall, and read back true all the same.
TEST(LadderCircuit, ACountersBoxIsNoTallerThanItsInputsNeed)
{
    std::vector<std::vector<std::string>> networks;
    for (const NamedShape& shape : Shapes())
        networks.push_back(shape.Lines);
    for (const RungsRow& row : Rows())
        networks.push_back(row.Lines);
    for (const unsigned seed : { 1u, 2u, 3u }) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 100; ++n)
            networks.push_back(StudentNetwork(rng));
    }
    int counters = 0;
    for (const auto& network : networks)
        for (const bool headed : { true, false }) {
            const Harness harness(network, headed, true);
            for (const Drawing& d : harness.Painted().Drawings) {
                if (!d.Drawn)
                    continue;
                const LadderRung& rung = d.Rung;
                for (const LadderLayoutValues::CounterPlace& place : rung.Values.Counters) {
                    ++counters;
                    const int pins
                        = rung.Grid.Get(place.Column, place.InputRows[0]).Code == codes::Ctud ? 3 : 2;
                    const int last = place.InputRows[static_cast<std::size_t>(pins - 1)];
                    for (int r = place.InputRows[0] + 1; r < last; ++r) {
                        bool used = false;
                        for (int c = 0; c < place.Column; ++c)
                            used = used || rung.Grid.Get(c, r).Code != 0;
                        for (const LadderWire& w : rung.Wires)
                            used
                                = used || (!w.Vertical && w.At == r && std::min(w.From, w.To) < place.Column);
                        EXPECT_TRUE(used)
                            << "row " << r << " of the box of line " << place.Line << " is empty"
                            << (headed ? " under a heading\n" : " without headings\n") << Listing(network);
                    }
                }
            }
        }
    EXPECT_GT(counters, 100);
}

// The reading above sees the false pictures: without the check they fail it.
TEST(LadderCircuit, WithoutTheCheckTheRefusedShapesReadBackFalse)
{
    for (const NamedShape& shape : Shapes()) {
        if (!shape.Drawn) {
            EXPECT_NE(Harness(shape.Lines, true, false).Fault(), "") << shape.Name;
        }
    }
}

} // namespace

namespace {

using Verdict = LadderCircuitCheck::Verdict;

} // namespace

namespace quarel::ladder {
void PrintTo(LadderCircuitCheck::Verdict verdict, std::ostream* out)
{
    static const char* const Names[] = { "Draws", "Differs", "PastBudget" };
    *out << Names[static_cast<int>(verdict)];
}
} // namespace quarel::ladder

namespace {

std::unique_ptr<PlcState> Typed(const std::vector<std::string>& lines)
{
    auto state = std::make_unique<PlcState>();
    int row = 0;
    for (const std::string& line : lines)
        state->Program.SetLine(row++, enginetest::Row(line));
    state->Program.SetLine(row, "***");
    return state;
}

// The check's verdict on each drawing of a program typed line by line under NETWORK headings,
// the drawings of a network spending from one budget in order.
std::vector<Verdict> CheckEach(const std::vector<std::string>& lines)
{
    const auto state = Typed(lines);
    ShapeCanvas canvas;
    std::vector<Verdict> verdicts;
    LadderCircuitCheck::NetworkBudget budget;
    LadderPaintPass pass(canvas, *state, false);
    pass.OnNetwork = [&](const LadderRung& rung, bool drawn, int) {
        if (rung.AfterHeading)
            budget = {};
        verdicts.push_back(LadderCircuitCheck::Check(*state, rung, budget));
        EXPECT_EQ(drawn, verdicts.back() == Verdict::Draws);
    };
    pass.Run();
    return verdicts;
}

// Whether the paint pass draws each drawing of a program typed line by line.
std::vector<bool> DrawnEach(const std::vector<std::string>& lines)
{
    const auto state = Typed(lines);
    ShapeCanvas canvas;
    std::vector<bool> drawn;
    LadderPaintPass pass(canvas, *state, false);
    pass.OnNetwork = [&](const LadderRung&, bool d, int) { drawn.push_back(d); };
    pass.Run();
    return drawn;
}

// A CALL with a bit parameter after a coil and a contact: its EN reads the contact, which goes
// on below the coil from the node the coil reads; its parameter's rung starts at the rail.
TEST(LadderCircuit, ACallWithABitParameterAfterACoilAndAContactIsDrawn)
{
    EXPECT_EQ(DrawnEach({ "NETWORK 1", "LD I0.0", "= Q0.0", "A I0.1", "= L60.0", "LD I0.2", "= L63.7",
                  "LD L60.0", "CALL SBR_0, L63.7", "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "b:BOOL;",
                  "END_VAR", "BEGIN", "NETWORK 1", "LD L0.0", "= Q0.5", "END_SUBROUTINE_BLOCK" }),
        (std::vector<bool> { true, true }));
}

// A CALL with a bit parameter after a contact that goes on from a timer's or box's enable: the
// CALL box, which stands from the network's top, stands right of the timer or box.
TEST(LadderCircuit, ACallWithABitParameterAfterATimerOrBoxAndAContactIsDrawn)
{
    for (const char* output : { "TON T37, +10", "MOVW +1, VW2" }) {
        EXPECT_EQ(
            DrawnEach({ "NETWORK 1", "LD I0.0", output, "A I0.1", "CALL SBR_0, I0.2, VW20, Q0.5",
                "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "a:BOOL;", "w:WORD;", "END_VAR", "VAR_OUTPUT",
                "q:BOOL;", "END_VAR", "BEGIN", "NETWORK 1", "LD L0.0", "= Q0.7", "END_SUBROUTINE_BLOCK" }),
            (std::vector<bool> { true, true }))
            << output;
    }
}

// A CALL's bit parameter written the editor's way, through L memory, with two contacts on its
// rung, after a timer, box or coil: the CALL's cell stands past those contacts, not on the last.
TEST(LadderCircuit, ACallsBitParameterWrittenThroughLMemoryIsDrawn)
{
    for (const char* output : { "TON T37, +10", "MOVW +1, VW2", "= Q0.0" }) {
        EXPECT_EQ(DrawnEach({ "NETWORK 1", "LD I0.0", output, "A I0.1", "= L60.0", "LD I0.2", "A I0.3",
                      "= L63.7", "LD L60.0", "CALL SBR_0, L63.7, VW20, Q0.5", "SUBROUTINE_BLOCK SBR_0:SBR0",
                      "VAR_INPUT", "a:BOOL;", "w:WORD;", "END_VAR", "VAR_OUTPUT", "q:BOOL;", "END_VAR",
                      "BEGIN", "NETWORK 1", "LD L0.0", "= Q0.7", "END_SUBROUTINE_BLOCK" }),
            (std::vector<bool> { true, true }))
            << output;
    }
}

// The bits a drawing reads are read when the PLC reads them, whatever writes them: a timer's, a
// counter's or a coil's own bit on its own rung, read before it runs, is drawn; a timer's bit, or
// the second bit of a run a set writes, that a counter's reset reads before the stack branch below
// it writes it, is not.
TEST(LadderCircuit, EachBitIsReadWhenThePlcReadsIt)
{
    EXPECT_EQ(DrawnEach({ "NETWORK 1", "LDN T37", "TON T37, +10", "A T37", "= Q0.2", "NETWORK 2", "LD I0.0",
                  "LD C1", "CTU C1, +3", "A C1", "= Q0.1", "NETWORK 3", "LD I0.0", "O Q0.0", "AN I0.1",
                  "= Q0.0", "NETWORK 4", "LD I0.0", "AN Q0.5", "S Q0.4, 2" }),
        (std::vector<bool> { true, true, true, true }));
    // What the reset rung reads, and what the branch below it writes.
    const std::pair<std::vector<std::string>, std::vector<std::string>> outOfOrder[] {
        { { "AN T37" }, { "TON T37, +5" } },
        { { "AN Q0.2" }, { "S Q0.1, 2" } },
        { { "AN C2" }, { "LD I0.2", "CTU C2, +5" } },
        { { "A Q0.2", "NOT" }, { "= Q0.2" } },
    };
    for (const auto& [read, writer] : outOfOrder) {
        std::vector<std::string> lines { "NETWORK 1", "LD I0.0", "LPS", "AN I0.4", "LD I0.1", "CTU C1, +2" };
        lines.insert(lines.end(), read.begin(), read.end());
        lines.insert(lines.end(), { "= Q0.5", "LPP" });
        lines.insert(lines.end(), writer.begin(), writer.end());
        EXPECT_EQ(DrawnEach(lines), (std::vector<bool> { false })) << Listing(lines);
    }
}

// Two outputs that write one bit stand in the order the PLC runs them, or the network is refused:
// the one drawn last leaves the lamp as the drawing shows it. A reset rung drawn below the branch
// after it, which the PLC runs first, showed its contact lit into a coil that stayed off.
TEST(LadderCircuit, EachBitIsWrittenWhenThePlcWritesIt)
{
    const struct {
        std::vector<std::string> Lines;
        std::vector<bool> Drawn;
    } cases[] = {
        { { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "= Q0.3", "CTU C1, +3", "LPP", "= Q0.3" }, { false } },
        { { "LD I0.0", "LPS", "LD I0.1", "CTU C1, +2", "A I0.3", "S Q0.0, 1", "LPP", "A I0.2", "R Q0.0, 1" },
            { false } },
        { { "LD I0.0", "LPS", "LD I0.1", "CTU C1, +2", "A I0.3", "= Q0.0", "LPP", "A I0.2", "= Q0.0" },
            { false } },
        { { "LD I0.0", "LPS", "LD I0.1", "CTU C1, +2", "A I0.3", "S Q0.0, 1", "LPP", "MOVB 1, QB0" },
            { false } },
        // A double word's last two bytes, and a byte a box changes in place, are written as a
        // coil's bit is.
        { { "LD I0.0", "LPS", "LD I0.1", "CTU C1, +2", "A I0.3", "R Q3.0, 1", "LPP", "MOVD 1, QD0" },
            { false } },
        { { "LD I0.0", "LPS", "LD I0.1", "CTU C1, +2", "A I0.3", "R Q0.0, 1", "LPP", "INCB QB0" },
            { false } },
        // Another bit on the branch after the counter, two sets of one bit (in either order they
        // leave it alike), and writes of one bit in the PLC's order.
        { { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "= Q0.3", "CTU C1, +3", "LPP", "= Q0.4" }, { true } },
        { { "LD I0.0", "LPS", "A I0.1", "LD I0.2", "S Q0.3, 1", "CTU C1, +3", "LPP", "AN I0.3", "S Q0.3, 1" },
            { true } },
        { { "LD I0.0", "LPS", "A I0.1", "= Q0.3", "LPP", "A I0.2", "= Q0.3" }, { true } },
        { { "LD I0.0", "LPS", "MOVB 1, QB0", "LPP", "A I0.1", "S Q0.3, 1" }, { true } },
        { { "LD I0.0", "= Q0.3", "LD I0.1", "CTU C1, +3", "LD I0.2", "R Q0.3, 1" }, { true, true } },
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines { "NETWORK 1" };
        lines.insert(lines.end(), c.Lines.begin(), c.Lines.end());
        EXPECT_EQ(DrawnEach(lines), c.Drawn) << Listing(c.Lines);
    }
    std::vector<std::vector<std::string>> networks;
    for (const auto& c : cases)
        networks.push_back(c.Lines);
    ExpectDrawnTrueOrRefused(networks);
}

// A timer laid out over a counter, as the counter's reset row once took it: every wire still
// reaches the pin it fed, but the timer's box hides the reset and the preset. Laid out below the
// counter, from the reset's node, the rung is drawn.
TEST(LadderCircuit, ADrawingWhoseElementsCoverEachOtherIsRefused)
{
    const auto state = Typed({ "NETWORK 1", "LD I0.0", "LD I0.1", "CTU C1, +2", "TON T38, +10" });
    LadderRung rung;
    rung.Clear(0, true);
    rung.LastLine = 4;
    rung.Grid.Place(0, 0, codes::LdContacts.First, 1);
    rung.Grid.Place(0, 1, codes::LdContacts.First, 2);
    rung.Grid.Place(1, 0, codes::Ctu, 3);
    rung.Values.BoxColumn = 1;
    rung.Values.BoxInputRows = { 0, 1, 0 };
    LadderRung below = rung;
    rung.Grid.Place(1, 1, codes::Ton, 4);
    rung.Grid.SetCode(1, 2, codes::Filler);
    below.Grid.Place(1, 2, codes::Ton, 4);
    below.Grid.SetCode(1, 3, codes::Filler);
    below.Wires.push_back({ true, 1, 1, 2 });
    EXPECT_EQ(LadderCircuitCheck::Check(*state, rung), Verdict::Differs);
    EXPECT_EQ(LadderCircuitCheck::Check(*state, below), Verdict::Draws);
}

// Two boxes on one enable, AENO after the lower one: the coil reads the lower box's ENO. Drawn at
// the upper box's right edge it would read the other box's, which may differ (an overflow).
TEST(LadderCircuit, ACoilFedFromAnotherBoxsEnoIsRefused)
{
    const auto state = Typed({ "NETWORK 1", "LD I0.0", "+I VW0, VW2", "+I VW4, VW6", "AENO", "= Q0.1" });
    std::optional<LadderRung> laid;
    ShapeCanvas canvas;
    LadderPaintPass pass(canvas, *state, false);
    pass.OnNetwork = [&](const LadderRung& rung, bool, int) { laid = rung; };
    pass.Run();
    ASSERT_TRUE(laid);
    EXPECT_EQ(LadderCircuitCheck::Check(*state, *laid), Verdict::Draws);

    LadderRung upper = *laid;
    const LadderCell coil = upper.Grid.Get(4, 2);
    ASSERT_EQ(coil.Code, codes::Assign);
    upper.Grid.Place(4, 2, 0, 0);
    upper.Grid.Place(4, 0, coil.Code, coil.Line);
    for (LadderWire& w : upper.Wires)
        if (!w.Vertical && w.At == 2)
            w.At = 0;
    EXPECT_EQ(LadderCircuitCheck::Check(*state, upper), Verdict::Differs);
}

// The drawing the paint pass makes of a program typed line by line, its last drawing.
LadderRung LaidOut(const PlcState& state)
{
    std::optional<LadderRung> laid;
    ShapeCanvas canvas;
    LadderPaintPass pass(canvas, state, false);
    pass.OnNetwork = [&](const LadderRung& rung, bool, int) { laid = rung; };
    pass.Run();
    return laid.value_or(LadderRung {});
}

void Move(LadderRung& rung, int fromColumn, int fromRow, int toColumn, int toRow)
{
    const LadderCell cell = rung.Grid.Get(fromColumn, fromRow);
    rung.Grid.Place(fromColumn, fromRow, 0, 0);
    rung.Grid.Place(toColumn, toRow, cell.Code, cell.Line);
}

// A coil conducts nothing. Drawn where the OR's lower row ends, on the wire to the node where the
// OR joins, the first stack branch's coil has that wire run through it: read through the coil,
// its input took the whole OR, as the PLC gives it, where the eye reads the lower row alone. An
// edge drawn right of a coil, its lead starting at the coil's right side, reads as fed by the
// coil: it was let through where what the edge hands on reaches no output (here Q1.5 is 0).
TEST(LadderCircuit, ACoilThatSeemsToConductIsRefused)
{
    const auto orJoined
        = Typed({ "NETWORK 1", "LD I0.0", "A I0.1", "O I0.2", "LPS", "= Q0.2", "LPP", "A I0.3", "= Q0.3" });
    LadderRung through = LaidOut(*orJoined);
    EXPECT_EQ(LadderCircuitCheck::Check(*orJoined, through), Verdict::Draws);
    ASSERT_EQ(through.Grid.Get(2, 1).Code, codes::Assign);
    Move(through, 2, 1, 1, 1);
    ASSERT_TRUE(std::any_of(through.Wires.begin(), through.Wires.end(),
        [](const LadderWire& w) { return !w.Vertical && w.At == 1 && w.From <= 1 && w.To >= 2; }));
    EXPECT_EQ(LadderCircuitCheck::Check(*orJoined, through), Verdict::Differs);

    const auto edge = Typed({ "NETWORK 1", "LD I0.0", "= Q0.0", "EU", "AN I0.4", "A I0.4", "= Q1.5" });
    LadderRung rightOfTheCoil = LaidOut(*edge);
    EXPECT_EQ(LadderCircuitCheck::Check(*edge, rightOfTheCoil), Verdict::Draws);
    ASSERT_EQ(rightOfTheCoil.Grid.Get(1, 0).Code, codes::Assign);
    ASSERT_EQ(rightOfTheCoil.Grid.Get(1, 1).Code, codes::EdgeUp);
    Move(rightOfTheCoil, 1, 1, 2, 0);
    EXPECT_EQ(LadderCircuitCheck::Check(*edge, rightOfTheCoil), Verdict::Differs);
}

// A timer or counter hands nothing on at its right side. The off-delay's rung drawn straight runs
// the OR block's wire up into R M1.2 from the right side of the TOF box, whose enable the OR
// holds anyway, and leaves the chain after M1.1 joined to nothing: both readings agreed, so the
// check let it through. A wire run from a counter's reset through its box and out of its right
// side changes no reading either.
TEST(LadderCircuit, ALineThroughATimerOrCounterIsRefused)
{
    const auto offDelay = Typed({ "NETWORK 1", "LDN I0.1", "A I0.2", "TOF T37, +2", "AN I0.1", "= M1.1",
        "AN I0.1", "A I0.2", "LD I0.2", "O I0.1", "OLD", "R M1.2, 2" });
    std::optional<LadderRung> straight;
    ShapeCanvas canvas;
    LadderPaintPass pass(canvas, *offDelay, false);
    pass.CheckCircuits = false;
    pass.OnNetwork = [&](const LadderRung& rung, bool, int) { straight = rung; };
    pass.Run();
    ASSERT_TRUE(straight);
    ASSERT_EQ(straight->Grid.Get(5, 0).Code, 204); // R
    EXPECT_EQ(LadderCircuitCheck::Check(*offDelay, *straight), Verdict::Differs);

    const auto counter = Typed({ "NETWORK 1", "LD I0.0", "LD I0.1", "CTU C1, +2", "= Q0.0" });
    LadderRung through = LaidOut(*counter);
    EXPECT_EQ(LadderCircuitCheck::Check(*counter, through), Verdict::Draws);
    ASSERT_EQ(through.Grid.Get(1, 0).Code, codes::Ctu);
    through.Wires.push_back({ false, 1, 1, 4 });
    EXPECT_EQ(LadderCircuitCheck::Check(*counter, through), Verdict::Differs);
}

// No line runs through any box, across the names of its pins: neither one the box hides, drawn
// before it (a wire joined to nothing across an add's IN2 row), nor one drawn after it (a counter's
// input wire from left of a CALL box across its EN).
TEST(LadderCircuit, ALineThroughABoxIsRefused)
{
    const auto add = Typed({ "NETWORK 1", "LD I0.0", "+I VW0, VW2" });
    LadderRung under = LaidOut(*add);
    EXPECT_EQ(LadderCircuitCheck::Check(*add, under), Verdict::Draws);
    ASSERT_NE(under.Grid.Get(1, 0).Code, 0);
    under.Wires.push_back({ false, 1, 1, 4 });
    EXPECT_EQ(LadderCircuitCheck::Check(*add, under), Verdict::Differs);

    const auto call = Typed({ "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "NETWORK 1", "LD I0.0",
        "CALL SBR_0, VW2, VW4", "AENO", "LD I0.1", "CTU C1, +3", "END_ORGANIZATION_BLOCK",
        "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "a:WORD;", "b:WORD;", "END_VAR", "BEGIN", "NETWORK 1",
        "LD SM0.0", "= Q0.5", "END_SUBROUTINE_BLOCK" });
    std::optional<LadderRung> first;
    ShapeCanvas canvas;
    LadderPaintPass pass(canvas, *call, false);
    pass.OnNetwork = [&](const LadderRung& rung, bool drawn, int) {
        if (!first) {
            first = rung;
            EXPECT_TRUE(drawn);
        }
    };
    pass.Run();
    ASSERT_TRUE(first);
    // The counter's count input starts at the CALL box's right edge, where its ENO stands.
    LadderRung across = *first;
    const LadderLayoutValues::CallPlace place = across.Values.CallOf(4);
    ASSERT_EQ(across.Grid.Get(place.Column, place.TopRow).Code, codes::Call);
    ASSERT_EQ(across.Grid.Get(place.Column + 1, place.TopRow).Code, codes::Filler);
    across.Grid.Place(place.Column + 1, place.TopRow, 0, 0);
    EXPECT_EQ(LadderCircuitCheck::Check(*call, across), Verdict::Differs);
}

// The eye reads a contact open between its plates and a wire that ends in the air as joining
// nothing, however the logic comes out. I0.3 with a wire run through its plates, as the straight
// layout draws the O of the rung's first contact after an output, read as shorted, which the PLC
// gives; I0.2's wire rising only to the OR block's lowest row changed no output (Q0.2 is I0.4).
TEST(LadderCircuit, ALineThroughAContactOrAWireThatJoinsNothingIsRefused)
{
    const auto orAgain = Typed({ "NETWORK 1", "LD I0.1", "= Q1.1", "A I0.3", "O I0.1", "= Q0.2" });
    std::optional<LadderRung> straight;
    ShapeCanvas canvas;
    LadderPaintPass pass(canvas, *orAgain, false);
    pass.CheckCircuits = false;
    pass.OnNetwork = [&](const LadderRung& rung, bool, int) { straight = rung; };
    pass.Run();
    ASSERT_TRUE(straight);
    ASSERT_EQ(straight->Grid.Get(1, 1).Code, codes::AContacts.First);
    ASSERT_TRUE(std::any_of(straight->Wires.begin(), straight->Wires.end(),
        [](const LadderWire& w) { return !w.Vertical && w.At == 1 && w.From == 1 && w.To == 2; }));
    EXPECT_EQ(LadderCircuitCheck::Check(*orAgain, *straight), Verdict::Differs);

    const auto block = Typed({ "NETWORK 1", "LD I0.4", "LD I0.1", "O I0.3", "LD I0.0", "ALD", "OLD", "O I0.2",
        "A I0.4", "= Q0.2" });
    LadderRung rising = LaidOut(*block);
    EXPECT_EQ(LadderCircuitCheck::Check(*block, rising), Verdict::Draws);
    const auto up = std::find_if(rising.Wires.begin(), rising.Wires.end(),
        [](const LadderWire& w) { return w.Vertical && w.At == 2 && std::max(w.From, w.To) == 3; });
    ASSERT_NE(up, rising.Wires.end());
    *up = { true, 2, 2, 3 };
    EXPECT_EQ(LadderCircuitCheck::Check(*block, rising), Verdict::Differs);
}

// The main program's network and a subroutine that leaves its own stack 0.
std::unique_ptr<PlcState> CallingProgram(const std::vector<std::string>& network)
{
    std::vector<std::string> lines { "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN", "NETWORK 1" };
    lines.insert(lines.end(), network.begin(), network.end());
    for (const char* line : { "END_ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK SBR_0:SBR0", "BEGIN", "NETWORK 1",
             "LD SM0.0", "NOT", "= Q0.5", "END_SUBROUTINE_BLOCK" })
        lines.push_back(line);
    return Typed(lines);
}

// AENO after a CALL reads the CALL's ENO: the PLC gives the caller its stack back as the CALL
// found it, so the top is the CALL's enable (I0.1 off, Q0.0 stays off though the move above ran).
// The coil stands at the CALL box's right edge, on its row; at the move's it would read the
// move's ENO.
TEST(LadderCircuit, AenoAfterACallReadsTheCallsEno)
{
    {
        const auto state
            = CallingProgram({ "LD I0.0", "MOVW +1, VW0", "A I0.1", "CALL SBR_0", "AENO", "= Q0.0" });
        enginetest::FakeHost host;
        quarel::engine::Plc plc { *state, host };
        state->CpuType = 224;
        plc.UpdateCpuFamilyLevel();
        state->ProgramLoadedFlag = 1;
        plc.Run.GoRun();
        state->InputSwitchImage.Set(0, 0, 1);
        plc.OnTimer();
        EXPECT_EQ(state->Memory.AssembleWord(Area::V, 0), 1u);
        EXPECT_EQ(state->ProcessOutputBits.Get(0, 0), 0);
        state->InputSwitchImage.Set(0, 1, 1);
        plc.OnTimer();
        EXPECT_EQ(state->ProcessOutputBits.Get(0, 0), 1);
    }
    for (const bool contact : { false, true }) {
        std::vector<std::string> network { "LD I0.0", "MOVW +1, VW0", "CALL SBR_0", "AENO", "= Q0.0" };
        if (contact)
            network.insert(network.begin() + 2, "A I0.1");
        const auto state = CallingProgram(network);
        std::optional<LadderRung> laid;
        ShapeCanvas canvas;
        LadderPaintPass pass(canvas, *state, false);
        pass.OnNetwork = [&](const LadderRung& rung, bool, int) {
            if (!laid)
                laid = rung;
        };
        pass.Run();
        ASSERT_TRUE(laid);
        EXPECT_EQ(LadderCircuitCheck::Check(*state, *laid), Verdict::Draws) << contact;
        int moveColumn = -1;
        int callRow = -1;
        int coilColumn = -1;
        int coilRow = -1;
        for (int c = 0; c < LadderGrid::Size; ++c)
            for (int r = 0; r < LadderGrid::Size; ++r) {
                const int code = laid->Grid.Get(c, r).Code;
                if (code == codes::Movw)
                    moveColumn = c;
                if (code == codes::Call)
                    callRow = r;
                if (code == codes::Assign) {
                    coilColumn = c;
                    coilRow = r;
                }
            }
        ASSERT_GT(callRow, 0) << contact;
        EXPECT_EQ(coilRow, callRow) << contact;

        // The coil and its ENO wire at the move's right edge instead.
        LadderRung atTheMove = *laid;
        const LadderCell coil = atTheMove.Grid.Get(coilColumn, coilRow);
        atTheMove.Grid.Place(coilColumn, coilRow, 0, 0);
        std::erase_if(atTheMove.Wires,
            [&](const LadderWire& w) { return !w.Vertical && w.At == coilRow && w.To == coilColumn; });
        ASSERT_EQ(atTheMove.Grid.Get(moveColumn + 3, 0).Code, 0);
        atTheMove.Grid.Place(moveColumn + 3, 0, coil.Code, coil.Line);
        atTheMove.Wires.push_back({ false, 0, moveColumn + 2, moveColumn + 3 });
        EXPECT_EQ(LadderCircuitCheck::Check(*state, atTheMove), Verdict::Differs) << contact;
    }
}

std::string Bit(const char* area, int n)
{
    return std::string(area) + std::to_string(n / 8) + "." + std::to_string(n % 8);
}

// 18 contacts in series and rows of two contacts in parallel to them, the second of each row on
// an input of its own; with the rows first, the series comes after them.
std::vector<std::string> RowsBesideASeries(int rows, bool seriesFirst)
{
    std::vector<std::string> lines { "NETWORK 1" };
    auto series = [&](bool load) {
        for (int k = 0; k < 18; ++k)
            lines.push_back((k == 0 && load ? "LD " : "A ") + Bit("I", k));
    };
    if (seriesFirst)
        series(true);
    for (int k = 0; k < rows; ++k) {
        lines.push_back("LD " + Bit("I", k % 18));
        lines.push_back("A " + Bit("I", 18 + k));
        if (k > 0 || seriesFirst)
            lines.push_back("OLD");
    }
    if (!seriesFirst)
        series(false);
    lines.push_back("= Q0.0");
    return lines;
}

// A network of distinct inputs in a natural order: blocks of contacts in series or parallel
// joined by ALD and OLD, under a coil or on stack branches with a coil each.
class NaturalNetworks {
public:
    explicit NaturalNetworks(unsigned seed)
        : rng_(seed)
    {
    }

    std::vector<std::string> Next(int inputs)
    {
        std::vector<int> bits(static_cast<std::size_t>(inputs));
        for (int k = 0; k < inputs; ++k)
            bits[static_cast<std::size_t>(k)] = k;
        std::vector<std::string> lines { "NETWORK 1" };
        if (Pick(3) != 0) {
            Block(lines, bits, 0, 2 + Pick(6));
            lines.push_back("= Q0.0");
            return lines;
        }
        const std::size_t head = static_cast<std::size_t>(2 + Pick(inputs / 2 - 1));
        Block(lines, { bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(head) }, 0, 4);
        const std::vector<int> rest(bits.begin() + static_cast<std::ptrdiff_t>(head), bits.end());
        const std::size_t size
            = std::max<std::size_t>(1, rest.size() / static_cast<std::size_t>(2 + Pick(3)));
        for (std::size_t from = 0, n = 0; from < rest.size(); from += size, ++n) {
            const bool last = from + size >= rest.size();
            lines.push_back(n == 0 ? "LPS" : last ? "LPP" : "LRD");
            Block(lines,
                { rest.begin() + static_cast<std::ptrdiff_t>(from),
                    rest.begin() + static_cast<std::ptrdiff_t>(std::min(from + size, rest.size())) },
                0, 3);
            lines.push_back("ALD");
            lines.push_back("= " + Bit("Q", static_cast<int>(n)));
            if (n == 0 && last)
                lines.push_back("LPP");
        }
        return lines;
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(std::max(n, 1))); }

    void Block(std::vector<std::string>& lines, const std::vector<int>& bits, int depth, int deepest)
    {
        if (static_cast<int>(bits.size()) <= 1 + Pick(5) || depth >= deepest) {
            lines.push_back((Pick(2) ? "LD " : "LDN ") + Bit("I", bits[0]));
            static const char* const Joins[] = { "A ", "O ", "AN ", "ON ", "A ", "A " };
            for (std::size_t k = 1; k < bits.size(); ++k)
                lines.push_back(Joins[Pick(6)] + Bit("I", bits[k]));
            return;
        }
        const std::size_t split = static_cast<std::size_t>(1 + Pick(static_cast<int>(bits.size()) - 1));
        Block(lines, { bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(split) }, depth + 1, deepest);
        Block(lines, { bits.begin() + static_cast<std::ptrdiff_t>(split), bits.end() }, depth + 1, deepest);
        lines.push_back(Pick(2) ? "ALD" : "OLD");
    }

    std::mt19937 rng_;
};

// Pairs of contacts in parallel, ANDed with the first contact of each pair again in parallel:
// a selector. Nine pairs make 37 lines. With `bothInputs`, the second contacts of the pairs
// follow the first ones in parallel.
std::vector<std::string> Selector(int pairs, int first = 0, bool bothInputs = false)
{
    std::vector<std::string> lines;
    for (int k = 0; k < pairs; ++k) {
        lines.push_back("LD " + Bit("I", first + 2 * k));
        lines.push_back("A " + Bit("I", first + 2 * k + 1));
        if (k > 0)
            lines.push_back("OLD");
    }
    for (int k = 0; k < (bothInputs ? 2 * pairs : pairs); ++k)
        lines.push_back((k == 0 ? "LD " : "O ") + Bit("I", first + 2 * (k % pairs) + k / pairs));
    lines.push_back("ALD");
    lines.push_back("= " + Bit("Q", first / 2));
    return lines;
}

std::vector<std::string> Headed(std::vector<std::string> lines)
{
    lines.insert(lines.begin(), "NETWORK 1");
    return lines;
}

// The network with comment lines after its heading.
std::vector<std::string> Commented(std::vector<std::string> lines, int comments)
{
    lines.insert(lines.begin() + 1, static_cast<std::size_t>(comments), "// what the rows are for");
    return lines;
}

// 41 contacts in series: the last one is off the grid.
std::vector<std::string> OffTheGrid()
{
    std::vector<std::string> lines { "LD I0.0" };
    for (int k = 1; k < 41; ++k)
        lines.push_back("A " + Bit("I", k));
    lines.push_back("= Q0.0");
    return lines;
}

// The check's work is bounded by a budget that grows with the network's lines up to a cap, and
// a drawing's check by a smaller cap of its own. The diagrams test the latest line's contacts
// first, so rows in parallel to a series written before them stay small and are drawn; written
// before the series, and in a selector, the diagrams double with each row or pair. Each family
// stands at the budget's edge: 28 rows after the series spend all but 2% of a drawing's cap, 29
// spend twice it, refused even where comment lines earn them the network's cap; 13 rows before
// the series spend four fifths of what their 58 lines earn, 14 rows more than the cap. A
// selector of 13 pairs needs a fifth more than its 54 lines earn: comment lines count as lines,
// and with 11 of them it still needs a few units more, with 12 it is drawn. A rung the layout
// pushed off the grid is refused at once.
TEST(LadderCircuit, TheCheckStaysWithinItsBudget)
{
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
        Verdict Expected;
    } cases[] = {
        { "18 rows after the series", RowsBesideASeries(18, true), Verdict::Draws },
        { "28 rows after the series", RowsBesideASeries(28, true), Verdict::Draws },
        { "29 rows after the series", RowsBesideASeries(29, true), Verdict::PastBudget },
        { "29 rows after the series and 150 comment lines", Commented(RowsBesideASeries(29, true), 150),
            Verdict::PastBudget },
        { "13 rows before the series", RowsBesideASeries(13, false), Verdict::Draws },
        { "14 rows before the series", RowsBesideASeries(14, false), Verdict::PastBudget },
        { "18 rows before the series", RowsBesideASeries(18, false), Verdict::PastBudget },
        { "a selector of 13 pairs", Headed(Selector(13)), Verdict::PastBudget },
        { "a selector of 13 pairs and 11 comment lines", Commented(Headed(Selector(13)), 11),
            Verdict::PastBudget },
        { "a selector of 13 pairs and 12 comment lines", Commented(Headed(Selector(13)), 12),
            Verdict::Draws },
        { "41 contacts in series, the last off the grid", Headed(OffTheGrid()), Verdict::Differs },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckEach(c.Lines), std::vector<Verdict> { c.Expected }) << c.Name;
    }
}

// The budget is counted for a whole network, all its rungs together, with the checks of the
// drawings that go on below an output made again after the others: the rungs after the budget is
// spent are refused, and the next network has a budget of its own, earned by its own lines from
// its heading on. Seven rungs of 13 rows before the series fit in the network's cap, an eighth
// does not. A rung of 18 rows before the series stops at the diagrams' memory, short of its cap, but
// counts against the network's as the whole of it: the network is spent after five, and after
// four a rung of a contact and a coil still has what the network's lines earned it.
TEST(LadderCircuit, TheBudgetIsCountedForTheWholeNetwork)
{
    using Lines = std::vector<std::string>;
    auto join = [](std::initializer_list<Lines> parts) {
        Lines lines;
        for (const Lines& part : parts)
            lines.insert(lines.end(), part.begin(), part.end());
        return lines;
    };
    // A network's lines after its heading.
    auto body = [](Lines lines) { return Lines(lines.begin() + 1, lines.end()); };
    const Lines n1 { "NETWORK 1" }, n2 { "NETWORK 2" };
    const Lines rows = body(RowsBesideASeries(13, false));
    const Lines sevenRows = join({ rows, rows, rows, rows, rows, rows, rows });
    const Lines pastMemory = body(RowsBesideASeries(18, false));
    const Lines contact { "LD I0.0", "= Q0.1" };
    const Lines belowCoil { "LD I0.0", "= Q0.0", "LPS", "A I0.1", "= Q0.1", "LPP", "A I0.2", "= Q0.2" };
    // A network of 23 lines, which would lend the selector after it more than it lacks.
    const Lines commentedCoil = body(Commented({ "NETWORK 1", "LD I0.0", "= Q0.0" }, 20));
    const struct {
        const char* Name;
        Lines Program;
        std::vector<bool> Drawn;
    } cases[] = {
        { "eight rungs of 13 rows before the series", join({ n1, sevenRows, rows }),
            { true, true, true, true, true, true, true, false } },
        { "the same rungs, the eighth under a heading of its own", join({ n1, sevenRows, n2, rows }),
            { true, true, true, true, true, true, true, true } },
        { "a rung off the grid, then the rows; again under the next heading",
            join({ n1, OffTheGrid(), rows, n2, OffTheGrid(), rows }), { false, true, false, true } },
        { "a rung that goes on below its coil, then eight rungs of 13 rows before the series",
            join({ n1, belowCoil, sevenRows, rows }),
            { false, true, true, true, true, true, true, true, false } },
        { "a rung that goes on below its coil, then 13 rows before the series", join({ n1, belowCoil, rows }),
            { true, true } },
        { "a selector of 13 pairs after a network of 23 lines", join({ n1, commentedCoil, n2, Selector(13) }),
            { true, false } },
        { "four rungs that stop at the diagrams' memory, then a contact and a coil",
            join({ n1, pastMemory, pastMemory, pastMemory, pastMemory, contact }),
            { false, false, false, false, true } },
        { "five rungs that stop at the diagrams' memory, then a contact and a coil",
            join({ n1, pastMemory, pastMemory, pastMemory, pastMemory, pastMemory, contact }),
            { false, false, false, false, false, false } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DrawnEach(c.Program), c.Drawn) << c.Name;
    }
}

// The diagrams' tables are kept from check to check, each check starting from empty ones, so a
// network's verdict hangs on its own text alone, not on what was checked before it: the selectors
// stand a few units either side of their budget, checked before and after a check that grows the
// tables as far as they go.
TEST(LadderCircuit, AVerdictDoesNotHangOnTheChecksBeforeIt)
{
    const std::vector<std::string> past = Commented(Headed(Selector(13)), 11);
    const std::vector<std::string> within = Commented(Headed(Selector(13)), 12);
    for (const char* when : { "before", "after" }) {
        EXPECT_EQ(CheckEach(past), std::vector<Verdict> { Verdict::PastBudget }) << when;
        EXPECT_EQ(CheckEach(within), std::vector<Verdict> { Verdict::Draws }) << when;
        EXPECT_EQ(CheckEach(RowsBesideASeries(29, true)), std::vector<Verdict> { Verdict::PastBudget });
    }
}

// Whatever its budget, a diagram holds at most 65,536 nodes: their pages are what a first paint
// pays for most. Pairs ORed together, every first input tested before any second one, need a
// node for each set of first inputs: 14 pairs fit, 15 do not.
TEST(LadderCircuit, ADiagramHoldsAtMostSoManyNodesWhateverItsBudget)
{
    for (const auto& [pairs, fits] : { std::pair { 14, true }, std::pair { 15, false } }) {
        LadderBdd bdd;
        bdd.Restart(LadderBdd::MostBudget);
        LadderBdd::Ref f = LadderBdd::False;
        for (int k = 0; k < pairs; ++k)
            f = bdd.Or(f, bdd.And(bdd.Var(k), bdd.Var(pairs + k)));
        EXPECT_EQ(bdd.Overflowed(), !fits) << pairs << " pairs";
    }
}

// A diagram answers a check that makes the last check's calls again from what they gave, and
// builds its tables from the first call that differs: whatever the check before, each call gives
// what it gives on a diagram of its own, within its budget and past it. The calls: pairs ORed
// together, every first input tested before any second one, the supports of the result and of the
// last pair, and a charge; a check that differs does so from a given pair on, with other inputs,
// with an AND of the same first operand and another second one (a contact read plain, not
// negated), or with an OR of the operands the last check ANDed (OLD where it read ALD).
TEST(LadderCircuit, ADiagramGivesWhatAFreshOneGivesWhateverItCheckedBefore)
{
    enum class Differs { Inputs, SecondOperand, Operation };
    struct Call {
        LadderBdd::Ref Result;
        long long Spent;
        bool Overflowed;
        std::vector<int> Support;
        auto operator<=>(const Call&) const = default;
    };
    auto check = [](LadderBdd& bdd, long long budget, int pairs, int differFrom, Differs how) {
        bdd.Restart(budget);
        std::vector<Call> calls;
        auto note = [&](LadderBdd::Ref r, std::vector<int> support = {}) {
            calls.push_back({ r, bdd.Spent(), bdd.Overflowed(), std::move(support) });
            return r;
        };
        LadderBdd::Ref f = LadderBdd::False;
        LadderBdd::Ref pair = LadderBdd::False;
        for (int k = 0; k < pairs; ++k) {
            const bool differs = k >= differFrom;
            const int first = differs && how == Differs::Inputs ? 40 + k : k;
            const LadderBdd::Ref a = note(bdd.Var(first));
            const LadderBdd::Ref b = note(bdd.Var(pairs + k));
            const LadderBdd::Ref notB = note(bdd.Not(b));
            const LadderBdd::Ref second = differs && how == Differs::SecondOperand ? b : notB;
            pair = note(differs && how == Differs::Operation ? bdd.Or(a, second) : bdd.And(a, second));
            f = note(bdd.Or(f, pair));
        }
        note(LadderBdd::False, bdd.Support(f));
        note(LadderBdd::False, bdd.Support(pair));
        bdd.Charge(30);
        note(LadderBdd::False);
        return calls;
    };
    const struct {
        const char* Name;
        long long Budget;
        int Pairs;
        int DifferFrom;
        Differs How = Differs::Inputs;
    } checks[] = {
        { "nine pairs", 10000, 9, 9 },
        { "the same", 10000, 9, 9 },
        { "the same on a budget it passes halfway", 1500, 9, 9 },
        { "the same again", 10000, 9, 9 },
        { "the same, other inputs from the sixth pair", 10000, 9, 5 },
        { "the first eight pairs of those", 10000, 8, 5 },
        { "the same as those, further on", 10000, 9, 5 },
        { "the first pair alone", 10000, 1, 1 },
        { "nine pairs again", 10000, 9, 9 },
        { "the same, the sixth pair's second input plain", 10000, 9, 5, Differs::SecondOperand },
        { "nine pairs again", 10000, 9, 9 },
        { "the same, the sixth pair's inputs ORed", 10000, 9, 5, Differs::Operation },
        { "the same on no budget", 0, 9, 9 },
        { "the same", 10000, 9, 9 },
    };
    LadderBdd kept;
    for (const auto& c : checks) {
        LadderBdd fresh;
        EXPECT_EQ(check(kept, c.Budget, c.Pairs, c.DifferFrom, c.How),
            check(fresh, c.Budget, c.Pairs, c.DifferFrom, c.How))
            << c.Name;
    }
}

// A network checked right after a costly one that made the same diagram calls but one, an OLD
// where the other read ALD, is judged on its own: answered from the last check's calls, its OR
// read as the other's AND, and its true picture was refused.
TEST(LadderCircuit, ANetworkThatDiffersOnlyInAJoinIsJudgedOnItsOwn)
{
    std::vector<std::string> lines = Headed(Selector(9));
    std::vector<std::string> ored = Headed(Selector(9));
    ored.front() = "NETWORK 2";
    *std::find(ored.rbegin(), ored.rend(), "ALD") = "OLD";
    lines.insert(lines.end(), ored.begin(), ored.end());
    EXPECT_EQ(DrawnEach(lines), (std::vector<bool> { true, true }));
}

// The budget refuses no network whose check stays within 50 ms: a selector of nine pairs, 800
// rungs of seven lines typed without NETWORK lines (one network to the PLC), 1,500 rungs of a
// contact and a coil in one network, 40 rungs of eight-pair selectors in one network, and 60
// rungs of eight pairs ANDed with their 16 inputs in parallel (some 23,000 units each, 2,461
// lines, checked whole in 46 ms).
TEST(LadderCircuit, TheBudgetDrawsEveryNetworkThatChecksQuickly)
{
    using Lines = std::vector<std::string>;
    Lines sevenLineRungs;
    for (int r = 0; r < 800; ++r) {
        const int in = 3 * r % 120;
        const std::string out = Bit("Q", r % 128);
        for (const std::string& line : { "LD " + Bit("I", in), "O " + out, "AN " + Bit("I", in + 1),
                 "LD " + Bit("I", in + 2), "O " + Bit("I", in + 3), std::string("ALD"), "= " + out })
            sevenLineRungs.push_back(line);
    }
    Lines contactRungs { "NETWORK 1" };
    for (int r = 0; r < 1500; ++r) {
        contactRungs.push_back("LD " + Bit("I", r % 64));
        contactRungs.push_back("= " + Bit("Q", r % 64));
    }
    Lines selectors { "NETWORK 1" };
    Lines bothInputSelectors { "NETWORK 1" };
    for (int r = 0; r < 60; ++r) {
        for (const std::string& line : Selector(8, 16 * r % 112))
            if (r < 40)
                selectors.push_back(line);
        for (const std::string& line : Selector(8, 16 * r % 112, true))
            bothInputSelectors.push_back(line);
    }
    const struct {
        const char* Name;
        Lines Program;
        std::size_t Drawings;
    } cases[] = {
        { "a selector of nine pairs", Headed(Selector(9)), 1 },
        { "800 seven-line rungs without NETWORK lines", sevenLineRungs, 800 },
        { "1,500 one-contact rungs in one network", contactRungs, 1500 },
        { "40 rungs of eight-pair selectors in one network", selectors, 40 },
        { "60 rungs of eight pairs and their 16 inputs in one network", bothInputSelectors, 60 },
    };
    for (const auto& c : cases) {
        const std::vector<bool> drawn = DrawnEach(c.Program);
        EXPECT_EQ(drawn.size(), c.Drawings) << c.Name;
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), false) - drawn.begin(), std::ssize(drawn))
            << c.Name << ": the first drawing refused";
    }
}

// The budget refuses no network a student writes: none of the random networks, the named shapes,
// the examples, nor networks of up to 64 distinct inputs in a natural order.
TEST(LadderCircuit, TheBudgetRefusesNoNetworkWrittenInANaturalOrder)
{
    std::vector<std::vector<std::string>> programs;
    std::mt19937 rng(1);
    for (int n = 0; n < 100; ++n) {
        std::vector<std::string> lines { "NETWORK 1" };
        for (const std::string& line : StudentNetwork(rng))
            lines.push_back(line);
        programs.push_back(lines);
    }
    for (const NamedShape& shape : Shapes())
        programs.push_back(shape.Lines);
    for (const unsigned seed : { 1u, 2u, 3u }) {
        NaturalNetworks natural(seed);
        for (const int inputs : { 8, 16, 32, 48, 64, 64, 64 })
            programs.push_back(natural.Next(inputs));
    }
    // Such networks as the rungs of one network, which share its budget.
    NaturalNetworks natural(4);
    std::vector<std::string> rungs { "NETWORK 1" };
    for (const int inputs : { 8, 16, 32, 48, 64, 64, 64 }) {
        const std::vector<std::string> lines = natural.Next(inputs);
        rungs.insert(rungs.end(), lines.begin() + 1, lines.end());
    }
    programs.push_back(rungs);
    for (const char* example : { "conveyor", "ladder-live", "ladder-tour" }) {
        std::ifstream file(std::string(WB_EXAMPLES) + "/" + example + ".awl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            // Typed as the lines above are: no line end, one blank after the mnemonic.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (const std::size_t blank = line.find(' '); blank != std::string::npos)
                if (const std::size_t next = line.find_first_not_of(' ', blank); next != std::string::npos)
                    line = line.substr(0, blank + 1) + line.substr(next);
            if (!line.empty())
                lines.push_back(line);
        }
        ASSERT_FALSE(lines.empty()) << example;
        programs.push_back(lines);
    }
    for (const auto& lines : programs)
        for (const Verdict verdict : CheckEach(lines))
            EXPECT_NE(verdict, Verdict::PastBudget) << Listing(lines);
}

} // namespace

namespace {

// Contacts read their bits as the engine decodes them: LD and LDI read one input of the process
// image, so they are one variable; AI reads the switch and is another; a contact on a byte a coil
// of the rung writes is a variable of its own.
TEST(LadderCircuit, ContactsThatReadOneBitInAScanAreOneVariable)
{
    auto state = std::make_unique<PlcState>();
    const char* const lines[]
        = { "LD I0.0", "LDI I0.0", "ANI I0.0", "O I0.0", "LDN I1.1", "= I1.1", "A I1.1", "OLD" };
    int row = 0;
    for (const char* line : lines)
        state->Program.SetLine(row++, enginetest::Row(line));
    const LadderVariables v(state->Program, 0, row - 1);
    EXPECT_EQ(v.Contact(0), v.Contact(1));
    EXPECT_EQ(v.Contact(0), v.Contact(3));
    EXPECT_NE(v.Contact(0), v.Contact(2));
    EXPECT_NE(v.Contact(4), v.Contact(6));
}

} // namespace

namespace laddertest {

std::vector<std::vector<std::string>> LayoutShapeNetworks()
{
    std::vector<std::vector<std::string>> networks;
    for (const NamedShape& shape : Shapes())
        networks.push_back(shape.Lines);
    for (const RungsRow& row : Rows())
        networks.push_back(row.Lines);
    for (const std::vector<std::string>& latch : LatchesWithAStackPoint())
        networks.push_back(latch);
    return networks;
}

} // namespace laddertest
