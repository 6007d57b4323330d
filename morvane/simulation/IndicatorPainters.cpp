// Lamps, seven-segment displays, text displays, user pictures, sound signals, graphic displays
// and potentiometers.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSupport.h"

#include "morvane/render/CDIB.h"

#include <algorithm>
#include <optional>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

// The frame of a picture element whose picture is missing.
constexpr platform::Colour MissingPictureFrame = platform::Rgb(128, 128, 128);

// More digits than the outputs could drive are not drawn.
constexpr int MaxDigits = 64;

// The number display and the number entry keep this size whatever their rectangle.
constexpr int NumberWidth = 90;
constexpr int NumberHeight = 27;

// Where a potentiometer's slide cursor stands along its track of `span` pixels: the word's
// value scaled onto the track, 0 (bipolar: -32768) at the start. Nothing when the track is too
// short or too long for a scale.
std::optional<int> CursorOffset(const PaintedElement& element, int span)
{
    if (element.IsPreview())
        return 0;
    if (span <= 0)
        return std::nullopt;
    const long long word = element.State().Io.AnalogInputWords.Get(element.Column(C::Byte));
    const bool bipolar = element.Column(C::Shape) != 0;
    const long long scale = (bipolar ? 65530 : 32765) / span;
    if (scale <= 0)
        return std::nullopt;
    const long long value = bipolar ? (word >= 32768 ? word - 32768 : word + 32768) : word;
    return Saturate(value / scale);
}

} // namespace

void PaintLamp(PaintContext& context, PaintedElement& element)
{
    const std::string_view colour = ColourWord(element.Column(C::Variant));
    const std::string name = colour.empty()
        ? std::string()
        : (element.Column(C::Shape) == 0 ? "LED_R_" : "LED_C_") + std::string(colour);
    DrawOver(context, element, name);
}

void PaintSevenSegment(PaintContext& context, PaintedElement& element)
{
    const int rows = std::min(element.Column(C::Aux1), MaxDigits);
    const int digits = std::min(element.Column(C::Aux2), MaxDigits);
    if (rows < 1 || digits < 1)
        return;
    const int digitW = element.W() / digits;
    const int digitH = element.H() / rows;
    for (int row = 0; row < rows; ++row)
        for (int digit = 0; digit < digits; ++digit)
            DrawPicture(context, "DISPLAY", Plus(element.X1(), static_cast<long long>(digit) * digitW),
                Plus(element.Y1(), static_cast<long long>(row) * digitH), digitW, digitH, Blit::Opaque);
}

void PaintTextDisplay(PaintContext& context, PaintedElement& element)
{
    DrawOver(context, element, "TEXTO_OFF");
    DrawText(context, Plus(element.X1(), element.W() / 2), Plus(element.Y1(), element.H() / 2 + 5LL),
        platform::TextAlign::Center | platform::TextAlign::Baseline, element.Text(C::ParamText));
}

void PaintUserPicture(PaintContext& context, PaintedElement& element)
{
    context.Dc.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    const int index = element.PictureIndex();
    // Running, a custom element (not a photo) shows its second picture while its bit is on.
    bool second = false;
    if (element.IsRunning() && element.Column(C::Variant) == 0) {
        const scene::PlantIo& io = element.State().Io;
        const scene::BitImage& bits = element.Column(C::Area) == 1 ? io.OutputBitImage : io.InputBitImage;
        second = bits.Get(element.Column(C::Byte), element.Column(C::Bit)) == 1;
    }
    const scene::PictureStore& store = element.State().Pictures;
    const scene::PictureStore::Entry picture = second ? store.Second(index) : store.First(index);
    // A picture that could not be had when the scene was opened (missing, or no picture): the
    // element keeps its place as an empty frame, so that it can be seen, chosen and given a
    // picture again.
    if (!picture && !element.IsPreview()) {
        context.Dc.FrameRect(
            platform::Rect { element.X1(), element.Y1(), element.X2(), element.Y2() }.Normalized(),
            platform::Brush::SolidBrush(MissingPictureFrame));
        return;
    }
    context.Blitter.DrawUserPicture(context.Dc, dynamic_cast<const render::CDIB*>(picture.get()),
        element.X1(), element.Y1(), element.W(), element.H(), element.Column(C::Option) == 1,
        "picture " + std::to_string(index) + (second ? " second" : ""));
}

void PaintSoundSignal(PaintContext& context, PaintedElement& element)
{
    DrawOver(context, element, "SONIDO_OFF");
}

void PaintGraphicDisplay(PaintContext& context, PaintedElement& element)
{
    const int w = element.W();
    const int h = element.H();
    switch (element.Column(C::Option)) {
    case 0:
        DrawOver(context, element, "BARRA", Blit::Opaque);
        break;
    case 1:
        DrawOver(context, element, "BARRA_HOR", Blit::Opaque);
        break;
    case 2:
        DrawOver(context, element, "BARRA_CIR", Blit::Opaque);
        // The resting needle, up to the left, with the context's pen.
        Line(context.Dc, Plus(element.X1(), Permille(w, 500)), Plus(element.Y1(), Permille(h, 950)),
            Plus(element.X1(), Permille(w, 125)), Plus(element.Y1(), Permille(h, 500)));
        break;
    case 3:
        DrawPicture(
            context, "BARRA_NUM", element.X1(), element.Y1(), NumberWidth, NumberHeight, Blit::Opaque);
        break;
    default:
        break;
    }
}

void PaintPotentiometer(PaintContext& context, PaintedElement& element)
{
    const int w = element.W();
    const int h = element.H();
    const int x1 = element.X1();
    const int y1 = element.Y1();
    switch (element.Column(C::Option)) {
    case 0: {
        DrawOver(context, element, "POTENCI", Blit::Opaque);
        const int cursorW = w / 4 + w / 7;
        const int cursorH = h / 7;
        const int m = h / 8;
        const int bottom = Plus(element.Y2(), -static_cast<long long>(m));
        if (const std::optional<int> offset
            = CursorOffset(element, Plus(bottom, -(static_cast<long long>(y1) + m))))
            DrawPicture(context, "POTENCI_CUR", Plus(x1, w / 5),
                Plus(bottom, -static_cast<long long>(*offset) - cursorH / 2), cursorW, cursorH, Blit::Opaque);
        break;
    }
    case 1: {
        DrawOver(context, element, "POTENCI_HOR", Blit::Opaque);
        const int cursorW = w / 7;
        const int cursorH = h / 4 + h / 7;
        const int m = w / 8;
        const int span
            = Plus(Plus(element.X2(), -static_cast<long long>(m)), -(static_cast<long long>(x1) + m));
        if (const std::optional<int> offset = CursorOffset(element, span))
            DrawPicture(context, "POTENCI_CUR_HOR", Plus(Plus(x1, *offset), w / 19),
                Plus(y1, Permille(cursorH, 1050)), cursorW, cursorH, Blit::Opaque);
        break;
    }
    case 2:
        DrawOver(context, element, "POTE_CIR", Blit::Opaque);
        // The resting pointer, down to the left, with the context's pen.
        Line(context.Dc, Plus(x1, Permille(w, 500)), Plus(y1, Permille(h, 575)),
            Plus(x1, Permille(w, 500) - static_cast<long long>(w / 6)), Plus(y1, Permille(h, 750)));
        break;
    case 3:
        DrawPicture(context, "POTE_NUM", x1, y1, NumberWidth, NumberHeight, Blit::Opaque);
        break;
    default:
        break;
    }
}

} // namespace morvane::simulation
