// What each element kind draws at rest, as recorded at the blitter: names, places, sizes and
// how, with the worked values of the element families.
#include "PaintFixture.h"

#include "morvane/render/CDIB.h"
#include "morvane/scene/ElementType.h"

using namespace painttest;
using morvane::simulation::Look;
namespace Type = morvane::scene::ElementType;
using C = ElementColumn;

namespace {

struct Case {
    const char* what;
    int kind;
    int x1, y1, x2, y2;
    Columns columns;
    std::string text;
    Blits expected;
};

class RestPictures : public PaintFixture {
protected:
    void Check(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            Put(7, c.kind, c.x1, c.y1, c.x2, c.y2, c.columns, c.text);
            EXPECT_EQ(Painted(7), c.expected) << c.what;
        }
    }
};

TEST_F(RestPictures, OperatingElements)
{
    Check({
        { "toggle switch", Type::ToggleSwitch, 10, 20, 40, 50, {}, {}, { Opaque("F1U", 10, 20, 30, 30) } },
        { "round red button", Type::PushButton, 10, 20, 40, 50, { { C::Variant, 4 } }, {},
            { Opaque("PUL_R_ROJO", 10, 20, 30, 30) } },
        { "any other shape is square", Type::PushButton, 10, 20, 40, 50,
            { { C::Variant, 7 }, { C::Shape, 5 } }, {}, { Opaque("PUL_C_BLANCO", 10, 20, 30, 30) } },
        { "a colour without a word", Type::PushButton, 10, 20, 40, 50, { { C::Variant, 8 } }, {}, {} },
        { "two-input selector", Type::SelectorSwitch, 0, 0, 30, 30, { { C::Option, 2 } }, {},
            { Opaque("SELECTOR_2_1", 0, 0, 30, 30) } },
        { "three-input selector", Type::SelectorSwitch, 0, 0, 30, 30, { { C::Option, 3 } }, {},
            { Opaque("SELECTOR_4_1", 0, 0, 30, 30) } },
        { "BCD switch of 4 digits, 90 x 30", Type::BcdSwitch, 100, 10, 190, 40,
            { { C::Aux1, 1 }, { C::Aux2, 4 } }, {},
            { Opaque("PRESELECTOR", 100, 10, 22, 30), Opaque("PRESELECTOR", 122, 10, 22, 30),
                Opaque("PRESELECTOR", 144, 10, 22, 30), Opaque("PRESELECTOR", 166, 10, 22, 30) } },
        { "keypad without columns", Type::Keypad, 0, 0, 100, 60, { { C::Aux1, 3 }, { C::Aux2, 0 } }, {}, {} },
    });
    // A 3 x 4 keypad of 100 x 61: twelve keys of 25 x 20, row by row; the last row of pixels
    // stays the background's.
    Put(0, Type::Keypad, 100, 100, 200, 161, { { C::Aux1, 3 }, { C::Aux2, 4 } });
    const Blits keys = Painted(0);
    ASSERT_EQ(keys.size(), 12u);
    EXPECT_EQ(keys[0], Opaque("F2U", 100, 100, 25, 20));
    EXPECT_EQ(keys[5], Opaque("F2U", 125, 120, 25, 20));
    EXPECT_EQ(keys[11], Opaque("F2U", 175, 140, 25, 20));
}

TEST_F(RestPictures, SensorsBySideAndStyle)
{
    Check({
        { "realistic limit switch facing up", Type::LimitSwitch, 0, 0, 20, 40,
            { { C::Variant, 1 }, { C::Orientation, 2 } }, {}, { Clear("FINAL_CARRERA1_ARR", 0, 0, 20, 40) } },
        { "symbol limit switch facing down", Type::LimitSwitch, 0, 0, 20, 40, { { C::Orientation, 3 } }, {},
            { Clear("FC_ABA", 0, 0, 20, 40) } },
        { "a side outside 0-3", Type::LimitSwitch, 0, 0, 20, 40, { { C::Orientation, 7 } }, {}, {} },
        { "symbol proximity sensor facing left", Type::ProximitySensor, 0, 0, 30, 20,
            { { C::Orientation, 1 } }, {}, { Clear("DETE_DER_IZQ", 0, 0, 30, 20) } },
        { "symbol proximity sensor facing up", Type::ProximitySensor, 0, 0, 30, 20, { { C::Orientation, 2 } },
            {}, { Clear("DETE_ARR_ABA", 0, 0, 30, 20) } },
        { "realistic capacitive sensor facing left", Type::ProximitySensor, 0, 0, 30, 20,
            { { C::Variant, 1 }, { C::Aux3, 1 }, { C::Orientation, 1 } }, {},
            { Clear("DETE2_IZQ", 0, 0, 30, 20) } },
        { "a sensing kind without a picture", Type::ProximitySensor, 0, 0, 30, 20,
            { { C::Variant, 1 }, { C::Aux3, 3 } }, {}, {} },
        { "symbol barrier facing right: the receiver across the gap faces back", Type::SlotSensor, 100, 100,
            140, 120, { { C::Aux4, 50 } }, {},
            { Clear("BARRE_E_DER", 100, 100, 40, 20), Clear("BARRE_R_IZQ", 190, 100, 40, 20) } },
        { "symbol barrier facing up", Type::SlotSensor, 100, 100, 140, 120,
            { { C::Aux4, 50 }, { C::Orientation, 2 } }, {},
            { Clear("BARRE_E_ARR", 100, 100, 40, 20), Clear("BARRE_R_ABA", 100, 30, 40, 20) } },
        { "realistic barrier facing left", Type::SlotSensor, 100, 100, 140, 120,
            { { C::Aux4, 50 }, { C::Orientation, 1 }, { C::Variant, 1 } }, {},
            { Clear("BARRE2_E_IZQ", 100, 100, 40, 20), Clear("BARRE2_R_IZQ", 10, 100, 40, 20) } },
        { "reflective sensor of style 2", Type::ColourSensor, 0, 0, 20, 20,
            { { C::Variant, 2 }, { C::Orientation, 3 } }, {}, { Clear("BARRE2_E_ABA", 0, 0, 20, 20) } },
        { "symbol analog sensor facing down", Type::AnalogSensor, 0, 0, 20, 20, { { C::Orientation, 3 } }, {},
            { Clear("DETE_ANA_ARR_ABA", 0, 0, 20, 20) } },
        { "realistic magnetic analog sensor", Type::AnalogSensor, 0, 0, 20, 20,
            { { C::Variant, 1 }, { C::Aux3, 2 } }, {}, { Clear("BARRE2_E_DER", 0, 0, 20, 20) } },
    });
}

TEST_F(RestPictures, BeamsAndArrowsAreDrawnWithTheirRedPens)
{
    constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
    // A barrier facing down with a 30-pixel gap: a beam two pixels wide below the emitter.
    Put(0, Type::SlotSensor, 100, 100, 120, 110, { { C::Aux4, 30 }, { C::Orientation, 3 } });
    Painted(0);
    EXPECT_EQ(Pixel(110, 115), Red);
    EXPECT_EQ(Pixel(109, 115), Red);
    EXPECT_EQ(Pixel(112, 115), Background);
    EXPECT_EQ(Pixel(110, 141), Background);
    // A reflective sensor at distance 0 draws no beam.
    Put(1, Type::ColourSensor, 300, 100, 320, 110, { { C::Aux4, 0 } });
    const platform::Image before = scene;
    Painted(1);
    EXPECT_EQ(scene, before);
    // The analog sensor's arrow, 40 x 40 at (100, 200): from (110, 240) to (130, 200), on to
    // (125, 205); and from (130, 200) to (128, 208).
    Put(2, Type::AnalogSensor, 100, 200, 140, 240);
    Painted(2);
    EXPECT_EQ(Pixel(110, 240), Red);
    EXPECT_EQ(Pixel(120, 220), Red);
    EXPECT_EQ(Pixel(130, 200), Red);
    EXPECT_EQ(Pixel(127, 203), Red);
    EXPECT_EQ(Pixel(128, 207), Red);
    EXPECT_EQ(Pixel(100, 200), Background);
}

TEST_F(RestPictures, Indicators)
{
    Check({
        { "square red lamp", Type::Lamp, 5, 5, 20, 20, { { C::Variant, 4 }, { C::Shape, 1 } }, {},
            { Clear("LED_C_ROJO", 5, 5, 15, 15) } },
        { "three digits, 100 wide: the remainder stays unpainted", Type::SevenSegment, 0, 0, 100, 20,
            { { C::Aux1, 1 }, { C::Aux2, 3 } }, {},
            { Opaque("DISPLAY", 0, 0, 33, 20), Opaque("DISPLAY", 33, 0, 33, 20),
                Opaque("DISPLAY", 66, 0, 33, 20) } },
        { "no digits", Type::SevenSegment, 0, 0, 100, 20, { { C::Aux1, 1 } }, {}, {} },
        { "sound signal", Type::Sound, 0, 0, 30, 30, {}, {}, { Clear("SONIDO_OFF", 0, 0, 30, 30) } },
        { "horizontal bar", Type::GraphicDisplay, 0, 0, 40, 30, { { C::Option, 1 } }, {},
            { Opaque("BARRA_HOR", 0, 0, 40, 30) } },
        { "number display at 90 x 27 whatever its size", Type::GraphicDisplay, 10, 10, 300, 200,
            { { C::Option, 3 } }, {}, { Opaque("BARRA_NUM", 10, 10, 90, 27) } },
        { "number entry likewise", Type::Potentiometer, 10, 10, 300, 200, { { C::Option, 3 } }, {},
            { Opaque("POTE_NUM", 10, 10, 90, 27) } },
        { "knob", Type::Potentiometer, 10, 10, 45, 45, { { C::Option, 2 } }, {},
            { Opaque("POTE_CIR", 10, 10, 35, 35) } },
    });
}

TEST_F(RestPictures, SlideCursorsStandAtTheWordsValue)
{
    // Vertical slide 30 x 160: track from y1 + 20 to y2 - 20, span 120, unipolar scale 273.
    const auto cursorY = [&](int word, int bipolar) {
        state.Io.AnalogInputWords.Set(4, word);
        Put(0, Type::Potentiometer, 100, 100, 130, 260, { { C::Byte, 4 }, { C::Shape, bipolar } });
        const Blits drawn = Painted(0);
        EXPECT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0], Opaque("POTENCI", 100, 100, 30, 160));
        EXPECT_EQ(drawn[1].Name, "POTENCI_CUR");
        EXPECT_EQ(drawn[1].X, 106);
        EXPECT_EQ(drawn[1].Width, 7 + 4);
        EXPECT_EQ(drawn[1].Height, 22);
        return drawn[1].Y;
    };
    EXPECT_EQ(cursorY(0, 0), 240 - 11);
    EXPECT_EQ(cursorY(32765 / 2, 0), 240 - 60 - 11);
    EXPECT_EQ(cursorY(0, 1), 240 - 60 - 11); // bipolar 0 is half-way
    EXPECT_EQ(cursorY(32768, 1), 240 - 11); // and -32768 at the bottom

    // Horizontal slide 160 x 40 at the word's value; a track of no length has no cursor.
    state.Io.AnalogInputWords.Set(4, 32765);
    Put(1, Type::Potentiometer, 100, 100, 260, 140, { { C::Option, 1 }, { C::Byte, 4 } });
    EXPECT_EQ(Painted(1),
        (Blits { Opaque("POTENCI_HOR", 100, 100, 160, 40),
            Opaque("POTENCI_CUR_HOR", 100 + 120 + 8, 100 + 15, 22, 15) }));
    Put(2, Type::Potentiometer, 100, 100, 100, 140, { { C::Option, 1 } });
    EXPECT_EQ(Painted(2), (Blits { Opaque("POTENCI_HOR", 100, 100, 0, 40) }));
}

TEST_F(RestPictures, UserPicturesFromTheStoreOpaqueOrAnded)
{
    auto picture = std::make_shared<morvane::render::CDIB>();
    platform::Image red(2, 2, platform::Rgb(255, 0, 0));
    *picture = morvane::render::CDIB(platform::Dc(red), 24, false);
    state.Pictures.SetFirst(3, picture);
    Put(0, Type::Picture, 10, 10, 50, 30, { { C::Aux5, 3 }, { C::Option, 1 } });
    EXPECT_EQ(Painted(0), (Blits { { "picture 3", 10, 10, 40, 20, BlitKind::UserPictureAnd } }));
    EXPECT_EQ(Pixel(20, 20), platform::Rgb(200, 0, 0)); // ANDed with the background
    Put(1, Type::Picture, 60, 10, 100, 30, { { C::Aux5, 3 }, { C::Option, 0 } });
    EXPECT_EQ(Painted(1), (Blits { { "picture 3", 60, 10, 40, 20, BlitKind::UserPicture } }));
    EXPECT_EQ(Pixel(70, 20), platform::Rgb(255, 0, 0));
    // An index with no picture, or outside the store, draws nothing.
    for (const int index : { 4, -1, 100, 5000 }) {
        Put(2, Type::Picture, 10, 40, 50, 60, { { C::Aux5, index } });
        EXPECT_TRUE(Painted(2).empty()) << index;
    }
}

TEST_F(RestPictures, MotorsAndConveyors)
{
    Check({
        { "motor with frequency converter", Type::Motor, 0, 0, 25, 45, { { C::Orientation, 1 } }, {},
            { Clear("MOTOR_VAR", 0, 0, 25, 45) } },
        { "a motor style without a picture", Type::Motor, 0, 0, 25, 45, { { C::Orientation, 4 } }, {}, {} },
        { "horizontal belt keeps any height", Type::Conveyor, 0, 0, 200, 80, {}, {},
            { Clear("CINTA_1", 0, 0, 200, 80) } },
    });
    // An oblique belt is made square on its width, for good.
    Put(0, Type::Conveyor, 10, 20, 210, 100, { { C::Orientation, 7 } });
    EXPECT_EQ(Painted(0), (Blits { Clear("CINTAIII_2", 10, 20, 200, 200) }));
    EXPECT_EQ(state.Elements.Y2.Get(0), 220);
    EXPECT_EQ(state.Elements.X2.Get(0), 210);
    // In simulation or connection mode a belt ANDs the pixels shrinking drops, at rest too.
    state.Modes.SimulationModeFlag = 1;
    EXPECT_EQ(Painted(0), (Blits { { "CINTAIII_2", 10, 20, 200, 200, BlitKind::TransparentAnd } }));
}

TEST_F(RestPictures, CylindersAndPneumaticAxes)
{
    Check({
        { "symbol cylinder facing right: the rod frame half a body beyond", Type::Actuator, 100, 100, 260,
            142, { { C::Variant, 11 } }, {},
            { Clear("CIL_C_DER", 100, 100, 160, 42), Clear("CIL_C_DER_1", 240, 100, 100, 42) } },
        { "the same started out", Type::Actuator, 100, 100, 260, 142, { { C::Variant, 21 } }, {},
            { Clear("CIL_C_DER", 100, 100, 160, 42), Clear("CIL_C_DER_1", 240, 100, 100, 42) } },
        { "symbol cylinder facing left", Type::Actuator, 100, 100, 260, 142,
            { { C::Variant, 11 }, { C::Orientation, 1 } }, {},
            { Clear("CIL_C_IZQ", 100, 100, 160, 42), Clear("CIL_C_IZQ_1", 21, 100, 100, 42) } },
        { "symbol cylinder facing down", Type::Actuator, 100, 100, 142, 260,
            { { C::Variant, 11 }, { C::Orientation, 3 } }, {},
            { Clear("CIL_C_ABA", 100, 100, 42, 160), Clear("CIL_C_ABA_1", 100, 240, 42, 100) } },
        { "an orientation outside 0-3", Type::Actuator, 100, 100, 260, 142,
            { { C::Variant, 11 }, { C::Orientation, 4 } }, {}, {} },
        { "symbol axis resting at the right", Type::Actuator, 0, 0, 100, 30,
            { { C::Variant, 12 }, { C::Orientation, 1 } }, {}, { Clear("CIL_S_HOR_B", 0, 0, 100, 30) } },
        { "round-body cylinder facing up", Type::Actuator, 0, 0, 100, 400,
            { { C::Variant, 13 }, { C::Orientation, 2 } }, {},
            { Clear("CILII_C_ARR", 0, 0, 100, 400), Clear("CILII_C_ARR_1", 21, 0, 57, 104) } },
        { "square-body cylinder facing right", Type::Actuator, 0, 0, 400, 100, { { C::Variant, 15 } }, {},
            { Clear("CILIII_C_DER", 0, 0, 400, 100), Clear("CILII_C_DER_1", 298, 21, 104, 57) } },
        { "short closed axis 500 long: a 200-pixel carriage at x1 + 45", Type::Actuator, 0, 0, 500, 100,
            { { C::Variant, 14 } }, {},
            { Clear("CILII_S_HOR", 0, 0, 500, 100), Clear("CILII_S_HOR_CARRO", 45, 0, 200, 100) } },
        { "long open axis resting at the top", Type::Actuator, 0, 0, 100, 1000,
            { { C::Variant, 28 }, { C::Orientation, 3 } }, {},
            { Clear("CIL_3_S_VER_LARGO", 0, 0, 100, 1000), Clear("CIL_3_S_VER_CARRO", 0, 45, 100, 200) } },
        { "short axis resting at the bottom", Type::Actuator, 0, 0, 100, 1000,
            { { C::Variant, 16 }, { C::Orientation, 2 } }, {},
            { Clear("CIL_3_S_VER", 0, 0, 100, 1000), Clear("CIL_3_S_VER_CARRO", 0, 510, 100, 400) } },
    });
}

TEST_F(RestPictures, CylindersRunFromTheirStroke)
{
    const auto running = [&](int subtype, int orientation, int stroke, int x2, int y2) {
        Put(0, Type::Actuator, 100, 100, x2, y2,
            { { C::Variant, subtype }, { C::Orientation, orientation }, { C::Counter, stroke } });
        return Painted(0, Look::Running);
    };
    // The rod frames: 1 for 0-9 ... A for 90-99, B from 100; a cylinder facing down stands its
    // rod 2 thousandths lower than at rest.
    EXPECT_EQ(running(11, 0, 95, 260, 142)[1].Name, "CIL_C_DER_A");
    EXPECT_EQ(running(11, 0, 110, 260, 142)[1].Name, "CIL_C_DER_B");
    EXPECT_EQ(running(11, 3, 0, 142, 1100)[1], Clear("CIL_C_ABA_1", 100, 100 + 877, 42, 625));
    // A symbol axis at orientation 1 counts down from B.
    EXPECT_EQ(running(12, 1, 0, 200, 130)[0].Name, "CIL_S_HOR_B");
    EXPECT_EQ(running(12, 1, 100, 200, 130)[0].Name, "CIL_S_HOR_1");
    EXPECT_EQ(running(22, 0, 45, 200, 130)[0].Name, "CIL_S_HOR_5");
    // A realistic cylinder 1000 x 100 facing right at stroke 350: the rod end moved by
    // 350 x (260 / 5) / 45 = 404, the rod 404 long between body and rod end.
    EXPECT_EQ(running(13, 0, 350, 1100, 200),
        (Blits { Clear("CILII_C_DER", 100, 100, 1000, 100),
            Clear("CILII_C_DER_1", 100 + 745 + 404, 121, 260, 57),
            Clear("CILII_VASTAGO", 845, 140, 404, 18) }));
    // At stroke 0 no rod shows, and the rod end stands where it rests.
    EXPECT_EQ(running(13, 0, 0, 1100, 200)[1], Clear("CILII_C_DER_1", 845, 121, 260, 57));
    // A short axis 500 long at stroke 350: x1 + 45 + 350 x 11 / 17.
    EXPECT_EQ(running(14, 0, 350, 600, 200)[1], Clear("CILII_S_HOR_CARRO", 100 + 45 + 226, 100, 200, 100));
}

TEST_F(RestPictures, ElectricAxes)
{
    Check({
        { "style 1 on side 0", Type::Actuator, 0, 0, 1000, 200, { { C::Variant, 30 } }, {},
            { Clear("ACT_LINEAL_1_1", 0, 0, 1000, 200), Clear("ACT_LINEAL_1_CARRO_H", 205, 40, 100, 60) } },
        { "the odd subtype alike", Type::Actuator, 0, 0, 1000, 200, { { C::Variant, 31 } }, {},
            { Clear("ACT_LINEAL_1_1", 0, 0, 1000, 200), Clear("ACT_LINEAL_1_CARRO_H", 205, 40, 100, 60) } },
        { "style 1 on side 1, mirrored", Type::Actuator, 0, 0, 1000, 200,
            { { C::Variant, 30 }, { C::Orientation, 1 } }, {},
            { Clear("ACT_LINEAL_1_3", 0, 0, 1000, 200), Clear("ACT_LINEAL_1_CARRO_H", 695, 40, 100, 60) } },
        { "style 2 on side 2 lays the slide table across", Type::Actuator, 0, 0, 200, 1000,
            { { C::Variant, 32 }, { C::Orientation, 2 } }, {},
            { Clear("ACT_LINEAL_2_2", 0, 0, 200, 1000), Clear("CIL_3_S_HOR_CARRO", 30, 680, 142, 100) } },
        { "style 3 between 1000 and 1999 tall: the rod end one pixel down", Type::Actuator, 0, 0, 500, 1200,
            { { C::Variant, 34 } }, {},
            { Clear("ACT_LINEAL_3_1", 0, 0, 500, 1200), Clear("ACT_LINEAL_3_1_EM", 470, 1, 35, 1200) } },
        { "a side outside 0-3", Type::Actuator, 0, 0, 500, 100, { { C::Variant, 34 }, { C::Orientation, 4 } },
            {}, {} },
    });
}

TEST_F(RestPictures, PositionSensorsOfLinearActuators)
{
    const std::string middleBy3 = ".  0.  0.  0.3.  0.0.0";
    Check({
        { "symbol cylinder upright, end sensor 1: 6 x 20 at y1 + 146", Type::Actuator, 0, 0, 40, 200,
            { { C::Variant, 11 }, { C::Orientation, 2 }, { C::Option, 1 } }, {},
            { Clear("CIL_C_ARR", 0, 0, 40, 200), Clear("CIL_C_ARR_1", 0, -99, 40, 125),
                Clear("DET_MAG_OFF", 0, 146, 6, 20) } },
        { "any code from 1 on is the same magnetic sensor", Type::Actuator, 0, 0, 40, 200,
            { { C::Variant, 11 }, { C::Orientation, 2 }, { C::Option, 3 } }, {},
            { Clear("CIL_C_ARR", 0, 0, 40, 200), Clear("CIL_C_ARR_1", 0, -99, 40, 125),
                Clear("DET_MAG_OFF", 0, 146, 6, 20) } },
        { "open short axis 155 high: the sensors 18 pixels above", Type::Actuator, 0, 100, 500, 255,
            { { C::Variant, 16 }, { C::Aux1, 1 } }, {},
            { Clear("CIL_3_S_HOR", 0, 100, 500, 155), Clear("CIL_3_S_HOR_CARRO", 45, 100, 200, 155),
                Clear("SENSOR_MAG_OFF", 405, 82, 50, 23) } },
        { "a middle sensor only", Type::Actuator, 0, 0, 1000, 100, { { C::Variant, 13 } }, middleBy3,
            { Clear("CILII_C_DER", 0, 0, 1000, 100), Clear("CILII_C_DER_1", 745, 21, 260, 57),
                Clear("SENSOR_MAG_OFF", 325, 40, 100, 15) } },
        { "a middle sensor code that is no digit", Type::Actuator, 0, 0, 1000, 100, { { C::Variant, 13 } },
            ".  0.  0.  0.x.  0.0.0",
            { Clear("CILII_C_DER", 0, 0, 1000, 100), Clear("CILII_C_DER_1", 745, 21, 260, 57) } },
        { "capacitive far sensor of a style-3 axis on side 1 starts 305 left of x1", Type::Actuator, 0, 0,
            500, 100, { { C::Variant, 34 }, { C::Orientation, 1 }, { C::Aux1, 3 } }, {},
            { Clear("ACT_LINEAL_3_3", 0, 0, 500, 100), Clear("ACT_LINEAL_3_3_EM", -5, 0, 35, 100),
                Clear("DETE2_ARR", -305, 70, 15, 30) } },
        { "both end sensors of a style-1 axis: motor end and far end", Type::Actuator, 0, 0, 1000, 100,
            { { C::Variant, 30 }, { C::Option, 1 }, { C::Aux1, 1 } }, {},
            { Clear("ACT_LINEAL_1_1", 0, 0, 1000, 100), Clear("ACT_LINEAL_1_CARRO_H", 205, 20, 100, 30),
                Clear("FINAL_CARRERA1_ARR", 200, 45, 30, 30),
                Clear("FINAL_CARRERA1_ARR", 950, 45, 30, 30) } },
        { "a code above 6 on an electric axis draws no sensor", Type::Actuator, 0, 0, 1000, 100,
            { { C::Variant, 30 }, { C::Option, 7 } }, {},
            { Clear("ACT_LINEAL_1_1", 0, 0, 1000, 100), Clear("ACT_LINEAL_1_CARRO_H", 205, 20, 100, 30) } },
        { "the analog strip of an electric axis on side 1 starts at 110", Type::Actuator, 0, 0, 1000, 100,
            { { C::Variant, 30 }, { C::Orientation, 1 } }, ".  0.  0.  0.0. 12.1.0",
            { Clear("ACT_LINEAL_1_3", 0, 0, 1000, 100), Clear("ACT_LINEAL_1_CARRO_H", 695, 20, 100, 30),
                Clear("SENSOR_MAG_ANA", 110, 52, 600, 7) } },
        { "an aluminium profile has no sensors", Type::Actuator, 0, 0, 500, 100,
            { { C::Variant, 57 }, { C::Option, 1 }, { C::Aux1, 1 } }, ".  0.  0.  0.1.  0.1.0",
            { Clear("ALUMINIO_22V", 0, 0, 500, 100) } },
    });
    // The reflective far sensor of a style-3 axis on side 0 stands at 1530 at rest, at 1580
    // running.
    Put(0, Type::Actuator, 0, 0, 1000, 100, { { C::Variant, 34 }, { C::Aux1, 5 } });
    EXPECT_EQ(Painted(0).back(), Clear("BARRE3_ARR", 1530, 80, 30, 15));
    EXPECT_EQ(Painted(0, Look::Running).back(), Clear("BARRE3_ARR", 1580, 80, 30, 15));
}

TEST_F(RestPictures, DoorsAndHandlingElements)
{
    Check({
        { "a door kind of 7 draws nothing", Type::Door, 0, 0, 80, 65, { { C::Aux3, 7 } }, {}, {} },
        { "shop awning with both sensors near the top right", Type::Door, 0, 0, 1000, 1000,
            { { C::Aux3, 5 }, { C::Aux1, 1 }, { C::Aux2, 1 } }, {},
            { Clear("TOLDO_0", 0, 0, 1000, 1000), Clear("FINAL_CARRERA1_IZQ", 900, 40, 70, 30),
                Clear("FINAL_CARRERA1_IZQ", 900, 5, 70, 30) } },
        { "a sensor flag of 2 draws no sensor", Type::Door, 0, 0, 80, 65, { { C::Aux3, 0 }, { C::Aux1, 2 } },
            {}, { Clear("PUERTA_0", 0, 0, 80, 65) } },
        { "realistic vacuum cup", Type::Actuator, 0, 0, 40, 40,
            { { C::Variant, 100 }, { C::Orientation, 2 } }, {}, { Clear("VENTOSAII_OFF", 0, 0, 40, 40) } },
        { "electric gripper", Type::Actuator, 0, 0, 40, 40, { { C::Variant, 300 } }, {},
            { Clear("PINZA_ELE_ABI", 0, 0, 40, 40) } },
        { "a machine without a picture", Type::Actuator, 0, 0, 40, 40,
            { { C::Variant, 400 }, { C::Orientation, 7 } }, {}, {} },
        { "symbol rotary actuator 200 x 120 with both sensors", Type::Actuator, 0, 0, 200, 120,
            { { C::Variant, 220 }, { C::Option, 1 }, { C::Aux1, 1 } }, {},
            { Clear("GIRO_DER_1", 0, 0, 200, 120), Clear("DET_MAG_OFF", 55, 103, 20, 12),
                Clear("DET_MAG_OFF", 126, 103, 20, 12) } },
        { "realistic rotary actuator 800 x 800 at arm position 2", Type::Actuator, 0, 0, 800, 800,
            { { C::Variant, 230 }, { C::Orientation, 2 }, { C::Option, 1 }, { C::Aux1, 1 } }, {},
            { Clear("GIROII_ARR_1", 0, 0, 800, 800), Clear("SENSOR_GIRO6_OFF", 176, 624, 240, 140),
                Clear("SENSOR_GIRO5_OFF", 176, 48, 240, 140) } },
        { "a rotary subtype of no style", Type::Actuator, 0, 0, 800, 800,
            { { C::Variant, 250 }, { C::Option, 1 } }, {}, {} },
    });
    // A garage door 240 high: slats of 10 at 60 to 220, the rail at 230; 20 high: 1-pixel slats.
    Put(0, Type::Door, 0, 0, 100, 240, { { C::Aux3, 1 } });
    Blits garage = Painted(0);
    ASSERT_EQ(garage.size(), 1u + 17u + 1u);
    EXPECT_EQ(garage.front(), Clear("PUERTA_1_INI", 0, 0, 100, 240));
    EXPECT_EQ(garage[1], Clear("PUERTA_1_PER", 0, 60, 100, 10));
    EXPECT_EQ(garage[17], Clear("PUERTA_1_PER", 0, 220, 100, 10));
    EXPECT_EQ(garage.back(), Clear("PUERTA_1_FIN", 0, 230, 100, 10));
    Put(0, Type::Door, 0, 0, 100, 20, { { C::Aux3, 1 } });
    garage = Painted(0);
    EXPECT_EQ(garage[1], Clear("PUERTA_1_PER", 0, 6, 100, 1));
}

TEST_F(RestPictures, FeedersBinsFluidsLiftsAndBuildings)
{
    Check({
        { "feeder of light blue boxes", Type::Feeder, 0, 0, 30, 30, { { C::Shape, 7 }, { C::Variant, 3 } },
            {}, { Clear("BOT_CIA_0", 0, 0, 30, 30) } },
        { "feeder of cars", Type::Feeder, 0, 0, 30, 30, { { C::Shape, 9 } }, {},
            { Clear("COCHE_1_0", 0, 0, 30, 30) } },
        { "a feeder object without a picture", Type::Feeder, 0, 0, 30, 30, { { C::Shape, 10 } }, {}, {} },
        { "horizontal bin keeps any rectangle", Type::StorageBin, 0, 0, 80, 30, {}, {},
            { Clear("TOPE_H", 0, 0, 80, 30) } },
        { "a valve stretched in a file rests at 30 x 40", Type::Valve, 0, 0, 100, 100, {}, {},
            { Clear("VAL_HOR_DES", 0, 0, 30, 40) } },
        { "vertical valve", Type::Valve, 0, 0, 100, 100, { { C::Shape, 1 } }, {},
            { Clear("VAL_VER_DES", 0, 0, 40, 30) } },
        { "horizontal pipe 200 x 50 is 10 thick", Type::Pipe, 0, 0, 200, 50, {}, {},
            { Clear("TUBO_HOR_ON", 0, 0, 200, 10) } },
        { "corner of orientation 3", Type::Pipe, 0, 0, 50, 50, { { C::Shape, 2 }, { C::Orientation, 3 } }, {},
            { Clear("CODO_4_ON", 0, 0, 20, 20) } },
        { "liquid tank rests half full", Type::Tank, 0, 0, 60, 80, { { C::Counter, 900 } }, {},
            { Clear("DEP_LIQ_6", 0, 0, 60, 80) } },
        { "second-version solid tank", Type::Tank, 0, 0, 60, 80, { { C::Shape, 3 } }, {},
            { Clear("DEPOSITO_2_SOL", 0, 0, 60, 80) } },
        { "lift", Type::Lift, 0, 0, 112, 305, {}, {}, { Clear("ASCENSOR_1_00_0", 0, 0, 112, 305) } },
        { "building, ground floor", Type::Building, 0, 0, 535, 344, { { C::Orientation, 3 } }, {},
            { Clear("VIVIENDA_3", 0, 0, 535, 344) } },
    });
    // An inclined bin of 80 x 30 becomes 80 x 80 and keeps it; in RUN it is drawn as it stands.
    Put(0, Type::StorageBin, 10, 10, 90, 40, { { C::Orientation, 2 } });
    EXPECT_EQ(Painted(0), (Blits { Clear("TOPE_135", 10, 10, 80, 80) }));
    EXPECT_EQ(state.Elements.Y2.Get(0), 90);
    Put(0, Type::StorageBin, 10, 10, 90, 40, { { C::Orientation, 1 } });
    EXPECT_EQ(Painted(0, Look::Running), (Blits { Clear("TOPE_45", 10, 10, 80, 30) }));
}

} // namespace
