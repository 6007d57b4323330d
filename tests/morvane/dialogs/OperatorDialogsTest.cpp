// The operator elements' dialogs: the push button's codes, the end address of the elements of
// several inputs with its warning and refusals, and the potentiometer's word and scale.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/Dialog.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace R = morvane::res;

// The overflow text that the selector shows as a warning and the keypad and BCD switch show as a
// refusal. It is compared verbatim, so it must match the dialogs' text byte for byte.
constexpr const char* TooManyInputs = "Se sobrepasa el número de entradas";

class OperatorDialogsTest : public DialogFixture { };

// Joins the two read-only end fields as "byte.bit", so that one comparison also covers the carry
// from bit 7 into the next byte.
std::string EndRow(DialogDriver& user, int byte, int bit)
{
    return Shown(user, byte) + "." + Shown(user, bit);
}

TEST_F(OperatorDialogsTest, PushButtonColoursFollowTheirCodesAndACodeWithoutButtonIsKept)
{
    namespace I = R::PushButtonIds;
    // With the trailing true, the dialog opens on the buffer's values as an edit. Variant 3 must
    // check LightBlue and Shape 1 must check Square. Clicking Black then writes code 1 at OK, and
    // the shape stays.
    Buffer().Variant = 3;
    Buffer().Shape = 1;
    Run(
        PropertyDialog::PushButton,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::LightBlue), 1);
            EXPECT_EQ(Checked(user, I::Square), 1);
            user.Click(I::Black);
            EXPECT_EQ(Checked(user, I::LightBlue), 0);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Variant, 1);
    EXPECT_EQ(Buffer().Shape, 1);

    // 9 matches none of the eight colour buttons, so nothing is checked. OK then leaves the code
    // as it was instead of writing 0 or another colour.
    Buffer().Variant = 9;
    Run(
        PropertyDialog::PushButton,
        [](DialogDriver& user) {
            for (const int id :
                { I::Green, I::Black, I::Blue, I::LightBlue, I::Red, I::Violet, I::Yellow, I::White })
                EXPECT_EQ(Checked(user, id), 0);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Variant, 9);
}

TEST_F(OperatorDialogsTest, TheSelectorWarnsPastI77AndIsAcceptedAllTheSame)
{
    namespace I = R::SelectorIds;
    // The end row is the start plus Option inputs, less one. From 7.5 with 2 inputs it ends at
    // 7.6, and each up-down step adds one. The second step gives 7.5 plus 3, which carries into
    // 8.0, past I7.7.
    Buffer().Byte = 7;
    Buffer().Bit = 5;
    Buffer().Option = 2;
    EXPECT_EQ(Run(
                  PropertyDialog::SelectorSwitch,
                  [&](DialogDriver& user) {
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "7.6");
                      user.ClickArrow(I::CountSpin, true);
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "7.7");
                      // Ending exactly on 7.7 is still within range, so no box has appeared yet.
                      EXPECT_TRUE(boxes.Shown().empty());
                      user.ClickArrow(I::CountSpin, true);
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "8.0");
                      // The warning comes at the step that crosses I7.7. OK then takes the count
                      // of 4 without another box, as the count of boxes after the run confirms.
                      EXPECT_EQ(Messages(), (std::vector<std::string> { TooManyInputs }));
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_EQ(Buffer().Option, 4);
    EXPECT_EQ(boxes.Shown().size(), 1u);

    // Opened on such a selector it warns at once, and OK takes it without a second word.
    boxes = {};
    // Option is still 4 from the accepted first run, so the dialog opens already past I7.7.
    EXPECT_EQ(Run(
                  PropertyDialog::SelectorSwitch,
                  [&](DialogDriver& user) {
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "8.0");
                      EXPECT_EQ(Messages(), (std::vector<std::string> { TooManyInputs }));
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_EQ(Messages(), (std::vector<std::string> { TooManyInputs }));
    EXPECT_EQ(Buffer().Option, 4);

    // Its end row shown at byte 7, a count typed past it has its word at OK.
    boxes = {};
    // Back at 2, the dialog opens showing 7.6. Typing 4 into the count field raises nothing while
    // typing; the warning waits until OK reads the fields.
    Buffer().Option = 2;
    EXPECT_EQ(Run(
                  PropertyDialog::SelectorSwitch,
                  [&](DialogDriver& user) {
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "7.6");
                      user.Type(I::Count, "4");
                      EXPECT_TRUE(boxes.Shown().empty());
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_EQ(Messages(), (std::vector<std::string> { TooManyInputs }));
    EXPECT_EQ(Buffer().Option, 4);
}

TEST_F(OperatorDialogsTest, AKeypadPastI77IsRefusedAndClearsItsFields)
{
    namespace I = R::KeypadIds;
    Buffer().Name = "Keys";
    Buffer().Byte = 7;
    Buffer().Bit = 0;
    // Rows times columns gives the inputs. 3 × 4 = 12 inputs from 7.0 end at 7.0 plus 11, which
    // carries to 8.3.
    Buffer().Aux1 = 3;
    Buffer().Aux2 = 4;
    EXPECT_EQ(Run(
                  PropertyDialog::Keypad,
                  [&](DialogDriver& user) {
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "8.3");
                      user.Click(platform::IDOK);
                      // The refusal leaves the dialog open and has already cleared the buffer's
                      // name, byte and both dimensions, so only Cancel can end the run.
                      EXPECT_FALSE(static_cast<platform::Dialog&>(user.Target()).HasEnded());
                      EXPECT_EQ(Buffer().Name, "");
                      EXPECT_EQ(Buffer().Byte, 0);
                      EXPECT_EQ(Buffer().Aux1, 0);
                      EXPECT_EQ(Buffer().Aux2, 0);
                      user.Click(platform::IDCANCEL);
                  },
                  true),
        platform::IDCANCEL);
    // The warning at the opening, and at OK the overflow's refusal alone.
    EXPECT_EQ(Messages(), (std::vector<std::string> { TooManyInputs, TooManyInputs }));

    boxes = {};
    Buffer() = {};
    // 4 × 4 = 16 inputs from 6.0 end exactly at 7.7, the last input. There is no warning at the
    // opening, and OK ends the dialog.
    Buffer().Byte = 6;
    Buffer().Aux1 = 4;
    Buffer().Aux2 = 4;
    EXPECT_EQ(Run(
                  PropertyDialog::Keypad,
                  [](DialogDriver& user) {
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "7.7");
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(OperatorDialogsTest, TheBcdSwitchCountsFourInputsADigitAlsoFromTypedNumbers)
{
    namespace I = R::BcdSwitchIds;
    EXPECT_EQ(Run(PropertyDialog::BcdSwitch,
                  [](DialogDriver& user) {
                      // A new BCD switch starts at 0.0 with one digit of four inputs, hence 0.3.
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "0.3");
                      user.Type(I::Bit, "6");
                      // Two digits give 8 inputs. From bit 6 that ends at 0.6 plus 7, carried to
                      // 1.5. The typed bit counts even though no up-down moved it.
                      user.ClickArrow(I::DigitsSpin, true);
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "1.5");
                      user.Click(platform::IDOK);
                  }),
        platform::IDOK);
    EXPECT_EQ(Buffer().Bit, 6);
    EXPECT_EQ(Buffer().Aux1, 1);
    EXPECT_EQ(Buffer().Aux2, 2);

    // Typed without touching an up-down, I7.0 with 4 digits still runs past I7.7 and is refused.
    EXPECT_EQ(Run(PropertyDialog::BcdSwitch,
                  [](DialogDriver& user) {
                      user.Type(I::Byte, "7");
                      user.Type(I::Digits, "4");
                      user.Click(platform::IDOK);
                      // The end row is only recomputed at OK: 4 digits are 16 inputs from 7.0,
                      // ending at 8.7.
                      EXPECT_EQ(EndRow(user, I::EndByte, I::EndBit), "8.7");
                      user.Click(platform::IDCANCEL);
                  }),
        platform::IDCANCEL);
    // The OK checks the end row twice; its message shows once.
    EXPECT_EQ(Messages(), (std::vector<std::string> { TooManyInputs }));
}

// Typed numbers that run past the last input or output bring the overflow's box alone at OK, never
// a range about the read-only end row: a refusal where the dialog refuses, a warning where the
// selector takes them.
TEST_F(OperatorDialogsTest, EveryMultiBitDialogSaysItsOverflowAtOkInOneBox)
{
    namespace K = R::KeypadIds;
    namespace B = R::BcdSwitchIds;
    namespace D = R::SevenSegmentIds;
    namespace S = R::SelectorIds;
    // One row per dialog: the fields typed in order, the single box expected at OK, and the code
    // the run must end with. The keypad's 4 × 4 from 7.1 ends at 9.0, and the BCD switch's 4
    // digits from 7.0 end at 8.7. The selector's 4 inputs from 7.7 end at 8.2, yet its run still
    // ends with IDOK.
    const struct {
        PropertyDialog dialog;
        std::vector<std::pair<int, const char*>> typed;
        const char* box;
        int ends;
    } cases[] = {
        { PropertyDialog::Keypad,
            { { K::Byte, "7" }, { K::Bit, "1" }, { K::Rows, "4" }, { K::Columns, "4" } }, TooManyInputs,
            platform::IDCANCEL },
        { PropertyDialog::BcdSwitch, { { B::Byte, "7" }, { B::Bit, "0" }, { B::Digits, "4" } }, TooManyInputs,
            platform::IDCANCEL },
        { PropertyDialog::SevenSegment, { { D::Byte, "7" }, { D::Bit, "4" }, { D::Digits, "2" } },
            "Se sobrepasa el número de salidas", platform::IDCANCEL },
        { PropertyDialog::SelectorSwitch, { { S::Byte, "7" }, { S::Bit, "7" }, { S::Count, "4" } },
            TooManyInputs, platform::IDOK },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        boxes = {};
        EXPECT_EQ(Run(c.dialog,
                      [&](DialogDriver& user) {
                          for (const auto& [id, text] : c.typed)
                              user.Type(id, text);
                          user.Click(platform::IDOK);
                          // A dialog that refused its OK is still open and gets cancelled here. So
                          // the refusing dialogs end with IDCANCEL, and the selector with IDOK.
                          if (!static_cast<platform::Dialog&>(user.Target()).HasEnded())
                              user.Click(platform::IDCANCEL);
                      }),
            c.ends);
        // Exactly one box per dialog: there is no second range message about the end row, which
        // the user cannot edit.
        EXPECT_EQ(Messages(), (std::vector<std::string> { c.box }));
    }
}

TEST_F(OperatorDialogsTest, ThePotentiometersWordMovesInSteps)
{
    namespace I = R::PotentiometerIds;
    Buffer().Byte = 5;
    Run(
        PropertyDialog::Potentiometer,
        [](DialogDriver& user) {
            EXPECT_EQ(Shown(user, I::Area), "IW");
            EXPECT_EQ(Shown(user, I::Word), "5");
            // The up-down holds half the word, rounded down, so word 5 puts it at 2. One step up
            // gives 3 and shows word 6, which OK writes back to Byte.
            EXPECT_EQ(user.Target().GetDlgItem(I::WordSpin).GetPos(), 2);
            user.ClickArrow(I::WordSpin, true);
            EXPECT_EQ(Shown(user, I::Word), "6");
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Byte, 6);

    Buffer().Byte = 70;
    Run(
        PropertyDialog::Potentiometer,
        [](DialogDriver& user) {
            // Word 70 puts the up-down at 35. The click up does not change the shown word, so 70
            // is kept.
            EXPECT_EQ(user.Target().GetDlgItem(I::WordSpin).GetPos(), 35);
            user.ClickArrow(I::WordSpin, true);
            EXPECT_EQ(Shown(user, I::Word), "70");
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Byte, 70);
}

TEST_F(OperatorDialogsTest, ThePotentiometersScaleAndUnit)
{
    namespace I = R::PotentiometerIds;
    struct Case {
        const char* Unit;
        int First;
        int Second;
    };
    // The degree sign is above 127 in the code page: a negative code.
    for (const Case& c : { Case { "mA", 109, 65 }, Case { "V", 86, 0 }, Case { "°C", -80, 67 } }) {
        Run(PropertyDialog::Potentiometer, [&](DialogDriver& user) {
            // The unit's characters land in Aux1 and Aux2 as character codes. "mA" gives 109 and
            // 65, and the one-letter "V" leaves 0 for the second.
            user.Type(I::Unit, c.Unit);
            // The upper raw value is stored in Area and the lower one in Bit. 32767 is the top
            // that the upper field accepts.
            user.Type(I::UpperRaw, "32767");
            user.Type(I::LowerRaw, "-99999");
            user.Click(I::Rotary);
            user.Click(I::Bipolar);
            user.Click(platform::IDOK);
        });
        EXPECT_EQ(Buffer().Aux1, c.First) << c.Unit;
        EXPECT_EQ(Buffer().Aux2, c.Second) << c.Unit;
        EXPECT_EQ(Buffer().Area, 32767);
        EXPECT_EQ(Buffer().Bit, -99999);
        EXPECT_EQ(Buffer().Option, 2);
        EXPECT_EQ(Buffer().Shape, 1);
        // Reopened as an edit, the dialog rebuilds the unit text from the two codes and shows the
        // Rotary choice again.
        Run(
            PropertyDialog::Potentiometer,
            [&](DialogDriver& user) {
                EXPECT_EQ(Shown(user, I::Unit), c.Unit);
                EXPECT_EQ(Checked(user, I::Rotary), 1);
                user.Click(platform::IDCANCEL);
            },
            true);
    }
    // None of the three cases raised a box.
    EXPECT_TRUE(boxes.Shown().empty());

    Run(PropertyDialog::Potentiometer, [](DialogDriver& user) {
        // One past the upper field's range is refused with the range message, so the dialog stays
        // open and Cancel ends the run.
        user.Type(I::UpperRaw, "32768");
        user.Click(platform::IDOK);
        user.Click(platform::IDCANCEL);
    });
    EXPECT_EQ(Messages().at(0), "Please enter an integer between -32767 and 32767.");
}

} // namespace
} // namespace morvanetest
