/*
 * Tests the settings store, with every test working in its own temporary folder. Values are
 * written through one Settings object and then read through a new object on the same folder, so a
 * value only passes if it reached the file. The store's file is the folder plus "/Local
 * AppWizard-Generated Applications/<program>.conf", and each program gets its own file. The tests
 * cover recent-file lists, toolbar layout blobs, AppID entries, stores that cannot be written and
 * entries written by hand.
 */
#include "platform/services/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::RecentFileList;
using platform::Settings;

class SettingsTest : public ::testing::Test {
protected:
    // QTemporaryDir deletes its folder when the fixture is destroyed, so each test starts with no
    // settings file.
    QTemporaryDir Folder_;
    std::string Scratch() const { return Folder_.path().toStdString(); }
};

TEST_F(SettingsTest, RecentFileListRoundTrips)
{
    {
        // This object is destroyed when the inner scope closes, before `again` is built, so the
        // reload below reads only what was saved to disk.
        Settings fresh("Quarel", Scratch());
        EXPECT_EQ(fresh.LoadRecentFileList(), RecentFileList {});
        // An empty entry and non-ASCII UTF-8 bytes sit among ordinary paths, so the round trip
        // must keep order, empty strings and bytes unchanged.
        ASSERT_TRUE(
            fresh.SaveRecentFileList({ "/home/u/a.awl", "", "/home/u/\xC3\xA9t\xC3\xA9.awl", "b c.awl" }));
    }
    Settings again("Quarel", Scratch());
    EXPECT_EQ(again.FilePath(), Scratch() + "/Local AppWizard-Generated Applications/Quarel.conf");
    EXPECT_EQ(again.LoadRecentFileList(),
        (RecentFileList { "/home/u/a.awl", "", "/home/u/\xC3\xA9t\xC3\xA9.awl", "b c.awl" }));

    // A shorter list replaces the old one completely, so none of the four earlier entries may
    // survive.
    ASSERT_TRUE(again.SaveRecentFileList({ "only.awl" }));
    EXPECT_EQ(Settings("Quarel", Scratch()).LoadRecentFileList(), (RecentFileList { "only.awl" }));
    // Each program has its own list.
    EXPECT_EQ(Settings("Morvane", Scratch()).LoadRecentFileList(), RecentFileList {});
}

TEST_F(SettingsTest, ToolbarLayoutRoundTripsByteForByte)
{
    std::vector<std::uint8_t> layout;
    // i * 37 is cut to 8 bits, and 37 is odd, so each run of 256 covers every byte value once. The
    // 512-byte blob therefore holds each value twice.
    for (int i = 0; i < 512; ++i)
        layout.push_back(static_cast<std::uint8_t>(i * 37));
    const std::vector<std::uint8_t> other = { 0, 1, 0 };
    {
        Settings morvane("Morvane", Scratch());
        // A name that was never saved loads as nullopt, not as an empty vector.
        EXPECT_EQ(morvane.LoadBarState("AjustesDeBarrasDeHerrmientas"), std::nullopt);
        ASSERT_TRUE(morvane.SaveBarState("AjustesDeBarrasDeHerrmientas", layout));
        ASSERT_TRUE(morvane.SaveBarState("Otra", other));
    }
    Settings morvane("Morvane", Scratch());
    EXPECT_EQ(morvane.LoadBarState("AjustesDeBarrasDeHerrmientas"), layout);
    EXPECT_EQ(morvane.LoadBarState("Otra"), other);
    // Names that are empty or contain a forward slash or a backslash are refused on save and find
    // nothing on load.
    for (const char* bad : { "", "a/b", "a\\b" }) {
        EXPECT_FALSE(morvane.SaveBarState(bad, other)) << bad;
        EXPECT_EQ(morvane.LoadBarState(bad), std::nullopt) << bad;
    }
}

TEST_F(SettingsTest, RegServerWritesTheAppIdEntriesAndUnregServerRemovesThem)
{
    const char* appId = "{6B2C1D60-3A41-4F1E-9C57-2D8E0A4B7F13}";
    Settings settings("Morvane", Scratch());
    ASSERT_TRUE(settings.SaveRecentFileList({ "scene.sim" }));
    // The QSettings reads below check both written entries: AppID/<id>/Default holds the program
    // name and AppID/<exe>/AppID holds the id.
    ASSERT_TRUE(settings.RegisterAppId(appId, "Morvane", "Morvane.EXE"));
    {
        QSettings file(QString::fromStdString(settings.FilePath()), QSettings::IniFormat);
        EXPECT_EQ(file.value(QString("AppID/%1/Default").arg(appId)).toString(), "Morvane");
        EXPECT_EQ(file.value("AppID/Morvane.EXE/AppID").toString(), appId);
    }
    // Unregistering must leave the AppID group with no keys, while the recent list in the same
    // file survives.
    ASSERT_TRUE(settings.UnregisterAppId(appId, "Morvane.EXE"));
    QSettings file(QString::fromStdString(settings.FilePath()), QSettings::IniFormat);
    file.beginGroup("AppID");
    EXPECT_TRUE(file.allKeys().isEmpty());
    file.endGroup();
    EXPECT_EQ(settings.LoadRecentFileList()[0], "scene.sim");
    // An id containing a slash is refused, just as the bar-state names above are.
    EXPECT_FALSE(settings.RegisterAppId("a/b", "Morvane", "Morvane.EXE"));
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenSaysSo)
{
    // A file where the settings folder should be.
    QFile blocker(Folder_.filePath("blocked"));
    // An empty file now stands at the path the store would use as its folder, so the folder cannot
    // be created and both saves must return false.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Settings settings("Quarel", Scratch() + "/blocked");
    EXPECT_FALSE(settings.SaveRecentFileList({ "a.awl" }));
    EXPECT_FALSE(settings.SaveBarState("Bars", std::vector<std::uint8_t> { 1 }));
}

} // namespace

namespace {

// An entry the user writes into the program's settings file by hand is read back, and one
// written by the program reads the same.
TEST_F(SettingsTest, EntriesWrittenByHandAreRead)
{
    // This builds by hand the same folder and file name that FilePath reports, then writes an INI
    // file directly.
    const std::string folder = Scratch() + "/Local AppWizard-Generated Applications";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    {
        QFile file(QString::fromStdString(folder + "/Morvane.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Links]\nCOM2=/dev/ttyUSB0\nTcpPort=1102\n");
    }
    Settings morvane("Morvane", Scratch());
    EXPECT_EQ(morvane.ReadText("Links", "COM2"), "/dev/ttyUSB0");
    EXPECT_EQ(morvane.ReadText("Links", "TcpPort"), "1102");
    EXPECT_EQ(morvane.ReadText("Links", "COM1"), std::nullopt);
    // A section name containing a slash finds nothing, even though the file holds COM2 under
    // Links.
    EXPECT_EQ(morvane.ReadText("Links/COM2", "x"), std::nullopt);

    ASSERT_TRUE(morvane.WriteText("Links", "COM1", "/tmp/pty a"));
    // A value containing a space is read back unchanged by a fresh instance.
    EXPECT_EQ(Settings("Morvane", Scratch()).ReadText("Links", "COM1"), "/tmp/pty a");
    EXPECT_FALSE(morvane.WriteText("Links", "a/b", "x"));
}

} // namespace
