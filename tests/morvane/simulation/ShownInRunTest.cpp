// What the operating elements, indicators, motors, belts and feeders show in RUN.
#include "PlantFixture.h"

#include "morvane/render/CDIB.h"
#include "morvane/simulation/RunSteps.h"

#include <gmock/gmock.h>

using namespace planttest;
using namespace morvane::scene::ElementType;
using painttest::Clear;
using painttest::Opaque;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

class ShownInRun : public PlantFixture { };

} // namespace

TEST_F(ShownInRun, ContactsShowTheirInputs)
{
    // A normally closed toggle switch on I0.0, a square black push button on I0.1, a normally
    // closed round red one on I0.2, a four-way selector from I1.0.
    Put(ToggleSwitch, 10, 10, 40, 40, { { ElementColumn::Option, 1 } });
    Put(PushButton, 50, 10, 80, 40,
        { { ElementColumn::Bit, 1 }, { ElementColumn::Variant, 1 }, { ElementColumn::Shape, 1 } });
    Put(PushButton, 90, 10, 120, 40,
        { { ElementColumn::Bit, 2 }, { ElementColumn::Variant, 4 }, { ElementColumn::Option, 1 } });
    Put(SelectorSwitch, 130, 10, 160, 40, { { ElementColumn::Byte, 1 }, { ElementColumn::Option, 4 } });
    Start();
    EXPECT_EQ(In(0, 0), 1); // the closed contact at rest
    painttest::Blits drawn = TickDrawing();
    EXPECT_THAT(drawn, Contains(Opaque("F1U", 10, 10, 30, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("PUL_C_NEGRO", 50, 10, 30, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("PUL_R_ROJO", 90, 10, 30, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("SELECTOR_4_1", 130, 10, 30, 30)));

    // Clicked and held: the switch toggles, the buttons are pressed, the selector turns on.
    runner->Press(20, 20);
    runner->Press(60, 20);
    runner->Press(100, 20);
    for (int turn = 0; turn < 3; ++turn)
        runner->Press(140, 20);
    drawn = TickDrawing();
    EXPECT_EQ(In(0, 0), 0);
    EXPECT_EQ(In(0, 2), 0);
    EXPECT_EQ(In(1, 3), 1);
    EXPECT_THAT(drawn, Contains(Opaque("F1U_ACT", 10, 10, 30, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("PUL_C_NEGRO_ACT", 50, 10, 30, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("PUL_R_ROJO_ACT", 90, 10, 30, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("SELECTOR_4_4", 130, 10, 30, 30)));
}

TEST_F(ShownInRun, KeypadsAndThumbwheelsReadConsecutiveInputs)
{
    // A 2 x 2 keypad from I0.6 and a two-digit thumbwheel from I2.4.
    Put(Keypad, 10, 10, 50, 50,
        { { ElementColumn::Bit, 6 }, { ElementColumn::Aux1, 2 }, { ElementColumn::Aux2, 2 } });
    Put(BcdSwitch, 100, 10, 140, 40,
        { { ElementColumn::Byte, 2 }, { ElementColumn::Bit, 4 }, { ElementColumn::Aux1, 1 },
            { ElementColumn::Aux2, 2 } });
    Start();
    SetIn(1, 0, 1); // the third key
    // Digit 1 from I2.4-I2.7: 1, 0, 0, 1 is 9; digit 2 from I3.0-I3.3: 0, 1, 0, 1 is 10.
    SetIn(2, 4, 1);
    SetIn(2, 7, 1);
    SetIn(3, 1, 1);
    SetIn(3, 3, 1);
    const painttest::Blits drawn = TickDrawing();
    EXPECT_THAT(drawn, Contains(Opaque("F2U", 10, 10, 20, 20)));
    EXPECT_THAT(drawn, Contains(Opaque("F2U", 30, 10, 20, 20)));
    EXPECT_THAT(drawn, Contains(Opaque("F2D", 10, 30, 20, 20)));
    EXPECT_THAT(drawn, Contains(Opaque("F2U", 30, 30, 20, 20)));
    EXPECT_THAT(drawn, Contains(Opaque("PRESE_9", 100, 10, 20, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("PRESE_0", 120, 10, 20, 30)));
}

TEST_F(ShownInRun, LampsAndDisplaysShowTheOutputs)
{
    // A red round LED on Q0.0, a square one on Q0.1, two digits from Q0.6, a text display on Q1.7.
    Put(Lamp, 10, 10, 25, 25, { { ElementColumn::Area, 1 }, { ElementColumn::Variant, 4 } });
    Put(Lamp, 30, 10, 45, 25,
        { { ElementColumn::Area, 1 }, { ElementColumn::Bit, 1 }, { ElementColumn::Shape, 1 } });
    Put(SevenSegment, 100, 10, 123, 40,
        { { ElementColumn::Area, 1 }, { ElementColumn::Bit, 6 }, { ElementColumn::Aux1, 1 },
            { ElementColumn::Aux2, 2 } });
    const int text = Put(TextDisplay, 200, 10, 300, 40,
        { { ElementColumn::Area, 1 }, { ElementColumn::Byte, 1 }, { ElementColumn::Bit, 7 } });
    Text(text, ElementColumn::ParamText, "Hello");
    Put(Sound, 400, 10, 425, 35, { { ElementColumn::Byte, 1 }, { ElementColumn::Bit, 7 } });
    Start();
    painttest::Blits drawn = TickDrawing();
    EXPECT_THAT(drawn, Contains(Clear("LED_R_INA", 10, 10, 15, 15)));
    EXPECT_THAT(drawn, Contains(Clear("LED_C_INA", 30, 10, 15, 15)));
    EXPECT_THAT(drawn, Contains(Opaque("DISPLAY_0", 100, 10, 11, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("DISPLAY_0", 111, 10, 11, 30)));
    EXPECT_THAT(drawn, Contains(Clear("TEXTO_OFF", 200, 10, 100, 30)));
    EXPECT_THAT(drawn, Contains(Clear("SONIDO_OFF", 400, 10, 25, 25)));

    // Q0.0 on; first digit Q0.6, Q0.7, Q1.0, Q1.1 = 1, 0, 1, 0 (5); second Q1.2-Q1.5 all on (F).
    runner->SetOutputByte(0, 0x41);
    runner->SetOutputByte(1, 0xBD);
    drawn = TickDrawing();
    EXPECT_THAT(drawn, Contains(Clear("LED_R_ROJO", 10, 10, 15, 15)));
    EXPECT_THAT(drawn, Contains(Opaque("DISPLAY_5", 100, 10, 11, 30)));
    EXPECT_THAT(drawn, Contains(Opaque("DISPLAY_F", 111, 10, 11, 30)));
    EXPECT_THAT(drawn, Contains(Clear("TEXTO_ON", 200, 10, 100, 30)));
    EXPECT_THAT(drawn, Contains(Clear("SONIDO_ON", 400, 10, 25, 25)));

    // Outputs 0, 1, 0, 1 (value 10) show 0.
    runner->SetOutputByte(0, 0x80);
    runner->SetOutputByte(1, 0x02);
    drawn = TickDrawing();
    EXPECT_THAT(drawn, Contains(Opaque("DISPLAY_0", 100, 10, 11, 30)));
}

TEST_F(ShownInRun, GraphicDisplaysFillByTheirWord)
{
    // Vertical bars 20 x 64 on AQW0: unipolar, then bipolar on AQW2.
    Put(GraphicDisplay, 10, 10, 30, 74);
    Put(GraphicDisplay, 50, 10, 70, 74, { { ElementColumn::Byte, 2 }, { ElementColumn::Shape, 1 } });
    Start();
    Aqw(0, 65535); // a negative word: an empty unipolar bar
    Aqw(2, 0); // half of a bipolar one
    const painttest::Blits drawn = TickDrawing();
    // h - h/8 = 56: unipolar scale 585, bipolar 1170; the fill is 20 - (6 + 3) - 2 = 9 wide.
    EXPECT_THAT(drawn, Contains(Clear("BARRA_ACT", 12, 70, 9, 0)));
    EXPECT_THAT(drawn, Contains(Clear("BARRA_ACT", 52, 42, 9, 28)));
}

TEST_F(ShownInRun, NumberDisplaysScaleTheirWord)
{
    struct Case {
        int bipolar, rawUpper, rawLower, valueUpper, valueLower, unit, word;
        const char* want;
    };
    for (const Case c :
        { Case { 1, 0, 0, 0, 0, 0, 65535, "   -1" }, Case { 0, 0, 0, 0, 0, 0, 65535, "    0" },
            Case { 0, 27648, 0, 100, 0, 37, 13824, "50.00%" }, Case { 0, 100, 100, 7, 3, 0, 50, " 7.00" } }) {
        NewScene();
        const int slot = Put(GraphicDisplay, 10, 10, 100, 37,
            { { ElementColumn::Option, 3 }, { ElementColumn::Shape, c.bipolar },
                { ElementColumn::Area, c.rawUpper }, { ElementColumn::Bit, c.rawLower },
                { ElementColumn::Aux3, c.valueUpper }, { ElementColumn::Aux4, c.valueLower },
                { ElementColumn::Aux1, c.unit } });
        Start();
        EXPECT_EQ(morvane::simulation::NumberText(State().Elements, slot, c.word), c.want) << c.want;
    }
}

TEST_F(ShownInRun, AMotorPlaysItsFramesAndShowsTheStandingMotorWhenItStops)
{
    // A realistic fixed-speed motor, right on Q0.0, left on Q0.1.
    Put(Motor, 10, 10, 50, 50,
        { { ElementColumn::Bit2, 1 }, { ElementColumn::Shape, 11 }, { ElementColumn::Orientation, 2 } });
    Start();
    Q(0, 0, 1);
    EXPECT_THAT(NamesAt(TickDrawing(), 10, 10), ElementsAre("MOTORII", "MOTORII_DER_1"));
    EXPECT_THAT(NamesAt(TickDrawing(), 10, 10), ElementsAre("MOTORII", "MOTORII_DER_2"));
    Q(0, 0, 0);
    Q(0, 1, 1);
    // Left in the realistic views plays the frames backwards: 4 - counter.
    EXPECT_THAT(NamesAt(TickDrawing(), 10, 10), ElementsAre("MOTORII", "MOTORII_IZQ_2"));
    Q(0, 1, 0);
    EXPECT_THAT(NamesAt(TickDrawing(), 10, 10), ElementsAre("MOTORII", "MOTORII"));
}

TEST_F(ShownInRun, ABeltShowsTheFrameOfItsCounter)
{
    // Symbol belts forward on Q0.0, slider 35: horizontal, then at 135 degrees.
    Put(Conveyor, 100, 100, 200, 121, { { ElementColumn::Shape, 1 }, { ElementColumn::Speed, 35 } });
    Put(Conveyor, 300, 100, 370, 170,
        { { ElementColumn::Shape, 1 }, { ElementColumn::Speed, 35 }, { ElementColumn::Orientation, 2 } });
    Start();
    Q(0, 0, 1);
    const morvane::render::BlitKind And = morvane::render::BlitKind::TransparentAnd;
    std::vector<std::string> seen;
    for (int pass = 0; pass < 5; ++pass) {
        const painttest::Blits drawn = TickDrawing();
        const std::vector<std::string> names = NamesAt(drawn, 100, 100);
        seen.push_back(names.size() == 2 ? names[1] : "");
        if (pass == 0) {
            EXPECT_THAT(drawn, Contains(morvane::render::BlitRecord { "CINTA_1", 100, 100, 100, 21, And }));
            EXPECT_THAT(NamesAt(drawn, 300, 100), ElementsAre("CINTA_3", "CINTA_3_ON_10"));
        }
    }
    // Counters 0, 3, 6, 9 show frame 1, 12 frame 2.
    EXPECT_EQ(seen,
        (std::vector<std::string> {
            "CINTA_1_ON_1", "CINTA_1_ON_1", "CINTA_1_ON_1", "CINTA_1_ON_1", "CINTA_1_ON_2" }));
}

TEST_F(ShownInRun, AFeederShowsItsEmittingPictureWhileOn)
{
    Put(Feeder, 10, 10, 40, 40, { { ElementColumn::Shape, 7 }, { ElementColumn::Variant, 3 } });
    Start();
    EXPECT_THAT(TickDrawing(), Contains(Clear("BOT_CIA_0", 10, 10, 30, 30)));
    Elements().Option.Set(0, 1);
    EXPECT_THAT(TickDrawing(), Contains(Clear("BOT_CIA_1", 10, 10, 30, 30)));
}

namespace {

// A 1 x 1 picture of one colour, as a 24-bit .bmp file holds it.
std::shared_ptr<morvane::render::CDIB> OnePixel(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    std::vector<std::uint8_t> file(58, 0);
    const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, 58, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 1, 4);
    put(22, 1, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, 4, 4);
    file[54] = blue;
    file[55] = green;
    file[56] = red;
    auto picture = std::make_shared<morvane::render::CDIB>();
    EXPECT_TRUE(picture->Read(file)) << picture->ErrorMessage();
    return picture;
}

} // namespace

TEST_F(ShownInRun, ACustomElementShowsItsSecondPictureWhileItsBitIsOn)
{
    // A custom element on Q0.2 with its pictures in entry 5, allowed to grow along neither axis:
    // put into the running scene, with the rectangle RUN would have saved.
    Put(Lamp, 900, 10, 915, 25);
    Start();
    morvane::scene::ElementTable& t = Elements();
    t.Type.Set(1, Picture);
    t.X1.Set(1, 10);
    t.Y1.Set(1, 10);
    t.X2.Set(1, 50);
    t.Y2.Set(1, 50);
    t.RunX1.Set(1, 10);
    t.RunY1.Set(1, 10);
    t.RunX2.Set(1, 50);
    t.RunY2.Set(1, 50);
    t.Area.Set(1, 1);
    t.Bit.Set(1, 2);
    t.Aux5.Set(1, 5);
    State().Pictures.SetFirst(5, OnePixel(0, 0, 255));
    State().Pictures.SetSecond(5, OnePixel(0, 255, 0));
    using morvane::render::BlitKind;
    EXPECT_THAT(TickDrawing(),
        Contains(morvane::render::BlitRecord { "picture 5", 10, 10, 40, 40, BlitKind::UserPicture }));
    Q(0, 2, 1);
    Elements().X2.Set(1, 90); // stretched by someone: it goes back to its RUN-start width
    const painttest::Blits drawn = TickDrawing();
    EXPECT_THAT(drawn,
        Contains(morvane::render::BlitRecord { "picture 5 second", 10, 10, 40, 40, BlitKind::UserPicture }));
    EXPECT_EQ(runner->Picture().Pixel(30, 30), platform::Rgb(0, 255, 0));
}
