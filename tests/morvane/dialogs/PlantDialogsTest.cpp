// The drives' and the process elements' dialogs: the motor's codes, the conveyor's placement and
// view, the door, the tank, the valve, the feeder with its colour and filling, and the lift's
// packed inputs.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/Dialog.h"
#include "platform/windows/InputCodes.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace R = morvane::res;

class PlantDialogsTest : public DialogFixture {
protected:
    // Types one value, presses OK, and cancels if the dialog stayed open. It returns true when the
    // OK was refused.
    bool Refused(PropertyDialog dialog, int id, const char* typed)
    {
        return Run(dialog, [&](DialogDriver& user) {
            user.Type(id, typed);
            user.Click(platform::IDOK);
            if (!static_cast<platform::Dialog&>(user.Target()).HasEnded())
                user.Click(platform::IDCANCEL);
        }) == platform::IDCANCEL;
    }
};

TEST_F(PlantDialogsTest, TheMotorsOutputsConverterAndWord)
{
    namespace I = R::MotorIds;
    // Shape 10 with Orientation 0 opens with LeftBox checked and RightBox not, and Speed 1 checks
    // the 1500 button.
    Buffer().Shape = 10;
    Buffer().Orientation = 0;
    Buffer().Variant = 46;
    Buffer().Speed = 1;
    Run(
        PropertyDialog::Motor,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::RightBox), 0);
            EXPECT_EQ(Checked(user, I::LeftBox), 1);
            EXPECT_EQ(Checked(user, I::Symbol), 1);
            EXPECT_EQ(Checked(user, I::Speed1500), 1);
            // The word's up-down holds half the word: 46 gives 23, and one step up shows 48.
            EXPECT_EQ(user.Target().GetDlgItem(I::WordSpin).GetPos(), 23);
            user.ClickArrow(I::WordSpin, true);
            EXPECT_EQ(Shown(user, I::Word), "48");
            user.Click(I::Converter);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Shape, 10);
    // With Converter clicked, OK writes Orientation 1 while the shape stays 10.
    EXPECT_EQ(Buffer().Orientation, 1);
    EXPECT_EQ(Buffer().Variant, 48);

    // The frequency up-downs reach 0, which the check refuses.
    Buffer().Aux3 = 1;
    EXPECT_EQ(Run(
                  PropertyDialog::Motor,
                  [](DialogDriver& user) {
                      user.ClickArrow(I::MinSpin, false);
                      user.Click(platform::IDOK);
                      user.Click(platform::IDCANCEL);
                  },
                  true),
        platform::IDCANCEL);
    EXPECT_EQ(Messages().at(0), "Please enter an integer between 1 and 200.");
}

TEST_F(PlantDialogsTest, TheConveyorsOrientationIsPlacementAndView)
{
    namespace I = R::ConveyorIds;
    Run(PropertyDialog::Conveyor, [](DialogDriver& user) {
        user.Click(I::Slant135);
        user.Click(I::Realistic2);
        user.Click(I::LeftBox);
        user.Click(I::Analog);
        user.ClickArrow(I::WordSpin, true);
        user.Click(platform::IDOK);
    });
    // Slant135 is stored as Orientation 8.
    EXPECT_EQ(Buffer().Orientation, 8);
    EXPECT_EQ(Buffer().Variant, 0);
    EXPECT_EQ(Buffer().Aux1, 1);
    EXPECT_EQ(Buffer().Aux2, 2);

    // Speed 80 puts the slider at 80, and an OK without moving it writes 80 back.
    Buffer().Speed = 80;
    Run(
        PropertyDialog::Conveyor,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::Slant135), 1);
            EXPECT_EQ(Checked(user, I::Realistic2), 1);
            EXPECT_EQ(user.Target().GetDlgItem(I::Slider).GetPos(), 80);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Speed, 80);
    EXPECT_EQ(Buffer().Orientation, 8);
    // 86 is the highest word accepted and 87 the first refused.
    EXPECT_TRUE(Refused(PropertyDialog::Conveyor, I::Word, "87"));
    EXPECT_FALSE(Refused(PropertyDialog::Conveyor, I::Word, "86"));
}

TEST_F(PlantDialogsTest, TheDoorsSensorsAndKind)
{
    namespace I = R::DoorIds;
    Buffer().Aux3 = 6;
    Buffer().Aux2 = 1;
    Buffer().Orientation = 7;
    Buffer().Variant = 7;
    Run(
        PropertyDialog::Door,
        [](DialogDriver& user) {
            // Aux3 6 checks Kind6, and the closed sensor's bit steps from its buffered value to 7.
            EXPECT_EQ(Checked(user, I::Kind6), 1);
            user.ClickArrow(I::ClosedBitSpin, true);
            EXPECT_EQ(Shown(user, I::ClosedBit), "7");
            user.Click(I::OpenedBox);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Aux3, 6);
    EXPECT_EQ(Buffer().Variant, 7);
    // Clicking OpenedBox takes Aux2 from 1 to 0.
    EXPECT_EQ(Buffer().Aux2, 0);
}

TEST_F(PlantDialogsTest, TheTanksCapacityAndSensors)
{
    namespace I = R::TankIds;
    // A tank holds at least 1: empty, one of 0 would light its max switch.
    EXPECT_TRUE(Refused(PropertyDialog::Tank, I::Capacity, "10001"));
    EXPECT_TRUE(Refused(PropertyDialog::Tank, I::Capacity, "0"));
    EXPECT_EQ(Messages().back(), "Please enter an integer between 1 and 10000.");
    // An accepted capacity is stored as its text, in FileText.
    EXPECT_FALSE(Refused(PropertyDialog::Tank, I::Capacity, "1"));
    EXPECT_EQ(Buffer().FileText, "1");

    // A capacity that reads as 0 shows so, and OK wants another.
    Buffer().FileText = "much";
    Buffer().ParamText = "x";
    Buffer().Shape = 1;
    Buffer().Variant = 0;
    // Boxes from the refusals above are dropped, so Messages holds only this run's boxes.
    boxes = {};
    Run(
        PropertyDialog::Tank,
        [&](DialogDriver& user) {
            EXPECT_EQ(Shown(user, I::Capacity), "0");
            // Shape 1 with Variant 0 checks neither range button nor the max box.
            EXPECT_EQ(Checked(user, I::Unipolar), 0);
            EXPECT_EQ(Checked(user, I::Bipolar), 0);
            EXPECT_EQ(Checked(user, I::MaxBox), 0);
            user.Click(I::Visual);
            user.Click(platform::IDOK);
            EXPECT_EQ(
                Messages(), std::vector<std::string> { "Please enter an integer between 1 and 10000." });
            user.Type(I::Capacity, "800");
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().FileText, "800");
    // A range without a button keeps the text.
    EXPECT_EQ(Buffer().ParamText, "x");
    EXPECT_EQ(Buffer().Shape, 1);
    // Clicking Visual writes Aux5 1.
    EXPECT_EQ(Buffer().Aux5, 1);
}

TEST_F(PlantDialogsTest, TheValvesWordIsCheckedItsFlowIsNot)
{
    namespace I = R::ValveIds;
    // The word tops out at 86, as on the conveyor. The flow field has no range check, and -250
    // goes to Aux1.
    EXPECT_TRUE(Refused(PropertyDialog::Valve, I::Word, "88"));
    EXPECT_FALSE(Refused(PropertyDialog::Valve, I::Word, "86"));
    EXPECT_FALSE(Refused(PropertyDialog::Valve, I::Flow, "-250"));
    EXPECT_EQ(Buffer().Aux1, -250);
}

TEST_F(PlantDialogsTest, AFeedersAreaSwitchesAndItsKindDecidesTheFollowUp)
{
    namespace I = R::MovingObjectIds;
    Run(PropertyDialog::MovingObject, [](DialogDriver& user) {
        // The feeder starts on Q, and one step up switches it to I, stored as Area 0. Barrel is
        // stored as Shape 4, and Left as Orientation 1.
        EXPECT_EQ(Shown(user, I::Area), "Q");
        user.ClickArrow(I::AreaSpin, true);
        EXPECT_EQ(Shown(user, I::Area), "I");
        user.Click(I::Barrel);
        user.Click(I::Left);
        user.Click(platform::IDOK);
    });
    EXPECT_EQ(Buffer().Area, 0);
    EXPECT_EQ(Buffer().Shape, 4);
    EXPECT_EQ(Buffer().Orientation, 1);

    // The colour dialog opens on the buffer's colour whatever the flag says, and keeps a colour
    // it has no button for.
    namespace C = R::ObjectColorIds;
    Buffer().Variant = 4;
    Run(
        PropertyDialog::ObjectColor,
        [&](DialogDriver& user) {
            // The colour buttons are numbered from First by colour code, so Variant 4 checks First
            // + 4 and clicking First + 6 writes 6.
            EXPECT_EQ(Checked(user, C::First + 4), 1);
            EXPECT_EQ(state.IsEditingExisting, 1);
            user.Click(C::First + 6);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Variant, 6);
    // 100 has no button, and even a run that is not an edit keeps it.
    Buffer().Variant = 100;
    RunOk(PropertyDialog::ObjectColor);
    EXPECT_EQ(Buffer().Variant, 100);
}

TEST_F(PlantDialogsTest, TheFillingShowsItsAddressesAndSpeed)
{
    namespace I = R::FillingIds;
    Buffer().Bit2 = 2;
    Buffer().Byte2 = 0;
    Buffer().Aux5 = 3;
    Buffer().Aux2 = 0;
    Buffer().Variant = 70;
    Run(
        PropertyDialog::Filling,
        [](DialogDriver& user) {
            // Bit2 2 and Byte2 0 check the output box and leave the input area blank, and Aux5 3
            // is shown as the output byte.
            EXPECT_EQ(Checked(user, I::OutBox), 1);
            EXPECT_EQ(Shown(user, I::OutArea), "Q");
            EXPECT_EQ(Checked(user, I::InBox), 0);
            EXPECT_EQ(Shown(user, I::InArea), "");
            EXPECT_EQ(Shown(user, I::OutByte), "3");
            // Up, up, down from the buffered 0 leaves 1, which OK writes to Aux2.
            user.ClickArrow(I::OutBitSpin, true);
            user.ClickArrow(I::OutBitSpin, true);
            user.ClickArrow(I::OutBitSpin, false);
            EXPECT_EQ(Shown(user, I::OutBit), "1");
            EXPECT_EQ(user.Target().GetDlgItem(I::Slider).GetPos(), 70);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Bit2, 2);
    EXPECT_EQ(Buffer().Byte2, 0);
    EXPECT_EQ(Buffer().Aux2, 1);
    EXPECT_EQ(Buffer().Variant, 70);
}

TEST_F(PlantDialogsTest, TheLiftPacksItsInputsAndItsSpeed)
{
    namespace I = R::LiftIds;
    Run(PropertyDialog::Lift, [](DialogDriver& user) {
        user.Click(I::FloorSensors);
        user.Click(I::DoorsClosedBox);
        user.Click(I::EndPositionBox);
        // Other clicks keep what the boxes show.
        user.ClickArrow(I::Third.BitSpin, true);
        EXPECT_EQ(Checked(user, I::EndPositionBox), 1);
        user.Click(platform::IDOK);
    });
    // Aux1 keeps a four-bit field at bit 16 reading 1, and Aux2 one at bit 24 reading 7. Option
    // packs 7 | 1<<4 | 1<<12 | 1<<16, which is 69655.
    EXPECT_EQ((Buffer().Aux1 >> 16) & 15, 1);
    EXPECT_EQ((Buffer().Aux2 >> 24) & 15, 7);
    EXPECT_EQ(Buffer().Option, 7 | 1 << 4 | 1 << 12 | 1 << 16);

    Run(
        PropertyDialog::Lift,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::FloorSensors), 1);
            EXPECT_EQ(Shown(user, I::Third.Bit), "7");
            // The end position input reads 1.0 on reopening.
            EXPECT_EQ(Shown(user, I::EndPosition.Byte) + "." + Shown(user, I::EndPosition.Bit), "1.0");
            EXPECT_EQ(Checked(user, I::DoorsClosedBox), 1);
            user.Click(I::Converter);
            user.Click(platform::IDOK);
        },
        true);
    // With Converter checked, OK writes Speed 1.
    EXPECT_EQ(Buffer().Speed, 1);

    Run(
        PropertyDialog::Lift,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::Converter), 1);
            EXPECT_EQ(user.Target().GetDlgItem(I::Slider).GetPos(), 6);
            user.Click(I::Converter);
            user.Click(platform::IDOK);
        },
        true);
    // Unchecked, Speed is the slider times ten: 6 writes 60.
    EXPECT_EQ(Buffer().Speed, 60);

    Buffer().Speed = 90;
    Buffer().Variant = 40;
    Run(
        PropertyDialog::Lift,
        [](DialogDriver& user) {
            // Speed 90 puts the slider at 9, and a page step takes it to 10, written as 100.
            // Variant 40 puts the word's up-down at 20, and one step up writes 42.
            EXPECT_EQ(user.Target().GetDlgItem(I::Slider).GetPos(), 9);
            user.PressKey(I::Slider, platform::VK_NEXT);
            EXPECT_EQ(user.Target().GetDlgItem(I::WordSpin).GetPos(), 20);
            user.ClickArrow(I::WordSpin, true);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Speed, 100);
    EXPECT_EQ(Buffer().Variant, 42);
}

TEST_F(PlantDialogsTest, PipesBinsAndBuildings)
{
    Run(PropertyDialog::Pipe, [](DialogDriver& user) {
        user.Click(R::PipeIds::Corner);
        user.Click(platform::IDOK);
    });
    // Corner is stored as Shape 2, with the orientation left at 0.
    EXPECT_EQ(Buffer().Shape, 2);
    EXPECT_EQ(Buffer().Orientation, 0);

    Run(PropertyDialog::StorageBin, [](DialogDriver& user) {
        user.Click(R::StorageBinIds::Slant135);
        user.Click(R::StorageBinIds::Vanish);
        user.Click(platform::IDOK);
    });
    // Slant135 on the bin is stored as Orientation 2, unlike the conveyor's 8, and Vanish is
    // stored as Variant 1.
    EXPECT_EQ(Buffer().Orientation, 2);
    EXPECT_EQ(Buffer().Variant, 1);

    Run(PropertyDialog::Building, [](DialogDriver& user) {
        user.Click(R::BuildingIds::SecondFloor);
        user.Click(platform::IDOK);
    });
    // SecondFloor is stored as Orientation 4.
    EXPECT_EQ(Buffer().Orientation, 4);
}

} // namespace
} // namespace morvanetest
