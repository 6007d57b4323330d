// Kind 19 below subtype 100: pneumatic cylinders and axes, electric axes and aluminium profiles,
// all white-transparent, each followed by its position sensors.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSupport.h"

#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/ElementParams.h"
#include "morvane/scene/ElementType.h"

#include <algorithm>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

// The frame of a symbol view's eleven-picture series for a stroke: 1 for 0-9, 2 for 10-19 ...
// A for 90-99 and B from 100 on.
int SymbolFrame(int stroke)
{
    return std::clamp(stroke / 10 + 1, 1, 11);
}

std::string Framed(std::string_view prefix, int frame)
{
    return std::string(prefix) + render::FrameMark(frame);
}

void PaintSymbolCylinder(PaintContext& context, const PaintedElement& e, int orientation)
{
    const std::string_view word = SideWord(orientation);
    if (word.empty())
        return;
    const std::string prefix = "CIL_C_" + std::string(word);
    DrawOver(context, e, prefix);
    const int frame = e.IsRunning() ? SymbolFrame(e.Column(C::Counter)) : 1;
    const int w = e.W();
    const int h = e.H();
    const std::string rod = Framed(prefix + "_", frame);
    switch (orientation) {
    case 0:
        DrawPicture(context, rod, Plus(e.X1(), Permille(w, 875)), e.Y1(), Permille(w, 625), h);
        break;
    case 1:
        DrawPicture(context, rod, Plus(e.X1(), -static_cast<long long>(Permille(w, 495))), e.Y1(),
            Permille(w, 625), h);
        break;
    case 2:
        DrawPicture(context, rod, e.X1(), Plus(e.Y1(), -static_cast<long long>(Permille(h, 495))), w,
            Permille(h, 625));
        break;
    default:
        // Running, the rod of a cylinder facing down stands two thousandths lower.
        DrawPicture(
            context, rod, e.X1(), Plus(e.Y1(), Permille(h, e.IsRunning() ? 877 : 875)), w, Permille(h, 625));
        break;
    }
}

void PaintSymbolAxis(PaintContext& context, const PaintedElement& e, int orientation)
{
    if (orientation < 0 || orientation > 3)
        return;
    const bool upright = orientation >= 2;
    // Carriage frames run 1 to B from the left or bottom end: orientations 1 and 3 start at B.
    const bool descending = orientation == 1 || orientation == 3;
    const int frame = e.IsRunning() ? SymbolFrame(e.Column(C::Counter)) : 1;
    DrawOver(context, e, Framed(upright ? "CIL_S_VER_" : "CIL_S_HOR_", descending ? 12 - frame : frame));
}

void PaintRealisticCylinder(PaintContext& context, const PaintedElement& e, int orientation, bool squareBody)
{
    const std::string_view word = SideWord(orientation);
    if (word.empty())
        return;
    DrawOver(context, e, std::string(squareBody ? "CILIII_C_" : "CILII_C_") + std::string(word));
    const std::string rodEnd = "CILII_C_" + std::string(word) + "_1";
    const long long x1 = e.X1();
    const long long y1 = e.Y1();
    const int w = e.W();
    const int h = e.H();
    const bool across = orientation <= 1;
    const int endW = across ? Permille(w, 260) : Permille(w, 570);
    const int endH = across ? Permille(h, 570) : Permille(h, 260);
    const long long e260 = across ? endW : endH;
    const long long t = e.IsRunning() ? static_cast<long long>(e.Column(C::Counter)) * (e260 / 5) / 45 : 0;
    // The rod's thickness, a fifth and a half of the body's.
    const int rodThickness = static_cast<int>((across ? h : w) / 5.5);
    switch (orientation) {
    case 0:
        DrawPicture(context, rodEnd, Saturate(x1 + Permille(w, 745) + t), Saturate(y1 + Permille(h, 210)),
            endW, endH);
        if (e.IsRunning())
            DrawPicture(context, "CILII_VASTAGO", Saturate(x1 + Permille(w, 745)),
                Saturate(y1 + Permille(h, 400)), Saturate(t), rodThickness);
        break;
    case 1:
        DrawPicture(context, rodEnd, Saturate(x1 - t), Saturate(y1 + Permille(h, 210)), endW, endH);
        if (e.IsRunning())
            DrawPicture(context, "CILII_VASTAGO",
                Saturate(static_cast<long long>(e.X2()) - Permille(w, 745) - t),
                Saturate(y1 + Permille(h, 400)), Saturate(t), rodThickness);
        break;
    case 2:
        DrawPicture(context, rodEnd, Saturate(x1 + Permille(w, 210)), Saturate(y1 - t), endW, endH);
        if (e.IsRunning())
            DrawPicture(context, "CILII_VASTAGO_2", Saturate(x1 + Permille(w, 400)), Saturate(y1 - t + e260),
                rodThickness, Saturate(t));
        break;
    default:
        if (e.IsRunning()) {
            DrawPicture(context, rodEnd, Saturate(x1 + Permille(w, 210)),
                Saturate(static_cast<long long>(e.Y2()) + t - e260 + e260 * 20 / 1000), endW, endH);
            DrawPicture(context, "CILII_VASTAGO_2", Saturate(x1 + Permille(w, 400)),
                Saturate(y1 + Permille(h, 745)), rodThickness, Saturate(t));
        } else {
            DrawPicture(context, rodEnd, Saturate(x1 + Permille(w, 210)), Saturate(y1 + Permille(h, 745)),
                endW, endH);
        }
        break;
    }
}

// The realistic axes by the units digit of their subtype.
struct AxisLook {
    const char* across;
    const char* upright;
    const char* carriageAcross;
    const char* carriageUpright;
    int length; // carriage length, thousandths of the body
    int restNear; // rest offset for orientations 0 and 3
    int restFar; // for orientations 1 and 2
    bool isLong;
};

const AxisLook* AxisLookOf(int units)
{
    static constexpr AxisLook closedShort { "CILII_S_HOR", "CILII_S_VER", "CILII_S_HOR_CARRO",
        "CILII_S_VER_CARRO", 400, 90, 510, false };
    static constexpr AxisLook openShort { "CIL_3_S_HOR", "CIL_3_S_VER", "CIL_3_S_HOR_CARRO",
        "CIL_3_S_VER_CARRO", 400, 90, 510, false };
    static constexpr AxisLook closedLong { "CILII_S_HOR_LARGO", "CILII_S_VER_LARGO", "CILII_S_HOR_CARRO",
        "CILII_S_VER_CARRO", 200, 45, 755, true };
    static constexpr AxisLook openLong { "CIL_3_S_HOR_LARGO", "CIL_3_S_VER_LARGO", "CIL_3_S_HOR_CARRO",
        "CIL_3_S_VER_CARRO", 200, 45, 755, true };
    switch (units) {
    case 4:
        return &closedShort;
    case 6:
        return &openShort;
    case 7:
        return &closedLong;
    case 8:
        return &openLong;
    default:
        return nullptr;
    }
}

void PaintRealisticAxis(PaintContext& context, const PaintedElement& e, int orientation, const AxisLook& look)
{
    if (orientation < 0 || orientation > 3)
        return;
    const bool across = orientation <= 1;
    DrawOver(context, e, across ? look.across : look.upright);
    const int along = across ? e.W() : e.H();
    const int length = Permille(along, look.length);
    const int d = Permille(along, orientation == 0 || orientation == 3 ? look.restNear : look.restFar);
    long long t = 0;
    if (e.IsRunning()) {
        const long long stroke = e.Column(C::Counter);
        t = look.isLong ? stroke * (length / 10) / 9 : stroke * (length / 18) / 17;
    }
    const long long x1 = e.X1();
    const long long y1 = e.Y1();
    const char* carriage = across ? look.carriageAcross : look.carriageUpright;
    switch (orientation) {
    case 0:
        DrawPicture(context, carriage, Saturate(x1 + d + t), e.Y1(), length, e.H());
        break;
    case 1:
        DrawPicture(context, carriage, Saturate(x1 + d - t), e.Y1(), length, e.H());
        break;
    case 2:
        if (e.IsRunning()) {
            const int dPrime = Permille(e.H(), look.isLong ? 245 : 490);
            DrawPicture(context, carriage, e.X1(), Saturate(static_cast<long long>(e.Y2()) - dPrime - t),
                e.W(), length);
        } else {
            DrawPicture(context, carriage, e.X1(), Saturate(y1 + d), e.W(), length);
        }
        break;
    default:
        DrawPicture(context, carriage, e.X1(), Saturate(y1 + d + t), e.W(), length);
        break;
    }
}

// The moving part of an electric axis at rest, before any travel.
struct MovingPart {
    int dx = 0;
    int dy = 0;
    int width = 0;
    int height = 0;
    long long x = 0;
    long long y = 0;
};

MovingPart RestingPart(const PaintedElement& e, int style, int side)
{
    const int w = e.W();
    const int h = e.H();
    const bool across = side <= 1;
    MovingPart p;
    switch (style) {
    case 1:
        p = across ? MovingPart { Permille(w, 205), Permille(h, 200), Permille(w, 100), Permille(h, 300) }
                   : MovingPart { Permille(w, 200), Permille(h, 205), Permille(w, 300), Permille(h, 100) };
        break;
    case 2:
        p = across ? MovingPart { Permille(w, 220), Permille(h, 150), Permille(w, 100), Permille(h, 710) }
                   : MovingPart { Permille(w, 150), Permille(h, 220), Permille(w, 710), Permille(h, 100) };
        break;
    default:
        p = across ? MovingPart { Permille(w, 940), h / 1000, Permille(w, 70), h }
                   : MovingPart { w / 1000, Permille(h, 940), w, Permille(h, 70) };
        break;
    }
    switch (side) {
    case 1:
        p.x = static_cast<long long>(e.X2()) - p.dx - p.width;
        p.y = static_cast<long long>(e.Y1()) + p.dy;
        break;
    case 2:
        p.x = static_cast<long long>(e.X1()) + p.dx;
        p.y = static_cast<long long>(e.Y2()) - p.dy - p.height;
        break;
    default:
        p.x = static_cast<long long>(e.X1()) + p.dx;
        p.y = static_cast<long long>(e.Y1()) + p.dy;
        break;
    }
    return p;
}

void PaintElectricAxis(PaintContext& context, const PaintedElement& e, int subtype, int side)
{
    if (side < 0 || side > 3)
        return;
    const int style = (subtype - 30) / 2 + 1;
    // Body pictures by side: 1 motor left, 3 right, 2 bottom, 4 top.
    static constexpr char BodyNumber[4] = { '1', '3', '2', '4' };
    const std::string prefix = "ACT_LINEAL_" + std::to_string(style) + "_";
    DrawOver(context, e, prefix + BodyNumber[side]);

    const bool across = side <= 1;
    std::string part;
    switch (style) {
    case 1:
        part = across ? "ACT_LINEAL_1_CARRO_H" : "ACT_LINEAL_1_CARRO_V";
        break;
    case 2:
        part = "CIL_3_S_HOR_CARRO";
        break;
    default:
        part = prefix + BodyNumber[side] + "_EM";
        break;
    }
    const MovingPart p = RestingPart(e, style, side);
    long long t = 0;
    if (e.IsRunning()) {
        // The travel: a fiftieth of the body length per ten strokes.
        const long long unit = (across ? e.W() : e.H()) / 50;
        const long long stroke = e.Column(C::Counter);
        t = style == 2 ? static_cast<long long>(static_cast<double>(stroke * unit) / 10.5)
                       : stroke * unit / 10;
    }
    long long x = p.x;
    long long y = p.y;
    switch (side) {
    case 0:
        x += t;
        break;
    case 1:
        x -= t;
        break;
    case 2:
        y -= t;
        break;
    default:
        y += t;
        break;
    }
    DrawPicture(context, part, Saturate(x), Saturate(y), p.width, p.height);

    if (style == 3 && e.IsRunning()) {
        // The rod between the rod end's rest place and where it stands now.
        const long long x1 = e.X1();
        const long long y1 = e.Y1();
        const long long x2 = e.X2();
        const long long y2 = e.Y2();
        const std::string_view rod = across ? "ACT_LINEAL_3_H" : "ACT_LINEAL_3_V";
        switch (side) {
        case 0:
            DrawPicture(context, rod, Saturate(x1 + p.dx), e.Y1(), Saturate((x2 + 1000 * t) / 1000), e.H());
            break;
        case 1:
            DrawPicture(
                context, rod, Saturate(x2 - p.dx - t), e.Y1(), Saturate((x1 + 1000 * t) / 1000), e.H());
            break;
        case 2:
            DrawPicture(
                context, rod, e.X1(), Saturate(y2 - p.dy - t), e.W(), Saturate((y1 + 1000 * t) / 1000));
            break;
        default:
            DrawPicture(context, rod, e.X1(), Saturate(y1 + p.dy), e.W(), Saturate((y2 + 1000 * t) / 1000));
            break;
        }
    }
}

// Aluminium profiles: "ALUMINIO_" + grooves + surface + direction, by subtype 50 to 61.
std::string ProfileName(int subtype)
{
    const int n = subtype - 50;
    const int grooves = n / 4 + 1;
    const int surface = (n % 4) / 2 + 1;
    return "ALUMINIO_" + std::to_string(grooves) + std::to_string(surface) + (n % 2 ? "V" : "H");
}

void PaintProfile(PaintContext& context, PaintedElement& e, int subtype)
{
    if (e.IsRunning()) {
        KeepToAllowedDirections(e.State().Elements, e.Slot());
        e = PaintedElement(e.State(), e.Slot(), Look::Running);
    }
    DrawOver(context, e, ProfileName(subtype));
}

} // namespace

void PaintActuatorBody(PaintContext& context, PaintedElement& element)
{
    const int subtype = element.Column(C::Variant);
    const int orientation = element.Column(C::Orientation);
    if (scene::ActuatorSubtype::IsCylinder(subtype) || scene::ActuatorSubtype::IsPneumaticAxis(subtype)) {
        switch (subtype % 10) {
        case 1:
            PaintSymbolCylinder(context, element, orientation);
            break;
        case 2:
            PaintSymbolAxis(context, element, orientation);
            break;
        case 3:
            PaintRealisticCylinder(context, element, orientation, false);
            break;
        case 5:
            PaintRealisticCylinder(context, element, orientation, true);
            break;
        default:
            if (const AxisLook* look = AxisLookOf(subtype % 10))
                PaintRealisticAxis(context, element, orientation, *look);
            break;
        }
    } else if (scene::ActuatorSubtype::IsElectricAxis(subtype)) {
        PaintElectricAxis(context, element, subtype, orientation);
    } else if (scene::ActuatorSubtype::IsAluProfile(subtype)) {
        PaintProfile(context, element, subtype);
    }
}

void PaintLinearActuator(PaintContext& context, PaintedElement& element)
{
    PaintActuatorBody(context, element);
    // Running, each sensor shows what its input holds.
    const scene::BitImage& inputs = element.State().Io.InputBitImage;
    const bool running = element.IsRunning();
    PaintPositionSensor(context, element, PositionSensor::RestEnd,
        running && inputs.Get(element.Column(C::Aux2), element.Column(C::Aux4)) == 1);
    PaintPositionSensor(context, element, PositionSensor::FarEnd,
        running && inputs.Get(element.Column(C::Aux3), element.Column(C::Aux5)) == 1);
    const std::string params = element.Text(C::ParamText);
    PaintPositionSensor(context, element, PositionSensor::Middle,
        running && inputs.Get(scene::ReadElementParam(params, 2), scene::ReadElementParam(params, 3)) == 1);
    PaintAnalogPositionStrip(context, element);
}

} // namespace morvane::simulation
