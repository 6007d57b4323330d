// Tanks, valves and pipes, white-transparent. Valves and pipes keep the fixed sizes the pipe
// network lines up on: valves 30 x 40 (horizontal) or 40 x 30, pipes 10 thick, corners 20 x 20.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include <array>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

constexpr int PipeThickness = 10;
constexpr int CornerSize = 20;

// A corner's picture by orientation (column 2300), carrying liquid or empty.
std::string CornerName(int orientation, bool carrying)
{
    if (orientation < 0 || orientation > 3)
        return {};
    return "CODO_" + std::to_string(orientation + 1) + (carrying ? "_ON" : "_OFF");
}

} // namespace

void PaintTank(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 4> styles { "DEP_LIQ_6", "DEP_SOL_6", "DEPOSITO_2_LIQ",
        "DEPOSITO_2_SOL" };
    const int style = element.Column(C::Shape);
    DrawOver(context, element,
        style >= 0 && style < 4 ? styles[static_cast<std::size_t>(style)] : std::string_view {});
}

void PaintValve(PaintContext& context, PaintedElement& element)
{
    const bool horizontal = element.Column(C::Shape) == 0;
    DrawPicture(context, horizontal ? "VAL_HOR_DES" : "VAL_VER_DES", element.X1(), element.Y1(),
        horizontal ? 30 : 40, horizontal ? 40 : 30);
}

void PaintPipe(PaintContext& context, PaintedElement& element)
{
    switch (element.Column(C::Shape)) {
    case 0:
        DrawPicture(context, "TUBO_HOR_ON", element.X1(), element.Y1(), element.W(), PipeThickness);
        break;
    case 1:
        DrawPicture(context, "TUBO_VER_ON", element.X1(), element.Y1(), PipeThickness, element.H());
        break;
    case 2:
        DrawPicture(context, CornerName(element.Column(C::Orientation), true), element.X1(), element.Y1(),
            CornerSize, CornerSize);
        break;
    default:
        break;
    }
}

} // namespace morvane::simulation
