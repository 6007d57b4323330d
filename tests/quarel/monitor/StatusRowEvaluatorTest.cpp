// What evaluating one status-table row does to the PLC: reads, writes, forces, unforces,
// the padlock marker and the two boxes.
#include "StatusFakes.h"

#include "quarel/engine/state/PlcState.h"
#include "quarel/engine/state/ProcessImage.h"
#include "quarel/monitor/core/StatusCommands.h"
#include "quarel/monitor/core/StatusRowEvaluator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quarel::monitor;
using namespace quarel::engine;
using monitortest::FakeStatusWindow;

namespace {

struct StatusRowEvaluatorTest : ::testing::Test {
    // The evaluator below is built from plc, table and window by reference, so these members must
    // stay declared before it.
    std::unique_ptr<PlcState> plc = std::make_unique<PlcState>();
    StatusTableState table;
    FakeStatusWindow window;
    StatusRowEvaluator evaluator { *plc, table, window };

    // Evaluates `address` as row `row` with a present new value.
    int Eval(const char* address, int value = 0, int row = 1, bool present = true)
    {
        // Rows are numbered from 1 while NewValuePresent is indexed from 0, hence row - 1. The
        // value goes straight to the evaluator instead of through the table.
        table.StatusAddressText = address;
        table.NewValuePresent.Set(row - 1, present ? 1 : 0);
        return evaluator.EvaluateStatusRow(value, row);
    }
    int Write(const char* address, int value, int row = 1)
    {
        // WriteRequest is raised for this one pass only, so later Eval calls in the same test just
        // read. The value returned is what the row read.
        table.Commands.WriteRequest = 1;
        const int read = Eval(address, value, row);
        table.Commands.WriteRequest = 0;
        return read;
    }
    // The Force command with the row focused and holding the value, then the row's pass.
    void Force(const char* address, int value, int row = 1, bool present = true)
    {
        // StatusCommands::Force takes the address, value and presence from the table's row arrays
        // and StatusFocusedRow, so these are all filled in before the command runs.
        table.StatusRowAddresses.Set(row - 1, address);
        table.StatusNewValues.Set(row - 1, value);
        table.NewValuePresent.Set(row - 1, present ? 1 : 0);
        table.StatusFocusedRow = row;
        StatusCommands(*plc, table).Force();
        // The row's own pass follows the command, using the same address, value and presence.
        Eval(address, value, row, present);
        // Resetting ForceRequest keeps later Eval calls in the test from running with a force
        // request.
        table.Commands.ForceRequest = 0;
    }
};

} // namespace

TEST_F(StatusRowEvaluatorTest, ReadsEveryFormAsItsWidthSays)
{
    // Multi-byte reads are big-endian over V0..V3 = 12 34 56 F8. VW0 is 0x1234, and VD1 takes
    // V1..V4 with V4 = 0, giving 0x3456F800. V3.7 is the top bit of 0xF8, so 1, and V3.0 is 0.
    plc->Memory.SetCell(Area::V, 0, 0x12);
    plc->Memory.SetCell(Area::V, 1, 0x34);
    plc->Memory.SetCell(Area::V, 2, 0x56);
    plc->Memory.SetCell(Area::V, 3, 0xF8);
    // A timer reads as Current * 256 + Done, so 3 * 256 + 1 = 769. Counter 7 with Current 100 and
    // nothing else set reads 25600.
    plc->Timers.Find(5)->Current = 3;
    plc->Timers.Find(5)->Done = 1;
    plc->Counters.Find(7)->Current = 100;
    plc->Memory.SetCell(Area::AC, 2, 70000);
    plc->Memory.SetCell(Area::HC, 1, -4);
    plc->Memory.SetCell(Area::AIW, 4, 12345);
    plc->InputSwitchImage.Set(0, 3, 1);
    plc->OutputLampImage.Set(1, 2, 1);
    plc->MarkerBits.Set(3, 7, 1);
    plc->Memory.SetCell(Area::SM, 0, 0x02);

    const struct {
        const char* Address;
        int Value;
        int Width;
    } cases[] = {
        { "VB0", 0x12, 2 },
        { "VW0", 0x1234, 4 },
        { "VD0", static_cast<int>(0x123456F8), 8 },
        { "VD1", static_cast<int>(0x3456F800), 8 },
        { "V3.7", 1, 1 },
        { "V3.0", 0, 1 },
        { "T5", 769, 3 },
        { "C7", 25600, 3 },
        { "AC2", 70000, 8 },
        { "HC1", -4, 8 },
        { "AIW4", 12345, 4 },
        { "AI4", 12345, 4 },
        { "I0.3", 1, 1 },
        { "Q1.2", 1, 1 },
        { "M3.7", 1, 1 },
        { "SM0.1", 1, 1 },
        { "", 0, 0 },
        { "VB", 0, 0 },
    };
    // The empty and "VB" rows read 0 with width 0, and the empty Boxes afterwards show that
    // incomplete addresses open no box.
    for (const auto& c : cases) {
        EXPECT_EQ(Eval(c.Address), c.Value) << c.Address;
        EXPECT_EQ(table.StatusWidthCode, c.Width) << c.Address;
    }
    EXPECT_TRUE(window.Boxes.empty());
}

TEST_F(StatusRowEvaluatorTest, WritesStoreTheLowBitsBigEndianAndBitsAlone)
{
    // A bit write changes only its bit: 0xFF with bit 3 written 0 becomes 0xF7. Only 1 sets a bit,
    // so writing 7 to V0.4 leaves 0x08.
    plc->Memory.SetCell(Area::V, 0, 0xFF);
    Write("V0.3", 0);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 0), 0xF7);
    plc->Memory.SetCell(Area::V, 0, 0);
    Write("V0.3", 1);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 0), 0x08);
    Write("V0.4", 7); // anything but 1 clears
    EXPECT_EQ(plc->Memory.Cell(Area::V, 0), 0x08);

    // Only the low bits of the value are stored, high byte first: -1 into VB0 is 255, and -2 into
    // VW0 puts 0xFF in V0 and 0xFE in V1.
    Write("VB0", -1);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 0), 255);
    Write("VW0", -2);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 0), 0xFF);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 1), 0xFE);
    Write("VD10", 0x01020304);
    EXPECT_EQ(plc->Memory.AssembleDword(Area::V, 10), 0x01020304u);

    // Timer and counter currents take the whole value, negatives included.
    Write("T9", 300);
    EXPECT_EQ(plc->Timers.Get(9).Current, 300);
    Write("C9", -3);
    EXPECT_EQ(plc->Counters.Get(9).Current, -3);
    Write("AQW2", 4000);
    EXPECT_EQ(plc->Memory.Cell(Area::AQW, 2), 4000);

    // Read-only forms are passed over without a word.
    Write("SMB5", 9);
    Write("SB1", 9);
    Write("LB1", 9);
    Write("AC1", 9);
    Write("HC1", 9);
    EXPECT_EQ(plc->Memory.Cell(Area::SM, 5), 0);
    EXPECT_EQ(plc->Memory.Cell(Area::S, 1), 0);
    EXPECT_EQ(plc->Memory.Cell(Area::L, 1), 0);
    EXPECT_EQ(plc->Memory.Cell(Area::AC, 1), 0);
    // SM and S bits can be written.
    Write("SM1.0", 1);
    Write("S2.2", 1);
    EXPECT_EQ(plc->Memory.Cell(Area::SM, 1), 1);
    EXPECT_EQ(plc->Memory.Cell(Area::S, 2), 4);
    EXPECT_TRUE(window.Boxes.empty());
}

TEST_F(StatusRowEvaluatorTest, WrittenOutputsAndMarkersOutliveThePackingAfterAScan)
{
    // A Q bit write updates three places: the Q byte (bit 1 gives 2), the lamp image and
    // ProcessOutputBits. An M bit write also lands in MarkerBits.
    Write("Q0.1", 1);
    EXPECT_EQ(plc->Memory.Cell(Area::Q, 0), 2);
    EXPECT_EQ(plc->OutputLampImage.Get(0, 1), 1);
    EXPECT_EQ(plc->ProcessOutputBits.Get(0, 1), 1);
    Write("M2.5", 1);
    EXPECT_EQ(plc->MarkerBits.Get(2, 5), 1);

    // The written bytes survive ProcessImage::WriteOutputs: MB10 stays 0x81, and QW2 = 0x0F0F
    // leaves Q3 = 0x0F, lighting lamp 3.3 but not 3.4. M10.7 then reads the top bit of 0x81, which
    // is 1.
    Write("MB10", 0x81);
    Write("QW2", 0x0F0F);
    ProcessImage::WriteOutputs(*plc);
    EXPECT_EQ(plc->Memory.Cell(Area::M, 10), 0x81);
    EXPECT_EQ(plc->Memory.Cell(Area::Q, 2), 0x0F);
    EXPECT_EQ(plc->Memory.Cell(Area::Q, 3), 0x0F);
    EXPECT_EQ(plc->OutputLampImage.Get(3, 3), 1);
    EXPECT_EQ(plc->OutputLampImage.Get(3, 4), 0);
    EXPECT_EQ(Eval("M10.7"), 1);
}

TEST_F(StatusRowEvaluatorTest, OnlyRowsWithANewValueAreWritten)
{
    // WriteRequest is up, but the row has no new value present, so VB10 keeps 55 and that is what
    // the row returns.
    plc->Memory.SetCell(Area::V, 10, 55);
    table.Commands.WriteRequest = 1;
    EXPECT_EQ(Eval("VB10", 0, 1, false), 55);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 10), 55);
}

TEST_F(StatusRowEvaluatorTest, AnLBitWriteIsRefusedOnceAndStopsTheLaterRows)
{
    // Row 1 writes 5 to VB0. Row 2's L0.0 is refused with one box, which also drops WriteRequest,
    // so row 3 leaves VB1 at 0. While the box is open DialogOpenFlag is 1; it returns to 0
    // afterwards, and the status line is blanked.
    table.Commands.WriteRequest = 1;
    table.NewValuePresent.Set(0, 1);
    table.NewValuePresent.Set(1, 1);
    table.NewValuePresent.Set(2, 1);
    table.StatusAddressText = "VB0";
    evaluator.EvaluateStatusRow(5, 1);
    plc->DialogOpenFlag = 0;
    window.WhileBoxOpen = [&] { EXPECT_EQ(plc->DialogOpenFlag, 1); };
    table.StatusAddressText = "L0.0";
    evaluator.EvaluateStatusRow(1, 2);
    table.StatusAddressText = "VB1";
    evaluator.EvaluateStatusRow(6, 3);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 0), 5);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 1), 0);
    EXPECT_EQ(plc->Memory.Cell(Area::L, 0), 0);
    EXPECT_EQ(table.Commands.WriteRequest, 0);
    EXPECT_EQ(window.Boxes, (std::vector<std::string> { WriteRefusedMessage }));
    EXPECT_EQ(window.StatusLine, StatusLineBlank);
    EXPECT_EQ(plc->DialogOpenFlag, 0);

    // L0.9: the refusal comes before the bit number is looked at, then the address is invalid.
    window.Boxes.clear();
    // For L0.9 the write refusal is shown first, then the invalid-address box. The row reads 0 and
    // monitoring stops.
    table.StatusMonitoringFlag = 1;
    EXPECT_EQ(Write("L0.9", 1), 0);
    EXPECT_EQ(window.Boxes, (std::vector<std::string> { WriteRefusedMessage, InvalidAddressMessage }));
    EXPECT_EQ(table.StatusMonitoringFlag, 0);
}

TEST_F(StatusRowEvaluatorTest, AnInvalidAddressShowsItsBoxWithTheScansPausedAndStopsMonitoring)
{
    // An invalid address reads 0 with width 0. DialogOpenFlag is 1 only while the box is open, and
    // StatusMonitoringFlag ends at 0.
    table.StatusMonitoringFlag = 1;
    plc->DialogOpenFlag = 0;
    int flagInBox = -1;
    window.WhileBoxOpen = [&] { flagInBox = plc->DialogOpenFlag; };
    table.Commands.WriteRequest = 1;
    EXPECT_EQ(Eval("VB10231", 7), 0);
    EXPECT_EQ(table.StatusWidthCode, 0);
    EXPECT_EQ(flagInBox, 1);
    EXPECT_EQ(plc->DialogOpenFlag, 0);
    EXPECT_EQ(table.StatusMonitoringFlag, 0);
    EXPECT_EQ(window.Boxes, (std::vector<std::string> { InvalidAddressMessage }));
    EXPECT_EQ(window.StatusLine, StatusLineBlank);

    // Opened inside another box's loop, it leaves the flag as that box set it.
    plc->DialogOpenFlag = 1;
    Eval("AX");
    EXPECT_EQ(plc->DialogOpenFlag, 1);
}

TEST_F(StatusRowEvaluatorTest, ForcesGoIntoTheForceTableForTheFocusedRowOnly)
{
    // VD0 = 0x11223344 is split into VB0..VB3 as 11, 22, 33, 44, which is 0x11 * (i + 1). Row 3's
    // padlock is marker index 2.
    Force("VD0", 0x11223344, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, i).Value, 0x11 * (i + 1)) << i;
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 0).Forced, 1);
    EXPECT_EQ(table.StatusForcedMarkers.Get(2), 1);

    // A word is forced as two bytes, high first: QB2 = 0x12, QB3 = 0x34. MB4 keeps only the low
    // byte of 0x1FF, which is 0xFF.
    Force("QW2", 0x1234);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::QB, 2).Value, 0x12);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::QB, 3).Value, 0x34);
    Force("MB4", 0x1FF);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::MB, 4).Value, 0xFF);
    Force("IB1", 3);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::IB, 1).Value, 3);
    // Forcing a bit with 1 gives ForcedOn and with 0 gives ForcedOff.
    Force("I0.0", 1);
    Force("Q0.1", 0);
    EXPECT_EQ(plc->Forces.InputBit(0, 0), ForceTable::ForcedOn);
    EXPECT_EQ(plc->Forces.OutputBit(0, 1), ForceTable::ForcedOff);
    Force("T4", 77);
    Force("C5", 66);
    Force("AIW6", 1000);
    Force("AQ8", 2000);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::Timer, 4).Value, 77);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::Counter, 5).Value, 66);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::AIW, 6).Value, 1000);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::AQW, 8).Value, 2000);

    // Another row than the focused one, a row without a value and a form that cannot be forced
    // force nothing and get no padlock, nor does a pass with the force request.
    table.StatusForcedMarkers.Fill(0);
    table.StatusRowAddresses.Set(0, "VB20");
    table.StatusNewValues.Set(0, 9);
    table.NewValuePresent.Set(0, 1);
    Force("VB21", 9, 2, false);
    Force("M0.0", 1, 2);
    Force("SMB0", 1, 2);
    table.Commands.ForceRequest = 1;
    Eval("VB20", 9, 1);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 20).Forced, 0);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 21).Forced, 0);
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 0);
    EXPECT_EQ(table.StatusForcedMarkers.Get(1), 0);
}

TEST_F(StatusRowEvaluatorTest, UnforceActsOnTheFocusedMarkedRowOnly)
{
    // Row 1 forces VW10 and row 2 forces I0.5. With focus on row 2, the unforce clears only the
    // input bit and row 2's marker.
    Force("VW10", 0x1234, 1);
    Force("I0.5", 1, 2);
    table.StatusFocusedRow = 2;
    table.Commands.UnforceRequest = 1;
    Eval("VW10", 0, 1);
    Eval("I0.5", 0, 2);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 10).Forced, 1);
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 1);
    EXPECT_EQ(plc->Forces.InputBit(0, 5), ForceTable::NotForced);
    EXPECT_EQ(table.StatusForcedMarkers.Get(1), 0);

    // A cleared padlock comes back from the force table before the unforce looks at it, and
    // only the row's own entries go.
    table.StatusForcedMarkers.Set(0, 0);
    table.StatusFocusedRow = 1;
    plc->Forces.Set(ForcedArea::Timer, 3, { 1, 5 });
    table.StatusAddressText = "VW10";
    evaluator.EvaluateStatusRow(0, 1);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 10).Forced, 0);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 11).Forced, 0);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::Timer, 3).Forced, 1);
}

TEST_F(StatusRowEvaluatorTest, TheMarkerFollowsForcesMadeElsewhereAndClassifyingActsOnNothing)
{
    // An output bit forced directly in the force table sets row 4's marker (index 3) when the row
    // is classified.
    plc->Forces.SetOutputBit(1, 1, ForceTable::ForcedOn);
    table.StatusAddressText = "Q1.1";
    evaluator.ClassifyStatusRow(4);
    EXPECT_EQ(table.StatusForcedMarkers.Get(3), 1);
    EXPECT_EQ(table.StatusWidthCode, 1);

    // Classifying with write and force requests pending touches no memory and no force, sets width
    // 4 for VW1, and leaves WriteRequest raised.
    table.Commands.WriteRequest = 1;
    table.Commands.ForceRequest = 1;
    table.StatusFocusedRow = 1;
    table.NewValuePresent.Set(0, 1);
    table.StatusAddressText = "VW1";
    evaluator.ClassifyStatusRow(1);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 1), 0);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 1).Forced, 0);
    EXPECT_EQ(table.StatusWidthCode, 4);
    EXPECT_EQ(table.Commands.WriteRequest, 1);
}
