#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include <algorithm>
#include <map>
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

void LadderLabelCanvas::LiveText(int x, int y, TextAlignment alignment, std::string_view text)
{
    calls_.push_back({ Kind::Live, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black });
}

LadderLabelCanvas::Area LadderLabelCanvas::TextArea(
    int x, int y, TextAlignment alignment, std::string_view text) const
{
    const LadderTextSize size = target_.Measure(text);
    const int left = alignment == TextAlignment::Left ? x
        : alignment == TextAlignment::Right           ? x - size.Width
                                                      : x - size.Width / 2;
    return { left, y, left + size.Width, y + size.Height };
}

namespace {

// The areas taken, kept by the squares of the drawing they reach into, so that a label is
// tried against its neighbours alone.
class TakenAreas {
public:
    using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

    explicit TakenAreas(int gap)
        : gap_(gap)
    {
    }

    void Add(const Area& area)
    {
        for (int sx = SquareOf(area[0] - gap_); sx <= SquareOf(area[2] + gap_); ++sx)
            for (int sy = SquareOf(area[1]); sy <= SquareOf(area[3]); ++sy)
                squares_[{ sx, sy }].push_back(areas_.size());
        areas_.push_back(area);
    }

    bool Free(const Area& area) const
    {
        for (int sx = SquareOf(area[0] - gap_); sx <= SquareOf(area[2] + gap_); ++sx)
            for (int sy = SquareOf(area[1]); sy <= SquareOf(area[3]); ++sy) {
                const auto it = squares_.find({ sx, sy });
                if (it == squares_.end())
                    continue;
                for (const std::size_t k : it->second) {
                    const Area& t = areas_[k];
                    if (area[0] - gap_ < t[2] && t[0] < area[2] + gap_ && area[1] < t[3] && t[1] < area[3])
                        return false;
                }
            }
        return true;
    }

private:
    static constexpr int Square = 64;

    static int SquareOf(int v) { return v >= 0 ? v / Square : (v - Square + 1) / Square; }

    int gap_;
    std::vector<Area> areas_;
    std::map<std::pair<int, int>, std::vector<std::size_t>> squares_;
};

} // namespace

void LadderLabelCanvas::Flush()
{
    // What the labels must not cover: every element and every other text. A label that touches
    // another reads as one word with it, so texts keep a blank's width apart.
    TakenAreas elements(0);
    TakenAreas texts(3);
    for (const Call& c : calls_) {
        switch (c.What) {
        case Kind::Line:
            elements.Add(
                { std::min(c.A, c.C), std::min(c.B, c.D), std::max(c.A, c.C) + 1, std::max(c.B, c.D) + 1 });
            break;
        case Kind::Box:
        case Kind::Arc:
        case Kind::Square:
            elements.Add({ c.A, c.B, c.C, c.D });
            break;
        case Kind::Text:
            texts.Add(TextArea(c.A, c.B, c.Alignment, c.Words));
            break;
        case Kind::Live:
            break;
        }
    }
    auto fits = [&](const Area& area) { return area[1] >= top_ && elements.Free(area) && texts.Free(area); };
    // Labels that fit where they stand keep their place; the others then find one.
    std::vector<Call*> rest;
    for (Call& c : calls_) {
        if (c.What != Kind::Live)
            continue;
        const Area area = TextArea(c.A, c.B, c.Alignment, c.Words);
        if (fits(area))
            texts.Add(area);
        else
            rest.push_back(&c);
    }
    for (Call* c : rest) {
        // A label centred over its element may slide along it by up to half a cell; any label
        // may move a line down or up.
        const int height = target_.Measure(c->Words).Height;
        std::vector<std::pair<int, int>> moves;
        if (c->Alignment == TextAlignment::Centre)
            for (int dx = 5; dx <= 25; dx += 5)
                moves.insert(moves.end(), { { dx, 0 }, { -dx, 0 } });
        moves.insert(moves.end(), { { 0, height }, { 0, -height } });
        bool placed = false;
        for (const auto& [dx, dy] : moves) {
            const Area area = TextArea(c->A + dx, c->B + dy, c->Alignment, c->Words);
            if (fits(area)) {
                c->A += dx;
                c->B += dy;
                texts.Add(area);
                placed = true;
                break;
            }
        }
        // Where no place is free the value is cut short in front of its operand ("12~=VW10");
        // where even that does not fit, the operand stands alone, as without program status.
        const std::size_t equals = c->Words.find('=');
        if (placed || equals == std::string::npos)
            continue;
        const std::string operand = c->Words.substr(equals);
        std::string value = c->Words.substr(0, equals);
        for (;;) {
            if (value.empty()) {
                c->Words = operand.substr(1);
                break;
            }
            value.pop_back();
            const std::string cut = value + "~" + operand;
            const Area area = TextArea(c->A, c->B, c->Alignment, cut);
            if (fits(area)) {
                c->Words = cut;
                texts.Add(area);
                break;
            }
        }
    }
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
        case Kind::Arc:
            target_.Arc(c.A, c.B, c.C, c.D, c.E, c.F, c.G, c.H);
            break;
        case Kind::Square:
            target_.PowerFlowSquare(c.A, c.B, c.C, c.D);
            break;
        case Kind::Live:
            target_.Text(c.A, c.B, c.Alignment, c.Words, platform::Black);
            break;
        }
    }
    calls_.clear();
}

} // namespace quarel::ladder
