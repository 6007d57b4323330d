// Morvane: the plant simulator. Started with "-RegServer" or "-UnregServer" it only writes or
// removes its registration and ends.
#include "morvane/window/CMainFrame.h"
#include "morvane/window/CMorvaneApp.h"
#include "platform/clipboard/ClipboardPlatform.h"
#include "platform/windows/App.h"

#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    platform::ForceX11ForClipboardExchange();
    platform::App app(argc, argv, "Morvane");

    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);

    std::error_code error;
    morvane::window::MorvaneOptions options;
    options.StartFolder = std::filesystem::current_path(error).string();
    morvane::window::CMorvaneApp morvane(app, options);
    if (!morvane.InitInstance(commandLine))
        return 0;

    // For the start-up test only: close the main window (without the question) after this many
    // milliseconds.
    if (const char* after = std::getenv("WB_CLOSE_AFTER_MS")) {
        const long ms = std::strtol(after, nullptr, 10);
        QTimer::singleShot(ms > 0 && ms < 600000 ? static_cast<int>(ms) : 0, [&morvane] {
            morvane.Frame()->OnDestroy();
            morvane.Frame()->DestroyWindow();
        });
    }
    return app.Run();
}
