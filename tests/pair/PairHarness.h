#pragma once
// Quarel and Morvane started side by side as scripts/run.sh starts them, on an X server of the
// test's own, with the example pair loaded and driven by real key and mouse events (xdotool).
// Each program traces what it shows and writes (WB_TRACE, platform/services/Trace.h); the test reads
// the traces afterwards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace pairtest {

using Nanos = std::int64_t;

// The system's monotonic clock, which both programs trace with.
Nanos Now();
void SleepUntil(Nanos at);

struct TraceLine {
    Nanos At = 0;
    std::string Kind;
    std::string Details;
};
std::vector<TraceLine> ReadTrace(const std::string& path);

// One program, started in its own folder with some variables added to the environment; ended
// (SIGTERM) with the object if it still runs.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& folder,
        const std::vector<std::string>& environment, const std::string& outputPath);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Running();
    // SIGSTOP and SIGCONT: the program held up as a loaded machine holds it, and going on.
    void Pause() const;
    void Resume() const;
    // Resident memory in kB, 0 when unknown.
    long ResidentKb() const;

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// Runs a tool to its end; its standard output.
std::string RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment);

// The first window id in what `xdotool search` printed, its errors among them.
std::optional<std::string> FirstWindowId(const std::string& searchOutput);

// xdotool on one display.
class Desktop {
public:
    explicit Desktop(std::string display)
        : display_(std::move(display))
    {
    }
    std::string Xdo(const std::vector<std::string>& arguments) const;
    // A shown window whose name matches the pattern; nothing when none comes in time.
    std::optional<std::string> WaitForWindow(const std::string& pattern, int timeoutMs) const;
    std::string WindowName(const std::string& window) const;
    void Focus(const std::string& window) const;
    void Keys(const std::vector<std::string>& keys) const;
    void Type(const std::string& text) const;
    void MouseDown(int x, int y) const;
    void MouseUp() const;
    void Click(int x, int y) const;

private:
    std::string display_;
};

// A line of `kind` traced at or after `since` whose details begin with `prefix`.
std::optional<TraceLine> WaitForTrace(
    const std::string& path, const std::string& kind, const std::string& prefix, Nanos since, int timeoutMs);

// Whether `count` lines of `kind` are traced at or after `since` before the time runs out.
bool WaitForTraces(const std::string& path, const std::string& kind, Nanos since, int count, int timeoutMs);

// What one program wrote to the clipboard on one tick: IB0, QB0 and, in Morvane's text, the
// RUN digit.
struct ExchangeWrite {
    Nanos At = 0;
    int InputByte0 = 0;
    int OutputByte0 = 0;
    char RunDigit = ' ';
};
std::vector<ExchangeWrite> ExchangeWrites(const std::vector<TraceLine>& trace, Nanos from, Nanos to);

// For every change of a bit in the sender's writes, how many of the receiver's writes (its
// ticks) after it came before one showing the new value, that one included; -1 for a change
// the receiver never showed.
std::vector<int> TicksToFollow(const std::vector<ExchangeWrite>& sender,
    const std::vector<ExchangeWrite>& receiver, int ExchangeWrite::*field, int bit);

// How fast the pair ran between two times, by what the programs traced: the texts each wrote a
// second and the scans a second Quarel counted (its status pane 2).
struct Pace {
    double QuarelTexts = 0;
    double QuarelScans = 0;
    double MorvaneTexts = 0;
};
Pace PaceBetween(
    const std::vector<TraceLine>& quarel, const std::vector<TraceLine>& morvane, Nanos from, Nanos to);

// The longest a clipboard operation of the program took between two times, in microseconds.
long LongestClipboardOperationUs(const std::vector<TraceLine>& trace, Nanos from, Nanos to);

// Both programs running the example pair in Szimuláció and RUN.
class RunningPair {
public:
    // `display`: the X server's; `folder`: a scratch folder for both programs' folders.
    RunningPair(const std::string& display, const std::string& folder);

    // Starts both, loads the pair, switches on the exchange, enters Szimuláció and Indítás.
    // False (with what went wrong in Problem()) when a step did not come about.
    bool Start();
    const std::string& Problem() const { return problem_; }

    // A scene point of Morvane's view on the screen.
    int ScreenX(int sceneX) const { return viewX_ + sceneX; }
    int ScreenY(int sceneY) const { return viewY_ + sceneY; }

    // Commands of Morvane's "Üzemmód" menu by their place in it, 0 for "Szerkesztés"; true once
    // Morvane's status pane shows `pane`.
    bool ModeMenu(int item, const std::string& pane);
    // Sends a menu's keys to Quarel's window until its status pane shows `pane`.
    bool QuarelMenu(const std::vector<std::string>& keys, const std::string& pane);
    // Sends keys that open a dialog through a menu and waits for the dialog titled `title`.
    std::optional<std::string> OpenDialog(
        const std::string& window, const std::vector<std::string>& keys, const std::string& title);
    // Types `path` into the file dialog `dialog` (titled `title`) and presses Return; true once
    // the dialog has gone.
    bool EnterFileName(const std::string& dialog, const std::string& title, const std::string& path);
    // "Mentés másként..." to this path.
    bool SaveSceneAs(const std::string& path);

    const std::string& QuarelTrace() const { return quarelTrace_; }
    const std::string& MorvaneTrace() const { return morvaneTrace_; }
    const std::string& ScenePath() const { return scenePath_; }
    Child& Quarel() { return *quarel_; }
    Child& Morvane() { return *morvane_; }
    Nanos RunStarted() const { return runStarted_; }

private:
    bool Fail(const std::string& what);
    bool MenuUntilPane(const std::string& window, const std::vector<std::string>& keys,
        const std::string& trace, const std::string& pane);
    bool LoadScene();
    bool LoadProgram();

    Desktop desktop_;
    std::string display_;
    std::string folder_;
    std::string quarelTrace_;
    std::string morvaneTrace_;
    std::string scenePath_;
    std::string problem_;
    std::string quarelWindow_;
    std::string morvaneWindow_;
    int viewX_ = 0;
    int viewY_ = 0;
    Nanos runStarted_ = 0;
    std::unique_ptr<Child> quarel_;
    std::unique_ptr<Child> morvane_;
};

} // namespace pairtest
