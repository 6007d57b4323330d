#include "morvane/simulation/SensorGeometry.h"

#include "morvane/scene/ElementType.h"

#include <array>

namespace morvane::simulation {

namespace {

constexpr std::array<const char*, 4> SideWords { "DER", "IZQ", "ARR", "ABA" };
constexpr std::array<const char*, 4> OppositeWords { "IZQ", "DER", "ABA", "ARR" };

const platform::Colour Red = platform::Rgb(255, 0, 0);
const platform::Colour LightGrey = platform::Rgb(192, 192, 192);

// The red beam of kinds 8 and 9 from the middle of the sensing edge out by d.
void DrawBeam(PaintContext& context, const SlotRect& r, int side, int d)
{
    const int xm = r.X1 + r.W() / 2;
    const int ym = r.Y1 + r.H() / 2;
    platform::Dc& dc = context.Dc;
    const platform::Pen old = dc.SelectPen(platform::Pen { platform::PenStyle::Solid, 2, Red });
    switch (side) {
    case 0:
        dc.MoveTo(r.X2, ym);
        dc.LineTo(r.X2 + d, ym);
        break;
    case 1:
        dc.MoveTo(r.X1, ym);
        dc.LineTo(r.X1 - d, ym);
        break;
    case 2:
        dc.MoveTo(xm, r.Y1);
        dc.LineTo(xm, r.Y1 - d);
        break;
    case 3:
        dc.MoveTo(xm, r.Y2);
        dc.LineTo(xm, r.Y2 + d);
        break;
    default:
        break;
    }
    dc.SelectPen(old);
}

void DrawZone(PaintContext& context, int left, int top, int right, int bottom)
{
    platform::Dc& dc = context.Dc;
    const platform::Pen oldPen = dc.SelectPen(platform::Pen { platform::PenStyle::Solid, 2, LightGrey });
    const platform::Brush oldBrush = dc.SelectBrush(platform::Brush::SolidBrush(LightGrey));
    dc.Rectangle(left, top, right, bottom);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void DrawArrow(PaintContext& context, const SlotRect& r)
{
    const int w = r.W();
    const int h = r.H();
    platform::Dc& dc = context.Dc;
    const platform::Pen old = dc.SelectPen(platform::Pen { platform::PenStyle::Solid, 1, Red });
    dc.MoveTo(r.X1 + w / 4, r.Y2);
    dc.LineTo(r.X2 - w / 4, r.Y1);
    dc.LineTo(r.X2 - w / 4 - w / 8, r.Y1 + h / 8);
    dc.MoveTo(r.X2 - w / 4, r.Y1);
    dc.LineTo(r.X2 - w / 4 - w / 20, r.Y1 + h / 5);
    dc.SelectPen(old);
}

std::string Actuated(std::string name, bool actuated)
{
    if (actuated && !name.empty())
        name += "_ACT";
    return name;
}

} // namespace

bool HasBand(int side)
{
    return side >= 0 && side <= 3;
}

Band SensingBand(const SlotRect& r, int side, int depth, int narrow)
{
    switch (side) {
    case 0:
        return { r.X2, r.Y1 + narrow, r.X2 + depth, r.Y2 - narrow };
    case 1:
        return { r.X1 - depth, r.Y1 + narrow, r.X1, r.Y2 - narrow };
    case 2:
        return { r.X1 + narrow, r.Y1 - depth, r.X2 - narrow, r.Y1 };
    case 3:
        return { r.X1 + narrow, r.Y2, r.X2 - narrow, r.Y2 + depth };
    default:
        // Nothing meets an interval from 1 to 0.
        return { 1, 1, 0, 0 };
    }
}

bool InBand(const Band& band, const scene::WorkpieceTable& workpieces, int k)
{
    if (band.Left > band.Right || band.Top > band.Bottom)
        return false;
    return Meets(workpieces.WpX1.Get(k), workpieces.WpX2.Get(k), band.Left, band.Right)
        && Meets(workpieces.WpY1.Get(k), workpieces.WpY2.Get(k), band.Top, band.Bottom);
}

std::string SensorPictureName(int kind, int style, int sensingKind, int side)
{
    if (side < 0 || side > 3)
        return {};
    const std::string word = SideWords[static_cast<std::size_t>(side)];
    const std::string axis = side <= 1 ? "DER_IZQ" : "ARR_ABA";
    switch (kind) {
    case scene::ElementType::LimitSwitch:
        return (style == 1 ? "FINAL_CARRERA1_" : "FC_") + word;
    case scene::ElementType::ProximitySensor:
        if (style != 1)
            return "DETE_" + axis;
        if (sensingKind >= 0 && sensingKind <= 2)
            return "DETE" + std::to_string(sensingKind + 1) + "_" + word;
        return {};
    case scene::ElementType::SlotSensor:
        return (style == 1 ? "BARRE2_E_" : "BARRE_E_") + word;
    case scene::ElementType::ColourSensor:
        if (style == 0)
            return "BARRE_R_" + word;
        if (style == 1)
            return "BARRE3_" + word;
        if (style == 2)
            return "BARRE2_E_" + word;
        return {};
    case scene::ElementType::AnalogSensor:
        if (style != 1)
            return "DETE_ANA_" + axis;
        switch (sensingKind) {
        case 0:
            return "DETE1_" + word;
        case 1:
            return "DETE2_" + word;
        case 2:
            return "BARRE2_E_" + word;
        case 3:
            return "DETE3_" + word;
        default:
            return {};
        }
    default:
        return {};
    }
}

std::string ReceiverPictureName(int style, int side)
{
    if (side < 0 || side > 3)
        return {};
    if (style == 1)
        return std::string("BARRE2_R_") + SideWords[static_cast<std::size_t>(side)];
    return std::string("BARRE_R_") + OppositeWords[static_cast<std::size_t>(side)];
}

void PaintRunningSensor(PaintContext& context, int slot, bool actuated)
{
    const scene::ElementTable& elements = context.State.Elements;
    const int kind = elements.Type.Get(slot);
    const int style = elements.Variant.Get(slot);
    const int side = elements.Orientation.Get(slot);
    const int d = elements.Aux4.Get(slot);
    const SlotRect r = RectOf(elements, slot);
    const std::string picture
        = Actuated(SensorPictureName(kind, style, elements.Aux3.Get(slot), side), actuated);
    switch (kind) {
    case scene::ElementType::LimitSwitch:
        DrawTransparent(context, BackgroundTileName(context.State.Settings.BackgroundColour), r);
        DrawTransparent(context, picture, r);
        break;
    case scene::ElementType::ProximitySensor:
        switch (side) {
        case 0:
            DrawZone(context, r.X2, r.Y1 + 1, r.X2 + d, r.Y2);
            break;
        case 1:
            DrawZone(context, r.X1 - d, r.Y1 + 1, r.X1, r.Y2);
            break;
        case 2:
            DrawZone(context, r.X1 + 1, r.Y1 - d, r.X2, r.Y1);
            break;
        case 3:
            DrawZone(context, r.X1 + 1, r.Y2, r.X2, r.Y2 + d);
            break;
        default:
            break;
        }
        DrawTransparent(context, picture, r);
        break;
    case scene::ElementType::SlotSensor: {
        DrawBeam(context, r, side, d);
        DrawTransparent(context, picture, r);
        const int w = r.W();
        const int h = r.H();
        const std::string receiver = Actuated(ReceiverPictureName(style, side), actuated);
        switch (side) {
        case 0:
            DrawTransparent(context, receiver, r.X1 + d + w, r.Y1, w, h);
            break;
        case 1:
            DrawTransparent(context, receiver, r.X1 - d - w, r.Y1, w, h);
            break;
        case 2:
            DrawTransparent(context, receiver, r.X1, r.Y1 - d - h, w, h);
            break;
        case 3:
            DrawTransparent(context, receiver, r.X1, r.Y1 + d + h, w, h);
            break;
        default:
            break;
        }
        break;
    }
    case scene::ElementType::ColourSensor:
        DrawBeam(context, r, side, d);
        DrawTransparent(context, picture, r);
        break;
    case scene::ElementType::AnalogSensor: {
        const int w = r.W();
        const int h = r.H();
        switch (side) {
        case 0:
            DrawZone(context, r.X2, r.Y1 + h / 4 + 1, r.X2 + d, r.Y2 - h / 4);
            break;
        case 1:
            DrawZone(context, r.X1 - d, r.Y1 + h / 4 + 1, r.X1, r.Y2 - h / 4);
            break;
        case 2:
            DrawZone(context, r.X1 + w / 4 + 1, r.Y1 - d, r.X2 - w / 4, r.Y1);
            break;
        case 3:
            DrawZone(context, r.X1 + w / 4 + 1, r.Y2, r.X2 - w / 4, r.Y2 + d);
            break;
        default:
            break;
        }
        DrawTransparent(context, picture, r);
        DrawArrow(context, r);
        break;
    }
    default:
        break;
    }
}

} // namespace morvane::simulation
