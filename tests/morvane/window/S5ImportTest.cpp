// "S5 PLC program importálás" from the menu: the file dialog, the question before a program in
// memory is replaced, the messages, and the listing window.
#include "MorvaneFixture.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/window/CS5ListDlg.h"
#include "morvane/window/MorvaneLinks.h"
#include "platform/testing/FrameProbe.h"

namespace {

using namespace morvanetest;
using platform::testing::ChooseMenuItem;

class S5ImportTest : public MorvaneFixture {
protected:
    void Import() { ASSERT_TRUE(ChooseMenuItem(Frame(), morvane::scene::CommandId::ImportS5)); }
    morvane::s5::S5ProgramStore& Store() { return morvane->Links()->S5Program(); }
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown())
            texts.push_back(box.Text);
        return texts;
    }
};

TEST_F(S5ImportTest, ABlockFileIsLoadedListedAndKeptUntilAnAnsweredYes)
{
    StartQuietly();
    WriteFile(Path("pb5.s5d"), std::string("\x70\x70\x04\x05\0\0\0\0\0\0\xC0\x21\xD8\xA0\x65\0", 16));
    files.PushFile(Path("pb5.s5d"));
    Import();
    ASSERT_EQ(files.FileRequests().size(), 1u);
    EXPECT_EQ(files.FileRequests()[0].initialName, "");
    morvane::window::CS5ListDlg& listing = *View().S5ListWnd();
    EXPECT_TRUE(listing.IsWindowVisible());
    EXPECT_EQ(listing.Lines(),
        (std::vector<std::string> { Path("pb5.s5d"), "", "PB 5", "", "U  E33.0", "=  A32.0", "BE" }));
    EXPECT_EQ(State().Links.S5ProgramFlag, 1);
    EXPECT_EQ(Store().Code[0], 0xC0);

    // A second import asks first; No keeps the program and the listing.
    WriteFile(Path("ob1.s5"), std::string("\x70\x70\x10\x01\0\0\0\0\0\0\x65\0", 12));
    files.PushFile(Path("ob1.s5"));
    boxes.Push(platform::IDNO);
    Import();
    EXPECT_EQ(files.FileRequests()[1].initialName, Path("pb5.s5d"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "Existe un programa en memoria\n¿Desea borrar el programa en memoria?");
    EXPECT_EQ(boxes.Shown()[0].Caption, "Morvane");
    EXPECT_EQ(Store().Code[0], 0xC0);
    EXPECT_EQ(listing.Lines().size(), 7u);

    files.PushFile(Path("ob1.s5"));
    boxes.Push(platform::IDYES);
    Import();
    EXPECT_EQ(listing.Lines(), (std::vector<std::string> { Path("ob1.s5"), "", "OB 1", "", "BE" }));
    EXPECT_EQ(Store().Code[0], 0x65);
    EXPECT_EQ(Store().Code[2], 0); // the old program's bytes went with the Yes
}

TEST_F(S5ImportTest, UnreadableAndInvalidFilesSaySoAndLoadNothing)
{
    StartQuietly();
    files.PushFileCancel();
    Import();
    files.PushFile(Path("missing.s5d"));
    Import();
    WriteFile(Path("plain.s5d"), "no block header in here");
    files.PushFile(Path("plain.s5d"));
    Import();
    EXPECT_EQ(BoxTexts(),
        (std::vector<std::string> {
            "No se puede abrir el archivo para leer el programa S5", "El archivo no es valido" }));
    EXPECT_EQ(State().Links.S5ProgramFlag, 0);
    EXPECT_FALSE(View().S5ListWnd()->IsWindowVisible());
    EXPECT_FALSE(Store().HasProgram());
}

} // namespace
