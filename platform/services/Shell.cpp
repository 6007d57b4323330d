/*
 * Refuses any address that does not parse strictly as http or https with a host, and hands the
 * rest to QDesktopServices for the desktop's browser.
 */
#include "platform/services/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool OpenWebPage(std::string_view url)
{
    const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || address.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace platform
