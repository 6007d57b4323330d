#include "RoundTrips.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementParams.h"
#include "morvane/scene/ElementType.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Window.h"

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
        { PropertyDialog::Led, T::Lamp, R::LedIds::Name,
            [](User& u) {
                u.Click(R::LedIds::Violet);
                u.Click(R::LedIds::Square);
                u.Type(R::LedIds::Bit, "5");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Area), 1);
                EXPECT_EQ(At(t, C::Variant), 5);
                EXPECT_EQ(At(t, C::Shape), 1);
                EXPECT_EQ(At(t, C::Bit), 5);
            } },
        { PropertyDialog::SevenSegment, T::SevenSegment, R::SevenSegmentIds::Name,
            [](User& u) {
                u.ClickArrow(R::SevenSegmentIds::DigitsSpin, true);
                u.Type(R::SevenSegmentIds::Byte, "1");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Area), 1);
                EXPECT_EQ(At(t, C::Aux2), 2);
                EXPECT_EQ(At(t, C::Byte), 1);
            } },
        { PropertyDialog::TextDisplay, T::TextDisplay, R::TextDisplayIds::Name,
            [](User& u) {
                u.Type(R::TextDisplayIds::Text, "Füllstand erreicht");
                Ok(u);
            },
            [](const ElementTable& t) { EXPECT_EQ(t.ParamText.Get(0), "Füllstand erreicht"); } },
        { PropertyDialog::Sound, T::Sound, R::SoundIds::Name,
            [](User& u) {
                u.Click(R::SoundIds::Wave);
                u.Type(R::SoundIds::File, "horn.wav");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Shape), 4);
                EXPECT_EQ(t.FileText.Get(0), "horn.wav");
            } },
        { PropertyDialog::BarGraph, T::GraphicDisplay, R::BarGraphIds::Name,
            [](User& u) {
                namespace I = R::BarGraphIds;
                u.Click(I::Number);
                u.ClickArrow(I::WordSpin, true);
                u.Type(I::UpperRaw, "27648");
                u.Type(I::UpperValue, "500");
                u.Type(I::Unit, "kg");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Option), 3);
                EXPECT_EQ(At(t, C::Byte), 2);
                EXPECT_EQ(At(t, C::Area), 27648);
                EXPECT_EQ(At(t, C::Aux3), 500);
                EXPECT_EQ(At(t, C::Aux1), 'k');
            } },
        { PropertyDialog::CustomElement, T::Picture, R::PictureIds::Name,
            [](User& u) {
                namespace I = R::PictureIds;
                u.Click(I::Browse1);
                u.Click(I::Browse2);
                u.ClickArrow(I::AreaSpin, true);
                u.Click(I::Transparent);
                u.Click(I::StretchX);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 0);
                EXPECT_EQ(At(t, C::Area), 0);
                EXPECT_EQ(At(t, C::Option), 1);
                EXPECT_EQ(At(t, C::Aux2), 1);
                EXPECT_EQ(t.FileText.Get(0), "off.bmp");
                EXPECT_EQ(t.FileText2.Get(0), "on.bmp");
            },
            { "off.bmp", "on.bmp" } },
        { PropertyDialog::Picture, T::Picture, R::PictureIds::Name,
            [](User& u) {
                u.Click(R::PictureIds::Browse1);
                u.Click(R::PictureIds::StretchY);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Variant), 1);
                EXPECT_EQ(At(t, C::Aux3), 1);
                EXPECT_EQ(t.FileText.Get(0), "photo.bmp");
            },
            { "photo.bmp" } },
        { PropertyDialog::Motor, T::Motor, R::MotorIds::Name,
            [](User& u) {
                namespace I = R::MotorIds;
                u.Click(I::Converter);
                u.Click(I::Symbol);
                u.Click(I::Speed750);
                u.Click(I::Bipolar);
                u.Click(I::RightBox);
                u.Type(I::MaxFrequency, "150");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Orientation), 1);
                EXPECT_EQ(At(t, C::Speed), 3);
                EXPECT_EQ(At(t, C::Option), 1);
                EXPECT_EQ(At(t, C::Shape), 10);
                EXPECT_EQ(At(t, C::Aux4), 150);
            } },
        { PropertyDialog::Conveyor, T::Conveyor, R::ConveyorIds::Name,
            [](User& u) {
                namespace I = R::ConveyorIds;
                u.Click(I::Slant45);
                u.Click(I::Symbol);
                u.Type(I::LeftBit, "3");
                u.DragThumb(I::Slider, 20);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Orientation), 1);
                EXPECT_EQ(At(t, C::Bit2), 3);
                EXPECT_EQ(At(t, C::Speed), 20);
            } },
        { PropertyDialog::Door, T::Door, R::DoorIds::Name,
            [](User& u) {
                namespace I = R::DoorIds;
                u.Click(I::Kind3);
                u.Click(I::ClosedBox);
                u.Type(I::OpenedByte, "2");
                u.DragThumb(I::Slider, 75);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Aux3), 3);
                EXPECT_EQ(At(t, C::Aux1), 0);
                EXPECT_EQ(At(t, C::Shape), 2);
                EXPECT_EQ(At(t, C::Speed), 75);
            } },
        { PropertyDialog::Tank, T::Tank, R::TankIds::Name,
            [](User& u) {
                namespace I = R::TankIds;
                u.Type(I::Capacity, "2500");
                u.Click(I::Solid);
                u.Click(I::MidBox);
                u.Click(I::Bipolar);
                u.ClickArrow(I::WordSpin, true);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(t.FileText.Get(0), "2500");
                EXPECT_EQ(At(t, C::Shape), 3);
                EXPECT_EQ(At(t, C::Speed), 0);
                EXPECT_EQ(t.ParamText.Get(0), "1");
                EXPECT_EQ(At(t, C::Aux3), 2);
            } },
        { PropertyDialog::Valve, T::Valve, R::ValveIds::Name,
            [](User& u) {
                namespace I = R::ValveIds;
                u.Click(I::Vertical);
                u.Click(I::FlowShown);
                u.Click(I::Analog);
                u.Type(I::Flow, "25");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Shape), 1);
                EXPECT_EQ(At(t, C::Aux2), 1);
                EXPECT_EQ(At(t, C::Variant), 1);
                EXPECT_EQ(At(t, C::Aux1), 25);
            } },
        { PropertyDialog::Pipe, T::Pipe, R::PipeIds::Name,
            [](User& u) {
                u.Click(R::PipeIds::Vertical);
                Ok(u);
            },
            [](const ElementTable& t) { EXPECT_EQ(At(t, C::Shape), 1); } },
        { PropertyDialog::MovingObject, T::Feeder, R::MovingObjectIds::Name,
            [](User& u) {
                namespace I = R::MovingObjectIds;
                u.Click(I::Car);
                u.Click(I::Right);
                u.ClickArrow(I::AreaSpin, false);
                u.Type(I::Bit, "3");
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ(At(t, C::Shape), 9);
                EXPECT_EQ(At(t, C::Orientation), 0);
                EXPECT_EQ(At(t, C::Area), 0);
                EXPECT_EQ(At(t, C::Bit), 3);
            } },
        { PropertyDialog::StorageBin, T::StorageBin, R::StorageBinIds::Name,
            [](User& u) {
                u.Click(R::StorageBinIds::Slant45);
                Ok(u);
            },
            [](const ElementTable& t) { EXPECT_EQ(At(t, C::Orientation), 1); } },
        { PropertyDialog::Lift, T::Lift, R::LiftIds::Name,
            [](User& u) {
                namespace I = R::LiftIds;
                u.Click(I::FloorSensors);
                u.Click(I::EndPositionBox);
                u.Type(I::Ground.Byte, "2");
                u.Type(I::CloseDoor.Bit, "7");
                u.PressKey(I::Slider, platform::VK_NEXT);
                Ok(u);
            },
            [](const ElementTable& t) {
                EXPECT_EQ((At(t, C::Aux1) >> 16) & 15, 1);
                EXPECT_EQ((At(t, C::Aux1) >> 28) & 15, 2);
                EXPECT_EQ(At(t, C::Shape), 7);
                EXPECT_EQ((At(t, C::Option) >> 16) & 15, 1);
                EXPECT_EQ(At(t, C::Speed), 70);
            } },
        { PropertyDialog::Building, T::Building, R::BuildingIds::Name,
            [](User& u) {
                u.Click(R::BuildingIds::Front);
                Ok(u);
            },
            [](const ElementTable& t) { EXPECT_EQ(At(t, C::Orientation), 1); } },
    };
    return trips;
}

} // namespace morvanetest
