// The position sensors of linear actuators (kind 19 below subtype 100): the two end sensors and
// the middle sensor, and the analog position strip. Places are thousandths of the actuator's
// width and height from its top-left corner, by orientation or motor side 0 to 3.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include "morvane/scene/ElementParams.h"
#include "morvane/scene/ElementType.h"

#include <array>
#include <optional>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

struct Offset {
    int a = 0; // thousandths of w
    int b = 0; // thousandths of h
};
using BySide = std::array<Offset, 4>;

// Pneumatic actuators, by sensor and subtype group.
enum class PneumaticGroup { SymbolCylinder, SymbolAxis, RoundCylinder, SquareCylinder, ClosedAxis, OpenAxis };

std::optional<PneumaticGroup> PneumaticGroupOf(int subtype)
{
    switch (subtype) {
    case 11:
    case 21:
        return PneumaticGroup::SymbolCylinder;
    case 12:
    case 22:
        return PneumaticGroup::SymbolAxis;
    case 13:
    case 23:
        return PneumaticGroup::RoundCylinder;
    case 15:
    case 25:
        return PneumaticGroup::SquareCylinder;
    case 14:
    case 24:
    case 17:
    case 27:
        return PneumaticGroup::ClosedAxis;
    case 16:
    case 26:
    case 18:
    case 28:
        return PneumaticGroup::OpenAxis;
    default:
        return std::nullopt;
    }
}

const BySide& PneumaticOffsets(PositionSensor sensor, PneumaticGroup group)
{
    // Rows in the order of PneumaticGroup.
    static constexpr std::array<BySide, 6> restEnd { {
        { { { 168, 0 }, { 731, 0 }, { 0, 731 }, { 0, 168 } } },
        { { { 157, 0 }, { 744, 0 }, { 0, 744 }, { 0, 157 } } },
        { { { 150, 400 }, { 750, 400 }, { 390, 750 }, { 390, 150 } } },
        { { { 80, 225 }, { 820, 225 }, { 225, 820 }, { 225, 80 } } },
        { { { 90, 850 }, { 810, 850 }, { 850, 810 }, { 850, 90 } } },
        { { { 90, -120 }, { 810, -120 }, { -120, 810 }, { -120, 90 } } },
    } };
    static constexpr std::array<BySide, 6> farEnd { {
        { { { 606, 0 }, { 293, 0 }, { 0, 293 }, { 0, 606 } } },
        { { { 744, 0 }, { 157, 0 }, { 0, 157 }, { 0, 744 } } },
        { { { 500, 400 }, { 400, 400 }, { 390, 400 }, { 390, 500 } } },
        { { { 520, 225 }, { 380, 225 }, { 225, 380 }, { 225, 520 } } },
        { { { 810, 850 }, { 90, 850 }, { 850, 90 }, { 850, 810 } } },
        { { { 810, -120 }, { 90, -120 }, { -120, 90 }, { -120, 810 } } },
    } };
    // The symbol axis keeps its middle sensor half-way between its end sensors in every
    // orientation.
    static constexpr std::array<BySide, 6> middle { {
        { { { 387, 0 }, { 512, 0 }, { 0, 512 }, { 0, 387 } } },
        { { { 450, 0 }, { 450, 0 }, { 0, 450 }, { 0, 450 } } },
        { { { 325, 400 }, { 575, 400 }, { 390, 575 }, { 390, 325 } } },
        { { { 300, 225 }, { 600, 225 }, { 225, 600 }, { 225, 300 } } },
        { { { 450, 850 }, { 450, 850 }, { 850, 450 }, { 850, 450 } } },
        { { { 450, -120 }, { 450, -120 }, { -120, 450 }, { -120, 450 } } },
    } };
    const std::size_t row = static_cast<std::size_t>(group);
    switch (sensor) {
    case PositionSensor::RestEnd:
        return restEnd[row];
    case PositionSensor::FarEnd:
        return farEnd[row];
    default:
        return middle[row];
    }
}

// Electric axes, by sensor, sensor code and style; nothing for a code without a picture.
std::optional<BySide> ElectricOffsets(PositionSensor sensor, int code, int style, Look look)
{
    if (code < 1 || code > 6)
        return std::nullopt;
    // The rows of the tables: the code groups that share places in each style.
    enum Row { S1Roller, S1Other, S1Magnetic, S2Other, S2Magnetic, S3Other, S3Light, S3Magnetic };
    Row row;
    if (code == 4)
        row = style == 1 ? S1Magnetic : style == 2 ? S2Magnetic : S3Magnetic;
    else if (style == 1)
        row = code == 1 ? S1Roller : S1Other;
    else if (style == 2)
        row = S2Other;
    else
        row = code == 5 ? S3Light : S3Other;

    static constexpr std::array<BySide, 8> restEnd { {
        { { { 200, 450 }, { 765, 450 }, { 450, 765 }, { 450, 200 } } },
        { { { 200, 500 }, { 765, 500 }, { 500, 765 }, { 500, 200 } } },
        { { { 200, 525 }, { 725, 525 }, { 525, 725 }, { 525, 200 } } },
        { { { 200, 700 }, { 765, 700 }, { 700, 765 }, { 700, 200 } } },
        { { { 220, 110 }, { 705, 110 }, { 110, 705 }, { 110, 220 } } },
        { { { 950, 700 }, { 20, 700 }, { 700, 20 }, { 700, 950 } } },
        { { { 930, 800 }, { 40, 800 }, { 800, 40 }, { 800, 930 } } },
        { { { 310, 405 }, { 620, 405 }, { 405, 620 }, { 405, 310 } } },
    } };
    static constexpr std::array<BySide, 8> farEnd { {
        { { { 950, 450 }, { 20, 450 }, { 450, 20 }, { 450, 950 } } },
        { { { 950, 500 }, { 20, 500 }, { 500, 20 }, { 500, 950 } } },
        { { { 910, 525 }, { 20, 525 }, { 525, 20 }, { 525, 910 } } },
        { { { 950, 700 }, { 20, 700 }, { 700, 20 }, { 700, 950 } } },
        { { { 890, 110 }, { 40, 110 }, { 110, 40 }, { 110, 890 } } },
        { { { 1580, 700 }, { -610, 700 }, { 700, -610 }, { 700, 1580 } } },
        { { { 1580, 800 }, { -610, 800 }, { 800, -610 }, { 800, 1530 } } },
        { { { 860, 405 }, { 70, 405 }, { 405, 70 }, { 405, 860 } } },
    } };
    static constexpr std::array<BySide, 8> middle { {
        { { { 575, 450 }, { 390, 450 }, { 450, 390 }, { 450, 575 } } },
        { { { 575, 500 }, { 390, 500 }, { 500, 390 }, { 500, 575 } } },
        { { { 555, 525 }, { 375, 525 }, { 525, 375 }, { 525, 555 } } },
        { { { 575, 700 }, { 390, 700 }, { 700, 390 }, { 700, 575 } } },
        { { { 575, 110 }, { 390, 110 }, { 110, 390 }, { 110, 575 } } },
        { { { 1265, 700 }, { -295, 700 }, { 700, -295 }, { 700, 1265 } } },
        { { { 1265, 800 }, { -295, 800 }, { 800, -295 }, { 800, 1265 } } },
        { { { 555, 405 }, { 350, 405 }, { 405, 350 }, { 405, 575 } } },
    } };
    const std::size_t at = static_cast<std::size_t>(row);
    switch (sensor) {
    case PositionSensor::RestEnd:
        return restEnd[at];
    case PositionSensor::FarEnd: {
        BySide offsets = farEnd[at];
        // The reflective light sensor at the far end of a style-3 axis on side 0 stands nearer
        // the body in the scene than in the preview and in RUN.
        if (row == S3Light && look == Look::Rest)
            offsets[0].a = 1530;
        return offsets;
    }
    default:
        return middle[at];
    }
}

// The picture of an electric axis's sensor by code and side, idle or active.
std::string ElectricSensorName(int code, bool across, bool active)
{
    static constexpr std::array<const char*, 6> acrossNames { "FINAL_CARRERA1_ARR", "DETE1_ARR", "DETE2_ARR",
        "SENSOR_MAG_OFF", "BARRE3_ARR", "BARRE2_E_ARR" };
    static constexpr std::array<const char*, 6> uprightNames { "FINAL_CARRERA1_IZQ", "DETE1_IZQ", "DETE2_IZQ",
        "SENSOR_MAG_OFF2", "BARRE3_IZQ", "BARRE2_E_IZQ" };
    const std::size_t at = static_cast<std::size_t>(code - 1);
    if (code == 4)
        return active ? (across ? "SENSOR_MAG_ON" : "SENSOR_MAG_ON2")
                      : (across ? acrossNames[at] : uprightNames[at]);
    const std::string name = across ? acrossNames[at] : uprightNames[at];
    return active ? name + "_ACT" : name;
}

int SensorCode(const PaintedElement& e, PositionSensor sensor)
{
    switch (sensor) {
    case PositionSensor::RestEnd:
        return e.Column(C::Option);
    case PositionSensor::FarEnd:
        return e.Column(C::Aux1);
    default:
        return scene::ReadElementParam(e.Text(C::ParamText), 4);
    }
}

} // namespace

void PaintPositionSensor(PaintContext& context, PaintedElement& element, PositionSensor sensor, bool active)
{
    const int code = SensorCode(element, sensor);
    const int subtype = element.Column(C::Variant);
    const int side = element.Column(C::Orientation);
    if (code <= 0 || side < 0 || side > 3)
        return;
    const bool across = side <= 1;
    const int w = element.W();
    const int h = element.H();
    Offset offset;
    std::string name;
    int width = 0;
    int height = 0;
    if (const std::optional<PneumaticGroup> group = PneumaticGroupOf(subtype)) {
        // Pneumatic actuators always carry a magnetic sensor, whatever its code.
        offset = PneumaticOffsets(sensor, *group)[static_cast<std::size_t>(side)];
        const bool symbol = *group == PneumaticGroup::SymbolCylinder || *group == PneumaticGroup::SymbolAxis;
        if (symbol)
            name = active ? "DET_MAG_ON" : "DET_MAG_OFF";
        else if (across)
            name = active ? "SENSOR_MAG_ON" : "SENSOR_MAG_OFF";
        else
            name = active ? "SENSOR_MAG_ON2" : "SENSOR_MAG_OFF2";
        width = across ? Permille(w, 100) : Permille(w, 150);
        height = across ? Permille(h, 150) : Permille(h, 100);
    } else if (scene::ActuatorSubtype::IsElectricAxis(subtype)) {
        const int style = (subtype - 30) / 2 + 1;
        const std::optional<BySide> offsets = ElectricOffsets(sensor, code, style, element.GetLook());
        if (!offsets)
            return;
        offset = (*offsets)[static_cast<std::size_t>(side)];
        name = ElectricSensorName(code, across, active);
        // Sizes in thousandths of the length along and across the sensor.
        const int along = code == 4 ? 75 : 30;
        const int thick = code == 4 ? 50 : code == 5 ? 150 : 300;
        width = Permille(w, across ? along : thick);
        height = Permille(h, across ? thick : along);
    } else {
        return;
    }
    DrawPicture(context, name, Plus(element.X1(), Permille(w, offset.a)),
        Plus(element.Y1(), Permille(h, offset.b)), width, height);
}

void PaintAnalogPositionStrip(PaintContext& context, PaintedElement& element)
{
    if (scene::ReadElementParam(element.Text(C::ParamText), 6) != 1)
        return;
    const int subtype = element.Column(C::Variant);
    const int side = element.Column(C::Orientation);
    if (side < 0 || side > 3)
        return;
    BySide offsets;
    switch (subtype) {
    case 11:
    case 21:
        offsets = { { { 170, 400 }, { 300, 400 }, { 400, 300 }, { 400, 170 } } };
        break;
    case 13:
    case 23:
        offsets = { { { 150, 400 }, { 400, 400 }, { 390, 400 }, { 390, 150 } } };
        break;
    case 15:
    case 25:
        offsets = { { { 90, 640 }, { 380, 640 }, { 640, 380 }, { 640, 90 } } };
        break;
    case 12:
    case 22:
    case 14:
    case 24:
    case 17:
    case 27:
        offsets = { { { 200, 850 }, { 200, 850 }, { 850, 200 }, { 850, 200 } } };
        break;
    case 16:
    case 26:
    case 18:
    case 28:
        offsets = { { { 200, 970 }, { 200, 970 }, { 970, 200 }, { 970, 200 } } };
        break;
    case 30:
    case 31:
        offsets = { { { 280, 520 }, { 110, 520 }, { 520, 110 }, { 520, 280 } } };
        break;
    case 32:
    case 33:
        offsets = { { { 280, 850 }, { 110, 850 }, { 850, 110 }, { 850, 280 } } };
        break;
    case 34:
    case 35:
        offsets = { { { 320, 540 }, { 80, 540 }, { 540, 80 }, { 540, 320 } } };
        break;
    default:
        return;
    }
    const bool electric = scene::ActuatorSubtype::IsElectricAxis(subtype);
    const int length = subtype == 13 || subtype == 23                                  ? 450
        : subtype == 12 || subtype == 22 || subtype == 14 || subtype == 24 || electric ? 600
                                                                                       : 540;
    const int thickness = electric ? 75 : 150;
    const bool across = side <= 1;
    const int w = element.W();
    const int h = element.H();
    const Offset offset = offsets[static_cast<std::size_t>(side)];
    DrawPicture(context, across ? "SENSOR_MAG_ANA" : "SENSOR_MAG_ANA2",
        Plus(element.X1(), Permille(w, offset.a)), Plus(element.Y1(), Permille(h, offset.b)),
        Permille(w, across ? length : thickness), Permille(h, across ? thickness : length));
}

} // namespace morvane::simulation
