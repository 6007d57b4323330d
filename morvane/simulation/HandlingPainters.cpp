// Vacuum cups, grippers, machines and rotary actuators (kind 19 from subtype 100), all
// white-transparent over the element's rectangle.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include <array>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

struct SensorPlace {
    int k; // realistic style: the picture SENSOR_GIRO<k>
    int dx; // thousandths of w
    int dy; // thousandths of h
};

// By arm position: the symbol style's home and end sensors, then the realistic style's.
struct RotarySensors {
    SensorPlace symbolHome;
    SensorPlace symbolEnd;
    SensorPlace home;
    SensorPlace end;
};

constexpr std::array<RotarySensors, 4> RotarySensorPlaces { {
    { { 0, 275, 866 }, { 0, 630, 866 }, { 1, 40, 475 }, { 2, 770, 475 } },
    { { 0, 630, 45 }, { 0, 275, 45 }, { 4, 780, 220 }, { 3, 60, 220 } },
    { { 0, 45, 630 }, { 0, 45, 275 }, { 6, 220, 780 }, { 5, 220, 60 } },
    { { 0, 866, 275 }, { 0, 866, 630 }, { 7, 475, 60 }, { 8, 475, 780 } },
} };

void PaintRotarySensor(PaintContext& context, const PaintedElement& e, bool realistic, int arm, bool end)
{
    const RotarySensors& places = RotarySensorPlaces[static_cast<std::size_t>(arm)];
    const int w = e.W();
    const int h = e.H();
    if (!realistic) {
        const SensorPlace& p = end ? places.symbolEnd : places.symbolHome;
        DrawPicture(context, "DET_MAG_OFF", Plus(e.X1(), Permille(w, p.dx)), Plus(e.Y1(), Permille(h, p.dy)),
            Permille(w, 100), Permille(h, 100));
        return;
    }
    const SensorPlace& p = end ? places.end : places.home;
    // Arm positions 0 and 1 stand their sensors upright, 2 and 3 lay them across.
    const bool upright = arm <= 1;
    DrawPicture(context, "SENSOR_GIRO" + std::to_string(p.k) + "_OFF", Plus(e.X1(), Permille(w, p.dx)),
        Plus(e.Y1(), Permille(h, p.dy)), Permille(w, upright ? 175 : 300), Permille(h, upright ? 300 : 175));
}

} // namespace

void PaintSuctionCup(PaintContext& context, PaintedElement& element)
{
    DrawOver(context, element, element.Column(C::Orientation) == 0 ? "VENTOSA_OFF" : "VENTOSAII_OFF");
}

void PaintGripper(PaintContext& context, PaintedElement& element)
{
    DrawOver(context, element, element.Column(C::Orientation) == 0 ? "PINZA_ELE_ABI" : "PINZA_NEU_ABI");
}

void PaintMachine(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 7> machines { "Taladro", "Sierra_1", "Sierra_2", "Agitador",
        "Bomba", "Ventilador", "Compresor" };
    const int machine = element.Column(C::Orientation);
    const std::string name = machine >= 0 && machine < 7
        ? std::string(machines[static_cast<std::size_t>(machine)]) + "_OFF"
        : std::string();
    DrawOver(context, element, name);
}

void PaintRotaryActuator(PaintContext& context, PaintedElement& element)
{
    const int subtype = element.Column(C::Variant);
    const bool symbol = subtype == 210 || subtype == 220;
    const bool realistic = subtype == 230 || subtype == 240;
    if (!symbol && !realistic)
        return;
    const int arm = element.Column(C::Orientation);
    const std::string_view word = SideWord(arm);
    if (!word.empty())
        DrawOver(context, element, (realistic ? "GIROII_" : "GIRO_") + std::string(word) + "_1");
    if (word.empty())
        return;
    if (element.Column(C::Option) == 1)
        PaintRotarySensor(context, element, realistic, arm, false);
    if (element.Column(C::Aux1) == 1)
        PaintRotarySensor(context, element, realistic, arm, true);
}

} // namespace morvane::simulation
