// Kinds 16 and 17 in RUN: the graphic display shows an analog output word as a bar, a pointer or
// a number; the potentiometer shows the analog input word that the mouse sets. Neither writes a
// word here.
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"
#include "platform/services/CodePage.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace morvane::simulation {

namespace {

constexpr double DegreesToRadians = 0.017453277777777776;

// The two unit characters of columns 1900 and 2000; a code 0 ends the unit.
std::string UnitText(int first, int second)
{
    std::string bytes;
    for (const int code : { first, second }) {
        if (code <= 0 || code > 255)
            break;
        bytes += static_cast<char>(code);
    }
    return platform::TextFromOutside(bytes, platform::CodePage::Windows1250);
}

// The number of a number display or number entry, written at (x1 + 45, y1 + 5).
void DrawNumber(PaintContext& context, int slot, int word)
{
    const SlotRect r = RectOf(context.State.Elements, slot);
    DrawText(context, r.X1 + 45, r.Y1 + 5, platform::TextAlign::Center | platform::TextAlign::Top,
        NumberText(context.State.Elements, slot, word));
}

// A line from (cx, cy) at `angle` degrees (counter-clockwise from the right) of length r.
void DrawPointer(PaintContext& context, int cx, int cy, double angle, int r)
{
    const double radians = angle * DegreesToRadians;
    Line(context.Dc, cx, cy, cx + static_cast<int>(std::trunc(std::cos(radians) * r)),
        cy - static_cast<int>(std::trunc(std::sin(radians) * r)));
}

void RunBar(PaintContext& context, const SlotRect& r, bool vertical, bool bipolar, int s)
{
    const int w = r.W();
    const int h = r.H();
    if (vertical)
        DrawPicture(context, "BARRA_DES", r.X1, r.Y1, w, h);
    else
        DrawPicture(context, "BARRA_DES_HOR", r.X1, r.Y1, w, h, Blit::Opaque);
    const int track = vertical ? h - h / 8 : w - w / 8;
    if (track <= 0)
        return;
    const int scale = (bipolar ? 65530 : 32765) / track;
    if (scale <= 0)
        return;
    const int length = bipolar ? (s + 32765) / scale : (s < 0 ? 0 : s) / scale;
    if (vertical)
        DrawPicture(context, "BARRA_ACT", r.X1 + w / 7, r.Y1 - h / 16 + (h - length),
            w - (w / 3 + w / 6) - w / 7, length);
    else
        DrawPicture(context, "BARRA_ACT_HOR", r.X1 + w / 16, r.Y1 + 2 * (h / 4), length,
            h - (h / 3 + h / 6) - h / 7, Blit::Opaque);
}

void RunMeter(PaintContext& context, const SlotRect& r, bool bipolar, int s)
{
    const int w = r.W();
    const int h = r.H();
    DrawPicture(context, "BARRA_CIR", r.X1, r.Y1, w, h, Blit::Opaque);
    const int whole = bipolar ? -(s / 546 + 90) : -((s < 0 ? 0 : s) / 273 + 30);
    const float angle = static_cast<float>(whole) - 180.0F;
    int radius = Permille(w, 425);
    if (radius > h)
        radius = h;
    DrawPointer(context, r.X1 + Permille(w, 500), r.Y1 + Permille(h, 950), angle, radius);
}

// The slide cursor at the word's value; nothing beyond the face for a track without length.
void RunSlide(PaintContext& context, const SlotRect& r, bool vertical, bool bipolar, int word)
{
    const int w = r.W();
    const int h = r.H();
    DrawPicture(context, vertical ? "POTENCI" : "POTENCI_HOR", r.X1, r.Y1, w, h, Blit::Opaque);
    const int value = bipolar ? (word >= 32768 ? word - 32768 : word + 32768) : word;
    if (vertical) {
        const int m = h / 8;
        const int span = (r.Y2 - m) - (r.Y1 + m);
        const int scale = span > 0 ? (bipolar ? 65520 : 32765) / span : 0;
        if (scale <= 0)
            return;
        const int height = h / 7;
        DrawPicture(context, "POTENCI_CUR", r.X1 + w / 5, (r.Y2 - m) - value / scale - height / 2,
            w / 4 + w / 7, height, Blit::Opaque);
    } else {
        const int m = w / 8;
        const int span = (r.X2 - m) - (r.X1 + m);
        const int scale = span > 0 ? (bipolar ? 65520 : 32765) / span : 0;
        if (scale <= 0)
            return;
        const int height = h / 4 + h / 7;
        DrawPicture(context, "POTENCI_CUR_HOR", r.X1 + value / scale + w / 19, r.Y1 + Permille(height, 1050),
            w / 7, height, Blit::Opaque);
    }
}

void RunKnob(PaintContext& context, const SlotRect& r, bool bipolar, int word)
{
    const int w = r.W();
    const int h = r.H();
    DrawPicture(context, "POTE_CIR", r.X1, r.Y1, w, h, Blit::Opaque);
    context.State.Edit.RotaryDragPoint = {};
    // Past the sweep's end the pointer stays at its end stop.
    int a;
    if (bipolar) {
        const int value = word >= 32768 ? word - 32768 : word + 32768;
        a = 225 + (value < 65520 ? value : 65520) / 242;
    } else {
        a = 225 + (word < 32760 ? word : 32760) / 121;
    }
    if (a < -45)
        a = -45;
    DrawPointer(context, r.X1 + Permille(w, 500), r.Y1 + Permille(h, 575), 90.0 - a, w / 5);
}

} // namespace

std::string NumberText(const scene::ElementTable& elements, int slot, int word)
{
    int v = SignedWord(word);
    if (elements.Shape.Get(slot) == 0 && v < 0)
        v = 0;
    char text[64];
    const int rawUpper = elements.Area.Get(slot);
    if (rawUpper == 0) {
        std::snprintf(text, sizeof text, "%5d", v);
        return text;
    }
    const float rU = static_cast<float>(rawUpper);
    const float rL = static_cast<float>(elements.Bit.Get(slot));
    const float vU = static_cast<float>(elements.Aux3.Get(slot));
    const float vL = static_cast<float>(elements.Aux4.Get(slot));
    // Equal raw limits draw no line: the value at the upper limit is shown.
    const float f = rL == rU ? vU : vU + (static_cast<float>(v) - rU) * (vL - vU) / (rL - rU);
    std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(f));
    return text + UnitText(elements.Aux1.Get(slot), elements.Aux2.Get(slot));
}

void RunGraphicDisplay(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int word = context.State.Io.AnalogOutputWords.Get(elements.Byte.Get(slot));
    const bool bipolar = elements.Shape.Get(slot) != 0;
    const SlotRect r = RectOf(elements, slot);
    switch (elements.Option.Get(slot)) {
    case 0:
        RunBar(context, r, true, bipolar, SignedWord(word));
        break;
    case 1:
        RunBar(context, r, false, bipolar, SignedWord(word));
        break;
    case 2:
        RunMeter(context, r, bipolar, SignedWord(word));
        break;
    case 3:
        DrawPicture(context, "BARRA_NUM", r.X1, r.Y1, 90, 27, Blit::Opaque);
        DrawNumber(context, slot, word);
        break;
    default:
        break;
    }
}

void RunPotentiometer(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int word = context.State.Io.AnalogInputWords.Get(elements.Byte.Get(slot));
    const bool bipolar = elements.Shape.Get(slot) != 0;
    const SlotRect r = RectOf(elements, slot);
    switch (elements.Option.Get(slot)) {
    case 0:
        RunSlide(context, r, true, bipolar, word);
        break;
    case 1:
        RunSlide(context, r, false, bipolar, word);
        break;
    case 2:
        RunKnob(context, r, bipolar, word);
        break;
    case 3:
        DrawPicture(context, "POTE_NUM", r.X1, r.Y1, 90, 27, Blit::Opaque);
        DrawNumber(context, slot, word);
        break;
    default:
        break;
    }
}

} // namespace morvane::simulation
