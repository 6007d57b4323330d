// The sensors' dialogs: sensing distances and their up-downs, the colour sensor's detection,
// the analog sensor's word, and codes without a button kept.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace R = morvane::res;

class SensorDialogsTest : public DialogFixture { };

// Aux4 starts at 99, so two up clicks show that the up-down stops at 100 instead of going to 101.
TEST_F(SensorDialogsTest, TheSensingDistanceAndItsUpDown)
{
    namespace P = R::ProximityIds;
    Buffer().Aux4 = 99;
    Run(
        PropertyDialog::ProximitySensor,
        [](DialogDriver& user) {
            user.ClickArrow(P::DistanceSpin, true);
            user.ClickArrow(P::DistanceSpin, true);
            // Its up-down stops at 100; typed, the distance goes to 1000.
            EXPECT_EQ(Shown(user, P::Distance), "100");
            user.Click(P::Ultrasonic);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Aux4, 100);
    // Choosing Ultrasonic is stored as 2 in Aux3.
    EXPECT_EQ(Buffer().Aux3, 2);
    Run(PropertyDialog::ProximitySensor, [](DialogDriver& user) {
        user.Type(P::Distance, "500");
        user.Click(platform::IDOK);
    });
    EXPECT_EQ(Buffer().Aux4, 500);
    EXPECT_TRUE(boxes.Shown().empty());

    // The slot sensor's up-down reaches 0, which its check refuses.
    namespace S = R::SlotSensorIds;
    // Starting at 1 lets a single down click reach 0.
    Buffer().Aux4 = 1;
    // The refused OK leaves the dialog open, so only the following Cancel closes it, and Run
    // returns IDCANCEL.
    EXPECT_EQ(Run(
                  PropertyDialog::SlotSensor,
                  [](DialogDriver& user) {
                      user.ClickArrow(S::DistanceSpin, false);
                      user.Click(platform::IDOK);
                      user.Click(platform::IDCANCEL);
                  },
                  true),
        platform::IDCANCEL);
    EXPECT_EQ(Messages().at(0), "Please enter an integer between 1 and 1000.");
}

TEST_F(SensorDialogsTest, TheColourSensorDetectsTheChosenColourOnlyWhileItsBoxIsSet)
{
    namespace I = R::ColorSensorIds;
    Run(PropertyDialog::ColorSensor, [](DialogDriver& user) {
        EXPECT_EQ(Checked(user, I::Detect), 0);
        EXPECT_EQ(Checked(user, I::Black), 1);
        user.Click(I::Detect);
        user.Click(I::Red);
        user.Click(platform::IDOK);
    });
    // Detect set with Red chosen is stored as 4 in Shape.
    EXPECT_EQ(Buffer().Shape, 4);
    Run(
        PropertyDialog::ColorSensor,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::Detect), 1);
            EXPECT_EQ(Checked(user, I::Red), 1);
            user.Click(I::Detect);
            user.Click(platform::IDOK);
        },
        true);
    // Clearing Detect stores 0 even though Red was still chosen, and the next opening shows Black
    // again.
    EXPECT_EQ(Buffer().Shape, 0);
    Run(
        PropertyDialog::ColorSensor,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::Detect), 0);
            EXPECT_EQ(Checked(user, I::Black), 1);
            // Its byte and bit are checked like every other dialog's.
            user.Type(I::Bit, "8");
            user.Click(platform::IDOK);
            user.Click(platform::IDCANCEL);
        },
        true);
    EXPECT_EQ(Messages().at(0), "Please enter an integer between 0 and 7.");
}

// Byte 68 sits at up-down position 34, and the two up clicks end at word 70, which is what Byte
// then holds. Bit and Option go back to 0 although they started at 3 and 1.
TEST_F(SensorDialogsTest, TheAnalogSensorTakesAnAnalogInputWord)
{
    namespace I = R::AnalogSensorIds;
    Buffer().Byte = 68;
    Buffer().Bit = 3;
    Buffer().Option = 1;
    Run(
        PropertyDialog::AnalogSensor,
        [](DialogDriver& user) {
            EXPECT_EQ(Shown(user, I::Area), "IW");
            EXPECT_EQ(user.Target().GetDlgItem(I::WordSpin).GetPos(), 34);
            user.ClickArrow(I::WordSpin, true);
            user.ClickArrow(I::WordSpin, true);
            EXPECT_EQ(Shown(user, I::Word), "70");
            user.Click(I::Magnetic);
            user.Click(I::Bipolar);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Area, 2);
    EXPECT_EQ(Buffer().Byte, 70);
    EXPECT_EQ(Buffer().Bit, 0);
    EXPECT_EQ(Buffer().Option, 0);
    EXPECT_EQ(Buffer().Aux3, 2);
    EXPECT_EQ(Buffer().Shape, 1);
}

// A Variant of 5 and an Orientation of 9 match no radio button, so none is checked, and OK writes
// neither value back.
TEST_F(SensorDialogsTest, ACodeWithoutItsButtonShowsNoneAndIsKept)
{
    namespace I = R::LimitSwitchIds;
    Buffer().Variant = 5;
    Buffer().Orientation = 9;
    Run(
        PropertyDialog::LimitSwitch,
        [](DialogDriver& user) {
            for (const int id : { I::Symbol, I::Realistic, I::Right, I::Left, I::Above, I::Below })
                EXPECT_EQ(Checked(user, id), 0);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Variant, 5);
    EXPECT_EQ(Buffer().Orientation, 9);
}

} // namespace
} // namespace morvanetest
