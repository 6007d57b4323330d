// The real-PLC links driven from Morvane's own commands and timer ticks, against the peers of
// the links' tests: a small S7-200 on a pseudo-terminal pair, which the settings store names
// as COM2, and the S7 server on the TCP port the store gives.
#include "FakeS7200.h"
#include "MorvaneFixture.h"
#include "S7PeerProcess.h"
#include "morvane/links/PpiFrame.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/window/MorvaneLinks.h"
#include "platform/testing/FrameProbe.h"
#include "platform/timers/TimerScheduler.h"
#include "s7link/S7Client.h"

#include <chrono>
#include <thread>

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
    // A tick once the S7-200's telegrams handed over have gone: it takes their outcome.
    void PpiTick()
    {
        Plcs().Ppi().Await();
        Tick();
    }
    void Command(int id) { ASSERT_TRUE(Frame().OnCommand(id)); }
    std::string Pane(int index) { return Frame().GetPaneText(index); }
    morvane::scene::PlantIo& Io() { return State().Io; }
    morvane::links::PlcLinks& Plcs() { return morvane->Links()->Plcs(); }
    // An Ethernet connect command, and the tick that ends it once its connect has.
    void Connect(int id)
    {
        Command(id);
        Plcs().AwaitConnects();
        Tick();
    }
    // How long a command or tick held the window: far less than a connect's five seconds, however
    // loaded the machine.
    static constexpr std::chrono::milliseconds Moment { 1000 };
    template <class Step> std::chrono::steady_clock::duration Held(Step step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        return std::chrono::steady_clock::now() - start;
    }
    // "S5 PLC program importálás" of a START/STOP latch: U E32.0, S A32.0, U E32.1, R A32.0, BE.
    void ImportS5Latch()
    {
        WriteFile(Path("latch.s5d"),
            std::string("\x70\x70\x04\x01\0\0\0\0\0\0\xC0\x20\xD0\xA0\xC1\x20\xF0\xA0\x65\0", 20));
        files.PushFile(Path("latch.s5d"));
        ASSERT_TRUE(platform::testing::ChooseMenuItem(Frame(), Id::ImportS5));
        ASSERT_EQ(State().Links.S5ProgramFlag, 1);
    }
};

// The S7-200 on COM2 at a pseudo-terminal pair, with the settings that choose it, and Morvane
// started.
class S7200FromCommands : public LinksFromCommands {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pair.Ready());
        plc = std::make_unique<FakeS7200>(pair.PlcEnd());
        ASSERT_TRUE(plc->Opened());
        SetLinkEntry("COM2", pair.MorvaneEnd());
        morvane::scene::SettingsGlobals settings;
        settings.ComPort = 2;
        settings.BaudFlag = 1;
        WriteConfig(settings);
        Start();
        morvane->Links()->Serial().SetTimeouts(morvane::links::testing::PtyTimeouts);
    }
    void TearDown() override
    {
        // The closing sequence goes to the PLC before it is gone.
        if (morvane && morvane->Links())
            Plcs().Ppi().Await();
    }
    const std::vector<Telegram> runSequence { morvane::links::PpiSetupJob(), morvane::links::PpiPoll(0, 0x5C),
        morvane::links::PpiProgramJob(true), morvane::links::PpiPoll(0, 0x5C) };

    morvane::links::testing::SocatPtyPair pair;
    std::unique_ptr<FakeS7200> plc;
};

TEST_F(S7200FromCommands, TheS7200RunsStopsExchangesAndIsSaidGoodbye)
{
    using namespace morvane::links;
    Command(Id::ConnectPpi);
    EXPECT_EQ(State().Modes.ConnectionModeFlag, 1);
    EXPECT_EQ(Pane(1), "Sin conexión S7-200"); // until the PLC answers in RUN

    Command(Id::Run);
    EXPECT_EQ(Pane(2), "Run");
    Plcs().Ppi().Await();
    EXPECT_EQ(plc->Telegrams(), runSequence);
    Tick();
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");

    // Each tick writes the input bits, and a later one brings the outputs into the output bits.
    Plcs().Ppi().Await();
    plc->ClearTelegrams();
    Io().InputBitImage.Set(0, 0, 1);
    Io().InputBitImage.Set(0, 3, 1);
    plc->SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    PpiTick();
    Plcs().Ppi().Await();
    const std::vector<Telegram> exchange { PpiWriteJob(PpiWriteArea::Inputs0To3, { 9, 0, 0, 0 }),
        PpiPoll(1, 0x5C), PpiReadJob(), PpiPoll(1, 0x5C) };
    EXPECT_EQ(plc->Telegrams(), exchange);
    PpiTick();
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 5);

    // A PLC that falls silent is reported, and its return too.
    plc->SetMode(FakeS7200::Mode::Silent);
    PpiTick();
    PpiTick();
    EXPECT_EQ(Pane(0), "Error comunicación. No se establece comunicación con el PLC");
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 0);
    EXPECT_EQ(State().Links.LinkErrorFlag, 1);
    EXPECT_EQ(State().Modes.ConnectionModeFlag, 1);
    Plcs().Ppi().Await();
    plc->SetMode(FakeS7200::Mode::Answering);
    PpiTick();
    PpiTick();
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 5);

    Plcs().Ppi().Await();
    plc->ClearTelegrams();
    Command(Id::Stop);
    Plcs().Ppi().Await();
    ASSERT_EQ(plc->Telegrams().size(), 4u);
    EXPECT_EQ(plc->Telegrams()[2], PpiProgramJob(false));

    plc->ClearTelegrams();
    Command(Id::ModeEdit);
    ASSERT_TRUE(plc->WaitForTelegrams(8));
    EXPECT_EQ(plc->Telegrams()[0], PpiSetupJob());
    EXPECT_EQ(plc->Telegrams()[2], PpiEndJob());
    EXPECT_FALSE(morvane->Links()->Plcs().Ppi().IsPortOpen());
}

TEST_F(S7200FromCommands, AnS7200AnsweringLateNeverHoldsTheWindow)
{
    // Each answer takes 400 ms, a whole exchange seconds: RUN, every tick, STOP and Szerkesztés
    // answer at once, and the exchanges go on beside the window.
    plc->SetAnswerDelay(400);
    plc->SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    AddPushButton();
    Command(Id::ConnectPpi);
    EXPECT_LT(Held([&] { Command(Id::Run); }), Moment);
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_LT(Held([&] { Tick(); }), Moment) << tick;
    PpiTick();
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");

    // A click is held until the PLC has taken it, however late it answers.
    ClickPushButton();
    for (int tick = 0; tick < 3; ++tick) {
        Plcs().Ppi().Await();
        EXPECT_LT(Held([&] { Tick(); }), Moment) << tick;
    }
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 5);
    const auto firstInputs = [&](const std::vector<Telegram>& sent) {
        std::vector<int> ib0;
        for (const Telegram& telegram : sent)
            if (telegram.size() > 6 && telegram[8] == 0x07)
                ib0.push_back(telegram[telegram.size() - 6]);
        return ib0;
    };
    const std::vector<int> ib0 = firstInputs(plc->Telegrams());
    EXPECT_NE(std::find(ib0.begin(), ib0.end(), 1), ib0.end());
    EXPECT_EQ(ib0.back(), 0);

    EXPECT_LT(Held([&] { Command(Id::Stop); }), Moment);
    EXPECT_LT(Held([&] { Command(Id::ModeEdit); }), Moment);
    EXPECT_EQ(Pane(1), "Szerkesztés");
}

TEST_F(S7200FromCommands, ARunTheS7200DidNotAnswerStartsItOnceItAnswers)
{
    // Indítás while the S7-200 is away: "Error comunicación", and once it answers it is started
    // before its first exchange, and only then said to be in contact.
    Command(Id::ConnectPpi);
    plc->SetMode(FakeS7200::Mode::Silent);
    Command(Id::Run);
    EXPECT_NE(Pane(0), "Kommunikáció establecida con el PLC");
    PpiTick();
    EXPECT_EQ(Pane(0), "Error comunicación");
    EXPECT_EQ(Pane(2), "Run");

    Plcs().Ppi().Await();
    plc->ClearTelegrams();
    plc->SetMode(FakeS7200::Mode::Answering);
    plc->SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    PpiTick();
    Plcs().Ppi().Await();
    const std::vector<Telegram> sent = plc->Telegrams();
    ASSERT_GE(sent.size(), runSequence.size());
    EXPECT_EQ(std::vector<Telegram>(sent.begin(), sent.begin() + 4), runSequence);
    EXPECT_EQ(sent.size(), 8u) << "the exchange after the start";
    Tick();
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 5);

    // Started once: the ticks after exchange only.
    Plcs().Ppi().Await();
    plc->ClearTelegrams();
    PpiTick();
    Plcs().Ppi().Await();
    EXPECT_EQ(plc->Telegrams().size(), 4u);
    EXPECT_EQ(plc->Telegrams()[0][8], 0x07);
    Command(Id::Stop);
    Command(Id::ModeEdit);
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
        // The server answers late on a loaded machine; a silent one is still silent. Each tick
        // waits for its exchange to end, so that what it sent and read shows when it returns.
        Plcs().SetEthernetReplyTimeout(2000000);
        Plcs().SetEthernetWait(10000000);
    }
    // Ticks until the pane says `text`, each once the connect and the exchange under way have
    // ended; false when it does not within the ticks of a retry pause and a few more.
    bool TickUntilPane(const std::string& text, morvane::scene::EthernetPlc plc)
    {
        const auto ticks = morvane::links::IsoTcpLink::RetryPauseMs / CMorvaneView::TimerMilliseconds + 10;
        for (int tick = 0; tick < ticks && Pane(0) != text; ++tick) {
            Plcs().AwaitConnects();
            Plcs().Ethernet(plc).AwaitExchange();
            Tick();
        }
        return Pane(0) == text;
    }
    // The PLC starts the server has been asked for, once it has counted `atLeast` (it counts
    // them as it gets to them).
    int PeerStarts(int atLeast)
    {
        int starts = peer.Starts();
        for (int i = 0; i < 200 && starts >= 0 && starts < atLeast; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            starts = peer.Starts();
        }
        return starts;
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
        Connect(c.command);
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

TEST_F(S7200FromCommands, AClickShorterThanATickReachesTheS7200Once)
{
    using namespace morvane::links;
    AddPushButton();
    Command(Id::ConnectPpi);
    Command(Id::Run);
    PpiTick();
    ASSERT_EQ(Pane(0), "Kommunikáció establecida con el PLC");

    // Each exchange's first telegram writes IB0 to IB3.
    const auto sentInputs = [&] {
        Plcs().Ppi().Await();
        plc->ClearTelegrams();
        Tick();
        Plcs().Ppi().Await();
        return plc->Telegrams().empty() ? Telegram {} : plc->Telegrams().front();
    };
    ClickPushButton();
    EXPECT_EQ(sentInputs(), PpiWriteJob(PpiWriteArea::Inputs0To3, { 1, 0, 0, 0 }));
    EXPECT_EQ(sentInputs(), PpiWriteJob(PpiWriteArea::Inputs0To3, { 0, 0, 0, 0 }));
    Command(Id::Stop);
    Command(Id::ModeEdit);
}

TEST_F(EthernetFromCommands, ARunGivenWhileThePlcIsBeingConnectedStartsItOnceConnected)
{
    // Nothing has failed while it is being connected: no error is shown.
    Command(Id::ConnectS71500);
    EXPECT_EQ(Pane(1), "Conectando S7-1500");
    Command(Id::Run);
    EXPECT_EQ(Pane(0), "");
    EXPECT_EQ(Pane(2), "Run");
    Plcs().AwaitConnects();
    Io().InputBitImage.Set(0, 2, 1);
    Tick();
    EXPECT_EQ(Pane(1), "Conexión S7-1500");
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    EXPECT_EQ(PeerStarts(1), 1);
    EXPECT_EQ(PeerByte(s7link::AreaInputs, 0), 4);
    Command(Id::Stop);
    Command(Id::ModeEdit);
}

TEST_F(EthernetFromCommands, APlcGoneInRunNeverHoldsTheWindowAndIsFoundAgain)
{
    // The S7-1200 is switched off in RUN: its connection closes and new connects get no answer
    // at all. Every tick, STOP, RUN and Szerkesztés answer at once, the PLC is reported lost and
    // its outputs are 0, and the link keeps trying until it answers again.
    const std::uint8_t q0[] = { 0x81 };
    ASSERT_EQ(probe.WriteBytes(s7link::AreaOutputs, 0, 0, q0), s7link::S7Status::Ok);
    Connect(Id::ConnectS71200);
    Command(Id::Run);
    Tick();
    ASSERT_EQ(Io().OutputBitImage.Pack(0), 0x81);

    ASSERT_TRUE(peer.StopServing());
    auto gone = std::make_unique<s7link::testing::JammedListener>(peer.Port());
    ASSERT_TRUE(gone->Ready());
    for (int tick = 0; tick < 5; ++tick) {
        EXPECT_LT(Held([&] { Tick(); }), Moment) << tick;
        EXPECT_EQ(Pane(0), "Error comunicación. No se establece comunicación con el PLC") << tick;
        EXPECT_EQ(Io().OutputBitImage.Pack(0), 0) << tick;
    }
    EXPECT_LT(Held([&] { Command(Id::Stop); }), Moment);
    EXPECT_LT(Held([&] { Command(Id::Run); }), Moment);
    EXPECT_LT(Held([&] { Tick(); }), Moment);

    // Back: within the pause after a try that found it away, the next try reaches it.
    gone.reset();
    ASSERT_TRUE(peer.StartServing());
    const auto pauseTicks = morvane::links::IsoTcpLink::RetryPauseMs / CMorvaneView::TimerMilliseconds + 5;
    for (int tick = 0; tick < pauseTicks && Io().OutputBitImage.Pack(0) != 0x81; ++tick) {
        Plcs().AwaitConnects();
        Tick();
    }
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 0x81);
    EXPECT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    EXPECT_LT(Held([&] { Command(Id::ModeEdit); }), Moment);
}

TEST_F(EthernetFromCommands, AfterAnS5ImportTheRealPlcIsStillThePlcInConnectionMode)
{
    // The latch runs in Szimuláció; then the S7-1200 takes the inputs and drives the outputs,
    // and a click the PLC misses while it does not answer reaches it once it does.
    ImportS5Latch();
    AddPushButton();
    Command(Id::ModeSimulation);
    Command(Id::Run);
    ClickPushButton();
    Tick();
    Tick();
    EXPECT_EQ(Io().OutputBitImage.Get(0, 0), 1);
    Command(Id::Stop);
    Command(Id::ModeEdit);

    const std::uint8_t q0[] = { 0x42 };
    ASSERT_EQ(probe.WriteBytes(s7link::AreaOutputs, 0, 0, q0), s7link::S7Status::Ok);
    Connect(Id::ConnectS71200);
    Command(Id::Run);
    ASSERT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    Tick();
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 0x42);
    // The PLC stops answering and its connection ends; a click made meanwhile goes to it, the
    // press and then the release, once it is connected again.
    peer.Pause();
    Tick();
    ASSERT_EQ(Pane(0), "Error comunicación. No se establece comunicación con el PLC");
    ClickPushButton();
    Tick();
    peer.Resume();
    ASSERT_TRUE(TickUntilPane("Kommunikáció establecida con el PLC", morvane::scene::EthernetPlc::S71200));
    EXPECT_EQ(PeerByte(s7link::AreaInputs, 0), 1);
    Tick();
    EXPECT_EQ(PeerByte(s7link::AreaInputs, 0), 0);
    Command(Id::Stop);
    Command(Id::ModeEdit);
}

TEST_F(EthernetFromCommands, ASilentLogoInRunNeverHoldsTheWindowAndIsFoundAgain)
{
    // The LOGO stops answering while its connection stays open (its cable pulled). Every tick,
    // STOP, RUN and Szerkesztés answer at once, as the window waits on an exchange only a
    // moment; once its reply time is over it is reported lost, its outputs go to 0, and it is
    // connected again beside the window and started, since RUN was given while it was away.
    using morvane::scene::EthernetPlc;
    const std::uint8_t q0[] = { 0x05 };
    ASSERT_EQ(probe.WriteBytes(s7link::AreaOutputs, 0, 0, q0), s7link::S7Status::Ok);
    Connect(Id::ConnectLogo);
    Command(Id::Run);
    ASSERT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    Tick();
    ASSERT_EQ(Io().OutputBitImage.Pack(0), 0x05);
    const int starts = PeerStarts(1);

    Plcs().SetEthernetWait(morvane::links::EthernetLinkOptions {}.WaitUs);
    peer.Pause();
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_LT(Held([&] { Tick(); }), Moment) << tick;
    Plcs().Ethernet(EthernetPlc::Logo).AwaitExchange();
    EXPECT_LT(Held([&] { Tick(); }), Moment);
    EXPECT_EQ(Pane(0), "Error comunicación. No se establece comunicación con el PLC");
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 0);
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_LT(Held([&] { Tick(); }), Moment) << tick;
    EXPECT_LT(Held([&] { Command(Id::Stop); }), Moment);
    EXPECT_LT(Held([&] { Command(Id::Run); }), Moment);
    EXPECT_LT(Held([&] { Tick(); }), Moment);

    peer.Resume();
    ASSERT_TRUE(TickUntilPane("Kommunikáció establecida con el PLC", EthernetPlc::Logo));
    Plcs().Ethernet(EthernetPlc::Logo).AwaitExchange();
    Tick();
    EXPECT_EQ(Io().OutputBitImage.Pack(0), 0x05);
    EXPECT_EQ(PeerStarts(starts + 1), starts + 1);
    EXPECT_LT(Held([&] { Command(Id::ModeEdit); }), Moment);
}

TEST_F(EthernetFromCommands, ARunGivenWhileThePlcIsAwayStartsItOnceItAnswers)
{
    // The S7-1500 stopped, then its connection closes (a relay cut) and Indítás is given: it is
    // away, and so reported; back, it is started before the panes say it runs.
    Connect(Id::ConnectS71500);
    Command(Id::Run);
    ASSERT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    ASSERT_EQ(PeerStarts(1), 1);
    Command(Id::Stop);
    ASSERT_TRUE(peer.StopServing());
    Command(Id::Run);
    EXPECT_EQ(Pane(0), "Error comunicación");
    EXPECT_EQ(Pane(2), "Run");
    ASSERT_TRUE(peer.StartServing());
    ASSERT_TRUE(TickUntilPane("Kommunikáció establecida con el PLC", morvane::scene::EthernetPlc::S71500));
    EXPECT_EQ(PeerStarts(2), 2);
    Command(Id::Stop);
    Command(Id::ModeEdit);
}

TEST_F(EthernetFromCommands, AClickShorterThanATickReachesTheS71200Once)
{
    AddPushButton();
    Connect(Id::ConnectS71200);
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
    EXPECT_EQ(Pane(1), "Conectando S7-1500");
    // A RUN given meanwhile ends with the connect that fails, as Szerkesztés ends it.
    Command(Id::Run);
    EXPECT_EQ(Pane(0), "");
    Plcs().AwaitConnects();
    Tick();
    EXPECT_EQ(Pane(1), "Sin conexión S7-1500");
    EXPECT_EQ(Pane(0), "Error comunicación");
    EXPECT_EQ(Pane(2), "Stop");
    EXPECT_EQ(State().Modes.EditModeFlag, 1);
    EXPECT_EQ(State().Modes.RunFlag, 0);
    EXPECT_EQ(State().Modes.ConnectionModeFlag, 0);
}

TEST_F(LinksFromCommands, AConnectThatGetsNoAnswerLeavesTheWindowFree)
{
    // A wrong address, or a PLC switched off: its connects get no answer at all. The command,
    // the ticks, RUN and STOP answer at once while it is being made, and Szerkesztés ends it.
    s7link::testing::JammedListener nobody;
    ASSERT_TRUE(nobody.Ready());
    SetLinkEntry("TcpPort", std::to_string(nobody.Port()));
    morvane::scene::SettingsGlobals settings;
    settings.S7IpAddress = { 127, 0, 0, 1 };
    WriteConfig(settings);
    Start();
    EXPECT_LT(Held([&] { Command(Id::ConnectS71200); }), Moment);
    EXPECT_EQ(Pane(1), "Conectando S7-1200");
    for (const int command : { Id::Run, Id::Stop }) {
        EXPECT_LT(Held([&] { Tick(); }), Moment);
        EXPECT_LT(Held([&] { Command(command); }), Moment);
    }
    EXPECT_EQ(Pane(1), "Conectando S7-1200");
    EXPECT_LT(Held([&] { Command(Id::ModeEdit); }), Moment);
    EXPECT_FALSE(Plcs().ConnectPending());
    EXPECT_EQ(State().Modes.EditModeFlag, 1);
    Tick();
    EXPECT_EQ(Pane(1), "Szerkesztés");
}

TEST_F(S7200FromCommands, AnS7200LostForGoodInRunEndsRunAsSzerkesztesDoes)
{
    // The cable is pulled in RUN and its port is gone: Stop and the edit picture, and the next
    // Kapcsolat waits for Indítás, which starts the PLC again.
    plc->SetOutputs({ 5, 0, 0, 0, 0, 0, 0, 0 }, 0);
    Command(Id::ConnectPpi);
    Command(Id::Run);
    PpiTick();
    ASSERT_EQ(Pane(0), "Kommunikáció establecida con el PLC");
    PpiTick();
    ASSERT_EQ(Io().OutputBitImage.Pack(0), 5);

    Plcs().Ppi().Await();
    plc->SetMode(FakeS7200::Mode::Silent);
    std::filesystem::remove(pair.MorvaneEnd());
    PpiTick();
    PpiTick();
    EXPECT_EQ(Pane(0), "Error comunicación");
    EXPECT_EQ(Pane(1), "Szerkesztés");
    EXPECT_EQ(Pane(2), "Stop");
    EXPECT_EQ(State().Modes.EditModeFlag, 1);
    EXPECT_EQ(State().Modes.RunFlag, 0);

    plc.reset();
    morvane::links::testing::SocatPtyPair again;
    ASSERT_TRUE(again.Ready());
    plc = std::make_unique<FakeS7200>(again.PlcEnd());
    ASSERT_TRUE(plc->Opened());
    SetLinkEntry("COM2", again.MorvaneEnd());
    Command(Id::ConnectPpi);
    EXPECT_EQ(Pane(1), "Sin conexión S7-200");
    PpiTick();
    EXPECT_TRUE(plc->Telegrams().empty()) << "nothing is exchanged before Indítás";
    Command(Id::Run);
    Plcs().Ppi().Await();
    EXPECT_EQ(plc->Telegrams(), runSequence);
    EXPECT_EQ(Pane(2), "Run");
    Command(Id::Stop);
    Command(Id::ModeEdit);
    Plcs().Ppi().Await();
}

} // namespace
