#include "platform/windows/QtMessageBox.h"

#include "platform/windows/RaisingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform::internal {

namespace {

// A box that, like the original, cannot be closed by Esc or the close box when none of its
// buttons is a cancel, and opens centred over its parent.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool closable = true;

protected:
    // Placed here rather than by the toolkit, which leaves it to a window manager when the
    // display may have one; placed again when the text's layout settles on another size, unless
    // the user has moved it meanwhile.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Centre();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QMessageBox::resizeEvent(event);
        if (isVisible() && pos() == placed_)
            Centre();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!closable && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!closable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    void Centre()
    {
        if (const QWidget* over = parentWidget()) {
            const QRect area = over->window()->frameGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
            placed_ = pos();
        }
    }

    QPoint placed_;
};

// Notes which of the keys that answer a box (Enter, Space, Esc) is still held when it closes.
class HeldKeyWatch : public QObject {
public:
    explicit HeldKeyWatch(const QWidget& box)
        : box_(box)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HeldKeyWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Held() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !widget || widget->window() != &box_)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const int code = key->key();
        const bool answers = code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space
            || code == Qt::Key_Escape;
        if (key->isAutoRepeat() || !answers)
            return false;
        if (type == QEvent::KeyPress)
            held_ = key->key();
        else if (key->key() == held_)
            held_ = 0;
        return false;
    }

private:
    const QWidget& box_;
    int held_ = 0;
};

// Takes the repeats and the release of the key that closed a box away from the window below,
// where they would act again (Enter pressing its default button at once). Ends with that
// release, or with any other key or a mouse press.
class HeldKeyCatcher : public QObject {
public:
    explicit HeldKeyCatcher(int key)
        : QObject(QCoreApplication::instance())
        , key_(key)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == key_ && key->isAutoRepeat())
                return true;
            if (event->type() == QEvent::KeyPress)
                End();
            return false;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() != key_)
                return false;
            if (!key->isAutoRepeat())
                End();
            return true;
        }
        case QEvent::MouseButtonPress:
            End();
            return false;
        default:
            return false;
        }
    }

private:
    void End()
    {
        if (ended_)
            return;
        ended_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

    int key_;
    bool ended_ = false;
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
    // A box with a parent opens centred over it.
    const QPointer<QWidget> owner = RaisingWindow(app_);
    Box box(IconOf(request.Icon), QString::fromStdString(request.Caption),
        QString::fromStdString(request.Text), QMessageBox::NoButton, owner);
    // Program text (a program line quoted in an error) must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);

    const auto buttons = ButtonsOf(request.Buttons);
    for (const auto& [standard, code] : buttons)
        box.addButton(standard);
    box.setDefaultButton(buttons.front().first);
    const int escape = EscapeAnswer(request.Buttons);
    box.closable = escape != 0;
    for (const auto& [standard, code] : buttons)
        if (code == escape)
            box.setEscapeButton(standard);

    // exec() runs a nested event loop, in which the window timers keep being delivered.
    QMessageBox::StandardButton chosen;
    {
        const HeldKeyWatch watch(box);
        chosen = static_cast<QMessageBox::StandardButton>(box.exec());
        if (const int held = watch.Held())
            new HeldKeyCatcher(held);
    }
    // The window below takes the keys again; its caller puts the focus on the field concerned.
    if (owner && owner->isVisible())
        owner->activateWindow();
    for (const auto& [standard, code] : buttons)
        if (standard == chosen)
            return code;
    return escape != 0 ? escape : buttons.front().second;
}

} // namespace platform::internal
