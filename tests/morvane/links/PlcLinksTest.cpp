#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingLinkHost.h"
#include "RecordingS7Session.h"
#include "morvane/links/LinkTexts.h"
#include "morvane/links/PlcLinks.h"
#include "morvane/links/PpiFrame.h"

namespace morvane::links {
namespace {

// A shared record of what each link sent, in order.
struct Wire {
    std::vector<std::string> events;
    std::vector<std::vector<std::uint8_t>> jobs; // every telegram but the polls
    int silentReads = 0; // reads to come that get no answer
};

class RecordingLine final : public SerialLine {
public:
    explicit RecordingLine(Wire& wire)
        : wire_(wire)
    {
    }
    bool Open(const std::string&, bool) override { return open_ = true; }
    void Close() override
    {
        if (open_) {
            wire_.events.push_back("serial closed");
        }
        open_ = false;
    }
    bool IsOpen() const override { return open_; }
    Transfer Write(std::span<const std::uint8_t> bytes) override
    {
        wire_.events.push_back(bytes.size() == 6 ? "ppi poll" : "ppi job");
        if (bytes.size() != 6) {
            wire_.jobs.emplace_back(bytes.begin(), bytes.end());
        }
        return { true, bytes.size() };
    }
    Transfer Read(std::span<std::uint8_t> buffer) override
    {
        if (wire_.silentReads > 0) {
            --wire_.silentReads;
            return { true, 0 };
        }
        buffer[0] = 0xE5;
        return { true, 1 };
    }
    std::optional<std::uint32_t> TakeLineErrors() override { return std::nullopt; }

private:
    Wire& wire_;
    bool open_ = false;
};

class RecordingSession final : public s7link::S7Session {
public:
    explicit RecordingSession(Wire& wire)
        : wire_(wire)
    {
    }
    void SetTimeout(int) override { }
    s7link::S7Status Connect(const std::string&, int, int rack, int) override
    {
        name_ = rack == 1 ? "logo" : "s7";
        connected_ = true;
        return s7link::S7Status::Ok;
    }
    void Close() override
    {
        if (connected_) {
            wire_.events.push_back(name_ + " closed");
        }
        connected_ = false;
    }
    bool IsConnected() const override { return connected_; }
    s7link::S7Status ReadBytes(std::uint8_t, int, int, int) override { return Record("read"); }
    int GetU8() override { return 0; }
    int GetU16() override { return 0; }
    s7link::S7Status WriteBytes(std::uint8_t, int, int, std::span<const std::uint8_t>) override
    {
        return Record("write");
    }
    s7link::S7Status Start() override { return Record("start"); }
    s7link::S7Status Stop() override { return Record("stop"); }

private:
    s7link::S7Status Record(const std::string& what)
    {
        if (wire_.events.empty() || wire_.events.back() != name_ + " " + what) {
            wire_.events.push_back(name_ + " " + what);
        }
        return s7link::S7Status::Ok;
    }
    Wire& wire_;
    std::string name_;
    bool connected_ = false;
};

class PlcLinksTest : public ::testing::Test {
protected:
    EthernetLinkOptions Options()
    {
        EthernetLinkOptions options;
        options.MakeSession = [this] { return std::make_unique<RecordingSession>(wire); };
        options.WaitUs = 60000000; // every exchange ends within its tick, whatever the machine's load
        return options;
    }

    Wire wire;
    testing::RecordingLinkHost host;
    RecordingLine line { wire };
    scene::LinkState state;
    PlcLinks links { host, line, state, Options() };
    scene::SettingsGlobals settings;
    PlantIo io;
};

TEST_F(PlcLinksTest, TheTickExchangesInItsFixedOrder)
{
    links.ConnectEthernet(EthernetPlc::Logo, { 1, 1, 1, 1 });
    links.Ppi().OpenSerialPort("/dev/pts/x", 0); // as if both were chosen
    wire.events.clear();
    links.ExchangeConnected({ 1, 1, 0, 0 }, io, settings, 0);
    links.Ppi().Await();
    ASSERT_GE(wire.events.size(), 3u);
    EXPECT_EQ(wire.events[0], "logo write");
    EXPECT_EQ(wire.events[1], "logo read");
    EXPECT_EQ(wire.events[2], "ppi job");
    EXPECT_EQ(wire.events.back(), "ppi poll");
}

TEST_F(PlcLinksTest, EachConnectReleasesTheOtherLinks)
{
    EXPECT_TRUE(links.ConnectPpi("/dev/pts/x", 0));
    links.ConnectEthernet(EthernetPlc::S71200, { 1, 1, 1, 1 });
    links.ConnectEthernet(EthernetPlc::Logo, { 1, 1, 1, 1 });
    EXPECT_EQ(wire.events, (std::vector<std::string> { "serial closed", "s7 closed" }));
    EXPECT_FALSE(links.Ppi().IsPortOpen());
    EXPECT_FALSE(links.Ethernet(EthernetPlc::S71200).IsConnected());
    EXPECT_TRUE(links.Ethernet(EthernetPlc::Logo).IsConnected());
}

TEST_F(PlcLinksTest, RunAndStopReachEachChosenPlc)
{
    links.ConnectEthernet(EthernetPlc::S71500, { 1, 1, 1, 1 });
    wire.events.clear();
    EXPECT_TRUE(links.Run({ 0, 0, 0, 1 }));
    links.Stop({ 0, 0, 0, 1 });
    EXPECT_EQ(wire.events, (std::vector<std::string> { "s7 start", "s7 stop" }));
    // A chosen PLC that is not connected does not confirm.
    EXPECT_FALSE(links.Run({ 0, 1, 0, 1 }));
}

TEST_F(PlcLinksTest, TheClosingSequenceGoesOnlyToAnOpenSerialPort)
{
    links.ConnectPpi("/dev/pts/x", 0);
    wire.events.clear();
    links.PpiEndSession();
    links.CloseSerialPort();
    links.Ppi().Await();
    ASSERT_EQ(wire.events.size(), 9u); // eight telegrams, then the port closes
    EXPECT_EQ(wire.events.back(), "serial closed");

    wire.events.clear();
    links.PpiEndSession();
    links.Ppi().Await();
    EXPECT_TRUE(wire.events.empty());
}

// PlcLinks whose Ethernet links talk to a recording session.
struct RecordedPlcLinks {
    static EthernetLinkOptions RecordingOn(testing::S7Wire& wire)
    {
        EthernetLinkOptions options;
        options.MakeSession = [&wire] { return std::make_unique<testing::RecordingS7Session>(wire); };
        options.WaitUs = 60000000; // every exchange ends within its tick, whatever the machine's load
        return options;
    }

    testing::S7Wire wire;
    testing::RecordingLinkHost host;
    Wire serialWire;
    RecordingLine line { serialWire };
    scene::LinkState state;
    PlcLinks links { host, line, state, RecordingOn(wire) };
};

// The Ethernet models as the scene chooses them.
const struct EthernetModel {
    const char* name;
    scene::LinkKind kind;
    EthernetPlc plc;
} EthernetModels[] = {
    { "LOGO", { 0, 1, 0, 0 }, EthernetPlc::Logo },
    { "S7-1200", { 0, 0, 1, 0 }, EthernetPlc::S71200 },
    { "S7-1500", { 0, 0, 0, 1 }, EthernetPlc::S71500 },
};

TEST(PlcLinksAddresses, EachEthernetPlcConnectsToTheAddressTheSettingsKeepForIt)
{
    // The LOGO has an address of its own; the S7-1200 and the S7-1500 share the other.
    scene::SettingsGlobals settings;
    settings.LogoIpAddress = { 192, 168, 0, 3 };
    settings.S7IpAddress = { 10, 0, 0, 7 };
    const char* const connects[] = { "connect 192.168.0.3:102 rack 1 slot 0",
        "connect 10.0.0.7:102 rack 0 slot 1", "connect 10.0.0.7:102 rack 0 slot 1" };
    for (std::size_t i = 0; i < std::size(EthernetModels); ++i) {
        const EthernetModel& m = EthernetModels[i];
        RecordedPlcLinks r;
        r.links.BeginConnectEthernetFromSettings(m.plc, settings);
        r.links.AwaitConnects();
        const auto end = r.links.TakeConnectEnd();
        ASSERT_TRUE(end && end->Plc == m.plc && end->Connected) << m.name;
        EXPECT_FALSE(r.links.TakeConnectEnd()) << m.name << ": its end is given once";
        ASSERT_EQ(r.wire.lines.size(), 2u) << r.wire.Transcript(); // its timeout, then the connect
        EXPECT_EQ(r.wire.lines[1], connects[i]) << m.name;
        EXPECT_TRUE(r.links.Ethernet(m.plc).IsConnected()) << m.name;
    }
}

TEST(PlcLinksLostPlc, AnEthernetPlcThatStopsAnsweringIsReportedUntilItAnswersAgain)
{
    // Silent or closed, the PLC is reported as the S7-200 link reports it, the outputs it
    // drives go to 0 and its connection ends; it is made again off the tick, at once and then a
    // pause after each failed try; a reply that breaks the framing changes neither the report
    // nor the outputs; the first answer brings the established text back.
    using s7link::S7Status;
    enum Outputs { FromPlc, Zero, Kept };
    const std::int64_t pause = IsoTcpLink::RetryPauseMs;
    const struct {
        const char* when;
        std::int64_t ms;
        std::deque<S7Status> connectResults, answers;
        const char* pane;
        int linkErrorFlag;
        Outputs qb0;
        int tries; // connects since the first
    } ticks[] = {
        { "answering", 0, {}, {}, PlcLinkUpText, 0, FromPlc, 0 },
        { "silent", 100, {}, { S7Status::Timeout }, PlcLostText, 1, Zero, 0 },
        { "connecting again", 200, {}, {}, PlcLostText, 1, Zero, 1 },
        { "answering again", 300, {}, {}, PlcLinkUpText, 0, FromPlc, 1 },
        { "closed", 400, {}, { S7Status::Closed }, PlcLostText, 1, Zero, 1 },
        { "not listening", 500, { S7Status::ConnectFailed }, {}, PlcLostText, 1, Zero, 2 },
        { "its try failed", 600, {}, {}, PlcLostText, 1, Zero, 2 },
        { "in the pause", 600 + pause - 1, {}, {}, PlcLostText, 1, Zero, 2 },
        { "listening again", 600 + pause, {}, {}, PlcLostText, 1, Zero, 3 },
        { "connected again", 700 + pause, {}, {}, PlcLinkUpText, 0, FromPlc, 3 },
        { "a broken reply", 800 + pause, {}, { S7Status::BadReply }, PlcLinkUpText, 0, Kept, 3 },
    };
    for (const auto& m : EthernetModels) {
        RecordedPlcLinks r;
        ASSERT_TRUE(r.links.ConnectEthernet(m.plc, { 10, 0, 0, 1 })) << m.name;
        r.host.SetPaneText(MessagePane, PlcLinkUpText); // as RUN shows it
        const scene::SettingsGlobals settings;
        PlantIo io;
        for (const auto& t : ticks) {
            r.wire.connectResults = t.connectResults;
            r.wire.answers = t.answers;
            io.OutputByteImage.Set(0, 0xEE);
            r.links.ExchangeConnected(m.kind, io, settings, t.ms);
            r.links.AwaitConnects();
            EXPECT_EQ(r.host.panes[MessagePane], t.pane) << m.name << ", " << t.when;
            EXPECT_EQ(r.state.LinkErrorFlag, t.linkErrorFlag) << m.name << ", " << t.when;
            const int qb0 = io.OutputByteImage.Get(0);
            const bool fromPlc = qb0 != 0xEE && qb0 != 0; // the fake's reads give no 0 first
            EXPECT_TRUE(t.qb0 == FromPlc ? fromPlc : qb0 == (t.qb0 == Zero ? 0 : 0xEE))
                << m.name << ", " << t.when << ": QB0 " << qb0;
            const auto connects = std::count_if(r.wire.lines.begin(), r.wire.lines.end(),
                [](const std::string& line) { return line.rfind("connect ", 0) == 0; });
            EXPECT_EQ(connects - 1, t.tries) << m.name << ", " << t.when;
        }
    }
}

// A LOGO and an S7-200 linked at once, with a click on I0.0 held for both.
class PlcLinksHeldPresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(r.links.ConnectEthernet(EthernetPlc::Logo, { 10, 0, 0, 1 }));
        ASSERT_TRUE(r.links.Ppi().OpenSerialPort("/dev/pts/x", 0));
    }

    void Click(std::int64_t ms)
    {
        for (const int i0 : { 1, 0 }) {
            const scene::PressHolds::Bytes before = scene::PressHolds::Packed(io.InputBitImage);
            io.InputBitImage.Set(0, 0, i0);
            io.Holds.HoldChanges(before, io.InputBitImage,
                scene::SideBit(scene::PlcSide::Logo) | scene::SideBit(scene::PlcSide::Ppi), ms);
        }
    }

    // One tick at `ms`: IB0 is the LOGO's first write (none while it is being connected) and the
    // S7-200's first job. The S7-200's answer is taken at the next tick, before its next exchange.
    void Tick(std::int64_t ms, const char* logoIb0, int ppiIb0, const std::string& when)
    {
        const std::size_t logoFrom = r.wire.lines.size();
        const std::size_t ppiFrom = r.serialWire.jobs.size();
        io.PackInputBytes();
        r.links.ExchangeConnected(logoAndPpi, io, settings, ms);
        r.links.AwaitConnects();
        r.links.Ppi().Await();
        const auto logoWrite = std::find_if(r.wire.lines.begin() + static_cast<std::ptrdiff_t>(logoFrom),
            r.wire.lines.end(), [](const std::string& line) { return line.rfind("write ", 0) == 0; });
        if (!logoIb0) {
            EXPECT_EQ(logoWrite, r.wire.lines.end()) << when << ": the LOGO is being connected";
        } else {
            ASSERT_NE(logoWrite, r.wire.lines.end()) << when;
            EXPECT_EQ(logoWrite->substr(logoWrite->size() - 2), logoIb0) << when;
        }
        ASSERT_LT(ppiFrom, r.serialWire.jobs.size()) << when;
        EXPECT_EQ(r.serialWire.jobs[ppiFrom], PpiWriteJob(PpiWriteArea::Inputs0To3, { ppiIb0, 0, 0, 0 }))
            << when;
    }

    RecordedPlcLinks r;
    const scene::LinkKind logoAndPpi { 1, 1, 0, 0 };
    const scene::SettingsGlobals settings;
    PlantIo io;
};

TEST_F(PlcLinksHeldPresses, EachPlcIsSentAClickUntilItHasTakenThePressAndTheRelease)
{
    // A click made between two ticks, held for the LOGO and the S7-200: each gets the press
    // until a tick on which it answers, then the release, whatever the other does.
    using s7link::S7Status;
    Click(0);
    const struct {
        const char* when;
        std::deque<S7Status> logoAnswers;
        int ppiSilentReads;
        const char* logoIb0;
        int ppiIb0;
    } ticks[] = {
        { "the LOGO times out, the S7-200 is silent", { S7Status::Timeout }, 1, "01", 1 },
        { "the LOGO is connected again, the S7-200 is silent", {}, 1, nullptr, 1 },
        { "both answer", {}, 0, "01", 1 },
        { "both answer again", {}, 0, "00", 0 },
        { "the S7-200's answer to the release taken", {}, 0, "00", 0 },
    };
    for (const auto& t : ticks) {
        r.wire.answers = t.logoAnswers;
        r.serialWire.silentReads = t.ppiSilentReads;
        Tick(0, t.logoIb0, t.ppiIb0, t.when);
    }
    EXPECT_FALSE(io.Holds.Holds(scene::PlcSide::Logo));
    EXPECT_FALSE(io.Holds.Holds(scene::PlcSide::Ppi));
}

TEST_F(PlcLinksHeldPresses, APlcSilentForTwoSecondsIsSentTheBitsAsTheyStandAndNoOldClickLater)
{
    // The S7-200's cable is pulled while the LOGO answers on: each keeps its own holds, and the
    // S7-200 gets none of the clicks made while it did not answer once it is back.
    const struct {
        const char* when;
        std::int64_t ms;
        int clicksBefore;
        bool ppiAnswers;
        const char* logoIb0;
        int ppiIb0;
    } ticks[] = {
        { "a click, the cable pulled", 0, 1, false, "01", 1 },
        { "the LOGO took the press: its release", 100, 0, false, "00", 1 },
        { "", 1000, 0, false, "00", 1 },
        { "another click", 1500, 1, false, "01", 1 },
        { "two seconds after the click the S7-200 is sent the bits as they stand", 2000, 0, false, "00", 0 },
        { "", 2100, 0, false, "00", 0 },
        { "two clicks while it does not answer", 2200, 2, false, "01", 0 },
        { "the cable back", 2300, 0, true, "00", 0 },
        { "", 2400, 0, true, "01", 0 },
        { "", 2500, 0, true, "00", 0 },
        { "a click held again for both", 2600, 1, true, "01", 1 },
        { "", 2700, 0, true, "00", 0 },
    };
    for (const auto& t : ticks) {
        for (int i = 0; i < t.clicksBefore; ++i)
            Click(t.ms);
        r.serialWire.silentReads = t.ppiAnswers ? 0 : 1;
        Tick(t.ms, t.logoIb0, t.ppiIb0, std::to_string(t.ms) + " " + t.when);
    }
}

TEST_F(PlcLinksHeldPresses, APlcThatTakesEveryWriteIsNeverSentAClickOlderThanTwoSeconds)
{
    // Twenty clicks held for the LOGO and the S7-200, which acknowledge every write: one press or
    // release goes out a tick, so the clicks take forty. After ten, with a press next, Morvane is
    // held up and the clock steps past two seconds after them: the next write carries the button
    // as it stands, and nothing held comes after it.
    for (int i = 0; i < 20; ++i)
        Click(0);
    for (std::int64_t ms = 0; ms < 1000; ms += 100) {
        const bool press = ms % 200 == 0;
        Tick(ms, press ? "01" : "00", press ? 1 : 0, std::to_string(ms) + " ms");
    }
    Tick(scene::PressHolds::LimitMs + 500, "00", 0, "the clock stepped past two seconds");
    EXPECT_FALSE(io.Holds.Holds(scene::PlcSide::Logo));
    EXPECT_FALSE(io.Holds.Holds(scene::PlcSide::Ppi));
    Tick(scene::PressHolds::LimitMs + 600, "00", 0, "a tick after");
}

TEST(PlcLinksLostPlc, AnAnsweredTickLeavesAnotherMessageAsItIs)
{
    // A RUN that was not confirmed shows "Error comunicación"; ticks the PLC answers keep it,
    // since only a PLC that was lost brings the established text back.
    for (const auto& m : EthernetModels) {
        RecordedPlcLinks r;
        ASSERT_TRUE(r.links.ConnectEthernet(m.plc, { 10, 0, 0, 1 })) << m.name;
        r.host.SetPaneText(MessagePane, CommErrorText);
        const scene::SettingsGlobals settings;
        PlantIo io;
        for (int tick = 0; tick < 2; ++tick)
            r.links.ExchangeConnected(m.kind, io, settings, 0);
        EXPECT_EQ(r.host.panes[MessagePane], CommErrorText) << m.name;
        EXPECT_EQ(r.state.LinkErrorFlag, 0) << m.name;
        EXPECT_NE(io.OutputByteImage.Get(0), 0) << m.name << ": the PLC answered";
    }
}

} // namespace
} // namespace morvane::links
