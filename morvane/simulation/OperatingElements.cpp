// Kinds 1 to 5 in RUN: the switches, push buttons, selectors, keypads and thumbwheels show the
// input bits that the mouse and the mode commands set; they write nothing here.
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <array>
#include <string>

namespace morvane::simulation {

namespace {

struct FirstInput {
    int Byte;
    int Bit;
};

FirstInput FirstInputOf(const scene::ElementTable& elements, int slot)
{
    return { elements.Byte.Get(slot), elements.Bit.Get(slot) };
}

int InputAfter(const scene::MorvaneState& state, FirstInput first, int offset)
{
    return state.Io.InputBitImage.GetAfter(first.Byte, first.Bit, offset);
}

} // namespace

void RunToggleSwitch(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int bit = InputAfter(context.State, FirstInputOf(elements, slot), 0);
    DrawOpaque(context, bit != elements.Option.Get(slot) ? "F1U_ACT" : "F1U", RectOf(elements, slot));
}

void RunPushButton(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const std::string_view colour = ColourWord(elements.Variant.Get(slot));
    std::string name;
    if (!colour.empty()) {
        name = std::string(elements.Shape.Get(slot) == 0 ? "PUL_R_" : "PUL_C_") + std::string(colour);
        if (InputAfter(context.State, FirstInputOf(elements, slot), 0) != elements.Option.Get(slot))
            name += "_ACT";
    }
    DrawOpaque(context, name, RectOf(elements, slot));
}

void RunSelectorSwitch(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const FirstInput first = FirstInputOf(elements, slot);
    const int inputs = elements.Option.Get(slot);
    const int first0 = InputAfter(context.State, first, 0);
    std::string name;
    if (inputs == 1)
        name = first0 == 0 ? "SELECTOR_2_1" : "SELECTOR_2_2";
    else if (inputs == 2)
        name = first0 == 0 ? "SELECTOR_2_2" : "SELECTOR_2_1";
    else if (inputs == 3 || inputs == 4) {
        const int position = elements.Counter.Get(slot);
        if (position >= 0 && position < inputs)
            name = "SELECTOR_4_" + std::to_string(position + 1);
    }
    DrawOpaque(context, name, RectOf(elements, slot));
}

void RunKeypad(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int rows = elements.Aux1.Get(slot);
    const int columns = elements.Aux2.Get(slot);
    if (rows <= 0 || columns <= 0)
        return;
    const SlotRect r = RectOf(elements, slot);
    const int keyWidth = r.W() / columns;
    const int keyHeight = r.H() / rows;
    const FirstInput first = FirstInputOf(elements, slot);
    int key = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++key)
            DrawOpaque(context, InputAfter(context.State, first, key) == 1 ? "F2D" : "F2U",
                r.X1 + column * keyWidth, r.Y1 + row * keyHeight, keyWidth, keyHeight);
}

void RunBcdSwitch(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int digits = elements.Aux2.Get(slot);
    if (digits <= 0)
        return;
    const SlotRect r = RectOf(elements, slot);
    const int digitWidth = r.W() / digits;
    const FirstInput first = FirstInputOf(elements, slot);
    for (int digit = 0; digit < digits; ++digit) {
        int value = 0;
        for (int b = 0; b < 4; ++b)
            if (InputAfter(context.State, first, 4 * digit + b) == 1)
                value |= 1 << b;
        const std::string name = "PRESE_" + std::to_string(value >= 1 && value <= 9 ? value : 0);
        DrawOpaque(context, name, r.X1 + digit * digitWidth, r.Y1, digitWidth, r.H());
    }
}

} // namespace morvane::simulation
