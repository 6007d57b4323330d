/*
 * Arms a polling timer that waits for the toolkit's file dialog to become the active modal widget,
 * then fills it in and accepts it, or cancels it.
 */
#include "platform/testing/ToolkitFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace platform::testing {

void AnswerToolkitFileDialog(std::string typed, int filter, std::vector<std::string>* shownIn)
{
    auto* poll = new QTimer;
    // The lambda keeps its own copies of typed and filter; shownIn is held only as a pointer and
    // must still exist when the dialog comes up.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, typed, filter, shownIn] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Keeps polling every 10 ms until a file dialog is modal; nothing else stops the timer.
        if (!dialog)
            return;
        // Stopped and freed once it acts, so it answers a single dialog.
        poll->stop();
        poll->deleteLater();
        if (shownIn)
            shownIn->push_back(dialog->directory().absolutePath().toStdString());
        // Found by object name; when the dialog has no such field it is cancelled.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (typed.empty() || !name || filter < 0 || filter >= dialog->nameFilters().size()) {
            dialog->reject();
            return;
        }
        dialog->selectNameFilter(dialog->nameFilters().at(filter));
        name->setText(QString::fromStdString(typed));
        static_cast<QDialog*>(dialog)->accept(); // Open or Save, as the button does
    });
    poll->start(10);
}

} // namespace platform::testing
