#include "RoundTrips.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementParams.h"
#include "morvane/scene/ElementType.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace morvanetest {
namespace {

using morvane::scene::ElementColumn;
using morvane::scene::ElementTable;
using morvane::scene::PropertyDialog;
using User = platform::testing::DialogDriver;
using C = ElementColumn;
namespace R = morvane::res;
namespace T = morvane::scene::ElementType;

int At(const ElementTable& t, ElementColumn column)
{
    return t.Get(column, 0);
}

morvane::scene::ElementParamFields Params(const ElementTable& t)
{
    return morvane::scene::ReadElementParams(t.ParamText.Get(0));
}

void Ok(User& user)
{
    user.Click(platform::IDOK);
}

} // namespace

const std::vector<RoundTrip>& RoundTrips()
{
    namespace A = R::ActuatorIds;
    namespace S = R::StrokeIds;
    static const std::vector<RoundTrip> trips = {
        { PropertyDialog::ToggleSwitch, T::ToggleSwitch, R::ToggleSwitchIds::Name,
            [](User& u) {
                u.Click(R::ToggleSwitchIds::Nc);
                u.Type(R::ToggleSwitchIds::Byte, "3");
                u.Type(R::ToggleSwitchIds::Bit, "6");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Option), 1);
                EXPECT_EQ(At(t, C::Byte), 3);
                EXPECT_EQ(At(t, C::Bit), 6);
            } },
        { PropertyDialog::PushButton, T::PushButton, R::PushButtonIds::Name,
            [](User& u) {
                u.Click(R::PushButtonIds::Nc);
                u.Click(R::PushButtonIds::Square);
                u.Click(R::PushButtonIds::Red);
                u.ClickArrow(R::PushButtonIds::ByteSpin, true);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Option), 1);
                EXPECT_EQ(At(t, C::Shape), 1);
                EXPECT_EQ(At(t, C::Variant), 4);
                EXPECT_EQ(At(t, C::Byte), 1);
            } },
        { PropertyDialog::SelectorSwitch, T::SelectorSwitch, R::SelectorIds::Name,
            [](User& u) {
                u.ClickArrow(R::SelectorIds::CountSpin, true);
                u.ClickArrow(R::SelectorIds::CountSpin, true);
                u.Type(R::SelectorIds::Byte, "1");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Option), 3);
                EXPECT_EQ(At(t, C::Byte), 1);
            } },
        { PropertyDialog::Keypad, T::Keypad, R::KeypadIds::Name,
            [](User& u) {
                u.ClickArrow(R::KeypadIds::RowsSpin, true);
                u.ClickArrow(R::KeypadIds::ColumnsSpin, true);
                u.ClickArrow(R::KeypadIds::ColumnsSpin, true);
                u.Type(R::KeypadIds::Byte, "2");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Aux1), 2);
                EXPECT_EQ(At(t, C::Aux2), 3);
                EXPECT_EQ(At(t, C::Byte), 2);
            } },
        { PropertyDialog::BcdSwitch, T::BcdSwitch, R::BcdSwitchIds::Name,
            [](User& u) {
                u.ClickArrow(R::BcdSwitchIds::DigitsSpin, true);
                u.Type(R::BcdSwitchIds::Byte, "4");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Aux1), 1);
                EXPECT_EQ(At(t, C::Aux2), 2);
                EXPECT_EQ(At(t, C::Byte), 4);
            } },
        { PropertyDialog::Potentiometer, T::Potentiometer, R::PotentiometerIds::Name,
            [](User& u) {
                namespace I = R::PotentiometerIds;
                u.Click(I::Horizontal);
                u.Click(I::Bipolar);
                u.ClickArrow(I::WordSpin, true);
                u.Type(I::UpperRaw, "27648");
                u.Type(I::LowerRaw, "-27648");
                u.Type(I::UpperValue, "100");
                u.Type(I::LowerValue, "-100");
                u.Type(I::Unit, "°C");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Option), 1);
                EXPECT_EQ(At(t, C::Shape), 1);
                EXPECT_EQ(At(t, C::Byte), 2);
                EXPECT_EQ(At(t, C::Area), 27648);
                EXPECT_EQ(At(t, C::Bit), -27648);
                EXPECT_EQ(At(t, C::Aux3), 100);
                EXPECT_EQ(At(t, C::Aux4), -100);
                EXPECT_EQ(At(t, C::Aux1), -80);
                EXPECT_EQ(At(t, C::Aux2), 'C');
            } },
        { PropertyDialog::LimitSwitch, T::LimitSwitch, R::LimitSwitchIds::Name,
            [](User& u) {
                u.Click(R::LimitSwitchIds::Left);
                u.Click(R::LimitSwitchIds::Symbol);
                u.Click(R::LimitSwitchIds::Nc);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Orientation), 1);
                EXPECT_EQ(At(t, C::Variant), 0);
                EXPECT_EQ(At(t, C::Option), 1);
            } },
        { PropertyDialog::ProximitySensor, T::ProximitySensor, R::ProximityIds::Name,
            [](User& u) {
                u.Click(R::ProximityIds::Below);
                u.Click(R::ProximityIds::Capacitive);
                u.Type(R::ProximityIds::Distance, "25");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Orientation), 3);
                EXPECT_EQ(At(t, C::Aux3), 1);
                EXPECT_EQ(At(t, C::Aux4), 25);
            } },
        { PropertyDialog::SlotSensor, T::SlotSensor, R::SlotSensorIds::Name,
            [](User& u) {
                u.Click(R::SlotSensorIds::Above);
                u.Type(R::SlotSensorIds::Distance, "40");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Orientation), 2);
                EXPECT_EQ(At(t, C::Aux4), 40);
            } },
        { PropertyDialog::ColorSensor, T::ColourSensor, R::ColorSensorIds::Name,
            [](User& u) {
                u.Click(R::ColorSensorIds::Detect);
                u.Click(R::ColorSensorIds::Yellow);
                u.Click(R::ColorSensorIds::Round);
                u.Type(R::ColorSensorIds::Distance, "70");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Shape), 6);
                EXPECT_EQ(At(t, C::Variant), 2);
                EXPECT_EQ(At(t, C::Aux4), 70);
            } },
        { PropertyDialog::AnalogSensor, T::AnalogSensor, R::AnalogSensorIds::Name,
            [](User& u) {
                namespace I = R::AnalogSensorIds;
                u.ClickArrow(I::WordSpin, true);
                u.Click(I::Ultrasonic);
                u.Click(I::Bipolar);
                u.Click(I::Left);
                u.Type(I::Distance, "300");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Area), 2);
                EXPECT_EQ(At(t, C::Byte), 2);
                EXPECT_EQ(At(t, C::Aux3), 3);
                EXPECT_EQ(At(t, C::Shape), 1);
                EXPECT_EQ(At(t, C::Orientation), 1);
                EXPECT_EQ(At(t, C::Aux4), 300);
            } },
        { PropertyDialog::SuctionCup, T::Actuator, A::Name,
            [](User& u) {
                u.Click(A::Monostable);
                u.Click(R::SuctionCupIds::Symbol);
                u.Type(R::SuctionCupIds::SensorByte, "1");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 100);
                EXPECT_EQ(At(t, C::Area), 0);
                EXPECT_EQ(At(t, C::Shape), 1);
                EXPECT_EQ(At(t, C::Orientation), 0);
                EXPECT_EQ(At(t, C::Aux2), 1);
            } },
        { PropertyDialog::Gripper, T::Actuator, A::Name,
            [](User& u) {
                u.Click(R::GripperIds::Electric);
                u.Click(R::GripperIds::OpenBox);
                u.Type(R::GripperIds::ClosedByte, "2");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 300);
                EXPECT_EQ(At(t, C::Orientation), 0);
                EXPECT_EQ(At(t, C::Aux1), 0);
                EXPECT_EQ(At(t, C::Aux2), 2);
            } },
        { PropertyDialog::Machine, T::Actuator, A::Name,
            [](User& u) {
                u.Click(A::Bistable);
                u.Click(R::MachineIds::Fan);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 400);
                EXPECT_EQ(At(t, C::Area), 1);
                EXPECT_EQ(At(t, C::Orientation), 5);
            } },
        { PropertyDialog::AluProfile, T::Actuator, R::AluProfileIds::Name,
            [](User& u) {
                namespace P = R::AluProfileIds;
                u.Click(P::Vertical);
                u.Click(P::NoStripe);
                u.Click(P::Dark);
                u.Click(P::StretchX);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 61);
                EXPECT_EQ(At(t, C::Aux2), 1);
            } },
        { PropertyDialog::Cylinder, T::Actuator, A::Name,
            [](User& u) {
                u.Click(A::Monostable);
                u.Click(S::View1);
                u.Click(S::AtEnd);
                u.Click(S::Side2);
                u.Click(S::MiddleBox);
                u.Type(R::CylinderIds::MiddleByte, "1");
                u.Click(S::AnalogBox);
                u.ClickArrow(S::AnalogSpin, true);
                u.Click(S::Bipolar);
                u.Type(S::MovedObject, "Box");
                u.DragThumb(S::OutSlider, 70);
                u.DragThumb(S::BackSlider, 30);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 21);
                EXPECT_EQ(At(t, C::Area), 0);
                EXPECT_EQ(At(t, C::Shape), 1);
                EXPECT_EQ(At(t, C::Orientation), 2);
                EXPECT_EQ(At(t, C::Speed), 70);
                EXPECT_EQ(Params(t), (morvane::scene::ElementParamFields { 30, 1, 4, 1, 2, 1, 1 }));
                EXPECT_EQ(t.FileText2.Get(0), "Box");
            } },
        { PropertyDialog::PneumaticAxis, T::Actuator, A::Name,
            [](User& u) {
                u.Click(R::PneumaticAxisIds::Positioning);
                u.Click(S::View5);
                u.Click(S::AtEnd);
                u.Click(S::Side3);
                u.Click(S::HomeBox);
                u.Click(S::Bipolar);
                u.DragThumb(S::BackSlider, 20);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 28);
                EXPECT_EQ(At(t, C::Area), 2);
                EXPECT_EQ(At(t, C::Orientation), 3);
                EXPECT_EQ(At(t, C::Option), 0);
                EXPECT_EQ(Params(t), (morvane::scene::ElementParamFields { 20, 0, 4, 0, 0, 0, 1 }));
            } },
        { PropertyDialog::RotaryActuator, T::Actuator, A::Name,
            [](User& u) {
                u.Click(A::Monostable);
                u.Click(S::View1);
                u.Click(S::AtEnd);
                u.Click(S::Side1);
                u.Type(R::RotaryIds::Radius, "2.5");
                u.DragThumb(S::OutSlider, 90);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 220);
                EXPECT_EQ(At(t, C::Orientation), 1);
                EXPECT_EQ(At(t, C::Speed), 90);
                EXPECT_EQ(t.FileText.Get(0), "2.500000");
            } },
        { PropertyDialog::ElectricAxis, T::Actuator, A::Name,
            [](User& u) {
                u.Click(S::View2);
                u.Click(S::AtEnd);
                u.Click(S::Side2);
                u.Click(S::MiddleBox);
                u.Choose(R::ElectricAxisIds::MiddleKind, 4);
                u.Choose(R::ElectricAxisIds::HomeKind, 2);
                u.DragThumb(S::OutSlider, 80);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 33);
                EXPECT_EQ(At(t, C::Orientation), 2);
                EXPECT_EQ(At(t, C::Option), 3);
                EXPECT_EQ(At(t, C::Speed), 80);
                EXPECT_EQ(Params(t)[3], 5);
            } },
    };
    return trips;
}

} // namespace morvanetest
