#include "MorvaneFixture.h"
#include "exchange/IoExchangeText.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SceneEdits.h"
#include "morvane/window/PropertyDialogRunner.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/drawing/Image.h"
#include "platform/testing/ToolkitFileDialog.h"
#include "platform/timers/TimerScheduler.h"
#include "support/FileWriteFailures.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

using namespace morvanetest;
namespace ElementType = morvane::scene::ElementType;
namespace Id = morvane::scene::CommandId;

class SceneFiles : public MorvaneFixture {
protected:
    void SetUp() override { StartQuietly(); }

    std::string ExampleScene() const { return Example("conveyor-line.sim"); }

    void Open(const std::string& path)
    {
        files.PushFile(path);
        ASSERT_TRUE(Frame().SendCommand(Id::FileOpen));
    }
    // Save asks for a name, as for a scene never saved, and writes there.
    void ExpectSaveAsksForAName(const std::string& saved)
    {
        const std::size_t asked = files.FileRequests().size();
        files.PushFile(saved);
        ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
        EXPECT_EQ(files.FileRequests().size(), asked + 1);
        EXPECT_EQ(State().ScenePath, saved);
    }
    // Moves the clock to timer 1's next tick and runs it.
    void Tick()
    {
        clock.AdvanceTo(*app.Timers().DueTime(View(), morvane::window::CMorvaneView::TimerId));
        app.Timers().DispatchDue();
    }
    // Simulation and RUN with Quarel's motor output Q0.0 on for a few ticks, then Edit.
    void RunAWhile()
    {
        ASSERT_TRUE(Frame().SendCommand(Id::ModeSimulation));
        ASSERT_TRUE(Frame().SendCommand(Id::Run));
        exchange::IoImage quarel;
        quarel.OutputBytes[0] = 1;
        for (int tick = 0; tick < 20; ++tick) {
            morvane->Clipboard().WriteText(exchange::WriteQuarelText(quarel));
            Tick();
        }
        ASSERT_TRUE(Frame().SendCommand(Id::ModeEdit));
    }
    void PlaceLamp(const std::string& name)
    {
        morvane::scene::ElementTable& t = State().Elements;
        const int slot = t.ElementCount;
        t.Type.Set(slot, ElementType::Lamp);
        t.Id.Set(slot, slot);
        t.Name.Set(slot, name);
        t.AdvanceCount();
    }
};

TEST_F(SceneFiles, OpenAndSaveAsRoundTripAScene)
{
    const std::string example = ExampleScene();
    const std::string original = ReadFile(example);
    ASSERT_FALSE(original.empty()) << example;

    Open(example);
    const morvane::scene::ElementTable& t = State().Elements;
    EXPECT_EQ(t.ElementCount, 10);
    EXPECT_EQ(t.Name.Get(6), "Belt Q0.0");
    EXPECT_EQ(t.Type.Get(8), ElementType::Caption);
    EXPECT_EQ(t.ParamText.Get(8), "Conveyor line: conveyor.awl in Quarel");
    EXPECT_EQ(State().ScenePath, example);
    EXPECT_EQ(Frame().GetWindowText(), "Morvane - [" + example + "]");
    EXPECT_TRUE(boxes.Shown().empty()); // an empty scene is not asked about

    const auto& request = files.FileRequests().back();
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.initialName, "*.sim");
    EXPECT_EQ(request.filter, "Archivos Morvane (*.sim)|*.sim|Todos los archivos (*.*) |*.*||");
    EXPECT_EQ(request.defaultExtension, "");

    const std::string copy = Path("copy.sim");
    files.PushFile(copy);
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    EXPECT_EQ(ReadFile(copy), original);
    EXPECT_EQ(State().ScenePath, copy);
    EXPECT_EQ(Frame().GetWindowText(), "Morvane - [" + copy + "]");
    EXPECT_FALSE(files.FileRequests().back().open);
    EXPECT_EQ(files.FileRequests().back().initialName, example);

    // Save writes the same path anew: nothing of a longer old file stays behind.
    WriteFile(copy, original + "an old, longer tail");
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    EXPECT_EQ(ReadFile(copy), original);
    boxes.Push(platform::IDYES);
    ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
    Open(copy);
    EXPECT_EQ(State().Elements.ElementCount, 10);
    EXPECT_EQ(State().Elements.Name.Get(9), "");
    EXPECT_EQ(State().Elements.Type.Get(9), ElementType::RectangleOutline);

    // A caption deleted before the next Save leaves nothing of itself in the file.
    State().Elements.Deleted.Set(8, 1);
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    const std::string saved = ReadFile(copy);
    EXPECT_EQ(
        saved, original.substr(0, original.find("*8*1008#")) + original.substr(original.find("*9*1002#")));
    EXPECT_EQ(saved.find("Conveyor line"), std::string::npos);
}

TEST_F(SceneFiles, SaveOfAnUntitledSceneAsksForAName)
{
    PlaceLamp("H1");
    files.PushFileCancel();
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    ASSERT_EQ(files.FileRequests().size(), 1u);
    EXPECT_FALSE(files.FileRequests()[0].open);
    EXPECT_EQ(State().ScenePath, "*.sim");
    EXPECT_EQ(Frame().GetWindowText(), "Morvane");

    const std::string path = Path("lamp.sim");
    files.PushFile(path);
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    EXPECT_EQ(ReadFile(path), "Morvane*  1* 50*0*11#H1*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*$$$");

    // A name typed without an extension is saved as a scene file, which Open lists; so through
    // the toolkit's own dialog too.
    files.PushFile(Path("plant"));
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    EXPECT_EQ(State().ScenePath, Path("plant.sim"));
    EXPECT_EQ(ReadFile(Path("plant.sim")), ReadFile(path));
    EXPECT_FALSE(std::filesystem::exists(Path("plant")));
    app.SetCommonDialogHandler(nullptr);
    platform::testing::AnswerToolkitFileDialog(Path("typed"));
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    app.SetCommonDialogHandler(&files);
    EXPECT_EQ(State().ScenePath, Path("typed.sim"));
    EXPECT_EQ(Frame().GetWindowText(), "Morvane - [" + Path("typed.sim") + "]");
    EXPECT_EQ(ReadFile(Path("typed.sim")), ReadFile(path));
}

TEST_F(SceneFiles, NewAsksFirstAndNoChangesNothing)
{
    PlaceLamp("H1");
    const std::string plant = Path("plant.sim");
    files.PushFile(plant);
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    State().Settings.SceneSpeed = 70;
    State().Settings.BackgroundColour = 6;
    State().Edit.DrawingTool = 2;

    boxes.Push(platform::IDNO);
    ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "Kilépés a dokumentumból!\n\nÚj üres lapot akar létrehozni?");
    EXPECT_EQ(boxes.Shown()[0].Icon, platform::MessageIcon::Stop);
    EXPECT_TRUE(State().Elements.IsLive(0));
    EXPECT_EQ(State().ScenePath, plant);
    EXPECT_EQ(Frame().GetWindowText(), "Morvane - [" + plant + "]");
    EXPECT_EQ(State().Settings.SceneSpeed, 70);
    EXPECT_EQ(State().Settings.BackgroundColour, 6);
    EXPECT_EQ(State().Edit.DrawingTool, 2);
    // Save writes the file the title names, without asking for a name.
    PlaceLamp("H2");
    const std::size_t asked = files.FileRequests().size();
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    EXPECT_EQ(files.FileRequests().size(), asked);
    EXPECT_NE(ReadFile(plant).find("#H2*"), std::string::npos);

    boxes.Push(platform::IDYES);
    State().Edit.DrawingTool = 3;
    ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
    EXPECT_FALSE(State().Elements.HasAnyType());
    EXPECT_EQ(State().Elements.ElementCount, 0);
    EXPECT_EQ(State().Settings.SceneSpeed, 50);
    EXPECT_EQ(State().Settings.BackgroundColour, 1);
    EXPECT_EQ(State().Edit.DrawingTool, 0);
    EXPECT_EQ(Frame().GetWindowText(), "Morvane");
}

// New on a scene without elements asks nothing; after it Save asks for a name, and the title
// names no file.
TEST_F(SceneFiles, NewOnASceneWithoutElementsLeavesItUntitled)
{
    const std::string empty = Path("empty.sim");
    WriteFile(empty, "Morvane*  1* 50$$$");
    for (const bool opened : { true, false }) {
        SCOPED_TRACE(opened ? "an empty scene opened" : "an empty scene saved");
        morvane.reset();
        StartQuietly();
        if (opened) {
            Open(empty);
        } else {
            files.PushFile(empty);
            ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
        }
        ASSERT_EQ(Frame().GetWindowText(), "Morvane - [" + empty + "]");
        const std::size_t shown = boxes.Shown().size();
        ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
        EXPECT_EQ(boxes.Shown().size(), shown);
        EXPECT_EQ(Frame().GetWindowText(), "Morvane");
        PlaceLamp("H1");
        ExpectSaveAsksForAName(Path("new.sim"));
        EXPECT_EQ(ReadFile(empty), "Morvane*  1* 50$$$");
    }
}

TEST_F(SceneFiles, OpeningOverElementsAsksToSaveFirst)
{
    PlaceLamp("H1");
    const std::string example = ExampleScene();

    // Cancel: nothing changes, not even the path.
    boxes.Push(platform::IDCANCEL);
    Open(example);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "Szeretné menteni a betöltés előtt?");
    EXPECT_EQ(boxes.Shown()[0].Caption, "Morvane");
    EXPECT_EQ(boxes.Shown()[0].Buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(boxes.Shown()[0].Icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(State().ScenePath, "*.sim");
    EXPECT_EQ(State().Elements.Name.Get(0), "H1");

    // Yes saves first (through Save As for an untitled scene), then loads.
    const std::string saved = Path("before.sim");
    boxes.Push(platform::IDYES);
    files.PushFile(example);
    files.PushFile(saved);
    ASSERT_TRUE(Frame().SendCommand(Id::FileOpen));
    EXPECT_NE(ReadFile(saved).find("#H1*"), std::string::npos);
    EXPECT_EQ(State().Elements.ElementCount, 10);
    EXPECT_EQ(State().ScenePath, example);

    // A scene holding only removed elements is still asked about.
    State().Elements.Clear();
    State().Elements.Type.Set(5, ElementType::Lamp);
    State().Elements.Deleted.Set(5, 1);
    boxes.Push(platform::IDNO);
    Open(example);
    EXPECT_EQ(boxes.Shown().size(), 3u);
}

TEST_F(SceneFiles, OnlyAnEditSinceTheLastSaveOrOpenIsAskedAbout)
{
    const std::string example = ExampleScene();
    Open(example);
    // Ticks and a run are no edit.
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    RunAWhile();
    Open(example);
    ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(State().Elements.HasAnyType());

    // An edit is asked about by Open, New and Exit, also after a run; Cancel and No keep it.
    Open(example);
    PlaceLamp("H9");
    RunAWhile();
    boxes.Push(platform::IDCANCEL);
    Open(example);
    boxes.Push(platform::IDNO);
    ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
    boxes.Push(platform::IDNO);
    Frame().OnClose();
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].Text, "Szeretné menteni a betöltés előtt?");
    EXPECT_EQ(boxes.Shown()[1].Text, "Kilépés a dokumentumból!\n\nÚj üres lapot akar létrehozni?");
    EXPECT_EQ(boxes.Shown()[2].Text, morvane::window::CMainFrame::ExitQuestion);
    EXPECT_EQ(State().Elements.Name.Get(10), "H9");

    // Saved, it is nothing to ask about.
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    Open(example);
    EXPECT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(State().Elements.Name.Get(10), "H9");
    Frame().OnClose();
    EXPECT_EQ(boxes.Shown().size(), 3u);
    EXPECT_FALSE(Frame().IsWindowVisible());
}

TEST_F(SceneFiles, WhatARunLeavesInTheSceneIsNoEdit)
{
    // A three-way selector turned in RUN stays turned after Szerkesztés, and Save would write
    // it so: still no edit, so Open asks nothing. Exit right after New asks nothing either.
    morvane::scene::ElementTable& t = State().Elements;
    const int slot = t.ElementCount;
    t.Id.Set(slot, slot);
    t.Type.Set(slot, ElementType::SelectorSwitch);
    t.Option.Set(slot, 3);
    t.X1.Set(slot, 40);
    t.Y1.Set(slot, 40);
    t.X2.Set(slot, 80);
    t.Y2.Set(slot, 80);
    t.AdvanceCount();
    files.PushFile(Path("selector.sim"));
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    ASSERT_TRUE(Frame().SendCommand(Id::ModeSimulation));
    ASSERT_TRUE(Frame().SendCommand(Id::Run));
    View().OnRButtonDown(0, { 60, 60 });
    Tick();
    ASSERT_TRUE(Frame().SendCommand(Id::ModeEdit));
    ASSERT_NE(t.Counter.Get(slot), 0);
    ASSERT_NE(morvane::scene::SceneFileText(State()), ReadFile(Path("selector.sim")));

    Open(ExampleScene());
    ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
    Frame().OnClose();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(Frame().IsWindowVisible());
}

TEST_F(SceneFiles, ASaveFirstThatDoesNotHappenStopsTheOpenAndKeepsTheScene)
{
    const std::string plant = Path("plant.sim");
    struct Case {
        const char* what;
        std::string path; // the scene's file before Open
        std::string saveAs; // the Save As dialog's answer; empty: cancelled
        bool fullDisk;
        std::vector<std::string> boxes; // after the question
    };
    const std::vector<Case> cases {
        { "a titled scene on a full disk", plant, "", true,
            { "No se puede guardar el programa de simulación" } },
        { "an untitled scene whose Save As is cancelled", "*.sim", "", false, {} },
        { "an untitled scene saved into a missing folder", "*.sim", Path("gone/plant.sim"), false,
            { "No se puede guardar el programa de simulación" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        morvane.reset();
        StartQuietly();
        WriteFile(plant, "Morvane*  1* 50$$$");
        PlaceLamp("H1");
        State().ScenePath = c.path;
        const std::string title = Frame().GetWindowText();
        const std::size_t asked = boxes.Shown().size();

        files.PushFile(ExampleScene());
        boxes.Push(platform::IDYES);
        if (c.path == "*.sim") {
            if (c.saveAs.empty())
                files.PushFileCancel();
            else
                files.PushFile(c.saveAs);
        }
        {
            std::optional<testsupport::FileSizeLimit> full;
            if (c.fullDisk)
                full.emplace(10);
            ASSERT_TRUE(Frame().SendCommand(Id::FileOpen));
        }
        std::vector<std::string> shown;
        for (std::size_t k = asked; k < boxes.Shown().size(); ++k)
            shown.push_back(boxes.Shown()[k].Text);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "Szeretné menteni a betöltés előtt?");
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()), c.boxes);
        // The scene, its file and its title stay; the other file is not read.
        EXPECT_EQ(State().Elements.ElementCount, 1);
        EXPECT_EQ(State().Elements.Name.Get(0), "H1");
        EXPECT_EQ(State().ScenePath, c.path);
        EXPECT_EQ(Frame().GetWindowText(), title);
        EXPECT_EQ(ReadFile(plant), "Morvane*  1* 50$$$");
    }
}

TEST_F(SceneFiles, AFileWithoutTheHeaderClearsTheScene)
{
    PlaceLamp("H1");
    const std::string foreign = Path("notes.sim");
    WriteFile(foreign, "Quarel 214   2");
    boxes.Push(platform::IDNO);
    Open(foreign);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].Text, "El archivo no es valido");
    EXPECT_FALSE(State().Elements.HasAnyType());
    EXPECT_EQ(State().Settings.SceneSpeed, 50);
    EXPECT_EQ(State().Settings.BackgroundColour, 1);
}

TEST_F(SceneFiles, AnOpenThatReadsNoSceneLeavesWhatNewLeaves)
{
    // What a command leaves, as the state holds it and as the view shows it.
    struct Left {
        int speed = 0;
        int colour = 0;
        int count = 0;
        bool anyType = false;
        std::string path;
        std::string title;
        int tool = 0;
        platform::Image shown;
    };
    const auto left = [&] {
        app.ProcessEvents();
        return Left { State().Settings.SceneSpeed, State().Settings.BackgroundColour,
            State().Elements.ElementCount, State().Elements.HasAnyType(), State().ScenePath,
            Frame().GetWindowText(), State().Edit.DrawingTool, View().Surface() };
    };
    // The example scene, or an empty one, shown at speed 70 on colour 6.
    const auto prepare = [&](bool withScene) {
        if (State().Elements.HasAnyType())
            boxes.Push(withScene ? platform::IDNO : platform::IDYES);
        if (withScene)
            Open(ExampleScene());
        else
            ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
        State().Settings.SceneSpeed = 70;
        State().Settings.BackgroundColour = 6;
        State().BackgroundRepaintFlag = 1;
        View().Invalidate(false);
    };

    const std::string refused = Path("notes.sim");
    WriteFile(refused, "Quarel 214   2");
    const std::string unreadable = Path("folder.sim");
    std::filesystem::create_directory(unreadable);
    const std::string missing = Path("missing.sim");
    const std::string saved = Path("saved.sim");
    for (const bool withScene : { true, false }) {
        prepare(withScene);
        if (withScene)
            boxes.Push(platform::IDYES);
        ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
        const Left afterNew = left();
        for (const std::string& file : { missing, unreadable, refused }) {
            SCOPED_TRACE(file + (withScene ? " over a scene" : " over an empty scene"));
            prepare(withScene);
            const Left before = left();
            ASSERT_FALSE(before.shown == afterNew.shown);
            if (withScene)
                boxes.Push(platform::IDNO);
            Open(file);
            const Left afterOpen = left();
            EXPECT_EQ(afterOpen.speed, afterNew.speed);
            EXPECT_EQ(afterOpen.colour, afterNew.colour);
            EXPECT_EQ(afterOpen.count, afterNew.count);
            EXPECT_EQ(afterOpen.anyType, afterNew.anyType);
            EXPECT_EQ(afterOpen.path, afterNew.path);
            if (withScene) { // New leaves the title of an empty scene; the refused file is never named
                EXPECT_EQ(afterOpen.title, afterNew.title);
            }
            EXPECT_EQ(afterOpen.tool, afterNew.tool);
            EXPECT_TRUE(afterOpen.shown == afterNew.shown) << "the view still shows what Open cleared";

            // The next Save writes New's speed.
            files.PushFile(saved);
            ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
            const std::string speed = withScene ? " 50" : " 70";
            EXPECT_EQ(ReadFile(saved), "Morvane*  1*" + speed + "$$$");
            std::filesystem::remove(saved);
        }
    }
}

TEST_F(SceneFiles, AFileThatOpenRefusesIsNeverSavedOver)
{
    const std::string foreign = Path("notes.sim");
    WriteFile(foreign, "Quarel 214   2");
    const std::string missing = Path("missing.sim");
    const std::string saved = Path("saved.sim");
    for (const std::string& refused : { foreign, missing }) {
        SCOPED_TRACE(refused);
        Open(ExampleScene());
        ASSERT_EQ(Frame().GetWindowText(), "Morvane - [" + ExampleScene() + "]");
        boxes.Push(platform::IDNO);
        Open(refused);
        EXPECT_FALSE(State().Elements.HasAnyType());
        // The title names no file, as after New.
        EXPECT_EQ(Frame().GetWindowText(), "Morvane");
        // Save asks for a name; the refused file keeps what it held.
        ExpectSaveAsksForAName(saved);
    }
    EXPECT_EQ(ReadFile(foreign), "Quarel 214   2");
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SceneFiles, AFileCutShortOpensItsWholeRecordsSaysSoAndIsNeverSavedOver)
{
    const std::string whole = ReadFile(ExampleScene());
    ASSERT_EQ(whole.substr(whole.size() - 3), "$$$");
    const std::size_t boxes5 = whole.find("#Boxes*");
    const std::size_t bin7 = whole.find("*7*26#Bin*");
    ASSERT_NE(boxes5, std::string::npos);
    ASSERT_NE(bin7, std::string::npos);
    struct Case {
        const char* where;
        std::size_t length;
        int kept; // records, and -1 for a header that tells nothing
        std::string lastName;
    };
    const std::vector<Case> cases {
        { "inside the sixth record", boxes5 + 12, 5, "Blinker Q0.2" },
        { "between the seventh and the eighth", bin7 + 1, 7, "Belt Q0.0" },
        { "right before the terminator", whole.size() - 3, 10, "" },
        { "inside the terminator", whole.size() - 1, 10, "" },
        { "inside the header", 14, -1, "" }, // its speed would read 5
    };
    const std::string saved = Path("saved.sim");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string cut = Path("cut.sim");
        const std::string text = whole.substr(0, c.length);
        WriteFile(cut, text);
        // Over a scene of elements, whose title names its file; neither was edited, so
        // neither Open asks to save first.
        Open(ExampleScene());
        ASSERT_EQ(State().Elements.ElementCount, 10);
        const std::size_t shown = boxes.Shown().size();
        Open(cut);
        app.ProcessEvents();

        ASSERT_EQ(boxes.Shown().size(), shown + 1);
        EXPECT_EQ(boxes.Shown().back().Text,
            "El archivo está incompleto: solo se han cargado los elementos completos");
        const morvane::scene::ElementTable& t = State().Elements;
        if (c.kept >= 0) {
            EXPECT_EQ(t.ElementCount, c.kept);
            EXPECT_NE(t.Type.Get(c.kept - 1), 0);
            EXPECT_EQ(t.Name.Get(c.kept - 1), c.lastName);
        } else {
            EXPECT_EQ(t.ElementCount, 0);
            EXPECT_EQ(State().Settings.SceneSpeed, 50) << "New's";
            EXPECT_EQ(State().Settings.BackgroundColour, 1);
        }
        for (int slot = std::max(c.kept, 0); slot < morvane::scene::ElementTable::SlotCount; ++slot)
            ASSERT_EQ(t.Type.Get(slot), 0) << "slot " << slot << " holds nothing of the cut record";
        EXPECT_EQ(State().ScenePath, "*.sim");
        EXPECT_EQ(Frame().GetWindowText(), "Morvane");

        // Save asks for a name and writes there; the cut file keeps what it held.
        ExpectSaveAsksForAName(saved);
        EXPECT_EQ(ReadFile(cut), text);
        if (c.kept == 10) {
            EXPECT_EQ(ReadFile(saved), whole) << "every record was whole";
        }
        std::filesystem::remove(saved);
    }
}

TEST_F(SceneFiles, AFileOfMoreThanAHundredElementsOpensTheFirstHundredSaysSoAndIsNeverSavedOver)
{
    std::string text = "Morvane*  3* 40";
    for (int k = 0; k < 101; ++k)
        text += "*" + std::to_string(k) + "*11#H" + std::to_string(k) + "*" + std::to_string(10 * k) + "*0*"
            + std::to_string(10 * k + 8) + "*8*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*";
    text += "$$$";
    const std::string many = Path("many.sim");
    WriteFile(many, text);
    Open(ExampleScene());
    Open(many); // no question: nothing was edited
    app.ProcessEvents();

    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown().back().Text,
        "El archivo tiene más de 100 elementos: solo se han cargado los 100 primeros");
    const morvane::scene::ElementTable& t = State().Elements;
    for (int slot = 0; slot < morvane::scene::ElementTable::SlotCount; ++slot) {
        ASSERT_TRUE(t.IsLive(slot)) << slot;
        ASSERT_EQ(t.Name.Get(slot), "H" + std::to_string(slot));
    }
    EXPECT_EQ(State().Settings.BackgroundColour, 3);
    EXPECT_EQ(State().Settings.SceneSpeed, 40);
    EXPECT_EQ(State().ScenePath, "*.sim");
    EXPECT_EQ(Frame().GetWindowText(), "Morvane");

    // Save asks for a name and writes the hundred there; the file keeps its 101.
    const std::string saved = Path("saved.sim");
    ExpectSaveAsksForAName(saved);
    EXPECT_EQ(ReadFile(many), text);
    EXPECT_EQ(ReadFile(saved), text.substr(0, text.find("*100*11#")) + "$$$");
}

TEST_F(SceneFiles, FilesThatCannotBeReadOrWrittenSaySo)
{
    State().Edit.DrawingTool = 4;
    Open(Path("missing.sim"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "No se puede abrir el archivo para leer el programa");
    EXPECT_EQ(State().ScenePath, "*.sim"); // the refused name is not the scene's
    EXPECT_EQ(Frame().GetWindowText(), "Morvane");
    EXPECT_EQ(State().Edit.DrawingTool, 0); // disarmed, as by New

    std::filesystem::create_directory(Path("folder.sim"));
    State().ScenePath = Path("folder.sim");
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].Text, "No se puede guardar el programa de simulación");
}

TEST_F(SceneFiles, ASaveAsThatFailsLeavesTheScenesFileAndTitle)
{
    const std::string plant = Path("plant.sim");
    const std::string failed = Path("gone/plant.sim");
    for (const bool titled : { true, false }) {
        SCOPED_TRACE(titled ? "a titled scene" : "an untitled scene");
        morvane.reset();
        StartQuietly();
        std::filesystem::remove(plant);
        PlaceLamp("H1");
        if (titled) {
            files.PushFile(plant);
            ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
        }
        const std::string path = State().ScenePath;
        const std::string title = Frame().GetWindowText();
        ASSERT_EQ(path, titled ? plant : "*.sim");

        files.PushFile(failed);
        ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
        ASSERT_EQ(boxes.Shown().back().Text, "No se puede guardar el programa de simulación");
        EXPECT_EQ(State().ScenePath, path);
        EXPECT_EQ(Frame().GetWindowText(), title);

        // Save writes the file the title names, or asks for a name.
        PlaceLamp("H2");
        const std::size_t asked = files.FileRequests().size();
        if (!titled)
            files.PushFile(plant);
        ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
        EXPECT_EQ(files.FileRequests().size(), asked + (titled ? 0 : 1));
        EXPECT_NE(ReadFile(plant).find("#H2*"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(Path("gone")));
    }
}

// Every name in the folder that is not the file's own and starts with it: a file left beside.
std::vector<std::string> LeftBeside(const std::string& path)
{
    const std::filesystem::path file(path);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name != file.filename().string() && name.find(file.filename().string()) != std::string::npos)
            left.push_back(name);
    }
    return left;
}

TEST_F(SceneFiles, ASaveThatFailsPartWayKeepsTheOldSceneAndSaysSo)
{
    const std::string path = Path("plant.sim");
    PlaceLamp("H1");
    State().ScenePath = path;
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    const std::string old = ReadFile(path);
    ASSERT_FALSE(old.empty());

    for (int k = 2; k <= 30; ++k)
        PlaceLamp("H" + std::to_string(k));
    {
        // The disk takes a little more than the old scene, not the new one.
        testsupport::FileSizeLimit full(old.size() + 100);
        ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "No se puede guardar el programa de simulación");
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(LeftBeside(path), std::vector<std::string> {});
    EXPECT_EQ(State().ScenePath, path);

    // With room again the same Save writes the whole scene.
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(ReadFile(path).find("#H30*"), std::string::npos);
}

TEST_F(SceneFiles, SaveIntoAMissingOrReadOnlyFolderSaysSoAndKeepsTheOldScene)
{
    PlaceLamp("H1");
    State().ScenePath = Path("gone/plant.sim");
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "No se puede guardar el programa de simulación");
    EXPECT_FALSE(std::filesystem::exists(Path("gone")));

    // Save As over a scene in a folder made read-only: the old scene stays as it was, and the
    // user is told.
    std::filesystem::create_directory(Path("locked"));
    const std::string old = Path("locked/plant.sim");
    WriteFile(old, "Morvane*  1* 50*$$$");
    std::filesystem::permissions(
        Path("locked"), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    // Writable again at the end, so the scratch folder can be removed.
    struct Unlock {
        std::string folder;
        ~Unlock()
        {
            std::error_code ignored;
            std::filesystem::permissions(
                folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ignored);
        }
    } unlock { Path("locked") };
    testsupport::ObeyFilePermissions obey;
    if (!obey.Ok())
        GTEST_SKIP() << "the permissions cannot be made to hold for this test";
    files.PushFile(old);
    boxes.Push(platform::IDYES); // to replace it
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[2].Text, "No se puede guardar el programa de simulación");
    EXPECT_EQ(ReadFile(old), "Morvane*  1* 50*$$$");
    EXPECT_EQ(LeftBeside(old), std::vector<std::string> {});
    EXPECT_EQ(Frame().GetWindowText(), "Morvane"); // the title names no scene saved
}

TEST_F(SceneFiles, TextInTheOldCodePageReadsAsItsLetters)
{
    // "Szelep ő" with the letter as one byte of code page 1250.
    const std::string path = Path("old.sim");
    WriteFile(path, "Morvane*  1* 50*0*23#Szelep \xF5*10*10*40*50*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*$$$");
    Open(path);
    EXPECT_EQ(State().Elements.Name.Get(0), "Szelep ő");
    // It is saved back as UTF-8.
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    EXPECT_NE(ReadFile(path).find("#Szelep \xC5\x91*"), std::string::npos);
}

// New; a photo from folder A; a LED; Save As into folder B; New; Open the scene from B: the photo
// is not beside the scene, and its element is kept as it was read; the box names the folder it
// was looked for in, where the user may copy it.
TEST_F(SceneFiles, APictureNotFoundOnOpenKeepsItsElementAndSaveWritesItBack)
{
    using platform::testing::MouseButton;
    platform::testing::InputInjector input;
    std::filesystem::create_directories(Path("a"));
    std::filesystem::create_directories(Path("b"));
    WriteFile(Path("a/photo.bmp"), SmallBmp(4, 4, 0, 0, 255));
    // Chosen in folder a, as the picture dialog leaves it: the name alone, the folder current.
    std::filesystem::current_path(Path("a"));
    properties.Push([](morvane::scene::MorvaneState& state) {
        state.EditBuffer.FileText = "photo.bmp";
        return platform::IDOK;
    });
    ASSERT_TRUE(Frame().SendCommand(Id::PlacePicture));
    input.MouseDown(View(), MouseButton::Left, { 100, 100 });
    input.MouseMove(View(), { 160, 150 }, platform::MK_LBUTTON);
    input.MouseUp(View(), MouseButton::Left, { 160, 150 });
    properties.PushOk();
    ASSERT_TRUE(Frame().SendCommand(Id::PlaceLamp));
    input.Click(View(), MouseButton::Left, { 300, 100 });
    const morvane::scene::ElementTable& t = State().Elements;
    ASSERT_EQ(t.Type.Get(0), ElementType::Picture);
    ASSERT_EQ(t.Type.Get(1), ElementType::Lamp);
    const std::string scene = Path("b/plant.sim");
    files.PushFile(scene);
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    const std::string saved = ReadFile(scene);
    ASSERT_NE(saved.find("#photo.bmp#*0*"), std::string::npos) << saved;

    // Saved, the scene goes without a question.
    ASSERT_TRUE(Frame().SendCommand(Id::FileNew));
    files.PushFile(scene);
    ASSERT_TRUE(Frame().SendCommand(Id::FileOpen));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "No se puede abrir el archivo \"photo.bmp\"\nBuscado en:\n" + Path("b"));
    ASSERT_EQ(t.Type.Get(0), ElementType::Picture);
    EXPECT_EQ(t.FileText.Get(0), "photo.bmp");
    EXPECT_EQ(t.Type.Get(1), ElementType::Lamp);
    EXPECT_EQ(Frame().GetWindowText(), "Morvane - [" + scene + "]");

    // An empty frame where the picture was.
    app.ProcessEvents();
    const platform::Image& shown = View().Surface();
    const int x1 = t.X1.Get(0), y1 = t.Y1.Get(0), x2 = t.X2.Get(0), y2 = t.Y2.Get(0);
    EXPECT_EQ(shown.Pixel(x1, (y1 + y2) / 2), platform::Rgb(128, 128, 128));
    EXPECT_EQ(shown.Pixel(x2 - 1, (y1 + y2) / 2), platform::Rgb(128, 128, 128));
    EXPECT_EQ(shown.Pixel((x1 + x2) / 2, (y1 + y2) / 2), platform::White);

    // Save writes its record back as it was read (its picture index is this run's).
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    std::string again = saved;
    again.replace(again.find("#photo.bmp#*0*"), 14, "#photo.bmp#*1*");
    EXPECT_EQ(ReadFile(scene), again);

    // It is chosen, moved, copied, pasted, edited and deleted as any element; an edit whose
    // picture is still missing changes nothing.
    const platform::Point middle { (x1 + x2) / 2, (y1 + y2) / 2 };
    input.Click(View(), MouseButton::Left, middle);
    ASSERT_EQ(State().Edit.Selection.OneSelectedFlag, 1);
    ASSERT_EQ(State().Edit.Selection.SelectedSlot, 0);
    input.KeyDown(View(), platform::VK_RIGHT);
    input.KeyUp(View(), platform::VK_RIGHT);
    EXPECT_EQ(t.X1.Get(0), x1 + 1);
    ASSERT_TRUE(Frame().SendCommand(Id::EditCopy));
    ASSERT_TRUE(Frame().SendCommand(Id::EditPaste));
    EXPECT_EQ(t.Type.Get(2), ElementType::Picture);
    EXPECT_NE(t.Aux5.Get(2), t.Aux5.Get(0));
    properties.PushOk();
    input.DoubleClick(View(), MouseButton::Left, { middle.x + 1, middle.y });
    EXPECT_EQ(boxes.Shown().back().Text, "No se puede abrir el archivo \"photo.bmp\"");
    EXPECT_EQ(t.Type.Get(0), ElementType::Picture);
    EXPECT_EQ(t.FileText.Get(0), "photo.bmp");
    input.Click(View(), MouseButton::Left, { middle.x + 1, middle.y });
    input.KeyDown(View(), platform::VK_DELETE);
    input.KeyUp(View(), platform::VK_DELETE);
    EXPECT_FALSE(t.IsLive(0));
    app.ProcessEvents();

    // Once the picture is beside the scene, it is found there.
    std::filesystem::copy_file(Path("a/photo.bmp"), Path("b/photo.bmp"));
    const std::size_t before = boxes.Shown().size();
    boxes.Push(platform::IDNO);
    files.PushFile(scene);
    ASSERT_TRUE(Frame().SendCommand(Id::FileOpen));
    EXPECT_EQ(boxes.Shown().size(), before + 1) << "only the question to save first";
    app.ProcessEvents();
    EXPECT_EQ(View().Surface().Pixel(middle.x, middle.y), platform::Rgb(0, 0, 255));
}

// Every picture element of an opened scene stays, whatever became of its picture: a picture that
// is no bitmap says so by its name, one named by a full path that has gone is looked for beside
// the scene and, found in neither, names both folders, one with no name says so once, and Save
// writes the file back as it was read.
TEST_F(SceneFiles, OpenDecodesPicturesAndKeepsTheElementsWhosePictureIsBadOrGone)
{
    const std::string good = SmallBmp(4, 4, 0, 0, 255);
    std::filesystem::create_directories(Path("scene"));
    WriteFile(Path("good.bmp"), good);
    WriteFile(Path("cut.bmp"), good.substr(0, 60));
    WriteFile(Path("text.bmp"), "just a text\n");
    WriteFile(Path("scene/moved.bmp"), SmallBmp(4, 4, 255, 0, 0));
    int records = 0;
    // Its id and picture index are its slot's, as Save writes them.
    const auto photo = [&](const std::string& name, const std::string& file, int x) {
        const std::string slot = std::to_string(records++);
        return "*" + slot + "*14#" + name + "*" + std::to_string(x) + "*100*" + std::to_string(x + 40)
            + "*140*0*0*0*0*0*0*0*0*0*0*0*1*0*0##" + file + "#*" + slot + "*0*";
    };
    const std::string path = Path("scene/photos.sim");
    std::string text = "Morvane*  1* 50";
    text += photo("Good", Path("good.bmp"), 100);
    text += photo("Cut", Path("cut.bmp"), 200);
    text += photo("Text", Path("text.bmp"), 300);
    text += photo("Moved", Path("gone/moved.bmp"), 400);
    text += photo("Unnamed", "", 500);
    text += photo("Lost", Path("gone/lost.bmp"), 600);
    text += "$$$";
    WriteFile(path, text);
    Open(path);
    std::vector<std::string> texts;
    for (const auto& box : boxes.Shown())
        texts.push_back(box.Text);
    EXPECT_EQ(texts,
        (std::vector<std::string> { "Error al leer el fichero .bmp",
            "No se puede leer el archivo \"" + Path("cut.bmp") + "\"",
            "Tipo del fichero no válido. Debe ser BM",
            "No se puede leer el archivo \"" + Path("text.bmp") + "\"", "No se puede abrir el archivo",
            "No se puede abrir el archivo \"" + Path("gone/lost.bmp") + "\"\nBuscado en:\n" + Path("gone")
                + "\n" + Path("scene") }));
    const morvane::scene::ElementTable& t = State().Elements;
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(t.Type.Get(slot), ElementType::Picture) << slot;
        EXPECT_EQ(t.Aux5.Get(slot), slot);
    }
    EXPECT_EQ(t.FileText.Get(3), Path("gone/moved.bmp"));

    // The good one and the moved one show, stretched over their rectangles; the bad ones are
    // empty frames.
    app.ProcessEvents();
    const platform::Image& shown = View().Surface();
    EXPECT_EQ(shown.Pixel(120, 120), platform::Rgb(0, 0, 255));
    EXPECT_EQ(shown.Pixel(420, 120), platform::Rgb(255, 0, 0));
    for (const int x : { 200, 300 }) {
        EXPECT_EQ(shown.Pixel(x, 120), platform::Rgb(128, 128, 128)) << x;
        EXPECT_EQ(shown.Pixel(x + 20, 120), platform::White) << x;
    }

    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    EXPECT_EQ(ReadFile(path), text);
}

// Pictures stay where they were loaded from: after Save As into another folder (which the file
// dialog makes current) a photo and a custom element take OK with their pictures unchanged, a
// picture chosen anew replaces its own alone, also one of the same name from another folder, and
// a file that cannot be opened is named.
TEST_F(SceneFiles, AnEditKeepsThePicturesShownWhateverFolderIsCurrent)
{
    using platform::testing::DialogDriver;
    using platform::testing::MouseButton;
    namespace I = morvane::res::PictureIds;
    platform::testing::InputInjector input;
    for (const char* sub : { "a", "b", "c" })
        std::filesystem::create_directories(Path(sub));
    WriteFile(Path("a/red.bmp"), SmallBmp(4, 4, 255, 0, 0));
    WriteFile(Path("a/blue.bmp"), SmallBmp(4, 4, 0, 0, 255));
    WriteFile(Path("c/green.bmp"), SmallBmp(4, 4, 0, 255, 0));
    WriteFile(Path("c/red.bmp"), SmallBmp(4, 4, 255, 255, 0));
    const std::string scene = Path("a/plant.sim");
    WriteFile(scene,
        "Morvane*  1* 50"
        "*0*14#Photo*100*100*140*140*0*0*0*0*0*0*0*0*0*0*0*1*0*0##red.bmp#*0*0*"
        "*1*14#Custom*200*100*240*140*1*0*0*0*0*0*0*0*0*0*0*0*0*0##red.bmp#blue.bmp*1*0*"
        "*2*14#Gone*300*100*340*140*0*0*0*0*0*0*0*0*0*0*0*1*0*0##gone.bmp#*2*0*$$$");
    std::filesystem::current_path(Path("a"));
    Open(scene);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    boxes = {};
    files.PushFile(Path("b/plant.sim"));
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    ASSERT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), Path("b")));
    const morvane::scene::ElementTable& t = State().Elements;
    const morvane::scene::PictureStore& store = State().Pictures;
    const auto blue = store.Second(t.Aux5.Get(1));
    ASSERT_TRUE(blue);

    morvane::window::ProgramPropertyDialogs shownToTheUser(app);
    View().SetPropertyDialogs(&shownToTheUser);
    const auto pixel = [&](int x, int y) {
        app.ProcessEvents();
        return View().Surface().Pixel(x, y);
    };
    dialogs.Push([](DialogDriver& user) { user.Click(platform::IDOK); });
    input.DoubleClick(View(), MouseButton::Left, { 120, 120 });
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    EXPECT_EQ(pixel(120, 120), platform::Rgb(255, 0, 0));

    // The first picture of the element at `p` chosen anew, and OK.
    const auto chooseFirst = [&](const std::string& file, platform::Point p) {
        files.PushFile(file);
        dialogs.Push([](DialogDriver& user) {
            user.Click(I::Browse1);
            user.Click(platform::IDOK);
        });
        input.DoubleClick(View(), MouseButton::Left, p);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(dialogs.LeftOpen(), 0);
    };

    // The first picture chosen anew in folder c; the second kept.
    chooseFirst(Path("c/green.bmp"), { 220, 120 });
    EXPECT_EQ(t.FileText.Get(1), "green.bmp");
    EXPECT_EQ(t.FileText2.Get(1), "blue.bmp");
    EXPECT_EQ(pixel(220, 120), platform::Rgb(0, 255, 0));
    EXPECT_EQ(store.Second(t.Aux5.Get(1)), blue);
    EXPECT_EQ(pixel(120, 120), platform::Rgb(255, 0, 0));

    // A picture of the photo's name chosen in another folder is that folder's.
    chooseFirst(Path("c/red.bmp"), { 120, 120 });
    EXPECT_EQ(t.FileText.Get(0), "red.bmp");
    EXPECT_EQ(pixel(120, 120), platform::Rgb(255, 255, 0));

    // A picture not found on Open is looked for at OK where its name leads now, and the box
    // names that file.
    dialogs.Push([](DialogDriver& user) {
        user.Click(platform::IDOK);
        user.Click(platform::IDCANCEL);
    });
    input.DoubleClick(View(), MouseButton::Left, { 320, 120 });
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    std::vector<std::string> texts;
    for (const auto& box : boxes.Shown())
        texts.push_back(box.Text);
    EXPECT_EQ(
        texts, std::vector<std::string> { "No se puede abrir el fichero \"" + Path("c/gone.bmp") + "\"" });
    EXPECT_EQ(t.FileText.Get(2), "gone.bmp");
    View().SetPropertyDialogs(&properties);
}

// A custom element of red and green on Q3.5, then a photo of red alone, through the dialogs the
// user sees: the photo's record holds no bit and no second picture, also after both are edited,
// the custom element first.
TEST_F(SceneFiles, APictureElementsRecordHoldsWhatItsOwnDialogSet)
{
    using platform::testing::DialogDriver;
    using platform::testing::MouseButton;
    namespace I = morvane::res::PictureIds;
    platform::testing::InputInjector input;
    WriteFile(Path("red.bmp"), SmallBmp(4, 4, 255, 0, 0));
    WriteFile(Path("green.bmp"), SmallBmp(4, 4, 0, 255, 0));
    State().Edit.GridSnapOff = 1;
    morvane::window::ProgramPropertyDialogs shownToTheUser(app);
    View().SetPropertyDialogs(&shownToTheUser);
    const auto place = [&](int command, platform::Point from) {
        ASSERT_TRUE(Frame().SendCommand(command));
        ASSERT_EQ(dialogs.LeftOpen(), 0);
        input.MouseDown(View(), MouseButton::Left, from);
        input.MouseMove(View(), { from.x + 40, from.y + 40 }, platform::MK_LBUTTON);
        input.MouseUp(View(), MouseButton::Left, { from.x + 40, from.y + 40 });
    };
    files.PushFile(Path("red.bmp"));
    files.PushFile(Path("green.bmp"));
    dialogs.Push([](DialogDriver& user) {
        user.Click(I::Browse1);
        user.Click(I::Browse2);
        user.Type(I::Byte, "3");
        user.Type(I::Bit, "5");
        user.Click(platform::IDOK);
    });
    place(Id::PlaceCustomElement, { 100, 100 });
    files.PushFile(Path("red.bmp"));
    dialogs.Push([](DialogDriver& user) {
        user.Click(I::Browse1);
        user.Click(platform::IDOK);
    });
    place(Id::PlacePicture, { 200, 100 });
    ASSERT_EQ(State().Elements.ElementCount, 2);
    const std::string scene = Path("plant.sim");
    const std::string records
        = "Morvane*  1* 50"
          "*0*14#Egyéni*100*100*140*140*1*3*0*5*0*0*0*0*0*0*0*0*0*0##red.bmp#green.bmp*0*0*"
          "*1*14#Fotó*200*100*240*140*0*0*0*0*0*0*0*0*0*0*0*1*0*0##red.bmp#*1*0*$$$";
    files.PushFile(scene);
    ASSERT_TRUE(Frame().SendCommand(Id::FileSaveAs));
    EXPECT_EQ(ReadFile(scene), records);

    for (const platform::Point p : { platform::Point { 120, 120 }, platform::Point { 220, 120 } }) {
        input.Click(View(), MouseButton::Left, p);
        dialogs.Push([](DialogDriver& user) { user.Click(platform::IDOK); });
        input.DoubleClick(View(), MouseButton::Left, p);
        ASSERT_EQ(dialogs.LeftOpen(), 0);
    }
    ASSERT_TRUE(Frame().SendCommand(Id::FileSave));
    EXPECT_EQ(ReadFile(scene), records);
    EXPECT_TRUE(boxes.Shown().empty());
    View().SetPropertyDialogs(&properties);
}
