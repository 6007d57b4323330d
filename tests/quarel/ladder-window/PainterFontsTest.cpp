// The texts the painters draw themselves (box titles, pin names, contact and coil symbols),
// measured with the fonts the ladder window draws in: each stands clear of every line, frame and
// arc and of the others. Operand labels are left out: the label canvas places them.
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/ladder/layout/LadderGrid.h"
#include "quarel/ladder/layout/LadderLayoutValues.h"
#include "quarel/ladder/painters/LadderPaintContext.h"
#include "quarel/ladder/painters/LadderPainters.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/window/DcLadderCanvas.h"
#include "quarel/ladder/window/LadderFontSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quarel::ladder;

struct Rect {
    int Left, Top, Right, Bottom; // right and bottom left out

    bool Meets(const Rect& o) const
    {
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
};

// Keeps where each fixed text, line, frame and arc stands, measuring as the window does. A box
// wipes what was drawn inside it before, as its white inside does on the screen.
class PlaceCanvas : public LadderCanvas {
public:
    explicit PlaceCanvas(const LadderCanvas& fonts)
        : fonts_(fonts)
    {
    }

    struct Placed {
        Rect Where;
        std::string Words;
    };
    std::vector<Rect> Strokes;
    std::vector<Placed> Texts;

    void Line(int x1, int y1, int x2, int y2) override
    {
        Strokes.push_back({ std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1 });
    }
    void Box(int left, int top, int right, int bottom) override
    {
        const Rect inside { left + 1, top + 1, right - 1, bottom - 1 };
        std::vector<Rect> kept;
        for (const Rect& s : Strokes) {
            if (!s.Meets(inside)) {
                kept.push_back(s);
                continue;
            }
            // The parts of a wire outside the frame stay.
            if (s.Left < inside.Left)
                kept.push_back({ s.Left, s.Top, inside.Left, s.Bottom });
            if (s.Right > inside.Right)
                kept.push_back({ inside.Right, s.Top, s.Right, s.Bottom });
            if (s.Top < inside.Top)
                kept.push_back({ s.Left, s.Top, s.Right, inside.Top });
            if (s.Bottom > inside.Bottom)
                kept.push_back({ s.Left, inside.Bottom, s.Right, s.Bottom });
        }
        Strokes = kept;
        std::erase_if(Texts, [&](const Placed& t) { return t.Where.Meets(inside); });
        Strokes.push_back({ left, top, right, top + 1 });
        Strokes.push_back({ left, bottom - 1, right, bottom });
        Strokes.push_back({ left, top, left + 1, bottom });
        Strokes.push_back({ right - 1, top, right, bottom });
    }
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int, int) override
    {
        // Counterclockwise from the upper radial is the left half, from the lower the right.
        if (yStart < (top + bottom) / 2)
            Strokes.push_back({ left, top, xStart + 1, bottom });
        else
            Strokes.push_back({ xStart, top, right, bottom });
    }
    void PowerFlowSquare(int, int, int, int) override { }
    void Text(int x, int y, TextAlignment alignment, std::string_view text, platform::Colour) override
    {
        Add(x, y, alignment, text, fonts_.Measure(text));
    }
    void SmallText(int x, int y, TextAlignment alignment, std::string_view text) override
    {
        Add(x, y, alignment, text, fonts_.MeasureSmall(text));
    }
    void Label(int, int, TextAlignment, std::string_view) override { }
    void SmallLabel(int, int, TextAlignment, std::string_view) override { }
    LadderTextSize Measure(std::string_view text) const override { return fonts_.Measure(text); }
    LadderTextSize MeasureSmall(std::string_view text) const override { return fonts_.MeasureSmall(text); }

private:
    void Add(int x, int y, TextAlignment alignment, std::string_view text, LadderTextSize size)
    {
        if (text.find_first_not_of(' ') == std::string_view::npos)
            return;
        const int left = alignment == TextAlignment::Left ? x
            : alignment == TextAlignment::Centre          ? x - size.Width / 2
                                                          : x - size.Width;
        Texts.push_back({ { left, y, left + size.Width, y + size.Height }, std::string(text) });
    }

    const LadderCanvas& fonts_;
};

// Every code the painters draw, in a cell at x = 60 of a rung at the top, measured with the
// window's fonts: a counter's inputs and a bistable's pins on rows of their own. Each that draws
// anything is handed on with what it drew.
void DrawEveryCode(const std::function<void(int code, const PlaceCanvas& canvas)>& look)
{
    platform::Image scratch(1, 1, platform::White);
    platform::Dc dc(scratch);
    const DcLadderCanvas fonts(dc, 0, 0);
    auto plc = std::make_unique<quarel::engine::PlcState>();
    plc->Program.SetLine(0, "CALL   SBR_0");
    plc->Program.SetLine(1, "XXX    VW0, VW2, VW4");
    plc->Program.SetLine(2, "***");
    LadderGrid grid;
    for (int code = 1; code < 600; ++code) {
        LadderLayoutValues values;
        values.BoxColumn = 1;
        values.BoxInputRows = { 0, 1, 2 };
        PlaceCanvas canvas(fonts);
        LadderPaintContext ctx { canvas, *plc, false, grid, values };
        LadderPainters::Draw(ctx, 60, 0, code == codes::Call ? 0 : 1, code);
        if (!canvas.Strokes.empty())
            look(code, canvas);
    }
}

TEST(PainterFonts, EveryTextAPainterDrawsStandsClearOfLinesAndOtherTexts)
{
    int drawn = 0;
    DrawEveryCode([&](int code, const PlaceCanvas& canvas) {
        ++drawn;
        for (std::size_t i = 0; i < canvas.Texts.size(); ++i) {
            const PlaceCanvas::Placed& text = canvas.Texts[i];
            // A pixel clear on either side.
            const Rect room { text.Where.Left - 1, text.Where.Top, text.Where.Right + 1, text.Where.Bottom };
            for (const Rect& s : canvas.Strokes)
                EXPECT_FALSE(room.Meets(s))
                    << "code " << code << ": \"" << text.Words << "\" at " << text.Where.Left << ".."
                    << text.Where.Right << " meets a line at " << s.Left << ".." << s.Right << ", " << s.Top
                    << ".." << s.Bottom;
            for (std::size_t j = i + 1; j < canvas.Texts.size(); ++j)
                EXPECT_FALSE(room.Meets(canvas.Texts[j].Where))
                    << "code " << code << ": \"" << text.Words << "\" meets \"" << canvas.Texts[j].Words
                    << "\"";
        }
    });
    // The painters drew something for every kind of element.
    EXPECT_GT(drawn, 200);
}

// A box's title too wide for its frame, even in the smaller font, takes two lines, split only at
// its last '_' and kept there: CLR_EVENT reads "CLR_" over "EVENT", never "CLR_E" over "VENT".
TEST(PainterFonts, ABoxTitleIsSplitOnlyAtItsUnderscore)
{
    int split = 0;
    DrawEveryCode([&](int code, const PlaceCanvas& canvas) {
        // The texts in a box's frame above its enable's name, top to bottom.
        std::vector<PlaceCanvas::Placed> title;
        for (const PlaceCanvas::Placed& t : canvas.Texts)
            if (t.Where.Left >= 60 + 48 && t.Where.Right <= 60 + 102 && t.Where.Top < 20)
                title.push_back(t);
        std::sort(title.begin(), title.end(),
            [](const auto& a, const auto& b) { return a.Where.Top < b.Where.Top; });
        if (title.size() < 2)
            return;
        ++split;
        ASSERT_EQ(title.size(), 2u) << "code " << code;
        EXPECT_EQ(title[0].Words.back(), '_')
            << "code " << code << ": \"" << title[0].Words << "\" over \"" << title[1].Words << "\"";
        EXPECT_EQ(title[1].Words.find('_'), std::string::npos) << "code " << code;
        if (code == codes::Cevnt) {
            EXPECT_EQ(title[0].Words, "CLR_");
            EXPECT_EQ(title[1].Words, "EVENT");
        }
    });
    EXPECT_GT(split, 0);
}

} // namespace

namespace {

// The window sums a text's width from its characters' where the font measures it so: every text
// measures what the toolkit measures it whole, in either font, asked once or again, however many
// texts were measured before.
TEST(LadderFontSizes, MeasureEachTextAsTheToolkitDoes)
{
    const std::vector<std::string> texts { "VD100", "+1000000107", "-2147483648", "2#1010101010101010",
        "16#7FFFFFFF", "1.000000E+00=VD0", "NAN=VD28", "AVAWATTYLT", "Q0.0", "T37", "Network 1", "Total",
        "TON", "MOV_DW", "fi fl", "\xC3\xA9t\xC3\xA9", "=", "W" };
    LadderFonts fonts;
    for (LadderFontSizes* sizes : { &fonts.Usual(), &fonts.Small() })
        for (int round = 0; round < 2; ++round) {
            for (const std::string& text : texts) {
                const platform::Size whole = sizes->Font().Extent(text);
                const LadderTextSize size = sizes->Of(text);
                EXPECT_EQ(size.Width, whole.cx) << text << " " << round;
                EXPECT_EQ(size.Height, whole.cy) << text << " " << round;
            }
            // Enough texts shaped whole that those kept are let go.
            for (int k = 0; round == 0 && k < 17000; ++k)
                sizes->Of("v" + std::to_string(k));
        }
}

} // namespace
