// The placement preview of each armed kind: the element the edit buffer describes, over the
// placement rectangle, as the scene painter would draw it at rest, with the preview's own
// differences.
#include "PaintFixture.h"

#include "morvane/render/CDIB.h"
#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ScenePasses.h"

#include <functional>

using namespace painttest;
namespace Type = morvane::scene::ElementType;
using Buffer = morvane::scene::ElementEditBuffer;

namespace {

class Preview : public PaintFixture {
protected:
    Blits Armed(
        int kind, const morvane::scene::SceneRect& rect, const std::function<void(Buffer&)>& values = {})
    {
        state.EditBuffer = {};
        if (values)
            values(state.EditBuffer);
        state.PlacementKind = kind;
        state.Edit.PlacementRect = rect;
        blits.clear();
        morvane::simulation::DrawPlacementPreview(context);
        return blits;
    }
};

TEST_F(Preview, ShowsTheRestPictureOfTheBuffersValues)
{
    EXPECT_EQ(Armed(Type::PushButton, { 10, 10, 40, 40 }, [](Buffer& b) { b.Variant = 1, b.Shape = 5; }),
        (Blits { Opaque("PUL_C_NEGRO", 10, 10, 30, 30) }));
    EXPECT_EQ(Armed(Type::Actuator, { 0, 0, 160, 42 }, [](Buffer& b) { b.Variant = 21, b.Option = 1; }),
        (Blits { Clear("CIL_C_DER", 0, 0, 160, 42), Clear("CIL_C_DER_1", 140, 0, 100, 42),
            Clear("DET_MAG_OFF", 26, 0, 16, 6) }));
    EXPECT_EQ(Armed(Type::Building, { 0, 0, 100, 100 }, [](Buffer& b) { b.Orientation = 1; }),
        (Blits { Clear("VIVIENDA_1", 0, 0, 100, 100) }));
}

TEST_F(Preview, DiffersFromTheRestPictureWhereTheFamiliesSaySo)
{
    // A light barrier shows its emitter only, a reflective sensor no beam.
    EXPECT_EQ(Armed(Type::SlotSensor, { 0, 0, 40, 20 }, [](Buffer& b) { b.Aux4 = 300; }),
        (Blits { Clear("BARRE_E_DER", 0, 0, 40, 20) }));
    const platform::Image before = scene;
    Armed(Type::ColourSensor, { 100, 100, 140, 120 }, [](Buffer& b) { b.Aux4 = 300; });
    for (int x = 145; x < 400; ++x)
        ASSERT_EQ(Pixel(x, 110), before.Pixel(x, 110)) << x;
    // A slide's cursor stands at the zero end whatever the word holds.
    state.Io.AnalogInputWords.Set(0, 32765);
    EXPECT_EQ(Armed(Type::Potentiometer, { 100, 100, 130, 260 }),
        (Blits { Opaque("POTENCI", 100, 100, 30, 160), Opaque("POTENCI_CUR", 106, 240 - 11, 11, 22) }));
    // The building gate's open sensor is a little lower.
    EXPECT_EQ(Armed(Type::Door, { 0, 0, 1000, 1000 }, [](Buffer& b) { b.Aux3 = 2, b.Aux2 = 1; }),
        (Blits { Clear("PUERTA2_0", 0, 0, 1000, 1000), Clear("FINAL_CARRERA1_DER", 20, 920, 70, 30) }));
    // The reflective far sensor of a style-3 axis stands at 1580.
    EXPECT_EQ(
        Armed(Type::Actuator, { 0, 0, 1000, 100 }, [](Buffer& b) { b.Variant = 35, b.Aux1 = 5; }).back(),
        Clear("BARRE3_ARR", 1580, 80, 30, 15));
    // The text display writes the buffer's text.
    const platform::Image plain = scene;
    Armed(Type::TextDisplay, { 200, 200, 400, 240 }, [](Buffer& b) { b.ParamText = "HOLA"; });
    int changed = 0;
    for (int x = 200; x < 400; ++x)
        for (int y = 200; y < 240; ++y)
            changed += Pixel(x, y) != plain.Pixel(x, y);
    EXPECT_GT(changed, 100); // the outline and the text
}

TEST_F(Preview, ObliqueConveyorsAndInclinedBinsSquareThePlacementRectangle)
{
    EXPECT_EQ(Armed(Type::Conveyor, { 10, 10, 110, 40 }, [](Buffer& b) { b.Orientation = 5; }),
        (Blits { Clear("CINTAII_3", 10, 10, 100, 100) }));
    EXPECT_EQ(state.Edit.PlacementRect, (morvane::scene::SceneRect { 10, 10, 110, 110 }));
    // The preview never ANDs, even in simulation mode.
    state.Modes.SimulationModeFlag = 1;
    EXPECT_EQ(Armed(Type::Conveyor, { 10, 10, 110, 40 }), (Blits { Clear("CINTA_1", 10, 10, 100, 30) }));
    EXPECT_EQ(Armed(Type::StorageBin, { 10, 10, 60, 20 }, [](Buffer& b) { b.Orientation = 1; }),
        (Blits { Clear("TOPE_45", 10, 10, 50, 50) }));
    EXPECT_EQ(state.Edit.PlacementRect, (morvane::scene::SceneRect { 10, 10, 60, 60 }));
}

TEST_F(Preview, APictureElementShowsThePictureReadLast)
{
    platform::Image blue(2, 2, platform::Rgb(0, 0, 255));
    auto picture = std::make_shared<morvane::render::CDIB>(platform::Dc(blue), 24, false);
    state.Pictures.SetFirst(4, picture);
    state.Pictures.PictureCounter = 5;
    EXPECT_EQ(Armed(Type::Picture, { 10, 10, 50, 30 }, [](Buffer& b) { b.Option = 1; }),
        (Blits { { "picture 4", 10, 10, 40, 20, BlitKind::UserPictureAnd } }));
    // Before any picture was read there is none to show.
    state.Pictures.PictureCounter = 0;
    EXPECT_TRUE(Armed(Type::Picture, { 10, 10, 50, 30 }).empty());
}

TEST_F(Preview, ADragToTheLeftOrUpwardsPassesNegativeSizesAndDrawsNoPicture)
{
    Picture("LED_R_VERDE", 2, 2, platform::Rgb(0, 255, 0));
    EXPECT_EQ(Armed(Type::Lamp, { 100, 100, 60, 70 }), (Blits { Clear("LED_R_VERDE", 100, 100, -40, -30) }));
    for (int x = 60; x < 100; ++x)
        ASSERT_NE(Pixel(x, 85), platform::Rgb(0, 255, 0)) << x;
    // The two outlines are drawn with their corners swapped into order, as rectangles are.
    for (const int x : { 61, 62, 97, 98 })
        EXPECT_NE(Pixel(x, 85), Background) << x;
    EXPECT_EQ(Pixel(63, 85), Background);
}

} // namespace
