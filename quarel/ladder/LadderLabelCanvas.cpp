#include "quarel/ladder/LadderLabelCanvas.h"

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

// The areas taken, each with the label it belongs to (-1 for none), kept by the squares of the
// drawing they reach into, so that a label is tried against its neighbours alone.
class TakenAreas {
public:
    using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

    explicit TakenAreas(int gap)
        : gap_(gap)
    {
    }

    void Add(const Area& area, int owner = -1)
    {
        for (int sx = SquareOf(area[0] - gap_); sx <= SquareOf(area[2] + gap_); ++sx)
            for (int sy = SquareOf(area[1]); sy <= SquareOf(area[3]); ++sy)
                squares_[{ sx, sy }].push_back(areas_.size());
        areas_.push_back({ area, owner });
    }

    // Free of every area but those of the label `owner`.
    bool Free(const Area& area, int owner = -1) const
    {
        for (int sx = SquareOf(area[0] - gap_); sx <= SquareOf(area[2] + gap_); ++sx)
            for (int sy = SquareOf(area[1]); sy <= SquareOf(area[3]); ++sy) {
                const auto it = squares_.find({ sx, sy });
                if (it == squares_.end())
                    continue;
                for (const std::size_t k : it->second) {
                    const auto& [t, of] = areas_[k];
                    if (owner >= 0 && of == owner)
                        continue;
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
    std::vector<std::pair<Area, int>> areas_;
    std::map<std::pair<int, int>, std::vector<std::size_t>> squares_;
};

} // namespace

void LadderLabelCanvas::Flush(int foot)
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
        case Kind::Small:
            texts.Add(TextArea(c.A, c.B, c.Alignment, c.Words, c.What == Kind::Small));
            break;
        case Kind::Label:
            break;
        }
    }
    // Each label's operand keeps the place where it stands without program status: no other
    // label moves into it, so an operand whose value finds no room always has it.
    std::vector<Call*> labels;
    for (Call& c : calls_)
        if (c.What == Kind::Label)
            labels.push_back(&c);
    const auto operandOf = [](const std::string& words) {
        const std::size_t equals = words.find('=');
        return equals == std::string::npos ? words : words.substr(equals + 1);
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Call& c = *labels[i];
        texts.Add(TextArea(c.A, c.B, c.Alignment, operandOf(c.Words), false), static_cast<int>(i));
    }
    // Within the rung, right of the rail, over nothing else.
    const auto fits = [&](const Area& area, int owner) {
        return area[1] >= top_ && area[3] <= foot && area[0] > RailX && elements.Free(area)
            && texts.Free(area, owner);
    };
    // Tries the words at the label's place moved by each of `moves`; true when one is free.
    const auto tryPlace = [&](Call& c, int owner, const std::string& words, bool small,
                              const std::vector<std::pair<int, int>>& moves) {
        for (const auto& [dx, dy] : moves) {
            const Area area = TextArea(c.A + dx, c.B + dy, c.Alignment, words, small);
            if (fits(area, owner)) {
                c.A += dx;
                c.B += dy;
                c.Words = words;
                c.Small = small;
                texts.Add(area, owner);
                return true;
            }
        }
        return false;
    };
    // A label centred over its element may slide along it by up to half a cell; any label may
    // move a line down or up.
    const auto movesOf = [&](const Call& c, const std::string& words, bool small) {
        const int height = small ? target_.MeasureSmall(words).Height : target_.Measure(words).Height;
        std::vector<std::pair<int, int>> moves;
        if (c.Alignment == TextAlignment::Centre)
            for (int dx = 1; dx <= 25; ++dx)
                moves.insert(moves.end(), { { dx, 0 }, { -dx, 0 } });
        moves.insert(moves.end(), { { 0, height }, { 0, -height } });
        return moves;
    };
    const std::vector<std::pair<int, int>> stay { { 0, 0 } };
    // Labels that fit where they stand keep their place; the others then find one.
    std::vector<int> rest;
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!tryPlace(*labels[i], static_cast<int>(i), labels[i]->Words, false, stay))
            rest.push_back(static_cast<int>(i));
    for (const int i : rest) {
        Call& c = *labels[static_cast<std::size_t>(i)];
        const std::string operand = operandOf(c.Words);
        // A live value moves with its operand or is left out, never cut: a number cut short
        // reads as another number.
        if (operand.size() != c.Words.size()
            && (tryPlace(c, i, c.Words, false, movesOf(c, c.Words, false))
                || tryPlace(c, i, operand, false, stay)))
            continue;
        // An operand with no room in the usual font, a long constant, is drawn whole in the
        // smaller one where it stands, or moved.
        if (tryPlace(c, i, operand, true, stay) || tryPlace(c, i, operand, false, movesOf(c, operand, false))
            || tryPlace(c, i, operand, true, movesOf(c, operand, true)))
            continue;
        // Nowhere free: the operand stands where it stands without program status.
        c.Words = operand;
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
