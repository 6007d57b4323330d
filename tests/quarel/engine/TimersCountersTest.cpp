#include "EngineFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

// Counter steps: the three inputs as the stack gives them (entry 2, 1, 0) and what follows.
struct CounterStep {
    int Entry2, Entry1, Entry0;
    int Current, Done;
};

class TimersCountersTest : public EngineTest {
protected:
    // Runs the counter line of C0 once per step.
    void CounterSteps(const char* line, const std::vector<CounterStep>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const CounterStep& step = steps[i];
            s.LogicStack = { step.Entry0, step.Entry1, step.Entry2 };
            Exec({ line });
            const CounterEntry c = s.Counters.Get(0);
            EXPECT_EQ(c.Current, step.Current) << line << " step " << i;
            EXPECT_EQ(c.Done, step.Done) << line << " step " << i;
            EXPECT_EQ(s.LogicStack[0], step.Entry0) << "the stack is left as it is";
        }
    }
};

// Which box a line shows on a CPU: none, or the first box's kind.
enum class Outcome { Runs, Parameter, NotExecutable };

TEST_F(TimersCountersTest, NumbersAndFamiliesAreCheckedPerCpu)
{
    const struct {
        int Cpu;
        const char* Line;
        Outcome Expected;
    } cases[] = {
        { 224, "TON T37, +10", Outcome::Runs },
        { 212, "TON T63, +10", Outcome::Runs },
        { 212, "TON T64, +10", Outcome::Parameter }, // count
        { 212, "TON T100, +10", Outcome::Parameter },
        { 214, "TON T100, +10", Outcome::Runs },
        { 215, "TON T5, +10", Outcome::Parameter }, // family
        { 216, "TON T5, +10", Outcome::Parameter },
        { 224, "TON T5, +10", Outcome::Parameter }, // outside its family on every CPU
        { 224, "TON T31, +10", Outcome::Parameter },
        { 224, "TON T64, +10", Outcome::Parameter },
        { 224, "TON T95, +10", Outcome::Parameter },
        { 0, "TON T255, +10", Outcome::Runs },
        { 224, "TONR T96, +10", Outcome::Parameter },
        { 212, "TONR T31, +10", Outcome::Runs },
        { 212, "TONR T32, +10", Outcome::Parameter },
        { 212, "TONR T64, +10", Outcome::Parameter },
        { 214, "TONR T64, +10", Outcome::Runs },
        { 214, "TONR T95, +10", Outcome::Runs },
        { 214, "TOF T37, +10", Outcome::NotExecutable },
        { 0, "TOF T37, +10", Outcome::NotExecutable },
        { 224, "TOF T37, +10", Outcome::Runs },
        { 224, "TOF T31, +10", Outcome::Parameter },
        // Numbers the table does not have, and operands with no comma where the number ends.
        { 224, "TON T256, +10", Outcome::Parameter },
        { 224, "TON T999, +10", Outcome::Parameter },
        { 224, "TON T-1, +10", Outcome::Parameter },
        { 224, "TON T1000, +10", Outcome::Parameter },
        { 224, "TON T37", Outcome::Parameter },
        { 224, "TONR T", Outcome::Parameter },
        { 212, "CTU C63, +3", Outcome::Runs },
        { 212, "CTU C64, +3", Outcome::Parameter },
        { 212, "CTU C100, +3", Outcome::Parameter },
        { 214, "CTUD C127, +3", Outcome::Runs },
        { 214, "CTUD C128, +3", Outcome::Parameter },
        { 224, "CTU C255, +3", Outcome::Runs },
        { 224, "CTU C256, +3", Outcome::Parameter },
        { 224, "CTU C5 +3", Outcome::Parameter },
        { 214, "CTD C0, +3", Outcome::NotExecutable },
        { 221, "CTD C0, +3", Outcome::Runs },
    };
    for (const auto& c : cases) {
        host.Boxes.clear();
        SetCpu(c.Cpu);
        s.LogicStack = { 1, 1, 1 };
        Exec({ c.Line });
        const std::vector<std::string> want = c.Expected == Outcome::Runs
            ? std::vector<std::string> {}
            : std::vector<std::string> { ErrorMessages::Format(
                c.Expected == Outcome::Parameter ? LineError::Parameter : LineError::NotExecutable,
                Row(c.Line)) };
        EXPECT_EQ(BoxTexts(), want) << c.Cpu << " " << c.Line;
    }
}

// A 10-line pass with a 10-ms timer on line 0: the timer advances on the scans whose line 0
// falls on a 10-ms tick of the 101-line cycle.
TEST_F(TimersCountersTest, TenMsTimerInATenLinePassAdvancesInBursts)
{
    Load({ "TON T33, +1000", "NOP", "NOP", "NOP", "NOP", "NOP", "NOP", "NOP", "NOP", "LD SM0.0" });
    plc.Run.GoRun();
    std::vector<int> advancedOn;
    int before = 0;
    for (int scan = 1; scan <= 120; ++scan) {
        plc.OnTimer();
        if (s.Timers.Get(33).Current != before)
            advancedOn.push_back(scan);
        before = s.Timers.Get(33).Current;
    }
    std::vector<int> want;
    for (int scan = 2; scan <= 11; ++scan)
        want.push_back(scan);
    for (int scan = 103; scan <= 112; ++scan)
        want.push_back(scan);
    EXPECT_EQ(advancedOn, want);
    EXPECT_EQ(s.Timers.Get(33).Current, 20);
    EXPECT_EQ(s.Timers.Get(33).Preset, 1000);
}

// A 101-line pass: the 100-ms tick falls on line 100 in every scan and on no other line.
TEST_F(TimersCountersTest, HundredMsTimerInA101LinePassAdvancesOnlyOnLine100)
{
    std::vector<std::string> lines { "LD     SM0.0" };
    for (int row = 1; row < 100; ++row)
        lines.push_back(row == 50 ? "TON    T38, +5" : "NOP");
    lines.push_back("TON    T37, +5");
    LoadRaw(lines);
    plc.Run.GoRun();
    for (int scan = 1; scan <= 7; ++scan) {
        plc.OnTimer();
        EXPECT_EQ(s.Timers.Get(37).Current, scan) << scan;
        EXPECT_EQ(s.Timers.Get(37).Done, scan >= 5 ? 1 : 0) << scan;
        EXPECT_EQ(s.Timers.Get(38).Current, 0) << scan;
        EXPECT_EQ(s.Timers.Get(38).Running, 1);
    }
}

TEST_F(TimersCountersTest, OneMsTimerAdvancesOncePerExecution)
{
    for (int length : { 1, 7, 250 }) {
        std::vector<std::string> lines { "LD     SM0.0", "TON    T32, +30000" };
        lines.resize(length + 2, "NOP");
        LoadRaw(lines);
        plc.Run.GoRun();
        Ticks(25);
        EXPECT_EQ(s.Timers.Get(32).Current, 25) << length;
    }
}

// Every number at the edges of its family's resolution ranges, in a two-line pass run for 101
// scans from RUN: a 1-ms timer advances in every scan, a 10-ms one on the ten 10-ms ticks its
// line meets and a 100-ms one on the single 100-ms tick.
TEST_F(TimersCountersTest, EachNumberAdvancesAtItsFamilysResolution)
{
    const struct {
        const char* Box;
        int Number;
        int Resolution; // ms
    } cases[] = {
        { "TON", 32, 1 },
        { "TON", 33, 10 },
        { "TON", 36, 10 },
        { "TON", 37, 100 },
        { "TON", 63, 100 },
        { "TON", 96, 1 },
        { "TON", 97, 10 },
        { "TON", 100, 10 },
        { "TON", 101, 100 },
        { "TON", 255, 100 },
        { "TOF", 32, 1 },
        { "TOF", 33, 10 },
        { "TOF", 36, 10 },
        { "TOF", 37, 100 },
        { "TOF", 63, 100 },
        { "TOF", 96, 1 },
        { "TOF", 97, 10 },
        { "TOF", 100, 10 },
        { "TOF", 101, 100 },
        { "TOF", 255, 100 },
        { "TONR", 0, 1 },
        { "TONR", 1, 10 },
        { "TONR", 4, 10 },
        { "TONR", 5, 100 },
        { "TONR", 31, 100 },
        { "TONR", 64, 1 },
        { "TONR", 65, 10 },
        { "TONR", 68, 10 },
        { "TONR", 69, 100 },
        { "TONR", 95, 100 },
    };
    SetCpu(224);
    for (const auto& c : cases) {
        const std::string box = std::string(c.Box) + " T" + std::to_string(c.Number) + ", +30000";
        SCOPED_TRACE(box);
        host.Boxes.clear();
        // The off-delay times after its input falls, from the second scan on.
        const bool offDelay = std::string_view(c.Box) == "TOF";
        Load({ offDelay ? "LD SM0.1" : "LD SM0.0", box });
        plc.Run.GoRun();
        Ticks(101);
        const int advances = c.Resolution == 1 ? (offDelay ? 100 : 101) : c.Resolution == 10 ? 10 : 1;
        EXPECT_EQ(s.Timers.Get(c.Number).Current, advances);
        EXPECT_TRUE(host.Boxes.empty());
    }
}

TEST_F(TimersCountersTest, OnDelayRetentiveAndOffDelayTimers)
{
    SetCpu(224);
    // 1-ms timers throughout (T32, T0): every execution advances.
    auto exec = [this](const char* line, int in) {
        s.LogicStack[0] = in;
        Exec({ line });
    };
    // TON: done at the preset and while IN stays; cleared with IN.
    for (int i = 0; i < 3; ++i)
        exec("TON T32, +3", 1);
    EXPECT_EQ(s.Timers.Get(32).Done, 1);
    exec("TON T32, +50", 1); // a raised preset keeps the done bit
    EXPECT_EQ(s.Timers.Get(32).Current, 4);
    EXPECT_EQ(s.Timers.Get(32).Done, 1);
    exec("TON T32, +50", 0);
    EXPECT_EQ(s.Timers.Get(32).Current, 0);
    EXPECT_EQ(s.Timers.Get(32).Done, 0);
    EXPECT_EQ(s.Timers.Get(32).Running, 1);
    exec("TON T32, +0", 1); // a preset of 0 is done at its first advance
    EXPECT_EQ(s.Timers.Get(32).Done, 1);

    // TONR keeps its value while IN is 0 and goes on from it.
    exec("TONR T0, +5", 1);
    exec("TONR T0, +5", 1);
    exec("TONR T0, +5", 0);
    exec("TONR T0, +5", 0);
    EXPECT_EQ(s.Timers.Get(0).Current, 2);
    for (int i = 0; i < 3; ++i)
        exec("TONR T0, +5", 1);
    EXPECT_EQ(s.Timers.Get(0).Current, 5);
    EXPECT_EQ(s.Timers.Get(0).Done, 1);

    // TOF: done while IN is 1 (current 0), then done until the preset runs out after IN falls.
    exec("TOF T96, +3", 1);
    EXPECT_EQ(s.Timers.Get(96).Done, 1);
    EXPECT_EQ(s.Timers.Get(96).Current, 0);
    std::vector<int> done;
    for (int i = 0; i < 5; ++i) {
        exec("TOF T96, +3", 0);
        done.push_back(s.Timers.Get(96).Done);
    }
    EXPECT_EQ(done, (std::vector<int> { 1, 1, 0, 0, 0 }));
    EXPECT_EQ(s.Timers.Get(96).Current, 3); // stays where it ran out
    EXPECT_EQ(s.Timers.Get(96).Running, 0);
    exec("TOF T96, +3", 1);
    EXPECT_EQ(s.Timers.Get(96).Current, 0);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(TimersCountersTest, ATimerNeverPassesItsLimitWhateverAStoreLeftInIt)
{
    SetCpu(224);
    for (int stored : { 32766, 40000, 65535, 2147483647 }) {
        s.Timers.Find(32)->Current = stored;
        s.LogicStack[0] = 1;
        Exec({ "TON T32, +32767", "TON T32, +32767" });
        EXPECT_EQ(s.Timers.Get(32).Current, 32767) << stored;
        EXPECT_EQ(s.Timers.Get(32).Done, 1) << stored;
    }
    // PT is an INT: a negative preset is reached at once.
    s.Timers.Find(32)->Current = 0;
    s.LogicStack[0] = 1;
    Exec({ "TON T32, -5" });
    EXPECT_EQ(s.Timers.Get(32).Preset, -5);
    EXPECT_EQ(s.Timers.Get(32).Done, 1);
}

TEST_F(TimersCountersTest, CountersCountRisingEdgesOfTheirStackInputs)
{
    SetCpu(224);
    // CTU: CU = entry 1, R = entry 0.
    CounterSteps("CTU C0, +2",
        {
            { 0, 1, 0, 1, 0 }, // rising edge
            { 0, 1, 0, 1, 0 }, // held: no count
            { 0, 0, 0, 1, 0 },
            { 0, 1, 0, 2, 1 },
            { 0, 0, 1, 0, 0 }, // reset
            { 0, 1, 1, 0, 0 }, // a rising edge with R held: still 0
            { 0, 0, 0, 0, 0 },
        });
    s.Counters.Find(0)->Current = 32767;
    CounterSteps("CTU C0, +32767", { { 0, 1, 0, 32767, 1 }, { 0, 0, 0, 32767, 1 }, { 0, 1, 0, 32767, 1 } });
    // A PV of 0 or below is reached at once; PV is an INT.
    s.Counters.Find(0)->Current = 0;
    CounterSteps("CTU C0, 16#FFFF", { { 0, 0, 0, 0, 1 } });
    EXPECT_EQ(s.Counters.Get(0).Preset, -1);

    // CTUD: CU = entry 2, CD = entry 1, R = entry 0; wraps around both ways.
    *s.Counters.Find(0) = {};
    s.Counters.Find(0)->Current = 32767;
    CounterSteps("CTUD C0, +5",
        {
            { 1, 0, 0, -32768, 0 },
            { 0, 1, 0, 32767, 1 },
            { 1, 0, 0, -32768, 0 }, // CD fell: only CU rises
            { 0, 0, 0, -32768, 0 },
            { 1, 1, 0, -32768, 0 }, // both rise: unchanged
            { 0, 0, 1, 0, 0 },
        });

    // CTD: CD = entry 1, LD = entry 0; loads PV, counts down to 0 and stays there.
    *s.Counters.Find(0) = {};
    CounterSteps("CTD C0, +2",
        {
            { 0, 0, 1, 2, 0 },
            { 0, 1, 0, 1, 0 },
            { 0, 0, 0, 1, 0 },
            { 0, 1, 0, 0, 1 },
            { 0, 0, 0, 0, 1 },
            { 0, 1, 0, 0, 1 },
        });
    EXPECT_EQ(s.Counters.Get(0).Preset, 2);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(TimersCountersTest, ACounterCountsSwitchFlipsAcrossScansAndResets)
{
    // I0.0 counts, I0.1 resets; Q0.0 shows the done bit at 3.
    Load({ "NETWORK 1", "LD I0.0", "LD I0.1", "CTU C7, +3", "NETWORK 2", "LD C7", "= Q0.0" });
    plc.Run.GoRun();
    const struct {
        int Count, Reset;
        int Current, Q;
    } scans[] = {
        { 1, 0, 1, 0 },
        { 1, 0, 1, 0 },
        { 0, 0, 1, 0 },
        { 1, 0, 2, 0 },
        { 0, 0, 2, 0 },
        { 1, 0, 3, 1 },
        { 0, 0, 3, 1 },
        { 1, 0, 4, 1 },
        { 0, 1, 0, 0 },
        { 1, 1, 0, 0 },
        { 0, 0, 0, 0 },
        { 1, 0, 1, 0 },
    };
    int scan = 0;
    for (const auto& step : scans) {
        Switch(0, 0, step.Count);
        Switch(0, 1, step.Reset);
        plc.OnTimer();
        ++scan;
        EXPECT_EQ(s.Counters.Get(7).Current, step.Current) << scan;
        EXPECT_EQ(Q(0, 0), step.Q) << scan;
    }

    // STOP and RUN with the count input held: no count until it has gone to 0 and back.
    plc.Run.GoStop();
    plc.Run.GoRun();
    Switch(0, 0, 1);
    Ticks(2);
    EXPECT_EQ(s.Counters.Get(7).Current, 0);
    Switch(0, 0, 0);
    plc.OnTimer();
    Switch(0, 0, 1);
    plc.OnTimer();
    EXPECT_EQ(s.Counters.Get(7).Current, 1);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(TimersCountersTest, AnErrorStopsThePlcAfterTheLineRan)
{
    SetCpu(212);
    Run({ "LD SM0.0", "TON T100, +10", "LD SM0.0", "= Q0.0" });
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text, ErrorMessages::Format(LineError::Parameter, "TON    T100, +10"));
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(s.Timers.Get(100).Running, 0); // cleared by the stop
}

} // namespace
} // namespace enginetest
