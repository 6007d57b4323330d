// Quarel: starts the application and shows its main window.
#include "platform/clipboard/ClipboardPlatform.h"
#include "platform/windows/App.h"
#include "quarel/window/CQuarelApp.h"

#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    platform::ForceX11ForClipboardExchange();
    platform::App app(argc, argv, "Quarel");
    quarel::window::CQuarelApp quarel(app, quarel::window::QuarelServices::System());
    if (!quarel.InitInstance(std::vector<std::string>(argv + 1, argv + argc)))
        return quarel.ExitCode();

    // For the start-up test only: close the main window after this many milliseconds.
    if (const char* after = std::getenv("WB_CLOSE_AFTER_MS")) {
        const long ms = std::strtol(after, nullptr, 10);
        QTimer::singleShot(
            ms > 0 && ms < 600000 ? static_cast<int>(ms) : 0, [&quarel] { quarel.MainFrame().OnClose(); });
    }
    const int code = app.Run();
    quarel.ExitInstance();
    return code;
}
