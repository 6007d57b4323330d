// Quarel: starts the application and shows its main window.
#include "platform/App.h"
#include "platform/ClipboardPlatform.h"
#include "platform/Frame.h"

#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv)
{
    platform::ForceX11ForClipboardExchange();
    platform::App app(argc, argv, "Quarel");
    platform::Frame frame(app, "Quarel");
    frame.Resize({ 800, 600 });
    frame.ShowWindow(true);

    // For the start-up test only: close the main window after this many milliseconds.
    if (const char* after = std::getenv("WB_CLOSE_AFTER_MS")) {
        const long ms = std::strtol(after, nullptr, 10);
        QTimer::singleShot(ms > 0 && ms < 600000 ? static_cast<int>(ms) : 0, [&frame] { frame.OnClose(); });
    }
    return app.Run();
}
