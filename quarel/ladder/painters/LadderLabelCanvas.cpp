#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include <algorithm>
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

void LadderLabelCanvas::SmallText(int x, int y, TextAlignment alignment, std::string_view text)
{
    calls_.push_back({ Kind::Small, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black });
}

LadderLabelCanvas::Area LadderLabelCanvas::TextArea(
    int x, int y, TextAlignment alignment, std::string_view text, bool small) const
{
    const LadderTextSize size = small ? target_.MeasureSmall(text) : target_.Measure(text);
    const int left = alignment == TextAlignment::Left ? x
        : alignment == TextAlignment::Right           ? x - size.Width
                                                      : x - size.Width / 2;
    return { left, y, left + size.Width, y + size.Height };
}

namespace {

using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

Area Moved(const Area& area, int dx, int dy)
{
    return { area[0] + dx, area[1] + dy, area[2] + dx, area[3] + dy };
}

// The areas taken, each with the label it belongs to (-1 for none), kept by the squares of the
// rung they reach into, so that a label is tried against its neighbours alone. Squares beyond
// `bounds` count as the edge's, which keeps every test true and the squares few.
class TakenAreas {
public:
    TakenAreas(int gap, const Area& bounds)
        : gap_(gap)
        , left_(SquareOf(bounds[0]))
        , top_(SquareOf(bounds[1]))
        , columns_(SquareOf(bounds[2]) - left_ + 1)
        , rows_(SquareOf(bounds[3]) - top_ + 1)
        , squares_(static_cast<std::size_t>(columns_ * rows_))
    {
    }

    void Add(const Area& area, int owner = -1)
    {
        const int index = static_cast<int>(areas_.size());
        areas_.push_back({ area, owner });
        ForSquares(area, [&](std::vector<int>& square) {
            square.push_back(index);
            return true;
        });
    }

    // Free of every area but those of the label `owner`.
    bool Free(const Area& area, int owner = -1)
    {
        return ForSquares(area, [&](const std::vector<int>& square) {
            for (const int k : square) {
                const auto& [t, of] = areas_[static_cast<std::size_t>(k)];
                if (owner >= 0 && of == owner)
                    continue;
                if (area[0] - gap_ < t[2] && t[0] < area[2] + gap_ && area[1] < t[3] && t[1] < area[3])
                    return false;
            }
            return true;
        });
    }

private:
    static constexpr int Square = 64;

    static int SquareOf(int v) { return v >= 0 ? v / Square : (v - Square + 1) / Square; }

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

    int gap_;
    int left_;
    int top_;
    int columns_;
    int rows_;
    std::vector<std::pair<Area, int>> areas_;
    std::vector<std::vector<int>> squares_;
};

} // namespace

void LadderLabelCanvas::Flush(int foot)
{
    // What the labels must not cover: every element and every other text. A label that touches
    // another reads as one word with it, so texts keep a blank's width apart.
    std::vector<Area> elementAreas;
    std::vector<Area> textAreas;
    struct Placing {
        Call* Label;
        std::string Operand;
        Area Home; // the operand alone where it stands
    };
    std::vector<Placing> labels;
    for (Call& c : calls_) {
        switch (c.What) {
        case Kind::Line:
            elementAreas.push_back(
                { std::min(c.A, c.C), std::min(c.B, c.D), std::max(c.A, c.C) + 1, std::max(c.B, c.D) + 1 });
            break;
        case Kind::Box:
        case Kind::Arc:
        case Kind::Square:
            elementAreas.push_back({ c.A, c.B, c.C, c.D });
            break;
        case Kind::Text:
        case Kind::Small:
            textAreas.push_back(TextArea(c.A, c.B, c.Alignment, c.Words, c.What == Kind::Small));
            break;
        case Kind::Label: {
            const std::size_t equals = c.Words.find('=');
            std::string operand = equals == std::string::npos ? c.Words : c.Words.substr(equals + 1);
            const Area home = TextArea(c.A, c.B, c.Alignment, operand, false);
            labels.push_back({ &c, std::move(operand), home });
            break;
        }
        }
    }
    if (labels.empty()) {
        Hand();
        return;
    }
    // The squares span what is drawn and the places a label may move to.
    Area bounds = labels.front().Home;
    const auto widen = [&](const Area& a) {
        bounds = { std::min(bounds[0], a[0]), std::min(bounds[1], a[1]), std::max(bounds[2], a[2]),
            std::max(bounds[3], a[3]) };
    };
    for (const Area& a : elementAreas)
        widen(a);
    for (const Area& a : textAreas)
        widen(a);
    for (const Placing& l : labels)
        widen(l.Home);
    bounds = { bounds[0] - 100, bounds[1] - 20, bounds[2] + 100, std::max(bounds[3], foot) };
    TakenAreas elements(0, bounds);
    TakenAreas texts(3, bounds);
    for (const Area& a : elementAreas)
        elements.Add(a);
    for (const Area& a : textAreas)
        texts.Add(a);
    // Each label's operand keeps the place where it stands without program status: no other
    // label moves into it, so an operand whose value finds no room always has it.
    for (std::size_t i = 0; i < labels.size(); ++i)
        texts.Add(labels[i].Home, static_cast<int>(i));
    // Within the rung, right of the rail, over nothing else.
    const auto fits = [&](const Area& area, int owner) {
        return area[1] >= top_ && area[3] <= foot && area[0] > RailX && elements.Free(area)
            && texts.Free(area, owner);
    };
    // The label takes the words, in the font chosen, moved from `at`, where they stand, when that
    // place is free.
    const auto take = [&](int owner, const std::string& words, bool small, const Area& at, int dx, int dy) {
        const Area area = Moved(at, dx, dy);
        if (!fits(area, owner))
            return false;
        Call& c = *labels[static_cast<std::size_t>(owner)].Label;
        c.A += dx;
        c.B += dy;
        c.Words = words;
        c.Small = small;
        texts.Add(area, owner);
        return true;
    };
    const auto at = [&](int owner, const std::string& words, bool small) {
        const Placing& l = labels[static_cast<std::size_t>(owner)];
        const Call& c = *l.Label;
        return !small && words.size() == l.Operand.size() ? l.Home
                                                          : TextArea(c.A, c.B, c.Alignment, words, small);
    };
    // A label centred over its element may slide along it by up to half a cell, the least it
    // must; any label may move a line down or up.
    const auto moved = [&](int owner, const std::string& words, bool small) {
        const Area from = at(owner, words, small);
        if (labels[static_cast<std::size_t>(owner)].Label->Alignment == TextAlignment::Centre)
            for (int dx = 1; dx <= 25; ++dx)
                if (take(owner, words, small, from, dx, 0) || take(owner, words, small, from, -dx, 0))
                    return true;
        const int height = from[3] - from[1];
        return take(owner, words, small, from, 0, height) || take(owner, words, small, from, 0, -height);
    };
    const auto stays = [&](int owner, const std::string& words, bool small) {
        return take(owner, words, small, at(owner, words, small), 0, 0);
    };
    // Labels that fit where they stand keep their place; the others then find one.
    std::vector<int> rest;
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!stays(static_cast<int>(i), labels[i].Label->Words, false))
            rest.push_back(static_cast<int>(i));
    for (const int i : rest) {
        Call& c = *labels[static_cast<std::size_t>(i)].Label;
        const std::string words = c.Words;
        const std::string& operand = labels[static_cast<std::size_t>(i)].Operand;
        // A live value moves with its operand or is left out, never cut: a number cut short
        // reads as another number.
        if (operand.size() != words.size() && (moved(i, words, false) || stays(i, operand, false)))
            continue;
        // An operand with no room in the usual font, a long constant, is drawn whole in the
        // smaller one where it stands, or moved.
        if (stays(i, operand, true) || moved(i, operand, false) || moved(i, operand, true))
            continue;
        // Nowhere free: the operand stands where it stands without program status.
        c.Words = operand;
    }
    Hand();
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
        case Kind::Label:
            if (c.Small)
                target_.SmallText(c.A, c.B, c.Alignment, c.Words);
            else
                target_.Text(c.A, c.B, c.Alignment, c.Words, platform::Black);
            break;
        }
    }
    calls_.clear();
}

} // namespace quarel::ladder
