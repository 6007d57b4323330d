#pragma once
// The application: its event loop, its window timers, its message boxes.

#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowGeometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CommonDialogHandler;
class DialogHandler;
class Frame;
class MessageBoxHandler;
class PictureRegistry;
class ModalLoop;
class MonotonicClock;
class TimerScheduler;

class App {
public:
    // A program's application, on the real monotonic clock.
    App(int& argc, char** argv, std::string_view title);
    // For tests: joins the toolkit application the test binary already made, on the given clock.
    App(std::string_view title, MonotonicClock& clock);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const std::string& Title() const;
    // The window geometry given on the command line ("-geometry WxH+X+Y"), which the main
    // frame takes in place of its own size, position and maximised state.
    const std::optional<WindowGeometry>& CommandLineGeometry() const;

    // Runs the event loop until Quit; returns the exit code.
    int Run();
    // Ends Run (and any modal run inside it); outside Run it does nothing.
    void Quit(int exitCode = 0);
    // Handles whatever events are pending, then returns.
    void ProcessEvents();

    // The frame whose closing ends the program.
    void SetMainFrame(Frame* frame);
    Frame* MainFrame() const;

    TimerScheduler& Timers();
    MonotonicClock& Clock();
    ModalLoop& Modal();

    // Blocks until answered; window timers keep ticking meanwhile. An empty caption shows the
    // application's title.
    int MessageBox(std::string_view text, std::string_view caption = {},
        MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);
    // Tests answer boxes through a handler of their own; nullptr brings back the real boxes.
    void SetMessageBoxHandler(MessageBoxHandler* handler);

    // Who runs modal dialogs, and who shows the file and colour dialogs: the real ones unless
    // a test installs its own (nullptr brings the real ones back). The dialogs stand above the
    // application and make the real ones themselves, so the App keeps only what was installed.
    void SetDialogHandler(DialogHandler* handler);
    DialogHandler* InstalledDialogHandler() const;
    void SetCommonDialogHandler(CommonDialogHandler* handler);
    CommonDialogHandler* InstalledCommonDialogHandler() const;

    // The program's pictures, for dialogs' icons and bitmap buttons (not owned; may be none).
    void SetPictures(PictureRegistry* pictures);
    PictureRegistry* Pictures() const;

    // The folder where the program's last file dialog chose a file (empty before the first);
    // the next file dialog opens there. It lasts as long as the program runs.
    const std::string& FileDialogFolder() const;
    void SetFileDialogFolder(std::string folder);

    // Idle processing: once the event queue has emptied after input, a command or a timer
    // tick, every idle handler runs (the frames refresh their toolbar states there).
    int AddIdleHandler(std::function<void()> handler);
    void RemoveIdleHandler(int token);
    void RequestIdle();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
