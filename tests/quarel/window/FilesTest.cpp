// Putting programs, data blocks and configurations into the PLC and taking them out: Load
// Program with its dialog and companion files, Delete Program, the two pastes, and saving and
// loading configuration files.
#include "AppFixture.h"

#include "exchange/IoExchangeText.h"
#include "platform/dialogs/ToolWindowPlace.h"
#include "platform/drawing/Image.h"
#include "platform/testing/ActiveWindow.h"
#include "platform/testing/ControlPixels.h"
#include "platform/testing/ToolkitFileDialog.h"
#include "platform/windows/ControlCodes.h"
#include "quarel/engine/plc/ErrorMessages.h"
#include "quarel/files/ConfigurationFile.h"
#include "quarel/files/ConfigurationLine.h"
#include "quarel/panel/PanelControlSets.h"
#include "support/FileWriteFailures.h"

#include <algorithm>
#include <map>

using namespace quareltest;
using quarel::engine::Area;
using quarel::files::ConfigurationLine;
using quarel::files::SimulatorConfiguration;

namespace {

constexpr const char* Latch
    = "ORGANIZATION_BLOCK MAIN:OB1\r\nBEGIN\r\nNetwork 1\r\nLD     I0.0\r\nO      Q0.0\r\n"
      "AN     I0.1\r\n=      Q0.0\r\nEND_ORGANIZATION_BLOCK\r\n";
constexpr const char* LatchData = "VB0    1, 2, 3\r\nVW10   1000\r\n";

SimulatorConfiguration Cpu224()
{
    SimulatorConfiguration c;
    c.CpuType = 224;
    c.CpuAddress = 9;
    c.ModuleSlots[0] = 21;
    c.SimulationSpeed = 70;
    return c;
}

class FilesTest : public QuarelFixture {
public:
    // The load dialog: ticks what the script asks for, then Accept.
    void PushLoadChoice(std::vector<int> clicks)
    {
        dialogs.Push([clicks](DialogDriver& user) {
            for (int id : clicks)
                user.Click(id);
            user.Click(IDOK);
        });
    }

    // A copy of an example's program with its data block and configuration in the scratch
    // folder, and the program's path: nothing a test does reaches the tracked files.
    std::string Example(const std::string& stem)
    {
        for (const char* extension : { ".awl", ".db1", ".cfg" }) {
            const std::filesystem::path shipped = std::filesystem::path(QUAREL_EXAMPLES) / (stem + extension);
            if (std::filesystem::exists(shipped))
                WriteFile("examples/" + stem + extension, ReadShipped(shipped));
        }
        return Path("examples/" + stem + ".awl");
    }
    static std::string ReadShipped(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    // Load Program with "All" (the dialog opens with only "Logic Block" ticked the first time).
    void LoadAll(const std::string& programPath)
    {
        if (Plc().ProgramLoadedFlag == 1 || Quarel().DataLoadedFlag == 1)
            boxes.Push(IDYES);
        PushLoadChoice(Quarel().LoadChoiceAll == 1 ? std::vector<int> {} : std::vector<int> { IDC_LOAD_ALL });
        files.PushFile(programPath);
        View().OnLoadProgram();
    }

    // Lets pending paints run.
    void Settle()
    {
        for (int k = 0; k < 3; ++k)
            app.ProcessEvents();
    }

    // The panel where the program's name stands on a CPU 214, as it is now and as a paint of the
    // whole panel draws it afresh.
    std::vector<platform::Colour> NameOnPanel()
    {
        const platform::Point scroll = View().GetScrollPosition();
        const platform::Image& panel = View().Surface();
        std::vector<platform::Colour> strip;
        for (int y = 100; y < 118; ++y)
            for (int x = 40; x < 240; ++x)
                strip.push_back(panel.Pixel(x - scroll.x, y - scroll.y));
        return strip;
    }
    std::vector<platform::Colour> NameOnFreshPanel()
    {
        Plc().FullRepaintFlag = 1;
        View().InvalidateView(true);
        Settle();
        return NameOnPanel();
    }

    void WriteLatchFiles(const std::string& stem)
    {
        WriteFile(stem + ".awl", Latch);
        WriteFile(stem + ".db1", LatchData);
        WriteFile(stem + ".cfg", ConfigurationLine::Format(Cpu224()));
    }
};

} // namespace

TEST_F(FilesTest, LoadProgramWithAllReadsTheCompanionsFromTheProgramsFolder)
{
    Start();
    WriteLatchFiles("programs/latch");
    dialogs.Push([](DialogDriver& user) {
        platform::Window& dlg = user.Target();
        EXPECT_EQ(dlg.GetWindowText(), "Load in CPU");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_ALL), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_LOGIC), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_DATA), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_CONFIGURATION), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MICROWIN_31), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MICROWIN_32), 1);
        user.Click(IDC_LOAD_ALL);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_CONFIGURATION), 1);
        user.Click(IDOK);
    });
    files.PushFile(Path("programs/latch.awl"));
    EXPECT_TRUE(Choose(ID_LOAD_PROGRAM));

    ASSERT_EQ(files.FileRequests().size(), 1u); // the companions need no dialog
    EXPECT_EQ(files.FileRequests()[0].filter,
        "Files SIEMENS S7-200 AWL(*.awl)|*.awl|Files SIEMENS S7-200(*.ob1)|*.ob1|Text files        "
        "(*.txt)|*.txt|"
        "All the files     (*.*)  |*.*||");
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(Quarel().ProgramTitle, "latch");
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().Program.RawRow(3).Text(), "LD     I0.0");
    EXPECT_EQ(Plc().Program.EndRow(), 8);
    EXPECT_EQ(View().ProgramListing()->List().GetCount(), 8);
    EXPECT_TRUE(View().ProgramListing()->IsWindowVisible());
    EXPECT_TRUE(View().LadderWindow()->IsWindowVisible());

    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 2), 3);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 10), 3);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 11), 232);
    EXPECT_EQ(View().DataListing()->List().GetCount(), 2);

    EXPECT_EQ(Plc().CpuType, 224);
    EXPECT_EQ(Quarel().CpuAddress, 9);
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 21);
    EXPECT_EQ(Plc().SimulationSpeed, 70);
    EXPECT_EQ(Quarel().PreviousCpuType, 214); // this command leaves it
    EXPECT_EQ(Quarel().PanelRebuildFlag, 1);
    // The View items show what is open (an open menu lets the panel paint).
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_VIEW_PROGRAM_AWL));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_VIEW_PROGRAM_KOP));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_VIEW_DATA));

    // The choices are remembered; config.cfg still belongs to the folder Quarel started in.
    EXPECT_EQ(Quarel().LoadChoiceAll, 1);
    boxes.Push(IDYES);
    Choose(ID_APP_EXIT);
    EXPECT_EQ(ReadFile("config.cfg"), ConfigurationLine::Format(Cpu224()));
    EXPECT_FALSE(std::filesystem::exists(folder / "programs" / "config.cfg"));
}

TEST_F(FilesTest, AMissingCompanionEndsTheCommandBeforeTheConfiguration)
{
    Start();
    WriteFile("latch.awl", Latch);
    WriteFile("latch.cfg", ConfigurationLine::Format(Cpu224()));
    LoadAll(Path("latch.awl"));
    // The box says the configuration stays too: the CPU 214 left may not run the program.
    EXPECT_EQ(BoxTexts(),
        (std::vector<std::string> { "The file cannot open to read data\nThe configuration has not been read "
                                    "either:\nthe CPU and its modules stay as they were." }));
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Quarel().DataLoadedFlag, 0);
    EXPECT_EQ(Plc().CpuType, 214);

    // Another program's configuration beside it is refused.
    WriteFile("latch.db1", LatchData);
    WriteFile(
        "latch.cfg", "Morvane*  1* 50*  1*  0*  1*  0*  1*  0*  0*  0*192*168*  0*  1*192*168*  0*  2$$$");
    LoadAll(Path("latch.awl"));
    EXPECT_EQ(boxes.Shown().back().Text, "The configuration file cannot open");
    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().CpuType, 214);

    // Chosen in their own dialogs, the same; the data block alone has nothing more to say.
    const auto loadMissingData = [&](std::vector<int> clicks) {
        boxes.Push(IDYES);
        PushLoadChoice(clicks);
        files.PushFile(Path("missing.db1"));
        View().OnLoadProgram();
        return boxes.Shown().back().Text;
    };
    EXPECT_EQ(loadMissingData({ IDC_LOAD_ALL, IDC_LOAD_DATA, IDC_LOAD_CONFIGURATION }),
        "The file cannot open to read data\nThe configuration has not been read either:\nthe CPU and its "
        "modules stay as they were.");
    EXPECT_EQ(loadMissingData({ IDC_LOAD_CONFIGURATION }), "The file cannot open to read data");
    // The program's twice, then the data block's: no configuration's.
    EXPECT_EQ(files.FileRequests().size(), 4u);
}

TEST_F(FilesTest, AProgramThatFailsItsEndCheckLeavesAnEmptyProgramAndTheRestStillLoads)
{
    Start();
    PasteProgram(AlwaysOn);
    Choose(ID_VIEW_PROGRAM_AWL);
    WriteFile("bad.awl", "LD     I0.0\r\n=      Q0.0\r\n");
    WriteFile("bad.db1", LatchData);
    WriteFile("bad.cfg", ConfigurationLine::Format(Cpu224()));
    LoadAll(Path("bad.awl"));
    const platform::MessageBoxRequest& box = boxes.Shown().back();
    EXPECT_EQ(box.Caption, "Error in loading the program");
    EXPECT_EQ(box.Text,
        "- Not a STEP-7 program\n- Program not coded in AWL\n- The last command MEND is missing in the "
        "program\n"
        "- The program has a sub-routine an the las instruction RET is missing");
    EXPECT_EQ(box.Icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(Plc().ProgramLoadedFlag, 0);
    EXPECT_EQ(Plc().Program.RawRow(0).Text(), "***");
    EXPECT_EQ(View().ProgramListing()->List().GetCount(), 0);
    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().CpuType, 224);
}

TEST_F(FilesTest, AProgramFileThatDoesNotOpenEndsTheCommand)
{
    Start();
    WriteLatchFiles("latch");
    LoadAll(Path("missing.awl"));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string> { "The file cannot open to read the program" }));
    EXPECT_EQ(Quarel().ProgramTitle, "missing");
    EXPECT_EQ(Plc().ProgramLoadedFlag, 0);
    EXPECT_EQ(Quarel().DataLoadedFlag, 0);

    // With "All" and the program's dialog cancelled, the companions go by the last title.
    WriteLatchFiles("missing");
    PushLoadChoice({});
    files.PushFileCancel();
    View().OnLoadProgram();
    EXPECT_EQ(Plc().ProgramLoadedFlag, 0);
    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().CpuType, 224);
}

// Whatever way a program comes in or fails to, the panel names the one the PLC holds, at once.
TEST_F(FilesTest, ThePanelNamesTheProgramThePlcHolds)
{
    Start();
    WriteFile("latch.awl", Latch);
    WriteFile("other.awl", Latch); // no other.db1 beside it
    WriteFile("bad.awl", "LD     I0.0\r\n=      Q0.0\r\n");
    const auto loadLogic = [&](const std::string& name) {
        if (Plc().ProgramLoadedFlag == 1)
            boxes.Push(IDYES);
        PushLoadChoice({});
        files.PushFile(Path(name));
        View().OnLoadProgram();
    };
    // Delete Program with the parts the clicks leave ticked (all four to begin with).
    const auto erase = [&](std::vector<int> clicks) {
        boxes.Push(IDYES);
        dialogs.Push([clicks](DialogDriver& user) {
            for (int id : clicks)
                user.Click(id);
            user.Click(IDOK);
        });
        View().OnDeleteProgram();
    };
    constexpr int NoEndRow = quarel::engine::ProgramText::RowCount;
    Settle();
    // The panel as each name was first seen on it.
    std::map<std::string, std::vector<platform::Colour>> seen { { "", NameOnPanel() } };
    const struct {
        const char* what;
        std::function<void()> command;
        std::string name;
        int endRow; // of the program the PLC holds
    } cases[] {
        { "a load", [&] { loadLogic("latch.awl"); }, "latch", 8 },
        { "a load whose file cannot be opened", [&] { loadLogic("missing.awl"); }, "latch", 8 },
        { "a paste", [&] { PasteProgram(AlwaysOn); }, "OB1", 4 },
        { "a load whose data block is missing", [&] { LoadAll(Path("other.awl")); }, "other", 8 },
        { "a delete of the logic block",
            [&] {
                erase({ IDC_ERASE_ALL, IDC_ERASE_LOGIC });
            },
            "", NoEndRow },
        { "a paste again", [&] { PasteProgram(AlwaysOn); }, "OB1", 4 },
        { "a delete of all", [&] { erase({}); }, "", NoEndRow },
        { "a load again", [&] { loadLogic("latch.awl"); }, "latch", 8 },
        { "a load that fails its end check", [&] { LoadAll(Path("bad.awl")); }, "", 0 },
    };
    for (const auto& c : cases) {
        c.command();
        Settle();
        EXPECT_EQ(Quarel().LoadedProgramName, c.name) << c.what;
        EXPECT_EQ(Plc().Program.EndRow(), c.endRow) << c.what;
        const std::vector<platform::Colour> shown = NameOnPanel();
        EXPECT_TRUE(shown == NameOnFreshPanel()) << c.what;
        if (seen.contains(c.name)) {
            EXPECT_TRUE(shown == seen[c.name]) << c.what;
        } else {
            for (const auto& [name, strip] : seen)
                EXPECT_FALSE(shown == strip) << c.what << " shows " << name;
            seen[c.name] = shown;
        }
    }
    EXPECT_EQ(Plc().PlcRunFlag, 0);
}

TEST_F(FilesTest, AMicrowinV31ProgramIsReformattedAndTheChoiceIsRemembered)
{
    Start();
    WriteFile("old.awl", "ORGANIZATION_BLOCK MAIN:OB1\r\nBEGIN\r\nLD I0.0\r\nMOVB 10 VB0\r\nMEND\r\n");
    PushLoadChoice({ IDC_MICROWIN_31 });
    files.PushFile(Path("old.awl"));
    View().OnLoadProgram();
    EXPECT_EQ(Quarel().MicroWinFormatFlag, 0);
    EXPECT_EQ(Plc().Program.RawRow(2).Text(), "LD     I0.0");
    EXPECT_EQ(Plc().Program.RawRow(3).Text(), "MOVB   10, VB0");
    EXPECT_EQ(Plc().Program.RawRow(0).Text(), "ORGANIZATION_BLOCK MAIN:OB1");

    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_MICROWIN_31), 1);
        user.PressKey(0, platform::VK_ESCAPE);
    });
    View().OnLoadProgram();
    EXPECT_EQ(files.FileRequests().size(), 1u); // cancelled: nothing chosen
}

TEST_F(FilesTest, TheLoadDialogsBoxesFollowEachOtherAndAnEmptyChoiceBeeps)
{
    Start();
    dialogs.Push([&](DialogDriver& user) {
        platform::Window& dlg = user.Target();
        user.Click(IDC_LOAD_DATA);
        user.Click(IDC_LOAD_CONFIGURATION);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_ALL), 1); // the last part ticked
        user.Click(IDC_LOAD_LOGIC);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_ALL), 0);
        user.Click(IDC_LOAD_ALL);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_LOGIC), 1);
        user.Click(IDC_LOAD_ALL);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LOAD_DATA), 0);
        user.Click(IDOK);
        EXPECT_FALSE(DialogOf(user).HasEnded());
        user.Click(IDCANCEL);
    });
    View().OnLoadProgram();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(Quarel().LoadChoiceLogic, 0); // the empty choice is remembered
    EXPECT_EQ(Quarel().LoadChoiceAll, 0);
    EXPECT_TRUE(files.FileRequests().empty());
}

TEST_F(FilesTest, TheFirstLoadKeepsTheLadderWindowAndEveryLaterOneMakesANewOne)
{
    Start();
    WriteLatchFiles("latch");
    View().LadderWindow()->SetWindowText("first");
    LoadAll(Path("latch.awl"));
    EXPECT_EQ(View().LadderWindow()->GetWindowText(), "first");
    LoadAll(Path("latch.awl"));
    EXPECT_EQ(View().LadderWindow()->GetWindowText(), "KOP");
    EXPECT_TRUE(View().LadderWindow()->IsWindowVisible());
    // The new window's close box clears the mark as the first one did.
    Choose(ID_VIEW_PROGRAM_KOP);
    InputInjector().CloseBox(*View().LadderWindow());
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_VIEW_PROGRAM_KOP));
}

TEST_F(FilesTest, ToolWindowsOpenReadableBelowTheToolbarAndTheNewLadderKeepsTheUsersPlace)
{
    Start();
    WriteLatchFiles("latch");
    LoadAll(Path("latch.awl"));
    Choose(ID_VIEW_DATA);
    const platform::ToolWindowRoom room = platform::RoomOf(Frame());
    const struct {
        const char* name;
        platform::Window* window;
        platform::Size readable;
    } windows[] {
        { "ladder", View().LadderWindow(), quarel::window::LadderReadableSize },
        { "program listing", View().ProgramListing(), quarel::window::ListingReadableSize },
        { "data listing", View().DataListing(), quarel::window::ListingReadableSize },
    };
    for (const auto& w : windows) {
        ASSERT_TRUE(w.window->IsWindowVisible()) << w.name;
        const std::optional<platform::Rect> place = platform::ToolWindowPlace(*w.window);
        ASSERT_TRUE(place) << w.name;
        EXPECT_GE(place->top, room.Work.top) << w.name; // clear of the menu and the toolbar
        EXPECT_EQ(place->Intersected(room.Work), *place) << w.name; // over Quarel's window
        EXPECT_EQ(place->Width(), w.readable.cx) << w.name;
        EXPECT_EQ(place->Height(), w.readable.cy) << w.name;
    }
    // The listing's list grows with its window, within the same margin.
    EXPECT_EQ(ControlPixels(View().ProgramListing()->List()).Width(),
        quarel::window::ListingReadableSize.cx - 2 * 10);

    // The user moves the ladder away and makes it bigger; the next load's ladder opens there.
    const platform::Rect moved { room.Work.left + 100, room.Work.top + 20, room.Work.left + 800,
        room.Work.top + 520 };
    InputInjector().MoveWindow(*View().LadderWindow(), moved);
    View().LadderWindow()->SetWindowText("first");
    LoadAll(Path("latch.awl"));
    LoadAll(Path("latch.awl"));
    EXPECT_EQ(View().LadderWindow()->GetWindowText(), "KOP"); // a new window
    EXPECT_EQ(platform::ToolWindowPlace(*View().LadderWindow()), moved);
}

namespace {

// Notes DialogOpenFlag as each box comes up, then answers from the script.
struct FlagAtEachBox : platform::MessageBoxHandler {
    ScriptedMessageBoxes& script;
    const int& flag;
    std::vector<int> seen;
    FlagAtEachBox(ScriptedMessageBoxes& script, const int& flag)
        : script(script)
        , flag(flag)
    {
    }
    int Show(const platform::MessageBoxRequest& request, platform::ModalLoop& loop) override
    {
        seen.push_back(flag);
        return script.Show(request, loop);
    }
};

} // namespace

TEST_F(FilesTest, ACommandLeftEarlyLeavesTheScansRunning)
{
    Start();
    WriteFile("other.cfg", "Morvane 1 2 3");
    PasteProgram(AlwaysOn);
    PasteData(LatchData);
    FlagAtEachBox watch(boxes, Plc().DialogOpenFlag);
    app.SetMessageBoxHandler(&watch);
    struct Case {
        const char* what;
        std::function<void()> leaveEarly;
    };
    const Case cases[] {
        { "paste program: No to loading again",
            [&] {
                quarel->Clipboard().WriteText(AlwaysOn);
                boxes.Push(IDNO);
                View().OnPasteProgram();
            } },
        { "paste program: No to the paste",
            [&] {
                quarel->Clipboard().WriteText(AlwaysOn);
                boxes.Push(IDYES);
                boxes.Push(IDNO);
                View().OnPasteProgram();
            } },
        { "paste data: No to loading again",
            [&] {
                quarel->Clipboard().WriteText(LatchData);
                boxes.Push(IDNO);
                View().OnPasteData();
            } },
        { "load configuration: another program's file",
            [&] {
                files.PushFile(Path("other.cfg"));
                boxes.Push(IDOK);
                View().OnLoadConfiguration();
            } },
        { "exit: No",
            [&] {
                boxes.Push(IDNO);
                View().OnAppExit();
            } },
    };
    for (const Case& c : cases) {
        watch.seen.clear();
        c.leaveEarly();
        EXPECT_EQ(watch.seen.back(), 1) << c.what; // the scans paused while the box was up
        EXPECT_EQ(Plc().DialogOpenFlag, 0) << c.what;
    }
    files.PushFileCancel();
    View().OnSaveConfiguration();
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
    app.SetMessageBoxHandler(&boxes);
}

TEST_F(FilesTest, LoadingInRunAsksForStopAndNoBringsTheDialogBack)
{
    Start();
    WriteLatchFiles("latch");
    Run();
    PushLoadChoice({ IDC_LOAD_ALL });
    boxes.Push(IDNO); // stay in RUN: the dialog again, with the choices just made
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_LOAD_ALL), 1);
        user.Click(IDOK);
    });
    boxes.Push(IDYES);
    files.PushFile(Path("latch.awl"));
    View().OnLoadProgram();
    EXPECT_EQ(dialogs.Shown(), (std::vector<std::string> { "", "Load in CPU", "Load in CPU" }));
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_TRUE(Frame().IsCommandChecked(ID_PLC_STOP));
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);

    // With something loaded, No to the first question ends the command.
    boxes.Push(IDNO);
    View().OnLoadProgram();
    EXPECT_EQ(
        boxes.Shown().back().Text, "There is a program being run already\nWould you like to load a new one?");
    EXPECT_EQ(dialogs.Shown().size(), 3u);
}

TEST_F(FilesTest, DeleteProgramErasesTheChosenParts)
{
    Start();
    View().OnDeleteProgram(); // nothing loaded: nothing at all
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(dialogs.Shown().size(), 1u);

    PasteProgram(AlwaysOn);
    PasteData(LatchData);
    Plc().CpuType = 226;
    Quarel().ModuleSlots.Set(0, 21);
    Quarel().XpOutputRange = 20;

    // Only the data block.
    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) {
        for (int id : { IDC_ERASE_ALL, IDC_ERASE_LOGIC, IDC_ERASE_DATA, IDC_ERASE_CONFIGURATION })
            EXPECT_EQ(user.Target().IsDlgButtonChecked(id), 1) << id;
        user.Click(IDC_ERASE_ALL);
        user.Click(IDC_ERASE_DATA);
        user.Click(IDOK);
    });
    EXPECT_TRUE(Choose(ID_DELETE_PROGRAM));
    EXPECT_EQ(Quarel().DataLoadedFlag, 0);
    EXPECT_EQ(Quarel().DataBlock.Row(0), "");
    EXPECT_EQ(View().DataListing()->List().GetCount(), 0);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 0), 1); // V memory keeps its values
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().CpuType, 226);

    // Only the configuration.
    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_ERASE_LOGIC);
        user.Click(IDC_ERASE_DATA);
        user.Click(IDOK);
    });
    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_TB_DELETE_PROGRAM));
    EXPECT_EQ(Plc().CpuType, 214);
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 0);
    EXPECT_EQ(Quarel().XpOutputRange, 20);
    EXPECT_EQ(Quarel().PanelRebuildFlag, 1);
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);

    // Accept with no part ticked beeps; No to the question erases nothing.
    boxes.Push(IDYES);
    dialogs.Push([&](DialogDriver& user) {
        user.Click(IDC_ERASE_ALL);
        user.Click(IDOK);
        EXPECT_FALSE(DialogOf(user).HasEnded());
        user.Click(IDCANCEL);
    });
    Choose(ID_DELETE_PROGRAM);
    EXPECT_EQ(beeps, 1);
    boxes.Push(IDNO);
    Choose(ID_DELETE_PROGRAM);
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(FilesTest, DeleteProgramDrawsTheShownLadderAfreshWithoutTheProgram)
{
    Start();
    Choose(ID_VIEW_PROGRAM_KOP);
    platform::Window& ladder = *View().LadderWindow();
    Settle();
    const platform::Image empty = ladder.Surface();
    PasteProgram(AlwaysOn);
    Settle();
    ASSERT_FALSE(ladder.Surface() == empty); // the rung

    // Program status is off, so nothing else repaints the ladder.
    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_ERASE_ALL);
        user.Click(IDC_ERASE_LOGIC);
        user.Click(IDOK);
    });
    Choose(ID_DELETE_PROGRAM);
    ASSERT_EQ(Plc().ProgramLoadedFlag, 0);
    Settle();
    EXPECT_TRUE(ladder.Surface() == empty);
}

TEST_F(FilesTest, DeleteProgramInRunStopsWithoutClearingMemoryOrErasesNothing)
{
    Start();
    PasteProgram(AlwaysOn);
    Run();
    Plc().Memory.SetCell(Area::M, 0, 5);

    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) { user.Click(IDOK); });
    boxes.Push(IDNO);
    View().OnDeleteProgram();
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().PlcRunFlag, 1);

    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) { user.Click(IDOK); });
    boxes.Push(IDYES);
    View().OnDeleteProgram();
    EXPECT_EQ(Plc().ProgramLoadedFlag, 0);
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_TRUE(Frame().IsCommandChecked(ID_PLC_STOP));
    EXPECT_FALSE(Frame().IsCommandChecked(ID_PLC_RUN));
    EXPECT_EQ(Plc().Memory.Cell(Area::M, 0), 5);
    EXPECT_EQ(Quarel().ProgramTitle, "");
    EXPECT_EQ(View().ProgramListing()->List().GetCount(), 0);
}

// The plant's analog values on a CPU without modules go on working: only the last values of
// the inputs that went are taken, once.
TEST_F(FilesTest, DeleteProgramSends0ForTheAnalogInputsOfAModuleItRemoves)
{
    SimulatorConfiguration em235;
    em235.CpuType = 224;
    em235.ModuleSlots[0] = 35;
    WriteFile("config.cfg", ConfigurationLine::Format(em235));
    Start();
    PasteProgram(AlwaysOn);
    Choose(ID_EXPORT_IO);
    Plc().Memory.SetCell(Area::AIW, 0, 16424); // the module's first scroll bar, moved in RUN
    Ticks(2);
    const auto sent = [this] {
        return exchange::ReadField(
            quarel->Clipboard().ReadText().value_or(""), exchange::AnalogInputColumn(0), 5);
    };
    ASSERT_EQ(sent(), 16424);

    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) { user.Click(IDOK); }); // all of it
    Choose(ID_DELETE_PROGRAM);
    ASSERT_EQ(Quarel().ModuleSlots.Get(0), 0);
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 0), 0);
    Ticks(2);
    EXPECT_EQ(sent(), 0);

    // A plant's value through the exchange stays.
    Choose(ID_INTERCHANGE_IO);
    exchange::IoImage plant;
    plant.AnalogInputs[0] = 300;
    quarel->Clipboard().WriteText(exchange::WriteMorvaneText(plant, false));
    Ticks(3);
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 0), 300);
    EXPECT_EQ(sent(), 300);
}

// The analog inputs of a CPU 224 XP (its own AI 0 and AI 2, an EM231 from AIW4 on): a value set
// in STOP is what the program reads in RUN, also after a logic-only load; a load with "All" remakes
// the boxes, and each box, its bar and its word then say 0.
TEST_F(FilesTest, TheAnalogBoxesAndTheirInputWordsSayOneValueInStopAndAfterEveryLoad)
{
    using namespace quarel::panel::panel_ids;
    SimulatorConfiguration xp;
    xp.CpuType = 225;
    xp.ModuleSlots[0] = 31;
    WriteFile("programs/scale.awl",
        "Network 1\r\nLD     SM0.0\r\nMOVW   AIW0, VW20\r\nMOVW   AIW2, VW24\r\nMOVW   AIW4, VW22\r\n"
        "MEND\r\n");
    WriteFile("programs/scale.db1", "VW0    0\r\n");
    WriteFile("programs/scale.cfg", ConfigurationLine::Format(xp));
    Start();
    LoadAll(Path("programs/scale.awl"));
    Settle();
    const struct {
        int Bar;
        int Readout;
        int Word;
        int Zero; // the bar's position at 0
        int Set; // a position set in STOP, and the value the program reads for it
        int Read;
    } inputs[] = {
        { XpInput0, XpInputReadout0, 0, 2048, 2972, 14784 },
        { XpInput1, XpInputReadout1, 2, 2048, 1848, -3200 },
        { FirstChannel + 2, FirstChannelReadout + 2, 4, 0, 1848, 14784 }, // 0 to 10 V
    };
    for (const auto& in : inputs)
        ASSERT_TRUE(View().GetDlgItem(in.Bar)) << in.Word;
    const auto vw = [this](int byte) {
        return static_cast<std::int16_t>(
            Plc().Memory.Cell(Area::V, byte) * 256 + Plc().Memory.Cell(Area::V, byte + 1));
    };
    const auto programRead = [&](int word) { return vw(word == 0 ? 20 : word == 2 ? 24 : 22); };

    for (const auto& in : inputs)
        View().OnHScroll(platform::SB_THUMBTRACK, in.Set, in.Bar);
    Run();
    Ticks(2);
    for (const auto& in : inputs)
        EXPECT_EQ(programRead(in.Word), in.Read) << in.Word;

    // A logic-only load keeps the boxes, and the words with them.
    boxes.Push(IDYES); // STOP
    View().OnPlcStop();
    boxes.Push(IDYES); // load over the loaded program
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_LOAD_ALL); // all off
        user.Click(IDC_LOAD_LOGIC);
        user.Click(IDOK);
    });
    files.PushFile(Path("programs/scale.awl"));
    View().OnLoadProgram();
    Settle();
    ASSERT_EQ(Quarel().LoadChoiceAll, 0);
    Plc().Memory.Clear(Area::V, 20, 6);
    Run();
    Ticks(2);
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.Word);
        EXPECT_EQ(View().GetDlgItem(in.Bar).GetPos(), in.Set);
        EXPECT_EQ(programRead(in.Word), in.Read);
    }

    boxes.Push(IDYES);
    View().OnPlcStop();
    LoadAll(Path("programs/scale.awl"));
    Settle();
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.Word);
        EXPECT_EQ(View().GetDlgItemText(in.Readout), "0.00V");
        EXPECT_EQ(View().GetDlgItem(in.Bar).GetPos(), in.Zero);
        EXPECT_EQ(Plc().Memory.Cell(Area::AIW, in.Word), 0);
    }
    Run();
    Ticks(2);
    for (const auto& in : inputs)
        EXPECT_EQ(programRead(in.Word), 0) << in.Word;

    // The CPU's own "Conf. Module" sets its two inputs back to 0: boxes, bars and words.
    boxes.Push(IDYES);
    View().OnPlcStop();
    for (const auto& in : inputs)
        View().OnHScroll(platform::SB_THUMBTRACK, in.Set, in.Bar);
    dialogs.Push([](DialogDriver& user) { user.Click(IDOK); });
    View().OnXpConfigure();
    for (const auto& in : inputs) {
        if (in.Bar != XpInput0 && in.Bar != XpInput1)
            continue;
        SCOPED_TRACE(in.Word);
        EXPECT_EQ(View().GetDlgItemText(in.Readout), "0.00V");
        EXPECT_EQ(View().GetDlgItem(in.Bar).GetPos(), 2048);
        EXPECT_EQ(Plc().Memory.Cell(Area::AIW, in.Word), 0);
    }
}

TEST_F(FilesTest, PasteProgramAsksItsQuestionsAndTakesTheClipboardAsItIs)
{
    Start();
    quarel->Clipboard().WriteText(AlwaysOn);
    boxes.Push(IDYES);
    View().OnPasteProgram();
    const platform::MessageBoxRequest& question = boxes.Shown().back();
    EXPECT_EQ(question.Text, "Load the program\nfrom the temporary file to the PLC?");
    EXPECT_EQ(question.Caption, "STOP");
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().Program.EndRow(), 4);
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_VIEW_PROGRAM_KOP));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_VIEW_PROGRAM_AWL));
    EXPECT_TRUE(View().ProgramListing()->IsWindowVisible());

    PasteProgram("  LD\tI0.0\r\n// kept\r\n\r\nMEND\r\n");
    EXPECT_EQ(Plc().Program.RawRow(0).Text(), "  LD\tI0.0");
    EXPECT_EQ(Plc().Program.RawRow(1).Text(), "// kept");
    EXPECT_EQ(Plc().Program.EndRow(), 3);

    // Text copied on this system ends its lines in LF alone.
    PasteProgram("LD     I0.0\n=      Q0.0\n\nMEND\n");
    EXPECT_EQ(Plc().Program.RawRow(1).Text(), "=      Q0.0");
    EXPECT_EQ(Plc().Program.EndRow(), 3);
    PasteProgram("  LD\tI0.0\r\n// kept\r\n\r\nMEND\r\n");

    // In RUN, No to the STOP question asks the paste's question again.
    Run();
    quarel->Clipboard().WriteText(AlwaysOn);
    boxes.Push(IDYES);
    boxes.Push(IDYES);
    boxes.Push(IDNO);
    boxes.Push(IDNO);
    const std::size_t before = boxes.Shown().size();
    View().OnPasteProgram();
    const std::vector<std::string> texts = BoxTexts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()),
        (std::vector<std::string> { "There is a program being run already\nWould you like to load a new one?",
            "Load the program\nfrom the temporary file to the PLC?", "Place CPU in STOP mode?",
            "Load the program\nfrom the temporary file to the PLC?" }));
    EXPECT_EQ(Plc().Program.RawRow(0).Text(), "  LD\tI0.0");
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(FilesTest, APasteOfAClipboardWithoutAProgramOrDataKeepsWhatIsLoadedAndAsksNothing)
{
    exchange::IoImage plant;
    plant.AnalogInputs[0] = 300;
    const std::string quarelText = exchange::WriteQuarelText({});
    // Statements whose lines begin in capitals, but whose operand stands after a TAB, on every
    // line or on one: the box says where an operand stands and names the first such line.
    const auto operandOutOfPlace = [](const std::string& line) {
        return "The program on the clipboard is not pasted:\n"
               "an operand does not stand where Quarel reads it.\n"
               "An operand begins at the 8th character of its line, after blanks,\n"
               "for example \"LD     I0.0\"; Quarel reads no operand after a TAB.\n"
               "The program in the PLC stays as it was.\n\nLine :   "
            + line;
    };
    const std::string tabOnEveryLine = operandOutOfPlace("LD<TAB>I0.0");
    const std::string tabOnOneLine = operandOutOfPlace("AN<TAB>I0.1");
    // A CALL of something that is no subroutine: the box says what CALL takes.
    const std::string noSubroutine = "The clipboard holds no program:\n"
                                     "CALL takes a subroutine, SBR0 or SBR_0 (SBR1 or SBR_1 ...),\n"
                                     "for example \"CALL   SBR0\".\n"
                                     "The program in the PLC stays as it was.\n\nLine :   CALL   Anna";
    const struct {
        const char* name;
        std::optional<std::string> clipboard;
        bool noProgram; // refused by Paste Program
        bool noData; // refused by Paste Data
        const char* programRefusal = nullptr; // the box when it is not the usual one
    } cases[] = {
        { "empty", std::nullopt, true, true },
        { "Quarel's exchange text", quarelText, true, true },
        { "Morvane's exchange text", exchange::WriteMorvaneText(plant, true), true, true },
        { "the exchange text with a line end", quarelText + "\r\n", true, true },
        { "blank lines", std::string(" \r\n\t\n\r\n"), true, true },
        { "prose", std::string("Dear student,\r\nhere is the program for the belt.\r\n"), true, true },
        { "prose that opens with a mnemonic",
            std::string("A reminder for the lab on Monday:\r\nbring the manual and the cable.\r\n"), true,
            true },
        { "stray bytes", std::string("\x01\xFF\x7F\x80 ~~ \x1B[0m\r\n\xC3\xA9t\xC3\xA9"), true, true },
        { "a program in lower case", std::string("ld i0.0\r\nan i0.1\r\ns q0.0, 1\r\n"), true, true },
        { "a program's frame alone",
            std::string("ORGANIZATION_BLOCK MAIN:OB1\r\nTITLE=Belt\r\nBEGIN\r\nNetwork 1\r\n"
                        "END_ORGANIZATION_BLOCK\r\n"),
            true, true },
        { "a note that opens with CALL", std::string("CALL Anna"), true, true, noSubroutine.c_str() },
        { "a program typed with TABs", std::string("LD\tI0.0\r\nAN\tI0.1\r\n=\tQ0.0\r\n"), true, true,
            tabOnEveryLine.c_str() },
        { "a program with a TAB on one line",
            std::string("Network 1\r\nLD     I0.0\r\nO      Q0.0\r\nAN\tI0.1\r\n=      Q0.0\r\n"), true, true,
            tabOnOneLine.c_str() },
        { "a program", std::string(Latch), false, true },
        { "a data block", std::string(LatchData), true, false },
        { "a DB1 text with its frame",
            std::string("DATA_BLOCK DB1\r\nTITLE=Values\r\nBEGIN\r\nVB0    1, 2, 3\r\nVW10   1000\r\n"
                        "END_DATA_BLOCK\r\n"),
            true, false },
    };
    // The exchange text is named; any other text is told what a statement or a data line is.
    const char* const exchangeNoProgram
        = "The clipboard holds no program.\nThe program in the PLC stays as it was.\n"
          "While Quarel or Morvane exchanges inputs and outputs,\n"
          "the clipboard holds their exchange text: end the exchange\n"
          "in both programs, then copy the program again and paste it.";
    const char* const exchangeNoData = "The clipboard holds no data.\nThe data in the PLC stays as it was.\n"
                                       "While Quarel or Morvane exchanges inputs and outputs,\n"
                                       "the clipboard holds their exchange text: end the exchange\n"
                                       "in both programs, then copy the data again and paste it.";
    const char* const noStatement
        = "The clipboard holds no program:\nnone of its lines is a statement Quarel knows.\n"
          "A statement begins its line in capitals, for example \"LD     I0.0\";\n"
          "a data block (DB1) goes in with Paste Data.\n"
          "The program in the PLC stays as it was.";
    const char* const noDataLine
        = "The clipboard holds no data:\nnone of its lines names an address Quarel knows.\n"
          "A data line begins with its address in capitals,\nfor example \"VB0    1, 2, 3\".\n"
          "The data in the PLC stays as it was.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        PasteProgram(AlwaysOn);
        PasteData(LatchData);
        Run();
        Ticks(2);
        ASSERT_EQ(Plc().OutputLampImage.Get(0, 0), 1);

        // The refusal alone: no question before it, and the PLC goes on running.
        const auto paste = [&](void (quarel::window::CQuarelView::*command)(), const char* refusal) {
            if (c.clipboard)
                quarel->Clipboard().WriteText(*c.clipboard);
            else
                quarel->Clipboard().Empty();
            const std::size_t shown = boxes.Shown().size();
            boxes.Push(IDOK);
            (View().*command)();
            ASSERT_EQ(boxes.Shown().size(), shown + 1);
            const platform::MessageBoxRequest& box = boxes.Shown().back();
            EXPECT_EQ(box.Text, refusal);
            EXPECT_EQ(box.Buttons, platform::MessageButtons::Ok);
            EXPECT_EQ(box.Icon, platform::MessageIcon::Exclamation);
            EXPECT_EQ(Plc().DialogOpenFlag, 0);
            EXPECT_EQ(Plc().PlcRunFlag, 1);
        };
        const bool exchangeText = c.clipboard && c.clipboard->starts_with("E/S");
        if (c.noProgram)
            paste(&quarel::window::CQuarelView::OnPasteProgram,
                c.programRefusal   ? c.programRefusal
                    : exchangeText ? exchangeNoProgram
                                   : noStatement);
        if (c.noData)
            paste(&quarel::window::CQuarelView::OnPasteData, exchangeText ? exchangeNoData : noDataLine);

        EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
        EXPECT_EQ(Plc().Program.RawRow(1).Text(), "LD     SM0.0");
        EXPECT_EQ(Plc().Program.EndRow(), 4);
        EXPECT_EQ(View().ProgramListing()->List().GetCount(), 4);
        EXPECT_EQ(Quarel().DataBlock.Row(1), "VW10 1000");
        EXPECT_EQ(Plc().Memory.Cell(Area::V, 2), 3);
        EXPECT_EQ(Plc().Memory.Cell(Area::V, 11), 232);
        Ticks(2);
        EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1);
    }
}

TEST_F(FilesTest, APastedOrLoadedLastLineWithoutItsEndIsLoaded)
{
    Start();
    // "= Q0.0" copied to the end of its line, without the line end.
    PasteProgram("LD I0.0\r\n= Q0.0");
    EXPECT_EQ(Plc().Program.RawRow(1).Text(), "=      Q0.0");
    EXPECT_EQ(Plc().Program.EndRow(), 2);
    EXPECT_EQ(View().ProgramListing()->List().GetCount(), 2);
    Plc().InputSwitchImage.Set(0, 0, 1);
    Run();
    Ticks(3);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1);

    // One line is a program; the last data line is data.
    PasteProgram("LD I0.0");
    EXPECT_EQ(Plc().Program.RawRow(0).Text(), "LD     I0.0");
    EXPECT_EQ(Plc().Program.EndRow(), 1);
    PasteData("VB0    1, 2, 3\r\nVW10   1000");
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 10), 3);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 11), 232);
    EXPECT_EQ(View().DataListing()->List().GetCount(), 2);

    // Files: END_ORGANIZATION_BLOCK and the last DB1 line without their line ends.
    const std::string latch = Latch;
    const std::string data = LatchData;
    WriteFile("open.awl", latch.substr(0, latch.size() - 2));
    WriteFile("open.db1", data.substr(0, data.size() - 2));
    WriteFile("open.cfg", ConfigurationLine::Format(Cpu224()));
    const std::size_t shown = boxes.Shown().size();
    LoadAll(Path("open.awl"));
    EXPECT_EQ(boxes.Shown().size(), shown + 1); // "Load a new one?" alone
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().Program.RawRow(7).Text(), "END_ORGANIZATION_BLOCK");
    EXPECT_EQ(Plc().Program.EndRow(), 8);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 11), 232);
    EXPECT_EQ(View().DataListing()->List().GetCount(), 2);
}

// Texts whose lines end in a lone CR, or that end in Ctrl-Z or NULs, load whole and as written.
TEST_F(FilesTest, CrLineEndsAndACtrlZOrNulAtTheEndLoadAsCrLfTextDoes)
{
    Start();
    PasteProgram("LD I0.0\r= Q0.3\r\x1A");
    EXPECT_EQ(Plc().Program.RawRow(1).Text(), "=      Q0.3");
    EXPECT_EQ(Plc().Program.EndRow(), 2);
    PasteData("VB0    1, 2, 3\rVW10   1000\r");
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 11), 232);
    Plc().InputSwitchImage.Set(0, 0, 1);
    Run();
    Ticks(3);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 3), 1);

    // Files that end their last line, then a Ctrl-Z (or NULs), as old editors wrote them.
    WriteFile("marked.awl", std::string(Latch) + "\x1A");
    WriteFile("marked.db1", std::string(LatchData) + std::string(3, '\0'));
    WriteFile("marked.cfg", ConfigurationLine::Format(Cpu224()));
    boxes.Push(IDYES); // STOP for the load
    const std::size_t shown = boxes.Shown().size();
    LoadAll(Path("marked.awl"));
    EXPECT_EQ(boxes.Shown().size(), shown + 2); // "Load a new one?" and STOP, no load error
    EXPECT_EQ(Plc().Program.RawRow(7).Text(), "END_ORGANIZATION_BLOCK");
    EXPECT_EQ(Plc().Program.EndRow(), 8);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 11), 232);
    EXPECT_EQ(View().DataListing()->List().GetCount(), 2);
}

// An old end-of-file mark in a title or comment, and a TAB after the last line, as editors
// leave them: the files load whole.
TEST_F(FilesTest, AFileWithACtrlZInsideOrATabAfterItsLastLineLoadsWhole)
{
    Start();
    std::string program = Latch;
    program.replace(program.find("BEGIN"), 5, "TITLE=Latch \x1A\r\nBEGIN");
    program.replace(program.rfind("\r\n"), 2, "\t\r\n\x1A\t\x1A");
    WriteFile("marked.awl", program);
    WriteFile("marked.db1", "// values \x1A\r\nVB0    1, 2, 3\r\nVW10   1000\r\n");
    WriteFile("marked.cfg", ConfigurationLine::Format(Cpu224()));
    const std::size_t shown = boxes.Shown().size();
    LoadAll(Path("marked.awl"));
    EXPECT_EQ(boxes.Shown().size(), shown); // no load error
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Plc().Program.RawRow(1).Text(), "TITLE=Latch \x1A");
    EXPECT_EQ(Plc().Program.RawRow(8).Text(), "END_ORGANIZATION_BLOCK");
    EXPECT_EQ(Plc().Program.EndRow(), 9);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 2), 3);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 11), 232);
    EXPECT_EQ(View().DataListing()->List().GetCount(), 2);
}

// A TAB right before a line's end is a blank: a file whose lines end so (after a network header,
// after the latch's contact, on the last program line) loads the lines the same text pasted
// gives, and the latch runs with its coil.
TEST_F(FilesTest, AProgramFileWithTabsAtItsLineEndsLoadsAndRunsAsTheSameTextPasted)
{
    Start();
    const std::string text = "ORGANIZATION_BLOCK MAIN:OB1\r\nBEGIN\r\nNetwork 1\t\r\nLD     I0.0\r\n"
                             "O      Q0.0\r\nAN     I0.1\t\r\n=      Q0.0\t\r\nEND_ORGANIZATION_BLOCK\r\n";
    PasteProgram(text);
    std::vector<std::string> pasted;
    for (int r = 0; r < Plc().Program.EndRow(); ++r) {
        std::string row = Plc().Program.RawRow(r).Text();
        if (row.ends_with('\t'))
            row.pop_back();
        pasted.push_back(row);
    }
    ASSERT_EQ(pasted.size(), 8u);

    WriteFile("tabs.awl", text);
    const std::size_t shown = boxes.Shown().size();
    boxes.Push(IDYES); // a new program
    PushLoadChoice({}); // the logic block alone
    files.PushFile(Path("tabs.awl"));
    View().OnLoadProgram();
    EXPECT_EQ(boxes.Shown().size(), shown + 1); // "Load a new one?" alone: no load error
    ASSERT_EQ(Plc().ProgramLoadedFlag, 1);
    std::vector<std::string> loaded;
    for (int r = 0; r < Plc().Program.EndRow(); ++r)
        loaded.push_back(Plc().Program.RawRow(r).Text());
    EXPECT_EQ(loaded, pasted);
    EXPECT_EQ(View().ProgramListing()->List().GetCount(), 8);

    Run();
    Plc().InputSwitchImage.Set(0, 0, 1);
    Ticks(3);
    Plc().InputSwitchImage.Set(0, 0, 0);
    Ticks(3);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1); // latched
    Plc().InputSwitchImage.Set(0, 1, 1);
    Ticks(3);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 0);
    EXPECT_EQ(boxes.Shown().size(), shown + 2); // RUN's question alone: no stop
}

// A line whose "=" was deleted is an un-recognized instruction: RUN stops on it with the box
// that names it, as it stops on any other line the PLC does not know.
TEST_F(FilesTest, APastedLineWithAnOperandButNoMnemonicStopsRunWithTheBoxThatNamesIt)
{
    Start();
    PasteProgram("NETWORK 1\r\nLD     SM0.0\r\n=      Q0.0\r\nNETWORK 2\r\nLD     I0.3\r\n      Q0.3\r\n");
    EXPECT_EQ(Plc().Program.RawRow(5).Text(), "      Q0.3");
    const std::size_t shown = boxes.Shown().size();
    Run();
    boxes.Push(IDOK);
    Ticks(2);
    ASSERT_EQ(boxes.Shown().size(), shown + 2); // RUN's question, then the stop
    EXPECT_EQ(boxes.Shown().back().Text,
        quarel::engine::ErrorMessages::Format(quarel::engine::LineError::Unrecognised, "      Q0.3"));
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 0);
}

TEST_F(FilesTest, APastedProgramIsShownFromTheTopOfTheLadder)
{
    Start();
    PasteProgram(AlwaysOn);
    Settle();
    platform::Window& ladder = *View().LadderWindow();
    const platform::Image fromTop = ladder.Surface();

    std::string longProgram;
    for (int n = 1; n <= 40; ++n)
        longProgram += "NETWORK " + std::to_string(n) + "\r\nLD     I0.0\r\n=      Q0.0\r\n";
    PasteProgram(longProgram);
    Settle();
    // The user wheels down the long program and, with Shift, to the right, then pastes a short
    // one: it stands where a new window draws it, both ways.
    InputInjector().Wheel(ladder, -10 * platform::WHEEL_DELTA, { 100, 100 });
    InputInjector().Wheel(ladder, -2 * platform::WHEEL_DELTA, { 100, 100 }, platform::MK_SHIFT);
    ASSERT_EQ(ladder.GetScrollPos(platform::SB_VERT), 500);
    ASSERT_GT(ladder.GetScrollPos(platform::SB_HORZ), 0);
    Settle();
    PasteProgram(AlwaysOn);
    Settle();
    const quarel::ladder::CKopDlg fresh(app, Plc(), [] { return 0; });
    EXPECT_EQ(ladder.GetScrollPos(platform::SB_VERT), fresh.GetScrollPos(platform::SB_VERT));
    EXPECT_EQ(ladder.GetScrollPos(platform::SB_HORZ), fresh.GetScrollPos(platform::SB_HORZ));
    EXPECT_EQ(View().LadderWindow()->VScrollOffset, fresh.VScrollOffset);
    EXPECT_EQ(View().LadderWindow()->HScrollOffset, fresh.HScrollOffset);
    EXPECT_TRUE(ladder.Surface() == fromTop);
}

TEST_F(FilesTest, AProgramPastedWithBlanksAfterItsMnemonicsRunsAsItIsWritten)
{
    for (const char* typed : { "LD I0.0\r\n= Q0.5\r\nLDN I0.1\r\n= Q0.6\r\n",
             "LD  I0.0\r\n=   Q0.5\r\nLDN   I0.1\r\n=     Q0.6\r\n" }) {
        SCOPED_TRACE(typed);
        Start();
        PasteProgram(typed);
        EXPECT_EQ(Plc().Program.RawRow(1).Text(), "=      Q0.5");
        Plc().InputSwitchImage.Set(0, 0, 1);
        Plc().InputSwitchImage.Set(0, 1, 1);
        Run();
        Ticks(5);
        EXPECT_EQ(Plc().OutputLampImage.Get(0, 5), 1);
        EXPECT_EQ(Plc().OutputLampImage.Get(0, 6), 0);
    }
}

TEST_F(FilesTest, AProgramTooLongForTheMemoryIsCutAndTheUserIsTold)
{
    Start();
    std::string text;
    for (int k = 0; k < 8200; ++k)
        text += "NOT\r\n";
    PasteProgram(text);
    EXPECT_EQ(boxes.Shown().back().Text,
        "The program has more lines than the PLC memory holds.\nOnly its first 8191 lines have been loaded.");
    EXPECT_EQ(Plc().Program.EndRow(), 8191);
    EXPECT_EQ(View().ProgramListing()->List().GetCount(), 4097);
}

// A program file comes in as Microwin writes it: in the Windows code page, whose accented
// comments keep their letters, and cut with the box that says so where it holds more lines than
// the program text.
TEST_F(FilesTest, AProgramFileKeepsItsAccentedCommentsAndOneTooLongIsCutWithTheBox)
{
    std::string tooLong;
    for (int k = 0; k < 8200; ++k)
        tooLong += "NOT\r\n";
    tooLong += "MEND\r\n";
    const struct {
        const char* name;
        std::string bytes;
        std::map<int, std::string> rows; // as the program text holds them
        int endRow;
        std::vector<std::string> boxes;
    } cases[] = {
        { "accents in code page 1252",
            "ORGANIZATION_BLOCK MAIN:OB1\r\nTITLE=Cinta: l\xE1mpara y se\xF1"
            "al\r\nBEGIN\r\n"
            "Network 1 // Bot\xF3n de marcha\r\nLD     I0.0\r\n=      Q0.0\r\nEND_ORGANIZATION_BLOCK\r\n",
            { { 1,
                  "TITLE=Cinta: l\xC3\xA1mpara y se\xC3\xB1"
                  "al" },
                { 3, "Network 1 // Bot\xC3\xB3n de marcha" } },
            7, {} },
        { "more lines than the program text", tooLong, { { 8190, "NOT" } }, 8191,
            { "The program has more lines than the PLC memory holds.\nOnly its first 8191 lines have "
              "been loaded." } },
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("file.awl", c.bytes);
        if (Plc().ProgramLoadedFlag == 1)
            boxes.Push(IDYES);
        const std::size_t shown = boxes.Shown().size();
        PushLoadChoice({});
        files.PushFile(Path("file.awl"));
        View().OnLoadProgram();
        std::vector<std::string> told; // the boxes that tell, not those that ask
        for (std::size_t k = shown; k < boxes.Shown().size(); ++k)
            if (boxes.Shown()[k].Buttons == platform::MessageButtons::Ok)
                told.push_back(boxes.Shown()[k].Text);
        EXPECT_EQ(told, c.boxes);
        EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
        EXPECT_EQ(Plc().Program.EndRow(), c.endRow);
        for (const auto& [row, text] : c.rows)
            EXPECT_EQ(Plc().Program.RawRow(row).Text(), text) << "row " << row;
    }
}

TEST_F(FilesTest, PasteDataFillsVMemoryAndNoLeavesTheDataBlock)
{
    Start();
    PasteData("VB0    7 // not a comment here\nVW2    -5\n");
    EXPECT_EQ(boxes.Shown().back().Text, "Load the detail module (DB1)\nfrom the temporary file to the PLC?");
    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 0), 7);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 2), 0xFF);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 3), 0xFB);
    EXPECT_EQ(static_cast<std::int16_t>(Plc().Memory.AssembleWord(Area::V, 2)), -5);
    EXPECT_EQ(Quarel().DataBlock.Row(0), "VB0 7 // not a comment here");
    EXPECT_TRUE(View().DataListing()->IsWindowVisible());

    quarel->Clipboard().WriteText("VB0    9\r\n");
    boxes.Push(IDNO);
    View().OnPasteData();
    EXPECT_EQ(boxes.Shown().back().Text,
        "A module exists of giving you DB1 in the memory of the PLC\nWould you want load thr DB1 again?");
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 0), 7);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(FilesTest, SaveConfigurationWritesTheLineWithoutCuttingTheFileShort)
{
    Start();
    files.PushFile(Path("plant.cfg"));
    EXPECT_TRUE(Choose(ID_SAVE_CONFIGURATION));
    EXPECT_EQ(ReadFile("plant.cfg"), ConfigurationLine::Format(SimulatorConfiguration {}));
    EXPECT_FALSE(files.FileRequests()[0].open);
    EXPECT_EQ(files.FileRequests()[0].filter,
        "Files S7-200 cfg(*.cfg)|*.cfg|Text files       (*.txt)|*.txt|All files    (*.*)  |*.*||");

    WriteFile("long.cfg", std::string(200, '#'));
    Plc().CpuType = 221;
    files.PushFile(Path("long.cfg"));
    Choose(ID_SAVE_CONFIGURATION);
    SimulatorConfiguration c;
    c.CpuType = 221;
    EXPECT_EQ(ReadFile("long.cfg"), ConfigurationLine::Format(c) + std::string(50, '#'));

    // A name typed without an extension is saved as a configuration file, which Load
    // configuration lists; so through the toolkit's own dialog too.
    files.PushFile(Path("my226"));
    Choose(ID_SAVE_CONFIGURATION);
    EXPECT_EQ(ReadFile("my226.cfg"), ConfigurationLine::Format(c));
    EXPECT_FALSE(std::filesystem::exists(folder / "my226"));
    app.SetCommonDialogHandler(nullptr);
    AnswerToolkitFileDialog(Path("typed"));
    Choose(ID_SAVE_CONFIGURATION);
    app.SetCommonDialogHandler(&files);
    EXPECT_EQ(ReadFile("typed.cfg"), ConfigurationLine::Format(c));
    EXPECT_FALSE(std::filesystem::exists(folder / "typed"));

    files.PushFile(folder.string()); // a folder cannot be written
    boxes.Push(IDOK);
    Choose(ID_SAVE_CONFIGURATION);
    EXPECT_EQ(boxes.Shown().back().Text, "You cannot record the configuration of the simulator");
    files.PushFileCancel();
    Choose(ID_SAVE_CONFIGURATION);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(FilesTest, ASaveConfigurationThatFailsPartWayKeepsTheOldFileAndSaysSo)
{
    Start();
    const std::string old = ConfigurationLine::Format(Cpu224()) + std::string(50, '#');
    WriteFile("plant.cfg", old);
    files.PushFile(Path("plant.cfg"));
    boxes.Push(IDOK);
    {
        // The disk takes a hundred characters of the line.
        testsupport::FileSizeLimit full(100);
        Choose(ID_SAVE_CONFIGURATION);
    }
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().Text, "You cannot record the configuration of the simulator");
    EXPECT_EQ(ReadFile("plant.cfg"), old);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".plant.cfg"), std::string::npos);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(FilesTest, LoadConfigurationTakesOnlyQuarelLines)
{
    Start();
    WriteFile(
        "morvane.cfg", "Morvane*  1* 50*  1*  0*  1*  0*  1*  0*  0*  0*192*168*  0*  1*192*168*  0*  2$$$");
    files.PushFile(Path("morvane.cfg"));
    boxes.Push(IDOK);
    Choose(ID_LOAD_CONFIGURATION);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string> { "The configuration file cannot open" }));
    EXPECT_EQ(Plc().CpuType, 214);
    EXPECT_EQ(Quarel().ConfigurationText[0], 'M'); // what was read stays there
    EXPECT_EQ(Plc().DialogOpenFlag, 0);

    files.PushFile(Path("nowhere.cfg"));
    boxes.Push(IDOK);
    Choose(ID_LOAD_CONFIGURATION);
    EXPECT_EQ(boxes.Shown().size(), 2u);

    WriteFile("plant.cfg", ConfigurationLine::Format(Cpu224()).substr(0, 61)); // ends after the slots
    files.PushFile(Path("plant.cfg"));
    Choose(ID_LOAD_CONFIGURATION);
    EXPECT_EQ(Plc().CpuType, 224);
    EXPECT_EQ(Quarel().PreviousCpuType, 214);
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 21);
    EXPECT_EQ(Quarel().Em235OutputRanges.Get(0), 0);
    EXPECT_EQ(Plc().SimulationSpeed, 0);
    EXPECT_EQ(Quarel().PanelRebuildFlag, 1);

    Quarel().PanelRebuildFlag = 0;
    files.PushFileCancel();
    Choose(ID_LOAD_CONFIGURATION);
    EXPECT_EQ(Quarel().PanelRebuildFlag, 1);
    EXPECT_EQ(Plc().CpuType, 224);
}

TEST_F(FilesTest, TheConveyorExampleLoadsWithItsCompanionsAndRuns)
{
    Start();
    LoadAll(Example("conveyor"));
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_EQ(Plc().ProgramLoadedFlag, 1);
    ASSERT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 10), 'C'); // 'Conveyor'
    EXPECT_EQ(Plc().CpuType, 214);

    Run();
    Plc().InputSwitchImage.Set(0, 1, 1); // STOP is a normally closed button
    Plc().InputSwitchImage.Set(0, 0, 1);
    Ticks(3);
    Plc().InputSwitchImage.Set(0, 0, 0);
    Ticks(3);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1); // latched
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 1), 1); // warning lamp
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 1), 1); // one start counted
    EXPECT_EQ(Frame().GetPaneText(1), "RUN");
    EXPECT_EQ(Frame().GetPaneText(2), "6");
    Plc().InputSwitchImage.Set(0, 1, 0);
    Ticks(2);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 0);
}

TEST_F(FilesTest, WithoutAllEachChosenPartHasItsOwnFileDialog)
{
    Start();
    WriteFile("data/values.db1", LatchData);
    WriteFile("setup/plant.cfg", ConfigurationLine::Format(Cpu224()));
    PushLoadChoice({ IDC_LOAD_LOGIC, IDC_LOAD_DATA, IDC_LOAD_CONFIGURATION });
    files.PushFile(Path("data/values.db1"));
    files.PushFile(Path("setup/plant.cfg"));
    View().OnLoadProgram();
    ASSERT_EQ(files.FileRequests().size(), 2u);
    EXPECT_EQ(files.FileRequests()[0].filter,
        "Files of data S7-200(*.db1)|*.db1|Text files       (*.txt)|*.txt|All files     (*.*)  |*.*||");
    EXPECT_EQ(files.FileRequests()[1].filter,
        "Files S7-200 cfg(*.cfg)|*.cfg|Text files      (*.txt)|*.txt|All files     (*.*)  |*.*||");
    EXPECT_EQ(Plc().ProgramLoadedFlag, 0);
    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 0), 1);
    EXPECT_EQ(Plc().CpuType, 224);

    // A cancelled configuration dialog still asks the panel to rebuild.
    Quarel().PanelRebuildFlag = 0;
    boxes.Push(IDYES);
    PushLoadChoice({});
    files.PushFileCancel(); // the data block's dialog
    files.PushFileCancel(); // the configuration's
    View().OnLoadProgram();
    EXPECT_EQ(files.FileRequests().size(), 4u);
    EXPECT_EQ(Quarel().PanelRebuildFlag, 1);
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 0), 1);
}

// After a load from a folder the next dialog opens there, so the next file's bare name is
// enough; the folder is kept for this run only and config.cfg is neither moved nor written.
TEST_F(FilesTest, EachFileDialogOpensWhereTheLastOneChoseAFile)
{
    Start();
    WriteFile("examples/latch.awl", Latch);
    WriteFile("examples/always.awl", AlwaysOn);
    WriteFile("examples/values.db1", LatchData);
    WriteFile("examples/plant.cfg", ConfigurationLine::Format(Cpu224()));
    const std::string examples = Path("examples");

    PushLoadChoice({});
    files.PushFile(Path("examples/latch.awl"));
    View().OnLoadProgram();
    ASSERT_EQ(Plc().ProgramLoadedFlag, 1);
    ASSERT_EQ(files.FileRequests().size(), 1u);
    EXPECT_EQ(files.FileRequests()[0].initialFolder, startedIn.string());

    boxes.Push(IDYES);
    PushLoadChoice({});
    files.PushFile("always.awl");
    View().OnLoadProgram();
    EXPECT_EQ(files.FileRequests().back().initialFolder, examples);
    EXPECT_EQ(Plc().Program.RawRow(1).Text(), "LD     SM0.0");

    // The data block's and the configuration's dialogs do the same.
    boxes.Push(IDYES);
    PushLoadChoice({ IDC_LOAD_LOGIC, IDC_LOAD_DATA });
    files.PushFile("values.db1");
    View().OnLoadProgram();
    EXPECT_EQ(files.FileRequests().back().initialFolder, examples);
    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    files.PushFile("plant.cfg");
    Choose(ID_LOAD_CONFIGURATION);
    EXPECT_EQ(files.FileRequests().back().initialFolder, examples);
    EXPECT_EQ(Plc().CpuType, 224);
    files.PushFile("saved.cfg");
    Choose(ID_SAVE_CONFIGURATION);
    EXPECT_EQ(files.FileRequests().back().initialFolder, examples);
    EXPECT_TRUE(std::filesystem::exists(folder / "examples" / "saved.cfg"));

    EXPECT_EQ(boxes.Shown().size(), 2u); // the two "load a new one?" questions, no failure
    EXPECT_FALSE(std::filesystem::exists(folder / "config.cfg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "examples" / "config.cfg"));
}

namespace {

// Every program under examples/, found when the suite starts.
std::vector<std::string> ExamplePrograms()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QUAREL_EXAMPLES))
        if (entry.path().extension() == ".awl")
            names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

class ExampleTest : public FilesTest, public ::testing::WithParamInterface<std::string> { };

} // namespace

// Each example loads as examples/README.md says (Load Program, "All" ticked, "Microwin V3.2,
// V4.0"), brings its data block and configuration, and stays in RUN.
TEST_P(ExampleTest, LoadsWithAllAndHoldsRun)
{
    const std::filesystem::path stem = std::filesystem::path(Example(GetParam())).replace_extension();
    quarel::files::ConfigurationCells cells {};
    ASSERT_TRUE(quarel::files::ConfigurationFile::Read(stem.string() + ".cfg", 151, cells));
    const SimulatorConfiguration wanted = ConfigurationLine::Parse(cells);

    Start();
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_LOAD_ALL);
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_MICROWIN_32), 1);
        user.Click(IDOK);
    });
    files.PushFile(stem.string() + ".awl");
    ASSERT_TRUE(Choose(ID_LOAD_PROGRAM));
    EXPECT_EQ(BoxTexts(), std::vector<std::string> {});
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
    EXPECT_EQ(Quarel().DataLoadedFlag, 1);
    EXPECT_EQ(Plc().CpuType, wanted.CpuType);

    boxes.Push(IDYES);
    ASSERT_TRUE(Choose(ID_PLC_RUN));
    Ticks(20);
    EXPECT_EQ(BoxTexts(), std::vector<std::string> { "Place CPU in RUN mode?" });
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    EXPECT_EQ(Frame().GetPaneText(1), "RUN");
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, ::testing::ValuesIn(ExamplePrograms()),
    [](const ::testing::TestParamInfo<std::string>& info) {
        std::string name = info.param;
        std::erase(name, '-');
        return name;
    });

// examples/README.md followed as written, from the conveyor pair through the clipboard exchange
// to the ladder examples. What it must say, it says in the program's own words: the tool windows
// by their captions, the buttons by their tooltips, the commands by their menu items.
TEST_F(FilesTest, TheReadmesStepsLeadFromTheConveyorPairToTheLadderExamples)
{
    std::ifstream in(std::string(QUAREL_EXAMPLES) + "/README.md", std::ios::binary);
    const std::string readme { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    const std::size_t ladderExamples = readme.find("## Ladder examples");
    ASSERT_NE(ladderExamples, std::string::npos);
    const std::string before = readme.substr(0, ladderExamples);
    const std::string ladder = readme.substr(ladderExamples);
    // Its words in quotes.
    const auto says = [](const std::string& text, const std::string& words) {
        return text.find('"' + words + '"') != std::string::npos;
    };
    Start();
    LoadAll(Example("conveyor"));
    // The load opens three tool windows over the panel; Escape hides each, View brings it back.
    InputInjector input;
    const std::pair<platform::Window*, int> opened[] = {
        { View().ProgramListing(), ID_VIEW_PROGRAM_AWL },
        { View().LadderWindow(), ID_VIEW_PROGRAM_KOP },
        { View().DataListing(), ID_VIEW_DATA },
    };
    for (const auto& [window, command] : opened) {
        ASSERT_TRUE(window->IsWindowVisible()) << window->GetWindowText();
        EXPECT_TRUE(says(before, window->GetWindowText())) << window->GetWindowText();
        input.KeyDown(*window, platform::VK_ESCAPE, 0, "\x1b");
        EXPECT_FALSE(window->IsWindowVisible()) << window->GetWindowText();
        ASSERT_TRUE(Choose(command));
        EXPECT_TRUE(window->IsWindowVisible()) << window->GetWindowText();
    }
    EXPECT_TRUE(says(before, "V&iew"));

    Choose(ID_INTERCHANGE_IO);
    Ticks(2);
    quarel->Clipboard().WriteText(exchange::WriteMorvaneText({}, true)); // Morvane's "Indítás"
    Ticks(2);
    ASSERT_EQ(Frame().GetPaneText(1), "RUN-Int");
    InputInjector mouse;
    mouse.Click(View(), MouseButton::Left, { 60, 297 }); // I0.0: the inputs are Morvane's
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), 0);
    quarel->Clipboard().WriteText(exchange::WriteMorvaneText({}, false)); // "Leállítás"
    Ticks(2);
    ASSERT_EQ(Frame().GetPaneText(1), "STOP-Int");

    const std::string endButton = ToolbarButtonTooltip(Frame(), 0, ID_END_INTERCHANGE_IO);
    ASSERT_FALSE(endButton.empty());
    EXPECT_TRUE(says(before, endButton)) << endButton;
    EXPECT_FALSE(IsMenuItemEnabled(Frame(), ID_INTERCHANGE_IO));
    ASSERT_TRUE(ClickToolbarButton(Frame(), 0, ID_END_INTERCHANGE_IO));
    Ticks(2);
    // What step 4 says the user then sees.
    EXPECT_EQ(Frame().GetPaneText(1), "STOP");
    EXPECT_TRUE(says(before, "STOP"));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_PLC_STOP));
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_PLC_RUN));
    EXPECT_NE(before.find(R"("&PLC" has "&STOP" ticked)"), std::string::npos);
    EXPECT_TRUE(IsMenuItemEnabled(Frame(), ID_INTERCHANGE_IO));
    EXPECT_NE(before.find(R"("&Interchange Input/Output" can be chosen again)"), std::string::npos);
    mouse.Click(View(), MouseButton::Left, { 60, 297 });
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), 1);

    // Each ladder example in turn: All, RUN, the KOP window with "State Program" pressed.
    EXPECT_NE(before.find(R"("&PLC" > "&STOP")"), std::string::npos);
    const std::string statusButton = ToolbarButtonTooltip(Frame(), 0, ID_STATE_PROGRAM);
    ASSERT_EQ(statusButton, "State Program");
    EXPECT_TRUE(says(ladder, statusButton));
    EXPECT_NE(ladder.find(R"("&PLC" > "&RUN")"), std::string::npos);
    for (const char* example : { "ladder-live", "ladder-tour" }) {
        if (Plc().PlcRunFlag == 1) {
            EXPECT_FALSE(IsMenuItemEnabled(Frame(), ID_LOAD_PROGRAM)) << example;
            boxes.Push(IDYES);
            ASSERT_TRUE(Choose(ID_PLC_STOP));
        }
        ASSERT_TRUE(IsMenuItemEnabled(Frame(), ID_LOAD_PROGRAM)) << example;
        LoadAll(Example(example));
        EXPECT_EQ(Plc().CpuType, 224) << example;
        boxes.Push(IDYES);
        ASSERT_TRUE(Choose(ID_PLC_RUN));
        ASSERT_TRUE(Choose(ID_VIEW_PROGRAM_KOP));
        app.ProcessEvents();
        EXPECT_TRUE(IsActiveWindow(*View().LadderWindow())) << example; // not behind the data listing
        EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_VIEW_PROGRAM_KOP)) << example;
        if (Quarel().ProgramStatusFlag == 0) {
            ASSERT_TRUE(ClickToolbarButton(Frame(), 0, ID_STATE_PROGRAM));
        }
        EXPECT_EQ(Quarel().ProgramStatusFlag, 1) << example;
        Ticks(20);
        EXPECT_EQ(Frame().GetPaneText(1), "RUN") << example;
    }
    const std::string loadAgain = "There is a program being run already\nWould you like to load a new one?";
    EXPECT_EQ(BoxTexts(),
        (std::vector<std::string> { loadAgain, "Place CPU in RUN mode?", "Place CPU in STOP mode?", loadAgain,
            "Place CPU in RUN mode?" }));
    // Each question met on the way is named, by its last line, with the answer it wants.
    for (const std::string& asked : BoxTexts()) {
        const std::string question = '"' + asked.substr(asked.rfind('\n') + 1) + '"';
        const std::size_t at = readme.find(question);
        ASSERT_NE(at, std::string::npos) << question;
        const std::size_t from = at > 40 ? at - 40 : 0;
        EXPECT_NE(readme.substr(from, question.size() + 80).find(R"(answer "Yes")"), std::string::npos)
            << question;
    }
    // Step 4's click makes Quarel active where the tool windows dragged below the switches leave
    // it uncovered.
    EXPECT_NE(before.find("Click Quarel's title bar first"), std::string::npos);
}
