#include "morvane/window/PropertyDialogRunner.h"

#include "platform/MessageBox.h"

namespace morvane::window {

int RunPropertyDialog(platform::App&, scene::PropertyDialog, scene::MorvaneState& state)
{
    // A dialog's start takes the flag back whatever it then shows.
    state.IsEditingExisting = 0;
    return platform::IDOK;
}

} // namespace morvane::window
