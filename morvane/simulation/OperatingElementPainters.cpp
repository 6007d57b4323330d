// Toggle switches, push buttons, selector switches, keypads and BCD thumbwheel switches, all
// drawn opaque.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include <algorithm>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

// More cells than a keypad's inputs could ever name are not drawn.
constexpr int MaxCells = 64;

// A grid of `rows` x `columns` cells over the element, row by row from its top-left corner,
// each cell the picture `nameOf(index)` chose; the cell size is taken once, so a remainder
// stays unpainted at the right and bottom. Rows or columns below 1 draw nothing.
template <typename NameOf>
void DrawGrid(PaintContext& context, const PaintedElement& element, int rows, int columns, NameOf nameOf)
{
    if (rows < 1 || columns < 1)
        return;
    rows = std::min(rows, MaxCells);
    columns = std::min(columns, MaxCells);
    const int cellW = element.W() / columns;
    const int cellH = element.H() / rows;
    int index = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++index)
            DrawPicture(context, nameOf(index), Plus(element.X1(), static_cast<long long>(column) * cellW),
                Plus(element.Y1(), static_cast<long long>(row) * cellH), cellW, cellH, Blit::Opaque);
}

} // namespace

void PaintToggleSwitch(PaintContext& context, PaintedElement& element)
{
    DrawOver(context, element, "F1U", Blit::Opaque);
}

void PaintPushButton(PaintContext& context, PaintedElement& element)
{
    const std::string_view colour = ColourWord(element.Column(C::Variant));
    const std::string name = colour.empty()
        ? std::string()
        : (element.Column(C::Shape) == 0 ? "PUL_R_" : "PUL_C_") + std::string(colour);
    DrawOver(context, element, name, Blit::Opaque);
}

void PaintSelectorSwitch(PaintContext& context, PaintedElement& element)
{
    DrawOver(
        context, element, element.Column(C::Option) <= 2 ? "SELECTOR_2_1" : "SELECTOR_4_1", Blit::Opaque);
}

void PaintKeypad(PaintContext& context, PaintedElement& element)
{
    DrawGrid(context, element, element.Column(C::Aux1), element.Column(C::Aux2), [](int) { return "F2U"; });
}

void PaintBcdSwitch(PaintContext& context, PaintedElement& element)
{
    DrawGrid(context, element, element.Column(C::Aux1), element.Column(C::Aux2),
        [](int) { return "PRESELECTOR"; });
}

} // namespace morvane::simulation
