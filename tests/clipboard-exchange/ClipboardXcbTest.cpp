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

// Long enough that no limit on the other program runs out on a loaded machine: what each program
// does is decided by what the other did, not by how soon the machine lets it.
ClipboardXcbOptions Patient()
{
    ClipboardXcbOptions options;
    options.LockTimeoutMs = 20000;
    options.PeerTurnUs = 20000000;
    return options;
}
constexpr auto WellBeforePatienceRunsOut = std::chrono::seconds(10);
// Far below the limits of the defaults (half a second and more), far above the fraction of a
// millisecond a question of the clipboard takes, even on a loaded machine.
constexpr auto AtOnce = std::chrono::milliseconds(250);

// How long `begin` took, and whether it let the exchange go ahead.
std::pair<Clock::duration, bool> Timed(ClipboardXcb& clipboard)
{
    const auto start = Clock::now();
    const bool begun = clipboard.BeginExchange();
    return { Clock::now() - start, begun };
}

// Asks to exchange every 10 ms until the exchange may go ahead, for at most `limit`; how long
// that took since `since`, or nothing. No question takes long.
std::optional<Clock::duration> UntilBegun(
    ClipboardXcb& clipboard, Clock::time_point since, Clock::duration limit)
{
    for (const auto until = Clock::now() + limit; Clock::now() < until;) {
        const auto [took, begun] = Timed(clipboard);
        EXPECT_LT(took, AtOnce);
        if (begun)
            return Clock::now() - since;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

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

TEST_F(XServerTest, WhileOneProgramsExchangeIsUnderWayTheOthersIsLeftForALaterTick)
{
    auto quarel = Connect();
    auto morvane = Connect();
    ASSERT_TRUE(quarel && morvane);
    const auto limit = std::chrono::milliseconds(ClipboardXcbOptions().LockTimeoutMs);

    // Quarel's exchange has begun (its read and the write to come): Morvane's may not go ahead,
    // and asking costs it nothing, until Quarel has held it up that long. Quarel is then taken
    // for hung, and Morvane exchanges without it.
    ASSERT_TRUE(quarel->BeginExchange());
    EXPECT_EQ(quarel->ReadText(), std::nullopt);
    const auto held = Clock::now();
    const auto refused = Timed(*morvane);
    EXPECT_FALSE(refused.second);
    EXPECT_LT(refused.first, AtOnce);
    const std::optional<Clock::duration> begun = UntilBegun(*morvane, held, 10 * limit);
    ASSERT_TRUE(begun) << "Morvane never went on";
    EXPECT_GE(*begun, limit);
    EXPECT_TRUE(morvane->WriteText("E/S M1"));
    EXPECT_TRUE(morvane->BeginExchange()) << "not held up again by the hung one";
    EXPECT_TRUE(morvane->WriteText("E/S M1"));

    // A write ends the exchange, and so does serving requests between operations.
    EXPECT_TRUE(quarel->WriteText("E/S Q1"));
    EXPECT_TRUE(morvane->BeginExchange());
    EXPECT_FALSE(quarel->BeginExchange());
    morvane->ProcessEvents();
    EXPECT_TRUE(quarel->BeginExchange());
    quarel->ProcessEvents();

    // Having had the exchange again, Morvane waits for Quarel's next one as before.
    EXPECT_TRUE(morvane->BeginExchange());
    EXPECT_TRUE(morvane->WriteText("E/S M2"));
    ASSERT_TRUE(quarel->BeginExchange());
    EXPECT_EQ(quarel->ReadText(), "E/S M2");
    EXPECT_FALSE(morvane->BeginExchange());
}

// The other program holds the lock (its exchange is under way): a program waits for it no longer
// than a small part of its own tick, so that its pace never becomes the other's.
TEST_F(XServerTest, TheLockTheOtherHoldsIsWaitedForASmallPartOfTheTickAtMost)
{
    auto quarel = Connect(Patient());
    auto morvane = Connect(Patient());
    ASSERT_TRUE(quarel && morvane);
    // Morvane's pace: an exchange every 800 ms, its clipboard idle between them.
    constexpr auto tick = std::chrono::milliseconds(800);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(morvane->BeginExchange());
        morvane->ProcessEvents();
        std::this_thread::sleep_for(tick);
    }
    ASSERT_TRUE(quarel->BeginExchange());
    const auto [took, begun] = Timed(*morvane);
    EXPECT_FALSE(begun);
    EXPECT_LT(took, tick / 2);
}

// Two programs that exchange equally often, in turns: when one of them is held up, the other's
// next tick leaves its unread text there for the held-up one to read, whichever of the two waits.
TEST_F(XServerTest, AtEqualPacesEachLeavesItsUnreadTextForTheOthersTurn)
{
    auto quarel = Connect(Patient());
    auto morvane = Connect(Patient());
    ASSERT_TRUE(quarel && morvane);
    const auto exchange = [](ClipboardXcb& side, const std::string& text) {
        ASSERT_TRUE(side.BeginExchange());
        side.ReadText();
        ASSERT_TRUE(side.WriteText(text));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    const struct {
        const char* heldUp;
        ClipboardXcb& held;
        ClipboardXcb& waits;
    } cases[] = { { "Quarel", *quarel, *morvane }, { "Morvane", *morvane, *quarel } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.heldUp) + " held up");
        exchange(c.waits, "E/S waits"); // the other's text, if any, read first
        for (int round = 0; round < 6; ++round) {
            exchange(c.held, "E/S held");
            exchange(c.waits, "E/S waits");
        }
        for (int tick = 0; tick < 2; ++tick) {
            EXPECT_FALSE(c.waits.BeginExchange()) << tick;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        ASSERT_TRUE(c.held.BeginExchange());
        EXPECT_EQ(c.held.ReadText(), "E/S waits");
        ASSERT_TRUE(c.held.WriteText("E/S held"));
        ASSERT_TRUE(c.waits.BeginExchange());
        EXPECT_EQ(c.waits.ReadText(), "E/S held");
        ASSERT_TRUE(c.waits.WriteText("E/S waits"));
        c.waits.ProcessEvents();
        c.held.ProcessEvents();
    }
}

// After End Interchange Quarel takes off the clipboard its own last text only: a text or picture
// another program copied over it, or a newer text of its own, stays.
TEST_F(XServerTest, EmptyOwnTextLeavesWhatAnotherProgramPutThere)
{
    auto quarel = Connect();
    auto reader = Connect();
    ASSERT_TRUE(quarel && reader);
    ASSERT_TRUE(quarel->WriteText("E/S last"));
    EXPECT_FALSE(quarel->EmptyOwnText("E/S other"));
    EXPECT_EQ(reader->ReadText(), "E/S last");
    EXPECT_TRUE(quarel->EmptyOwnText("E/S last"));
    EXPECT_EQ(reader->ReadText(), std::nullopt);
    EXPECT_FALSE(quarel->HasText());

    ASSERT_TRUE(quarel->WriteText("E/S last"));
    const std::string program = "LD     I0.0\n=      Q0.0\n";
    OfferWithXclip(program);
    ASSERT_EQ(ReadOffered(*quarel, program), program);
    EXPECT_FALSE(quarel->EmptyOwnText("E/S last"));
    EXPECT_EQ(ReadWithXclip(*quarel, "UTF8_STRING").Output, program);
}

// Quarel writes three texts in quick turns between two exchanges of Morvane's, which reads the
// last of them each time: Quarel writes more often than Morvane asks to exchange, and Morvane
// less often than Quarel does. Morvane's text is the clipboard's at the end. `quarelWrote`: a
// time before Quarel's last write.
void StartExchanging(ClipboardXcb& quarel, ClipboardXcb& morvane, Clock::time_point* quarelWrote = nullptr)
{
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(quarel.BeginExchange());
            quarel.ReadText();
            if (quarelWrote)
                *quarelWrote = Clock::now();
            ASSERT_TRUE(quarel.WriteText("E/S Q0"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(morvane.BeginExchange());
        ASSERT_EQ(morvane.ReadText(), "E/S Q0");
        ASSERT_TRUE(morvane.WriteText("E/S M0"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST_F(XServerTest, AProgramLetsTheOtherReadItsTextBeforeReplacingItAndWaitsForNothing)
{
    auto quarel = Connect(Patient());
    auto morvane = Connect(Patient());
    ASSERT_TRUE(quarel && morvane);
    StartExchanging(*quarel, *morvane);

    // Morvane's tick comes again before Quarel has read its text (Quarel held up, or Morvane
    // catching up): its exchange is left for a later tick, at once, for as long as Quarel does
    // not come.
    for (int tick = 0; tick < 3; ++tick) {
        const auto [took, begun] = Timed(*morvane);
        EXPECT_FALSE(begun) << tick;
        EXPECT_LT(took, AtOnce) << tick;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Quarel reads it; Morvane's next tick reads Quarel's.
    ASSERT_TRUE(quarel->BeginExchange());
    EXPECT_EQ(quarel->ReadText(), "E/S M0");
    ASSERT_TRUE(quarel->WriteText("E/S Q1"));
    ASSERT_TRUE(morvane->BeginExchange());
    EXPECT_EQ(morvane->ReadText(), "E/S Q1");
    ASSERT_TRUE(morvane->WriteText("E/S M1"));

    // Quarel, which exchanges more often than Morvane writes, replaces its own text unread by
    // Morvane: its newer outputs are all Morvane needs. It never waits for Morvane's turn.
    ASSERT_TRUE(quarel->BeginExchange());
    EXPECT_EQ(quarel->ReadText(), "E/S M1");
    ASSERT_TRUE(quarel->WriteText("E/S Q2"));
    for (int tick = 0; tick < 3; ++tick) {
        const auto [took, begun] = Timed(*quarel);
        EXPECT_TRUE(begun) << tick;
        EXPECT_LT(took, AtOnce) << tick;
        EXPECT_EQ(quarel->ReadText(), "E/S Q2");
        ASSERT_TRUE(quarel->WriteText("E/S Q2"));
    }
}

TEST_F(XServerTest, AProgramLetsAStoppedOtherItsTurnOnlyForAWhileAndOneThatHasEndedNotAtAll)
{
    ClipboardXcbOptions options = Patient();
    options.PeerTurnUs = 300000;
    const auto turn = std::chrono::microseconds(options.PeerTurnUs);
    auto quarel = Connect(options);
    auto morvane = Connect(options);
    ASSERT_TRUE(quarel && morvane);

    // Quarel stops after its last text: Morvane's exchanges are left out until the turn has
    // passed since that text, and then go on at every tick.
    Clock::time_point quarelWrote;
    StartExchanging(*quarel, *morvane, &quarelWrote);
    const std::optional<Clock::duration> begun = UntilBegun(*morvane, quarelWrote, 20 * turn);
    ASSERT_TRUE(begun) << "Morvane never went on";
    EXPECT_GE(*begun, turn);
    EXPECT_EQ(morvane->ReadText(), "E/S M0");
    ASSERT_TRUE(morvane->WriteText("E/S M1"));
    for (int tick = 0; tick < 3; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto [took, again] = Timed(*morvane);
        EXPECT_TRUE(again) << tick;
        EXPECT_LT(took, AtOnce) << tick;
        ASSERT_TRUE(morvane->WriteText("E/S M1"));
    }

    // Quarel ends while Morvane's text is unread: Morvane's turn comes long before the turn
    // Quarel would have had (the patient default), once it learns that Quarel has gone.
    auto patientMorvane = Connect(Patient());
    ASSERT_TRUE(patientMorvane);
    StartExchanging(*quarel, *patientMorvane);
    quarel.reset();
    const auto ended = Clock::now();
    const std::optional<Clock::duration> afterEnd
        = UntilBegun(*patientMorvane, ended, WellBeforePatienceRunsOut);
    EXPECT_TRUE(afterEnd) << "Morvane waited for a Quarel that has ended";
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
