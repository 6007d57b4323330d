/*
 * Starts Quarel and Morvane as child processes on an X display, drives them with xdotool keys and
 * mouse events, and learns what they did from the trace file each writes, named by WB_TRACE. Trace
 * lines are "time kind details": ReadTrace parses them, WaitForTrace and WaitForTraces poll the
 * file until a match or a deadline, and ExchangeWrites, TicksToFollow, PaceBetween and
 * LongestClipboardOperationUs measure the exchange from parsed lines. RunningPair::Start builds
 * the folders, spawns both programs, waits for their splashes and windows, then runs LoadScene,
 * LoadProgram, Quarel's exchange command and Morvane's Szimuláció and RUN in that order. Menu and
 * dialog steps are retried because keys can be lost, and any failing step records problem_ and a
 * screenshot through Fail.
 */
#include "PairHarness.h"

#include "exchange/IoExchangeText.h"
#include "morvane/scene/MorvaneConfig.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The parent's environment, which Environment copies as the base for each child.
extern char** environ;

namespace pairtest {
namespace fs = std::filesystem;

// Uses the steady clock, so deadlines built from it are not moved by changes to the wall clock.
Nanos Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Returns at once when `at` has already passed, instead of sleeping for a negative duration.
void SleepUntil(Nanos at)
{
    const Nanos now = Now();
    if (at > now)
        std::this_thread::sleep_for(std::chrono::nanoseconds(at - now));
}

namespace {

void SleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The process's environment with the given NAME=value entries in place of their own.
std::vector<std::string> Environment(const std::vector<std::string>& added)
{
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // Names are compared up to the '='. For example, an added "DISPLAY=:5" drops an inherited
        // "DISPLAY=:0", and the added entries are appended at the end.
        for (const std::string& a : added)
            replaced = replaced || a.substr(0, a.find('=')) == name;
        if (!replaced)
            out.push_back(entry);
    }
    out.insert(out.end(), added.begin(), added.end());
    return out;
}

// The pointers refer into `strings` and the list ends in nullptr, as exec expects. They stay valid
// only while those strings live unchanged, which is why Spawn keeps argv and env as locals for the
// whole call.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// argv must not be empty, since args[0] is the program that posix_spawnp looks up on PATH. Returns
// -1 when the spawn fails.
pid_t Spawn(std::vector<std::string> argv, const std::vector<std::string>& environment, int outputFd,
    const std::string& folder)
{
    std::vector<std::string> env = Environment(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With a negative outputFd the child keeps the parent's stdout and stderr; otherwise both go
    // to the same descriptor.
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    }
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

// For example, "123 pane 0 Ready" gives At 123, Kind "pane" and Details "0 Ready". Lines with
// fewer than two spaces are skipped, a missing file gives an empty list, and stoll throws if the
// first field is not a number.
std::vector<TraceLine> ReadTrace(const std::string& path)
{
    std::vector<TraceLine> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos)
            continue;
        TraceLine t;
        t.At = std::stoll(line.substr(0, first));
        t.Kind = line.substr(first + 1, second - first - 1);
        t.Details = line.substr(second + 1);
        lines.push_back(std::move(t));
    }
    return lines;
}

Child::Child(const std::vector<std::string>& argv, const std::string& folder,
    const std::vector<std::string>& environment, const std::string& outputPath)
{
    // O_CLOEXEC keeps this descriptor itself out of the child; only the copies dup'd onto stdout
    // and stderr reach it. If open fails, fd is -1 and the child writes to the parent's output
    // instead.
    const int fd = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = Spawn(argv, environment, fd, folder);
    if (fd >= 0)
        ::close(fd);
}

// SIGTERM is sent only to a child not yet reaped, and waitpid then reaps it so no zombie is left
// behind.
Child::~Child()
{
    if (pid_ > 0 && Running()) {
        ::kill(pid_, SIGTERM);
        ::kill(pid_, SIGCONT); // a paused program takes the SIGTERM only once it goes on
        ::waitpid(pid_, nullptr, 0);
    }
}

// SIGSTOP freezes the child until Resume or the destructor sends SIGCONT.
void Child::Pause() const
{
    if (pid_ > 0)
        ::kill(pid_, SIGSTOP);
}

void Child::Resume() const
{
    if (pid_ > 0)
        ::kill(pid_, SIGCONT);
}

// waitpid with WNOHANG returns 0 while the child runs; once it returns the pid, the child is
// reaped and cannot be waited for again, so ended_ remembers that. A -1 from waitpid leaves the
// child counted as running.
bool Child::Running()
{
    if (pid_ <= 0 || ended_)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_)
        ended_ = true;
    return !ended_;
}

// For a status line such as "VmRSS:   12345 kB", stol skips the blanks and stops at the space,
// giving 12345. Gives 0 when no such line can be read, for example once the process is gone.
long Child::ResidentKb() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Collects the tool's stdout and stderr together. The parent closes its write end at once so that
// read sees end of file when the child exits; if the spawn failed, that happens on the first read.
// Returns an empty string if the pipe cannot be made.
std::string RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = Spawn(argv, environment, fds[1], {});
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
    return out;
}

std::string Desktop::Xdo(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> argv { "xdotool" };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Each call sets DISPLAY to this desktop's display.
    return RunTool(argv, { "DISPLAY=" + display_ });
}

// Trailing CR and spaces are trimmed, and the first line made only of digits is taken as the
// window id; empty lines and error text are passed over.
std::optional<std::string> FirstWindowId(const std::string& searchOutput)
{
    // A window that goes while xdotool searches makes it print an X error among the ids.
    std::istringstream lines(searchOutput);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty()
            && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return line;
    }
    return std::nullopt;
}

std::optional<std::string> Desktop::WaitForWindow(const std::string& pattern, int timeoutMs) const
{
    // The loop is do-while, so a timeout of 0 makes exactly one search; OpenDialog and
    // EnterFileName rely on that as an instant check.
    const Nanos until = Now() + Nanos(timeoutMs) * 1000000;
    do {
        if (auto window = FirstWindowId(Xdo({ "search", "--onlyvisible", "--name", pattern })))
            return window;
        SleepMs(100);
    } while (Now() < until);
    return std::nullopt;
}

std::string Desktop::WindowName(const std::string& window) const
{
    std::string name = Xdo({ "getwindowname", window });
    // Strips the line end that xdotool prints after the name.
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
        name.pop_back();
    return name;
}

void Desktop::Focus(const std::string& window) const
{
    // There is no window manager: focus goes where it is put, and back nowhere when a dialog ends.
    Xdo({ "windowfocus", "--sync", window });
    // Gives the focus change time to take effect before the keys that follow.
    SleepMs(200);
}

void Desktop::Keys(const std::vector<std::string>& keys) const
{
    for (const std::string& key : keys) {
        // Each key is sent by its own xdotool call, 250 ms apart, so a menu has time to open
        // before the next key.
        Xdo({ "key", key });
        SleepMs(250);
    }
}

void Desktop::Type(const std::string& text) const
{
    // Characters are typed 20 ms apart.
    Xdo({ "type", "--delay", "20", text });
    SleepMs(200);
}

void Desktop::MouseDown(int x, int y) const
{
    // Press and release are separate calls, so a test can hold the button down for as long as it
    // needs.
    Xdo({ "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1" });
}

void Desktop::MouseUp() const
{
    Xdo({ "mouseup", "1" });
}

void Desktop::Click(int x, int y) const
{
    Xdo({ "mousemove", std::to_string(x), std::to_string(y), "click", "1" });
}

std::optional<TraceLine> WaitForTrace(
    const std::string& path, const std::string& kind, const std::string& prefix, Nanos since, int timeoutMs)
{
    // Rereads the whole file on each poll and returns the first matching line in file order, not
    // the newest. An empty prefix matches any details, and a timeout of 0 checks once.
    const Nanos until = Now() + Nanos(timeoutMs) * 1000000;
    do {
        for (const TraceLine& line : ReadTrace(path))
            if (line.At >= since && line.Kind == kind && line.Details.rfind(prefix, 0) == 0)
                return line;
        SleepMs(100);
    } while (Now() < until);
    return std::nullopt;
}

bool WaitForTraces(const std::string& path, const std::string& kind, Nanos since, int count, int timeoutMs)
{
    const Nanos until = Now() + Nanos(timeoutMs) * 1000000;
    do {
        // True as soon as at least `count` lines of this kind are stamped at or after `since`.
        const std::vector<TraceLine> trace = ReadTrace(path);
        if (std::count_if(trace.begin(), trace.end(),
                [&](const TraceLine& line) { return line.At >= since && line.Kind == kind; })
            >= count)
            return true;
        SleepMs(50);
    } while (Now() < until);
    return false;
}

std::vector<ExchangeWrite> ExchangeWrites(const std::vector<TraceLine>& trace, Nanos from, Nanos to)
{
    std::vector<ExchangeWrite> writes;
    for (const TraceLine& line : trace) {
        // Both ends of the range are included.
        if (line.Kind != "clipboard-write" || line.At < from || line.At > to)
            continue;
        ExchangeWrite w;
        w.At = line.At;
        // The details of a clipboard-write line are the exchange text itself, read by fixed
        // columns of three digits.
        w.InputByte0 = exchange::ReadField(line.Details, exchange::InputByteColumn(0), 3);
        w.OutputByte0 = exchange::ReadField(line.Details, exchange::OutputByteColumn(0), 3);
        // RunDigit is taken only from a text long enough to hold its column; otherwise it keeps
        // ExchangeWrite's default.
        if (line.Details.size() > static_cast<std::size_t>(exchange::RunDigitColumn))
            w.RunDigit = line.Details[static_cast<std::size_t>(exchange::RunDigitColumn)];
        writes.push_back(w);
    }
    return writes;
}

// For each change of `bit` between consecutive sender writes, counts how many receiver writes
// stamped after the change it takes to show the new value, or -1 if none does. Example: sender bit
// 0 goes 0→1 at 100, and the receiver writes 0 at 110 and 1 at 130, giving 2.
std::vector<int> TicksToFollow(const std::vector<ExchangeWrite>& sender,
    const std::vector<ExchangeWrite>& receiver, int ExchangeWrite::*field, int bit)
{
    std::vector<int> ticks;
    for (std::size_t i = 1; i < sender.size(); ++i) {
        const int now = (sender[i].*field >> bit) & 1;
        if (now == ((sender[i - 1].*field >> bit) & 1))
            continue;
        int count = -1;
        int seen = 0;
        for (const ExchangeWrite& r : receiver) {
            if (r.At <= sender[i].At)
                continue;
            ++seen;
            if (((r.*field >> bit) & 1) == now) {
                count = seen;
                break;
            }
        }
        ticks.push_back(count);
    }
    return ticks;
}

namespace {

double PerSecond(double count, Nanos from, Nanos to)
{
    // Gives 0 for an empty or reversed interval; for example, 30 texts over 2e9 ns give 15 per
    // second.
    return to > from ? count * 1e9 / double(to - from) : 0.0;
}

double TextsPerSecond(const std::vector<TraceLine>& trace, Nanos from, Nanos to)
{
    const auto texts = std::count_if(trace.begin(), trace.end(), [&](const TraceLine& line) {
        // The interval is half-open: from is included and to is not.
        return line.Kind == "clipboard-write" && line.At >= from && line.At < to;
    });
    return PerSecond(double(texts), from, to);
}

} // namespace

Pace PaceBetween(
    const std::vector<TraceLine>& quarel, const std::vector<TraceLine>& morvane, Nanos from, Nanos to)
{
    Pace pace;
    pace.QuarelTexts = TextsPerSecond(quarel, from, to);
    pace.MorvaneTexts = TextsPerSecond(morvane, from, to);
    // The scan count is shown after every scan.
    std::optional<std::pair<Nanos, long long>> first;
    std::optional<std::pair<Nanos, long long>> last;
    for (const TraceLine& line : quarel) {
        // Only pane 2 lines are used, whose details are "2 " followed by the scan count.
        if (line.Kind != "pane" || line.At < from || line.At >= to || line.Details.rfind("2 ", 0) != 0)
            continue;
        const std::pair<Nanos, long long> count { line.At, std::atoll(line.Details.c_str() + 2) };
        if (!first)
            first = count;
        last = count;
    }
    // The scan rate is the rise in the count between the first and last such lines over the time
    // between them. For example, "2 1000" at 1 s and "2 1500" at 3 s give 250 per second. If the
    // count did not rise, QuarelScans keeps its default.
    if (first && last->second > first->second)
        pace.QuarelScans = PerSecond(double(last->second - first->second), first->first, last->first);
    return pace;
}

long LongestClipboardOperationUs(const std::vector<TraceLine>& trace, Nanos from, Nanos to)
{
    long longest = 0;
    // Takes the kinds that begin with "clipboard-" and end with "-us"; the leading number of their
    // details is a duration in microseconds.
    for (const TraceLine& line : trace)
        if (line.At >= from && line.At < to && line.Kind.rfind("clipboard-", 0) == 0 && line.Kind.size() > 3
            && line.Kind.compare(line.Kind.size() - 3, 3, "-us") == 0)
            longest = std::max(longest, std::atol(line.Details.c_str()));
    return longest;
}

// Only the paths are fixed here; nothing runs until Start.
RunningPair::RunningPair(const std::string& display, const std::string& folder)
    : desktop_(display)
    , display_(display)
    , folder_(folder)
    , quarelTrace_(folder + "/quarel.trace")
    , morvaneTrace_(folder + "/morvane.trace")
    , scenePath_(folder + "/morvane/examples/conveyor-line.sim")
{
}

// Always returns false, so callers can write `return Fail(...)` or `... || Fail(...)`. The
// screenshot's output is ignored, and without ImageMagick's import no picture is written.
bool RunningPair::Fail(const std::string& what)
{
    problem_ = what;
    // What the screen showed, when ImageMagick is at hand.
    RunTool({ "import", "-window", "root", folder_ + "/failure.png" }, { "DISPLAY=" + display_ });
    return false;
}

bool RunningPair::Start()
{
    // The folders run.sh gives the programs: each its own, with its examples, and Morvane the
    // config.cfg its settings dialog writes with the default settings.
    const fs::path root = folder_;
    const fs::path examples = fs::path(WB_SOURCE_DIR) / "examples";
    fs::create_directories(root / "quarel" / "examples");
    fs::create_directories(root / "morvane" / "examples");
    fs::create_directories(root / "config");
    fs::create_directories(root / "runtime");
    // Owner-only permissions, which Qt expects of XDG_RUNTIME_DIR.
    fs::permissions(root / "runtime", fs::perms::owner_all);
    for (const char* name : { "conveyor.awl", "conveyor.db1", "conveyor.cfg" })
        fs::copy_file(
            examples / name, root / "quarel" / "examples" / name, fs::copy_options::overwrite_existing);
    fs::copy_file(examples / "conveyor-line.sim", scenePath_, fs::copy_options::overwrite_existing);
    std::ofstream(root / "morvane" / "config.cfg", std::ios::binary)
        << morvane::scene::MorvaneConfig::Write(morvane::scene::SettingsGlobals {});

    const std::vector<std::string> common { "DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb",
        "XDG_CONFIG_HOME=" + (root / "config").string(), "XDG_RUNTIME_DIR=" + (root / "runtime").string() };
    auto environment = [&](const std::string& trace) {
        std::vector<std::string> e = common;
        e.push_back("WB_TRACE=" + trace);
        return e;
    };
    // Side by side on a 1600 x 900 screen, as run.sh places them.
    quarel_ = std::make_unique<Child>(std::vector<std::string> { QUAREL_PROGRAM, "-geometry", "790x820+0+0" },
        (root / "quarel").string(), environment(quarelTrace_), (root / "quarel.log").string());
    morvane_
        = std::make_unique<Child>(std::vector<std::string> { MORVANE_PROGRAM, "-geometry", "790x820+800+0" },
            (root / "morvane").string(), environment(morvaneTrace_), (root / "morvane.log").string());
    // Stops here if either spawn failed.
    if (!quarel_->Started() || !morvane_->Started())
        return Fail("the programs did not start");

    // Each splash ends with a first message in pane 0.
    if (!WaitForTrace(quarelTrace_, "pane", "0 ", 0, 60000)
        || !WaitForTrace(morvaneTrace_, "pane", "0 ", 0, 60000))
        return Fail("no splash ended");
    // The patterns are regular expressions matched against the window names.
    const auto quarel = desktop_.WaitForWindow(" - Quarel$", 10000);
    const auto morvane = desktop_.WaitForWindow("^Morvane", 10000);
    if (!quarel || !morvane)
        return Fail("no main windows");
    quarelWindow_ = *quarel;
    morvaneWindow_ = *morvane;

    if (!LoadScene() || !LoadProgram())
        return false;

    // The exchange, then Szimuláció and Indítás in Morvane; its RUN puts Quarel into RUN.
    if (!QuarelMenu({ "alt+c", "Right", "i" }, "1 STOP-Int")) // "PLC" > "Interchange Input/Output"
        return Fail("Quarel did not switch on the exchange");
    if (!ModeMenu(1, "1 Szimuláció"))
        return Fail("Morvane did not enter Szimuláció");
    const Nanos since = Now();
    // ModeMenu has already seen "2 Run" since `since`, so this zero-timeout lookup only fetches
    // that line to read its time, which becomes runStarted_.
    const auto run
        = ModeMenu(3, "2 Run") ? WaitForTrace(morvaneTrace_, "pane", "2 Run", since, 0) : std::nullopt;
    if (!run)
        return Fail("Morvane did not enter RUN");
    runStarted_ = run->At;
    if (!WaitForTrace(quarelTrace_, "pane", "1 RUN-Int", since, 10000))
        return Fail("Morvane's RUN did not start Quarel");
    return true;
}

bool RunningPair::LoadScene()
{
    const auto open = OpenDialog(morvaneWindow_, { "alt+f", "Down", "Return" }, "^Open$"); // "Megnyitás..."
    if (!open)
        return Fail("Morvane's open dialog did not come");
    if (!EnterFileName(*open, "^Open$", "examples/conveyor-line.sim"))
        return Fail("Morvane's open dialog did not take the file name");
    // Polls the title for up to 300 × 100 ms, that is 30 s.
    for (int i = 0;
         i < 300 && desktop_.WindowName(morvaneWindow_).find("conveyor-line.sim") == std::string::npos; ++i)
        SleepMs(100);
    if (desktop_.WindowName(morvaneWindow_).find("conveyor-line.sim") == std::string::npos)
        return Fail("Morvane did not open the scene");

    // Where the view's client area lies on the screen: a press on empty scene tells.
    const Nanos since = Now();
    // Morvane's window starts at x 800, so this click lands inside its view on empty scene.
    desktop_.Click(800 + 600, 700);
    const auto press = WaitForTrace(morvaneTrace_, "press", "", since, 10000);
    if (!press)
        return Fail("Morvane's view saw no press");
    std::istringstream at(press->Details);
    int clientX = 0, clientY = 0, screenX = 0, screenY = 0;
    at >> clientX >> clientY >> screenX >> screenY;
    // Screen minus client coordinates give the view's origin on screen. For example, client
    // 590,650 at screen 1400,700 gives 810,50.
    viewX_ = screenX - clientX;
    viewY_ = screenY - clientY;
    return true;
}

bool RunningPair::LoadProgram()
{
    // "&Program" and "&PLC" share their mnemonic: both are reached from "&Configuration".
    const auto load
        = OpenDialog(quarelWindow_, { "alt+c", "Left", "Left", "l" }, "^Load in CPU$"); // "Load Program..."
    if (!load)
        return Fail("Quarel's load dialog did not come");
    desktop_.Focus(*load);
    desktop_.Keys({ "alt+a", "Return" }); // All: the program, its data block and configuration
    const auto open = desktop_.WaitForWindow("^Open$", 10000);
    if (!open)
        return Fail("Quarel's open dialog did not come");
    // The dialog goes once Quarel has read the files, which a loaded machine makes slow.
    return EnterFileName(*open, "^Open$", "examples/conveyor.awl") || Fail("Quarel did not take the program");
}

std::optional<std::string> RunningPair::OpenDialog(
    const std::string& window, const std::vector<std::string>& keys, const std::string& title)
{
    // On a loaded machine a key can reach the window before the menu it was meant for is up and
    // be lost: the menu is closed and the keys are sent again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        desktop_.Focus(window);
        desktop_.Keys(keys);
        if (const auto dialog = desktop_.WaitForWindow(title, 10000))
            return dialog;
        desktop_.Keys({ "Escape", "Escape" });
        if (const auto dialog = desktop_.WaitForWindow(title, 0))
            return dialog;
    }
    return std::nullopt;
}

bool RunningPair::EnterFileName(const std::string& dialog, const std::string& title, const std::string& path)
{
    // A loaded machine may deliver the first keys before the dialog's name field takes them:
    // while the dialog stays, its field is emptied and the name typed again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        desktop_.Focus(dialog);
        // The name field spans the middle of the dialog's second row from its foot; a click there
        // also keeps the pointer, which takes the keys wherever focus reverts to, off the other program.
        std::istringstream shell(desktop_.Xdo({ "getwindowgeometry", "--shell", dialog }));
        // "--shell" prints lines such as WIDTH=600, which are read into this map.
        std::map<std::string, int> geometry;
        for (std::string line; std::getline(shell, line);)
            if (const auto equals = line.find('='); equals != std::string::npos)
                geometry[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
        // For example, X 100, Y 200, WIDTH 600 and HEIGHT 400 give a click at 400,548. The height
        // check keeps the click inside the dialog.
        if (geometry["WIDTH"] > 0 && geometry["HEIGHT"] > 60)
            desktop_.Click(geometry["X"] + geometry["WIDTH"] / 2, geometry["Y"] + geometry["HEIGHT"] - 52);
        // ctrl+a selects whatever the field holds, so the typed path replaces it.
        desktop_.Keys({ "ctrl+a" });
        desktop_.Type(path);
        desktop_.Keys({ "Return" });
        // Success is the dialog's title vanishing within 20 s, checked every 200 ms.
        for (const Nanos until = Now() + 20 * Nanos(1000000000); Now() < until; SleepMs(200))
            if (!desktop_.WaitForWindow(title, 0))
                return true;
    }
    return false;
}

bool RunningPair::ModeMenu(int item, const std::string& pane)
{
    // "Üzemmód" is the fourth menu; its items by their mnemonics (both of the first two are S,
    // and the first is highlighted when the menu opens).
    std::vector<std::string> keys { "alt+f", "Right", "Right", "Right" };
    // Only items 0, 1, 3 and 4 have keys; any other value returns false without sending anything.
    switch (item) {
    case 0:
        keys.push_back("Return");
        break;
    case 1:
        keys.insert(keys.end(), { "s", "Return" });
        break;
    case 3:
        keys.push_back("i");
        break;
    case 4:
        keys.push_back("l");
        break;
    default:
        return false;
    }
    return MenuUntilPane(morvaneWindow_, keys, morvaneTrace_, pane);
}

bool RunningPair::QuarelMenu(const std::vector<std::string>& keys, const std::string& pane)
{
    return MenuUntilPane(quarelWindow_, keys, quarelTrace_, pane);
}

bool RunningPair::MenuUntilPane(const std::string& window, const std::vector<std::string>& keys,
    const std::string& trace, const std::string& pane)
{
    // A loaded machine can lose a key sent before its menu is up: the menu is closed and the
    // keys sent again, unless the pane shows the command was taken meanwhile.
    const Nanos since = Now();
    for (int attempt = 0; attempt < 3; ++attempt) {
        desktop_.Focus(window);
        desktop_.Keys(keys);
        if (WaitForTrace(trace, "pane", pane, since, 10000))
            return true;
        desktop_.Keys({ "Escape", "Escape" });
        if (WaitForTrace(trace, "pane", pane, since, 0))
            return true;
    }
    return false;
}

bool RunningPair::SaveSceneAs(const std::string& path)
{
    // Either title is accepted for the save dialog.
    const auto save = OpenDialog(morvaneWindow_, { "alt+f", "Down", "Down", "Down", "Return" },
        "^Save As$|^Save$"); // "Mentés másként..."
    if (!save)
        return Fail("Morvane's save dialog did not come");
    if (!EnterFileName(*save, "^Save As$|^Save$", path))
        return Fail("Morvane's save dialog did not take the file name");
    // Waits up to 30 s for the file to appear on disk.
    for (int i = 0; i < 300 && !fs::exists(path); ++i)
        SleepMs(100);
    return fs::exists(path) || Fail("Morvane did not save the scene");
}

} // namespace pairtest
