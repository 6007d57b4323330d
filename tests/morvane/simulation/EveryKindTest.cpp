// A scene of every element kind in each of its views: every view draws, at rest, as the
// preview and running, and asks only for pictures the catalogue holds.
#include "PaintFixture.h"

#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ScenePasses.h"

#include <functional>
#include <sstream>

using namespace painttest;
using morvane::simulation::Look;
namespace Type = morvane::scene::ElementType;
using C = ElementColumn;

namespace {

struct View {
    int kind;
    int w, h;
    std::vector<std::pair<C, int>> columns;
    std::string text;
};

// Every view the element families draw: styles, colours, shapes, sides and subtypes.
std::vector<View> EveryView()
{
    std::vector<View> v;
    const std::string sensors = ".  0.  0.  0.1.  0.1.0";
    v.push_back({ Type::ToggleSwitch, 30, 30, {}, {} });
    for (int colour = 0; colour < 8; ++colour)
        for (int shape = 0; shape < 2; ++shape) {
            v.push_back({ Type::PushButton, 30, 30, { { C::Variant, colour }, { C::Shape, shape } }, {} });
            v.push_back({ Type::Lamp, 20, 20, { { C::Variant, colour }, { C::Shape, shape } }, {} });
        }
    for (const int inputs : { 1, 2, 3, 4 })
        v.push_back({ Type::SelectorSwitch, 30, 30, { { C::Option, inputs } }, {} });
    v.push_back({ Type::Keypad, 60, 60, { { C::Aux1, 3 }, { C::Aux2, 4 } }, {} });
    v.push_back({ Type::BcdSwitch, 60, 30, { { C::Aux1, 1 }, { C::Aux2, 3 } }, {} });
    for (int side = 0; side < 4; ++side) {
        for (int style = 0; style < 2; ++style) {
            v.push_back(
                { Type::LimitSwitch, 30, 30, { { C::Variant, style }, { C::Orientation, side } }, {} });
            v.push_back({ Type::SlotSensor, 20, 20,
                { { C::Variant, style }, { C::Orientation, side }, { C::Aux4, 30 } }, {} });
        }
        for (int style = 0; style < 3; ++style)
            v.push_back({ Type::ColourSensor, 20, 20,
                { { C::Variant, style }, { C::Orientation, side }, { C::Aux4, 30 } }, {} });
        v.push_back({ Type::ProximitySensor, 30, 20, { { C::Orientation, side }, { C::Aux4, 20 } }, {} });
        v.push_back({ Type::AnalogSensor, 30, 30, { { C::Orientation, side }, { C::Aux4, 20 } }, {} });
        for (int sensing = 0; sensing < 4; ++sensing) {
            if (sensing < 3)
                v.push_back({ Type::ProximitySensor, 30, 20,
                    { { C::Variant, 1 }, { C::Aux3, sensing }, { C::Orientation, side }, { C::Aux4, 20 } },
                    {} });
            v.push_back({ Type::AnalogSensor, 30, 30,
                { { C::Variant, 1 }, { C::Aux3, sensing }, { C::Orientation, side }, { C::Aux4, 20 } }, {} });
        }
    }
    v.push_back({ Type::SevenSegment, 60, 20, { { C::Aux1, 1 }, { C::Aux2, 4 } }, {} });
    v.push_back({ Type::TextDisplay, 120, 30, {}, "Plant" });
    v.push_back({ Type::Sound, 30, 30, {}, {} });
    for (int type = 0; type < 4; ++type) {
        v.push_back({ Type::GraphicDisplay, 60, 40, { { C::Option, type } }, {} });
        v.push_back({ Type::Potentiometer, 40, 60, { { C::Option, type } }, {} });
        v.push_back({ Type::Motor, 40, 45, { { C::Orientation, type } }, {} });
        v.push_back({ Type::Tank, 60, 80, { { C::Shape, type } }, {} });
        v.push_back({ Type::Pipe, 20, 20, { { C::Shape, 2 }, { C::Orientation, type } }, {} });
    }
    for (int orientation = 0; orientation < 4; ++orientation) {
        const bool across = orientation < 2;
        for (const int subtype : { 11, 13, 15, 21, 23, 25, 12, 14, 16, 17, 18, 22, 24, 26, 27, 28 })
            v.push_back({ Type::Actuator, across ? 150 : 30, across ? 30 : 150,
                { { C::Variant, subtype }, { C::Orientation, orientation }, { C::Option, 1 },
                    { C::Aux1, 1 } },
                sensors });
        for (const int subtype : { 30, 31, 32, 33, 34, 35 })
            for (int code = 1; code <= 6; ++code)
                v.push_back({ Type::Actuator, across ? 200 : 40, across ? 40 : 200,
                    { { C::Variant, subtype }, { C::Orientation, orientation }, { C::Option, code },
                        { C::Aux1, code } },
                    ".  0.  0.  0." + std::to_string(code) + ".  0.1.0" });
        for (const int subtype : { 210, 220, 230, 240 })
            v.push_back({ Type::Actuator, 60, 60,
                { { C::Variant, subtype }, { C::Orientation, orientation }, { C::Option, 1 },
                    { C::Aux1, 1 } },
                {} });
    }
    for (int subtype = 50; subtype <= 61; ++subtype)
        v.push_back({ Type::Actuator, 100, 35, { { C::Variant, subtype } }, {} });
    for (int look = 0; look < 2; ++look) {
        v.push_back({ Type::Actuator, 30, 30, { { C::Variant, 100 }, { C::Orientation, look } }, {} });
        v.push_back({ Type::Actuator, 30, 50, { { C::Variant, 300 }, { C::Orientation, look } }, {} });
        v.push_back({ Type::Valve, 30, 40, { { C::Shape, look } }, {} });
        v.push_back({ Type::Pipe, 60, 60, { { C::Shape, look } }, {} });
    }
    for (int machine = 0; machine < 7; ++machine) {
        v.push_back({ Type::Actuator, 50, 50, { { C::Variant, 400 }, { C::Orientation, machine } }, {} });
        v.push_back({ Type::Door, 80, 80, { { C::Aux3, machine }, { C::Aux1, 1 }, { C::Aux2, 1 } }, {} });
    }
    for (int look = 0; look < 9; ++look)
        v.push_back({ Type::Conveyor, 150, 40, { { C::Orientation, look } }, {} });
    for (int object = 0; object < 10; ++object)
        v.push_back({ Type::Feeder, 30, 30, { { C::Shape, object }, { C::Variant, object % 8 } }, {} });
    for (int bin = 0; bin < 3; ++bin)
        v.push_back({ Type::StorageBin, 50, 10, { { C::Orientation, bin } }, {} });
    v.push_back({ Type::Lift, 112, 305, {}, {} });
    for (int view = 0; view < 5; ++view)
        v.push_back({ Type::Building, 200, 180, { { C::Orientation, view } }, {} });
    return v;
}

std::string Describe(const View& view)
{
    std::ostringstream out;
    out << "kind " << view.kind;
    for (const auto& [column, value] : view.columns)
        out << " c" << static_cast<int>(column) << "=" << value;
    return out.str();
}

class EveryKind : public PaintFixture { };

TEST_F(EveryKind, EveryViewDrawsKnownPicturesAtRestInThePreviewAndRunning)
{
    for (const View& view : EveryView()) {
        for (const Look look : { Look::Rest, Look::Preview, Look::Running }) {
            Blits drawn;
            if (look == Look::Preview) {
                state.EditBuffer = {};
                for (const auto& [column, value] : view.columns)
                    state.EditBuffer.Set(column, value);
                state.EditBuffer.ParamText = view.text;
                state.PlacementKind = view.kind;
                state.Edit.PlacementRect = { 100, 100, 100 + view.w, 100 + view.h };
                blits.clear();
                morvane::simulation::DrawPlacementPreview(context);
                drawn = blits;
            } else {
                Put(0, view.kind, 100, 100, 100 + view.w, 100 + view.h, {}, view.text);
                for (const auto& [column, value] : view.columns)
                    state.Elements.Set(column, 0, value);
                drawn = Painted(0, look);
            }
            EXPECT_FALSE(drawn.empty()) << Describe(view) << " look " << static_cast<int>(look);
            for (const BlitRecord& blit : drawn)
                EXPECT_NE(blit.Kind, BlitKind::UnknownName) << blit.Name << " for " << Describe(view);
        }
    }
}

} // namespace
