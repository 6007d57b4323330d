/*
 * Checks what each run-mode transition of the Plc resets and what it keeps. A fixture seeds every
 * affected value away from its reset value. A table gives each transition's start flags, the call
 * that makes it and its expected effects, and one loop runs every row from a fresh seed. The loop
 * compares flags, memory, interrupts, pulse outputs, toolbar buttons and repaint requests. A
 * second test follows an Execute Cycles countdown through an error stop and shows how GoRun and
 * GoStop treat a running countdown.
 */
#include "EngineFixture.h"

#include <functional>

namespace enginetest {
namespace {

// Seed and ExpectMemoryCleared work as a pair: the check compares against the exact values Seed
// writes, so a change to one needs the same change in the other.
class RunControlTest : public EngineTest {
protected:
    // Every value the transitions reset or keep, set to something other than its reset value.
    void Seed(int run, int cyclesMode)
    {
        SetCpu(224);
        s.PlcRunFlag = run;
        s.CyclesModeFlag = cyclesMode;
        s.CyclesRemaining = 0;
        // 77 and 50 are markers: the loop expects either the reset value or these exact numbers
        // back.
        s.ScanCount = 77;
        s.LineTick = 50;
        s.TenMsTick = 1;
        s.HundredMsTick = 1;
        // These are the reverse of what arming the first scan gives, which the loop expects as 1
        // and 0.
        s.FirstScanFlag = 0;
        s.ScanToggleState = 1;
        s.FullRepaintFlag = 0;
        s.Interrupts.InterruptEnableFlag = 1;
        s.Interrupts.InterruptTable.Set(10, { 1, "INT_0" });
        s.Interrupts.TimedInterruptCounter.Set(0, 5);
        s.Interrupts.TimerEventLatch.Set(1, 1);
        s.PulseOutputs.Find(0)->PtoActive = 1;
        s.PulseOutputs.Find(0)->TraceColumn = 12;
        for (int byte : { 0, 8 }) {
            s.ProcessOutputBits.Set(byte, 0, 1);
            s.OutputLampImage.Set(byte, 0, 1);
        }
        s.Memory.SetCell(Area::Q, 0, 1);
        s.MarkerBits.Set(31, 7, 1);
        s.Memory.SetCell(Area::M, 31, 0x80);
        *s.Timers.Find(37) = { 5, 10, 1, 1 };
        *s.Counters.Find(5) = { 3, 10, 1, 1, 1 };
        // Forces, inputs and the non-output memory areas are seeded only to show that every
        // transition keeps them.
        s.Forces.Set(ForcedArea::Timer, 37, { 1, 40 });
        s.EdgeMemory.Set(12, 1);
        s.InputSwitchImage.Set(0, 0, 1);
        s.ProcessInputBits.Set(0, 0, 1);
        for (Area a : { Area::I, Area::V, Area::L, Area::S, Area::AC, Area::HC, Area::AIW, Area::AQW })
            s.Memory.SetCell(a, 3, 33);
        s.Memory.SetCell(Area::SM, 100, 33);
        s.LogicStack[2] = 1;
        s.CallStack.Find(0)->ReturnLine = 9;
        // One open call; only the row that clears interrupts expects it closed.
        s.CallDepth = 1;
        s.EdgeCount = 4;
        // The error-stop row writes its bad line at this index.
        s.ProgramCounter = 3;
        // Emptied so the loop sees only what the transition itself reports.
        host.Toolbar.clear();
        host.Invalidations.clear();
    }

    // With cleared true, each output, marker, timer, counter and edge value must read 0; otherwise
    // it must read Seed's value. The kept values are checked either way.
    void ExpectMemoryCleared(bool cleared)
    {
        for (int byte : { 0, 8 }) {
            EXPECT_EQ(s.ProcessOutputBits.Get(byte, 0), cleared ? 0 : 1) << byte;
            EXPECT_EQ(s.OutputLampImage.Get(byte, 0), cleared ? 0 : 1) << byte;
        }
        EXPECT_EQ(M(31, 7), cleared ? 0 : 1);
        EXPECT_EQ(s.Memory.Cell(Area::M, 31), cleared ? 0 : 0x80);
        const TimerEntry t = s.Timers.Get(37);
        // Seed's timer 37 gives 5 + 10 + 1 + 1 = 17.
        EXPECT_EQ(t.Current + t.Preset + t.Done + t.Running, cleared ? 0 : 17);
        const CounterEntry c = s.Counters.Get(5);
        // Seed's counter 5 gives 3 + 10 + 1 = 14; its two memory fields are checked below as kept.
        EXPECT_EQ(c.Current + c.Preset + c.Done, cleared ? 0 : 14);
        EXPECT_EQ(s.EdgeMemory.Get(12), cleared ? 0 : 1);
        // Always kept.
        EXPECT_EQ(c.CountInputMemory, 1);
        EXPECT_EQ(c.CountDownMemory, 1);
        EXPECT_EQ(s.Forces.Get(ForcedArea::Timer, 37).Value, 40);
        EXPECT_EQ(s.InputSwitchImage.Get(0, 0), 1);
        EXPECT_EQ(s.ProcessInputBits.Get(0, 0), 1);
        for (Area a : { Area::I, Area::V, Area::L, Area::S, Area::AC, Area::HC, Area::AIW, Area::AQW })
            EXPECT_EQ(s.Memory.Cell(a, 3), 33) << static_cast<int>(a);
        EXPECT_EQ(s.Memory.Cell(Area::SM, 100), 33);
        EXPECT_EQ(s.LogicStack[2], 1);
    }
};

enum class Toolbar { RunPressed, StopPressed, Unchanged };
enum class Repaint { None, WithoutErasing, WithErasing };

struct Transition {
    const char* Name;
    int RunBefore, CyclesBefore;
    std::function<void(Plc&)> Make;
    int RunAfter, CyclesAfter;
    // Each flag picks, in the loop's checks, between the reset value and Seed's value.
    bool ClearsMemory, ZeroesScanCount, ZeroesTimeBase, ArmsFirstScan, ClearsInterruptsAndPulses;
    int FullRepaintAfter;
    Toolbar Buttons;
    Repaint View;
};

TEST_F(RunControlTest, EachTransitionResetsWhatItsRowSays)
{
    // GoRun is the only row that arms the first scan and clears interrupts and pulses. The error
    // stop is the only row that ends in STOP with CyclesModeFlag still 1. Execute Cycles start is
    // the only row that leaves the toolbar alone and FullRepaintFlag at 0.
    const Transition table[] = {
        { "GoRun", 0, 1, [](Plc& p) { p.Run.GoRun(); }, 1, 1, true, true, true, true, true, 1,
            Toolbar::RunPressed, Repaint::WithoutErasing },
        { "GoStop", 1, 1, [](Plc& p) { p.Run.GoStop(); }, 0, 0, true, false, true, false, false, 1,
            Toolbar::StopPressed, Repaint::WithoutErasing },
        { "error stop", 1, 1,
            [](Plc& p) {
                // Index 3 matches the ProgramCounter value Seed sets, and the SCRT line there
                // causes the error stop.
                p.State.Program.SetLine(3, "SCRT   S0.2");
                p.Dispatch.ExecuteLine();
            },
            0, 1, true, false, false, false, false, 1, Toolbar::StopPressed, Repaint::WithErasing },
        { "Execute Cycles start", 0, 0, [](Plc& p) { p.Run.StartExecuteCycles(4); }, 1, 1, true, true, false,
            false, false, 0, Toolbar::Unchanged, Repaint::WithoutErasing },
        { "Execute Cycles end", 1, 1, [](Plc& p) { p.Run.EndExecuteCycles(); }, 0, 0, true, false, false,
            false, false, 1, Toolbar::StopPressed, Repaint::WithoutErasing },
    };
    for (const Transition& t : table) {
        SCOPED_TRACE(t.Name);
        // Each row gets a fresh seed, so no row sees state that an earlier row changed.
        Seed(t.RunBefore, t.CyclesBefore);
        t.Make(plc);
        EXPECT_EQ(s.PlcRunFlag, t.RunAfter);
        EXPECT_EQ(s.CyclesModeFlag, t.CyclesAfter);
        ExpectMemoryCleared(t.ClearsMemory);
        EXPECT_EQ(s.ScanCount, t.ZeroesScanCount ? 0 : 77);
        if (t.ZeroesTimeBase) {
            EXPECT_EQ(s.LineTick + s.TenMsTick + s.HundredMsTick, 0);
        } else {
            EXPECT_GE(s.LineTick, 50); // the error stop's own line steps it once
        }
        EXPECT_EQ(s.FirstScanFlag, t.ArmsFirstScan ? 1 : 0);
        EXPECT_EQ(s.ScanToggleState, t.ArmsFirstScan ? 0 : 1);
        const InterruptState& irq = s.Interrupts;
        const bool cleared = t.ClearsInterruptsAndPulses;
        EXPECT_EQ(irq.InterruptEnableFlag, cleared ? 0 : 1);
        EXPECT_EQ(irq.InterruptTable.Get(10).Enabled, cleared ? 0 : 1);
        EXPECT_EQ(irq.InterruptTable.Get(10).RoutineName, cleared ? "" : "INT_0");
        EXPECT_EQ(irq.TimedInterruptCounter.Get(0), cleared ? 0 : 5);
        EXPECT_EQ(irq.TimerEventLatch.Get(1), cleared ? 0 : 1);
        EXPECT_EQ(s.PulseOutputs.Get(0).PtoActive, cleared ? 0 : 1);
        EXPECT_EQ(s.PulseOutputs.Get(0).TraceColumn, 12);
        // Only a change to RUN closes the calls a stop left open.
        EXPECT_EQ(s.CallDepth, cleared ? 0 : 1);
        EXPECT_EQ(s.FullRepaintFlag, t.FullRepaintAfter);
        EXPECT_EQ(s.DialogOpenFlag, 0);
        switch (t.Buttons) {
        case Toolbar::RunPressed:
            EXPECT_EQ(
                host.Toolbar, (std::map<int, bool> { { RunCommandId, true }, { StopCommandId, false } }));
            break;
        case Toolbar::StopPressed:
            EXPECT_EQ(
                host.Toolbar, (std::map<int, bool> { { RunCommandId, false }, { StopCommandId, true } }));
            break;
        case Toolbar::Unchanged:
            EXPECT_TRUE(host.Toolbar.empty());
            break;
        }
        // Each transition asks for exactly one repaint, and its value is true only when the
        // background is erased.
        ASSERT_EQ(host.Invalidations.size(), 1u);
        EXPECT_EQ(host.Invalidations[0], t.View == Repaint::WithErasing);
    }
}

TEST_F(RunControlTest, ACountdownLeftByAnErrorStopEndsInStopScans)
{
    Load({ "LD SM0.0", "= Q0.0", "LDS 1" });
    ASSERT_TRUE(plc.Run.StartExecuteCycles(3));
    plc.OnTimer(); // the first pass stops on the bad line; the countdown goes on
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(s.CyclesModeFlag, 1);
    // Cleared so the check below sees only the buttons set by the end-of-cycles stop.
    host.Toolbar.clear();
    // These are passes two and three of the three started; the mode stays set until the tick after
    // them.
    Ticks(2);
    EXPECT_EQ(s.CyclesModeFlag, 1);
    plc.OnTimer(); // countdown reaches 0: the end-of-cycles stop runs once more
    EXPECT_EQ(s.CyclesModeFlag, 0);
    EXPECT_EQ(host.Toolbar[StopCommandId], true);

    // GoRun during a counted RUN keeps the countdown going; GoStop abandons it.
    ASSERT_TRUE(plc.Run.StartExecuteCycles(5));
    // The countdown started just above is still running when GoRun comes.
    plc.Run.GoRun();
    EXPECT_EQ(s.CyclesModeFlag, 1);
    plc.Run.GoStop();
    EXPECT_EQ(s.CyclesModeFlag, 0);
}

} // namespace
} // namespace enginetest
