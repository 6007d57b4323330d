#include "platform/dialogs/DialogBox.h"

#include "platform/dialogs/Dialog.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/ControlFactory.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowNative.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace platform::internal {

DialogBox::DialogBox(Dialog& dialog)
    : dialog_(dialog)
{
}

void DialogBox::LayOut()
{
    WindowNative& native = dialog_.Native();
    if (!native.canvas)
        return;
    const int barW = native.vBar ? native.vBar->sizeHint().width() : 0;
    const int barH = native.hBar ? native.hBar->sizeHint().height() : 0;
    const int clientW = std::max(0, width() - barW);
    const int clientH = std::max(0, height() - barH);
    native.canvas->setGeometry(0, 0, clientW, clientH);
    if (native.hBar)
        native.hBar->setGeometry(0, clientH, clientW, barH);
    if (native.vBar)
        native.vBar->setGeometry(clientW, 0, barW, clientH);
}

void DialogBox::WatchKeys(QWidget* widget)
{
    if (!widget)
        return;
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void DialogBox::closeEvent(QCloseEvent* event)
{
    // The dialog decides (by default the close box is Esc).
    event->ignore();
    dialog_.OnClose();
}

void DialogBox::resizeEvent(QResizeEvent*)
{
    LayOut();
}

bool DialogBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* widget = qobject_cast<QWidget*>(watched);
    // An open drop-down list takes its own keys, also the Esc that has closed it on the key's
    // shortcut offer before the press itself arrives in the list.
    if (QApplication::activePopupWidget() || !widget || widget->window() != this)
        return false;

    switch (key->key()) {
    case Qt::Key_Escape:
        Notify(dialog_, IDCANCEL, BN_CLICKED);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (const Control focused = dialog_.GetFocusControl(); focused
            && focused.GetKind() == ControlKind::Edit
            && (focused.Native()->style & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
            return false;
        // A push button with the focus is the default for the moment.
        if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isEnabled()) {
            button->click();
            return true;
        }
        const int def = dialog_.GetDefID();
        const Control target = dialog_.GetDlgItem(def);
        if (target ? target.IsWindowEnabled() : def == IDOK)
            Notify(dialog_, def, BN_CLICKED);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The canvas would take Tab as a key of its own; in a dialog it moves the focus.
        if (widget == dialog_.Native().canvas) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace platform::internal
