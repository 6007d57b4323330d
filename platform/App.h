#pragma once
// The application: its event loop, its window timers, its message boxes.

#include "platform/MessageBox.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Frame;
class MessageBoxHandler;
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

    // Runs the event loop until Quit; returns the exit code.
    int Run();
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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
