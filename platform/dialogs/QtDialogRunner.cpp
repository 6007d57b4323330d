#include "platform/dialogs/QtDialogRunner.h"

#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/DialogBox.h"
#include "platform/dialogs/DialogNative.h"

#include <QEventLoop>

namespace platform::internal {

void QtDialogRunner::RunModal(Dialog& dialog, ModalLoop&)
{
    if (dialog.HasEnded())
        return;
    DialogNative& parts = dialog.DialogParts();
    QEventLoop loop;
    QEventLoop* outer = parts.loop;
    parts.loop = &loop;
    // A box that goes away (its owner closed) ends the run as well.
    QObject::connect(parts.box, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Window timers keep being delivered in here, as in the original's modal loop.
    loop.exec();
    parts.loop = outer;
}

} // namespace platform::internal
