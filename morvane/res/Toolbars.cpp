#include "morvane/res/MorvaneResources.h"

#include "morvane/scene/CommandIds.h"

#include <initializer_list>

namespace morvane::res {
namespace {

// A bar from its button ids in order, 0 for a separator.
platform::ToolbarTemplate Bar(std::string name, platform::DockSide dock, std::initializer_list<int> ids)
{
    // Each bar docks on a row of its own, as the frame docks them one by one.
    platform::ToolbarTemplate bar { std::move(name), {}, dock, true };
    for (const int id : ids)
        bar.buttons.push_back({ id, id ? ButtonPicture(id) : std::string {} });
    return bar;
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
        Bar("Toolbar538", DockSide::Top,
            { 32792, 32793, 32794, 32795, 32796, 0, 32802, 32798, 32799, 32800, 32803, 0, 32804, 32805, 0,
                32806, 32901, 32807, 32808, 0, 32809, 32811 }),
        Bar("Toolbar540", DockSide::Top,
            { 32818, 32813, 32898, 0, 32819, 32814, 32816, 32820, 32893, 0, 32897, 0, 32875, 0, 32877, 32876,
                32878, 32879, 32884, 32899, 0, 32885, 32892 }),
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
