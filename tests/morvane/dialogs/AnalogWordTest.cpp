// The analog word fields of the element dialogs: the PLC's words start at even bytes, so an odd
// address is refused as one out of range is, with a message that asks for an even one, and the
// dialog stays open with the field selected.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "platform/Dialog.h"
#include "platform/InputCodes.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace R = morvane::res;

class AnalogWordTest : public DialogFixture { };

TEST_F(AnalogWordTest, AnOddWordIsRefusedAsOneOutOfRange)
{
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
                focused = open && Dialog(user).GetDlgItem(f.Id).HasFocus();
                if (open)
                    user.Click(platform::IDCANCEL);
            });
            const bool accepted = t.Refusal.empty();
            EXPECT_EQ(result, accepted ? platform::IDOK : platform::IDCANCEL);
            EXPECT_EQ(open, !accepted);
            EXPECT_EQ(focused, !accepted);
            EXPECT_EQ(
                Messages(), accepted ? std::vector<std::string> {} : std::vector<std::string> { t.Refusal });
        }
    }
}

} // namespace
} // namespace morvanetest
