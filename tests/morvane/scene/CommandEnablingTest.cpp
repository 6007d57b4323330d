/*
 * Checks CommandEnabled, which gives an optional bool for a state and command id. An empty result
 * means the command has no rule of its own, and the Enabled helper treats it as enabled. States
 * are built from MorvaneState by flipping mode flags: edit by default, Simulation() for
 * simulation, and ConnectedTo for a connection over one link kind. The tests cover editing
 * commands, mode and connection commands, and the clipboard and grid commands that depend on the
 * selection.
 */
#include "morvane/scene/CommandEnabling.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/PlaceCommands.h"

#include <gtest/gtest.h>

using namespace morvane::scene;
namespace Id = morvane::scene::CommandId;

namespace {

// Mirrors how an empty answer counts: no rule means enabled.
bool Enabled(const MorvaneState& state, int id)
{
    return CommandEnabled(state, id).value_or(true);
}

MorvaneState Simulation()
{
    MorvaneState state;
    state.Modes.EditModeFlag = 0;
    state.Modes.SimulationModeFlag = 1;
    return state;
}

// The member pointer picks which LinkKind field is set to 1, so one helper builds each connection
// state.
MorvaneState ConnectedTo(int LinkKind::*link)
{
    MorvaneState state;
    state.Modes.EditModeFlag = 0;
    state.Modes.ConnectionModeFlag = 1;
    state.Links.Kind.*link = 1;
    return state;
}

} // namespace

TEST(CommandEnabling, EditingCommandsWorkOnlyInEditMode)
{
    const int editing[] = { Id::FileNew, Id::FileOpen, Id::FileSave, Id::FileSaveAs, Id::Settings,
        Id::ImportS5, Id::EditUndo, Id::EditRedo, Id::SelectAll, Id::RotateLeft, Id::RotateRight, Id::Refresh,
        Id::DrawLine, Id::DrawText, Id::DrawColourPick, Id::PaletteBlack, Id::PaletteCyan, Id::ChooseColour,
        Id::PlaceToggleSwitch, Id::PlacePicture, Id::PlaceAluProfile, Id::PlaceBuilding };
    const MorvaneState edit;
    const MorvaneState simulation = Simulation();
    for (const int id : editing) {
        EXPECT_TRUE(Enabled(edit, id)) << id;
        EXPECT_FALSE(Enabled(simulation, id)) << id;
    }
    // Every place command from PlaceCommands() must also be disabled in simulation, not only those
    // listed above.
    for (const PlaceCommand& place : PlaceCommands())
        EXPECT_FALSE(Enabled(simulation, place.Command)) << place.Command;
}

TEST(CommandEnabling, ModeCommandsFollowTheModes)
{
    struct Row {
        const char* mode;
        MorvaneState state;
        bool simulation, ppi, logo, s71200, s71500, run;
    };
    // Each connected state enables only its own connect command and leaves simulation off. Run and
    // Stop are enabled in every mode except edit.
    const Row rows[] = {
        { "edit", MorvaneState {}, true, true, true, true, true, false },
        { "simulation", Simulation(), true, false, false, false, false, true },
        { "S7-200", ConnectedTo(&LinkKind::LinkPpi), false, true, false, false, false, true },
        { "LOGO", ConnectedTo(&LinkKind::LinkLogo), false, false, true, false, false, true },
        { "S7-1500", ConnectedTo(&LinkKind::LinkS71500), false, false, false, false, true, true },
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Enabled(r.state, Id::ModeSimulation), r.simulation) << r.mode;
        EXPECT_EQ(Enabled(r.state, Id::ConnectPpi), r.ppi) << r.mode;
        EXPECT_EQ(Enabled(r.state, Id::ConnectLogo), r.logo) << r.mode;
        EXPECT_EQ(Enabled(r.state, Id::ConnectS71200), r.s71200) << r.mode;
        EXPECT_EQ(Enabled(r.state, Id::ConnectS71500), r.s71500) << r.mode;
        EXPECT_EQ(Enabled(r.state, Id::Run), r.run) << r.mode;
        EXPECT_EQ(Enabled(r.state, Id::Stop), r.run) << r.mode;
        // No rule of their own: always enabled.
        for (const int id :
            { Id::ModeEdit, Id::DigitalAnalyzer, Id::AnalogAnalyzer, Id::AppAbout, Id::AppExit })
            EXPECT_FALSE(CommandEnabled(r.state, id).has_value()) << r.mode << " " << id;
    }
}

TEST(CommandEnabling, ClipboardAndGridCommandsLookAtTheSelection)
{
    MorvaneState state;
    EXPECT_FALSE(Enabled(state, Id::EditCopy));
    EXPECT_FALSE(Enabled(state, Id::EditCut));
    EXPECT_FALSE(Enabled(state, Id::EditPaste));
    // Exactly one of GridOff and GridOn is enabled at a time.
    EXPECT_FALSE(Enabled(state, Id::GridOff) == Enabled(state, Id::GridOn));
    EXPECT_TRUE(Enabled(state, Id::GridOff)); // the grid starts on

    state.Edit.Selection.OneSelectedFlag = 1;
    EXPECT_TRUE(Enabled(state, Id::EditCopy));
    EXPECT_TRUE(Enabled(state, Id::EditCut));

    // The clipboard holds one element: a group is neither cut nor copied, with or without a
    // member caught by the last press.
    state.Edit.Selection.GroupFlag = 1;
    // Element 40 is given a type and a group mark so that a real group member exists.
    state.Elements.Type.Set(40, 1);
    state.Elements.GroupMark.Set(40, 1);
    for (const int caught : { 1, 0 }) {
        state.Edit.Selection.OneSelectedFlag = caught;
        EXPECT_FALSE(Enabled(state, Id::EditCut)) << caught;
        EXPECT_FALSE(Enabled(state, Id::EditCopy)) << caught;
    }

    // Nor is the whole scene, with or without an element caught by the last press, over a group
    // left from before too.
    state.Edit.Selection.SelectAllFlag = 1;
    // Cut stays disabled in all four combinations of a leftover group and a caught element.
    for (const int group : { 1, 0 })
        for (const int caught : { 1, 0 }) {
            state.Edit.Selection.GroupFlag = group;
            state.Edit.Selection.OneSelectedFlag = caught;
            EXPECT_FALSE(Enabled(state, Id::EditCut)) << group << caught;
        }
    state.Edit.Selection.SelectAllFlag = 0;

    // Paste follows the clipboard in every mode.
    state.Clipboard.FilledFlag = 1;
    // In simulation, paste is enabled by the filled clipboard, while cut and the grid commands
    // stay disabled.
    state.Modes.EditModeFlag = 0;
    state.Modes.SimulationModeFlag = 1;
    EXPECT_TRUE(Enabled(state, Id::EditPaste));
    EXPECT_FALSE(Enabled(state, Id::EditCut));
    EXPECT_FALSE(Enabled(state, Id::GridOff));
}
