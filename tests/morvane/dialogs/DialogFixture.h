#pragma once
// A property dialog run on a state of the test's own, with its user acting by script and every
// message box recorded.

#include "morvane/dialogs/PropertyDialogs.h"
#include "morvane/scene/MorvaneState.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace morvanetest {

using platform::testing::DialogDriver;
using Script = std::function<void(DialogDriver&)>;

class DialogFixture : public ::testing::Test {
protected:
    platform::testing::ManualClock clock;
    platform::App app { "Morvane", clock };
    platform::testing::ScriptedMessageBoxes boxes;
    platform::testing::ScriptedDialogs dialogs;
    morvane::scene::MorvaneState state;

    DialogFixture()
    {
        app.SetMessageBoxHandler(&boxes);
        app.SetDialogHandler(&dialogs);
    }
    ~DialogFixture() override
    {
        app.SetMessageBoxHandler(nullptr);
        app.SetDialogHandler(nullptr);
    }

    // Runs a dialog for a new element (or, with `editing`, on the buffer) with the script.
    int Run(morvane::scene::PropertyDialog dialog, Script script, bool editing = false)
    {
        state.IsEditingExisting = editing ? 1 : 0;
        dialogs.Push(std::move(script));
        return morvane::dialogs::RunPropertyDialog(app, dialog, state);
    }
    // Opens the dialog and presses OK at once.
    int RunOk(morvane::scene::PropertyDialog dialog, bool editing = false)
    {
        return Run(
            dialog, [](DialogDriver& user) { user.Click(platform::IDOK); }, editing);
    }

    // The text of every box shown so far.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown())
            texts.push_back(box.Text);
        return texts;
    }

    morvane::scene::ElementEditBuffer& Buffer() { return state.EditBuffer; }
};

// The dialog the script acts on.
inline platform::Window& Dialog(DialogDriver& user)
{
    return user.Target();
}

inline std::string Shown(DialogDriver& user, int id)
{
    return user.Target().GetDlgItemText(id);
}

inline int Checked(DialogDriver& user, int id)
{
    return user.Target().IsDlgButtonChecked(id);
}

} // namespace morvanetest
