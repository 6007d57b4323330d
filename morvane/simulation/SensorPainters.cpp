// Limit switches, proximity sensors, light barriers, reflective sensors and analog distance
// sensors, all white-transparent. The side (column 2300) puts its word in the picture names; a
// sensor's actuated picture is its rest picture's name with "_ACT".
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PenAndBrush.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSupport.h"

#include <array>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
constexpr platform::Colour ZoneGrey = platform::Rgb(192, 192, 192);

std::string Actuated(const std::string& name, bool actuated)
{
    return actuated && !name.empty() ? name + "_ACT" : name;
}

// The picture of a side-dependent name: "FC_" + "DER" and so on; nothing for a side outside 0-3.
std::string Sided(std::string_view prefix, int side)
{
    const std::string_view word = SideWord(side);
    return word.empty() ? std::string() : std::string(prefix) + std::string(word);
}

// The picture that serves a pair of sides: the first name for sides 0 and 1, the second for 2
// and 3.
std::string ByAxis(int side, std::string_view across, std::string_view upright)
{
    if (side == 0 || side == 1)
        return std::string(across);
    if (side == 2 || side == 3)
        return std::string(upright);
    return {};
}

// A sensor's picture: in the symbol view one picture for sides 0 and 1 and one for 2 and 3; in
// the realistic view (column 2400 = 1) one per sensing kind (column 2100) and side.
template <std::size_t N>
std::string SensorName(const PaintedElement& element, std::string_view across, std::string_view upright,
    const std::array<std::string_view, N>& realistic)
{
    const int side = element.Column(C::Orientation);
    if (element.Column(C::Variant) != 1)
        return ByAxis(side, across, upright);
    const int sensing = element.Column(C::Aux3);
    return sensing >= 0 && sensing < static_cast<int>(N)
        ? Sided(realistic[static_cast<std::size_t>(sensing)], side)
        : std::string();
}

// Running, a digital sensor is actuated while its input differs from its contact's rest value.
bool DigitalActuated(const PaintedElement& element)
{
    if (!element.IsRunning())
        return false;
    const int rest = element.Column(C::Option) == 0 ? 0 : 1;
    return element.State().Io.InputBitImage.Get(element.Column(C::Byte), element.Column(C::Bit)) != rest;
}

// The red beam of light barriers and reflective sensors: from the middle of the element's edge
// on its side, d pixels out.
void DrawBeam(PaintContext& context, const PaintedElement& element)
{
    const int d = element.Column(C::Aux4);
    const int xm = Plus(element.X1(), element.W() / 2);
    const int ym = Plus(element.Y1(), element.H() / 2);
    const PenAndBrush pen(context.Dc, { platform::PenStyle::Solid, 2, Red });
    switch (element.Column(C::Orientation)) {
    case 0:
        Line(context.Dc, element.X2(), ym, Plus(element.X2(), d), ym);
        break;
    case 1:
        Line(context.Dc, element.X1(), ym, Plus(element.X1(), -static_cast<long long>(d)), ym);
        break;
    case 2:
        Line(context.Dc, xm, element.Y1(), xm, Plus(element.Y1(), -static_cast<long long>(d)));
        break;
    case 3:
        Line(context.Dc, xm, element.Y2(), xm, Plus(element.Y2(), d));
        break;
    default:
        break;
    }
}

// The grey sensing zone beside the sensing side, `depth` deep; `inset` narrows it from both ends
// (0 for a proximity sensor, a quarter of the element for an analog sensor).
void DrawZone(PaintContext& context, const PaintedElement& element, int insetW, int insetH)
{
    const long long d = element.Column(C::Aux4);
    const long long x1 = element.X1();
    const long long y1 = element.Y1();
    const long long x2 = element.X2();
    const long long y2 = element.Y2();
    const PenAndBrush objects(
        context.Dc, { platform::PenStyle::Solid, 2, ZoneGrey }, platform::Brush::SolidBrush(ZoneGrey));
    const auto zone = [&](long long l, long long t, long long r, long long b) {
        context.Dc.Rectangle(Saturate(l), Saturate(t), Saturate(r), Saturate(b));
    };
    switch (element.Column(C::Orientation)) {
    case 0:
        zone(x2, y1 + insetH + 1, x2 + d, y2 - insetH);
        break;
    case 1:
        zone(x1 - d, y1 + insetH + 1, x1, y2 - insetH);
        break;
    case 2:
        zone(x1 + insetW + 1, y1 - d, x2 - insetW, y1);
        break;
    case 3:
        zone(x1 + insetW + 1, y2, x2 - insetW, y2 + d);
        break;
    default:
        break;
    }
}

// The analog sensor's red arrow across its picture.
void DrawArrow(PaintContext& context, const PaintedElement& element)
{
    const int w = element.W();
    const int h = element.H();
    const int x1 = element.X1();
    const int y1 = element.Y1();
    const int tipX = Plus(element.X2(), -static_cast<long long>(w / 4));
    const PenAndBrush pen(context.Dc, { platform::PenStyle::Solid, 1, Red });
    platform::Dc& dc = context.Dc;
    dc.MoveTo(Plus(x1, w / 4), element.Y2());
    dc.LineTo(tipX, y1);
    dc.LineTo(Plus(tipX, -static_cast<long long>(w / 8)), Plus(y1, h / 8));
    Line(dc, tipX, y1, Plus(tipX, -static_cast<long long>(w / 20)), Plus(y1, h / 5));
}

} // namespace

void PaintLimitSwitch(PaintContext& context, PaintedElement& element)
{
    const int side = element.Column(C::Orientation);
    const std::string name = Sided(element.Column(C::Variant) == 1 ? "FINAL_CARRERA1_" : "FC_", side);
    if (element.IsRunning()) {
        DrawOver(context, element, BackgroundTileName(element.State().Settings.BackgroundColour));
    }
    DrawOver(context, element, Actuated(name, DigitalActuated(element)));
}

void PaintProximitySensor(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 3> realistic { "DETE1_", "DETE2_", "DETE3_" };
    const std::string name = SensorName(element, "DETE_DER_IZQ", "DETE_ARR_ABA", realistic);
    if (element.IsRunning())
        DrawZone(context, element, 0, 0);
    DrawOver(context, element, Actuated(name, DigitalActuated(element)));
}

void PaintLightBarrier(PaintContext& context, PaintedElement& element)
{
    const int side = element.Column(C::Orientation);
    const bool realistic = element.Column(C::Variant) == 1;
    const std::string emitter = Sided(realistic ? "BARRE2_E_" : "BARRE_E_", side);
    // The symbol view's receiver faces back across the gap.
    static constexpr int Opposite[4] = { 1, 0, 3, 2 };
    const std::string receiver = side >= 0 && side < 4
        ? (realistic ? Sided("BARRE2_R_", side) : Sided("BARRE_R_", Opposite[side]))
        : std::string();
    const bool actuated = DigitalActuated(element);

    if (element.IsPreview()) {
        DrawOver(context, element, emitter);
        return;
    }
    if (element.IsRest())
        DrawOver(context, element, emitter);
    DrawBeam(context, element);
    if (element.IsRunning())
        DrawOver(context, element, Actuated(emitter, actuated));
    const long long d = element.Column(C::Aux4);
    const long long w = element.W();
    const long long h = element.H();
    long long x = element.X1();
    long long y = element.Y1();
    switch (side) {
    case 0:
        x += d + w;
        break;
    case 1:
        x -= d + w;
        break;
    case 2:
        y -= d + h;
        break;
    case 3:
        y += d + h;
        break;
    default:
        break;
    }
    DrawPicture(context, Actuated(receiver, actuated), Saturate(x), Saturate(y), element.W(), element.H());
}

void PaintReflectiveSensor(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 3> styles { "BARRE_R_", "BARRE3_", "BARRE2_E_" };
    const int style = element.Column(C::Variant);
    const std::string name = style >= 0 && style < 3
        ? Sided(styles[static_cast<std::size_t>(style)], element.Column(C::Orientation))
        : std::string();
    if (!element.IsPreview())
        DrawBeam(context, element);
    DrawOver(context, element, Actuated(name, DigitalActuated(element)));
}

void PaintAnalogSensor(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 4> realistic { "DETE1_", "DETE2_", "BARRE2_E_", "DETE3_" };
    const std::string name = SensorName(element, "DETE_ANA_DER_IZQ", "DETE_ANA_ARR_ABA", realistic);
    bool actuated = false;
    if (element.IsRunning()) {
        DrawZone(context, element, element.W() / 4, element.H() / 4);
        actuated = element.State().Io.AnalogInputWords.Get(element.Column(C::Byte)) > 0;
    }
    DrawOver(context, element, Actuated(name, actuated));
    DrawArrow(context, element);
}

} // namespace morvane::simulation
