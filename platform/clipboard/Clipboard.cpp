#include "platform/clipboard/Clipboard.h"

#include "platform/clipboard/ClipboardLocal.h"
#include "platform/clipboard/ClipboardQt.h"
#include "platform/clipboard/ClipboardTrace.h"
#include "platform/clipboard/ClipboardXcb.h"
#include "platform/services/Trace.h"

#include <QGuiApplication>

namespace platform {

namespace {

std::unique_ptr<Clipboard> CreatePlatformClipboard(CodePage codePage)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return std::make_unique<ClipboardLocal>();
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return std::make_unique<ClipboardLocal>();
    if (platformName == QLatin1String("xcb")) {
        ClipboardXcbOptions options;
        options.TextCodePage = codePage;
        if (auto clipboard = ClipboardXcb::Connect(qEnvironmentVariable("DISPLAY").toStdString(), options))
            return clipboard;
    }
    return std::make_unique<ClipboardQt>();
}

} // namespace

std::unique_ptr<Clipboard> CreateClipboard(CodePage codePage)
{
    std::unique_ptr<Clipboard> clipboard = CreatePlatformClipboard(codePage);
    if (Trace::Enabled())
        return std::make_unique<ClipboardTrace>(std::move(clipboard));
    return clipboard;
}

} // namespace platform
