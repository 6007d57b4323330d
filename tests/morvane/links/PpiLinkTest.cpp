#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "FakeS7200.h"
#include "RecordingLinkHost.h"
#include "morvane/links/LinkTexts.h"
#include "morvane/links/PpiFrame.h"
#include "morvane/links/PpiLink.h"
#include "morvane/links/SerialPort.h"

namespace morvane::links {
namespace {

using testing::FakeS7200;
using testing::Frame;

// The link on one end of a socat pair, a fake S7-200 on the other.
class PpiLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pair.Ready()) << "socat did not make the pseudo-terminals";
        plc = std::make_unique<FakeS7200>(pair.PlcEnd());
        ASSERT_TRUE(plc->Opened());
        port.SetTimeouts(testing::PtyTimeouts);
        ASSERT_TRUE(link.OpenSerialPort(pair.MorvaneEnd(), 0));
        ASSERT_TRUE(link.IsPortOpen());
    }

    std::vector<Frame> Sent() { return plc->Telegrams(); }

    testing::SocatPtyPair pair;
    std::unique_ptr<FakeS7200> plc;
    testing::RecordingLinkHost host;
    SerialPort port;
    scene::LinkState state;
    PpiLink link { host, port, state };
    scene::SettingsGlobals settings;
    PlantIo io;
};

TEST_F(PpiLinkTest, DefaultsWriteIb0To3AndReadQb0To3)
{
    for (int k = 0; k < 8; ++k)
        io.InputByteImage.Set(k, k + 1);
    io.OutputByteImage.Set(5, 99);
    plc->SetOutputs({ 10, 11, 12, 13, 14, 15, 16, 17 }, 500);
    link.ExchangePpi(io, settings);

    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], PpiWriteJob(PpiWriteArea::Inputs0To3, { 1, 2, 3, 4 }));
    EXPECT_EQ(sent[1], PpiPoll(1, 0x5C));
    EXPECT_EQ(sent[2], PpiReadJob());
    EXPECT_EQ(sent[3], PpiPoll(1, 0x5C));
    EXPECT_EQ(io.OutputByteImage.Get(0), 10);
    EXPECT_EQ(io.OutputByteImage.Get(3), 13);
    EXPECT_EQ(io.OutputByteImage.Get(4), 0); // QD4 not chosen
    EXPECT_EQ(io.OutputByteImage.Get(5), 0);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 0);
    EXPECT_TRUE(host.paneHistory.empty());
}

TEST_F(PpiLinkTest, EveryAreaGoesOutInItsOrder)
{
    settings.ExchangeId4 = settings.ExchangeAi0 = settings.ExchangeQd4 = settings.ExchangeAq0 = 1;
    for (int k = 0; k < 8; ++k)
        io.InputByteImage.Set(k, k + 1);
    io.AnalogInputWords.Set(0, 0x1234);
    plc->SetOutputs({ 10, 11, 12, 13, 14, 15, 16, 17 }, 0x0102);
    link.ExchangePpi(io, settings);

    const auto sent = Sent();
    const std::vector<Frame> expected {
        PpiWriteJob(PpiWriteArea::Inputs0To3, { 1, 2, 3, 4 }),
        PpiPoll(1, 0x5C),
        PpiWriteJob(PpiWriteArea::Inputs4To7, { 5, 6, 7, 8 }),
        PpiPoll(1, 0x5C),
        PpiWriteJob(PpiWriteArea::AnalogInput0, { 0x1234, 0, 0, 0 }),
        PpiPoll(1, 0x5C),
        PpiReadJob(),
        PpiPoll(1, 0x5C),
    };
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(io.OutputByteImage.Get(7), 17);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 0x0102);
}

TEST_F(PpiLinkTest, SkippedJobsTakeTheirPollsWithThem)
{
    const struct {
        const char* name;
        std::array<int, 6> areas; // ID0, ID4, AI0, QD0, QD4, AQ0
        std::vector<Frame> expected;
    } cases[] = {
        { "only AQ0", { 0, 0, 0, 0, 0, 1 }, { PpiReadJob(), PpiPoll(1, 0x5C) } },
        { "ID4 without ID0", { 0, 1, 0, 0, 0, 0 },
            { PpiWriteJob(PpiWriteArea::Inputs4To7, { 0, 0, 0, 0 }), PpiPoll(1, 0x5C) } },
        { "nothing", { 0, 0, 0, 0, 0, 0 }, {} },
    };
    for (const auto& c : cases) {
        plc->ClearTelegrams();
        scene::SettingsGlobals areas;
        areas.ExchangeId0 = c.areas[0];
        areas.ExchangeId4 = c.areas[1];
        areas.ExchangeAi0 = c.areas[2];
        areas.ExchangeQd0 = c.areas[3];
        areas.ExchangeQd4 = c.areas[4];
        areas.ExchangeAq0 = c.areas[5];
        io.OutputByteImage.Fill(42);
        io.AnalogOutputWords.Set(0, 42);
        plc->SetOutputs({ 1, 1, 1, 1, 1, 1, 1, 1 }, 300);
        link.ExchangePpi(io, areas);
        EXPECT_EQ(Sent(), c.expected) << c.name;
        // Output areas not chosen are 0 every time.
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(io.OutputByteImage.Get(k), 0) << c.name;
        }
        EXPECT_EQ(io.AnalogOutputWords.Get(0), areas.ExchangeAq0 ? 300 : 0) << c.name;
    }
}

TEST_F(PpiLinkTest, LostAnswerReportsReopensAndZeroesThenRecovers)
{
    io.OutputByteImage.Set(0, 7);
    plc->SetMode(FakeS7200::Mode::Silent);
    link.ExchangePpi(io, settings);

    EXPECT_EQ(Sent().size(), 1u); // nothing after the unanswered job
    EXPECT_EQ(host.panes[MessagePane], PlcLostText);
    EXPECT_EQ(state.LinkReopenFlag, 1);
    EXPECT_EQ(state.LinkErrorFlag, 1);
    EXPECT_TRUE(link.IsPortOpen()); // opened again
    EXPECT_EQ(host.editModeReturns, 0);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0);

    plc->SetMode(FakeS7200::Mode::Answering);
    plc->SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    link.ExchangePpi(io, settings);
    EXPECT_EQ(host.panes[MessagePane], PlcLinkUpText);
    EXPECT_EQ(state.LinkErrorFlag, 0);
    EXPECT_EQ(state.LinkReopenFlag, 1); // only the connect command clears it
    EXPECT_EQ(io.OutputByteImage.Get(0), 5);
}

TEST_F(PpiLinkTest, AnAnswerThatIsNoValidReplyKeepsTheOutputs)
{
    settings.ExchangeAq0 = 1;
    io.OutputByteImage.Set(0, 33);
    io.AnalogOutputWords.Set(0, 44);
    auto negative = FakeS7200::ReadAnswer(1, std::vector<std::uint8_t>(8, 0), 0);
    negative[17] = 0x85;
    const std::vector<Frame> answers { { 0xE5 }, negative };
    for (const auto& answer : answers) {
        plc->SetReadAnswer(answer);
        link.ExchangePpi(io, settings);
        EXPECT_EQ(io.OutputByteImage.Get(0), 33);
        EXPECT_EQ(io.AnalogOutputWords.Get(0), 44);
        EXPECT_EQ(state.LinkErrorFlag, 0);
    }
}

TEST_F(PpiLinkTest, ALineAnsweringGarbageIsNoPlc)
{
    // A wrong device on the port answers every telegram with noise: the RUN sequence ends at
    // its first telegram, an exchange keeps the outputs, and the next reports the PLC lost.
    plc->SetMode(FakeS7200::Mode::Garbage);
    EXPECT_FALSE(link.StartRunStop(true));
    EXPECT_EQ(Sent().size(), 1u);
    io.OutputByteImage.Set(0, 7);
    EXPECT_FALSE(link.ExchangePpi(io, settings));
    EXPECT_EQ(io.OutputByteImage.Get(0), 7);
    EXPECT_TRUE(host.paneHistory.empty());
    EXPECT_FALSE(link.ExchangePpi(io, settings));
    EXPECT_EQ(host.panes[MessagePane], PlcLostText);
    EXPECT_EQ(state.LinkErrorFlag, 1);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0);

    // The PLC itself on the port again.
    plc->SetMode(FakeS7200::Mode::Answering);
    plc->SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    EXPECT_TRUE(link.ExchangePpi(io, settings));
    EXPECT_EQ(host.panes[MessagePane], PlcLinkUpText);
    EXPECT_EQ(io.OutputByteImage.Get(0), 5);
    EXPECT_TRUE(link.StartRunStop(true));
}

TEST_F(PpiLinkTest, AnAnswerThatComesLateIsNeverTakenForTheNextTelegrams)
{
    // Each answer comes 130 ms after its telegram, where an answer may take 100 ms: every
    // telegram goes unanswered, so the PLC stays lost and is never said to be back.
    port.SetTimeouts({ 30, 100 });
    plc->SetAnswerDelay(130);
    for (int exchange = 0; exchange < 4; ++exchange) {
        EXPECT_FALSE(link.ExchangePpi(io, settings)) << exchange;
        EXPECT_EQ(host.panes[MessagePane], PlcLostText) << exchange;
    }
    EXPECT_EQ(std::count(host.paneHistory.begin(), host.paneHistory.end(), PlcLinkUpText), 0);
    EXPECT_FALSE(link.StartRunStop(true));

    // Answers in time again: at once.
    plc->SetAnswerDelay(0);
    plc->SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    EXPECT_TRUE(link.ExchangePpi(io, settings));
    EXPECT_EQ(host.panes[MessagePane], PlcLinkUpText);
    EXPECT_EQ(io.OutputByteImage.Get(0), 5);
}

TEST_F(PpiLinkTest, RunSequenceStartsThePlcAndEndsIdle)
{
    EXPECT_TRUE(link.StartRunStop(true));
    const auto sent = Sent();
    const std::vector<Frame> expected { PpiSetupJob(), PpiPoll(0, 0x5C), PpiProgramJob(true),
        PpiPoll(0, 0x5C) };
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(state.PpiStep, 0);
    EXPECT_EQ(state.PpiRunRequest, 0);
    EXPECT_EQ(state.PpiStopRequest, 0);

    plc->ClearTelegrams();
    link.StartRunStop(false);
    ASSERT_EQ(Sent().size(), 4u);
    EXPECT_EQ(Sent()[2], PpiProgramJob(false));
    EXPECT_EQ(Sent()[2].size(), 35u);
}

TEST_F(PpiLinkTest, UnansweredSetupStopsTheSequenceWhereItStands)
{
    plc->SetMode(FakeS7200::Mode::Silent);
    EXPECT_FALSE(link.StartRunStop(true));
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(state.PpiStep, 1);
    EXPECT_EQ(state.PpiRunRequest, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PpiLinkTest, ClosingSendsEightTelegramsEvenToASilentPlc)
{
    plc->SetMode(FakeS7200::Mode::Silent);
    link.PpiEndSession();
    ASSERT_TRUE(plc->WaitForTelegrams(8));
    const auto sent = Sent();
    const std::vector<Frame> expected { PpiSetupJob(), PpiPoll(0, 0x5C), PpiEndJob(), PpiPoll(0, 0x5C),
        PpiPoll(0, 0x7C), PpiPoll(0, 0x5C), PpiPoll(0, 0x7C), PpiPoll(0, 0x5C) };
    EXPECT_EQ(sent, expected);

    // With the port closed there is nothing to send to.
    plc->ClearTelegrams();
    link.CloseSerialPort();
    link.PpiEndSession();
    EXPECT_FALSE(link.WriteSerial(PpiSetupJob()));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PpiLinkTest, ReadEndsAtAPauseInTheAnswerAndPassesEveryByteValue)
{
    // Bytes that a cooked terminal would swallow or turn.
    plc->SetOutputs({ 0x11, 0x13, 0x0D, 0x0A, 0x03, 0x7F, 0x00, 0xFF }, 0x1313);
    settings.ExchangeQd4 = 1;
    settings.ExchangeAq0 = 1;
    link.ExchangePpi(io, settings);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0x11);
    EXPECT_EQ(io.OutputByteImage.Get(2), 0x0D);
    EXPECT_EQ(io.OutputByteImage.Get(7), 0xFF);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 0x1313);

    // An answer whose second half comes 300 ms after the first: the read ends after the
    // first half, which is not a valid reply.
    plc->SetSplitAnswers(300);
    {
        link.WriteSerial(PpiReadJob());
        std::array<std::uint8_t, PpiReplySize> reply {};
        EXPECT_EQ(link.ReadSerial(reply), 1); // the E5 acknowledgement
        link.WriteSerial(PpiPoll(1, 0x5C));
        const int count = link.ReadSerial(reply);
        EXPECT_GT(count, 0);
        EXPECT_LT(count, 41);
    }
}

TEST(PpiSerialPort, PortsThatCannotOpenSayNothingThemselves)
{
    for (int number : { 0, 5 }) {
        EXPECT_EQ(SerialPortPath(number), "");
    }
    EXPECT_EQ(SerialPortPath(2), "/dev/ttyS1");
    for (const std::string& path :
        { std::string(), std::string("/nonexistent/tty"), std::string("/dev/null") }) {
        testing::RecordingLinkHost host;
        SerialPort port;
        scene::LinkState state;
        PpiLink link(host, port, state);
        EXPECT_FALSE(link.OpenSerialPort(path, 0)) << path;
        EXPECT_FALSE(link.IsPortOpen()) << path;
        EXPECT_TRUE(host.paneHistory.empty()) << path;
        EXPECT_EQ(host.beeps, 0) << path;
    }
}

// A line that fails as told, for the error reports a pseudo-terminal cannot give.
class ScriptedLine final : public SerialLine {
public:
    bool Open(const std::string&, bool) override { return open = opens; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    Transfer Write(std::span<const std::uint8_t> bytes) override
    {
        return { writeOk, writeOk ? bytes.size() : 0 };
    }
    Transfer Read(std::span<std::uint8_t> buffer) override
    {
        if (!answers)
            return { true, 0 };
        buffer[0] = 0xE5;
        return { readOk, 1 };
    }
    std::optional<std::uint32_t> TakeLineErrors() override { return flags; }

    bool open = true;
    bool opens = true;
    bool answers = true;
    bool writeOk = true;
    bool readOk = true;
    std::optional<std::uint32_t> flags;
};

TEST(PpiLineErrors, FailedTransfersShowTheLineErrorFlags)
{
    testing::RecordingLinkHost host;
    ScriptedLine line;
    scene::LinkState state;
    PpiLink link(host, line, state);
    std::array<std::uint8_t, PpiReplySize> reply {};

    line.readOk = false;
    line.flags = LineErrorFrame;
    EXPECT_EQ(link.ReadSerial(reply), 1); // the count still comes back
    line.writeOk = false;
    line.flags = LineErrorFrame | LineErrorOverrun;
    EXPECT_FALSE(link.WriteSerial(PpiPoll(1, 0x5C)));
    EXPECT_EQ(host.messages, (std::vector<std::string> { "Com: <CE-8>", "Com: <CE-10>" }));

    // No flags, or flags that cannot be read: no box.
    line.flags = 0;
    link.ReadSerial(reply);
    line.flags.reset();
    link.WriteSerial(PpiPoll(1, 0x5C));
    EXPECT_EQ(host.messages.size(), 2u);
}

// A PLC that stops answering while its port is gone: the link gives up and the program goes
// back to edit mode.
TEST(PpiLineErrors, ALostAnswerWhosePortCannotReopenReturnsToEditMode)
{
    testing::RecordingLinkHost host;
    ScriptedLine line;
    scene::LinkState state;
    PpiLink link(host, line, state);
    ASSERT_TRUE(link.OpenSerialPort("/dev/pts/x", 1));
    line.answers = false;
    line.opens = false;
    PlantIo io;
    link.ExchangePpi(io, scene::SettingsGlobals {});
    EXPECT_EQ(host.paneHistory, (std::vector<std::string> { PlcLostText, CommErrorText }));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.editModeReturns, 1);
    EXPECT_FALSE(link.IsPortOpen());
}

} // namespace
} // namespace morvane::links
