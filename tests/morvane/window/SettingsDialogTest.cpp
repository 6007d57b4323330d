// The settings dialog as the user works it, and the config.cfg it writes.
#include "MorvaneFixture.h"
#include "morvane/res/LinkResources.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/window/MorvaneLinks.h"
#include "platform/dialogs/Dialog.h"
#include "platform/testing/FrameProbe.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "support/FileWriteFailures.h"

#include <filesystem>

namespace {

using namespace morvanetest;
namespace Res = morvane::res;
using platform::testing::DialogDriver;

// Drives the settings dialog. Each test pushes a script onto dialogs before RunDialog, so the
// script runs while the dialog is up and can check controls and the file between clicks. RunDialog
// returns the dialog's end code. Config reads back the config.cfg that the dialog writes in the
// test folder.
class SettingsDialogTest : public MorvaneFixture {
protected:
    int RunDialog() { return morvane->Links()->RunSettingsDialog(State()); }
    std::string Config() { return ReadFile(Path("config.cfg")); }
};

TEST_F(SettingsDialogTest, SaveWritesTheWholeLineAndKeepsTheDialogOpen)
{
    StartQuietly();
    // An older, longer file loses its tail: the line is the whole file.
    WriteFile(Path("config.cfg"), std::string(150, 'x'));
    dialogs.Push([&](DialogDriver& user) {
        user.Click(Res::IDC_SETTINGS_SAVE);
        EXPECT_FALSE(user.Target().GetDlgItem(platform::IDOK).GetWindowText().empty()); // still open
        // The defaults after StartQuietly are colour 1 and speed 50. Each value is right-aligned
        // in a three-character field ending in '*', and the line ends in "$$$". The 150-character
        // file is replaced in full, not overwritten from its start.
        EXPECT_EQ(
            Config(), "Morvane*  1* 50*  1*  0*  1*  0*  1*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0$$$");
        // Colour 15 and speed 100 keep their columns; "Mégse" then keeps what was saved.
        user.Click(Res::IDC_SETTINGS_COLOURS[15]);
        user.DragThumb(Res::IDC_SETTINGS_SPEED, 100);
        user.Click(Res::IDC_SETTINGS_SAVE);
        // This click only changes the dialog. Cancel then ends it, so the checks after RunDialog
        // see what the second Save stored.
        user.Click(Res::IDC_SETTINGS_COLOURS[0]);
        user.Click(platform::IDCANCEL);
    });
    // Save has already put colour 15 and speed 100 into the state, so Cancel leaves both the state
    // and the file as the second Save left them, and the later click on colour 0 is lost.
    EXPECT_EQ(RunDialog(), platform::IDCANCEL);
    EXPECT_EQ(Config(), "Morvane* 15*100*  1*  0*  1*  0*  1*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0$$$");
    EXPECT_EQ(State().Settings.BackgroundColour, 15);
    EXPECT_EQ(State().Settings.SceneSpeed, 100);
}

TEST_F(SettingsDialogTest, OkStoresEveryControlAndCancelNothing)
{
    StartQuietly();
    // Starting at 5 lets the Page-left below show that the slider clamps at its lower end rather
    // than going to 0 or below.
    State().Settings.SceneSpeed = 5;
    dialogs.Push([&](DialogDriver& user) {
        platform::Window& dlg = user.Target();
        EXPECT_EQ(dlg.GetDlgItem(Res::IDC_SETTINGS_COLOURS[1]).GetCheck(), 1);
        EXPECT_EQ(dlg.GetDlgItem(Res::IDC_SETTINGS_QD0).GetCheck(), 1);
        EXPECT_EQ(dlg.GetDlgItem(Res::IDC_SETTINGS_SPEED).GetPos(), 5);
        user.Click(1041); // the second "Sötét zöld"
        user.Click(Res::IDC_SETTINGS_PORTS[2]);
        user.Click(Res::IDC_SETTINGS_RATES[1]);
        user.Click(Res::IDC_SETTINGS_ID4);
        user.Click(Res::IDC_SETTINGS_ID4);
        user.Click(Res::IDC_SETTINGS_AQ0);
        user.Click(Res::IDC_SETTINGS_ID0);
        user.Type(Res::IDC_SETTINGS_IP[0], "192");
        // A click elsewhere keeps what was typed.
        user.Click(Res::IDC_SETTINGS_COLOURS[3]);
        // Clicking the same colour again after colour 3 leaves it selected, which is why
        // BackgroundColour is expected to be 8.
        user.Click(1041);
        // Edits 0 to 3 make the S7 address and edits 4 to 7 the Logo address. Here IP[0]=192 and
        // IP[3]=7 give {192,0,0,7}, and IP[7]=255 gives {0,0,0,255}.
        user.Type(Res::IDC_SETTINGS_IP[3], "7");
        user.Type(Res::IDC_SETTINGS_IP[7], "255");
        EXPECT_EQ(dlg.GetDlgItem(Res::IDC_SETTINGS_COLOURS[1]).GetCheck(), 0);
        EXPECT_EQ(dlg.GetDlgItem(Res::IDC_SETTINGS_ID4).GetCheck(), 0);
        // Page left from 5 stops at the slider's end, and the value with it.
        user.PressKey(Res::IDC_SETTINGS_SPEED, platform::VK_PRIOR);
        EXPECT_EQ(dlg.GetDlgItem(Res::IDC_SETTINGS_SPEED).GetPos(), 1);
        user.Click(platform::IDOK);
    });
    ASSERT_EQ(RunDialog(), platform::IDOK);
    morvane::scene::SettingsGlobals expected;
    expected.BackgroundColour = 8;
    expected.SceneSpeed = 1;
    // Port radio 2 is stored as ComPort 3, one more than its index, and rate radio 1 is stored as
    // BaudFlag 1.
    expected.ComPort = 3;
    expected.BaudFlag = 1;
    expected.ExchangeId0 = 0;
    expected.ExchangeAq0 = 1;
    expected.S7IpAddress = { 192, 0, 0, 7 };
    expected.LogoIpAddress = { 0, 0, 0, 255 };
    EXPECT_EQ(State().Settings, expected);
    // OK stores without saving: either config.cfg does not exist, or it does not hold the typed
    // 192.
    EXPECT_FALSE(std::filesystem::exists(Path("config.cfg")) && Config().find("192") != std::string::npos);

    dialogs.Push([&](DialogDriver& user) {
        user.Click(Res::IDC_SETTINGS_COLOURS[6]); // the first "Sötét zöld"
        user.Click(Res::IDC_SETTINGS_QD4);
        user.Click(platform::IDCANCEL);
    });
    // Clicks followed by Cancel store nothing, so the state still equals what the earlier OK left.
    EXPECT_EQ(RunDialog(), platform::IDCANCEL);
    EXPECT_EQ(State().Settings, expected);
}

TEST_F(SettingsDialogTest, TheSpeedIsWhereTheKeysLeaveTheSlider)
{
    StartQuietly();
    // Each key moves the thumb; OK stores where it stands.
    struct Case {
        const char* name;
        int start;
        std::vector<unsigned> keys;
        int stored;
    };
    // The arrows go 50, 51, 52, 51. Page right from 95 clamps at 100. A start of 0 lies outside
    // the slider's range, so the slider shows 1, and OK with no key stores that 1.
    for (const Case& c :
        { Case { "End", 50, { platform::VK_END }, 100 }, Case { "Home", 50, { platform::VK_HOME }, 1 },
            Case { "arrows", 50, { platform::VK_RIGHT, platform::VK_RIGHT, platform::VK_LEFT }, 51 },
            Case { "page right past the end", 95, { platform::VK_NEXT }, 100 },
            Case { "a speed the slider cannot show", 0, {}, 1 } }) {
        // The start is set before each push because the dialog reads the speed when it opens.
        State().Settings.SceneSpeed = c.start;
        dialogs.Push([&](DialogDriver& user) {
            for (const unsigned key : c.keys)
                user.PressKey(Res::IDC_SETTINGS_SPEED, key);
            user.Click(platform::IDOK);
        });
        ASSERT_EQ(RunDialog(), platform::IDOK) << c.name;
        EXPECT_EQ(State().Settings.SceneSpeed, c.stored) << c.name;
    }
}

TEST_F(SettingsDialogTest, AnOctetOutsideItsRangeStoresAndSavesNothing)
{
    StartQuietly();
    const std::string before = Config();
    dialogs.Push([&](DialogDriver& user) {
        user.Click(Res::IDC_SETTINGS_COLOURS[4]);
        // 300 is above 255. Save and OK each raise one message box, each answered by the reply
        // pushed just before the click. Neither click stores anything or writes the file, and
        // after OK the dialog is still open.
        user.Type(Res::IDC_SETTINGS_IP[1], "300");
        boxes.Push(platform::IDOK);
        user.Click(Res::IDC_SETTINGS_SAVE);
        boxes.Push(platform::IDOK);
        user.Click(platform::IDOK);
        EXPECT_FALSE(dynamic_cast<platform::Dialog&>(user.Target()).HasEnded());
        user.Click(platform::IDCANCEL);
    });
    EXPECT_EQ(RunDialog(), platform::IDCANCEL);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    // The state is still a default-built SettingsGlobals and the file is byte for byte as before.
    EXPECT_EQ(State().Settings, morvane::scene::SettingsGlobals {});
    EXPECT_EQ(Config(), before);
}

TEST_F(SettingsDialogTest, AConfigThatCannotBeWrittenSaysSoAndKeepsTheStoredValues)
{
    StartQuietly();
    std::filesystem::remove(Path("config.cfg"));
    // A folder named config.cfg makes writing the file fail.
    std::filesystem::create_directory(Path("config.cfg"));
    dialogs.Push([&](DialogDriver& user) {
        user.Click(Res::IDC_SETTINGS_COLOURS[0]);
        boxes.Push(platform::IDOK);
        user.Click(Res::IDC_SETTINGS_SAVE);
        user.Click(platform::IDCANCEL);
    });
    RunDialog();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "No se puede guardar la configuración del programa");
    // Colour 0 is stored even though the write failed, so Save stores into the state whether or
    // not the file can be written.
    EXPECT_EQ(State().Settings.BackgroundColour, 0);
}

TEST_F(SettingsDialogTest, ASaveThatFailsPartWayKeepsTheOldConfigAndSaysSo)
{
    StartQuietly();
    const std::string old
        = "Morvane* 15*100*  1*  0*  1*  0*  1*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0$$$";
    WriteFile(Path("config.cfg"), old);
    dialogs.Push([&](DialogDriver& user) {
        user.Click(Res::IDC_SETTINGS_COLOURS[0]);
        boxes.Push(platform::IDOK);
        {
            // The disk takes half the line.
            testsupport::FileSizeLimit full(40);
            // The size limit lives only in this block, so only this Save is cut short and the
            // Cancel after it runs without the limit.
            user.Click(Res::IDC_SETTINGS_SAVE);
        }
        user.Click(platform::IDCANCEL);
    });
    RunDialog();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "No se puede guardar la configuración del programa");
    // After a partial write the old line is still there in full.
    EXPECT_EQ(Config(), old);
    // After the failed Save, no file in the folder has ".config.cfg" in its name.
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        EXPECT_EQ(entry.path().filename().string().find(".config.cfg"), std::string::npos);
}

// The file the dialog saves is the one the next start reads, even after a file dialog has made
// another folder current.
TEST_F(SettingsDialogTest, TheNextStartReadsWhatWasSaved)
{
    StartQuietly();
    const auto previous = std::filesystem::current_path();
    std::filesystem::create_directory(Path("elsewhere"));
    // The current folder is moved before the dialog runs, so Save has to find config.cfg without
    // relying on the current folder.
    std::filesystem::current_path(Path("elsewhere"));
    dialogs.Push([&](DialogDriver& user) {
        user.Click(Res::IDC_SETTINGS_COLOURS[12]);
        user.Click(Res::IDC_SETTINGS_PORTS[1]);
        user.Type(Res::IDC_SETTINGS_IP[4], "10");
        user.Click(Res::IDC_SETTINGS_SAVE);
        user.Click(platform::IDOK);
    });
    // "Beállítások" from the menu, as the user opens it.
    ASSERT_TRUE(platform::testing::ChooseMenuItem(Frame(), morvane::scene::CommandId::Settings));
    // The folder is restored only after the dialog has saved, and before the restart reads the
    // file.
    std::filesystem::current_path(previous);
    const morvane::scene::SettingsGlobals saved = State().Settings;
    morvane.reset();
    // A full Start, not StartQuietly. No message box means the saved file loaded, and the Logo
    // octet typed into IP[4] comes back as 10.
    Start();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(State().Settings, saved);
    EXPECT_EQ(State().Settings.LogoIpAddress[0], 10);
}

} // namespace
