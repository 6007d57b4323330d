#include "morvane/scene/CommandEnabling.h"

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/PlaceCommands.h"

#include <algorithm>
#include <array>

namespace morvane::scene {
namespace {

namespace Id = CommandId;

constexpr std::array EditModeCommands { Id::FileNew, Id::FileOpen, Id::FileSave, Id::FileSaveAs, Id::Settings,
    Id::ImportS5, Id::EditUndo, Id::EditRedo, Id::SelectAll, Id::RotateLeft, Id::RotateRight, Id::Refresh,
    Id::DrawLine, Id::DrawRectangle, Id::DrawEllipse, Id::DrawFilledRectangle, Id::DrawFilledEllipse,
    Id::DrawFill, Id::DrawColourPick, Id::DrawText, Id::PaletteBlack, Id::PaletteWhite, Id::PaletteGrey,
    Id::PaletteLightGrey, Id::PaletteDarkRed, Id::PaletteRed, Id::PaletteOlive, Id::PaletteYellow,
    Id::PaletteGreen, Id::PaletteLightGreen, Id::PaletteTeal, Id::PaletteCyan, Id::ChooseColour };

bool EditMode(const MorvaneState& state)
{
    return state.Modes.EditModeFlag == 1;
}

// A rubber-band group: the clipboard holds one element, so neither Copy nor Cut takes it.
bool GroupSelected(const SelectionState& selection)
{
    return selection.GroupFlag == 1 && selection.SelectAllFlag == 0;
}

// A connect command is greyed in simulation mode and while another link is the connection; it
// stays enabled for its own link (reconnect).
bool ConnectEnabled(const MorvaneState& state, bool otherLinkChosen)
{
    if (state.Modes.SimulationModeFlag == 1 || otherLinkChosen)
        return EditMode(state);
    return true;
}

} // namespace

std::optional<bool> CommandEnabled(const MorvaneState& state, int command)
{
    const SelectionState& selection = state.Edit.Selection;
    const LinkKind& link = state.Links.Kind;

    if (std::find(EditModeCommands.begin(), EditModeCommands.end(), command) != EditModeCommands.end()
        || FindPlaceCommand(command))
        return EditMode(state);

    switch (command) {
    case Id::EditCopy:
        return EditMode(state) && selection.OneSelectedFlag == 1 && !GroupSelected(selection);
    case Id::EditCut:
        // Nor the whole scene: Select all is a group too.
        return EditMode(state) && selection.OneSelectedFlag == 1 && !GroupSelected(selection)
            && selection.SelectAllFlag == 0;
    case Id::EditPaste:
        return state.Clipboard.FilledFlag == 1;
    case Id::GridOn:
        return EditMode(state) && state.Edit.GridSnapOff == 1;
    case Id::GridOff:
        return EditMode(state) && state.Edit.GridSnapOff == 0;
    case Id::ModeSimulation:
        return state.Modes.ConnectionModeFlag == 1 ? EditMode(state) : true;
    case Id::ConnectPpi:
        return ConnectEnabled(state, link.LinkLogo == 1 || link.LinkS71200 == 1 || link.LinkS71500 == 1);
    case Id::ConnectLogo:
        return ConnectEnabled(state, link.LinkPpi == 1 || link.LinkS71200 == 1 || link.LinkS71500 == 1);
    case Id::ConnectS71200:
        return ConnectEnabled(state, link.LinkPpi == 1 || link.LinkLogo == 1 || link.LinkS71500 == 1);
    case Id::ConnectS71500:
        return ConnectEnabled(state, link.LinkPpi == 1 || link.LinkLogo == 1 || link.LinkS71200 == 1);
    case Id::Run:
    case Id::Stop:
        return state.Modes.InRunMode();
    default:
        return std::nullopt;
    }
}

} // namespace morvane::scene
