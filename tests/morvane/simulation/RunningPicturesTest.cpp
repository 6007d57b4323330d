// What the painters show in RUN from an element's Counter and state: the frames and the
// actuated pictures the element pass gets when it paints an element after its step.
#include "PaintFixture.h"

#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ElementPainters.h"

using namespace painttest;
using morvane::simulation::Look;
namespace Type = morvane::scene::ElementType;
using C = ElementColumn;

namespace {

class RunningPictures : public PaintFixture {
protected:
    Blits Running(int slot) { return Painted(slot, Look::Running); }
    std::vector<std::string> Names(int slot)
    {
        std::vector<std::string> names;
        for (const BlitRecord& b : Running(slot))
            names.push_back(b.Name);
        return names;
    }
    using Names_ = std::vector<std::string>;
};

TEST_F(RunningPictures, SensorsShowTheirStateWithTheirZones)
{
    // A normally closed limit switch reads 0 when actuated; it lays the background tile first.
    state.Settings.BackgroundColour = 2;
    Put(0, Type::LimitSwitch, 10, 10, 30, 40, { { C::Option, 1 }, { C::Byte, 1 }, { C::Bit, 2 } });
    EXPECT_EQ(Running(0), (Blits { Clear("FONDO_3", 10, 10, 20, 30), Clear("FC_DER_ACT", 10, 10, 20, 30) }));
    state.Io.InputBitImage.Set(1, 2, 1);
    EXPECT_EQ(Names(0), (Names_ { "FONDO_3", "FC_DER" }));
    // A barrier actuates emitter and receiver together.
    Put(1, Type::SlotSensor, 100, 100, 120, 110, { { C::Aux4, 30 }, { C::Byte, 0 }, { C::Bit, 0 } });
    state.Io.InputBitImage.Set(0, 0, 1);
    EXPECT_EQ(Names(1), (Names_ { "BARRE_E_DER_ACT", "BARRE_R_IZQ_ACT" }));
    // A proximity sensor facing right fills its zone, d deep, in grey.
    Put(2, Type::ProximitySensor, 200, 200, 230, 220, { { C::Aux4, 40 } });
    Running(2);
    EXPECT_EQ(Pixel(250, 210), platform::Rgb(192, 192, 192));
    EXPECT_EQ(Pixel(250, 230), Background);
    // An analog sensor is actuated while its word is above 0, and zones the middle half.
    Put(3, Type::AnalogSensor, 400, 400, 440, 440, { { C::Byte, 6 }, { C::Aux4, 40 } });
    EXPECT_EQ(Names(3), (Names_ { "DETE_ANA_DER_IZQ" }));
    state.Io.AnalogInputWords.Set(6, 1);
    EXPECT_EQ(Names(3), (Names_ { "DETE_ANA_DER_IZQ_ACT" }));
    EXPECT_EQ(Pixel(460, 420), platform::Rgb(192, 192, 192));
    EXPECT_EQ(Pixel(460, 405), Background);
}

TEST_F(RunningPictures, AProfileMovedByAnActuatorKeepsOnlyTheDirectionsItsFlagsAllow)
{
    // RUN found it at (100, 100, 200, 135); an actuator has since moved it by (30, 40).
    Put(0, Type::Actuator, 130, 140, 230, 175,
        { { C::Variant, 50 }, { C::RunX1, 100 }, { C::RunY1, 100 }, { C::RunX2, 200 }, { C::RunY2, 135 },
            { C::Aux2, 1 } });
    EXPECT_EQ(Running(0), (Blits { Clear("ALUMINIO_11H", 130, 100, 100, 35) }));
    state.Elements.X1.Set(0, 130);
    state.Elements.X2.Set(0, 230);
    state.Elements.Aux2.Set(0, 0);
    EXPECT_EQ(Running(0), (Blits { Clear("ALUMINIO_11H", 100, 100, 100, 35) }));
    EXPECT_EQ(state.Elements.X1.Get(0), 100);
}

TEST_F(RunningPictures, DoorsFollowTheirOpening)
{
    const auto door = [&](int kind, int stroke, int y2 = 1000) {
        Put(0, Type::Door, 0, 0, 1000, y2,
            { { C::Aux3, kind }, { C::Counter, stroke }, { C::Aux1, 1 }, { C::Aux2, 1 } });
        return Running(0);
    };
    // Closed: the first frame and the closed sensor actuated; the simple shutter's sensors stand
    // at 955 while it runs.
    EXPECT_EQ(door(0, 0),
        (Blits { Clear("PUERTA_0", 0, 0, 1000, 1000), Clear("FC_PUERTA_ACT", 955, 955, 60, 50),
            Clear("FC_PUERTA", 955, 60, 60, 50) }));
    EXPECT_EQ(door(0, 120)[0].Name, "PUERTA_B");
    EXPECT_EQ(door(0, 120)[2].Name, "FC_PUERTA_ACT");
    EXPECT_EQ(door(0, 110)[2].Name, "FC_PUERTA");
    EXPECT_EQ(door(6, 130)[0].Name, "BARRERA_C");
    EXPECT_EQ(door(4, 161)[0].Name, "PERSIANA_G");
    EXPECT_EQ(door(4, 161)[2].Name, "FINAL_CARRERA1_IZQ_ACT");
    EXPECT_EQ(door(4, 160)[2].Name, "FINAL_CARRERA1_IZQ");
    // Past its maximum a door has no frame; its sensors still show.
    EXPECT_EQ(door(2, 121).size(), 2u);
    // The garage door reports open from 100; fully open its curtain is up, the rail at 6 slats.
    EXPECT_EQ(door(1, 100, 240).back().Name, "FINAL_CARRERA1_IZQ_ACT");
    EXPECT_EQ(door(1, 120, 240),
        (Blits { Clear("PUERTA_1_INI", 0, 0, 1000, 240), Clear("PUERTA_1_FIN", 0, 60, 1000, 10),
            Clear("FINAL_CARRERA1_IZQ", 940, 230, 70, 7), Clear("FINAL_CARRERA1_IZQ_ACT", 940, 57, 70, 7) }));
}

TEST_F(RunningPictures, HandlingElementsShowTheirValvesState)
{
    Put(0, Type::Actuator, 0, 0, 40, 40, { { C::Variant, 100 }, { C::Orientation, 1 } });
    Put(1, Type::Actuator, 0, 0, 40, 40, { { C::Variant, 300 }, { C::Orientation, 1 } });
    EXPECT_EQ(Names(0), (Names_ { "VENTOSAII_OFF" }));
    EXPECT_EQ(Names(1), (Names_ { "PINZA_NEU_ABI" }));
    state.Elements.ExtendLatch.Set(0, 1);
    state.Elements.ExtendLatch.Set(1, 1);
    EXPECT_EQ(Names(0), (Names_ { "VENTOSAII_ON" }));
    EXPECT_EQ(Names(1), (Names_ { "PINZA_NEU_CER" }));
    // A monostable machine runs on its start output, a bistable one on its latch.
    Put(2, Type::Actuator, 0, 0, 40, 40,
        { { C::Variant, 400 }, { C::Orientation, 5 }, { C::Byte, 2 }, { C::Bit, 3 }, { C::Shape, 1 } });
    EXPECT_EQ(Names(2), (Names_ { "Ventilador_OFF" }));
    state.Io.OutputBitImage.Set(2, 3, 1);
    EXPECT_EQ(Names(2), (Names_ { "Ventilador_ON" }));
    state.Elements.Area.Set(2, 1);
    EXPECT_EQ(Names(2), (Names_ { "Ventilador_OFF" }));
    state.Elements.ExtendLatch.Set(2, 1);
    EXPECT_EQ(Names(2), (Names_ { "Ventilador_ON" }));
}

TEST_F(RunningPictures, RotaryActuatorsShowTheFrameOfTheirAngle)
{
    state.Settings.BackgroundColour = 0;
    const auto arm = [&](int subtype, int angle) {
        Put(0, Type::Actuator, 0, 0, 200, 120,
            { { C::Variant, subtype }, { C::Counter, angle }, { C::Option, 1 }, { C::Aux1, 1 } });
        return Names(0);
    };
    EXPECT_EQ(arm(210, 0), (Names_ { "GIRO_DER_1", "DET_MAG_ON", "DET_MAG_OFF" }));
    // While a symbol-style arm turns the background covers it first.
    EXPECT_EQ(arm(210, 45), (Names_ { "FONDO_1", "GIRO_DER_5", "DET_MAG_OFF", "DET_MAG_OFF" }));
    EXPECT_EQ(arm(220, 85), (Names_ { "GIRO_DER_9", "DET_MAG_OFF", "DET_MAG_OFF" }));
    EXPECT_EQ(arm(220, 90), (Names_ { "GIRO_DER_9", "DET_MAG_OFF", "DET_MAG_ON" }));
    EXPECT_EQ(arm(230, 165), (Names_ { "GIROII_DER_17", "SENSOR_GIRO1_OFF", "SENSOR_GIRO2_OFF" }));
    EXPECT_EQ(arm(240, 170), (Names_ { "GIROII_DER_17", "SENSOR_GIRO1_OFF", "SENSOR_GIRO2_ON" }));
}

TEST_F(RunningPictures, TanksShowTheirLevelAgainstTheirCapacity)
{
    const auto tank = [&](int level, const char* capacity, int style = 0) {
        Put(0, Type::Tank, 0, 0, 60, 80, { { C::Shape, style }, { C::Counter, level } });
        state.Elements.FileText.Set(0, capacity);
        return Names(0);
    };
    EXPECT_EQ(tank(500, "1000"), (Names_ { "DEP_LIQ_6" }));
    EXPECT_EQ(tank(950, "1000"), (Names_ { "DEP_LIQ_B" }));
    EXPECT_EQ(tank(10, "1000"), (Names_ { "DEP_LIQ_0" }));
    EXPECT_EQ(tank(79, "1000", 1), (Names_ { "DEP_SOL_0" }));
    EXPECT_EQ(tank(80, "1000", 1), (Names_ { "DEP_SOL_1" }));
    EXPECT_EQ(tank(0, "0"), (Names_ { "DEP_LIQ_0" })) << "a capacity of 0 holds 1, and is empty";
    EXPECT_EQ(tank(-5, "1000"), Names_ {});
    // A second text is subtracted from the capacity.
    Put(0, Type::Tank, 0, 0, 60, 80, { { C::Counter, 500 } });
    state.Elements.FileText.Set(0, "1000");
    state.Elements.FileText2.Set(0, "500");
    EXPECT_EQ(Names(0), (Names_ { "DEP_LIQ_B" }));

    // The second version fills a rectangle of the material under its frame: (40, 157, 200, 289)
    // at level 500 of 1000 in a tank of (0, 0, 240, 400).
    Put(1, Type::Tank, 0, 0, 240, 400, { { C::Shape, 2 }, { C::Counter, 500 }, { C::Aux5, 1 } });
    state.Elements.FileText.Set(1, "1000");
    EXPECT_EQ(Names(1), (Names_ { "Deposito_2" }));
    const platform::Colour Blue = platform::Rgb(0, 0, 255);
    EXPECT_EQ(Pixel(40, 157), Blue);
    EXPECT_EQ(Pixel(199, 288), Blue);
    EXPECT_EQ(Pixel(100, 156), Background);
    EXPECT_EQ(Pixel(100, 289), Background);
    EXPECT_EQ(Pixel(39, 200), Background);
    // With column 3100 = 1 the level is written just below the tank.
    int text = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 400; y < 416; ++y)
            text += Pixel(x, y) != Background;
    EXPECT_GT(text, 10);
    // A capacity of 0 draws no material.
    Put(2, Type::Tank, 300, 0, 540, 400, { { C::Shape, 3 }, { C::Counter, 0 } });
    const platform::Image before = scene;
    EXPECT_EQ(Names(2), (Names_ { "Deposito_2" }));
    EXPECT_EQ(scene, before);
}

TEST_F(RunningPictures, ValvesAndPipesShowTheirFlow)
{
    // A valve runs stretched over its rectangle: closed, open and fed, open with nothing to pass.
    Put(0, Type::Valve, 0, 0, 100, 100, { { C::Byte, 1 }, { C::Bit, 1 } });
    EXPECT_EQ(Running(0), (Blits { Clear("VAL_HOR_DES", 0, 0, 100, 100) }));
    state.Io.OutputBitImage.Set(1, 1, 1);
    EXPECT_EQ(Names(0), (Names_ { "VAL_HOR_ACT_1" }));
    state.Elements.Aux2.Set(0, 1); // connected to a supply
    EXPECT_EQ(Names(0), (Names_ { "VAL_HOR_ACT" }));
    // An analog valve ignores its output and opens by its opening; a click opens any valve.
    Put(1, Type::Valve, 0, 0, 40, 30,
        { { C::Shape, 1 }, { C::Variant, 1 }, { C::Byte, 1 }, { C::Bit, 1 }, { C::Counter, 10 } });
    EXPECT_EQ(Names(1), (Names_ { "VAL_VER_DES" }));
    state.Elements.Aux4.Set(1, 3);
    EXPECT_EQ(Names(1), (Names_ { "VAL_VER_ACT" }));
    state.Elements.Aux4.Set(1, 0);
    state.Elements.Speed.Set(1, 1);
    EXPECT_EQ(Names(1), (Names_ { "VAL_VER_ACT" }));

    Put(2, Type::Pipe, 0, 0, 200, 50);
    EXPECT_EQ(Running(2), (Blits { Clear("TUBO_HOR_OFF", 0, 0, 200, 10) }));
    state.Elements.Counter.Set(2, 10);
    EXPECT_EQ(Names(2), (Names_ { "TUBO_HOR_ON" }));
    Put(3, Type::Pipe, 0, 0, 20, 20, { { C::Shape, 2 }, { C::Orientation, 3 } });
    EXPECT_EQ(Names(3), (Names_ { "CODO_4_OFF" }));
}

TEST_F(RunningPictures, TheLiftShowsItsCabinAndDoorOpaque)
{
    using morvane::simulation::LiftPictureName;
    EXPECT_EQ(LiftPictureName(123, 0), "ASCENSOR_1_12");
    EXPECT_EQ(LiftPictureName(245, 3), "ASCENSOR_2_00_3");
    EXPECT_EQ(LiftPictureName(-25, 0), "ASCENSOR_0_02");
    EXPECT_EQ(LiftPictureName(-40, 0), "ASCENSOR_0_01");
    EXPECT_EQ(LiftPictureName(729, 8), "ASCENSOR_4_00_8");
    EXPECT_EQ(LiftPictureName(730, 0), "ASCENSOR_4_01");
    EXPECT_EQ(LiftPictureName(760, 0), "ASCENSOR_4_04");
    EXPECT_EQ(LiftPictureName(470, 0), "ASCENSOR_2_23");
    EXPECT_EQ(LiftPictureName(-41, 0), "");
    EXPECT_EQ(LiftPictureName(770, 0), "");
    EXPECT_EQ(LiftPictureName(0, 9), "");
    Put(0, Type::Lift, 10, 10, 122, 315, { { C::Counter, 480 } });
    state.Elements.LiftDoorPosition.Set(0, 5);
    EXPECT_EQ(Running(0), (Blits { Opaque("ASCENSOR_3_00_5", 10, 10, 112, 305) }));
}

} // namespace
