// Tanks, valves and pipes, white-transparent. Valves and pipes keep the fixed sizes the pipe
// network lines up on: valves 30 x 40 (horizontal) or 40 x 30, pipes 10 thick, corners 20 x 20.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PenAndBrush.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSupport.h"

#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/SceneFile.h"

#include <algorithm>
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

// The level picture's last character for level L of capacity K: 0 nearly empty, rising about a
// twelfth of the capacity a step to B, full, and C over the capacity; nothing for a negative
// level.
char LevelMark(double level, double capacity)
{
    static constexpr double Steps[11] = { 0.08, 0.16, 0.25, 0.33, 0.41, 0.5, 0.58, 0.66, 0.75, 0.83, 0.91 };
    if (level >= 1.01 * capacity)
        return 'C';
    if (level < 0)
        return 0;
    int mark = 0;
    while (mark < 11 && level >= Steps[mark] * capacity)
        ++mark;
    return render::FrameMark(mark);
}

void DrawTankText(PaintContext& context, const PaintedElement& element, int level)
{
    DrawText(context, element.X1(), element.Y2(), platform::TextAlign::Left | platform::TextAlign::Top,
        std::to_string(level));
}

// A second-version tank's material: a rectangle in its colour from the tank's floor up to the
// level, under the tank's frame.
void DrawMaterial(
    PaintContext& context, const PaintedElement& element, bool solid, double level, double capacity)
{
    const int w = element.W();
    const int h = element.H();
    const long long floor = static_cast<long long>(element.Y2()) - static_cast<long long>(h / 3.6);
    const long long full = static_cast<long long>(element.Y1()) + h / 15;
    const long long top
        = static_cast<long long>(static_cast<double>(full - floor) / capacity * level + floor);
    const platform::Colour colour = solid ? platform::Rgb(128, 120, 0) : platform::Rgb(0, 0, 255);
    const PenAndBrush objects(
        context.Dc, { platform::PenStyle::Solid, 1, colour }, platform::Brush::SolidBrush(colour));
    context.Dc.Rectangle(Plus(element.X1(), w / 6), Saturate(top),
        Plus(element.X2(), -static_cast<long long>(w / 6)), Saturate(floor));
}

} // namespace

float TankCapacity(const PaintedElement& element)
{
    // A tank holds at least 1: one of 0 (from a scene file) would be full while empty.
    const float capacity = static_cast<float>(scene::SceneFile::LeadingInteger(element.Text(C::FileText)))
        - static_cast<float>(scene::SceneFile::LeadingInteger(element.Text(C::FileText2)));
    return std::max(capacity, 1.0F);
}

void PaintTank(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 4> resting { "DEP_LIQ_6", "DEP_SOL_6", "DEPOSITO_2_LIQ",
        "DEPOSITO_2_SOL" };
    const int style = element.Column(C::Shape);
    if (style < 0 || style > 3)
        return;
    if (!element.IsRunning()) {
        DrawOver(context, element, resting[static_cast<std::size_t>(style)]);
        return;
    }
    const int level = element.Column(C::Counter);
    const double capacity = TankCapacity(element);
    if (style <= 1) {
        const char mark = LevelMark(level, capacity);
        DrawOver(context, element,
            mark ? (style == 0 ? "DEP_LIQ_" : "DEP_SOL_") + std::string(1, mark) : std::string());
    } else {
        DrawMaterial(context, element, style == 3, level, capacity);
        DrawOver(context, element, "Deposito_2");
    }
    if (element.Column(C::Aux5) == 1)
        DrawTankText(context, element, level);
}

void PaintValve(PaintContext& context, PaintedElement& element)
{
    const bool horizontal = element.Column(C::Shape) == 0;
    if (!element.IsRunning()) {
        DrawPicture(context, horizontal ? "VAL_HOR_DES" : "VAL_VER_DES", element.X1(), element.Y1(),
            horizontal ? 30 : 40, horizontal ? 40 : 30);
        return;
    }
    // Open by the user's click, by its output, or by its analog opening; fed by a supply or by
    // liquid that has reached it.
    const bool open = element.Column(C::Speed) == 1
        || (element.Column(C::Variant) == 0
                ? element.State().Io.OutputBitImage.Get(element.Column(C::Byte), element.Column(C::Bit)) == 1
                : element.Column(C::Aux4) >= 1);
    const bool fed = element.Column(C::Aux2) == 1 || element.Column(C::Counter) >= 1;
    const std::string name
        = std::string(horizontal ? "VAL_HOR_" : "VAL_VER_") + (open ? (fed ? "ACT" : "ACT_1") : "DES");
    DrawOver(context, element, name);
}

void PaintPipe(PaintContext& context, PaintedElement& element)
{
    const bool carrying = !element.IsRunning() || element.Column(C::Counter) > 0;
    switch (element.Column(C::Shape)) {
    case 0:
        DrawPicture(context, carrying ? "TUBO_HOR_ON" : "TUBO_HOR_OFF", element.X1(), element.Y1(),
            element.W(), PipeThickness);
        break;
    case 1:
        DrawPicture(context, carrying ? "TUBO_VER_ON" : "TUBO_VER_OFF", element.X1(), element.Y1(),
            PipeThickness, element.H());
        break;
    case 2:
        DrawPicture(context, CornerName(element.Column(C::Orientation), carrying), element.X1(), element.Y1(),
            CornerSize, CornerSize);
        break;
    default:
        break;
    }
}

} // namespace morvane::simulation
