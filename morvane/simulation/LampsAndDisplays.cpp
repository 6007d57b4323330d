// Kinds 11 to 13 in RUN: the LED, the seven-segment display and the text display show the
// outputs as they stand; they write nothing.
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <string>

namespace morvane::simulation {

namespace {

bool OutputOn(const scene::MorvaneState& state, int slot)
{
    const scene::ElementTable& elements = state.Elements;
    return state.Io.OutputBitImage.Get(elements.Byte.Get(slot), elements.Bit.Get(slot)) == 1;
}

} // namespace

void RunLed(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const bool round = elements.Shape.Get(slot) == 0;
    std::string name = round ? "LED_R_INA" : "LED_C_INA";
    if (OutputOn(context.State, slot)) {
        const std::string_view colour = ColourWord(elements.Variant.Get(slot));
        name
            = colour.empty() ? std::string() : std::string(round ? "LED_R_" : "LED_C_") + std::string(colour);
    }
    const SlotRect r = RectOf(elements, slot);
    DrawPicture(context, name, r.X1, r.Y1, r.W(), r.H());
}

void RunSevenSegment(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int digits = elements.Aux2.Get(slot);
    if (digits <= 0)
        return;
    const SlotRect r = RectOf(elements, slot);
    const int width = r.W() / digits;
    const int byte = elements.Byte.Get(slot);
    const int bit = elements.Bit.Get(slot);
    for (int d = 0; d < digits; ++d) {
        int value = 0;
        for (int b = 0; b < 4; ++b)
            if (context.State.Io.OutputBitImage.GetAfter(byte, bit, 4 * d + b) == 1)
                value |= 1 << b;
        const std::string name = value <= 9 ? "DISPLAY_" + std::to_string(value)
            : value == 15                   ? "DISPLAY_F"
                                            : "DISPLAY_0";
        DrawPicture(context, name, r.X1 + d * width, r.Y1, width, r.H(), Blit::Opaque);
    }
}

void RunTextDisplay(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const SlotRect r = RectOf(elements, slot);
    DrawPicture(context, OutputOn(context.State, slot) ? "TEXTO_ON" : "TEXTO_OFF", r.X1, r.Y1, r.W(), r.H());
    DrawText(context, r.X1 + r.W() / 2, r.Y1 + r.H() / 2 + 5,
        platform::TextAlign::Center | platform::TextAlign::Baseline, elements.ParamText.Get(slot));
}

} // namespace morvane::simulation
