#pragma once
// The 36 place-element commands: each opens one property dialog with its kind's defaults and,
// on OK, arms PlacementKind with the kind; the next press and release of the left button in
// edit mode places the element. The one table of them also gives their toolbars' buttons, in
// order, and the buttons' pictures.

#include "morvane/scene/IconCanvas.h"
#include "morvane/scene/PropertyDialog.h"

#include <span>
#include <string_view>

namespace morvane::scene {

// What a command does on OK besides arming its kind.
enum class PlaceExtra {
    None,
    PhotoVariant, // buffer column 2400 := 1
    CustomVariant, // buffer column 2400 := 0
    ConveyorDefaultSize, // ConveyorDefaultSizeFlag := 1
    MovingObject, // a colour or filling dialog may follow (by buffer column 2500)
};

struct PlaceCommand {
    int Command = 0; // CommandId::Place...
    std::string_view Tooltip;
    int Toolbar = 0; // resource 538 or 540
    bool GapBefore = false; // a separator before its button on the bar
    int Kind = 0; // the ElementType armed
    PropertyDialog Dialog = PropertyDialog::ToggleSwitch;
    PlaceExtra Extra = PlaceExtra::None;
    IconPainter Icon = nullptr; // the button's picture, 25 x 25 on the button face
};

// In the order of the toolbars' buttons.
std::span<const PlaceCommand> PlaceCommands();
// The entry of a command id; nullptr for any other id.
const PlaceCommand* FindPlaceCommand(int command);

} // namespace morvane::scene
