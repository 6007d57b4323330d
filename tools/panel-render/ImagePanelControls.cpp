/*
 * Keeps the panel's controls in a map by id, each with its kind, rectangle, range, position and
 * text, and draws them onto a device context in one pass. Create replaces any control with the
 * same id and starts it with range 0..100 and position 0. The setters do nothing for an unknown
 * id, and GetPos then gives 0. Draw paints in ascending id order, so a control with a higher id
 * covers a lower one where they overlap, and it has to be called after the panel is painted for
 * the controls to stand over it.
 */
#include "tools/panel-render/ImagePanelControls.h"

#include <algorithm>

namespace panelrender {

using quarel::panel::PanelControlKind;
using quarel::panel::PanelRect;
using namespace platform;

namespace {

constexpr Colour Face = Rgb(230, 231, 234);
constexpr Colour Edge = Rgb(140, 144, 150);
constexpr Colour Dark = Rgb(90, 94, 100);
constexpr Colour Fill = Rgb(64, 160, 96);

void Box(Dc& dc, int l, int t, int r, int b, Colour fill, Colour edge)
{
    dc.SelectPen({ PenStyle::Solid, 1, edge });
    dc.SelectBrush(Brush::SolidBrush(fill));
    dc.Rectangle(l, t, r, b);
}

// Where a value falls along a span of pixels.
int Along(int value, int min, int max, int from, int span)
{
    // An empty or reversed range puts the value at the start of the span rather than dividing by
    // zero.
    if (max <= min)
        return from;
    const int v = std::clamp(value, min, max);
    // The value is clamped into the range and then scaled with a 64-bit product so that a wide
    // span cannot overflow: value 50 in 0..100, from 10 and span 200 gives 10 + 50*200/100 = 110.
    return from + static_cast<int>(static_cast<long long>(v - min) * span / (max - min));
}

} // namespace

void ImagePanelControls::Create(PanelControlKind kind, int id, const PanelRect& rect, std::string_view text)
{
    controls_[id] = { kind, rect, 0, 100, 0, std::string(text) };
}

void ImagePanelControls::Destroy(int id)
{
    controls_.erase(id);
}

void ImagePanelControls::SetRange(int id, int min, int max)
{
    if (auto it = controls_.find(id); it != controls_.end()) {
        it->second.Min = min;
        it->second.Max = max;
    }
}

void ImagePanelControls::SetPos(int id, int position)
{
    if (auto it = controls_.find(id); it != controls_.end())
        it->second.Position = position;
}

int ImagePanelControls::GetPos(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? 0 : it->second.Position;
}

void ImagePanelControls::SetText(int id, std::string_view text)
{
    if (auto it = controls_.find(id); it != controls_.end())
        it->second.Text = std::string(text);
}

void ImagePanelControls::Draw(Dc& dc) const
{
    dc.SelectFont(Font::FromPointSize(8, "MS Sans Serif"));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Black);
    for (const auto& [id, c] : controls_) {
        const PanelRect& r = c.Rect;
        const int w = r.Right - r.Left;
        const int h = r.Bottom - r.Top;
        switch (c.Kind) {
        case PanelControlKind::Slider: {
            // The track's centre sits 3 pixels above the middle, leaving room under the thumb for
            // the tick marks at mid+12..mid+16.
            const int mid = r.Top + h / 2 - 3;
            Box(dc, r.Left + 6, mid - 2, r.Right - 6, mid + 3, Rgb(200, 202, 206), Edge);
            // The thumb travels inside 6-pixel margins, and the 11-pixel-wide thumb box is centred
            // on x.
            const int x = Along(c.Position, c.Min, c.Max, r.Left + 6, w - 12);
            Box(dc, x - 5, mid - 8, x + 6, mid + 9, Face, Dark);
            for (int k = 0; k <= 4; ++k) {
                // Five ticks mark 0, 1/4, 1/2, 3/4 and all of the track: with w = 112 they fall at
                // Left+6, +32, +58, +84 and +106.
                const int tx = r.Left + 6 + k * (w - 12) / 4;
                dc.SelectPen({ PenStyle::Solid, 1, Dark });
                dc.MoveTo(tx, mid + 12);
                dc.LineTo(tx, mid + 16);
            }
            break;
        }
        case PanelControlKind::Readout:
            Box(dc, r.Left, r.Top, r.Right, r.Bottom, Rgb(248, 248, 248), Edge);
            dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
            // (h - 13) / 2 centres text taken to be 13 pixels tall.
            dc.TextOut(r.Left + 3, r.Top + (h - 13) / 2, c.Text);
            break;
        case PanelControlKind::ScrollBar: {
            Box(dc, r.Left, r.Top, r.Right, r.Bottom, Rgb(214, 216, 220), Edge);
            // The arrow buttons are squares of side h at both ends.
            Box(dc, r.Left, r.Top, r.Left + h, r.Bottom, Face, Edge);
            Box(dc, r.Right - h, r.Top, r.Right, r.Bottom, Face, Edge);
            const int thumb = std::max(8, h);
            // The thumb is at least 8 wide and travels between the arrows, so the span leaves out
            // both arrows and the thumb's width, and at Max the thumb ends at Right - h.
            const int x = Along(c.Position, c.Min, c.Max, r.Left + h, w - 2 * h - thumb);
            Box(dc, x, r.Top + 1, x + thumb, r.Bottom - 1, Rgb(170, 174, 180), Dark);
            break;
        }
        case PanelControlKind::Bar: {
            Box(dc, r.Left, r.Top, r.Right, r.Bottom, Rgb(248, 248, 248), Edge);
            const int x = Along(c.Position, c.Min, c.Max, r.Left + 1, w - 2);
            // At Min, x is Left + 1, so nothing is filled.
            if (x > r.Left + 1)
                dc.FillRect({ r.Left + 1, r.Top + 1, x, r.Bottom - 1 }, Brush::SolidBrush(Fill));
            break;
        }
        case PanelControlKind::Button:
            Box(dc, r.Left, r.Top, r.Right, r.Bottom, Face, Dark);
            dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
            dc.TextOut(r.Left + w / 2, r.Top + (h - 13) / 2, c.Text);
            break;
        }
    }
}

} // namespace panelrender
