// The picture dialogs open the chosen files for the view, find a named file through the current
// directory, refuse an OK whose file cannot be opened, and close what they opened on Cancel;
// and the caption's text.
#include "DialogFixture.h"

#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/testing/ScriptedCommonDialogs.h"

#include <filesystem>
#include <fstream>

namespace morvanetest {
namespace {

using morvane::scene::PropertyDialog;
namespace I = morvane::res::PictureIds;
namespace fs = std::filesystem;

// The boxes about a file that cannot be opened, naming it.
std::string CannotOpenFirst(const fs::path& file)
{
    // The box for a file in the first field that cannot be opened. It names the path as resolved
    // from the current directory, for example root/.bmp for the default name.
    return "No se puede abrir el fichero \"" + file.string() + "\"";
}
std::string CannotOpenSecond(const fs::path& file)
{
    // The same box for the second field, which has its own wording.
    return "No se puede abrir el archivo .bmp \"" + file.string() + "\"";
}

class PictureDialogsTest : public DialogFixture {
protected:
    // Answers the dialogs' file pickers from a queue that PushFile fills, one path per Browse, in
    // order.
    platform::testing::ScriptedCommonDialogs files;
    // Initialised before the constructor body moves into the temporary folder, so the destructor
    // can return to it.
    fs::path started = fs::current_path();
    fs::path root;

    PictureDialogsTest()
    {
        app.SetCommonDialogHandler(&files);
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable buffer; root
        // then names the new folder.
        std::string pattern = (fs::temp_directory_path() / "picture-dialogs-XXXXXX").string();
        root = mkdtemp(pattern.data());
        for (const char* folder : { "a", "b" })
            fs::create_directories(root / folder);
        // The dialogs only open the files; the view reads them as pictures.
        std::ofstream(root / "a" / "one.bmp") << "BM";
        std::ofstream(root / "b" / "two.bmp") << "BM";
        // Relative names, such as the default ".bmp", are resolved from here.
        fs::current_path(root);
    }
    ~PictureDialogsTest() override
    {
        // Returning first keeps later tests out of the removed folder. Errors from the removal are
        // ignored.
        fs::current_path(started);
        std::error_code ignored;
        fs::remove_all(root, ignored);
        // Unhooked so that the app keeps no pointer to this destroyed queue.
        app.SetCommonDialogHandler(nullptr);
    }

    bool Ended(DialogDriver& user) { return static_cast<platform::Dialog&>(user.Target()).HasEnded(); }
    const morvane::scene::PictureFiles& Opened() const { return state.PictureFile; }
};

TEST_F(PictureDialogsTest, ABrowseOpensTheFileAndTheFoldersMayDiffer)
{
    // Queued in order: the first Browse takes one.bmp and the second takes two.bmp.
    files.PushFile((root / "a" / "one.bmp").string());
    files.PushFile((root / "b" / "two.bmp").string());
    EXPECT_EQ(Run(PropertyDialog::CustomElement,
                  [&](DialogDriver& user) {
                      EXPECT_EQ(Shown(user, I::File1), ".bmp");
                      user.Click(I::Browse1);
                      EXPECT_EQ(Shown(user, I::File1), "one.bmp");
                      // A Browse moves the current directory to the chosen file's folder.
                      EXPECT_EQ(fs::current_path(), root / "a");
                      user.Click(I::Browse2);
                      EXPECT_EQ(Shown(user, I::File2), "two.bmp");
                      EXPECT_EQ(fs::current_path(), root / "b");
                      user.Click(platform::IDOK);
                  }),
        platform::IDOK);
    EXPECT_EQ(Buffer().FileText, "one.bmp");
    EXPECT_EQ(Buffer().FileText2, "two.bmp");
    // The first stays reachable although the current directory moved on.
    EXPECT_EQ(Opened().PathOf(0, Buffer().FileText), (root / "a" / "one.bmp").string());
    EXPECT_EQ(Opened().PathOf(1, Buffer().FileText2), (root / "b" / "two.bmp").string());
    // Both files were opened by Browse, so nothing is marked to be reopened.
    EXPECT_EQ(Opened().CustomPictureReopen, (std::array<int, 2> { 0, 0 }));

    // The first picker request is checked for its open mode, its bmp default, its initial name and
    // its flags.
    const platform::FileDialogRequest& asked = files.FileRequests().at(0);
    EXPECT_TRUE(asked.open);
    EXPECT_EQ(asked.defaultExtension, "bmp");
    EXPECT_EQ(asked.initialName, "*.bmp");
    EXPECT_EQ(asked.flags, platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT);
}

TEST_F(PictureDialogsTest, AFileThatCannotBeOpenedChangesNothing)
{
    // A missing file and a folder: neither opens, so each Browse reports its box and leaves its
    // field on ".bmp".
    files.PushFile((root / "a" / "missing.bmp").string());
    files.PushFile((root / "a").string());
    Run(PropertyDialog::CustomElement, [&](DialogDriver& user) {
        user.Click(I::Browse1);
        user.Click(I::Browse2);
        EXPECT_EQ(Shown(user, I::File1), ".bmp");
        EXPECT_EQ(Shown(user, I::File2), ".bmp");
        user.Click(platform::IDCANCEL);
    });
    EXPECT_EQ(Messages(),
        (std::vector<std::string> {
            CannotOpenFirst(root / "a" / "missing.bmp"), CannotOpenSecond(root / "a") }));
    // The failed Browse leaves nothing open in the first slot.
    EXPECT_FALSE(Opened().File[0].Open);
}

TEST_F(PictureDialogsTest, ANameTheSceneFileCannotHoldIsRefusedAndTheEarlierChoiceKept)
{
    struct Case {
        PropertyDialog dialog;
        int button;
        int field;
        int which;
    };
    // Each row names a dialog, its Browse button, the field it fills, and the file slot (0 or 1)
    // that it writes.
    const Case cases[] = {
        { PropertyDialog::Picture, I::Browse1, I::File1, 0 },
        { PropertyDialog::CustomElement, I::Browse1, I::File1, 0 },
        { PropertyDialog::CustomElement, I::Browse2, I::File2, 1 },
    };
    struct Choice {
        fs::path file; // under the test's folder
        bool refused;
    };
    // Three names with a forbidden character, and one folder whose name holds all three.
    const Choice choices[] = {
        { fs::path("b") / "pic#1.bmp", true },
        { fs::path("b") / "pic*1.bmp", true },
        { fs::path("b") / "$pic.bmp", true },
        // The scene file keeps the name alone: its folder may hold them.
        { fs::path("c#*$") / "pic.bmp", false },
    };
    for (const Case& c : cases)
        for (const Choice& choice : choices) {
            SCOPED_TRACE(choice.file.string());
            // The folder and a two-byte file are created, so the name decides the outcome rather
            // than a failed open.
            fs::create_directories(root / choice.file.parent_path());
            std::ofstream(root / choice.file) << "BM";
            // The first Browse takes one.bmp, which is accepted; the second offers the choice
            // under test.
            files.PushFile((root / "a" / "one.bmp").string());
            files.PushFile((root / choice.file).string());
            // Boxes from earlier rows stay in the list, so the count before this run is the
            // baseline.
            const std::size_t shown = boxes.Shown().size();
            // A refused name leaves the field on one.bmp; an accepted one shows the bare file
            // name.
            const std::string kept = choice.refused ? "one.bmp" : choice.file.filename().string();
            EXPECT_EQ(Run(c.dialog,
                          [&](DialogDriver& user) {
                              user.Click(c.button);
                              user.Click(c.button);
                              EXPECT_EQ(Shown(user, c.field), kept);
                              // Either way the field holds an openable file, so OK ends the
                              // dialog.
                              user.Click(platform::IDOK);
                          }),
                platform::IDOK);
            if (choice.refused) {
                ASSERT_EQ(boxes.Shown().size(), shown + 1);
                EXPECT_EQ(boxes.Shown().back().Text,
                    "El nombre del fichero no puede contener los caracteres *, # ni $");
            } else {
                EXPECT_EQ(boxes.Shown().size(), shown);
            }
            EXPECT_EQ(c.which == 0 ? Buffer().FileText : Buffer().FileText2, kept);
            // The slot's opened path follows whichever choice was kept.
            EXPECT_EQ(Opened().PathOf(c.which, kept),
                (root / (choice.refused ? fs::path("a") / "one.bmp" : choice.file)).string());
        }
}

TEST_F(PictureDialogsTest, AnEditOpensItsFilesAtOkAndACancelledOneLeavesThemToOpen)
{
    // A new element confirmed without a choice opens nothing; the view will decline it.
    EXPECT_EQ(RunOk(PropertyDialog::CustomElement), platform::IDOK);
    EXPECT_EQ(Buffer().FileText, ".bmp");
    EXPECT_FALSE(Opened().File[0].Open);

    Buffer().FileText = "one.bmp";
    Buffer().FileText2 = "two.bmp";
    // Cancelling an edit whose files are named but not yet opened marks both slots to be opened
    // again.
    Run(
        PropertyDialog::CustomElement, [](DialogDriver& user) { user.Click(platform::IDCANCEL); }, true);
    EXPECT_EQ(Opened().CustomPictureReopen, (std::array<int, 2> { 1, 1 }));

    // So the next new element must have both pictures chosen: ".bmp" cannot be opened.
    EXPECT_EQ(Run(PropertyDialog::CustomElement,
                  [&](DialogDriver& user) {
                      // With both reopen marks set, the new element's ".bmp", resolved against
                      // root, cannot be opened, so OK is refused.
                      user.Click(platform::IDOK);
                      EXPECT_FALSE(Ended(user));
                      user.Click(platform::IDCANCEL);
                  }),
        platform::IDCANCEL);
    EXPECT_EQ(Messages(), (std::vector<std::string> { CannotOpenFirst(root / ".bmp") }));

    // Opened on its files from folder a: the first opens, the second is not there.
    fs::current_path(root / "a");
    files.PushFile((root / "b" / "two.bmp").string());
    EXPECT_EQ(Run(
                  PropertyDialog::CustomElement,
                  [&](DialogDriver& user) {
                      user.Click(platform::IDOK);
                      EXPECT_FALSE(Ended(user));
                      // Slot 0 was opened by the refused OK; slot 1 still waits to be opened.
                      EXPECT_EQ(Opened().CustomPictureReopen, (std::array<int, 2> { 0, 1 }));
                      // Browse2 takes b/two.bmp from the queue, so the second OK succeeds.
                      user.Click(I::Browse2);
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_EQ(Messages().back(), CannotOpenSecond(root / "a" / "two.bmp"));
    // PathOf with an empty name still gives the opened file's full path.
    EXPECT_EQ(Opened().PathOf(0, ""), (root / "a" / "one.bmp").string());
    EXPECT_EQ(Opened().PathOf(1, ""), (root / "b" / "two.bmp").string());
}

TEST_F(PictureDialogsTest, CancelClosesWhatTheDialogOpened)
{
    files.PushFile((root / "a" / "one.bmp").string());
    Run(PropertyDialog::Picture, [&](DialogDriver& user) {
        user.Click(I::Browse1);
        // Browse already opens the file, so Cancel has something to close.
        EXPECT_TRUE(Opened().File[0].Open);
        user.Click(platform::IDCANCEL);
    });
    EXPECT_FALSE(Opened().File[0].Open);
}

TEST_F(PictureDialogsTest, ThePhotoOpensItsFileAtOkWhenEdited)
{
    fs::current_path(root / "a");
    // A name longer than fifteen characters survives because the field is never typed into.
    Buffer().Name = "A name longer than fifteen";
    Buffer().FileText = "one.bmp";
    Buffer().Option = 1;
    EXPECT_EQ(Run(
                  PropertyDialog::Picture,
                  [&](DialogDriver& user) {
                      // Opening the edit sets the photo's reopen mark, and the successful OK
                      // clears it again.
                      EXPECT_EQ(Opened().PhotoPictureReopen, 1);
                      EXPECT_EQ(Checked(user, I::Transparent), 1);
                      user.Click(I::StretchY);
                      user.Click(platform::IDOK);
                  },
                  true),
        platform::IDOK);
    EXPECT_EQ(Buffer().Name, "A name longer than fifteen");
    EXPECT_EQ(Buffer().Variant, 1);
    EXPECT_EQ(Buffer().Aux3, 1);
    EXPECT_EQ(Opened().PathOf(0, ""), (root / "a" / "one.bmp").string());
    EXPECT_EQ(Opened().PhotoPictureReopen, 0);
}

TEST_F(PictureDialogsTest, TheCustomElementsAreaSwitchesBetweenInputAndOutput)
{
    fs::current_path(root / "a");
    Buffer().Area = 1;
    Buffer().FileText = Buffer().FileText2 = "one.bmp";
    Run(
        PropertyDialog::CustomElement,
        [](DialogDriver& user) {
            // Area 1 shows as Q. The step up gives I, and the two steps down leave I.
            EXPECT_EQ(Shown(user, I::Area), "Q");
            user.ClickArrow(I::AreaSpin, true);
            EXPECT_EQ(Shown(user, I::Area), "I");
            user.ClickArrow(I::AreaSpin, false);
            user.ClickArrow(I::AreaSpin, false);
            EXPECT_EQ(Shown(user, I::Area), "I");
            user.Type(I::Name, "A name longer than 15");
            EXPECT_EQ(Shown(user, I::Name), "A name longer t");
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(Buffer().Area, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PictureDialogsTest, TheCaptionGivesItsTextBackOfAtMostFiftyCharacters)
{
    namespace C = morvane::res::CaptionIds;
    // The caption field holds 50 characters, so the 51st typed character is dropped.
    const std::string fifty(50, 'x');
    Buffer().ParamText = "kept";
    Run(PropertyDialog::Caption, [&](DialogDriver& user) {
        EXPECT_EQ(Shown(user, C::Text), "");
        user.Type(C::Text, fifty + "y");
        user.Click(platform::IDOK);
    });
    // The caption text goes to the edit state, and ParamText is not written.
    EXPECT_EQ(state.Edit.CaptionText, fifty);
    EXPECT_EQ(Buffer().ParamText, "kept");

    Buffer().ParamText = "Station 1";
    Run(
        PropertyDialog::Caption,
        [&](DialogDriver& user) {
            // An edit opens on the text held in ParamText.
            EXPECT_EQ(Shown(user, C::Text), "Station 1");
            user.Click(platform::IDOK);
        },
        true);
    EXPECT_EQ(state.Edit.CaptionText, "Station 1");
}

} // namespace
} // namespace morvanetest
