// The indicators' dialogs: the seven-segment display's end row, the text display's length, the
// sound's file, and the graphic display's word.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/Dialog.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace R = morvane::res;

// Adds nothing to DialogFixture, so each test gets a fresh app, its own recorded message boxes,
// scripted dialogs and state.
class IndicatorDialogsTest : public DialogFixture { };

// The end address is worked out from the start address plus four outputs for each digit. Going
// past the outputs warns at once, and OK is refused.
TEST_F(IndicatorDialogsTest, TheSevenSegmentDisplayCountsFourOutputsADigit)
{
    namespace I = R::SevenSegmentIds;
    // Joins the end byte and end bit fields as "byte.bit", so "0.3" reads as byte 0, bit 3.
    const auto end
        = [](DialogDriver& user) { return Shown(user, I::EndByte) + "." + Shown(user, I::EndBit); };
    Run(PropertyDialog::SevenSegment, [&](DialogDriver& user) {
        EXPECT_EQ(Shown(user, I::EndArea), "Q");
        // A new element starts here at Q0.0. One digit of four outputs ends at 0.3, and the up
        // arrow makes two digits, eight outputs, ending at 0.7.
        EXPECT_EQ(end(user), "0.3");
        user.ClickArrow(I::DigitsSpin, true);
        EXPECT_EQ(end(user), "0.7");
        user.Click(platform::IDOK);
    });
    // OK stores the digit count in Aux2.
    EXPECT_EQ(Buffer().Aux2, 2);

    // An existing element starting at byte 7, bit 4, with one digit, so its four outputs end at
    // 7.7.
    Buffer().Byte = 7;
    Buffer().Bit = 4;
    Buffer().Aux2 = 1;
    // The trailing `true` makes the dialog open on these buffer fields rather than on a new
    // element's defaults.
    Run(
        PropertyDialog::SevenSegment,
        [&](DialogDriver& user) {
            EXPECT_EQ(end(user), "7.7");
            EXPECT_TRUE(boxes.Shown().empty());
            user.ClickArrow(I::DigitsSpin, true);
            // Two digits from 7.4 take eight outputs, 7.4, 7.5, 7.6, 7.7, 8.0, 8.1, 8.2 and 8.3,
            // so the end moves into byte 8.
            EXPECT_EQ(end(user), "8.3");
            user.Click(platform::IDOK);
            // The refused OK leaves the dialog open, so the script must cancel it for Run to
            // return.
            EXPECT_FALSE(static_cast<platform::Dialog&>(user.Target()).HasEnded());
            user.Click(platform::IDCANCEL);
        },
        true);
    // The warning at the count, and at OK the overflow's refusal alone.
    EXPECT_EQ(Messages(),
        (std::vector<std::string> {
            "Se sobrepasa el número de salidas", "Se sobrepasa el número de salidas" }));
}

TEST_F(IndicatorDialogsTest, TheTextDisplayTakesTwentyFiveCharacters)
{
    namespace I = R::TextDisplayIds;
    Run(PropertyDialog::TextDisplay, [](DialogDriver& user) {
        // The typed text has 26 characters. The field keeps the first 25 and drops the second "!".
        user.Type(I::Text, "Tank full - pump stopped!!");
        EXPECT_EQ(Shown(user, I::Text), "Tank full - pump stopped!");
        user.Click(platform::IDOK);
    });
    // OK stores the field's text, already cut to 25, in ParamText.
    EXPECT_EQ(Buffer().ParamText, "Tank full - pump stopped!");
    // Reopened for editing, the dialog shows the stored text back in the field.
    Run(
        PropertyDialog::TextDisplay,
        [](DialogDriver& user) {
            EXPECT_EQ(Shown(user, I::Text), "Tank full - pump stopped!");
            user.Click(platform::IDCANCEL);
        },
        true);
}

TEST_F(IndicatorDialogsTest, TheSoundKeepsItsFileWhateverSoundIsChosen)
{
    namespace I = R::SoundIds;
    // Prefilled so the test can see that the sound's OK overwrites ParamText with an empty text.
    Buffer().ParamText = "left";
    Run(PropertyDialog::Sound, [](DialogDriver& user) {
        user.Click(I::Horn);
        // Clicking Horn unchecks Bell, so the sound buttons act as one group.
        EXPECT_EQ(Checked(user, I::Bell), 0);
        user.Click(platform::IDOK);
    });
    // Horn is stored as Shape 2, and the file keeps its "*.wav" default even though no file sound
    // is chosen.
    EXPECT_EQ(Buffer().Shape, 2);
    EXPECT_EQ(Buffer().FileText, "*.wav");
    EXPECT_EQ(Buffer().ParamText, "");
    // Reopened for editing, Horn shows checked. Choosing Wave and typing a file stores Shape 4 and
    // that file.
    Run(
        PropertyDialog::Sound,
        [](DialogDriver& user) {
            EXPECT_EQ(Checked(user, I::Horn), 1);
            user.Click(I::Wave);
            user.Type(I::File, "alarm.wav");
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Shape, 4);
    EXPECT_EQ(Buffer().FileText, "alarm.wav");
}

TEST_F(IndicatorDialogsTest, TheGraphicDisplaysWordIsAnOutputWordUpTo86)
{
    namespace I = R::BarGraphIds;
    // The word is read from Byte. With 10 there, the spin stands at position 5, since the word
    // goes in steps of two.
    Buffer().Byte = 10;
    Run(
        PropertyDialog::BarGraph,
        [](DialogDriver& user) {
            EXPECT_EQ(Shown(user, I::Area), "QW");
            EXPECT_EQ(user.Target().GetDlgItem(I::WordSpin).GetPos(), 5);
            user.ClickArrow(I::WordSpin, true);
            // One step up adds 2 to the word: 10 becomes 12.
            EXPECT_EQ(Shown(user, I::Word), "12");
            user.Click(I::Pointer);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Byte, 12);
    // Choosing Pointer is stored as Option 2.
    EXPECT_EQ(Buffer().Option, 2);

    // 86 is the highest word accepted. 88 lies past it and must be refused.
    for (const auto& [word, accepted] : { std::pair { "86", true }, { "88", false } }) {
        const char* typed = word; // clang 14 cannot capture a structured binding
        const int result = Run(PropertyDialog::BarGraph, [&](DialogDriver& user) {
            user.Type(I::Word, typed);
            user.Click(platform::IDOK);
            // After a refused OK the dialog is still open. Cancelling it makes Run return
            // IDCANCEL, which the next check expects.
            if (!static_cast<platform::Dialog&>(user.Target()).HasEnded())
                user.Click(platform::IDCANCEL);
        });
        EXPECT_EQ(result, accepted ? platform::IDOK : platform::IDCANCEL) << typed;
    }
    // Only the refused 88 brought a box, so its range message is the first one recorded.
    EXPECT_EQ(Messages().at(0), "Please enter an integer between 0 and 86.");
}

} // namespace
} // namespace morvanetest
