// Kinds 1 to 5 in RUN: the switches, push buttons, selectors, keypads and thumbwheels show the
// input bits that the mouse and the mode commands set, opaque; they write nothing here.
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <string>

namespace morvane::simulation {

namespace {

int InputAfter(const scene::MorvaneState& state, int slot, int offset)
{
    const scene::ElementTable& elements = state.Elements;
    return state.Io.InputBitImage.GetAfter(elements.Byte.Get(slot), elements.Bit.Get(slot), offset);
}

void DrawOverSlot(PaintContext& context, int slot, std::string_view name)
{
    const SlotRect r = RectOf(context.State.Elements, slot);
    DrawPicture(context, name, r.X1, r.Y1, r.W(), r.H(), Blit::Opaque);
}

} // namespace

void RunToggleSwitch(PaintContext& context, int slot)
{
    const bool operated = InputAfter(context.State, slot, 0) != context.State.Elements.Option.Get(slot);
    DrawOverSlot(context, slot, operated ? "F1U_ACT" : "F1U");
}

void RunPushButton(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const std::string_view colour = ColourWord(elements.Variant.Get(slot));
    std::string name;
    if (!colour.empty()) {
        name = std::string(elements.Shape.Get(slot) == 0 ? "PUL_R_" : "PUL_C_") + std::string(colour);
        if (InputAfter(context.State, slot, 0) != elements.Option.Get(slot))
            name += "_ACT";
    }
    DrawOverSlot(context, slot, name);
}

void RunSelectorSwitch(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int inputs = elements.Option.Get(slot);
    const int first = InputAfter(context.State, slot, 0);
    std::string name;
    if (inputs == 1) {
        name = first == 0 ? "SELECTOR_2_1" : "SELECTOR_2_2";
    } else if (inputs == 2) {
        name = first == 0 ? "SELECTOR_2_2" : "SELECTOR_2_1";
    } else if (inputs == 3 || inputs == 4) {
        const int position = elements.Counter.Get(slot);
        if (position >= 0 && position < inputs)
            name = "SELECTOR_4_" + std::to_string(position + 1);
    }
    DrawOverSlot(context, slot, name);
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
    int key = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++key)
            DrawPicture(context, InputAfter(context.State, slot, key) == 1 ? "F2D" : "F2U",
                r.X1 + column * keyWidth, r.Y1 + row * keyHeight, keyWidth, keyHeight, Blit::Opaque);
}

void RunBcdSwitch(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int digits = elements.Aux2.Get(slot);
    if (digits <= 0)
        return;
    const SlotRect r = RectOf(elements, slot);
    const int digitWidth = r.W() / digits;
    for (int digit = 0; digit < digits; ++digit) {
        int value = 0;
        for (int b = 0; b < 4; ++b)
            if (InputAfter(context.State, slot, 4 * digit + b) == 1)
                value |= 1 << b;
        DrawPicture(context, "PRESE_" + std::to_string(value >= 1 && value <= 9 ? value : 0),
            r.X1 + digit * digitWidth, r.Y1, digitWidth, r.H(), Blit::Opaque);
    }
}

} // namespace morvane::simulation
