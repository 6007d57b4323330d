// The real-PLC links driven from Morvane's own commands and timer ticks, against the peers of
// the links' tests: a small S7-200 on a pseudo-terminal pair, which the settings store names
// as COM2, and the S7 server on the TCP port the store gives.
#include "FakeS7200.h"
#include "MorvaneFixture.h"
#include "S7PeerProcess.h"
#include "morvane/links/PpiFrame.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/window/MorvaneLinks.h"
#include "platform/timers/TimerScheduler.h"
#include "s7link/S7Client.h"

namespace {

using namespace morvanetest;
namespace Id = morvane::scene::CommandId;
using morvane::links::testing::FakeS7200;
using Telegram = morvane::links::testing::Frame;
using morvane::window::CMorvaneView;

class LinksFromCommands : public MorvaneFixture {
protected:
    void Tick()
    {
        clock.AdvanceTo(*app.Timers().DueTime(View(), CMorvaneView::TimerId));
        app.Timers().DispatchDue();
    }
    void Command(int id) { ASSERT_TRUE(Frame().OnCommand(id)); }
    std::string Pane(int index) { return Frame().GetPaneText(index); }
    morvane::scene::PlantIo& Io() { return State().Io; }
};

TEST_F(LinksFromCommands, TheS7200RunsStopsExchangesAndIsSaidGoodbye)
{
    using namespace morvane::links;
    morvane::links::testing::SocatPtyPair pair;
    ASSERT_TRUE(pair.Ready());
    FakeS7200 plc(pair.PlcEnd());
    ASSERT_TRUE(plc.Opened());
    SetLinkEntry("COM2", pair.MorvaneEnd());
    morvane::scene::SettingsGlobals settings;
    settings.ComPort = 2;
    settings.BaudFlag = 1;
    WriteConfig(settings);
    Start();
    morvane->Links()->Serial().SetTimeouts(morvane::links::testing::PtyTimeouts);

    Command(Id::ConnectPpi);
    EXPECT_EQ(State().Modes.ConnectionModeFlag, 1);
    EXPECT_EQ(Pane(1), "Sin conexión S7-200"); // until the PLC answers in RUN

    // A PLC that does not answer the RUN sequence is not said to be in contact.
    plc.SetMode(FakeS7200::Mode::Silent);
    Command(Id::Run);
    EXPECT_EQ(Pane(0), "Error comunicación");
    EXPECT_EQ(plc.Telegrams().size(), 1u);
    plc.SetMode(FakeS7200::Mode::Answering);
    plc.ClearTelegrams();
    Command(Id::Run);
    EXPECT_EQ(plc.Telegrams(),
        (std::vector<Telegram> { PpiSetupJob(), PpiPoll(0, 0x5C), PpiProgramJob(true), PpiPoll(0, 0x5C) }));
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");

    // Each tick writes the input bits and brings the outputs into the output bits.
    plc.ClearTelegrams();
    Io().InputBitImage.Set(0, 0, 1);
    Io().InputBitImage.Set(0, 3, 1);
    plc.SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    Tick();
    const std::vector<Telegram> exchange { PpiWriteJob(PpiWriteArea::Inputs0To3, { 9, 0, 0, 0 }),
        PpiPoll(1, 0x5C), PpiReadJob(), PpiPoll(1, 0x5C) };
    EXPECT_EQ(plc.Telegrams(), exchange);
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 5);

    // A PLC that falls silent is reported, and its return too.
    plc.SetMode(FakeS7200::Mode::Silent);
    Tick();
    EXPECT_EQ(Pane(0), "Error comunicación. No se establece comunicación con el PLC");
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 0);
    EXPECT_EQ(State().Links.LinkErrorFlag, 1);
    EXPECT_EQ(State().Modes.ConnectionModeFlag, 1);
    plc.SetMode(FakeS7200::Mode::Answering);
    Tick();
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 5);

    plc.ClearTelegrams();
    Command(Id::Stop);
    ASSERT_EQ(plc.Telegrams().size(), 4u);
    EXPECT_EQ(plc.Telegrams()[2], PpiProgramJob(false));

    plc.ClearTelegrams();
    Command(Id::ModeEdit);
    ASSERT_TRUE(plc.WaitForTelegrams(8));
    EXPECT_EQ(plc.Telegrams()[0], PpiSetupJob());
    EXPECT_EQ(plc.Telegrams()[2], PpiEndJob());
    EXPECT_FALSE(morvane->Links()->Plcs().Ppi().IsPortOpen());
}

class EthernetFromCommands : public LinksFromCommands {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Ready()) << peer.Problem();
        probe.SetTimeout(2000000);
        ASSERT_EQ(probe.Connect("127.0.0.1", peer.Port(), 0, 1), s7link::S7Status::Ok);
        SetLinkEntry("TcpPort", std::to_string(peer.Port()));
        morvane::scene::SettingsGlobals settings;
        settings.S7IpAddress = { 127, 0, 0, 1 };
        settings.LogoIpAddress = { 127, 0, 0, 1 };
        WriteConfig(settings);
        Start();
    }
    int PeerByte(std::uint8_t area, int start)
    {
        EXPECT_EQ(probe.ReadBytes(area, 0, start, 1), s7link::S7Status::Ok);
        return probe.GetU8();
    }

    s7link::testing::S7PeerProcess peer;
    s7link::S7Client probe;
};

TEST_F(EthernetFromCommands, EachEthernetPlcConnectsExchangesAndCloses)
{
    const struct {
        int command;
        const char* connected;
        std::uint8_t inputArea; // where the plant's IB0 lands
        int outputValue; // the QB0 the PLC sets
    } cases[] = {
        { Id::ConnectLogo, "Conexión LOGO", s7link::AreaDataBlocks, 0x21 },
        { Id::ConnectS71200, "Conexión S7-1200", s7link::AreaInputs, 0x42 },
        { Id::ConnectS71500, "Conexión S7-1500", s7link::AreaInputs, 0x84 },
    };
    for (const auto& c : cases) {
        const std::uint8_t q0[] = { static_cast<std::uint8_t>(c.outputValue) };
        ASSERT_EQ(probe.WriteBytes(s7link::AreaOutputs, 0, 0, q0), s7link::S7Status::Ok);
        Command(c.command);
        EXPECT_EQ(Pane(1), c.connected);
        Command(Id::Run);
        EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC") << c.connected;
        Io().InputBitImage.Set(0, 0, 1);
        Io().InputBitImage.Set(0, 5, 1);
        Tick();
        EXPECT_EQ(PeerByte(c.inputArea, 0), 0x21) << c.connected;
        EXPECT_EQ(Io().OutputBitImage.Pack(0), c.outputValue) << c.connected;
        Command(Id::Stop);
        Command(Id::ModeEdit);
        EXPECT_EQ(State().Modes.EditModeFlag, 1);
        using morvane::scene::EthernetPlc;
        for (const auto plc : { EthernetPlc::Logo, EthernetPlc::S71200, EthernetPlc::S71500 })
            EXPECT_FALSE(morvane->Links()->Plcs().Ethernet(plc).IsConnected());
        const std::uint8_t zero[] = { 0 };
        ASSERT_EQ(probe.WriteBytes(c.inputArea, 0, 0, zero), s7link::S7Status::Ok);
    }
}

TEST_F(LinksFromCommands, AClickShorterThanATickReachesTheS7200Once)
{
    using namespace morvane::links;
    morvane::links::testing::SocatPtyPair pair;
    ASSERT_TRUE(pair.Ready());
    FakeS7200 plc(pair.PlcEnd());
    ASSERT_TRUE(plc.Opened());
    SetLinkEntry("COM2", pair.MorvaneEnd());
    morvane::scene::SettingsGlobals settings;
    settings.ComPort = 2;
    WriteConfig(settings);
    Start();
    morvane->Links()->Serial().SetTimeouts(morvane::links::testing::PtyTimeouts);
    AddPushButton();
    Command(Id::ConnectPpi);
    Command(Id::Run);
    ASSERT_EQ(Pane(0), "Kommunikáció establecida con el PLC");

    // Each tick's first telegram writes IB0 to IB3.
    const auto sentInputs = [&] {
        plc.ClearTelegrams();
        Tick();
        return plc.Telegrams().empty() ? Telegram {} : plc.Telegrams().front();
    };
    ClickPushButton();
    EXPECT_EQ(sentInputs(), PpiWriteJob(PpiWriteArea::Inputs0To3, { 1, 0, 0, 0 }));
    EXPECT_EQ(sentInputs(), PpiWriteJob(PpiWriteArea::Inputs0To3, { 0, 0, 0, 0 }));
    Command(Id::Stop);
    Command(Id::ModeEdit);
}

TEST_F(EthernetFromCommands, AClickShorterThanATickReachesTheS71200Once)
{
    AddPushButton();
    Command(Id::ConnectS71200);
    Command(Id::Run);
    ASSERT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    ClickPushButton();
    Tick();
    EXPECT_EQ(PeerByte(s7link::AreaInputs, 0), 1);
    Tick();
    EXPECT_EQ(PeerByte(s7link::AreaInputs, 0), 0);
    Command(Id::Stop);
    Command(Id::ModeEdit);
}

TEST_F(LinksFromCommands, AnEthernetPlcNobodyAnswersForFallsBackToEditMode)
{
    SetLinkEntry("TcpPort", std::to_string(s7link::testing::FreeLoopbackPort()));
    morvane::scene::SettingsGlobals settings;
    settings.S7IpAddress = { 127, 0, 0, 1 };
    WriteConfig(settings);
    Start();
    EXPECT_NE(morvane->Links()->TcpPort(), 102);
    Command(Id::ConnectS71500);
    EXPECT_EQ(Pane(1), "Sin conexión S7-1500");
    EXPECT_EQ(Pane(0), "Error comunicación");
    EXPECT_EQ(State().Modes.EditModeFlag, 1);
    EXPECT_EQ(State().Modes.ConnectionModeFlag, 0);
}

} // namespace
