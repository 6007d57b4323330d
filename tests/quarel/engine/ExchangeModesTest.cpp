// Quarel's side of the clipboard I/O exchange, through the engine's tick and a fake clipboard.

#include "EngineFixture.h"

#include "exchange/IoExchangeText.h"

namespace enginetest {
namespace {

class ExchangeModesTest : public EngineTest {
protected:
    // A peer's text with IB0 = 12, IB7 = 255, AIW0 = 1234, AIW30 = -5 and the RUN digit.
    static std::string PeerText(bool run)
    {
        exchange::IoImage image;
        image.InputBytes[0] = 12;
        image.InputBytes[7] = 255;
        image.AnalogInputs[0] = 1234;
        image.AnalogInputs[15] = -5;
        image.OutputBytes[0] = 99;
        return exchange::WriteMorvaneText(image, run);
    }

    static int Field(const std::string& text, int column, int width)
    {
        return exchange::ReadField(text, column, width);
    }

    int PaneWrites() { return host.PaneWrites[1] + host.PaneWrites[2] + host.PaneWrites[3]; }
};

TEST_F(ExchangeModesTest, ExportWritesTheWholeTextOnEveryTick)
{
    host.Clipboard = "left by another program";
    plc.Exchange.SwitchExport();
    EXPECT_EQ(s.ExportModeFlag, 1);
    EXPECT_EQ(host.Toolbar[ExportCommandId], true);
    EXPECT_EQ(host.Toolbar[InterchangeCommandId], false);
    EXPECT_EQ(host.ClipboardEmptyCount, 1);
    EXPECT_FALSE(host.Clipboard);

    plc.OnTimer();
    std::string zero = "E/S";
    for (int i = 0; i < 2; ++i) {
        for (int b = 0; b < 8; ++b)
            zero += "   0";
        for (int w = 0; w < 16; ++w)
            zero += "     0";
    }
    ASSERT_EQ(zero.size(), 259u);
    EXPECT_EQ(host.Clipboard, zero);
    EXPECT_EQ(host.Panes[1], "STOP-Exp");

    // The text shows the cells: inputs once the tick has read the switches, outputs once a scan
    // has packed them, the analog words as they are.
    Switch(0, 0, 1);
    Switch(0, 2, 1);
    s.ProcessOutputBits.Explode(1, 7);
    s.Memory.SetCell(Area::AIW, 4, 1234);
    s.Memory.SetCell(Area::AQW, 30, -5);
    plc.OnTimer();
    plc.OnTimer();
    const std::string text = *host.Clipboard;
    EXPECT_EQ(text.size(), 259u);
    EXPECT_EQ(Field(text, exchange::InputByteColumn(0), 3), 5);
    EXPECT_EQ(Field(text, exchange::AnalogInputColumn(2), 5), 1234);
    EXPECT_EQ(Field(text, exchange::OutputByteColumn(1), 3), 7);
    EXPECT_EQ(Field(text, exchange::AnalogOutputColumn(15), 5), -5);
    EXPECT_EQ(host.ClipboardOpenCount, 0);

    // Off again: the clipboard is left alone.
    plc.Exchange.SwitchExport();
    EXPECT_EQ(s.ExportModeFlag, 0);
    EXPECT_EQ(host.Toolbar[ExportCommandId], false);
    host.Clipboard = "mine";
    plc.OnTimer();
    EXPECT_EQ(host.Clipboard, "mine");
    EXPECT_EQ(host.ClipboardEmptyCount, 1);
}

TEST_F(ExchangeModesTest, AFailedWriteSwitchesTheModeOffBeforeItsBoxAndEndsTheTick)
{
    for (const bool opens : { false, true }) {
        Run({ "LD SM0.0", "= Q0.0" });
        host.Boxes.clear();
        host.ClipboardOpens = opens;
        host.ClipboardWrites = false;
        plc.Exchange.SwitchExport();
        int flagWhileOpen = -1;
        host.WhileBoxOpen = [&] {
            flagWhileOpen = s.ExportModeFlag;
            plc.OnTimer(); // a tick inside the box does not try again
        };
        const int scans = s.ScanCount;
        const int panes = PaneWrites();
        plc.OnTimer();
        host.WhileBoxOpen = nullptr;
        EXPECT_EQ(BoxTexts(), std::vector<std::string> { "Data of ENT/EXT cannot be exported" }) << opens;
        EXPECT_EQ(host.Boxes[0].Buttons, MessageBoxButtons::Ok);
        EXPECT_EQ(flagWhileOpen, 0) << opens;
        // Only the tick inside the box wrote the panes and scanned.
        EXPECT_EQ(PaneWrites() - panes, 3) << opens;
        EXPECT_EQ(s.ScanCount - scans, 1) << opens;
        EXPECT_EQ(host.ClipboardOpenCount, 0) << opens;
    }
}

TEST_F(ExchangeModesTest, ThePeersTextSetsInputsAnalogWordsAndRun)
{
    Load({ "LD I0.2", "= Q0.0" });
    plc.Exchange.SwitchExchange();
    EXPECT_EQ(s.ExchangeModeFlag, 1);
    EXPECT_EQ(host.Toolbar[InterchangeCommandId], true);
    EXPECT_EQ(host.Toolbar[ExportCommandId], false);

    Switch(0, 0, 1);
    host.Clipboard = PeerText(true);
    plc.OnTimer();
    // RUN at once: the scans of this tick already run the program on the peer's inputs.
    EXPECT_EQ(s.PlcRunFlag, 1);
    EXPECT_EQ(host.Toolbar[RunCommandId], true);
    EXPECT_EQ(host.Toolbar[StopCommandId], false);
    EXPECT_EQ(host.Panes[1], "RUN-Int");
    for (int bit = 0; bit < 8; ++bit) {
        EXPECT_EQ(s.InputSwitchImage.Get(0, bit), bit == 2 || bit == 3 ? 1 : 0) << bit;
        EXPECT_EQ(s.InputSwitchImage.Get(7, bit), 1) << bit;
    }
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_EQ(s.Memory.Cell(Area::AIW, 0), 1234);
    EXPECT_EQ(s.Memory.Cell(Area::AIW, 30), -5);
    // Quarel's own text replaced the peer's, and the next tick's text shows the output.
    plc.OnTimer();
    EXPECT_EQ(s.PlcRunFlag, 1);
    const std::string text = *host.Clipboard;
    EXPECT_EQ(text.size(), 259u);
    EXPECT_EQ(Field(text, exchange::InputByteColumn(0), 3), 12);
    EXPECT_EQ(Field(text, exchange::OutputByteColumn(0), 3), 1);

    host.Clipboard = PeerText(false);
    plc.OnTimer();
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(host.Toolbar[StopCommandId], true);
    EXPECT_EQ(host.Toolbar[RunCommandId], false);
    EXPECT_EQ(host.ClipboardOpenCount, 0);
}

TEST_F(ExchangeModesTest, ForeignOrMissingTextIsReplacedAndAnUnopenableClipboardIsLeftForTheTick)
{
    plc.Exchange.SwitchExchange();
    Switch(0, 1, 1);
    for (const std::optional<std::string>& foreign : { std::optional<std::string>("E/X 255 1"),
             std::optional<std::string>("hello"), std::optional<std::string>() }) {
        host.Clipboard = foreign;
        plc.OnTimer();
        EXPECT_EQ(host.Clipboard->substr(0, 3), "E/S");
        EXPECT_EQ(s.InputSwitchImage.Get(0, 1), 1);
        EXPECT_EQ(s.PlcRunFlag, 0);
    }

    // A clipboard that cannot be opened, or one whose turn is the other program's: the text is
    // neither taken nor replaced, and the tick goes on without a box.
    for (bool* refused : { &host.ClipboardOpens, &host.ClipboardExchangeTurns }) {
        *refused = false;
        host.Clipboard = PeerText(true);
        const int panes = PaneWrites();
        plc.OnTimer();
        EXPECT_TRUE(host.Boxes.empty());
        EXPECT_EQ(s.ExchangeModeFlag, 1);
        EXPECT_EQ(s.PlcRunFlag, 0);
        EXPECT_EQ(host.Clipboard, PeerText(true));
        EXPECT_EQ(PaneWrites() - panes, 2); // run state and clock: no scan is counted in STOP
        EXPECT_EQ(host.Panes[1], "STOP-Int");
        EXPECT_EQ(host.ClipboardOpenCount, 0);
        *refused = true;
    }
    // In RUN the program's scans go on through a tick without the clipboard's turn.
    Load({ "LD SM0.0", "= Q0.0" });
    host.Clipboard = PeerText(true);
    plc.OnTimer();
    ASSERT_EQ(s.PlcRunFlag, 1);
    host.ClipboardExchangeTurns = false;
    const int scans = s.ScanCount;
    plc.OnTimer();
    EXPECT_GT(s.ScanCount, scans);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ExchangeModesTest, AFailedExchangeWriteSwitchesTheModeOff)
{
    plc.Exchange.SwitchExchange();
    host.ClipboardWrites = false;
    host.Clipboard = PeerText(true);
    int flagWhileOpen = -1;
    host.WhileBoxOpen = [&] { flagWhileOpen = s.ExchangeModeFlag; };
    const int panes = PaneWrites();
    plc.OnTimer();
    EXPECT_EQ(BoxTexts(), std::vector<std::string> { "Data of ENT/EXT cannot be exchange" });
    EXPECT_EQ(flagWhileOpen, 0);
    EXPECT_EQ(PaneWrites(), panes);
    EXPECT_EQ(host.ClipboardOpenCount, 0);
}

TEST_F(ExchangeModesTest, ReadingItsOwnTextBringsAForcedInputByteIntoTheSwitches)
{
    // The switches set before the mode began (the panel ignores them in exchange mode).
    Switch(0, 6, 1);
    plc.OnTimer();
    plc.Exchange.SwitchExchange();
    Ticks(3);
    EXPECT_EQ(s.InputSwitchImage.Pack(0), 0x40);

    // A forced input byte is in Quarel's text when the mode begins, and comes back from it.
    plc.Exchange.SwitchExchange();
    s.Forces.Set(ForcedArea::IB, 0, { 1, 5 });
    plc.OnTimer();
    plc.Exchange.SwitchExchange();
    Ticks(2);
    EXPECT_EQ(s.InputSwitchImage.Pack(0), 5);
    EXPECT_EQ(s.PlcRunFlag, 0);
}

TEST_F(ExchangeModesTest, ARequestWhileADialogIsOpenWaitsForTheTickAfterItCloses)
{
    Load({ "LD SM0.0", "= Q0.0" });
    plc.Run.GoRun();
    plc.Exchange.SwitchExchange();

    // A dialog of the window is open in RUN: the peer's STOP waits, its inputs do not.
    s.DialogOpenFlag = 1;
    host.Clipboard = PeerText(false);
    plc.OnTimer();
    EXPECT_EQ(s.PlcRunFlag, 1);
    EXPECT_EQ(s.DialogOpenFlag, 1);
    EXPECT_EQ(s.InputSwitchImage.Get(0, 2), 1);
    // Quarel's text, without a request, has replaced the peer's; the dialog closes.
    s.DialogOpenFlag = 0;
    plc.OnTimer();
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(host.Toolbar[StopCommandId], true);

    // An error box inside a tick: ticks run inside the box, and a peer request there must not
    // end the box's hold on the program passes.
    Load({ "LD SM0.0", "= Q0.0", "XYZ" });
    plc.Run.GoRun();
    host.Clipboard.reset();
    int scansInsideBox = -1;
    host.WhileBoxOpen = [&] {
        host.Clipboard = PeerText(false);
        const int before = s.ScanCount;
        plc.OnTimer();
        plc.OnTimer();
        scansInsideBox = s.ScanCount - before;
        EXPECT_EQ(s.DialogOpenFlag, 1);
        EXPECT_EQ(s.PlcRunFlag, 1);
    };
    plc.OnTimer();
    host.WhileBoxOpen = nullptr;
    EXPECT_EQ(scansInsideBox, 0);
    EXPECT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(s.PlcRunFlag, 0);
}

TEST_F(ExchangeModesTest, TheTextShowsTheInputsTheProgramReadSoAPressWaitsWhileABoxHoldsItUp)
{
    // Morvane keeps a press in its text until Quarel's text shows it among the inputs.
    const auto morvaneSends = [&](int ib0, bool run) {
        exchange::IoImage image;
        image.InputBytes[0] = ib0;
        host.Clipboard = run ? exchange::WriteMorvaneText(image, true) : exchange::WriteQuarelText(image);
    };
    const auto shown = [&] { return Field(*host.Clipboard, exchange::InputByteColumn(0), 3); };
    Load({ "LD I0.0", "= Q0.0" });
    plc.Exchange.SwitchExchange();
    morvaneSends(0, true);
    plc.OnTimer();
    ASSERT_EQ(s.PlcRunFlag, 1);

    // A question in RUN: the press is taken into the inputs and the panel, but the program does
    // not run, and Quarel's text goes on showing what it read last.
    s.DialogOpenFlag = 1;
    for (int tick = 0; tick < 3; ++tick) {
        morvaneSends(1, true);
        plc.OnTimer();
        EXPECT_EQ(shown(), 0) << tick;
        EXPECT_EQ(Q(0, 0), 0) << tick;
        EXPECT_EQ(s.InputSwitchImage.Get(0, 0), 1) << tick;
    }
    // Quarel reading its own text (Morvane has not written since) changes nothing of that.
    plc.OnTimer();
    EXPECT_EQ(shown(), 0);
    // The box answered: the program runs on the press, and the text shows it.
    s.DialogOpenFlag = 0;
    morvaneSends(1, true);
    plc.OnTimer();
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_EQ(shown(), 1);

    // In STOP no program waits: a box leaves the text showing the inputs as they come.
    plc.Run.GoStop();
    s.DialogOpenFlag = 1;
    morvaneSends(0, false);
    plc.OnTimer();
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(shown(), 0);
    morvaneSends(1, false);
    plc.OnTimer();
    EXPECT_EQ(shown(), 1);
    s.DialogOpenFlag = 0;
}

// End Interchange in RUN stops the PLC with its outputs off, as STOP leaves them, and the rest of
// its memory as it was. The peer is told: the clipboard keeps Quarel's last text, the outputs off,
// until the peer's own text shows them (the peer read it); a text of the peer's that still shows
// the outputs on replaced it unread, and the last text goes there again.
TEST_F(ExchangeModesTest, EndInterchangeStopsWithTheOutputsOffAndThePeerReadsThemBeforeTheEnd)
{
    Run({ "LD SM0.0", "= Q0.0", "S M1.0, 1", "TON T37, +10000" });
    ASSERT_EQ(host.Toolbar[RunCommandId], true);
    plc.Exchange.SwitchExport();
    plc.Exchange.SwitchExchange();
    EXPECT_EQ(s.ExportModeFlag, 0);
    EXPECT_EQ(s.ExchangeModeFlag, 1);
    EXPECT_EQ(host.Toolbar[ExportCommandId], false);
    host.Clipboard = PeerText(true);
    for (int k = 0; k < 200; ++k)
        plc.OnTimer();
    ASSERT_EQ(Field(*host.Clipboard, exchange::OutputByteColumn(0), 3), 1);
    const int timer = s.Timers.Get(37).Current;
    ASSERT_GT(timer, 0);
    const int empties = host.ClipboardEmptyCount;
    // The peer's text as it shows the outputs it read: on, then off.
    exchange::IoImage plant;
    plant.InputBytes[0] = 12;
    plant.OutputBytes[0] = 1;
    const std::string peerOn = exchange::WriteMorvaneText(plant, true);
    plant.OutputBytes[0] = 0;
    const std::string peerOff = exchange::WriteMorvaneText(plant, true);

    plc.Exchange.EndExchange();
    EXPECT_EQ(s.ExchangeModeFlag, 0);
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(Q(0, 0), 0);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 0);
    EXPECT_EQ(s.Memory.Cell(Area::Q, 0), 0);
    EXPECT_EQ(M(1, 0), 1);
    EXPECT_EQ(s.Timers.Get(37).Current, timer);
    EXPECT_EQ(host.Toolbar[InterchangeCommandId], false);
    EXPECT_EQ(host.Toolbar[RunCommandId], false);
    EXPECT_EQ(host.Toolbar[StopCommandId], true);
    ASSERT_TRUE(host.Clipboard);
    const std::string last = *host.Clipboard;
    EXPECT_EQ(Field(last, exchange::OutputByteColumn(0), 3), 0);
    EXPECT_EQ(Field(last, exchange::InputByteColumn(0), 3), 12);
    EXPECT_EQ(host.ClipboardEmptyCount, empties);

    // Quarel's text still stands: the peer has not read it yet, whatever the ticks.
    host.NowMs += 1000;
    for (int k = 0; k < 3; ++k) {
        plc.OnTimer();
        plc.Exchange.FinishEnd();
    }
    EXPECT_EQ(host.Clipboard, last);
    EXPECT_EQ(Q(0, 0), 0);
    // The peer wrote its text between its read of an older one and now: the last text again.
    host.Clipboard = peerOn;
    const int writes = host.ClipboardWriteCount;
    plc.Exchange.FinishEnd();
    EXPECT_EQ(host.Clipboard, last);
    EXPECT_EQ(host.ClipboardWriteCount, writes + 1);
    // The peer read it: its text stays for good.
    host.Clipboard = peerOff;
    for (int k = 0; k < 3; ++k) {
        host.NowMs += 1000;
        plc.OnTimer();
        plc.Exchange.FinishEnd();
    }
    EXPECT_EQ(host.Clipboard, peerOff);
    EXPECT_EQ(host.ClipboardWriteCount, writes + 1);
    EXPECT_EQ(host.ClipboardEmptyCount, empties);
    EXPECT_EQ(host.ClipboardOpenCount, 0);
    EXPECT_EQ(s.InputSwitchImage.Get(0, 2), 1); // the inputs stay as the exchange left them
}

// After End Interchange only Quarel's own last text leaves the clipboard, and only when it still
// stands there two seconds after the end (the peer never read it). Whatever else comes meanwhile
// ends the wait and stays: a program the student copied, a picture (no text), the peer's answer.
TEST_F(ExchangeModesTest, AfterTheEndOnlyQuarelsOwnLastTextLeavesTheClipboard)
{
    exchange::IoImage plant;
    plant.OutputBytes[0] = 0;
    const std::string program = "NETWORK 1\r\nLD     I0.0\r\n=      Q0.0\r\nMEND\r\n";
    const struct {
        const char* name;
        std::int64_t atMs; // after the end
        std::optional<std::string> put; // what comes on the clipboard then
    } cases[] = {
        { "a program copied at once", 100, program },
        { "a program copied late in the wait", 1800, program },
        { "a picture copied", 500, std::nullopt },
        { "the peer's text showing the outputs off", 300, exchange::WriteMorvaneText(plant, true) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run({ "LD SM0.0", "= Q0.0" });
        plc.Exchange.SwitchExchange();
        plc.OnTimer();
        const std::int64_t ended = host.NowMs;
        plc.Exchange.EndExchange();
        const std::string last = host.Clipboard.value_or("");
        const int empties = host.ClipboardEmptyCount;
        const int writes = host.ClipboardWriteCount;
        for (host.NowMs = ended; host.NowMs < ended + c.atMs; host.NowMs += 50)
            plc.Exchange.FinishEnd();
        EXPECT_EQ(host.Clipboard, last);
        host.Clipboard = c.put;
        for (; host.NowMs < ended + 4000; host.NowMs += 50)
            plc.Exchange.FinishEnd();
        EXPECT_EQ(host.Clipboard, c.put);
        EXPECT_EQ(host.ClipboardEmptyCount, empties);
        EXPECT_EQ(host.ClipboardWriteCount, writes);
        // A text copied after the wait stays too.
        host.Clipboard = program;
        plc.Exchange.FinishEnd();
        EXPECT_EQ(host.Clipboard, program);
        host.NowMs += 1000;
    }

    // Nobody reads it: it goes two seconds after the end, once.
    plc.Exchange.SwitchExchange();
    plc.OnTimer();
    const int empties = host.ClipboardEmptyCount;
    plc.Exchange.EndExchange();
    host.NowMs += 1999;
    plc.Exchange.FinishEnd();
    EXPECT_TRUE(host.Clipboard);
    host.NowMs += 1;
    plc.Exchange.FinishEnd();
    EXPECT_FALSE(host.Clipboard);
    EXPECT_EQ(host.ClipboardEmptyCount, empties + 1);
    host.Clipboard = program;
    host.NowMs += 1000;
    plc.Exchange.FinishEnd();
    EXPECT_EQ(host.Clipboard, program);
    EXPECT_EQ(host.ClipboardEmptyCount, empties + 1);
}

// The last text goes on the clipboard in Quarel's turn, as an exchange text does: while the
// peer's exchange is under way (between its read and its write) it waits, for two seconds after
// the end at most. A new exchange or export ends the wait at once.
TEST_F(ExchangeModesTest, TheLastTextWaitsForQuarelsTurnAndANewModeEndsTheWait)
{
    Run({ "LD SM0.0", "= Q0.0" });
    plc.Exchange.SwitchExchange();
    host.Clipboard = PeerText(true);
    plc.OnTimer();
    const std::string peer = PeerText(true);
    host.Clipboard = peer;
    host.ClipboardExchangeTurns = false;
    plc.Exchange.EndExchange();
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(host.Clipboard, peer);
    for (int k = 0; k < 3; ++k) {
        host.NowMs += 100;
        plc.OnTimer();
        plc.Exchange.FinishEnd();
    }
    EXPECT_EQ(host.Clipboard, peer);
    host.ClipboardExchangeTurns = true;
    plc.Exchange.FinishEnd();
    ASSERT_TRUE(host.Clipboard);
    EXPECT_EQ(Field(*host.Clipboard, exchange::OutputByteColumn(0), 3), 0);
    EXPECT_FALSE(exchange::ReadMorvaneText(*host.Clipboard)->RunRequest);

    // A turn that never comes: the text is never written, and the clipboard stays as it was.
    plc.Exchange.SwitchExchange();
    host.Clipboard = peer;
    plc.OnTimer();
    host.Clipboard = peer;
    host.ClipboardExchangeTurns = false;
    plc.Exchange.EndExchange();
    host.NowMs += 2000;
    plc.Exchange.FinishEnd();
    host.ClipboardExchangeTurns = true;
    const int writes = host.ClipboardWriteCount;
    plc.Exchange.FinishEnd();
    EXPECT_EQ(host.Clipboard, peer);
    EXPECT_EQ(host.ClipboardWriteCount, writes);

    // In STOP the text shows the outputs as they are; a new exchange takes the clipboard over.
    plc.Exchange.SwitchExchange();
    plc.OnTimer();
    plc.Exchange.EndExchange();
    EXPECT_TRUE(host.Clipboard);
    plc.Exchange.SwitchExport();
    const int exportEmpties = host.ClipboardEmptyCount;
    plc.OnTimer();
    host.NowMs += 5000;
    plc.Exchange.FinishEnd();
    EXPECT_EQ(host.ClipboardEmptyCount, exportEmpties);
    EXPECT_TRUE(host.Clipboard);
}

} // namespace
} // namespace enginetest
