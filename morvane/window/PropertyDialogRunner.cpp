#include "morvane/window/PropertyDialogRunner.h"

#include "morvane/dialogs/PropertyDialogs.h"

namespace morvane::window {

int RunPropertyDialog(platform::App& app, scene::PropertyDialog dialog, scene::MorvaneState& state)
{
    return dialogs::RunPropertyDialog(app, dialog, state);
}

} // namespace morvane::window
