#include "morvane/scene/ModeCommands.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/SceneEdits.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace morvane::scene;

namespace {

struct RecordingHost : ModeHost {
    std::map<int, std::string> panes;
    int clipboardEmptied = 0;
    std::vector<bool> invalidated; // erase flags
    int beeps = 0;

    void SetPaneText(int pane, std::string_view text) override { panes[pane] = std::string(text); }
    void EmptyClipboard() override { ++clipboardEmptied; }
    void InvalidateView(bool erase) override { invalidated.push_back(erase); }
    void Beep() override { ++beeps; }
};

struct RecordingLinks : ModeLinks {
    bool opens = true;
    bool runConfirmed = true;
    std::vector<std::string> calls;

    bool OpenSerialPort(MorvaneState&) override
    {
        calls.push_back("open serial");
        return opens;
    }
    bool ConnectEthernet(EthernetPlc plc, MorvaneState&) override
    {
        calls.push_back("connect " + std::to_string(static_cast<int>(plc)));
        return opens;
    }
    void PpiEndSession(MorvaneState&) override { calls.push_back("end session"); }
    void CloseSerialPort() override { calls.push_back("close serial"); }
    void CloseSocket() override { calls.push_back("close socket"); }
    bool Run(MorvaneState& state) override
    {
        calls.push_back("run step " + std::to_string(state.Links.PpiStep) + " run "
            + std::to_string(state.Links.PpiRunRequest) + " stop "
            + std::to_string(state.Links.PpiStopRequest));
        return runConfirmed;
    }
    void Stop(MorvaneState& state) override
    {
        calls.push_back("stop step " + std::to_string(state.Links.PpiStep) + " run "
            + std::to_string(state.Links.PpiRunRequest) + " stop "
            + std::to_string(state.Links.PpiStopRequest));
    }
    void ResetS5Memory() override { calls.push_back("reset s5"); }
};

class Modes : public ::testing::Test {
protected:
    MorvaneState state;
    RecordingHost host;
    RecordingLinks links;
    ModeCommands modes { state, host, links };

    // A live element in the next slot; gives its slot.
    int Add(int type, int byte = 0, int bit = 0)
    {
        ElementTable& t = state.Elements;
        const int slot = t.ElementCount;
        t.Type.Set(slot, type);
        t.Id.Set(slot, slot);
        t.Byte.Set(slot, byte);
        t.Bit.Set(slot, bit);
        t.X1.Set(slot, 10 * slot);
        t.Y1.Set(slot, 20);
        t.X2.Set(slot, 10 * slot + 30);
        t.Y2.Set(slot, 50);
        t.AdvanceCount();
        return slot;
    }
    int In(int byte, int bit) const { return state.Io.InputBitImage.Get(byte, bit); }
    const ElementTable& T() const { return state.Elements; }
};

} // namespace

TEST_F(Modes, EnteringARunModePutsEveryKindAtRest)
{
    ElementTable& t = state.Elements;
    Add(ElementType::ToggleSwitch, 0, 0);
    const int closedButton = Add(ElementType::PushButton, 0, 1);
    t.Option.Set(closedButton, 1);
    const int selector = Add(ElementType::SelectorSwitch, 1, 7); // three inputs: 1.7, 2.0, 2.1
    t.Option.Set(selector, 3);
    t.Counter.Set(selector, 2);
    const int cylinder = Add(ElementType::Actuator);
    t.Variant.Set(cylinder, 11);
    t.Counter.Set(cylinder, 40);
    t.RetractLatch.Set(cylinder, 1);
    struct Rest {
        int subtype, stroke;
    };
    const std::vector<Rest> extended { { 21, 110 }, { 25, 110 }, { 33, 350 }, { 220, 90 }, { 240, 170 } };
    std::vector<int> restingOut;
    for (const Rest& r : extended) {
        restingOut.push_back(Add(ElementType::Actuator));
        t.Variant.Set(restingOut.back(), r.subtype);
    }
    const int conveyor = Add(ElementType::Conveyor);
    t.Counter.Set(conveyor, 7);
    const int door = Add(ElementType::Door);
    t.Orientation.Set(door, 3); // closed input 3.4
    t.Variant.Set(door, 4);
    t.Shape.Set(door, 3); // open input 3.5
    t.Option.Set(door, 5);
    t.Counter.Set(door, 60);
    t.Aux5.Set(door, 9);
    const int feeder = Add(ElementType::Feeder);
    t.Option.Set(feeder, 1);
    const int lift = Add(ElementType::Lift);
    t.Counter.Set(lift, 300);
    t.LiftDoorPosition.Set(lift, 12);
    const int removed = Add(ElementType::Conveyor);
    t.Counter.Set(removed, 5);
    t.Deleted.Set(removed, 1);
    state.Io.InputBitImage.Set(0, 0, 1);
    state.Io.InputBitImage.Set(2, 0, 1);
    state.Io.InputBitImage.Set(3, 5, 1);
    state.Workpieces.WpKind.Set(4, 2);
    state.Edit.DrawingTool = 3;
    state.Edit.Selection.OneSelectedFlag = 1;
    state.Edit.Selection.GroupFlag = 1;

    modes.OnModeSimulation();

    EXPECT_EQ(In(0, 0), 0) << "normally open switch";
    EXPECT_EQ(In(0, 1), 1) << "normally closed button";
    EXPECT_EQ(T().Counter.Get(selector), 0);
    EXPECT_EQ(In(1, 7), 1);
    EXPECT_EQ(In(2, 0), 0);
    EXPECT_EQ(In(2, 1), 0);
    EXPECT_EQ(T().Counter.Get(cylinder), 0);
    EXPECT_EQ(T().RetractLatch.Get(cylinder), 0);
    EXPECT_EQ(T().ExtendLatch.Get(cylinder), 0);
    for (std::size_t i = 0; i < extended.size(); ++i) {
        EXPECT_EQ(T().Counter.Get(restingOut[i]), extended[i].stroke) << extended[i].subtype;
        EXPECT_EQ(T().ExtendLatch.Get(restingOut[i]), 1) << extended[i].subtype;
    }
    EXPECT_EQ(T().Counter.Get(conveyor), 0);
    EXPECT_EQ(In(3, 4), 1) << "door closed";
    EXPECT_EQ(In(3, 5), 0) << "door not open";
    EXPECT_EQ(T().Counter.Get(door), 0);
    EXPECT_EQ(T().Area.Get(door), 1);
    EXPECT_EQ(T().Aux5.Get(door), 0);
    EXPECT_EQ(T().Option.Get(feeder), 0);
    EXPECT_EQ(T().Counter.Get(lift), 0);
    EXPECT_EQ(T().LiftDoorPosition.Get(lift), 0);
    EXPECT_EQ(T().Counter.Get(removed), 5) << "a deleted slot is skipped";
    EXPECT_EQ(state.Workpieces.WpKind.Get(4), WorkpieceTable::EmptyKind);
    EXPECT_EQ(state.Modes.EditModeFlag, 0);
    EXPECT_EQ(state.Modes.SimulationModeFlag, 1);
    EXPECT_EQ(state.Edit.DrawingTool, 0);
    EXPECT_EQ(state.Edit.Selection.OneSelectedFlag, 0);
    EXPECT_EQ(state.Edit.Selection.GroupFlag, 0);
    EXPECT_EQ(state.Links.S5RestartFlag, 1);
    EXPECT_EQ(host.panes[ModePane], "Szimuláció");
    EXPECT_EQ(host.clipboardEmptied, 1);
}

TEST_F(Modes, WhileTheSerialLinkIsDownReconnectingKeepsInputsAndStrokes)
{
    ElementTable& t = state.Elements;
    const int button = Add(ElementType::PushButton, 0, 1);
    t.Option.Set(button, 1);
    const int cylinder = Add(ElementType::Actuator);
    t.Variant.Set(cylinder, 13);
    t.Counter.Set(cylinder, 40);
    const int singleActing = Add(ElementType::Actuator);
    t.Variant.Set(singleActing, 23);
    t.Counter.Set(singleActing, 40);
    state.Links.LinkErrorFlag = 1;
    state.Links.LinkReopenFlag = 1;

    modes.OnConnectPpi();

    EXPECT_EQ(In(0, 1), 0);
    EXPECT_EQ(T().Counter.Get(cylinder), 40);
    EXPECT_EQ(T().Counter.Get(singleActing), 110) << "the rest stroke is set whatever the link";
    EXPECT_EQ(state.Links.LinkReopenFlag, 0);
    EXPECT_EQ(state.BackgroundRepaintFlag, 0);
    EXPECT_EQ(host.panes.count(ModePane), 0u) << "a reopen writes no pane";
}

TEST_F(Modes, EveryWayIntoARunFromEditStartsFromTheInputsTheElementsSet)
{
    struct Case {
        const char* name;
        void (ModeCommands::*command)();
    };
    for (const Case c : { Case { "Simulation", &ModeCommands::OnModeSimulation },
             Case { "S7-200", &ModeCommands::OnConnectPpi }, Case { "LOGO", &ModeCommands::OnConnectLogo },
             Case { "S7-1200", &ModeCommands::OnConnectS71200 },
             Case { "S7-1500", &ModeCommands::OnConnectS71500 } }) {
        MorvaneState fresh;
        ModeCommands commands { fresh, host, links };
        ElementTable& t = fresh.Elements;
        t.Type.Set(0, ElementType::PushButton);
        t.Bit.Set(0, 1);
        t.Option.Set(0, 1); // normally closed on I0.1
        t.AdvanceCount();
        // What a sensor since unticked, an element removed or the scene before left behind.
        PlantIo& io = fresh.Io;
        io.InputBitImage.Set(0, 2, 1);
        io.InputBitImage.Set(5, 3, 1);
        io.InputBitImage.Set(64, 0, 1);
        io.InputByteImage.Set(0, 4);
        io.AnalogInputWords.Set(0, 14742);
        io.AnalogInputWords.Set(64, 9);

        (commands.*c.command)();

        PlantIo expected;
        expected.InputBitImage.Set(0, 1, 1);
        EXPECT_EQ(io.InputBitImage, expected.InputBitImage) << c.name;
        EXPECT_EQ(io.InputByteImage, expected.InputByteImage) << c.name;
        EXPECT_EQ(io.AnalogInputWords, expected.AnalogInputWords) << c.name;
    }
}

TEST_F(Modes, WhatTheModeCommandsDoToTheSceneIsNoEdit)
{
    ElementTable& t = state.Elements;
    const int feeder = Add(ElementType::Feeder);
    t.Option.Set(feeder, 1); // switched off by every mode entry
    const int cylinder = Add(ElementType::Actuator);
    t.Variant.Set(cylinder, 21); // at its rest stroke 110 from the mode entry on
    SceneSaved(state);
    const std::string saved = SceneFileText(state);

    modes.OnModeSimulation();
    modes.OnRun();
    modes.OnModeEdit();
    ASSERT_NE(SceneFileText(state), saved); // Save would write the feeder off
    EXPECT_FALSE(SceneEdited(state));
    // A link that cannot be opened leaves the entry's changes behind in edit mode.
    links.opens = false;
    t.Option.Set(feeder, 1);
    SceneSaved(state);
    modes.OnConnectPpi();
    ASSERT_EQ(state.Modes.EditModeFlag, 1);
    ASSERT_EQ(t.Option.Get(feeder), 0);
    EXPECT_FALSE(SceneEdited(state));

    // An edit before a run is one after it, and also one Edit finds in edit mode.
    Add(ElementType::Lamp);
    modes.OnModeSimulation();
    modes.OnModeEdit();
    EXPECT_TRUE(SceneEdited(state));
    SceneSaved(state);
    t.X1.Set(cylinder, 200);
    modes.OnModeEdit();
    EXPECT_TRUE(SceneEdited(state));
}

TEST_F(Modes, RunSavesTheMovingKindsAndStopAndEditPutThemBack)
{
    ElementTable& t = state.Elements;
    const int cylinder = Add(ElementType::Actuator);
    t.Variant.Set(cylinder, 21);
    const int sensor = Add(ElementType::SlotSensor);
    const int lamp = Add(ElementType::Lamp);
    const int valve = Add(ElementType::Valve);
    t.Aux1.Set(valve, 35);
    t.Speed.Set(valve, 1);

    modes.OnModeSimulation();
    modes.OnRun();
    EXPECT_EQ(state.Modes.RunFlag, 1);
    EXPECT_EQ(host.panes[RunPane], "Run");
    EXPECT_EQ(T().RunSavedFlag.Get(cylinder), 1);
    EXPECT_EQ(T().RunSavedFlag.Get(lamp), 0);
    EXPECT_EQ(T().ExtendLatch.Get(cylinder), 1);
    EXPECT_EQ(T().RunValue.Get(valve), 35);
    EXPECT_EQ(T().Speed.Get(valve), 0);

    // The plant moves things and the valve's flow changes while running.
    const auto moveAll = [&t] {
        for (int slot = 0; slot < t.ElementCount; ++slot) {
            t.X1.Set(slot, t.X1.Get(slot) + 70);
            t.Y2.Set(slot, t.Y2.Get(slot) + 5);
        }
    };
    moveAll();
    t.Counter.Set(cylinder, 80);
    t.Aux1.Set(valve, 99);
    t.Speed.Set(valve, 1);

    modes.OnStop();
    EXPECT_EQ(state.Modes.RunFlag, 0);
    EXPECT_EQ(host.panes[RunPane], "Stop");
    EXPECT_EQ(host.invalidated.back(), true) << "STOP erases";
    EXPECT_EQ(T().X1.Get(cylinder), 0);
    EXPECT_EQ(T().Y2.Get(cylinder), 50);
    EXPECT_EQ(T().X1.Get(sensor), 10);
    EXPECT_EQ(T().X1.Get(lamp), 20 + 70) << "a lamp never moves, so nothing of it is saved";
    EXPECT_EQ(T().Counter.Get(cylinder), 0);
    EXPECT_EQ(T().ExtendLatch.Get(cylinder), 0);
    EXPECT_EQ(T().RunSavedFlag.Get(cylinder), 0);
    EXPECT_EQ(T().Aux1.Get(valve), 35);
    EXPECT_EQ(T().Speed.Get(valve), 0);

    // RUN again, a move, then Edit: the same restore.
    modes.OnRun();
    moveAll();
    modes.OnModeEdit();
    EXPECT_EQ(T().X1.Get(sensor), 10);
    EXPECT_EQ(state.Modes.EditModeFlag, 1);
    EXPECT_EQ(state.Modes.RunFlag, 0);
    EXPECT_EQ(host.panes[ModePane], "Szerkesztés");
    EXPECT_EQ(host.panes[RunPane], "Stop");

    // Edit again finds nothing saved: a rectangle moved in edit mode stays, counters clear.
    t.X1.Set(sensor, 400);
    t.Counter.Set(cylinder, 5);
    modes.OnModeEdit();
    EXPECT_EQ(T().X1.Get(sensor), 400);
    EXPECT_EQ(T().Counter.Get(cylinder), 0);
}

TEST_F(Modes, RunSetsTheContactsAndStopClearsOnlyTheExchangedImages)
{
    const int button = Add(ElementType::PushButton, 2, 3);
    state.Elements.Option.Set(button, 1);
    modes.OnModeSimulation();
    state.Io.InputBitImage.Set(2, 3, 0); // pressed before RUN
    modes.OnRun();
    EXPECT_EQ(In(2, 3), 1) << "a normally closed button reads 1 before the first tick";

    PlantIo& io = state.Io;
    io.InputBitImage.Set(7, 7, 1);
    io.InputBitImage.Set(8, 0, 1);
    io.OutputBitImage.Set(0, 0, 1);
    io.OutputBitImage.Set(9, 1, 1);
    io.InputByteImage.Set(7, 3);
    io.OutputByteImage.Set(0, 4);
    io.AnalogInputWords.Set(30, 1000);
    io.AnalogInputWords.Set(32, 2000);
    io.AnalogOutputWords.Set(0, 500);
    io.AnalogOutputWords.Set(40, 600);
    modes.OnStop();
    EXPECT_EQ(io.InputBitImage.Get(7, 7), 0);
    EXPECT_EQ(io.InputBitImage.Get(8, 0), 1);
    EXPECT_EQ(io.OutputBitImage.Get(0, 0), 0);
    EXPECT_EQ(io.OutputBitImage.Get(9, 1), 1);
    EXPECT_EQ(io.InputByteImage.Get(7), 0);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0);
    EXPECT_EQ(io.AnalogInputWords.Get(30), 0);
    EXPECT_EQ(io.AnalogInputWords.Get(32), 2000);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 0);
    EXPECT_EQ(io.AnalogOutputWords.Get(40), 600);
}

TEST_F(Modes, SimulationAgainRestsTheElementsButKeepsTheRunState)
{
    Add(ElementType::ToggleSwitch, 0, 0);
    modes.OnModeSimulation();
    modes.OnRun();
    state.Io.InputBitImage.Set(0, 0, 1);
    state.Workpieces.WpKind.Set(0, 3);
    modes.OnModeSimulation();
    EXPECT_EQ(state.Modes.RunFlag, 1);
    EXPECT_EQ(In(0, 0), 0);
    EXPECT_EQ(state.Workpieces.WpKind.Get(0), WorkpieceTable::EmptyKind);
    EXPECT_EQ(host.clipboardEmptied, 2);

    // With an S5 program the clipboard is not ours to empty, and RUN clears the program's memory.
    state.Links.S5ProgramFlag = 1;
    state.Io.OutputBitImage.Set(100, 2, 1);
    modes.OnModeSimulation();
    modes.OnRun();
    EXPECT_EQ(host.clipboardEmptied, 2);
    EXPECT_EQ(host.panes[ModePane], "Szimuláció S5");
    EXPECT_EQ(state.Io.OutputBitImage.Get(100, 2), 0);
    EXPECT_EQ(links.calls, (std::vector<std::string> { "reset s5" }));
}

TEST_F(Modes, ConnectCommandsOpenTheirLinkOrFallBackToEditMode)
{
    struct Case {
        const char* what;
        void (ModeCommands::*command)();
        bool opens;
        std::string call;
        std::string modePane;
        LinkKind kind;
    };
    const std::vector<Case> cases {
        { "S7-200", &ModeCommands::OnConnectPpi, true, "open serial", "Sin conexión S7-200", { 1, 0, 0, 0 } },
        { "S7-200 fails", &ModeCommands::OnConnectPpi, false, "open serial", "Sin conexión S7-200", {} },
        { "LOGO", &ModeCommands::OnConnectLogo, true, "connect 0", "Conexión LOGO", { 0, 1, 0, 0 } },
        { "LOGO fails", &ModeCommands::OnConnectLogo, false, "connect 0", "Sin conexión LOGO", {} },
        { "S7-1200", &ModeCommands::OnConnectS71200, true, "connect 1", "Conexión S7-1200", { 0, 0, 1, 0 } },
        { "S7-1500 fails", &ModeCommands::OnConnectS71500, false, "connect 2", "Sin conexión S7-1500", {} },
    };
    for (const Case& c : cases) {
        MorvaneState fresh;
        RecordingHost h;
        RecordingLinks l;
        l.opens = c.opens;
        ModeCommands m(fresh, h, l);
        (m.*c.command)();
        EXPECT_EQ(l.calls, (std::vector<std::string> { c.call })) << c.what;
        EXPECT_EQ(h.panes[ModePane], c.modePane) << c.what;
        const LinkKind& k = fresh.Links.Kind;
        EXPECT_EQ((std::vector<int> { k.LinkPpi, k.LinkLogo, k.LinkS71200, k.LinkS71500 }),
            (std::vector<int> { c.kind.LinkPpi, c.kind.LinkLogo, c.kind.LinkS71200, c.kind.LinkS71500 }))
            << c.what;
        EXPECT_EQ(fresh.Modes.EditModeFlag, c.opens ? 0 : 1) << c.what;
        EXPECT_EQ(fresh.Modes.ConnectionModeFlag, c.opens ? 1 : 0) << c.what;
        EXPECT_EQ(h.panes.count(MessagePane) ? h.panes[MessagePane] : "", c.opens ? "" : "Error comunicación")
            << c.what;
        EXPECT_EQ(h.beeps, !c.opens && c.call == "open serial" ? 1 : 0) << c.what;
        EXPECT_EQ(h.clipboardEmptied, 0) << c.what;
    }
}

TEST_F(Modes, RunAndStopDriveTheConnectedPlcAndEditClosesItsLink)
{
    modes.OnConnectPpi();
    links.calls.clear();
    modes.OnRun();
    EXPECT_EQ(links.calls, (std::vector<std::string> { "run step 1 run 1 stop 0" }));
    EXPECT_EQ(host.panes[MessagePane], "Kommunikáció establecida con el PLC");
    // A PLC that did not confirm the start is not said to be in contact.
    links.runConfirmed = false;
    modes.OnRun();
    EXPECT_EQ(host.panes[MessagePane], "Error comunicación");
    modes.OnStop();
    EXPECT_EQ(links.calls.back(), "stop step 1 run 0 stop 1");
    EXPECT_EQ(state.Links.PpiDoneFlag, 0);

    links.calls.clear();
    modes.OnModeEdit();
    EXPECT_EQ(links.calls, (std::vector<std::string> { "end session", "close serial", "close socket" }));
    EXPECT_EQ(state.Links.PpiRunRequest, 1);
    EXPECT_EQ(state.Links.PpiStopRequest, 1);

    // From a LOGO connection Edit sends nothing on the serial line.
    modes.OnConnectLogo();
    links.calls.clear();
    modes.OnModeEdit();
    EXPECT_EQ(links.calls, (std::vector<std::string> { "close serial", "close socket" }));

    // Simulation from an S7-200 connection ends the serial session first.
    modes.OnConnectPpi();
    links.calls.clear();
    modes.OnModeSimulation();
    EXPECT_EQ(links.calls, (std::vector<std::string> { "end session", "close serial" }));
    EXPECT_EQ(state.Links.Kind.LinkPpi, 0);
}
