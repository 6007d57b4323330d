// What every property dialog does, shown on the switch's: defaults and edit, the refusal of a
// field out of range, up-downs, typed values kept across clicks, the characters a scene file
// cannot hold, and the sliders' rule (on the cylinder's).
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementParams.h"
#include "platform/dialogs/Dialog.h"
#include "platform/windows/InputCodes.h"

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace I = morvane::res::ToggleSwitchIds;

class PatternTest : public DialogFixture { };

// True once the dialog has closed. After an OK click it tells an accepted OK from a refused one.
bool Ended(DialogDriver& user)
{
    return static_cast<platform::Dialog&>(user.Target()).HasEnded();
}

TEST_F(PatternTest, ANewSwitchShowsItsDefaultsAndOkWritesOnlyItsFields)
{
    // Fields that the switch's dialog does not own are preset, so that the checks at the end show
    // OK leaves them untouched.
    Buffer().Variant = 77;
    Buffer().ParamText = "kept";
    EXPECT_EQ(Run(PropertyDialog::ToggleSwitch,
                  [](DialogDriver& user) {
                      // A new switch takes the dialog's title text as its default name.
                      EXPECT_EQ(Dialog(user).GetWindowText(), "Kapcsoló");
                      EXPECT_EQ(Shown(user, I::Name), "Kapcsoló");
                      EXPECT_EQ(Shown(user, I::Area), "I");
                      EXPECT_EQ(Shown(user, I::Byte), "0");
                      EXPECT_EQ(Shown(user, I::Bit), "0");
                      EXPECT_EQ(Checked(user, I::No), 1);
                      EXPECT_EQ(Checked(user, I::Nc), 0);
                      user.Click(platform::IDOK);
                  }),
        platform::IDOK);
    EXPECT_EQ(Buffer().Name, "Kapcsoló");
    EXPECT_EQ(Buffer().Area, 0);
    EXPECT_EQ(Buffer().Byte, 0);
    EXPECT_EQ(Buffer().Bit, 0);
    EXPECT_EQ(Buffer().Option, 0);
    EXPECT_EQ(Buffer().Variant, 77);
    EXPECT_EQ(Buffer().ParamText, "kept");
}

TEST_F(PatternTest, AnEditShowsTheElementWithItsUpDownsThereAndTakesTheFlagBack)
{
    Buffer().Name = "Start";
    Buffer().Area = 5; // the switch is always an input
    Buffer().Byte = 3;
    Buffer().Bit = 5;
    Buffer().Option = 1;
    EXPECT_EQ(Run(
                  PropertyDialog::ToggleSwitch,
                  [&](DialogDriver& user) {
                      // Inside the edit run, the flag already reads 0.
                      EXPECT_EQ(state.IsEditingExisting, 0);
                      EXPECT_EQ(Shown(user, I::Name), "Start");
                      EXPECT_EQ(Shown(user, I::Area), "I");
                      EXPECT_EQ(Checked(user, I::Nc), 1);
                      EXPECT_EQ(Checked(user, I::No), 0);
                      // The byte's up-down opens on the element's byte. Likewise, the bit's
                      // up-down steps from the buffered 5 to 6 rather than counting from 0.
                      EXPECT_EQ(Dialog(user).GetDlgItem(I::ByteSpin).GetPos(), 3);
                      user.ClickArrow(I::BitSpin, true);
                      EXPECT_EQ(Shown(user, I::Bit), "6");
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_EQ(Buffer().Name, "Start");
    EXPECT_EQ(Buffer().Area, 0);
    EXPECT_EQ(Buffer().Byte, 3);
    EXPECT_EQ(Buffer().Bit, 6);
    EXPECT_EQ(Buffer().Option, 1);
}

TEST_F(PatternTest, ANumberOutOfRangeKeepsTheDialogOpenAndCancelPlacesNothing)
{
    EXPECT_EQ(Run(PropertyDialog::ToggleSwitch,
                  [&](DialogDriver& user) {
                      // Bytes run from 0 to 7, so 8 fails the range check at OK.
                      user.Type(I::Byte, "8");
                      user.Click(platform::IDOK);
                      EXPECT_FALSE(Ended(user));
                      // The field that failed gets the focus, so the user can correct it in place.
                      EXPECT_EQ(Dialog(user).GetFocusControl().GetDlgCtrlID(), I::Byte);
                      user.Type(I::Name, "This name is too long");
                      // The name field holds 15 characters, so "This name is too long" is cut to
                      // its first 15.
                      EXPECT_EQ(Shown(user, I::Name), "This name is to");
                      user.Click(platform::IDCANCEL);
                  }),
        platform::IDCANCEL);
    // The refused OK reads the controls twice; the message that was just closed does not come
    // back at once.
    const std::string range = "Please enter an integer between 0 and 7.";
    EXPECT_EQ(Messages(), (std::vector<std::string> { range }));
    // PlacementKind 0 shows that Cancel left nothing to place.
    EXPECT_EQ(state.PlacementKind, 0);
}

TEST_F(PatternTest, TypedValuesOutliveClicksOnOtherControls)
{
    EXPECT_EQ(Run(PropertyDialog::ToggleSwitch,
                  [](DialogDriver& user) {
                      user.Type(I::Name, "Stop");
                      user.Type(I::Byte, "5");
                      // Clicking Nc sets Option to 1, and the bit's up-down steps from 0 to 1.
                      // Neither click may reset the typed name or byte.
                      user.Click(I::Nc);
                      user.ClickArrow(I::BitSpin, true);
                      EXPECT_EQ(Shown(user, I::Name), "Stop");
                      EXPECT_EQ(Shown(user, I::Byte), "5");
                      user.Click(platform::IDOK);
                  }),
        platform::IDOK);
    EXPECT_EQ(Buffer().Name, "Stop");
    EXPECT_EQ(Buffer().Byte, 5);
    EXPECT_EQ(Buffer().Bit, 1);
    EXPECT_EQ(Buffer().Option, 1);
}

TEST_F(PatternTest, AnUpDownStaysInItsRangeAndGoesOnFromItsOwnPosition)
{
    Buffer().Byte = 7;
    Buffer().Bit = 0;
    EXPECT_EQ(Run(
                  PropertyDialog::ToggleSwitch,
                  [](DialogDriver& user) {
                      // 7 is the top of the byte's range, so the step up stays on 7.
                      user.ClickArrow(I::ByteSpin, true);
                      EXPECT_EQ(Shown(user, I::Byte), "7");
                      // Typing does not move the up-down.
                      user.Type(I::Bit, "4");
                      // The bit's up-down still stands at 0 from the opening, so one step up shows
                      // 1, not 5. The two steps down then stop at 0, the bottom of the range.
                      user.ClickArrow(I::BitSpin, true);
                      EXPECT_EQ(Shown(user, I::Bit), "1");
                      user.ClickArrow(I::BitSpin, false);
                      user.ClickArrow(I::BitSpin, false);
                      EXPECT_EQ(Shown(user, I::Bit), "0");
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_EQ(Buffer().Byte, 7);
    EXPECT_EQ(Buffer().Bit, 0);
}

TEST_F(PatternTest, TheSceneFilesDelimitersCannotBeTyped)
{
    Run(PropertyDialog::ToggleSwitch, [](DialogDriver& user) {
        // '*', '#' and '$' are dropped as they are typed, so the scene file never receives them in
        // a name.
        user.Type(I::Name, "A*B#C$D");
        user.Click(platform::IDOK);
    });
    EXPECT_EQ(Buffer().Name, "ABCD");
}

TEST_F(PatternTest, ASliderTakesTheThumbThePageStepsAndTheKeysWithinItsRange)
{
    namespace S = morvane::res::StrokeIds;
    Buffer().Variant = 13;
    Buffer().Speed = 40;
    // FormatElementParams packs the seven values into ParamText, and the back slider opens on the
    // first of them, 95.
    Buffer().ParamText = morvane::scene::FormatElementParams({ 95, 0, 4, 0, 0, 0, 0 });
    Run(
        PropertyDialog::Cylinder,
        [](DialogDriver& user) {
            EXPECT_EQ(Dialog(user).GetDlgItem(S::BackSlider).GetPos(), 95);
            // A page step past the end stops at 100; the first slider keeps its value.
            user.PressKey(S::BackSlider, platform::VK_NEXT);
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(morvane::scene::ReadElementParam(Buffer().ParamText, 1), 100);
    // Speed belongs to the out slider, which was not touched, so it stays 40.
    EXPECT_EQ(Buffer().Speed, 40);

    Run(PropertyDialog::Cylinder, [](DialogDriver& user) {
        // On a new cylinder, dragging the out slider's thumb to 30 writes Speed 30. A page up
        // followed by one step right leaves the stored back value at 41.
        user.DragThumb(S::OutSlider, 30);
        user.PressKey(S::BackSlider, platform::VK_PRIOR);
        user.PressKey(S::BackSlider, platform::VK_RIGHT);
        user.Click(platform::IDOK);
    });
    EXPECT_EQ(Buffer().Speed, 30);
    EXPECT_EQ(morvane::scene::ReadElementParam(Buffer().ParamText, 1), 41);
}

} // namespace
} // namespace morvanetest
