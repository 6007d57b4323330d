#include "platform/clipboard/ClipboardQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

bool ClipboardQt::HasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

std::optional<std::string> ClipboardQt::ReadText()
{
    if (!HasText())
        return std::nullopt;
    return QGuiApplication::clipboard()->text().toStdString();
}

bool ClipboardQt::Empty()
{
    QGuiApplication::clipboard()->clear();
    return true;
}

bool ClipboardQt::EmptyOwnText(std::string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard()
        || clipboard->text() != QString::fromUtf8(text.data(), qsizetype(text.size())))
        return false;
    clipboard->clear();
    return true;
}

bool ClipboardQt::WriteText(std::string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    clipboard->setText(value);
    return clipboard->ownsClipboard() || clipboard->text() == value;
}

} // namespace platform
