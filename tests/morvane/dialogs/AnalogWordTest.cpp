// The analog word fields of the element dialogs: the PLC's words start at even bytes, so an odd
// address is refused as one out of range is, with a message that asks for an even one, and the
// dialog stays open with the field selected.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementParams.h"
#include "platform/dialogs/Dialog.h"
#include "platform/windows/InputCodes.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace R = morvane::res;

// Empty subclass that gives the analog word tests their own suite name.
class AnalogWordTest : public DialogFixture { };

TEST_F(AnalogWordTest, AnOddWordIsRefusedAsOneOutOfRange)
{
    // Max is the highest word the field accepts, 70 or 86 depending on the dialog.
    struct Field {
        PropertyDialog Dialog;
        int Id;
        int Max;
    };
    const Field fields[] = {
        { PropertyDialog::Potentiometer, R::PotentiometerIds::Word, 70 },
        { PropertyDialog::AnalogSensor, R::AnalogSensorIds::Word, 70 },
        { PropertyDialog::BarGraph, R::BarGraphIds::Word, 86 },
        { PropertyDialog::Motor, R::MotorIds::Word, 86 },
        { PropertyDialog::Conveyor, R::ConveyorIds::Word, 86 },
        { PropertyDialog::Tank, R::TankIds::Word, 70 },
        { PropertyDialog::Valve, R::ValveIds::Word, 86 },
        { PropertyDialog::Lift, R::LiftIds::Word, 86 },
        { PropertyDialog::Cylinder, R::StrokeIds::AnalogWord, 70 },
        { PropertyDialog::PneumaticAxis, R::StrokeIds::AnalogWord, 70 },
        { PropertyDialog::ElectricAxis, R::StrokeIds::AnalogWord, 70 },
    };
    for (const Field& f : fields) {
        const std::string max = std::to_string(f.Max);
        const std::string range = "Please enter an integer between 0 and " + max + ".";
        const std::string even = "Please enter an even integer between 0 and " + max + ".";
        struct Typed {
            std::string Text;
            std::string Refusal; // empty: accepted
        };
        // Each Max is even, so Max - 1 and Max + 1 are odd. Odd values get the even message even
        // when out of range, as Max + 1 does. Max + 2 and -2, even but out of range, get the plain
        // range message; 0 and Max pass. For 70: 69 and 71 ask for an even word, 72 and -2 for one
        // in range.
        const Typed typed[] = { { "3", even }, { std::to_string(f.Max - 1), even }, { "0", "" }, { max, "" },
            { std::to_string(f.Max + 2), range }, { std::to_string(f.Max + 1), even }, { "-2", range } };
        for (const Typed& t : typed) {
            SCOPED_TRACE(std::string(morvane::scene::PropertyDialogClass(f.Dialog)) + " " + t.Text);
            boxes = {};
            bool open = false;
            bool focused = false;
            const int result = Run(f.Dialog, [&](DialogDriver& user) {
                user.Type(f.Id, t.Text);
                user.Click(platform::IDOK);
                open = !static_cast<platform::Dialog&>(user.Target()).HasEnded();
                // Focus is read only while the dialog is still open, before Cancel.
                focused = open && Dialog(user).GetDlgItem(f.Id).HasFocus();
                if (open)
                    user.Click(platform::IDCANCEL);
            });
            const bool accepted = t.Refusal.empty();
            EXPECT_EQ(result, accepted ? platform::IDOK : platform::IDCANCEL);
            EXPECT_EQ(open, !accepted);
            EXPECT_EQ(focused, !accepted);
            // A refusal shows exactly one message and an accepted word none.
            EXPECT_EQ(
                Messages(), accepted ? std::vector<std::string> {} : std::vector<std::string> { t.Refusal });
        }
    }
}

TEST_F(AnalogWordTest, AnOddWordFromASceneFileIsShownAndRefusedOnlyAtOk)
{
    using Buffer = morvane::scene::ElementEditBuffer;
    struct Field {
        PropertyDialog Dialog;
        int Id;
        int Max;
        // Puts the word into whichever buffer field that dialog reads it from.
        void (*Store)(Buffer&, int);
    };
    // Captureless, so it converts to the Store pointer; the word goes in the fifth of the seven
    // parameter fields.
    const auto params = [](Buffer& b, int word) {
        b.ParamText = morvane::scene::FormatElementParams({ 50, 0, 4, 0, word, 1, 0 });
    };
    const Field fields[] = {
        { PropertyDialog::Potentiometer, R::PotentiometerIds::Word, 70,
            [](Buffer& b, int w) { b.Byte = w; } },
        { PropertyDialog::AnalogSensor, R::AnalogSensorIds::Word, 70, [](Buffer& b, int w) { b.Byte = w; } },
        { PropertyDialog::BarGraph, R::BarGraphIds::Word, 86, [](Buffer& b, int w) { b.Byte = w; } },
        { PropertyDialog::Motor, R::MotorIds::Word, 86,
            [](Buffer& b, int w) {
                b.Variant = w;
                b.Aux3 = b.Aux4 = 50; // the converter's frequencies
            } },
        { PropertyDialog::Conveyor, R::ConveyorIds::Word, 86, [](Buffer& b, int w) { b.Aux2 = w; } },
        { PropertyDialog::Tank, R::TankIds::Word, 70, [](Buffer& b, int w) { b.Aux3 = w; } },
        { PropertyDialog::Valve, R::ValveIds::Word, 86, [](Buffer& b, int w) { b.Aux3 = w; } },
        { PropertyDialog::Lift, R::LiftIds::Word, 86, [](Buffer& b, int w) { b.Variant = w; } },
        { PropertyDialog::Cylinder, R::StrokeIds::AnalogWord, 70, params },
        { PropertyDialog::PneumaticAxis, R::StrokeIds::AnalogWord, 70, params },
        { PropertyDialog::ElectricAxis, R::StrokeIds::AnalogWord, 70, params },
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(morvane::scene::PropertyDialogClass(f.Dialog));
        // Each case starts from an empty buffer so a word stored by an earlier case in another
        // field cannot reach this dialog.
        state.EditBuffer = {};
        if (f.Dialog == PropertyDialog::Tank)
            state.EditBuffer.FileText = "1000";
        // 13 is odd and below both maxima, so only its parity is wrong.
        f.Store(state.EditBuffer, 13);
        boxes = {};
        std::vector<std::string> atOpening;
        std::string shown;
        bool open = false;
        const int result = Run(
            f.Dialog,
            [&](DialogDriver& user) {
                // Messages are captured before OK to show that opening on the odd word raises
                // none.
                atOpening = Messages();
                shown = Dialog(user).GetDlgItemText(f.Id);
                // OK must refuse the word and keep the dialog open; Cancel then makes Run return
                // IDCANCEL.
                user.Click(platform::IDOK);
                open = !static_cast<platform::Dialog&>(user.Target()).HasEnded();
                if (open)
                    user.Click(platform::IDCANCEL);
            },
            true);
        EXPECT_TRUE(atOpening.empty());
        EXPECT_EQ(shown, "13");
        EXPECT_TRUE(open);
        EXPECT_EQ(result, platform::IDCANCEL);
        EXPECT_EQ(Messages(),
            std::vector<std::string> {
                "Please enter an even integer between 0 and " + std::to_string(f.Max) + "." });
    }
}

} // namespace
} // namespace morvanetest
