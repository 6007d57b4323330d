#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "S7PeerProcess.h"
#include "morvane/links/IsoTcpModels.h"
#include "morvane/links/LinkHost.h"
#include "morvane/links/LinkTexts.h"
#include "morvane/links/PlcLinks.h"
#include "morvane/links/RecordingLinkHost.h"
#include "morvane/links/SerialPort.h"
#include "s7link/S7Client.h"

namespace s7link {
namespace {

class S7PeerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Ready()) << peer.Problem();
        // Replies come within a few milliseconds; a wide margin keeps a busy machine calm.
        probe.SetTimeout(2000000);
        ASSERT_EQ(probe.Connect("127.0.0.1", peer.Port(), 0, 1), S7Status::Ok);
    }

    std::vector<int> Read(std::uint8_t area, int block, int start, int length)
    {
        std::vector<int> out;
        EXPECT_EQ(probe.ReadBytes(area, block, start, length), S7Status::Ok);
        for (int i = 0; i < length; ++i) {
            out.push_back(probe.GetU8());
        }
        return out;
    }

    void Write(std::uint8_t area, int block, int start, std::vector<std::uint8_t> bytes)
    {
        EXPECT_EQ(probe.WriteBytes(area, block, start, bytes), S7Status::Ok);
    }

    testing::S7PeerProcess peer;
    S7Client probe;
};

TEST_F(S7PeerTest, ClientReadsAndWritesTheAreasTheLinksUse)
{
    EXPECT_GE(probe.PduSize(), 240);
    Write(AreaInputs, 0, 64, { 0x12, 0x34 });
    EXPECT_EQ(Read(AreaInputs, 0, 63, 4), (std::vector<int> { 0, 0x12, 0x34, 0 }));
    Write(AreaOutputs, 0, 0, { 1, 2, 3, 4, 5, 6, 7, 8 });
    EXPECT_EQ(Read(AreaOutputs, 0, 4, 4), (std::vector<int> { 5, 6, 7, 8 }));
    Write(AreaDataBlocks, 0, 1072, { 0x01, 0xF4 });
    ASSERT_EQ(probe.ReadBytes(AreaDataBlocks, 0, 1072, 2), S7Status::Ok);
    EXPECT_EQ(probe.GetU16(), 500);

    // A block the PLC does not have is the PLC's refusal; the connection stays usable.
    const std::uint8_t one[] = { 1 };
    EXPECT_FALSE(IsTransportFailure(probe.ReadBytes(AreaDataBlocks, 9, 0, 2)));
    EXPECT_FALSE(IsTransportFailure(probe.WriteBytes(AreaDataBlocks, 9, 0, one)));
    EXPECT_EQ(Read(AreaOutputs, 0, 0, 1), std::vector<int> { 1 });

    // Start and stop get an answer, whatever the PLC thinks of them.
    EXPECT_FALSE(IsTransportFailure(probe.Start()));
    EXPECT_FALSE(IsTransportFailure(probe.Stop()));
}

TEST_F(S7PeerTest, LogoTsapIsAccepted)
{
    S7Client logo;
    logo.SetTimeout(2000000);
    EXPECT_EQ(logo.Connect("127.0.0.1", peer.Port(), 1, 0), S7Status::Ok);
}

TEST(S7PeerAbsent, ConnectToAClosedPortFails)
{
    S7Client client;
    EXPECT_EQ(client.Connect("127.0.0.1", testing::FreeLoopbackPort(), 0, 1), S7Status::ConnectFailed);
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(S7PeerTest, S71200AndS71500ExchangeThePlantImage)
{
    using namespace morvane::links;
    EthernetLinkOptions options;
    options.Port = peer.Port();
    options.TimeoutUs = 2000000;
    Write(AreaOutputs, 0, 0, { 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7 });
    Write(AreaOutputs, 0, 80, { 0x01, 0x02, 0, 0, 0, 0, 0x7F, 0xFF });
    Write(AreaInputs, 0, 8, { 9, 9, 9, 9, 9, 9, 9, 9 });

    PlantIo io;
    for (int k = 0; k < 8; ++k)
        io.InputByteImage.Set(k, k + 1);
    io.AnalogInputWords.Set(64, 0x1234);
    io.AnalogInputWords.Set(0, 0x0BCD);
    IsoTcpLink s71200(S71200Model, options);
    ASSERT_TRUE(s71200.Connect({ 127, 0, 0, 1 }));
    s71200.Exchange(io, 0);
    EXPECT_EQ(
        Read(AreaInputs, 0, 0, 16), (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(Read(AreaInputs, 0, 64, 2), (std::vector<int> { 0x12, 0x34 }));
    EXPECT_EQ(io.OutputByteImage.Get(0), 0xA0);
    EXPECT_EQ(io.OutputByteImage.Get(7), 0xA7);
    EXPECT_EQ(io.AnalogOutputWords.Get(80), 0x0102);
    EXPECT_EQ(io.AnalogOutputWords.Get(86), 0x7FFF);

    PlantIo other;
    other.AnalogInputWords.Set(0, 0x0BCD);
    IsoTcpLink s71500(S71500Model, options);
    s71500.Connect({ 127, 0, 0, 1 });
    s71500.Exchange(other, 0);
    EXPECT_EQ(Read(AreaInputs, 0, 64, 2), (std::vector<int> { 0x0B, 0xCD }));
    EXPECT_EQ(other.AnalogOutputWords.Get(0), 0x0102);
    EXPECT_EQ(other.OutputByteImage.Get(3), 0xA3);
    EXPECT_TRUE(s71500.Run());
}

TEST_F(S7PeerTest, LogoExchangesThroughItsVariableMemory)
{
    using namespace morvane::links;
    EthernetLinkOptions options;
    options.Port = peer.Port();
    options.TimeoutUs = 2000000;
    Write(AreaOutputs, 0, 0, { 0x05, 0x06, 0x07 });
    Write(AreaDataBlocks, 0, 1072, { 0x01, 0xF4, 0x03, 0xE8 });

    PlantIo io;
    io.InputByteImage.Set(0, 0x11);
    io.InputByteImage.Set(1, 0x22);
    io.InputByteImage.Set(2, 0x33);
    io.AnalogInputWords.Set(0, 32767);
    io.AnalogInputWords.Set(2, 16384);
    IsoTcpLink logo(LogoModel, options);
    ASSERT_TRUE(logo.Connect({ 127, 0, 0, 1 }));
    logo.Exchange(io, 0);
    EXPECT_EQ(Read(AreaDataBlocks, 0, 0, 3), (std::vector<int> { 0x11, 0x22, 0x33 }));
    EXPECT_EQ(Read(AreaDataBlocks, 0, 10, 4), (std::vector<int> { 0x03, 0xE8, 0x01, 0xF4 }));
    EXPECT_EQ(io.OutputByteImage.Get(2), 0x07);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 16383);
    EXPECT_EQ(io.AnalogOutputWords.Get(2), 32766);
}

TEST_F(S7PeerTest, AnEthernetPlcThatStopsAnsweringIsReportedLostUntilItAnswersAgain)
{
    // Each PLC answers, then falls silent with its connection open, answers again, then closes
    // its connections and listens no more, and takes connections again. Silent, the tick
    // reports it as the S7-200 link does, the outputs it drives go to 0 and its connection
    // ends; the link connects again, a pause after each try that failed, and the first answer
    // brings the established text back.
    using namespace morvane::links;
    EthernetLinkOptions options;
    options.Port = peer.Port();
    options.TimeoutUs = 1000000; // what a silent tick's exchange waits
    options.WaitUs = 10000000; // each tick waits for its exchange to end
    Write(AreaOutputs, 0, 0, { 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28 });
    Write(AreaOutputs, 0, 80, { 0x01, 0x02 });
    Write(AreaDataBlocks, 0, 1072, { 0x01, 0xF4 });

    const struct {
        const char* name;
        EthernetPlc plc;
        morvane::scene::LinkKind kind;
        int lastByte; // the output bytes it drives are QB0 to this one
        int word; // the output word it fills from the PLC's first one, and that value
        int wordValue;
    } cases[] = {
        { "LOGO", EthernetPlc::Logo, { 0, 1, 0, 0 }, 2, 0, 16383 },
        { "S7-1200", EthernetPlc::S71200, { 0, 0, 1, 0 }, 7, 80, 0x0102 },
        { "S7-1500", EthernetPlc::S71500, { 0, 0, 0, 1 }, 7, 0, 0x0102 },
    };
    for (const auto& c : cases) {
        morvane::links::testing::RecordingLinkHost host;
        SerialPort unused;
        morvane::scene::LinkState state;
        state.Kind = c.kind;
        PlcLinks links(host, unused, state, options);
        const IpOctets here { 127, 0, 0, 1 };
        ASSERT_TRUE(links.ConnectEthernet(c.plc, here)) << c.name;
        host.SetPaneText(MessagePane, PlcLinkUpText); // as RUN shows it
        PlantIo io;
        const morvane::scene::SettingsGlobals settings;
        std::int64_t ms = 0;
        const auto tick = [&](const char* pane, bool outputsFromPlc, const char* when) {
            links.ExchangeConnected(state.Kind, io, settings, ms);
            links.AwaitConnects();
            ms += 100;
            EXPECT_EQ(host.panes[MessagePane], pane) << c.name << " " << when;
            EXPECT_EQ(state.LinkErrorFlag, outputsFromPlc ? 0 : 1) << c.name << " " << when;
            EXPECT_EQ(io.OutputByteImage.Get(0), outputsFromPlc ? 0x21 : 0) << c.name << " " << when;
            EXPECT_EQ(io.OutputByteImage.Get(c.lastByte), outputsFromPlc ? 0x21 + c.lastByte : 0)
                << c.name << " " << when;
            EXPECT_EQ(io.AnalogOutputWords.Get(c.word), outputsFromPlc ? c.wordValue : 0)
                << c.name << " " << when;
        };
        tick(PlcLinkUpText, true, "answering");

        peer.Pause();
        tick(PlcLostText, false, "silent");
        peer.Resume();
        tick(PlcLostText, false, "connected again");
        tick(PlcLinkUpText, true, "answering again");

        ASSERT_TRUE(peer.StopServing()) << c.name;
        tick(PlcLostText, false, "closed");
        tick(PlcLostText, false, "not listening");
        ASSERT_TRUE(peer.StartServing()) << c.name;
        tick(PlcLostText, false, "its try failed");
        ms += IsoTcpLink::RetryPauseMs;
        tick(PlcLostText, false, "a try after the pause");
        tick(PlcLinkUpText, true, "listening again");
    }
}

TEST(S7PeerAbsent, AConnectThatGetsNoAnswerNeverHoldsItsCaller)
{
    // The PLC switched off or unplugged: its connect runs off the caller's thread, and a
    // disconnect ends it at once (each of the S7-1200's two attempts would wait five seconds).
    using namespace morvane::links;
    testing::JammedListener jam;
    ASSERT_TRUE(jam.Ready());
    EthernetLinkOptions options;
    options.Port = jam.Port();
    IsoTcpLink link(S71200Model, options);
    const auto start = std::chrono::steady_clock::now();
    link.BeginConnect({ 127, 0, 0, 1 });
    EXPECT_TRUE(link.Connecting());
    EXPECT_FALSE(link.TakeConnectEnd());
    PlantIo io;
    EXPECT_EQ(link.Exchange(io, 0), PlcAnswer::NotLinked);
    link.Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(link.Connecting());
    EXPECT_FALSE(link.IsConnected());
}

TEST(S7PeerAbsent, LinksToNobodyDoNotConnect)
{
    using namespace morvane::links;
    EthernetLinkOptions options;
    options.Port = testing::FreeLoopbackPort();
    IsoTcpLink link(S71200Model, options);
    EXPECT_FALSE(link.Connect({ 127, 0, 0, 1 }));
    EXPECT_FALSE(link.IsConnected());
    PlantIo io;
    io.OutputByteImage.Set(0, 3);
    link.Exchange(io, 0); // nothing to talk to: nothing changes
    EXPECT_EQ(io.OutputByteImage.Get(0), 3);
}

} // namespace
} // namespace s7link
