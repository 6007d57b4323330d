#include "EngineFixture.h"

#include <climits>

namespace enginetest {
namespace {

using ScanCycleTest = EngineTest;

// Ticks every 15.625 ms from the given time until the clock reaches the end; returns the
// scans the last tick ran (no program loaded in RUN: every scan is counted).
int TickUntil(FakeHost& host, PlcState& s, Plc& plc, double fromMs, double toMs)
{
    int before = 0;
    for (double ms = fromMs; ms <= toMs; ms += 15.625) {
        host.NowMs = static_cast<std::int64_t>(ms);
        before = s.ScanCount;
        plc.OnTimer();
    }
    return s.ScanCount - before;
}

TEST_F(ScanCycleTest, CalibrationCountsTicksForFiveToSixSecondsThenDividesBySpeed)
{
    plc.Run.GoRun();
    s.SimulationSpeed = 1;
    // Every tick inside the window runs exactly one scan, and the speed is left alone.
    EXPECT_EQ(TickUntil(host, s, plc, 0, 5999), 1);
    EXPECT_EQ(s.CalibrationTickCount, 384);
    EXPECT_EQ(s.SimulationSpeed, 1);
    // The first tick past the window: speed 1 reads 2, and N = 384 div 1.
    host.NowMs = 6000;
    int before = s.ScanCount;
    plc.OnTimer();
    EXPECT_EQ(s.ScanCount - before, 385);
    EXPECT_EQ(s.SimulationSpeed, 2);
    EXPECT_EQ(s.CalibrationTickCount, 384);

    const struct {
        int Speed;
        int Scans;
    } speeds[] = { { 3, 385 }, { 50, 16 }, { 100, 8 } };
    for (const auto& c : speeds) {
        s.SimulationSpeed = c.Speed;
        before = s.ScanCount;
        host.NowMs += 16;
        plc.OnTimer();
        EXPECT_EQ(s.ScanCount - before, c.Scans) << c.Speed;
    }
    // Neither RUN, STOP nor time moves the count again.
    plc.Run.GoStop();
    plc.Run.GoRun();
    host.NowMs += 100000;
    plc.OnTimer();
    EXPECT_EQ(s.CalibrationTickCount, 384);
}

TEST_F(ScanCycleTest, TheWindowKeepsTheWholeSecondRule)
{
    plc.Run.GoRun();
    host.NowMs = 999; // first tick late in its second: the window lasts a little over 5 s
    plc.OnTimer();
    host.NowMs = 5999;
    plc.OnTimer();
    EXPECT_EQ(s.CalibrationWindowClosed, 0);
    host.NowMs = 6000;
    const int before = s.ScanCount;
    plc.OnTimer(); // closes with 2 ticks counted: 2 div 25 is 0, raised to 1
    EXPECT_EQ(s.CalibrationWindowClosed, 1);
    EXPECT_EQ(s.ScanCount - before, 2);
}

TEST_F(ScanCycleTest, SpecialMemoryBitsFollowTheScansAfterRun)
{
    Load({ "LD SM0.0", "= Q0.0" });
    plc.Run.GoRun();
    for (int scan = 1; scan <= 2010; ++scan) {
        plc.OnTimer();
        const int smb0 = Sm(0);
        ASSERT_EQ(smb0 & 0x01, 1) << scan;
        ASSERT_EQ((smb0 >> 1) & 1, scan == 1 ? 1 : 0) << scan;
        ASSERT_EQ((smb0 >> 6) & 1, scan % 2) << scan;
        ASSERT_EQ((smb0 >> 5) & 1, (scan >= 1002 && scan <= 2003) ? 1 : 0) << scan;
        ASSERT_EQ((smb0 >> 4) & 1, 0) << scan;
        ASSERT_EQ((smb0 >> 7) & 1, 1) << scan;
    }
    EXPECT_EQ(s.ScanCount, 2010);
    EXPECT_EQ(host.Panes[2], "2010");

    // In STOP the RUN bits keep their values; SM0.7 is 0 and SM1.6 cleared on every scan.
    const int runBits = Sm(0) & 0x7F;
    plc.Run.GoStop();
    s.Memory.SetCell(Area::SM, 1, 0xFF);
    plc.OnTimer();
    EXPECT_EQ(Sm(0), runBits);
    EXPECT_EQ(Sm(1), 0xBF);
    EXPECT_EQ(host.Panes[2], "2010"); // pane 2 keeps the last count in STOP
}

TEST_F(ScanCycleTest, Smb6IdentifiesTheCpuOnEveryScanInStop)
{
    const struct {
        int Cpu;
        int Smb6;
    } cases[] = { { 212, 0x00 }, { 222, 0x00 }, { 214, 0x20 }, { 224, 0x20 }, { 225, 0x20 }, { 221, 0x60 },
        { 215, 0x80 }, { 216, 0x90 }, { 226, 0x90 }, { 227, 0x90 }, { 0, 0x90 } };
    for (const auto& c : cases) {
        SetCpu(c.Cpu);
        plc.OnTimer();
        EXPECT_EQ(Sm(6), c.Smb6) << c.Cpu;
    }
}

TEST_F(ScanCycleTest, PanesShowTheRunStateTheCountAndTheClock)
{
    plc.OnInitialUpdate();
    const struct {
        int Run, Export, Exchange;
        const char* Text;
    } cases[] = { { 1, 0, 0, "RUN" }, { 1, 1, 0, "RUN-Exp" }, { 1, 0, 1, "RUN-Int" }, { 0, 0, 0, "STOP" },
        { 0, 1, 0, "STOP-Exp" }, { 0, 0, 1, "STOP-Int" } };
    for (const auto& c : cases) {
        s.PlcRunFlag = c.Run;
        s.ExportModeFlag = c.Export;
        s.ExchangeModeFlag = c.Exchange;
        plc.OnTimer();
        EXPECT_EQ(host.Panes[1], c.Text);
    }
    EXPECT_EQ(host.Panes[3], "12:00:00");

    // The potentiometers that exist go into SMB28 and SMB29 and their labels on every tick.
    s.Memory.SetCell(Area::SM, 29, 9);
    host.Potentiometers[0] = 77;
    plc.OnTimer();
    EXPECT_EQ(Sm(28), 77);
    EXPECT_EQ(Sm(29), 9);
    EXPECT_EQ(host.PotentiometerLabels[0], "77");
    EXPECT_EQ(host.PotentiometerLabels.count(1), 0u);
}

TEST_F(ScanCycleTest, EveryRunScanIsCountedOnceWhateverThePassExecutes)
{
    for (const char* first : { "END_ORGANIZATION_BLOCK", "***" }) {
        LoadRaw({ first, "LD     SM0.0", "=      Q0.0" });
        plc.Run.GoRun();
        Ticks(3);
        EXPECT_EQ(s.ScanCount, 3) << first;
        EXPECT_EQ(s.LineTick, 0) << first; // no line executed
        EXPECT_EQ(Q(0, 0), 0) << first;
    }
    // No program loaded: counted all the same, and no repaint is asked for.
    s.ProgramLoadedFlag = 0;
    plc.Run.GoRun();
    host.Invalidations.clear();
    Ticks(4);
    EXPECT_EQ(s.ScanCount, 4);
    EXPECT_TRUE(host.Invalidations.empty());
    // With a program the tick ends with a repaint without erasing.
    Load({ "NOP" });
    plc.OnTimer();
    EXPECT_EQ(host.Invalidations, (std::vector<bool> { false }));
}

TEST_F(ScanCycleTest, TheScanCountStepsTwicePast1e9AndWrapsPastTheLimit)
{
    Load({ "NOP" });
    plc.Run.GoRun();
    s.ScanCount = 999999999;
    plc.OnTimer();
    EXPECT_EQ(s.ScanCount, 1000000000);
    plc.OnTimer();
    EXPECT_EQ(s.ScanCount, 1000000002);
    s.ScanCount = INT_MAX - 3;
    plc.OnTimer();
    EXPECT_EQ(s.ScanCount, INT_MAX - 1);
    plc.OnTimer();
    EXPECT_EQ(s.ScanCount, 0);
}

TEST_F(ScanCycleTest, ExecuteCyclesRunsKPassesAndStopsOnTheNextScan)
{
    Load({ "LD SM0.0", "= Q0.0", "S M0.1, 1" });
    plc.Run.GoRun();
    plc.OnTimer(); // an earlier RUN: SM0.1 is not armed again by Execute Cycles
    plc.Run.GoStop();
    host.Toolbar.clear();
    ASSERT_TRUE(plc.Run.StartExecuteCycles(3));
    EXPECT_TRUE(host.Toolbar.empty()); // the start leaves the toolbar alone
    plc.OnTimer();
    EXPECT_EQ(Sm(0) & 0x02, 0);
    Ticks(2);
    EXPECT_EQ(s.ScanCount, 3);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 1);
    EXPECT_EQ(M(0, 1), 1);
    plc.OnTimer(); // the fourth scan stops the PLC and clears its memory
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(s.CyclesModeFlag, 0);
    EXPECT_EQ(s.ScanCount, 3);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 0);
    EXPECT_EQ(M(0, 1), 0);
    EXPECT_EQ(Sm(0) & 0x80, 0);
    EXPECT_EQ(s.FullRepaintFlag, 1);
    EXPECT_EQ(host.Toolbar[StopCommandId], true);
    EXPECT_EQ(host.Toolbar[RunCommandId], false);

    // Refused in RUN.
    plc.Run.GoRun();
    EXPECT_FALSE(plc.Run.StartExecuteCycles(5));
    EXPECT_EQ(s.CyclesModeFlag, 0);
    EXPECT_EQ(s.CyclesRemaining, 0);
}

TEST_F(ScanCycleTest, WhileAnErrorBoxIsOpenNestedTicksUpdateThePanelButRunNoLine)
{
    SetCpu(224);
    Load({ "LD I0.0", "= Q0.0", "SCRT S0.2", "= Q0.1" });
    plc.Run.GoRun();
    Switch(0, 0, 1);
    host.NowMs = 10000; // calibration window long closed: N+1 scans per nested tick
    s.CalibrationWindowClosed = 1;
    s.CalibrationTickCount = 100;

    int lineTick = -1;
    int paneOneWrites = 0;
    std::vector<int> lamps;
    host.WhileBoxOpen = [&] {
        lineTick = s.LineTick;
        paneOneWrites = host.PaneWrites[1];
        s.Forces.SetOutputBit(0, 2, ForceTable::ForcedOn);
        for (int i = 0; i < 3; ++i) {
            Switch(0, 3, i % 2);
            plc.OnTimer();
            lamps.push_back(s.OutputLampImage.Get(0, 0) + 2 * s.OutputLampImage.Get(0, 2));
            EXPECT_EQ(s.ProcessInputBits.Get(0, 3), i % 2);
            EXPECT_EQ(Sm(0) & 0x80, 0x80); // RUN until the box closes
        }
        EXPECT_EQ(s.LineTick, lineTick); // no program line ran
        EXPECT_EQ(host.PaneWrites[1], paneOneWrites + 3);
        EXPECT_EQ(host.Panes[1], "RUN");
        s.Forces.SetOutputBit(0, 2, ForceTable::NotForced);
    };
    plc.OnTimer();
    // The outer pass had set Q0.0 before the bad line; the nested scans showed it and the force.
    EXPECT_EQ(lamps, (std::vector<int> { 3, 3, 3 }));
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(s.DialogOpenFlag, 0);
    EXPECT_EQ(Q(0, 1), 0);
    EXPECT_EQ(s.ProgramCounter, 0);
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

TEST_F(ScanCycleTest, AFullRepaintSetsTheFamilyLevelFromTheCpu)
{
    const struct {
        int Cpu;
        int Level;
    } cases[] = { { 212, 0 }, { 214, 1 }, { 215, 2 }, { 216, 2 }, { 221, 3 }, { 222, 3 }, { 224, 3 },
        { 225, 3 }, { 226, 3 }, { 227, 3 }, { 0, 3 }, { 214, 1 }, { 0, 1 } };
    for (const auto& c : cases) {
        SetCpu(c.Cpu);
        EXPECT_EQ(s.CpuFamilyLevel, c.Level) << c.Cpu; // no CPU leaves the level as it was
    }
}

} // namespace
} // namespace enginetest
