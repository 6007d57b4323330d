// The status table and the TD 200 against the engine running programs: what they force
// reaches the scan cycle, and a program of ours sets up the TD 200's messages.
#include "StatusFakes.h"
#include "quarel/engine/EngineFixture.h"

#include "exchange/IoExchangeText.h"
#include "quarel/monitor/core/StatusCommands.h"
#include "quarel/monitor/core/StatusTableModel.h"
#include "quarel/monitor/core/Td200Model.h"

#include <algorithm>
#include <array>
#include <fstream>

using namespace quarel::monitor;
using namespace quarel::engine;
using monitortest::FakeStatusWindow;

namespace {

struct WithEngineTest : enginetest::EngineTest {
    StatusTableState table;
    FakeStatusWindow window;
    StatusTableModel status { s, table, window };
    StatusCommands commands { s, table };

    // Types an address and a new value into a row; the new value's edit keeps the focus.
    void Row(
        int row, const std::string& address, const std::string& value = {}, const std::string& format = {})
    {
        status.Row(row).AddressText = address;
        status.OnAddressChange(row);
        if (!format.empty()) {
            const auto& f = status.Row(row).Formats;
            status.Row(row).SelectedFormat
                = static_cast<int>(std::find(f.begin(), f.end(), format) - f.begin());
        }
        status.Row(row).NewValueText = value;
        status.OnNewValueChange(row, row);
    }
    // Types a new value into a row, whose edit keeps the focus.
    void NewValue(int row, const std::string& value)
    {
        status.Row(row).NewValueText = value;
        status.OnNewValueChange(row, row);
    }
    void StatusTick(int focus = 0) { status.OnTimer(focus); }

    std::vector<std::string> ReadProgram(const std::string& name)
    {
        std::ifstream file(std::string(MONITOR_FIXTURES) + "/" + name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (!line.empty())
                lines.push_back(line);
        return lines;
    }
};

} // namespace

TEST_F(WithEngineTest, AForcedOutputStaysOffInRunAndStopUntilUnforced)
{
    Run({ "LD SM0.0", "= Q0.0" });
    ASSERT_EQ(s.OutputLampImage.Get(0, 0), 1);
    Row(1, "Q0.0", "0");
    commands.Force();
    StatusTick();
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 1);
    Ticks(2);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 0);
    plc.Run.GoStop();
    Ticks(2);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 0);

    plc.Run.GoRun();
    Ticks(1);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 0);
    commands.Unforce();
    StatusTick(1); // the row's new-value edit has the focus again
    Ticks(1);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 1);
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 0);
}

TEST_F(WithEngineTest, AForcedInputDrivesTheProgramAndLeavesTheSwitchOn)
{
    Run({ "LD I0.0", "= Q0.1" });
    Row(1, "I0.0", "1");
    commands.Force();
    StatusTick();
    Ticks(1);
    EXPECT_EQ(Q(0, 1), 1);
    commands.Unforce();
    StatusTick(1);
    Ticks(1);
    EXPECT_EQ(s.Forces.InputBit(0, 0), ForceTable::NotForced);
    EXPECT_EQ(s.InputSwitchImage.Get(0, 0), 1);
    EXPECT_EQ(Q(0, 1), 1);

    // A forced input byte moves its switches as well, so bit and byte reads agree.
    Switch(0, 0, 0);
    Row(2, "IB0", "254", "Without sign");
    commands.Force();
    StatusTick();
    Ticks(1);
    EXPECT_EQ(s.Memory.Cell(Area::I, 0), 254);
    EXPECT_EQ(s.ProcessInputBits.Get(0, 3), 1);
    EXPECT_EQ(s.InputSwitchImage.Get(0, 3), 1);
    EXPECT_EQ(Q(0, 1), 0);
    Row(3, "I0.3");
    StatusTick();
    EXPECT_EQ(status.Row(2).CurrentValueText, "      254");
    EXPECT_EQ(status.Row(3).CurrentValueText, "      2#1");
}

// The program writes 16#0F into QB0 every scan while the table forces 16#F0: the lamps, the
// program's Q contacts and the table's bit rows all show the forced byte until it is unforced.
TEST_F(WithEngineTest, AForcedOutputByteIsWhatTheLampsTheContactsAndTheTableShow)
{
    Run({ "LD Q0.4", "= M0.0", "LD SM0.0", "MOVB 16#0F, QB0" });
    Row(2, "Q0.4");
    Row(3, "Q0.0");
    Row(1, "QB0", "16#F0", "Hexadecimal");
    commands.Force();
    Ticks(2);
    EXPECT_EQ(s.OutputLampImage.Pack(0), 0xF0);
    EXPECT_EQ(M(0, 0), 1);
    status.OnStart();
    StatusTick();
    EXPECT_EQ(status.Row(1).CurrentValueText, "      16#F0");
    EXPECT_EQ(status.Row(2).CurrentValueText, "      2#1");
    EXPECT_EQ(status.Row(3).CurrentValueText, "      2#0");
    Ticks(5);
    EXPECT_EQ(s.OutputLampImage.Pack(0), 0xF0);

    table.StatusFocusedRow = 1;
    commands.Unforce();
    StatusTick(1);
    Ticks(2);
    EXPECT_EQ(s.OutputLampImage.Pack(0), 0x0F);
    EXPECT_EQ(M(0, 0), 0);
}

// A force held through STOP stays on the lamps, in the table and in what Morvane is sent, and the
// panel is painted for it; once it ends, the lamps and the table show what STOP left, with a
// value the table wrote in STOP.
TEST_F(WithEngineTest, AForceHeldInStopIsOnTheLampsAndItsEndShowsWhatStopLeft)
{
    const struct {
        const char* Name;
        const char* Address;
        const char* Value;
        const char* Format;
        bool All; // ended by Unforce all, else by Unforce on its row
        int Forced; // QB0 under the force, Q0.1 written in STOP
    } cases[] = {
        { "QB0 forced to 16#F0, Unforce", "QB0", "16#F0", "Hexadecimal", false, 0xF0 },
        { "QB0 forced to 16#F0, Unforce all", "QB0", "16#F0", "Hexadecimal", true, 0xF0 },
        { "Q0.0 forced on, Unforce", "Q0.0", "1", "", false, 0x03 },
        { "Q0.0 forced on, Unforce all", "Q0.0", "1", "", true, 0x03 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Run({ "LD SM0.0", "MOVB 16#0F, QB0" });
        Row(1, c.Address, c.Value, c.Format);
        commands.Force();
        StatusTick();
        StatusTick();
        Ticks(2);
        plc.Run.GoStop();
        host.Invalidations.clear();
        Ticks(1);
        EXPECT_EQ(host.Invalidations, std::vector<bool> { false }); // the lamps STOP cleared, lit again
        Row(2, "Q0.1", "1");
        commands.Write();
        StatusTick();
        StatusTick();
        Row(3, "QB0", "", "Without sign");
        status.OnStart();
        Ticks(2);
        StatusTick();
        const auto sent = [&] { return exchange::ReadQuarelText(plc.Exchange.QuarelText())->OutputBytes[0]; };
        EXPECT_EQ(s.OutputLampImage.Pack(0), c.Forced);
        EXPECT_EQ(sent(), c.Forced);
        EXPECT_EQ(status.Row(3).CurrentValueText, "      " + std::to_string(c.Forced));
        EXPECT_EQ(status.DrawnMarkers()[0], 1);

        if (c.All) {
            commands.UnforceAll();
        } else {
            table.StatusFocusedRow = 1;
            commands.Unforce();
            StatusTick(1);
        }
        host.Invalidations.clear();
        Ticks(2);
        StatusTick();
        EXPECT_FALSE(host.Invalidations.empty());
        EXPECT_EQ(s.OutputLampImage.Pack(0), 0x02);
        EXPECT_EQ(sent(), 0x02);
        EXPECT_EQ(status.Row(3).CurrentValueText, "      2");
        EXPECT_EQ(status.Row(2).CurrentValueText, "      2#1");
        EXPECT_EQ(status.Row(1).CurrentValueText, c.Forced == 0xF0 ? "      16#02" : "      2#0");
        status.OnFinish();
        commands.UnforceAll();
        StatusTick();
    }
}

// MB0 forced in RUN and held through STOP: the table's byte, word and bit rows show the force;
// once it ends they show what STOP left in M, with a bit the table wrote in STOP. The table reads
// nothing but what its commands ask for.
TEST_F(WithEngineTest, AMarkerByteForcedThroughStopEndsWithWhatStopLeft)
{
    for (const bool all : { false, true }) {
        SCOPED_TRACE(all ? "Unforce all" : "Unforce");
        Run({ "LD SM0.0", "MOVB 16#0F, MB0" });
        Row(1, "MB0", "16#81", "Hexadecimal");
        commands.Force();
        StatusTick();
        StatusTick();
        Ticks(2);
        ASSERT_EQ(s.Memory.Cell(Area::M, 0), 0x81);
        plc.Run.GoStop();
        Ticks(1);
        Row(2, "M0.1", "1");
        commands.Write();
        StatusTick();
        Ticks(1);
        StatusTick();
        Row(3, "M0.7");
        Row(4, "MW0", "", "Hexadecimal");
        commands.Read();
        StatusTick();
        EXPECT_EQ(status.Row(1).CurrentValueText, "      16#81");
        EXPECT_EQ(status.Row(2).CurrentValueText, "      2#0");
        EXPECT_EQ(status.Row(3).CurrentValueText, "      2#1");
        EXPECT_EQ(status.Row(4).CurrentValueText, "      16#8100");

        // The new value of row 1 has the focus, as the Unforce button needs.
        all ? commands.UnforceAll() : commands.Unforce();
        for (int k = 0; k < 3; ++k) {
            StatusTick(1);
            Ticks(1);
        }
        EXPECT_EQ(s.Memory.Cell(Area::M, 0), 0x02);
        EXPECT_EQ(status.Row(1).CurrentValueText, "      16#02");
        EXPECT_EQ(status.Row(2).CurrentValueText, "      2#1");
        EXPECT_EQ(status.Row(3).CurrentValueText, "      2#0");
        EXPECT_EQ(status.Row(4).CurrentValueText, "      16#0200");
        EXPECT_EQ(status.DrawnMarkers()[0], 0);
    }
}

// T37 or C5 forced in RUN and held through STOP: the table shows the force; once it ends in STOP
// the table and the timer or counter hold what STOP left, cleared or a value the table wrote in
// STOP, as MB0 does.
TEST_F(WithEngineTest, ATimerOrCounterForcedThroughStopEndsWithWhatStopLeft)
{
    const struct {
        const char* Address;
        bool All; // ended by Unforce all, else by Unforce on its row
        const char* Written; // typed and written in STOP under the force, or nothing
        int Left; // the value once the force ends
    } cases[] = {
        { "T37", true, "", 0 },
        { "T37", false, "7", 7 },
        { "C5", true, "7", 7 },
        { "C5", false, "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            std::string(c.Address) + (c.All ? ", Unforce all" : ", Unforce") + ", written " + c.Written);
        Run({ "LD SM0.0", "TON T37, 32000", "LD I0.0", "LD I0.1", "CTU C5, 200" });
        const auto value
            = [&] { return c.Address[0] == 'T' ? s.Timers.Get(37).Current : s.Counters.Get(5).Current; };
        Row(1, c.Address, "100");
        commands.Force();
        StatusTick();
        Ticks(2);
        ASSERT_EQ(value(), 100);
        plc.Run.GoStop();
        Ticks(1);
        if (*c.Written != '\0') {
            Row(2, c.Address, c.Written);
            commands.Write();
            StatusTick();
            Ticks(1);
        }
        commands.Read();
        StatusTick();
        EXPECT_EQ(status.Row(1).CurrentValueText, "      100");
        EXPECT_EQ(status.DrawnMarkers()[0], 1);

        table.StatusFocusedRow = 1;
        c.All ? commands.UnforceAll() : commands.Unforce();
        for (int k = 0; k < 2; ++k) {
            StatusTick(1);
            Ticks(1);
        }
        commands.Read();
        StatusTick(1);
        EXPECT_EQ(value(), c.Left);
        EXPECT_EQ(status.Row(1).CurrentValueText, "      " + std::to_string(c.Left));
        EXPECT_EQ(status.DrawnMarkers()[0], 0);
        status.Row(2).AddressText.clear();
        status.OnAddressChange(2);
    }
}

// RUN with no program loaded runs nothing: a forced output byte lights its lamps and, once it
// ends, leaves them as they were, with a lamp the table wrote.
TEST_F(WithEngineTest, AForceInRunWithNoProgramEndsWithTheLampsAsTheyWere)
{
    for (const bool all : { false, true }) {
        SCOPED_TRACE(all ? "Unforce all" : "Unforce");
        plc.Run.GoRun();
        ASSERT_EQ(s.ProgramLoadedFlag, 0);
        Row(2, "Q0.1", "1");
        commands.Write();
        StatusTick();
        StatusTick();
        Row(1, "QB0", "16#F0", "Hexadecimal");
        commands.Force();
        StatusTick();
        Ticks(2);
        EXPECT_EQ(s.OutputLampImage.Pack(0), 0xF0);

        all ? commands.UnforceAll() : commands.Unforce();
        for (int k = 0; k < 3; ++k) {
            StatusTick(1);
            Ticks(1);
        }
        EXPECT_EQ(s.OutputLampImage.Pack(0), 0x02);
        EXPECT_EQ(status.Row(1).CurrentValueText, "      16#02");
    }
}

TEST_F(WithEngineTest, AWordForceHoldsTheValueTypedFromTheForceCommandUntilUnforced)
{
    Run({ "LD SM0.0", "MOVW AIW0, VW110", "MOVW VW110, AQW0" });
    s.Memory.SetCell(Area::AIW, 0, 100); // the analog module's input
    Ticks(1);
    Row(1, "AIW0");
    Row(2, "AQW0");
    Row(3, "Q0.5");
    status.OnStart();
    StatusTick();
    ASSERT_EQ(status.Row(2).CurrentValueText, "      100");

    // Each force, typed after the blank the table left, holds from the scans right after the
    // command; the table shows it beside the padlock at its next tick.
    for (const int value : { 8000, 7000, 2944, 5318 }) {
        SCOPED_TRACE(value);
        NewValue(1, " " + std::to_string(value));
        commands.Force();
        Ticks(2);
        EXPECT_EQ(s.Memory.Cell(Area::AIW, 0), value);
        EXPECT_EQ(s.Memory.Cell(Area::AQW, 0), value);
        StatusTick();
        EXPECT_EQ(status.Row(1).CurrentValueText, "      " + std::to_string(value));
        EXPECT_EQ(status.Row(2).CurrentValueText, "      " + std::to_string(value));
        EXPECT_EQ(status.DrawnMarkers()[0], 1);
        // Long after it, the module's input has not come back.
        s.Memory.SetCell(Area::AIW, 0, 100);
        Ticks(3);
        StatusTick();
        EXPECT_EQ(s.Memory.Cell(Area::AQW, 0), value);
    }

    // A bit forced next leaves the word as it was forced last.
    NewValue(3, "1");
    commands.Force();
    Ticks(2);
    EXPECT_EQ(s.OutputLampImage.Get(0, 5), 1);
    EXPECT_EQ(s.Memory.Cell(Area::AIW, 0), 5318);
    EXPECT_EQ(s.Memory.Cell(Area::AQW, 0), 5318);
    StatusTick();
    EXPECT_EQ(status.DrawnMarkers(), (std::array<int, 5> { 1, 0, 1, 0, 0 }));

    // Unforced, the module's input comes through again.
    NewValue(1, " ");
    commands.Unforce();
    StatusTick(1);
    s.Memory.SetCell(Area::AIW, 0, 100);
    Ticks(2);
    EXPECT_EQ(s.Memory.Cell(Area::AQW, 0), 100);
    StatusTick();
    EXPECT_EQ(status.DrawnMarkers()[0], 0);
    EXPECT_EQ(status.Row(2).CurrentValueText, "      100");
}

TEST_F(WithEngineTest, ForcedVariableBytesHoldOverTheProgramUntilUnforceAll)
{
    Run({ "LD SM0.0", "MOVW 7, VW100" });
    Row(1, "VW100", "16#1234", "Hexadecimal");
    commands.Force();
    Ticks(2);
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 100), 0x1234u);
    StatusTick();
    EXPECT_EQ(status.Row(1).CurrentValueText, "      16#1234");
    StatusTick();
    Ticks(2);
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 100), 0x1234u);
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 1);

    // The TD 200's unforce-all leaves it; the view's clears it and every padlock.
    commands.UnforceAllTd200();
    EXPECT_EQ(s.Forces.Get(ForcedArea::VB, 100).Forced, 1);
    commands.UnforceAll();
    EXPECT_EQ(s.Forces.Get(ForcedArea::VB, 100).Forced, 0);
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 0);
    Ticks(1);
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 100), 7u);
}

TEST_F(WithEngineTest, WrittenMarkersAndOutputsStayWhileTheProgramRuns)
{
    Run({ "LD M4.0", "= Q0.2" });
    Row(1, "MB4", "1");
    Row(2, "QB1", "5");
    commands.Write();
    StatusTick();
    Ticks(2);
    EXPECT_EQ(s.Memory.Cell(Area::M, 4), 1);
    EXPECT_EQ(Q(0, 2), 1);
    EXPECT_EQ(s.OutputLampImage.Get(1, 2), 1);
    StatusTick();
    EXPECT_EQ(status.Row(1).CurrentValueText, "      1");
    EXPECT_EQ(status.Row(2).CurrentValueText, "      5");
}

// An accumulator holds a whole 32-bit value: its row shows it as the ladder does, read as a
// signed or an unsigned double word by the row's format.
TEST_F(WithEngineTest, AnAccumulatorRowShowsItsWholeValueByItsFormat)
{
    Run({ "LD SM0.0", "MOVD -5, AC0", "MOVD +70000, AC1", "MOVD +40000, AC2", "MOVD -70000, AC3" });
    const struct {
        const char* Format;
        std::array<const char*, 4> Shown; // AC0 to AC3
    } cases[] = {
        { "With sign", { "-5", "70000", "40000", "-70000" } },
        { "Without sign", { "4294967291", "70000", "40000", "4294897296" } },
        { "Hexadecimal", { "16#FFFFFFFB", "16#00011170", "16#00009C40", "16#FFFEEE90" } },
    };
    status.OnStart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        for (int k = 0; k < 4; ++k)
            Row(k + 1, "AC" + std::to_string(k), "", c.Format);
        StatusTick();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(status.Row(k + 1).CurrentValueText,
                std::string("      ") + c.Shown[static_cast<std::size_t>(k)])
                << "AC" << k;
    }
}

TEST_F(WithEngineTest, AProgramSetsUpTheTd200AndTalksToItThroughMemory)
{
    LoadRaw(ReadProgram("td200-messages.awl"));
    plc.Run.GoRun();
    s.Memory.SetCell(Area::AIW, 0, 25);
    Ticks(2);
    ASSERT_TRUE(host.Boxes.empty());

    int cpuAddress = 2;
    Td200Model td(s, [&cpuAddress] { return cpuAddress; });
    td.ParseTd200ParameterBlock(); // the window is shown
    const auto tick = [&] {
        Ticks(1);
        td.OnTimer();
        return td.State().DisplayText;
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tick(), "TD 200 RELEASE 1.20 INITIALIZING...     ");
    EXPECT_EQ(tick(), "TANK LEVEL  25 LITRE                    ");
    s.Memory.SetCell(Area::AIW, 0, -120);
    EXPECT_EQ(tick(), "TANK LEVEL-120 LITRE                    ");

    // F1 sets M0.0; the program asks for message 2 and takes the key back.
    td.OnKeyF1();
    EXPECT_EQ(tick(), "TANK LEVEL-120 LITREF1 PRESSED          ");
    EXPECT_EQ(M(0, 0), 0);

    // Forcing I0.0 on from the TD 200 runs the pump.
    td.OnKeyEsc();
    td.OnKeyArrowDown();
    td.OnKeyArrowDown();
    td.OnKeyEnter();
    td.OnKeyEnter();
    EXPECT_EQ(tick(), "MENU FORZAR:   I 0.0NO FORCE            ");
    td.OnKeyEnter();
    td.OnKeyArrowUp();
    td.OnKeyEnter();
    tick();
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 1);

    // A status-table row on the same input shows its padlock.
    Row(1, "I0.0");
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 1);
}
