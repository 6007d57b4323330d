#pragma once
// Runs the property dialog of an element kind modally on ElementEditBuffer: it shows the buffer
// when IsEditingExisting is 1 (and clears the flag), its defaults otherwise; OK writes the
// buffer and gives IDOK, Cancel writes nothing and gives IDCANCEL.

#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/PropertyDialog.h"

namespace platform {
class App;
}

namespace morvane::dialogs {

int RunPropertyDialog(platform::App& app, scene::PropertyDialog dialog, scene::MorvaneState& state);

} // namespace morvane::dialogs
