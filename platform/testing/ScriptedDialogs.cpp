#include "platform/testing/ScriptedDialogs.h"

#include "platform/dialogs/Dialog.h"
#include "platform/windows/MessageBox.h"

#include <QCoreApplication>

namespace platform::testing {

void ScriptedDialogs::RunModal(Dialog& dialog, ModalLoop& loop)
{
    shown_.push_back(dialog.GetWindowText());
    // Let the dialog come up on the screen before anyone acts on it.
    QCoreApplication::processEvents();
    if (script_.empty()) {
        ++unscripted_;
        dialog.EndDialog(IDCANCEL);
        return;
    }
    const Script script = std::move(script_.front());
    script_.pop_front();
    DialogDriver driver(dialog, loop);
    script(driver);
    if (!dialog.HasEnded()) {
        ++leftOpen_;
        dialog.EndDialog(IDCANCEL);
    }
}

} // namespace platform::testing
