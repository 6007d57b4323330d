// File dialogs take the filter strings as the programs write them, add a default extension
// only when there is one (a save dialog: the extension of the type it shows), ask before
// replacing and refuse missing files with the original's texts, and move the current folder;
// the colour dialog opens on a colour. Answered by script, and some by the toolkit's dialog.
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/ColourDialog.h"
#include "platform/dialogs/FileFilter.h"
#include "platform/dialogs/QtCommonDialogs.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedCommonDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/ToolkitFileDialog.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace platform;
using namespace platform::testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* ProgramFilter
    = "Files SIEMENS S7-200 AWL(*.awl)|*.awl|Files SIEMENS S7-200(*.ob1)|*.ob1|"
      "Text files        (*.txt)|*.txt|All the files     (*.*)  |*.*||";
constexpr const char* S5Filter = "Archivos Morvane (*.s5d; *.s5)|*.s5d; *.s5|Todos los archivos (*.*)|*.*||";

// A scratch folder that is the current one while the test runs.
struct FileDialogTest : ::testing::Test {
    ManualClock clock;
    App app { "Morvane", clock };
    ScriptedMessageBoxes boxes;
    ScriptedCommonDialogs dialogs;
    fs::path start = fs::current_path();
    fs::path scratch;

    FileDialogTest()
    {
        app.SetMessageBoxHandler(&boxes);
        app.SetCommonDialogHandler(&dialogs);
        scratch = fs::temp_directory_path() / ("file-dialog-" + std::to_string(::getpid()));
        fs::create_directories(scratch / "scenes");
        fs::current_path(scratch);
    }
    ~FileDialogTest() override
    {
        fs::current_path(start);
        std::error_code error;
        fs::remove_all(scratch, error);
    }
    static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

    std::vector<std::string> shownIn; // the folders the toolkit's dialogs showed
    void AnswerToolkitDialog(std::string typed, int filter = 0)
    {
        AnswerToolkitFileDialog(std::move(typed), filter, &shownIn);
    }
};

} // namespace

TEST(FileFilter, TheProgramsFilterStringsSplitIntoDescriptionsAndPatterns)
{
    const auto program = FileFilter::Parse(ProgramFilter);
    ASSERT_EQ(program.size(), 4u);
    EXPECT_EQ(program[0].description, "Files SIEMENS S7-200 AWL(*.awl)");
    EXPECT_EQ(program[0].patterns, (std::vector<std::string> { "*.awl" }));
    EXPECT_EQ(program[3].description, "All the files     (*.*)  "); // kept as written
    EXPECT_EQ(program[3].patterns, (std::vector<std::string> { "*.*" }));

    const auto s5 = FileFilter::Parse(S5Filter);
    ASSERT_EQ(s5.size(), 2u);
    EXPECT_EQ(s5[0].patterns, (std::vector<std::string> { "*.s5d", "*.s5" }));

    // Odd inputs give what can be read and never more.
    EXPECT_TRUE(FileFilter::Parse("").empty());
    EXPECT_TRUE(FileFilter::Parse("||").empty());
    EXPECT_EQ(FileFilter::Parse("Text|*.txt").size(), 1u); // no "||" end
    EXPECT_EQ(FileFilter::Parse("Text|*.txt|Dangling").size(), 1u);
    EXPECT_TRUE(FileFilter::Parse("No pattern| |").empty());
    EXPECT_EQ(FileFilter::Parse("Text|*.txt||Later|*.x||").size(), 1u);

    // The toolkit's dialog gets the patterns spelt out once, in both cases of letters.
    EXPECT_EQ(internal::ToolkitFilter(program[0]).toStdString(), "Files SIEMENS S7-200 AWL (*.awl *.AWL)");
    EXPECT_EQ(internal::ToolkitFilter(program[3]).toStdString(), "All the files (*)");
    EXPECT_EQ(internal::ToolkitFilter(s5[0]).toStdString(), "Archivos Morvane (*.s5d *.S5D *.s5 *.S5)");
}

TEST_F(FileDialogTest, TheRequestIsRecordedAndTheChosenFolderBecomesTheCurrentOne)
{
    dialogs.PushFile("scenes/line.awl");
    FileDialog open(app, true, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ProgramFilter);
    ASSERT_EQ(open.DoModal(), IDOK);
    ASSERT_EQ(dialogs.FileRequests().size(), 1u);
    const FileDialogRequest& asked = dialogs.FileRequests()[0];
    EXPECT_TRUE(asked.open);
    EXPECT_EQ(asked.title, "Open");
    EXPECT_EQ(asked.filter, ProgramFilter);
    EXPECT_EQ(asked.filters.size(), 4u);
    EXPECT_EQ(asked.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    EXPECT_EQ(asked.defaultExtension, "");
    EXPECT_EQ(asked.initialName, "");

    EXPECT_EQ(open.GetPathName(), (scratch / "scenes" / "line.awl").string());
    EXPECT_EQ(open.GetFileName(), "line.awl");
    EXPECT_EQ(open.GetFileExt(), "awl");
    EXPECT_EQ(open.GetFileTitle(), "line");
    EXPECT_EQ(fs::current_path(), scratch / "scenes");

    // Asked to keep the current folder, it does.
    dialogs.PushFile((scratch / "other.txt").string());
    FileDialog keep(app, true, {}, {}, OFN_NOCHANGEDIR);
    ASSERT_EQ(keep.DoModal(), IDOK);
    EXPECT_EQ(fs::current_path(), scratch / "scenes");
}

TEST_F(FileDialogTest, ADialogOpensWhereTheProgramsLastDialogChoseAFile)
{
    fs::create_directories(scratch / "other");
    // The first opens in the current folder, not where a dialog of another run was left.
    dialogs.PushFile("scenes/line.awl");
    FileDialog first(app, true);
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, scratch.string());

    // The next opens where that one chose, and a bare name is taken there.
    dialogs.PushFile("next.awl");
    FileDialog second(app, true);
    ASSERT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, (scratch / "scenes").string());
    EXPECT_EQ(second.GetPathName(), (scratch / "scenes" / "next.awl").string());

    // Also after a dialog that keeps the current folder; and a dialog told where to open, or
    // a cancelled one, changes nothing.
    dialogs.PushFile((scratch / "other" / "kept.txt").string());
    FileDialog keep(app, false, {}, {}, OFN_NOCHANGEDIR);
    ASSERT_EQ(keep.DoModal(), IDOK);
    EXPECT_EQ(fs::current_path(), scratch / "scenes");
    dialogs.PushFileCancel();
    FileDialog told(app, true);
    told.Request().initialFolder = scratch.string();
    EXPECT_EQ(told.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, scratch.string());
    dialogs.PushFile("last.txt");
    FileDialog third(app, false);
    ASSERT_EQ(third.DoModal(), IDOK);
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, (scratch / "other").string());
    EXPECT_EQ(third.GetPathName(), (scratch / "other" / "last.txt").string());

    // Nothing outlives the program: another run starts in its current folder again.
    ManualClock otherClock;
    App another { "Morvane", otherClock };
    another.SetCommonDialogHandler(&dialogs);
    dialogs.PushFileCancel();
    FileDialog fresh(another, true);
    fresh.DoModal();
    EXPECT_EQ(dialogs.FileRequests().back().initialFolder, fs::current_path().string());
}

// The same with the toolkit's own dialog, which keeps a folder of its own across dialogs and
// runs unless it is told where to open.
TEST_F(FileDialogTest, TheToolkitsDialogOpensWhereTheLastOneChose)
{
    app.SetCommonDialogHandler(nullptr);
    Touch(scratch / "scenes" / "line.awl");
    // A user types the folder with the name, so the dialog itself never goes there.
    AnswerToolkitDialog("scenes/line.awl");
    FileDialog first(app, true, {}, {}, OFN_FILEMUSTEXIST, ProgramFilter);
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.GetPathName(), (scratch / "scenes" / "line.awl").string());
    AnswerToolkitDialog({});
    FileDialog second(app, true, {}, {}, OFN_FILEMUSTEXIST, ProgramFilter);
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    ASSERT_EQ(shownIn.size(), 2u);
    EXPECT_EQ(shownIn[0], scratch.string());
    EXPECT_EQ(shownIn[1], (scratch / "scenes").string());
}

TEST_F(FileDialogTest, ADefaultExtensionIsAddedOnlyToANameWithoutOne)
{
    struct Case {
        const char* extension;
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        { "bmp", "tank", "tank.bmp" }, { ".bmp", "tank", "tank.bmp" }, { "bmp", "tank.BMP", "tank.BMP" },
        { "bmp", "tank.txt", "tank.txt" }, { "", "tank", "tank" }, // no default: the name as typed
    };
    for (const Case& c : cases) {
        dialogs.PushFile(c.typed);
        FileDialog dialog(app, true, c.extension, "*.bmp", OFN_NOCHANGEDIR);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(dialog.GetFileName(), c.name) << c.typed;
        EXPECT_EQ(dialogs.FileRequests().back().initialName, "*.bmp");
    }
}

// A name typed without an extension is saved with the type the dialog shows, so the dialog
// that loads that type lists it again; a name with an extension is kept as typed.
TEST_F(FileDialogTest, ASaveDialogAddsItsTypesExtensionToANameWithoutOne)
{
    constexpr const char* ConfigurationFilter
        = "Files S7-200 cfg(*.cfg)|*.cfg|Text files       (*.txt)|*.txt|All files    (*.*)  |*.*||";
    constexpr const char* SceneFilter = "Archivos Morvane (*.sim)|*.sim|Todos los archivos (*.*) |*.*||";
    struct Case {
        bool open;
        const char* filter;
        std::size_t shown; // the filter entry shown as the dialog closes
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        { false, ConfigurationFilter, 0, "my226", "my226.cfg" },
        { false, ConfigurationFilter, 1, "my226", "my226.txt" }, // the type the user picked
        { false, ConfigurationFilter, 2, "my226", "my226" }, // "All files" names no type
        { false, ConfigurationFilter, 0, "my226.CFG", "my226.CFG" },
        { false, ConfigurationFilter, 0, "plant.v2", "plant.v2" },
        { false, ConfigurationFilter, 0, "scenes", "scenes" }, // a folder is not renamed
        { false, SceneFilter, 0, "plant", "plant.sim" }, { false, S5Filter, 0, "program", "program.s5d" },
        { false, "", 0, "plain", "plain" }, { false, "Odd (*.s?d)|*.s?d||", 0, "plain", "plain" },
        { true, ConfigurationFilter, 0, "my226", "my226" }, // an open dialog takes the name as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " shown " + std::to_string(c.shown));
        dialogs.PushFile(c.typed, c.shown);
        FileDialog dialog(app, c.open, {}, {}, OFN_NOCHANGEDIR, c.filter);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), (scratch / c.name).string());
    }

    // The file that would be replaced is the one with the extension.
    Touch(scratch / "plant.sim");
    dialogs.PushFile("plant");
    boxes.Push(IDNO);
    dialogs.PushFileCancel();
    FileDialog save(app, false, {}, "*.sim", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, SceneFilter);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text,
        (scratch / "plant.sim").string() + " already exists.\nDo you want to replace it?");
}

// The same through the toolkit's dialog: the type is the filter entry it shows as it closes.
TEST_F(FileDialogTest, TheToolkitsSaveDialogAddsTheTypeItShows)
{
    app.SetCommonDialogHandler(nullptr);
    constexpr const char* ConfigurationFilter
        = "Files S7-200 cfg(*.cfg)|*.cfg|Text files       (*.txt)|*.txt|All files    (*.*)  |*.*||";
    AnswerToolkitDialog("my226");
    FileDialog configuration(app, false, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ConfigurationFilter);
    ASSERT_EQ(configuration.DoModal(), IDOK);
    EXPECT_EQ(configuration.GetPathName(), (scratch / "my226.cfg").string());

    AnswerToolkitDialog("notes", 1);
    FileDialog text(app, false, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ConfigurationFilter);
    ASSERT_EQ(text.DoModal(), IDOK);
    EXPECT_EQ(text.GetFileName(), "notes.txt");

    AnswerToolkitDialog("kept.v2");
    FileDialog kept(app, false, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ConfigurationFilter);
    ASSERT_EQ(kept.DoModal(), IDOK);
    EXPECT_EQ(kept.GetFileName(), "kept.v2");

    // The toolkit keeps a description's inner blanks as one.
    AnswerToolkitDialog("line");
    FileDialog spaced(app, false, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        "Scene  files (*.sim)|*.sim|All files (*.*)|*.*||");
    ASSERT_EQ(spaced.DoModal(), IDOK);
    EXPECT_EQ(spaced.GetFileName(), "line.sim");

    // Morvane's dialog shows its scene's pattern first, its scene type below it.
    constexpr const char* SceneFilter = "Archivos Morvane (*.sim)|*.sim|Todos los archivos (*.*) |*.*||";
    for (const int shown : { 0, 1 }) {
        SCOPED_TRACE(shown);
        AnswerToolkitDialog("plant", shown);
        FileDialog scene(app, false, {}, "*.sim", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, SceneFilter);
        ASSERT_EQ(scene.DoModal(), IDOK);
        EXPECT_EQ(scene.GetFileName(), "plant.sim");
    }
}

TEST_F(FileDialogTest, ASaveDialogAsksBeforeReplacingAndAnOpenDialogCanRefuseMissingFiles)
{
    Touch(scratch / "plant.sim");
    const char* filter = "Archivos Morvane (*.sim)|*.sim|Todos los archivos (*.*) |*.*||";
    // No: the dialog comes back; Yes: the name is taken.
    dialogs.PushFile("plant.sim");
    dialogs.PushFile("plant.sim");
    boxes.Push(IDNO);
    boxes.Push(IDYES);
    FileDialog save(app, false, {}, "*.sim", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), (scratch / "plant.sim").string());
    EXPECT_EQ(dialogs.FileRequests().size(), 2u);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].Text,
        (scratch / "plant.sim").string() + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(boxes.Shown()[0].Caption, "Save As");
    EXPECT_EQ(boxes.Shown()[0].Buttons, MessageButtons::YesNo);

    // A new name asks nothing.
    dialogs.PushFile("new.sim");
    FileDialog fresh(app, false, {}, {}, OFN_OVERWRITEPROMPT, filter);
    EXPECT_EQ(fresh.DoModal(), IDOK);
    EXPECT_EQ(boxes.Shown().size(), 2u);

    dialogs.PushFile("missing.awl");
    dialogs.PushFileCancel();
    FileDialog open(app, true, {}, {}, OFN_FILEMUSTEXIST, ProgramFilter);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(open.GetPathName(), "");
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[2].Text,
        (scratch / "missing.awl").string()
            + "\nFile not found.\nPlease verify the correct file name was given.");
    EXPECT_EQ(fs::current_path(), scratch); // nothing was chosen

    // Without the flag an open dialog takes a name that is not there (the program reports it).
    dialogs.PushFile("missing.awl");
    FileDialog lenient(app, true);
    EXPECT_EQ(lenient.DoModal(), IDOK);
}

TEST_F(FileDialogTest, TheColourDialogOpensOnAColourAndOkGivesTheNewOne)
{
    dialogs.PushColour(Rgb(255, 0, 0));
    ColourDialog pick(app, Rgb(0, 0, 255));
    EXPECT_EQ(pick.DoModal(), IDOK);
    EXPECT_EQ(pick.GetColor(), Rgb(255, 0, 0));

    dialogs.PushColourCancel();
    ColourDialog cancelled(app, Rgb(0, 128, 0));
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetColor(), Rgb(0, 128, 0));
    EXPECT_EQ(dialogs.ColourRequests(), (std::vector<Colour> { Rgb(0, 0, 255), Rgb(0, 128, 0) }));

    // With nothing scripted the dialog answers Cancel.
    ColourDialog unscripted(app);
    EXPECT_EQ(unscripted.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.Unscripted(), 1);
}
