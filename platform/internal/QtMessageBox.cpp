/*
 * Shows a message box request as a modal QMessageBox and returns the answer as an ID code.
 * ButtonsOf pairs each standard button with the code it answers, and IconOf picks the icon. Show
 * adds the buttons, makes the first one the default, and binds Esc to the button whose code
 * EscapeAnswer gives. When that answer is 0, Box refuses both Esc and closing.
 */
#include "platform/internal/QtMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform::internal {

namespace {

// A box that, like the original, cannot be closed by Esc or the close box when none of its
// buttons is a cancel.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    // When false, Esc and the close box do nothing; Show sets it from the escape answer.
    bool closable = true;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!closable && event->key() == Qt::Key_Escape) {
            // Accepting the key here keeps QMessageBox from treating Esc as a press of its escape
            // button.
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!closable) {
            // Ignoring the close event keeps the box open.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(MessageButtons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case MessageButtons::Ok:
        return { { B::Ok, IDOK } };
    case MessageButtons::OkCancel:
        return { { B::Ok, IDOK }, { B::Cancel, IDCANCEL } };
    case MessageButtons::YesNo:
        return { { B::Yes, IDYES }, { B::No, IDNO } };
    case MessageButtons::YesNoCancel:
        return { { B::Yes, IDYES }, { B::No, IDNO }, { B::Cancel, IDCANCEL } };
    case MessageButtons::RetryCancel:
        return { { B::Retry, IDRETRY }, { B::Cancel, IDCANCEL } };
    case MessageButtons::AbortRetryIgnore:
        return { { B::Abort, IDABORT }, { B::Retry, IDRETRY }, { B::Ignore, IDIGNORE } };
    }
    // Reached only for a value outside the enum's cases; such a request gets a single OK button.
    return { { B::Ok, IDOK } };
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int QtMessageBox::Show(const MessageBoxRequest& request, ModalLoop&)
{
    Box box(IconOf(request.Icon), QString::fromStdString(request.Caption),
        QString::fromStdString(request.Text), QMessageBox::NoButton, QApplication::activeWindow());
    // Program text (a program line quoted in an error) must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // Application modality blocks input to every other window of the program until the box is
    // answered.
    box.setWindowModality(Qt::ApplicationModal);

    const auto buttons = ButtonsOf(request.Buttons);
    for (const auto& [standard, code] : buttons)
        box.addButton(standard);
    // The first button of each set, which is OK, Yes, Retry or Abort, becomes the default.
    box.setDefaultButton(buttons.front().first);
    const int escape = EscapeAnswer(request.Buttons);
    box.closable = escape != 0;
    for (const auto& [standard, code] : buttons)
        if (code == escape)
            box.setEscapeButton(standard);

    // exec() runs a nested event loop, in which the window timers keep being delivered.
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    // exec() returns the standard button's value, which is mapped back to the code paired with it.
    for (const auto& [standard, code] : buttons)
        if (standard == chosen)
            return code;
    // When no button matched, the answer is the escape code, or the first button's code when there
    // is no escape code.
    return escape != 0 ? escape : buttons.front().second;
}

} // namespace platform::internal
