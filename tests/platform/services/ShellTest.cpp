/*
 * Checks that OpenWebPage passes only well-formed http and https addresses to the desktop. A
 * UrlRecorder is registered as the QDesktopServices handler for seven schemes, so any URL opened
 * with those schemes is recorded instead of launched. Each case checks both the return value and
 * how many URLs arrived. The handlers are unset at the end.
 */
#include "platform/services/Shell.h"

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Stands in for the browser: every address the desktop would have opened.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList Opened;
public slots:
    // setUrlHandler names this slot by the string "Open". Q_OBJECT and the moc include at the end
    // of the file make it callable that way.
    void Open(const QUrl& url) { Opened << url.toString(); }
};

TEST(Shell, OnlyWebAddressesReachTheBrowser)
{
    UrlRecorder browser;
    const QStringList schemes = { "http", "https", "file", "ftp", "mailto", "javascript", "data" };
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &browser, "Open");

    struct Case {
        const char* Url;
        bool Opened;
    };
    const Case cases[] = {
        { "http://www.example.com/", true },
        { "HTTPS://example.com/plc?lang=es", true },
        { "https://", false },
        { "http:example.com", false },
        { "www.example.com", false },
        { "", false },
        { "http://exa mple.com/", false },
        { "file:///etc/passwd", false },
        { "ftp://example.com/", false },
        { "mailto:someone@example.com", false },
        { "javascript:alert(1)", false },
        { "data:text/html,hi", false },
    };
    for (const Case& c : cases) {
        // The recorder is cleared before each call, so the count reflects this case alone.
        browser.Opened.clear();
        EXPECT_EQ(platform::OpenWebPage(c.Url), c.Opened) << c.Url;
        EXPECT_EQ(browser.Opened.size(), c.Opened ? 1 : 0) << c.Url;
    }
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace

#include "ShellTest.moc"
