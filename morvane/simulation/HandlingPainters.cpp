// Vacuum cups, grippers, machines and rotary actuators (kind 19 from subtype 100), all
// white-transparent over the element's rectangle.
#include "morvane/simulation/ActuatorOutputs.h"
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSupport.h"

#include <algorithm>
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

void PaintRotarySensor(
    PaintContext& context, const PaintedElement& e, bool realistic, int arm, bool end, bool detecting)
{
    const RotarySensors& places = RotarySensorPlaces[static_cast<std::size_t>(arm)];
    const int w = e.W();
    const int h = e.H();
    if (!realistic) {
        const SensorPlace& p = end ? places.symbolEnd : places.symbolHome;
        DrawPicture(context, detecting ? "DET_MAG_ON" : "DET_MAG_OFF", Plus(e.X1(), Permille(w, p.dx)),
            Plus(e.Y1(), Permille(h, p.dy)), Permille(w, 100), Permille(h, 100));
        return;
    }
    const SensorPlace& p = end ? places.end : places.home;
    // Arm positions 0 and 1 stand their sensors upright, 2 and 3 lay them across.
    const bool upright = arm <= 1;
    DrawPicture(context, "SENSOR_GIRO" + std::to_string(p.k) + (detecting ? "_ON" : "_OFF"),
        Plus(e.X1(), Permille(w, p.dx)), Plus(e.Y1(), Permille(h, p.dy)), Permille(w, upright ? 175 : 300),
        Permille(h, upright ? 300 : 175));
}

// Running, whether the element's valve holds it on: the cup sucks, the gripper is closed.
bool LatchedOn(const PaintedElement& e)
{
    return e.IsRunning() && e.State().Elements.ExtendLatch.Get(e.Slot()) == 1;
}

enum class RotaryStyle { None, Symbol, Realistic };

RotaryStyle RotaryStyleOf(int subtype)
{
    if (subtype == 210 || subtype == 220)
        return RotaryStyle::Symbol;
    if (subtype == 230 || subtype == 240)
        return RotaryStyle::Realistic;
    return RotaryStyle::None;
}

// The full angle of the arm: 90 degrees in the symbol style, 170 in the realistic one.
int FullAngle(RotaryStyle style)
{
    return style == RotaryStyle::Symbol ? 90 : 170;
}

} // namespace

void PaintSuctionCup(PaintContext& context, PaintedElement& element)
{
    const bool symbol = element.Column(C::Orientation) == 0;
    const bool on = LatchedOn(element);
    DrawOver(context, element,
        symbol ? (on ? "VENTOSA_ON" : "VENTOSA_OFF") : (on ? "VENTOSAII_ON" : "VENTOSAII_OFF"));
}

void PaintGripper(PaintContext& context, PaintedElement& element)
{
    const bool electric = element.Column(C::Orientation) == 0;
    const bool closed = LatchedOn(element);
    DrawOver(context, element,
        electric ? (closed ? "PINZA_ELE_CER" : "PINZA_ELE_ABI")
                 : (closed ? "PINZA_NEU_CER" : "PINZA_NEU_ABI"));
}

void PaintMachine(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 7> machines { "Taladro", "Sierra_1", "Sierra_2", "Agitador",
        "Bomba", "Ventilador", "Compresor" };
    const int machine = element.Column(C::Orientation);
    bool runs = false;
    if (element.IsRunning())
        runs = element.Column(C::Area) == 0 ? UsedOutputs(element.State(), element.Slot()).First == 1
                                            : LatchedOn(element);
    const std::string name = machine >= 0 && machine < 7
        ? std::string(machines[static_cast<std::size_t>(machine)]) + (runs ? "_ON" : "_OFF")
        : std::string();
    DrawOver(context, element, name);
}

void PaintRotaryArm(PaintContext& context, PaintedElement& element, bool tile)
{
    const RotaryStyle style = RotaryStyleOf(element.Column(C::Variant));
    const std::string_view word = SideWord(element.Column(C::Orientation));
    if (style == RotaryStyle::None || word.empty())
        return;
    if (tile) {
        DrawOver(context, element, BackgroundTileName(element.State().Settings.BackgroundColour));
    }
    // Frame n shows the angles from 10 (n - 1) on; the last frame takes the full angle too.
    int frame = 1;
    if (element.IsRunning()) {
        const int angle = element.Column(C::Counter);
        const int last = style == RotaryStyle::Symbol ? 9 : 17;
        frame = angle >= 0 && angle <= FullAngle(style) ? std::min(angle / 10 + 1, last) : 0;
    }
    const std::string name = frame == 0 ? std::string()
                                        : (style == RotaryStyle::Realistic ? "GIROII_" : "GIRO_")
            + std::string(word) + "_" + std::to_string(frame);
    DrawOver(context, element, name);
}

void PaintRotarySensors(PaintContext& context, PaintedElement& element)
{
    const RotaryStyle style = RotaryStyleOf(element.Column(C::Variant));
    const int arm = element.Column(C::Orientation);
    if (style == RotaryStyle::None || arm < 0 || arm > 3)
        return;
    const int angle = element.Column(C::Counter);
    const bool realistic = style == RotaryStyle::Realistic;
    if (element.Column(C::Option) == 1)
        PaintRotarySensor(context, element, realistic, arm, false, element.IsRunning() && angle == 0);
    if (element.Column(C::Aux1) == 1)
        PaintRotarySensor(
            context, element, realistic, arm, true, element.IsRunning() && angle == FullAngle(style));
}

void PaintRotaryActuator(PaintContext& context, PaintedElement& element)
{
    // While a symbol-style arm turns, the scene's background covers what lies under it.
    const int angle = element.Column(C::Counter);
    const bool tile = element.IsRunning() && RotaryStyleOf(element.Column(C::Variant)) == RotaryStyle::Symbol
        && angle >= 2 && angle <= 80;
    PaintRotaryArm(context, element, tile);
    PaintRotarySensors(context, element);
}

} // namespace morvane::simulation
