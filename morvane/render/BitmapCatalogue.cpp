#include "morvane/render/BitmapCatalogue.h"

#include "morvane/render/PicturePainters.h"
#include "platform/drawing/PictureRegistry.h"

#include <array>
#include <string>

namespace morvane::render {

char FrameMark(int index)
{
    return index < 10 ? static_cast<char>('0' + index) : static_cast<char>('A' + index - 10);
}

namespace {

using F = PictureFamily;

struct SideWord {
    const char* word;
    Facing facing;
};
constexpr std::array<SideWord, 4> Sides { { { "DER", Facing::Right }, { "IZQ", Facing::Left },
    { "ARR", Facing::Up }, { "ABA", Facing::Down } } };

// Colour words in table order with their dialog colour codes (0 green, 1 black, 2 blue, 3 cyan,
// 4 red, 5 magenta, 6 yellow, 7 white).
struct ColourWord {
    const char* word;
    const char* shortWord;
    int code;
};
constexpr std::array<ColourWord, 8> Colours { { { "NEGRO", "NEG", 1 }, { "AZUL", "AZU", 2 },
    { "VERDE", "VER", 0 }, { "CIAN", "CIA", 3 }, { "ROJO", "ROJ", 4 }, { "MAGENTA", "MAG", 5 },
    { "AMARILLO", "AMA", 6 }, { "BLANCO", "BLA", 7 } } };

std::string TwoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

class Builder {
public:
    explicit Builder(std::vector<PictureSpec>& rows)
        : rows_(rows)
    {
    }

    PictureSpec& Add(std::string name, int w, int h, F family)
    {
        PictureSpec spec;
        spec.name = std::move(name);
        spec.width = w;
        spec.height = h;
        spec.family = family;
        rows_.push_back(std::move(spec));
        return rows_.back();
    }

    // Size of an upright picture: the lying one turned a quarter.
    PictureSpec& AddFacing(std::string name, int w, int h, F family, Facing facing)
    {
        PictureSpec& s
            = IsUpright(facing) ? Add(std::move(name), h, w, family) : Add(std::move(name), w, h, family);
        s.facing = facing;
        return s;
    }

private:
    std::vector<PictureSpec>& rows_;
};

void AddOperatingElements(Builder& b)
{
    for (int n = 1; n <= 16; ++n)
        b.Add("FONDO_" + std::to_string(n), 10, 10, F::BackgroundTile).colour = n - 1;

    b.Add("F1U", 50, 50, F::ToggleSwitch);
    b.Add("F1U_ACT", 50, 50, F::ToggleSwitch).state = 1;

    b.Add("F2U", 25, 20, F::KeypadKey);
    b.Add("F2D", 25, 20, F::KeypadKey).state = 1;
    for (int state = 0; state < 2; ++state)
        for (int shape = 0; shape < 2; ++shape)
            for (const ColourWord& c : Colours) {
                PictureSpec& s
                    = b.Add(std::string(shape == 0 ? "PUL_R_" : "PUL_C_") + c.word + (state ? "_ACT" : ""),
                        50, 50, F::PushButton);
                s.style = shape;
                s.colour = c.code;
                s.state = state;
            }

    b.Add("F3U", 50, 50, F::Selector).style = 0;
    PictureSpec& f3d = b.Add("F3D", 50, 50, F::Selector);
    f3d.frame = 1;
    for (int i = 1; i <= 2; ++i) {
        PictureSpec& s = b.Add("SELECTOR_2_" + std::to_string(i), 50, 50, F::Selector);
        s.style = 2;
        s.frame = i - 1;
    }
    for (int i = 1; i <= 4; ++i) {
        PictureSpec& s = b.Add("SELECTOR_4_" + std::to_string(i), 50, 50, F::Selector);
        s.style = 4;
        s.frame = i - 1;
    }

    b.Add("F4U", 100, 80, F::Keypad);

    b.Add("PRESELECTOR", 22, 30, F::Thumbwheel).style = 0;
    b.Add("PRESE_ARR_ACT", 22, 30, F::Thumbwheel).style = 2;
    b.Add("PRESE_ABA_ACT", 22, 30, F::Thumbwheel).style = 3;
    for (int d = 0; d <= 9; ++d) {
        PictureSpec& s = b.Add("PRESE_" + std::to_string(d), 22, 30, F::Thumbwheel);
        s.style = 1;
        s.frame = d;
    }
}

void AddSensors(Builder& b)
{
    for (int state = 0; state < 2; ++state)
        for (const SideWord& side : Sides)
            b.AddFacing(
                 std::string("FC_") + side.word + (state ? "_ACT" : ""), 46, 22, F::LimitSwitch, side.facing)
                .state
                = state;
    for (int i : { 3, 2, 0, 1 }) // ABA, ARR, DER, IZQ
        for (int state = 0; state < 2; ++state) {
            PictureSpec& s
                = b.AddFacing(std::string("FINAL_CARRERA1_") + Sides[i].word + (state ? "_ACT" : ""), 147, 49,
                    F::LimitSwitch, Sides[i].facing);
            s.style = 1;
            s.state = state;
        }

    b.Add("DETE_DER_IZQ", 40, 20, F::ProximitySensor);
    b.AddFacing("DETE_ARR_ABA", 40, 20, F::ProximitySensor, Facing::Up);
    b.Add("DETE_DER_IZQ_ACT", 40, 20, F::ProximitySensor).state = 1;
    b.AddFacing("DETE_ARR_ABA_ACT", 40, 20, F::ProximitySensor, Facing::Up).state = 1;
    for (int kind = 1; kind <= 3; ++kind)
        for (int state = 0; state < 2; ++state)
            for (const SideWord& side : Sides) {
                PictureSpec& s
                    = b.AddFacing("DETE" + std::to_string(kind) + "_" + side.word + (state ? "_ACT" : ""),
                        225, 94, F::ProximitySensor, side.facing);
                s.style = kind;
                s.state = state;
            }
    for (int state = 0; state < 2; ++state)
        for (Facing f : { Facing::Right, Facing::Up }) {
            PictureSpec& s
                = b.AddFacing(std::string(f == Facing::Right ? "DETE_ANA_DER_IZQ" : "DETE_ANA_ARR_ABA")
                        + (state ? "_ACT" : ""),
                    40, 40, F::ProximitySensor, f);
            s.style = 4;
            s.state = state;
        }

    struct Barrier {
        const char* prefix;
        int w, h;
    };
    constexpr std::array<Barrier, 5> barriers { { { "BARRE_E_", 40, 20 }, { "BARRE2_E_", 217, 88 },
        { "BARRE_R_", 40, 20 }, { "BARRE2_R_", 217, 88 }, { "BARRE3_", 443, 422 } } };
    for (int style = 0; style < 5; ++style)
        for (int state = 0; state < 2; ++state)
            for (const SideWord& side : Sides) {
                const Barrier& bar = barriers[static_cast<std::size_t>(style)];
                PictureSpec& s = b.AddFacing(std::string(bar.prefix) + side.word + (state ? "_ACT" : ""),
                    bar.w, bar.h, F::LightBarrier, side.facing);
                s.style = style;
                s.state = state;
            }
}

void AddIndicators(Builder& b)
{
    b.Add("LED_R_INA", 15, 15, F::Lamp);
    b.Add("LED_C_INA", 15, 15, F::Lamp).style = 1;
    for (int shape = 0; shape < 2; ++shape)
        for (const ColourWord& c : Colours) {
            PictureSpec& s = b.Add(std::string(shape == 0 ? "LED_R_" : "LED_C_") + c.word, 15, 15, F::Lamp);
            s.style = shape;
            s.colour = c.code;
            s.state = 1;
        }
    b.Add("DISPLAY", 11, 15, F::Display);
    for (int d = 0; d <= 9; ++d) {
        PictureSpec& s = b.Add("DISPLAY_" + std::to_string(d), 11, 15, F::Display);
        s.style = 1;
        s.frame = d;
    }
    PictureSpec& f = b.Add("DISPLAY_F", 11, 15, F::Display);
    f.style = 1;
    f.frame = 15;
    b.Add("F14D", 11, 15, F::Display).style = 2;
    b.Add("TEXTO_OFF", 100, 25, F::TextPanel);
    b.Add("TEXTO_ON", 100, 25, F::TextPanel).state = 1;
    b.Add("SONIDO_OFF", 25, 25, F::Horn);
    b.Add("SONIDO_ON", 25, 25, F::Horn).state = 1;

    struct Bar {
        const char* name;
        int w, h;
    };
    constexpr std::array<Bar, 8> bars { { { "BARRA", 30, 40 }, { "BARRA_DES", 14, 21 },
        { "BARRA_ACT", 5, 17 }, { "BARRA_HOR", 40, 30 }, { "BARRA_DES_HOR", 21, 14 },
        { "BARRA_ACT_HOR", 17, 5 }, { "BARRA_CIR", 70, 35 }, { "BARRA_NUM", 90, 27 } } };
    for (int i = 0; i < 8; ++i)
        b.Add(bars[static_cast<std::size_t>(i)].name, bars[static_cast<std::size_t>(i)].w,
             bars[static_cast<std::size_t>(i)].h, F::BarGraph)
            .style
            = i;

    constexpr std::array<Bar, 6> pots { { { "POTENCI", 30, 40 }, { "POTENCI_CUR", 12, 6 },
        { "POTENCI_HOR", 40, 30 }, { "POTENCI_CUR_HOR", 6, 12 }, { "POTE_CIR", 35, 35 },
        { "POTE_NUM", 90, 27 } } };
    for (int i = 0; i < 6; ++i)
        b.Add(pots[static_cast<std::size_t>(i)].name, pots[static_cast<std::size_t>(i)].w,
             pots[static_cast<std::size_t>(i)].h, F::Potentiometer)
            .style
            = i;
}

void AddMotors(Builder& b)
{
    // Symbol style 0/1 and realistic style 2/3; odd styles carry a frequency converter.
    auto series = [&](const std::string& prefix, int w, int h, int style) {
        for (Facing facing : { Facing::Right, Facing::Left })
            for (int k = 1; k <= 4; ++k) {
                PictureSpec& s = b.Add(
                    prefix + (facing == Facing::Right ? "DER_" : "IZQ_") + std::to_string(k), w, h, F::Motor);
                s.style = style;
                s.facing = facing;
                s.frame = k - 1;
                s.frames = 4;
            }
    };
    b.Add("MOTOR", 19, 20, F::Motor).style = 0;
    b.Add("MOTOR_VAR", 19, 35, F::Motor).style = 1;
    series("MOTOR_", 19, 20, 0);
    series("MOTOR_V_", 19, 35, 1);
    b.Add("MOTORII", 568, 532, F::Motor).style = 2;
    b.Add("MOTOR_VARII", 568, 882, F::Motor).style = 3;
    series("MOTORII_", 568, 532, 2);
    series("MOTOR_VII_", 568, 882, 3);
}

void AddCylinders(Builder& b)
{
    for (const SideWord& side : Sides) {
        b.AddFacing(std::string("CIL_C_") + side.word, 160, 42, F::Cylinder, side.facing).style = 0;
        for (int k = 0; k < 11; ++k) {
            PictureSpec& s = b.AddFacing(std::string("CIL_C_") + side.word + "_" + FrameMark(k + 1), 100, 42,
                F::Cylinder, side.facing);
            s.style = 1;
            s.frame = k;
            s.frames = 11;
        }
    }
    b.Add("DET_MAG_OFF", 8, 4, F::MagneticSensor);
    b.Add("DET_MAG_ON", 8, 4, F::MagneticSensor).state = 1;
    b.Add("VENTOSA_ON", 25, 25, F::VacuumCup).state = 1;
    b.Add("VENTOSA_OFF", 25, 25, F::VacuumCup);
    PictureSpec& cupOn = b.Add("VENTOSAII_ON", 472, 514, F::VacuumCup);
    cupOn.style = 1;
    cupOn.state = 1;
    b.Add("VENTOSAII_OFF", 472, 514, F::VacuumCup).style = 1;
    b.Add("PINZA_NEU_ABI", 258, 391, F::Gripper);
    b.Add("PINZA_NEU_CER", 258, 391, F::Gripper).state = 1;
    b.Add("PINZA_ELE_ABI", 257, 653, F::Gripper).style = 1;
    PictureSpec& eleClosed = b.Add("PINZA_ELE_CER", 257, 653, F::Gripper);
    eleClosed.style = 1;
    eleClosed.state = 1;

    auto realistic = [&](const SideWord& side) {
        // The native upright bodies are one pixel shorter than the lying ones for the round body.
        PictureSpec& body = IsUpright(side.facing)
            ? b.Add(std::string("CILII_C_") + side.word, 166, 970, F::Cylinder)
            : b.Add(std::string("CILII_C_") + side.word, 971, 166, F::Cylinder);
        body.facing = side.facing;
        body.style = 2;
        b.AddFacing(std::string("CILII_C_") + side.word + "_1", 115, 49, F::Cylinder, side.facing).style = 4;
    };
    realistic(Sides[0]);
    b.Add("CILII_VASTAGO", 9, 15, F::Cylinder).style = 5;
    PictureSpec& rodV = b.Add("CILII_VASTAGO_2", 15, 9, F::Cylinder);
    rodV.style = 5;
    rodV.facing = Facing::Up;
    realistic(Sides[1]);
    realistic(Sides[2]);
    realistic(Sides[3]);

    struct Mag {
        const char* name;
        int style, state;
        Facing facing;
    };
    constexpr std::array<Mag, 6> mags { { { "SENSOR_MAG_OFF", 1, 0, Facing::Right },
        { "SENSOR_MAG_ON", 1, 1, Facing::Right }, { "SENSOR_MAG_ANA", 2, 0, Facing::Right },
        { "SENSOR_MAG_OFF2", 1, 0, Facing::Up }, { "SENSOR_MAG_ON2", 1, 1, Facing::Up },
        { "SENSOR_MAG_ANA2", 2, 0, Facing::Up } } };
    for (const Mag& m : mags) {
        PictureSpec& s = m.style == 1 ? b.AddFacing(m.name, 345, 56, F::MagneticSensor, m.facing)
                                      : b.AddFacing(m.name, 797, 60, F::MagneticSensor, m.facing);
        s.style = m.style;
        s.state = m.state;
    }
    for (const SideWord& side : Sides)
        b.AddFacing(std::string("CILIII_C_") + side.word, 971, 166, F::Cylinder, side.facing).style = 3;

    for (Facing f : { Facing::Right, Facing::Up })
        for (int k = 0; k < 11; ++k) {
            PictureSpec& s = b.AddFacing(
                std::string(f == Facing::Right ? "CIL_S_HOR_" : "CIL_S_VER_") + FrameMark(k + 1), 51, 15,
                F::PneumaticAxis, f);
            s.frame = k;
            s.frames = 11;
        }
    struct Axis {
        const char* prefix;
        int bodyW, bodyH, longW, carriageW, style;
    };
    constexpr std::array<Axis, 2> axes { { { "CILII_S_", 1000, 272, 2000, 444, 1 },
        { "CIL_3_S_", 1775, 500, 3550, 472, 4 } } };
    for (const Axis& a : axes) {
        b.Add(std::string(a.prefix) + "HOR", a.bodyW, a.bodyH, F::PneumaticAxis).style = a.style;
        b.Add(std::string(a.prefix) + "HOR_CARRO", a.carriageW, a.bodyH, F::PneumaticAxis).style
            = a.style + 2;
        b.AddFacing(std::string(a.prefix) + "VER", a.bodyW, a.bodyH, F::PneumaticAxis, Facing::Up).style
            = a.style;
        b.AddFacing(std::string(a.prefix) + "VER_CARRO", a.carriageW, a.bodyH, F::PneumaticAxis, Facing::Up)
            .style
            = a.style + 2;
        b.Add(std::string(a.prefix) + "HOR_LARGO", a.longW, a.bodyH, F::PneumaticAxis).style = a.style + 1;
        b.AddFacing(std::string(a.prefix) + "VER_LARGO", a.longW, a.bodyH, F::PneumaticAxis, Facing::Up).style
            = a.style + 1;
    }
}

void AddRotary(Builder& b)
{
    for (int style = 0; style < 2; ++style)
        for (const SideWord& side : Sides) {
            const int frames = style == 0 ? 9 : 17;
            for (int n = 1; n <= frames; ++n) {
                PictureSpec& s = style == 0
                    ? b.AddFacing(std::string("GIRO_") + side.word + "_" + std::to_string(n), 50, 30,
                        F::RotaryActuator, side.facing)
                    : b.AddFacing(std::string("GIROII_") + side.word + "_" + std::to_string(n), 793, 804,
                        F::RotaryActuator, side.facing);
                s.style = style;
                s.frame = n - 1;
                s.frames = frames;
            }
        }
    for (int k = 1; k <= 8; ++k)
        for (int state = 0; state < 2; ++state) {
            PictureSpec& s = b.AddFacing("SENSOR_GIRO" + std::to_string(k) + (state ? "_ON" : "_OFF"), 105,
                177, F::RotarySensor, k <= 4 ? Facing::Right : Facing::Up);
            // Sizes are given for the picture as it stands: 105 x 177 for 1-4, 177 x 105 for 5-8.
            if (k <= 4) {
                s.width = 105;
                s.height = 177;
            } else {
                s.width = 177;
                s.height = 105;
            }
            s.style = k;
            s.state = state;
        }
}

void AddMachines(Builder& b)
{
    struct Machine {
        const char* word;
        int w, h;
    };
    constexpr std::array<Machine, 7> machines { { { "Taladro", 129, 391 }, { "Sierra_1", 269, 227 },
        { "Sierra_2", 384, 343 }, { "Agitador", 144, 519 }, { "Bomba", 258, 196 }, { "Ventilador", 621, 619 },
        { "Compresor", 483, 313 } } };
    for (int i = 0; i < 7; ++i)
        for (int state = 0; state < 2; ++state) {
            const Machine& m = machines[static_cast<std::size_t>(i)];
            PictureSpec& s = b.Add(std::string(m.word) + (state ? "_ON" : "_OFF"), m.w, m.h, F::Machine);
            s.style = i;
            s.state = state;
        }
}

// Side digits of the electric-axis bodies: 1 motor left, 2 motor bottom, 3 motor right, 4 motor top.
constexpr std::array<Facing, 4> AxisSideFacing { Facing::Right, Facing::Up, Facing::Left, Facing::Down };

void AddElectricAxes(Builder& b)
{
    // style = axis style * 10 + part: 0 body, 1 carriage, 2 rod end, 3 rod.
    auto body = [&](int style, const std::string& suffix, int state, int w, int h) {
        for (int k = 1; k <= 4; ++k) {
            PictureSpec& s
                = b.AddFacing("ACT_LINEAL_" + std::to_string(style) + "_" + std::to_string(k) + suffix, w, h,
                    F::ElectricAxis, AxisSideFacing[static_cast<std::size_t>(k - 1)]);
            s.style = style * 10;
            s.state = state;
        }
    };
    body(1, "", 0, 1308, 191);
    b.Add("ACT_LINEAL_1_CARRO_H", 221, 99, F::ElectricAxis).style = 11;
    b.AddFacing("ACT_LINEAL_1_CARRO_V", 221, 99, F::ElectricAxis, Facing::Up).style = 11;
    body(2, "", 0, 1308, 191);
    body(2, "_ON", 1, 1308, 191);
    body(3, "", 0, 1250, 360);
    for (int k = 1; k <= 4; ++k) {
        // The rod end stands across the axis: 83 x 360 for a lying axis.
        const Facing f = AxisSideFacing[static_cast<std::size_t>(k - 1)];
        PictureSpec& s = IsUpright(f)
            ? b.Add("ACT_LINEAL_3_" + std::to_string(k) + "_EM", 360, 83, F::ElectricAxis)
            : b.Add("ACT_LINEAL_3_" + std::to_string(k) + "_EM", 83, 360, F::ElectricAxis);
        s.facing = f;
        s.style = 32;
    }
    b.Add("ACT_LINEAL_3_H", 28, 360, F::ElectricAxis).style = 33;
    PictureSpec& rodV = b.Add("ACT_LINEAL_3_V", 360, 28, F::ElectricAxis);
    rodV.style = 33;
    rodV.facing = Facing::Up;
}

void AddProfiles(Builder& b)
{
    for (int groove = 1; groove <= 3; ++groove)
        for (int finish = 1; finish <= 2; ++finish)
            for (Facing f : { Facing::Right, Facing::Up }) {
                const std::string name = "ALUMINIO_" + std::to_string(groove) + std::to_string(finish)
                    + (f == Facing::Right ? "H" : "V");
                PictureSpec& s = b.AddFacing(name, 500, groove == 2 ? 316 : 175, F::Profile, f);
                s.style = groove;
                s.colour = finish;
            }
}

void AddConveyors(Builder& b)
{
    PictureSpec& f20d = b.Add("F20D", 100, 21, F::Conveyor);
    f20d.style = 3;
    f20d.shape = 1;
    for (int orient = 1; orient <= 3; ++orient) {
        const int side = orient == 1 ? 0 : 1;
        // The 135 degree belt is the 45 degree one mirrored.
        const Facing facing = orient == 3 ? Facing::Left : Facing::Right;
        PictureSpec& rest
            = b.Add("CINTA_" + std::to_string(orient), side ? 70 : 100, side ? 70 : 21, F::Conveyor);
        rest.shape = orient;
        rest.facing = facing;
        for (int j = 1; j <= 10; ++j) {
            PictureSpec& s = b.Add("CINTA_" + std::to_string(orient) + "_ON_" + std::to_string(j),
                side ? 626 : 733, side ? 626 : 154, F::Conveyor);
            s.style = 4;
            s.shape = orient;
            s.facing = facing;
            s.frame = j - 1;
            s.frames = 10;
        }
    }
    for (int style = 1; style <= 2; ++style)
        for (int orient = 1; orient <= 3; ++orient) {
            PictureSpec& s
                = b.Add(std::string(style == 1 ? "CINTAII_" : "CINTAIII_") + std::to_string(orient),
                    orient == 1 ? 733 : 626, orient == 1 ? 154 : 626, F::Conveyor);
            s.style = style;
            s.shape = orient;
            s.facing = orient == 3 ? Facing::Left : Facing::Right;
        }
}

void AddDoors(Builder& b)
{
    auto series = [&](const std::string& prefix, int count, int w, int h, int style) {
        for (int i = 0; i < count; ++i) {
            PictureSpec& s = b.Add(prefix + FrameMark(i), w, h, F::Door);
            s.style = style;
            s.frame = i;
            s.frames = count;
        }
    };
    series("PUERTA_", 12, 80, 65, 0);
    b.Add("PUERTA_1_INI", 673, 546, F::Door).style = 1;
    PictureSpec& slat = b.Add("PUERTA_1_PER", 673, 18, F::Door);
    slat.style = 1;
    slat.shape = 1;
    PictureSpec& rail = b.Add("PUERTA_1_FIN", 673, 18, F::Door);
    rail.style = 1;
    rail.shape = 2;
    series("PUERTA2_", 12, 240, 222, 2);
    series("PUERTA_3_", 12, 481, 439, 3);
    series("PERSIANA_", 17, 251, 275, 4);
    series("TOLDO_", 17, 975, 548, 5);
    series("BARRERA_", 13, 485, 790, 6);
    PictureSpec& fc = b.Add("FC_PUERTA", 23, 11, F::LimitSwitch);
    fc.style = 2;
    PictureSpec& fcAct = b.Add("FC_PUERTA_ACT", 23, 11, F::LimitSwitch);
    fcAct.style = 2;
    fcAct.state = 1;
}

void AddFluids(Builder& b)
{
    for (int style = 0; style < 2; ++style)
        for (int i = 0; i < 13; ++i) {
            PictureSpec& s
                = b.Add(std::string(style == 0 ? "DEP_LIQ_" : "DEP_SOL_") + FrameMark(i), 60, 77, F::Tank);
            s.style = style;
            s.frame = i;
            s.frames = 13;
        }
    b.Add("Deposito_2", 224, 450, F::Tank).style = 2;
    b.Add("DEPOSITO_2_LIQ", 224, 450, F::Tank).style = 3;
    b.Add("DEPOSITO_2_SOL", 224, 450, F::Tank).style = 4;

    for (Facing f : { Facing::Right, Facing::Up })
        for (int state = 0; state < 3; ++state) {
            static constexpr std::array<const char*, 3> words { "_DES", "_ACT", "_ACT_1" };
            PictureSpec& s = b.AddFacing(std::string(f == Facing::Right ? "VAL_HOR" : "VAL_VER")
                    + words[static_cast<std::size_t>(state)],
                31, 40, F::Valve, f);
            s.state = state;
        }

    for (Facing f : { Facing::Right, Facing::Up })
        for (int on = 0; on < 2; ++on) {
            PictureSpec& s
                = b.Add(std::string(f == Facing::Right ? "TUBO_HOR_" : "TUBO_VER_") + (on ? "ON" : "OFF"), 10,
                    10, F::Pipe);
            s.facing = f;
            s.state = on;
        }
    for (int corner = 1; corner <= 4; ++corner)
        for (int on = 1; on >= 0; --on) {
            PictureSpec& s = b.Add("CODO_" + std::to_string(corner) + (on ? "_ON" : "_OFF"), 20, 20, F::Pipe);
            s.style = 1;
            s.shape = corner;
            s.state = on;
        }
}

void AddWorkpieces(Builder& b)
{
    // Styles 0-4: box, sack, grain, metal box, plastic box; state 0 feeder idle, 1 emitting,
    // 2 the workpiece itself.
    constexpr std::array<const char*, 5> objects { "OBJ_CAJA_", "OBJ_BOLSA_", "OBJ_ARI_", "OBJ_META_",
        "OBJ_PLAS_" };
    for (int state = 0; state < 3; ++state)
        for (int i = 0; i < 5; ++i) {
            PictureSpec& s
                = b.Add(objects[static_cast<std::size_t>(i)] + std::to_string(state), 30, 30, F::Workpiece);
            s.style = i;
            s.state = state;
        }
    for (const ColourWord& c : Colours)
        for (int state = 0; state < 3; ++state) {
            PictureSpec& s = b.Add(
                std::string("BOT_") + c.shortWord + "_" + std::to_string(state), 30, 30, F::Workpiece);
            s.style = 5;
            s.colour = c.code;
            s.state = state;
        }
    // Bottles and barrels: 0 idle, 1 emitting, 2-6 the workpiece filling up.
    for (int style : { 6, 7 })
        for (int i = 0; i <= 6; ++i) {
            PictureSpec& s = b.Add(std::string(style == 6 ? "OBJ_BOTELLA_" : "OBJ_BOTE_") + std::to_string(i),
                30, 30, F::Workpiece);
            s.style = style;
            s.state = i < 2 ? i : 2;
            s.frame = i < 2 ? 0 : i - 2;
            s.frames = 5;
        }
    for (int i = 0; i <= 2; ++i) {
        PictureSpec& s = b.Add("OBJ_HOMBRE_" + std::to_string(i), 30, 30, F::Workpiece);
        s.style = 8;
        s.state = i;
    }
    PictureSpec& car = b.Add("COCHE_1", 30, 30, F::Workpiece);
    car.style = 9;
    car.state = 2;
    for (int i = 0; i <= 1; ++i) {
        PictureSpec& s = b.Add("COCHE_1_" + std::to_string(i), 30, 30, F::Workpiece);
        s.style = 9;
        s.state = i;
    }

    b.Add("TOPE_H", 50, 10, F::Stop).shape = 0;
    b.Add("TOPE_45", 50, 50, F::Stop).shape = 1;
    PictureSpec& stop135 = b.Add("TOPE_135", 50, 50, F::Stop);
    stop135.shape = 2;
    stop135.facing = Facing::Left;
}

// The lift pictures: frame holds the cabin position P (scene units, 0 at the ground floor,
// 240 per floor) that the picture stands for, shape the door position 0-8.
void AddLift(Builder& b)
{
    auto add = [&](const std::string& name, int position, int door) {
        PictureSpec& s = b.Add(name, 225, 610, F::Lift);
        s.frame = position;
        s.shape = door;
    };
    for (int n = 1; n <= 4; ++n)
        add("ASCENSOR_0_0" + std::to_string(n), -40 + 10 * (n - 1) + 5, 0);
    for (int floor = 1; floor <= 4; ++floor) {
        for (int d = 0; d <= 8; ++d)
            add("ASCENSOR_" + std::to_string(floor) + "_00_" + std::to_string(d), 240 * (floor - 1), d);
        const int steps = floor < 4 ? 23 : 4;
        for (int k = 1; k <= steps; ++k)
            add("ASCENSOR_" + std::to_string(floor) + "_" + TwoDigits(k), 240 * (floor - 1) + 10 * k + 5, 0);
    }

    constexpr std::array<std::array<int, 2>, 5> views { { { 672, 659 }, { 572, 544 }, { 535, 720 },
        { 535, 344 }, { 535, 183 } } };
    for (int v = 0; v < 5; ++v)
        b.Add(v == 0 ? std::string("VIVIENDA") : "VIVIENDA_" + std::to_string(v),
             views[static_cast<std::size_t>(v)][0], views[static_cast<std::size_t>(v)][1], F::Building)
            .style
            = v;
}

} // namespace

BitmapCatalogue::BitmapCatalogue()
{
    rows_.reserve(RowCount);
    Builder b(rows_);
    AddOperatingElements(b);
    AddSensors(b);
    AddIndicators(b);
    AddMotors(b);
    AddCylinders(b);
    AddRotary(b);
    AddMachines(b);
    AddElectricAxes(b);
    AddProfiles(b);
    AddConveyors(b);
    AddDoors(b);
    AddFluids(b);
    AddWorkpieces(b);
    AddLift(b);
    index_.reserve(rows_.size() * 2);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        index_.emplace(rows_[i].name, static_cast<int>(i));
}

std::optional<int> BitmapCatalogue::IndexOf(std::string_view name) const
{
    const auto it = index_.find(name);
    if (it == index_.end())
        return std::nullopt;
    return it->second;
}

const PictureSpec* BitmapCatalogue::Find(std::string_view name) const
{
    const std::optional<int> index = IndexOf(name);
    return index ? &rows_[static_cast<std::size_t>(*index)] : nullptr;
}

bool BitmapCatalogue::RegisterPictures(platform::PictureRegistry& registry) const
{
    bool all = true;
    for (const PictureSpec& spec : rows_)
        all = registry.Register(spec.name, spec.width, spec.height, [&spec](platform::Dc& dc, int, int) {
            PaintPicture(dc, spec);
        }) && all;
    return all;
}

} // namespace morvane::render
