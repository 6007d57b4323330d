// The kind-19 dialogs: valves and the outputs they use, subtypes from views and positions at
// rest, the parameter text, the checks of every address, the rotary radius, the electric axis's
// sensor kinds, the machines and the aluminium profile.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementParams.h"
#include "platform/dialogs/Dialog.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
using morvane::scene::ReadElementParams;
namespace R = morvane::res;
namespace A = R::ActuatorIds;
namespace S = R::StrokeIds;

// Refusal message for the bit and byte fields, each of which takes 0 to 7 in the cases below.
const std::string Range07 = "Please enter an integer between 0 and 7.";

// Empty subclass that gives these dialog tests their own suite name.
class ActuatorDialogsTest : public DialogFixture { };

TEST_F(ActuatorDialogsTest, TheValveChoosesTheOutputsUsedAndTheBoxesOnlyShowThem)
{
    // Area and Style are what the dialog stores for the chosen valve; Style / 10 is the expected
    // check of the second output box, so 11 expects it checked and 1 unchecked.
    struct Case {
        PropertyDialog Dialog;
        int Valve;
        int Area;
        int Style;
    };
    const Case cases[] = {
        { PropertyDialog::Cylinder, A::Monostable, 0, 1 },
        { PropertyDialog::Cylinder, A::Bistable, 1, 11 },
        { PropertyDialog::PneumaticAxis, R::PneumaticAxisIds::Positioning, 2, 11 },
        { PropertyDialog::PneumaticAxis, A::Monostable, 0, 1 },
        { PropertyDialog::RotaryActuator, R::RotaryIds::Positioning, 2, 11 },
        { PropertyDialog::SuctionCup, A::Monostable, 0, 1 },
        { PropertyDialog::Gripper, A::Monostable, 0, 1 },
        { PropertyDialog::Machine, A::Bistable, 1, 11 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(morvane::scene::PropertyDialogClass(c.Dialog)));
        Run(c.Dialog, [&](DialogDriver& user) {
            // Monostable is clicked first so each case starts from the same valve before its own
            // is chosen.
            user.Click(A::Monostable);
            user.Click(c.Valve);
            // Whatever the click does, the second box ends checked only when the valve uses two
            // outputs, Style 11.
            user.Click(A::Out2Box);
            EXPECT_EQ(Checked(user, A::Out2Box), c.Style / 10);
            // The first output box reads 1 after a click in every case.
            user.Click(A::Out1Box);
            EXPECT_EQ(Checked(user, A::Out1Box), 1);
            user.Click(platform::IDOK);
        });
        // After OK, Area and Shape depend on the valve alone.
        EXPECT_EQ(Buffer().Area, c.Area);
        EXPECT_EQ(Buffer().Shape, c.Style);
    }
}

TEST_F(ActuatorDialogsTest, SubtypesComeFromTheViewAndThePositionAtRest)
{
    // Variant is the subtype each dialog stores for the view and the position at rest that are
    // clicked.
    struct Case {
        PropertyDialog Dialog;
        int View;
        int AtRest;
        int Variant;
    };
    const Case cases[] = {
        { PropertyDialog::Cylinder, S::View3, S::AtEnd, 25 },
        { PropertyDialog::Cylinder, S::View1, S::AtHome, 11 },
        { PropertyDialog::PneumaticAxis, S::View4, S::AtEnd, 27 },
        { PropertyDialog::PneumaticAxis, S::View5, S::AtHome, 18 },
        { PropertyDialog::RotaryActuator, S::View1, S::AtEnd, 220 },
        { PropertyDialog::ElectricAxis, S::View3, S::AtEnd, 35 },
        { PropertyDialog::ElectricAxis, S::View2, S::AtHome, 32 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Variant);
        Run(c.Dialog, [&](DialogDriver& user) {
            user.Click(c.View);
            user.Click(c.AtRest);
            user.Click(platform::IDOK);
        });
        EXPECT_EQ(Buffer().Variant, c.Variant);
        // Opened again on it, the same buttons are chosen.
        Run(
            c.Dialog,
            [&](DialogDriver& user) {
                // The dialog must map the stored Variant back to the clicked buttons, and OK
                // without changes must store the same Variant.
                EXPECT_EQ(Checked(user, c.View), 1);
                EXPECT_EQ(Checked(user, c.AtRest), 1);
                user.Click(platform::IDOK);
            },
            true);
        EXPECT_EQ(Buffer().Variant, c.Variant);
    }
}

TEST_F(ActuatorDialogsTest, TheCylindersParameterTextShowsAndComesBack)
{
    namespace Cy = R::CylinderIds;
    // The dialog reads the seven parameter fields from the text FormatElementParams makes: slider
    // 70, a middle sensor at byte 1 bit 5, analog word 12 and the bipolar option.
    Buffer().Variant = 13;
    Buffer().Speed = 60;
    Buffer().ParamText = morvane::scene::FormatElementParams({ 70, 1, 5, 1, 12, 1, 1 });
    Run(
        PropertyDialog::Cylinder,
        [](DialogDriver& user) {
            EXPECT_EQ(user.Target().GetDlgItem(S::BackSlider).GetPos(), 70);
            EXPECT_EQ(Checked(user, S::MiddleBox), 1);
            EXPECT_EQ(Shown(user, Cy::MiddleByte) + "." + Shown(user, S::MiddleBit), "1.5");
            EXPECT_EQ(Checked(user, S::AnalogBox), 1);
            EXPECT_EQ(Shown(user, S::AnalogWord), "12");
            // The up-down holds half the word, 12 / 2 = 6, since words are even.
            EXPECT_EQ(user.Target().GetDlgItem(S::AnalogSpin).GetPos(), 6);
            EXPECT_EQ(Checked(user, S::Bipolar), 1);
            user.Click(platform::IDOK);
        },
        true);
    // OK writes the same seven fields back; Speed is not touched and stays 60.
    EXPECT_EQ(ReadElementParams(Buffer().ParamText),
        (morvane::scene::ElementParamFields { 70, 1, 5, 1, 12, 1, 1 }));
    EXPECT_EQ(Buffer().Speed, 60);

    // Fields 2 to 7 of a rotary actuator are always 0.
    Buffer().Variant = 230;
    // The radius is kept as FileText and rewritten with six decimals, "1.5" becoming "1.500000";
    // the first parameter field keeps the 70 left in ParamText by the cylinder run.
    Buffer().FileText = "1.5";
    Run(
        PropertyDialog::RotaryActuator, [](DialogDriver& user) { user.Click(platform::IDOK); }, true);
    EXPECT_EQ(
        ReadElementParams(Buffer().ParamText), (morvane::scene::ElementParamFields { 70, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(Buffer().FileText, "1.500000");
}

TEST_F(ActuatorDialogsTest, EveryAddressAndWordIsChecked)
{
    struct Case {
        PropertyDialog Dialog;
        int Id;
        const char* Typed;
        std::string Message;
    };
    // Analog words go up to 70 for all three dialogs here, the electric axis included, so its 86
    // gets this message.
    const std::string word = "Please enter an integer between 0 and 70.";
    const Case cases[] = {
        { PropertyDialog::Cylinder, S::MiddleBit, "8", Range07 },
        { PropertyDialog::Cylinder, A::Out1Bit, "8", Range07 },
        { PropertyDialog::Cylinder, S::AnalogWord, "72", word },
        { PropertyDialog::PneumaticAxis, S::HomeBit, "9", Range07 },
        { PropertyDialog::ElectricAxis, S::AnalogWord, "86", word },
        { PropertyDialog::RotaryActuator, S::EndByte, "8", Range07 },
        { PropertyDialog::SuctionCup, R::SuctionCupIds::SensorBit, "8", Range07 },
        { PropertyDialog::Gripper, R::GripperIds::OpenByte, "12", Range07 },
        { PropertyDialog::Machine, A::Out2Byte, "8", Range07 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(morvane::scene::PropertyDialogClass(c.Dialog)) + " " + std::to_string(c.Id));
        // The record of shown message boxes is cleared so front() is this case's first message.
        boxes = {};
        EXPECT_EQ(Run(c.Dialog,
                      [&](DialogDriver& user) {
                          user.Type(c.Id, c.Typed);
                          user.Click(platform::IDOK);
                          // A refused field keeps the dialog open after OK; Cancel then closes it
                          // and Run returns IDCANCEL.
                          EXPECT_FALSE(static_cast<platform::Dialog&>(user.Target()).HasEnded());
                          user.Click(platform::IDCANCEL);
                      }),
            platform::IDCANCEL);
        // ASSERT, since front() on an empty vector would be undefined.
        ASSERT_FALSE(boxes.Shown().empty());
        EXPECT_EQ(Messages().front(), c.Message);
    }
    // The cylinder stops at the refused field: its message comes once.
    boxes = {};
    Run(PropertyDialog::Cylinder, [](DialogDriver& user) {
        user.Type(S::MiddleBit, "8");
        user.Click(platform::IDOK);
        user.Click(platform::IDCANCEL);
    });
    // Only the MiddleBit message is recorded.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ActuatorDialogsTest, TheAnalogUpDownOffersOnlyTheWordsTheCheckTakes)
{
    for (const PropertyDialog dialog :
        { PropertyDialog::Cylinder, PropertyDialog::PneumaticAxis, PropertyDialog::ElectricAxis }) {
        SCOPED_TRACE(morvane::scene::PropertyDialogClass(dialog));
        boxes = {};
        const int result = Run(dialog, [&](DialogDriver& user) {
            // Position 34 stands for word 68; one step up gives 35, shown as 35 * 2 = 70.
            user.Target().GetDlgItem(S::AnalogSpin).SetPos(34);
            user.ClickArrow(S::AnalogSpin, true);
            EXPECT_EQ(Shown(user, S::AnalogWord), "70");
            // A second step stays at 70, so the up-down's upper end is the highest word the check
            // accepts.
            user.ClickArrow(S::AnalogSpin, true);
            EXPECT_EQ(Shown(user, S::AnalogWord), "70") << "the last input word";
            user.Click(platform::IDOK);
            // Cancel is clicked only if OK was refused, so a refusal shows as IDCANCEL in the
            // result check.
            if (!static_cast<platform::Dialog&>(user.Target()).HasEnded())
                user.Click(platform::IDCANCEL);
        });
        EXPECT_EQ(result, platform::IDOK);
        EXPECT_TRUE(Messages().empty());
        // Field 4 of the parameter text holds the analog word.
        EXPECT_EQ(ReadElementParams(Buffer().ParamText)[4], 70);
    }
}

TEST_F(ActuatorDialogsTest, TheRotaryRadiusIsARealFromHalfToFive)
{
    // Radii from 0.5 to 5 inclusive are accepted; Stored is the FileText written, with six
    // decimals.
    struct Case {
        const char* Typed;
        bool Accepted;
        const char* Stored;
    };
    for (const Case& c :
        { Case { "0.4", false, "" }, Case { "5.1", false, "" }, Case { "0.5", true, "0.500000" },
            Case { "5", true, "5.000000" }, Case { "2.5", true, "2.500000" } }) {
        SCOPED_TRACE(c.Typed);
        const int result = Run(PropertyDialog::RotaryActuator, [&](DialogDriver& user) {
            user.Type(R::RotaryIds::Radius, c.Typed);
            user.Click(platform::IDOK);
            if (!static_cast<platform::Dialog&>(user.Target()).HasEnded())
                user.Click(platform::IDCANCEL);
        });
        // A refused radius leaves the dialog open and the lambda cancels it.
        EXPECT_EQ(result, c.Accepted ? platform::IDOK : platform::IDCANCEL);
        if (c.Accepted) {
            EXPECT_EQ(Buffer().FileText, c.Stored);
        }
    }
    // An element without a readable radius opens with 0, which must be corrected.
    Buffer().Variant = 210;
    Buffer().FileText = "";
    EXPECT_EQ(Run(
                  PropertyDialog::RotaryActuator,
                  [](DialogDriver& user) {
                      EXPECT_EQ(Shown(user, R::RotaryIds::Radius), "0");
                      user.Click(platform::IDOK);
                      user.Click(platform::IDCANCEL);
                  },
                  true),
        platform::IDCANCEL);
}

TEST_F(ActuatorDialogsTest, TheElectricAxisStoresEachSensorsKind)
{
    namespace E = R::ElectricAxisIds;
    // The kinds are list indexes and each is stored one higher: home kind 3 as Option 4, middle
    // kind 5 as 6 in the fourth parameter field.
    Run(PropertyDialog::ElectricAxis, [](DialogDriver& user) {
        user.Choose(E::HomeKind, 3);
        user.Click(S::MiddleBox);
        user.Choose(E::MiddleKind, 5);
        // The end sensor box ends unchecked after this click, so its kind is not kept and its list
        // reopens at 0.
        user.Click(S::EndBox);
        user.Choose(E::EndKind, 2);
        user.Click(S::Bipolar);
        // A click elsewhere keeps the lists' choices.
        user.Click(S::Side3);
        user.Click(platform::IDOK);
    });
    EXPECT_EQ(Buffer().Option, 4);
    EXPECT_EQ(Buffer().Aux1, 0);
    EXPECT_EQ(
        ReadElementParams(Buffer().ParamText), (morvane::scene::ElementParamFields { 0, 0, 4, 6, 0, 0, 1 }));
    // Side3 is stored as Orientation 3, and the last parameter field, 1, is the bipolar option.
    EXPECT_EQ(Buffer().Orientation, 3);

    Run(
        PropertyDialog::ElectricAxis,
        [](DialogDriver& user) {
            // Option 4 maps back to list index 3.
            EXPECT_EQ(user.Target().GetDlgItem(E::HomeKind).GetCurSel(), 3);
            EXPECT_EQ(Checked(user, S::MiddleBox), 1);
            EXPECT_EQ(user.Target().GetDlgItem(E::MiddleKind).GetCurSel(), 5);
            EXPECT_EQ(Checked(user, S::EndBox), 0);
            EXPECT_EQ(user.Target().GetDlgItem(E::EndKind).GetCurSel(), 0);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Option, 4);
}

TEST_F(ActuatorDialogsTest, MachinesAndAluminiumProfiles)
{
    Run(PropertyDialog::Machine, [](DialogDriver& user) {
        user.Click(R::MachineIds::Compressor);
        user.Click(platform::IDOK);
    });
    EXPECT_EQ(Buffer().Orientation, 6);

    namespace P = R::AluProfileIds;
    // One button from each group; together they give Variant 57, Orientation 1 and Aux4 1.
    Run(PropertyDialog::AluProfile, [](DialogDriver& user) {
        user.Click(P::Vertical);
        user.Click(P::TwoStripes);
        user.Click(P::Dark);
        user.Click(P::NotVisible);
        user.Click(P::StaysVisible);
        user.Click(platform::IDOK);
    });
    EXPECT_EQ(Buffer().Variant, 57);
    EXPECT_EQ(Buffer().Orientation, 1);
    EXPECT_EQ(Buffer().Aux4, 1);

    // Reopening on Variant 58 must check these three buttons, and OK without changes keeps 58.
    Buffer().Variant = 58;
    Run(
        PropertyDialog::AluProfile,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, P::Horizontal), 1);
            EXPECT_EQ(Checked(user, P::NoStripe), 1);
            EXPECT_EQ(Checked(user, P::Light), 1);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Variant, 58);
}

} // namespace
} // namespace morvanetest
