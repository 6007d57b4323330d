// Every kind's dialog opened for a new element and confirmed at once: the fields its OK writes,
// and the fields it leaves as the buffer held them.
#include "DialogFixture.h"

#include "morvane/scene/ElementColumn.h"
#include "morvane/scene/ElementParams.h"

namespace morvanetest {
namespace {

using morvane::scene::ElementColumn;
using morvane::scene::PropertyDialog;
using C = ElementColumn;

// One kind's expectations after OK at once. Each pair names a column and the value it must then
// hold.
struct Case {
    // The kind opened through RunOk for a new element, not for editing.
    PropertyDialog Dialog;
    // A value of Left means the kind's OK must leave that numeric column as the test prefilled it.
    // Any other value is the default that OK must write.
    std::vector<std::pair<ElementColumn, int>> Numbers;
    // The same for text columns, where LeftText marks a field the OK must not touch.
    std::vector<std::pair<ElementColumn, std::string>> Texts;
};

// Builds an expected ParamText through FormatElementParams, so the expectation uses the same
// layout the code writes. For example, the cylinder expects Params(50, 0, 4, 0, 0, 0, 0).
std::string Params(int f1, int f2, int f3, int f4, int f5, int f6, int f7)
{
    return morvane::scene::FormatElementParams({ f1, f2, f3, f4, f5, f6, f7 });
}

// What a previous dialog left in the buffer: every field the new one does not write keeps it.
constexpr int Left = -5;
// "left" is no default text anywhere in the table, and Left is negative while every default is
// zero or more. So a column still holding either shows that OK left it alone.
const std::string LeftText = "left";

// Built once, on the first call, as a function-local static and returned by const reference. Every
// call shares the same table.
const std::vector<Case>& Cases()
{
    // Several kinds expect Left where their OK writes nothing. The valve leaves Area and Byte2,
    // the door and the picture leave Area, the toggle switch leaves Variant, and the filling
    // leaves Name. Listing a column with Left makes the test fail if that kind ever starts writing
    // it.
    static const std::vector<Case> cases = {
        { PropertyDialog::ToggleSwitch,
            { { C::Area, 0 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Option, 0 }, { C::Variant, Left } },
            { { C::Name, "Kapcsoló" } } },
        { PropertyDialog::PushButton,
            { { C::Area, 0 }, { C::Option, 0 }, { C::Shape, 0 }, { C::Variant, 0 }, { C::Aux1, Left } },
            { { C::Name, "Nyomógomb" } } },
        { PropertyDialog::SelectorSwitch, { { C::Area, 0 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Option, 1 } },
            { { C::Name, "Választó kapcso" } } },
        { PropertyDialog::Keypad, { { C::Area, 0 }, { C::Aux1, 1 }, { C::Aux2, 1 }, { C::Option, Left } },
            { { C::Name, "Billentyűzet" } } },
        { PropertyDialog::BcdSwitch, { { C::Area, 0 }, { C::Aux1, 1 }, { C::Aux2, 1 } },
            { { C::Name, "BCD kapcsoló" } } },
        { PropertyDialog::Potentiometer,
            { { C::Byte, 0 }, { C::Option, 0 }, { C::Area, 0 }, { C::Bit, 0 }, { C::Aux1, 0 }, { C::Aux2, 0 },
                { C::Aux3, 0 }, { C::Aux4, 0 }, { C::Shape, 0 }, { C::Variant, Left } },
            { { C::Name, "Potencióméter" } } },
        { PropertyDialog::LimitSwitch,
            { { C::Area, 0 }, { C::Option, 0 }, { C::Orientation, 0 }, { C::Variant, 1 }, { C::Aux3, 0 },
                { C::Aux4, 0 } },
            { { C::Name, "Görgős kapcsoló" } } },
        { PropertyDialog::ProximitySensor,
            { { C::Area, 0 }, { C::Option, 0 }, { C::Aux3, 0 }, { C::Aux4, 10 }, { C::Orientation, 0 },
                { C::Variant, 1 } },
            { { C::Name, "Szenzor" } } },
        { PropertyDialog::SlotSensor, { { C::Aux3, 0 }, { C::Aux4, 100 }, { C::Variant, 1 } },
            { { C::Name, "Optikairésszenz" } } },
        { PropertyDialog::ColorSensor,
            { { C::Aux3, 0 }, { C::Aux4, 100 }, { C::Shape, 0 }, { C::Variant, 1 } },
            { { C::Name, "Színérzékelő reflex" } } },
        { PropertyDialog::AnalogSensor,
            { { C::Area, 2 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Option, 0 }, { C::Aux3, 0 },
                { C::Aux4, 10 }, { C::Orientation, 0 }, { C::Shape, 0 }, { C::Variant, 1 } },
            { { C::Name, "Analóg szenzor" } } },
        { PropertyDialog::SuctionCup,
            { { C::Variant, 100 }, { C::Area, 1 }, { C::Shape, 11 }, { C::Byte, 0 }, { C::Bit, 0 },
                { C::Byte2, 0 }, { C::Bit2, 1 }, { C::Option, 1 }, { C::Aux2, 0 }, { C::Aux4, 2 },
                { C::Orientation, 1 }, { C::Aux1, 0 }, { C::Aux3, 0 }, { C::Aux5, 0 }, { C::Speed, Left } },
            { { C::Name, "Vákuum megfogó" }, { C::ParamText, LeftText } } },
        { PropertyDialog::Gripper,
            { { C::Variant, 300 }, { C::Area, 1 }, { C::Shape, 11 }, { C::Orientation, 1 }, { C::Option, 1 },
                { C::Aux1, 1 }, { C::Aux2, 0 }, { C::Aux4, 2 }, { C::Aux3, 0 }, { C::Aux5, 3 } },
            { { C::Name, "Megfogó" }, { C::ParamText, LeftText } } },
        // Both outputs shown used while the monostable control is chosen.
        { PropertyDialog::Machine,
            { { C::Variant, 400 }, { C::Area, 0 }, { C::Shape, 11 }, { C::Orientation, 0 },
                { C::Option, Left } },
            { { C::Name, "Elektromos gépek" }, { C::ParamText, LeftText } } },
        { PropertyDialog::AluProfile,
            { { C::Variant, 50 }, { C::Aux2, 0 }, { C::Aux3, 0 }, { C::Aux4, 0 }, { C::Orientation, 0 },
                { C::Option, 0 }, { C::Aux1, 0 }, { C::Area, Left } },
            { { C::Name, "Aluprofil" }, { C::ParamText, Params(0, 0, 0, 0, 0, 0, 0) } } },
        { PropertyDialog::Cylinder,
            { { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Byte2, 0 }, { C::Bit2, 1 },
                { C::Orientation, 0 }, { C::Variant, 13 }, { C::Shape, 11 }, { C::Option, 1 }, { C::Aux1, 1 },
                { C::Aux2, 0 }, { C::Aux3, 0 }, { C::Aux4, 2 }, { C::Aux5, 3 }, { C::Speed, 50 } },
            { { C::Name, "Pneumatikus munkahenger" }, { C::FileText2, "" },
                { C::ParamText, Params(50, 0, 4, 0, 0, 0, 0) }, { C::FileText, LeftText } } },
        { PropertyDialog::PneumaticAxis,
            { { C::Area, 1 }, { C::Bit2, 1 }, { C::Orientation, 0 }, { C::Variant, 14 }, { C::Shape, 11 },
                { C::Option, 1 }, { C::Aux1, 1 }, { C::Aux4, 2 }, { C::Aux5, 3 }, { C::Speed, 50 } },
            { { C::Name, "Pneu lineáris tengely" }, { C::FileText2, "" },
                { C::ParamText, Params(50, 0, 4, 0, 0, 0, 0) } } },
        { PropertyDialog::RotaryActuator,
            { { C::Area, 1 }, { C::Bit2, 1 }, { C::Orientation, 0 }, { C::Variant, 230 }, { C::Shape, 11 },
                { C::Option, 1 }, { C::Aux1, 1 }, { C::Aux4, 2 }, { C::Aux5, 3 }, { C::Speed, 50 } },
            { { C::Name, "Pneu fordítómű" }, { C::FileText2, "" },
                { C::ParamText, Params(50, 0, 0, 0, 0, 0, 0) }, { C::FileText, "1.000000" } } },
        // No valve: Area keeps what the buffer held.
        { PropertyDialog::ElectricAxis,
            { { C::Area, Left }, { C::Bit2, 1 }, { C::Orientation, 0 }, { C::Variant, 30 }, { C::Shape, 11 },
                { C::Option, 1 }, { C::Aux1, 1 }, { C::Aux4, 2 }, { C::Aux5, 3 }, { C::Speed, 50 } },
            { { C::Name, "Elektromos lineáris tengely" }, { C::ParamText, Params(0, 0, 4, 0, 0, 0, 0) } } },
        { PropertyDialog::Led,
            { { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Option, 0 }, { C::Variant, 0 },
                { C::Shape, 0 }, { C::Aux1, Left } },
            { { C::Name, "Led" } } },
        { PropertyDialog::SevenSegment,
            { { C::Area, 1 }, { C::Aux1, 1 }, { C::Aux2, 1 }, { C::Option, Left } },
            { { C::Name, "Kijelző" } } },
        { PropertyDialog::TextDisplay, { { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 } },
            { { C::Name, "Szöveg" }, { C::ParamText, "" } } },
        { PropertyDialog::Sound, { { C::Area, 1 }, { C::Shape, 0 } },
            { { C::Name, "Hang" }, { C::ParamText, "" }, { C::FileText, "*.wav" } } },
        { PropertyDialog::BarGraph,
            { { C::Byte, 0 }, { C::Option, 0 }, { C::Area, 0 }, { C::Bit, 0 }, { C::Aux1, 0 }, { C::Aux2, 0 },
                { C::Aux3, 0 }, { C::Aux4, 0 }, { C::Shape, 0 }, { C::Variant, Left } },
            { { C::Name, "Jelzők" } } },
        { PropertyDialog::CustomElement,
            { { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Variant, 0 }, { C::Aux2, 0 },
                { C::Aux3, 0 }, { C::Option, 0 } },
            { { C::Name, "Egyéni" }, { C::FileText, ".bmp" }, { C::FileText2, ".bmp" } } },
        { PropertyDialog::Picture,
            { { C::Variant, 1 }, { C::Aux2, 0 }, { C::Aux3, 0 }, { C::Option, 0 }, { C::Area, Left } },
            { { C::Name, "Fotó" }, { C::FileText, ".bmp" } } },
        // The caption gives its text back on its own: the buffer keeps everything.
        { PropertyDialog::Caption, { { C::Area, Left } },
            { { C::Name, LeftText }, { C::ParamText, LeftText } } },
        { PropertyDialog::Motor,
            { { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Byte2, 0 }, { C::Bit2, 1 },
                { C::Shape, 11 }, { C::Orientation, 2 }, { C::Variant, 0 }, { C::Speed, 4 }, { C::Aux3, 1 },
                { C::Aux4, 100 }, { C::Option, 0 } },
            { { C::Name, "Motor" } } },
        // Right on Q0.0, left on Q0.1: a belt placed as it comes runs.
        { PropertyDialog::Conveyor,
            { { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Byte2, 0 }, { C::Bit2, 1 }, { C::Shape, 1 },
                { C::Variant, 1 }, { C::Orientation, 3 }, { C::Speed, 50 }, { C::Option, 0 }, { C::Aux1, 0 },
                { C::Aux2, 0 } },
            { { C::Name, "Szalag" } } },
        { PropertyDialog::Door,
            { { C::Byte, 0 }, { C::Bit, 0 }, { C::Byte2, 0 }, { C::Bit2, 1 }, { C::Orientation, 0 },
                { C::Variant, 0 }, { C::Shape, 0 }, { C::Option, 1 }, { C::Aux1, 1 }, { C::Aux2, 1 },
                { C::Aux3, 1 }, { C::Speed, 50 }, { C::Area, Left } },
            { { C::Name, "Nyitás/Zárás" } } },
        { PropertyDialog::Tank,
            { { C::Shape, 2 }, { C::Aux5, 0 }, { C::Variant, 1 }, { C::Speed, 1 }, { C::Option, 1 },
                { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Byte2, 0 }, { C::Bit2, 1 },
                { C::Aux1, 0 }, { C::Aux2, 2 }, { C::Aux3, 0 } },
            { { C::Name, "Tartály" }, { C::FileText, "1000" }, { C::ParamText, "0" } } },
        { PropertyDialog::Valve,
            { { C::Aux1, 10 }, { C::Byte, 0 }, { C::Bit, 0 }, { C::Shape, 0 }, { C::Aux2, 0 },
                { C::Option, 0 }, { C::Variant, 0 }, { C::Aux3, 0 }, { C::Area, Left }, { C::Byte2, Left } },
            { { C::Name, "Szelep" } } },
        { PropertyDialog::Pipe, { { C::Shape, 0 }, { C::Orientation, 0 } }, { { C::Name, "Cső" } } },
        { PropertyDialog::MovingObject,
            { { C::Shape, 0 }, { C::Aux1, 1 }, { C::Area, 1 }, { C::Byte, 0 }, { C::Bit, 0 },
                { C::Orientation, 3 }, { C::Speed, 50 } },
            { { C::Name, "Tárgyak" } } },
        { PropertyDialog::Filling,
            { { C::Bit2, 2 }, { C::Byte2, 1 }, { C::Aux5, 0 }, { C::Aux2, 0 }, { C::Aux3, 0 }, { C::Aux4, 0 },
                { C::Variant, 50 } },
            { { C::Name, LeftText } } },
        { PropertyDialog::StorageBin, { { C::Orientation, 0 }, { C::Variant, 0 } },
            { { C::Name, "Tároló" } } },
        { PropertyDialog::Lift,
            { { C::Byte, 0 }, { C::Bit, 0 }, { C::Byte2, 0 }, { C::Bit2, 1 }, { C::Area, 0 },
                { C::Orientation, 2 }, { C::Aux3, 0 }, { C::Shape, 3 }, { C::Variant, 0 }, { C::Speed, 60 },
                // Four bits a number from the lowest: 0, 0, 0, 1, 0, 0, 2, 0 / 3, 0, 4, 0, 5, 0, 6, 0 / 7, 1.
                { C::Aux1, 0x02001000 }, { C::Aux2, 0x06050403 }, { C::Option, 23 } },
            { { C::Name, "Lift" } } },
        // The building's default name is the storage bin's.
        { PropertyDialog::Building, { { C::Orientation, 0 } }, { { C::Name, "Tároló" } } },
    };
    // Returns the same table on every call, with no copy.
    return cases;
}

// Adds nothing to DialogFixture. It only gives these cases their own suite name.
class NewElementTest : public DialogFixture { };

// All kinds run in one test against the same state. Each pass refills the buffer first, so a
// column one kind's OK wrote cannot pass as another kind's untouched Left.
TEST_F(NewElementTest, OkAtOnceWritesTheKindsDefaultsAndLeavesTheOtherFields)
{
    for (const Case& c : Cases()) {
        // Labels every failure in this pass with the kind's dialog class, so a failing column can
        // be traced to its case.
        SCOPED_TRACE(std::string(morvane::scene::PropertyDialogClass(c.Dialog)));
        // Prefills every column in ParameterColumns with Left. After OK, a column the dialog did
        // not write still reads -5.
        for (const ElementColumn column : morvane::scene::ParameterColumns)
            Buffer().Set(column, Left);
        // Aux5 is also prefilled with Left. The suction cup, the gripper, the cylinder, the tank
        // and the filling all check a value in it.
        Buffer().Aux5 = Left;
        // Prefills the four text columns that the Texts lists compare, for the same reason as the
        // numbers.
        for (const ElementColumn column : { C::Name, C::ParamText, C::FileText, C::FileText2 })
            Buffer().SetText(column, LeftText);

        // RunOk presses OK at once. If a kind's OK does not close with IDOK, the ASSERT ends the
        // whole test, not just this case.
        ASSERT_EQ(RunOk(c.Dialog), platform::IDOK);
        // Only the listed columns are checked. Label names the column in the failure message.
        for (const auto& [column, value] : c.Numbers)
            EXPECT_EQ(Buffer().Get(column), value) << "column " << morvane::scene::Label(column);
        for (const auto& [column, text] : c.Texts)
            EXPECT_EQ(Buffer().GetText(column), text) << "column " << morvane::scene::Label(column);
    }
    // No kind's OK at once on its defaults brought up a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
} // namespace morvanetest
