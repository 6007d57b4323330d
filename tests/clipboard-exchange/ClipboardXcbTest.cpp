// Our X11 clipboard against another program (xclip) on an X server of the test's own.

#include "platform/clipboard/ClipboardXcb.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using platform::ClipboardXcb;
using platform::ClipboardXcbOptions;
using platform::CodePage;

// Starts a child with its standard input and output on pipes; its errors go nowhere.
pid_t Spawn(const std::vector<std::string>& args, int& input, int& output)
{
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        for (int fd : { in[0], in[1], out[0], out[1], null })
            close(fd);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input = in[1];
    output = out[0];
    return pid;
}

// Long enough that no wait for the other program runs out on a loaded machine: which of the two
// goes first is decided by what they do, not by how soon the machine lets them.
ClipboardXcbOptions Patient()
{
    ClipboardXcbOptions options;
    options.LockTimeoutMs = 20000;
    options.PeerTurnUs = 20000000;
    return options;
}
constexpr auto WellBeforePatienceRunsOut = std::chrono::seconds(10);

// Each test on an Xvfb of its own.
class XServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Server_ = std::make_unique<testsupport::XvfbServer>();
        Display_ = Server_->Display();
        ASSERT_FALSE(Display_.empty()) << "Xvfb did not start";
    }

    void TearDown() override
    {
        for (pid_t pid : Children_) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        Server_.reset();
    }

    std::unique_ptr<ClipboardXcb> Connect(ClipboardXcbOptions options = {})
    {
        auto clipboard = ClipboardXcb::Connect(Display_, options);
        EXPECT_NE(clipboard, nullptr);
        return clipboard;
    }

    // xclip owns the clipboard with these bytes until another program takes it.
    void OfferWithXclip(const std::string& bytes)
    {
        int input = -1;
        int output = -1;
        const pid_t pid
            = Spawn({ "xclip", "-d", Display_, "-selection", "clipboard", "-quiet", "-i" }, input, output);
        ASSERT_GT(pid, 0);
        Children_.push_back(pid);
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = write(input, bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0);
            done += static_cast<std::size_t>(n);
        }
        close(input);
        close(output);
    }

    // Polls until the clipboard reads as the text xclip offers (it takes ownership after start).
    std::optional<std::string> ReadOffered(ClipboardXcb& clipboard, const std::string& expected)
    {
        std::optional<std::string> text;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            text = clipboard.ReadText();
            if (text == expected)
                break;
            usleep(10000);
        }
        return text;
    }

    struct Outcome {
        int ExitCode = -1;
        std::string Output;
    };

    // What xclip reads from the clipboard for a target, while we serve its requests.
    Outcome ReadWithXclip(ClipboardXcb& owner, const std::string& target)
    {
        int input = -1;
        int output = -1;
        const pid_t pid = Spawn(
            { "xclip", "-d", Display_, "-selection", "clipboard", "-o", "-t", target }, input, output);
        close(input);
        Outcome outcome;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        for (bool open = true; open && Clock::now() < deadline;) {
            pollfd fds[2] = { { output, POLLIN, 0 }, { owner.FileDescriptor(), POLLIN, 0 } };
            poll(fds, 2, 50);
            owner.ProcessEvents();
            if (fds[0].revents != 0) {
                char buffer[65536];
                const ssize_t n = read(output, buffer, sizeof buffer);
                if (n > 0)
                    outcome.Output.append(buffer, static_cast<std::size_t>(n));
                else
                    open = false;
            }
        }
        close(output);
        int status = 0;
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    // Waits until one of our programs is in line for the exchange lock: a program holds the
    // gate file of the display while it waits for the lock.
    bool WaitUntilOneIsInLine()
    {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::string name = Display_;
        std::replace(name.begin(), name.end(), '/', '_');
        const std::string folder = runtime != nullptr && runtime[0] != '\0' ? runtime : "/tmp";
        const std::string gate
            = folder + "/plc-workbench-clipboard-" + std::to_string(getuid()) + "-" + name + ".gate";
        const int file = open(gate.c_str(), O_RDWR | O_CLOEXEC);
        if (file < 0)
            return false;
        bool held = false;
        for (const auto deadline = Clock::now() + std::chrono::seconds(10);
             !held && Clock::now() < deadline;) {
            held = flock(file, LOCK_EX | LOCK_NB) != 0;
            if (!held) {
                flock(file, LOCK_UN);
                usleep(1000);
            }
        }
        close(file);
        return held;
    }

    std::string Display_;

private:
    std::unique_ptr<testsupport::XvfbServer> Server_;
    std::vector<pid_t> Children_;
};

struct OutsideText {
    const char* Name;
    const char* Bytes;
    CodePage Page;
    const char* Expected;
};

void PrintTo(const OutsideText& text, std::ostream* out)
{
    *out << text.Name;
}

class ClipboardXcbOutsideTextTest : public XServerTest, public ::testing::WithParamInterface<OutsideText> { };

TEST_P(ClipboardXcbOutsideTextTest, ReadsAnotherProgramsTextAsUtf8)
{
    ClipboardXcbOptions options;
    options.TextCodePage = GetParam().Page;
    auto clipboard = Connect(options);
    ASSERT_NE(clipboard, nullptr);
    OfferWithXclip(GetParam().Bytes);
    EXPECT_EQ(ReadOffered(*clipboard, GetParam().Expected), std::string(GetParam().Expected));
    EXPECT_TRUE(clipboard->HasText());
}

INSTANTIATE_TEST_SUITE_P(Texts, ClipboardXcbOutsideTextTest,
    ::testing::Values(OutsideText { "Ascii", "E/S   1   2", CodePage::Windows1252, "E/S   1   2" },
        OutsideText { "Utf8Kept", "LD I0.0\n= Q0.0 \xC3\xA9\xE2\x82\xAC", CodePage::Windows1250,
            "LD I0.0\n= Q0.0 \xC3\xA9\xE2\x82\xAC" },
        OutsideText { "Windows1252", "\x80 caf\xE9", CodePage::Windows1252, "\xE2\x82\xAC caf\xC3\xA9" },
        OutsideText { "Windows1250", "\x8A\xEC", CodePage::Windows1250, "\xC5\xA0\xC4\x9B" }),
    [](const ::testing::TestParamInfo<OutsideText>& info) { return std::string(info.param.Name); });

TEST_F(XServerTest, LargePasteArrivesWhole)
{
    // Above xclip's request size, so it hands the text over in chunks.
    std::string program;
    for (int line = 0; program.size() < 3 * 1024 * 1024; ++line)
        program += "LD I0." + std::to_string(line % 8) + "\n";
    auto clipboard = Connect();
    ASSERT_NE(clipboard, nullptr);
    OfferWithXclip(program);
    const std::optional<std::string> text = ReadOffered(*clipboard, program);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), program.size());
    EXPECT_TRUE(*text == program);
}

TEST_F(XServerTest, OtherProgramsReadOurTextInEveryTarget)
{
    auto clipboard = Connect();
    ASSERT_NE(clipboard, nullptr);
    const std::string text = "Gr\xC3\xBC\xC3\x9F"
                             "e \xE2\x82\xAC"; // "Grüße €"
    ASSERT_TRUE(clipboard->WriteText(text));

    EXPECT_EQ(ReadWithXclip(*clipboard, "UTF8_STRING").Output, text);
    EXPECT_EQ(ReadWithXclip(*clipboard, "TEXT").Output, text);
    EXPECT_EQ(ReadWithXclip(*clipboard, "STRING").Output,
        "Gr\xFC\xDF"
        "e ?");
    const std::string targets = ReadWithXclip(*clipboard, "TARGETS").Output;
    for (const char* name : { "TARGETS", "UTF8_STRING", "STRING", "TEXT" })
        EXPECT_NE(targets.find(name), std::string::npos) << name;
    EXPECT_NE(ReadWithXclip(*clipboard, "image/png").ExitCode, 0);
    EXPECT_EQ(clipboard->ReadText(), text);
}

TEST_F(XServerTest, LargeTextIsServedInChunks)
{
    ClipboardXcbOptions options;
    options.ChunkBytes = 1000;
    auto clipboard = Connect(options);
    ASSERT_NE(clipboard, nullptr);
    std::string text;
    for (int i = 0; text.size() < 50000; ++i)
        text += std::to_string(i) + ' ';
    ASSERT_TRUE(clipboard->WriteText(text));
    const Outcome outcome = ReadWithXclip(*clipboard, "UTF8_STRING");
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_TRUE(outcome.Output == text) << outcome.Output.size() << " of " << text.size() << " bytes";
}

TEST_F(XServerTest, OurOtherProgramsTextIsReadWithoutItsHelp)
{
    // Asking the owner would cost the whole wait for its answer, and bring no text.
    ClipboardXcbOptions patient;
    patient.ReplyTimeoutMs = 20000;
    auto reader = Connect(patient);
    auto busy = Connect(); // never serves its requests, as in a long tick or paint
    ASSERT_TRUE(reader && busy);
    ASSERT_TRUE(busy->WriteText("E/S   7"));

    const auto start = Clock::now();
    EXPECT_TRUE(reader->HasText());
    EXPECT_EQ(reader->ReadText(), "E/S   7");
    EXPECT_LT(Clock::now() - start, WellBeforePatienceRunsOut);
    reader->ProcessEvents(); // idle: its exchange is over

    // Emptied or replaced, its text is gone for readers too.
    ASSERT_TRUE(busy->Empty());
    EXPECT_EQ(reader->ReadText(), std::nullopt);
    reader->ProcessEvents();
    ASSERT_TRUE(busy->WriteText("E/S   8"));
    EXPECT_EQ(reader->ReadText(), "E/S   8");
}

TEST_F(XServerTest, OwnerThatNeverAnswersCostsOneShortRead)
{
    auto reader = Connect();
    ClipboardXcbOptions smallChunks;
    smallChunks.ChunkBytes = 4; // a text too large to publish must be asked for
    auto silent = Connect(smallChunks); // never asked to serve its requests
    ASSERT_TRUE(reader && silent);
    ASSERT_TRUE(silent->WriteText("E/S never served"));

    const auto start = Clock::now();
    EXPECT_EQ(reader->ReadText(), std::nullopt);
    EXPECT_FALSE(reader->HasText());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));

    // The late answers land in properties nobody waits on and spoil nothing later.
    silent->ProcessEvents();
    ASSERT_TRUE(reader->WriteText("E/S mine"));
    EXPECT_EQ(reader->ReadText(), "E/S mine");
}

TEST_F(XServerTest, AnotherProgramTakesTheClipboardOver)
{
    auto clipboard = Connect();
    ASSERT_NE(clipboard, nullptr);
    ASSERT_TRUE(clipboard->WriteText("mine"));
    OfferWithXclip("theirs");
    EXPECT_EQ(ReadOffered(*clipboard, "theirs"), "theirs");

    ASSERT_TRUE(clipboard->WriteText("mine again"));
    EXPECT_EQ(clipboard->ReadText(), "mine again");
    EXPECT_EQ(ReadWithXclip(*clipboard, "UTF8_STRING").Output, "mine again");
}

TEST_F(XServerTest, ReadAndTheWriteAfterItAreOneExchangeThatTheOtherProgramWaitsFor)
{
    auto quarel = Connect();
    auto morvane = Connect();
    ASSERT_TRUE(quarel && morvane);
    const auto limit = std::chrono::milliseconds(ClipboardXcbOptions().LockTimeoutMs);
    const auto timeWrite = [&](ClipboardXcb& clipboard, const char* text) {
        const auto start = Clock::now();
        EXPECT_TRUE(clipboard.WriteText(text));
        return Clock::now() - start;
    };

    // Quarel's exchange has begun: Morvane waits for it, up to its limit, then goes ahead.
    EXPECT_EQ(quarel->ReadText(), std::nullopt);
    EXPECT_GE(timeWrite(*morvane, "E/S M1"), limit);
    // Quarel is taken for hung: Morvane waits no more while Quarel keeps the lock.
    EXPECT_LT(timeWrite(*morvane, "E/S M1"), limit / 2);

    // A write ends the exchange, and so does serving requests between operations.
    EXPECT_LT(timeWrite(*quarel, "E/S Q1"), limit / 2);
    EXPECT_LT(timeWrite(*quarel, "E/S Q2"), limit / 2);
    EXPECT_TRUE(quarel->HasText());
    quarel->ProcessEvents();
    EXPECT_LT(timeWrite(*morvane, "E/S M2"), limit / 2);

    // Having had the lock again, Morvane waits for Quarel's next exchange as before.
    EXPECT_EQ(quarel->ReadText(), "E/S M2");
    EXPECT_GE(timeWrite(*morvane, "E/S M3"), limit);
}

TEST_F(XServerTest, AProgramWaitingForTheExchangeGoesBeforeTheNextOfTheOther)
{
    auto quarel = Connect(Patient());
    auto morvane = Connect(Patient());
    ASSERT_TRUE(quarel && morvane);
    ASSERT_TRUE(quarel->WriteText("E/S Q1"));
    EXPECT_EQ(quarel->ReadText(), "E/S Q1"); // Quarel's exchange begins

    // Morvane's exchange waits for Quarel's to end...
    std::thread other([&] {
        EXPECT_EQ(morvane->ReadText(), "E/S Q2");
        EXPECT_TRUE(morvane->WriteText("E/S M1"));
    });
    EXPECT_TRUE(WaitUntilOneIsInLine());
    EXPECT_TRUE(quarel->WriteText("E/S Q2"));
    // ...and runs before Quarel's next one, however soon that begins.
    EXPECT_EQ(quarel->ReadText(), "E/S M1");
    EXPECT_TRUE(quarel->WriteText("E/S Q3"));
    other.join();
}

// Two rounds in which each writes before the other reads: the two keep up with each other.
// Quarel's text is the clipboard's at the end.
void StartExchanging(ClipboardXcb& quarel, ClipboardXcb& morvane)
{
    ASSERT_TRUE(quarel.WriteText("E/S Q0"));
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(morvane.ReadText(), "E/S Q0");
        ASSERT_TRUE(morvane.WriteText("E/S M0"));
        ASSERT_EQ(quarel.ReadText(), "E/S M0");
        ASSERT_TRUE(quarel.WriteText("E/S Q0"));
    }
}

TEST_F(XServerTest, AProgramLetsTheOtherReadItsTextBeforeReplacingIt)
{
    auto quarel = Connect(Patient());
    auto morvane = Connect(Patient());
    ASSERT_TRUE(quarel && morvane);
    StartExchanging(*quarel, *morvane);
    EXPECT_EQ(morvane->ReadText(), "E/S Q0");

    // Morvane's next tick comes at once (it was held up and catches up), or on time while
    // Quarel is held up: either way Quarel has yet to read Morvane's text.
    for (const int round : { 1, 2 }) {
        const std::string mine = "E/S M" + std::to_string(round);
        const std::string theirs = "E/S Q" + std::to_string(round);
        ASSERT_TRUE(morvane->WriteText(mine));
        std::this_thread::sleep_for(std::chrono::milliseconds(round == 1 ? 0 : 20));
        // Most often Morvane waits already when Quarel comes; it reads the same when not.
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            EXPECT_EQ(quarel->ReadText(), mine);
            EXPECT_TRUE(quarel->WriteText(theirs));
        });
        const auto start = Clock::now();
        EXPECT_EQ(morvane->ReadText(), theirs) << "round " << round;
        EXPECT_LT(Clock::now() - start, WellBeforePatienceRunsOut) << "round " << round;
        other.join();
    }
}

TEST_F(XServerTest, AProgramWaitsItsTurnForAnOtherHeldUpButNotForOneThatHasEnded)
{
    const auto turn = std::chrono::microseconds(ClipboardXcbOptions().PeerTurnUs);
    auto quarel = Connect();
    auto morvane = Connect();
    ASSERT_TRUE(quarel && morvane);
    StartExchanging(*quarel, *morvane);
    EXPECT_EQ(morvane->ReadText(), "E/S Q0");
    ASSERT_TRUE(morvane->WriteText("E/S M1"));

    // Quarel is held up far longer than two ticks of the system timer: Morvane's next exchange
    // waits for it, and Morvane's text is not replaced unread.
    auto read = std::async(std::launch::async, [&] { return morvane->ReadText(); });
    EXPECT_EQ(read.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_EQ(quarel->ReadText(), "E/S M1");
    ASSERT_TRUE(quarel->WriteText("E/S Q1"));
    EXPECT_EQ(read.get(), "E/S Q1");
    ASSERT_TRUE(morvane->WriteText("E/S M2"));

    // Quarel does not come: Morvane waits its turn out once, then not again.
    auto start = Clock::now();
    EXPECT_EQ(morvane->ReadText(), "E/S M2");
    EXPECT_GE(Clock::now() - start, turn);
    ASSERT_TRUE(morvane->WriteText("E/S M3"));
    start = Clock::now();
    EXPECT_EQ(morvane->ReadText(), "E/S M3");
    EXPECT_LT(Clock::now() - start, turn / 2);
    ASSERT_TRUE(morvane->WriteText("E/S M4"));

    // Quarel ends while Morvane's text is unread: Morvane does not wait for it.
    StartExchanging(*quarel, *morvane);
    EXPECT_EQ(morvane->ReadText(), "E/S Q0");
    ASSERT_TRUE(morvane->WriteText("E/S M5"));
    quarel.reset();
    start = Clock::now();
    EXPECT_EQ(morvane->ReadText(), "E/S M5");
    EXPECT_LT(Clock::now() - start, turn / 2);
}

TEST_F(XServerTest, AProgramDoesNotWaitForOneThatExchangesLessOften)
{
    // Quarel's first tick without Morvane's text waits out Morvane's turn in full.
    ClipboardXcbOptions options;
    options.PeerTurnUs = 1000000; // well inside the time the other counts as exchanging
    auto quarel = Connect(options);
    auto morvane = Connect(options);
    ASSERT_TRUE(quarel && morvane);
    StartExchanging(*quarel, *morvane);
    // Quarel ticks again before Morvane wrote: Morvane exchanges less often.
    EXPECT_EQ(quarel->ReadText(), "E/S Q0");
    ASSERT_TRUE(quarel->WriteText("E/S Q1"));

    // Quarel ticks again, held up or not, and does not wait for Morvane's write.
    const auto start = Clock::now();
    EXPECT_EQ(quarel->ReadText(), "E/S Q1");
    EXPECT_LT(Clock::now() - start, std::chrono::microseconds(options.PeerTurnUs / 2));
    EXPECT_TRUE(quarel->WriteText("E/S Q2"));
}

TEST_F(XServerTest, AProgramHeldUpByTheOthersExchangeLetsItReadItsNextTextFirst)
{
    auto quarel = Connect(Patient());
    auto morvane = Connect(Patient());
    ASSERT_TRUE(quarel && morvane);
    ASSERT_TRUE(quarel->WriteText("E/S Q1"));
    EXPECT_EQ(morvane->ReadText(), "E/S Q1"); // the two are exchanging
    ASSERT_TRUE(morvane->WriteText("E/S M1"));
    EXPECT_EQ(quarel->ReadText(), "E/S M1"); // Quarel's exchange begins and is held up

    std::promise<void> wroteM2;
    std::thread other([&] {
        EXPECT_EQ(morvane->ReadText(), "E/S Q2"); // waits for Quarel's exchange to end
        EXPECT_TRUE(morvane->WriteText("E/S M2"));
        wroteM2.set_value();
        // Its next tick is overdue by now, and Quarel has yet to read M2.
        const auto start = Clock::now();
        EXPECT_EQ(morvane->ReadText(), "E/S Q3");
        EXPECT_LT(Clock::now() - start, WellBeforePatienceRunsOut);
        EXPECT_TRUE(morvane->WriteText("E/S M3"));
    });
    EXPECT_TRUE(WaitUntilOneIsInLine());
    EXPECT_TRUE(quarel->WriteText("E/S Q2"));
    wroteM2.get_future().wait();
    EXPECT_EQ(quarel->ReadText(), "E/S M2");
    EXPECT_TRUE(quarel->WriteText("E/S Q3"));
    other.join();
}

TEST_F(XServerTest, EmptyLeavesNothingToRead)
{
    auto clipboard = Connect();
    ASSERT_NE(clipboard, nullptr);
    OfferWithXclip("theirs");
    ASSERT_EQ(ReadOffered(*clipboard, "theirs"), "theirs");

    EXPECT_TRUE(clipboard->Empty());
    EXPECT_FALSE(clipboard->HasText());
    EXPECT_EQ(clipboard->ReadText(), std::nullopt);
    EXPECT_NE(ReadWithXclip(*clipboard, "UTF8_STRING").ExitCode, 0);
}

} // namespace
