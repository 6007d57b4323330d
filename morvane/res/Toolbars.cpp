#include "morvane/res/MorvaneResources.h"

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/PlaceCommands.h"

#include <vector>

namespace morvane::res {
namespace {

// A bar from its button ids in order, 0 for a separator.
platform::ToolbarTemplate Bar(std::string name, platform::DockSide dock, const std::vector<int>& ids)
{
    // Each bar docks on a row of its own, as the frame docks them one by one.
    platform::ToolbarTemplate bar { std::move(name), {}, dock, true };
    for (const int id : ids)
        bar.buttons.push_back({ id, id ? ButtonPicture(id) : std::string {} });
    return bar;
}

// A bar of place-element buttons, in the placement table's order with its gaps.
platform::ToolbarTemplate PlaceBar(std::string name, int toolbar)
{
    std::vector<int> ids;
    for (const morvane::scene::PlaceCommand& place : morvane::scene::PlaceCommands()) {
        if (place.Toolbar != toolbar)
            continue;
        if (place.GapBefore)
            ids.push_back(0);
        ids.push_back(place.Command);
    }
    return Bar(std::move(name), platform::DockSide::Top, ids);
}

} // namespace

std::string ButtonPicture(int commandId)
{
    return "MorvaneButton" + std::to_string(commandId);
}

std::vector<platform::ToolbarTemplate> Toolbars()
{
    namespace Id = morvane::scene::CommandId;
    using platform::DockSide;
    return {
        Bar("Toolbar128", DockSide::Top,
            { Id::FileNew, Id::FileOpen, Id::FileSave, 0, Id::EditCut, Id::EditCopy, Id::EditPaste, 0,
                Id::EditUndo, Id::EditRedo, 0, Id::RotateLeft, Id::RotateRight, 0, Id::GridOn, Id::GridOff, 0,
                Id::ModeEdit, Id::ModeSimulation, 0, Id::ConnectLogo, Id::ConnectPpi, Id::ConnectS71200,
                Id::ConnectS71500, 0, Id::Run, Id::Stop, 0, Id::DigitalAnalyzer, Id::AnalogAnalyzer, 0,
                Id::AppAbout }),
        PlaceBar("Toolbar538", 538),
        PlaceBar("Toolbar540", 540),
        Bar("Toolbar604", DockSide::Left,
            { Id::Refresh, Id::DrawLine, Id::DrawRectangle, Id::DrawEllipse, Id::DrawFilledRectangle,
                Id::DrawFilledEllipse, Id::DrawFill, Id::DrawColourPick, Id::DrawText }),
        Bar("Toolbar606", DockSide::Right,
            { Id::PaletteBlack, Id::PaletteWhite, Id::PaletteGrey, Id::PaletteLightGrey, Id::PaletteDarkRed,
                Id::PaletteRed, Id::PaletteOlive, Id::PaletteYellow, Id::PaletteGreen, Id::PaletteLightGreen,
                Id::PaletteTeal, Id::PaletteCyan, Id::ChooseColour }),
    };
}

} // namespace morvane::res
