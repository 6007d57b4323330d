#pragma once
// Runs the property dialog of an element kind on ElementEditBuffer: the dialog shows the
// buffer when IsEditingExisting is 1 (and clears the flag), its defaults otherwise; OK writes
// the buffer and gives IDOK, Cancel writes nothing.

#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/PropertyDialog.h"

namespace platform {
class App;
}

namespace morvane::window {

class PropertyDialogRunner {
public:
    virtual int Run(scene::PropertyDialog dialog, scene::MorvaneState& state) = 0;

protected:
    ~PropertyDialogRunner() = default;
};

// The dialogs the program runs (morvane/dialogs).
int RunPropertyDialog(platform::App& app, scene::PropertyDialog dialog, scene::MorvaneState& state);

class ProgramPropertyDialogs final : public PropertyDialogRunner {
public:
    explicit ProgramPropertyDialogs(platform::App& app)
        : app_(app)
    {
    }
    int Run(scene::PropertyDialog dialog, scene::MorvaneState& state) override
    {
        return RunPropertyDialog(app_, dialog, state);
    }

private:
    platform::App& app_;
};

} // namespace morvane::window
