// High-speed counters counting switch edges between the program lines, as a program sets them
// up with HDEF and HSC, with their preset, direction and reset events.

#include "BlockProgram.h"

namespace enginetest {
namespace {

constexpr int ControlBytes[] = { 37, 47, 57, 137, 147, 157 };
constexpr int PresetEvents[] = { 12, 13, 16, 32, 29, 33 };
constexpr int DirectionEvents[] = { 27, 14, 17, -1, 30, -1 };
constexpr int ResetEvents[] = { 28, 15, 18, -1, 31, -1 };

// A switch by its input number (byte * 8 + bit) and the state it is set to before a tick.
struct Step {
    int Input;
    int On;
};

class HighSpeedCounterTest : public BlockProgramTest {
protected:
    void SetUp() override { SetCpu(224); }

    static std::string Signed(int value)
    {
        return (value < 0 ? "-" : "+") + std::to_string(value < 0 ? -value : value);
    }

    // Sets the counter up in the first scan: control byte, value, preset, HDEF, HSC; its preset,
    // direction and reset events counted in VB0, VB1 and VB2. More main lines may follow.
    std::vector<std::string> SetUpCounter(
        int counter, int control, int mode, int value, int preset, const std::vector<std::string>& more = {})
    {
        const int c = ControlBytes[counter];
        const std::string n = std::to_string(counter);
        std::vector<std::string> main { "LD SM0.1",
            "MOVB " + std::to_string(control) + ", SMB" + std::to_string(c),
            "MOVD " + Signed(value) + ", SMD" + std::to_string(c + 1),
            "MOVD " + Signed(preset) + ", SMD" + std::to_string(c + 5),
            "HDEF " + n + ", " + std::to_string(mode), "HSC " + n,
            "ATCH INT_0, " + std::to_string(PresetEvents[counter]) };
        if (DirectionEvents[counter] >= 0)
            main.push_back("ATCH INT_1, " + std::to_string(DirectionEvents[counter]));
        if (ResetEvents[counter] >= 0)
            main.push_back("ATCH INT_2, " + std::to_string(ResetEvents[counter]));
        main.push_back("ENI");
        main.insert(main.end(), more.begin(), more.end());
        main.insert(main.end(), { "Network 2", "LD SM0.0", "NOP" });
        return Program(main,
            Join({ Interrupt("INT_0:INT0", { "LD SM0.0", "INCB VB0" }),
                Interrupt("INT_1:INT1", { "LD SM0.0", "INCB VB1" }),
                Interrupt("INT_2:INT2", { "LD SM0.0", "INCB VB2" }) }));
    }

    // Counters never defined before; the inputs held on are on from the first scan, so HSC sees
    // them.
    void Start(const std::vector<std::string>& program, const std::vector<int>& held = {})
    {
        s.HighSpeedCounters.Fill({});
        s.Memory.Clear(Area::V, 0, 4);
        s.InputSwitchImage.ClearRows(0, 16);
        for (int input : held)
            Set({ input, 1 });
        RunProgram(program);
        EXPECT_TRUE(host.Boxes.empty());
    }

    void Set(const Step& step) { Switch(step.Input / 8, step.Input % 8, step.On); }

    // One tick per step; the counter's value after each.
    std::vector<int> Values(int counter, const std::vector<Step>& steps)
    {
        std::vector<int> values;
        for (const Step& step : steps) {
            Set(step);
            plc.OnTimer();
            values.push_back(HC(counter));
        }
        return values;
    }

    // Rising edges of a switch, one tick on and one off each; the value and the event counts
    // after each edge.
    std::vector<std::vector<int>> Edges(int counter, int input, int edges)
    {
        std::vector<std::vector<int>> seen;
        for (int i = 0; i < edges; ++i) {
            Set({ input, 1 });
            plc.OnTimer();
            seen.push_back({ HC(counter), VB(0), VB(1), VB(2) });
            Set({ input, 0 });
            plc.OnTimer();
        }
        return seen;
    }
};

TEST_F(HighSpeedCounterTest, ASingleClockCountsRisingEdgesAndRaisesThePresetEvent)
{
    const std::vector<std::vector<int>> upToFour { { 1, 0, 0, 0 }, { 2, 0, 0, 0 }, { 3, 1, 0, 0 },
        { 4, 1, 0, 0 } };
    const struct {
        const char* Name;
        int Counter, Clock; // the clock input A, byte * 8 + bit
        int Control, Mode;
        std::vector<std::vector<int>> Want; // HC, preset, direction and reset events after each edge
        std::vector<int> Held = {}; // inputs on from the start
    } cases[] = {
        { "up", 0, 0, 0xF8, 0, upToFour },
        { "down", 0, 0, 0xF0, 0, { { -1, 0, 0, 0 }, { -2, 0, 0, 0 }, { -3, 0, 0, 0 }, { -4, 0, 0, 0 } } },
        { "mode 21 counts nothing", 0, 0, 0xF8, 21, { { 0, 0, 0, 0 }, { 0, 0, 0, 0 } } },
        // Each counter's clock input A.
        { "HSC1 on I0.6", 1, 6, 0xF8, 0, upToFour },
        { "HSC2 on I1.2", 2, 10, 0xF8, 0, upToFour },
        { "HSC3 on I0.1", 3, 1, 0xF8, 0, upToFour },
        { "HSC4 on I0.3", 4, 3, 0xF8, 0, upToFour },
        { "HSC5 on I0.4", 5, 4, 0xF8, 0, upToFour },
        // The direction input B in mode 3: up while it is on, whatever bit 3 says.
        { "HSC0 up on I0.1", 0, 0, 0xF0, 3, upToFour, { 1 } },
        { "HSC0 down without I0.1", 0, 0, 0xF8, 3, { { -1, 0, 0, 0 }, { -2, 0, 0, 0 } } },
        { "HSC1 up on I0.7", 1, 6, 0xF0, 3, upToFour, { 7 } },
        { "HSC2 up on I1.3", 2, 10, 0xF0, 3, upToFour, { 11 } },
        { "HSC4 up on I0.4", 4, 3, 0xF0, 3, upToFour, { 4 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(SetUpCounter(c.Counter, c.Control, c.Mode, 0, 3), c.Held);
        EXPECT_EQ(Edges(c.Counter, c.Clock, static_cast<int>(c.Want.size())), c.Want);
    }
}

TEST_F(HighSpeedCounterTest, QuadratureCountsFourOrOneAPhaseCycle)
{
    // One phase cycle on inputs A and B, the first named leading.
    const auto cycle = [](int first, int second) -> std::vector<Step> {
        return { { first, 1 }, { second, 1 }, { first, 0 }, { second, 0 } };
    };
    const std::vector<Step> aLeads = cycle(0, 1);
    const std::vector<Step> bLeads = cycle(1, 0);
    const struct {
        const char* Name;
        int Counter;
        int Control;
        std::vector<Step> Steps;
        std::vector<int> Want;
    } cases[] = {
        { "A leads, four times", 0, 0xF8, aLeads, { 1, 2, 3, 4 } },
        { "B leads, four times", 0, 0xF8, bLeads, { -1, -2, -3, -4 } },
        { "A leads, once", 0, 0xFC, aLeads, { 1, 1, 1, 1 } },
        { "B leads, once", 0, 0xFC, bLeads, { 0, 0, 0, -1 } },
        // Each counter's A and B.
        { "HSC1 on I0.6 and I0.7", 1, 0xF8, cycle(6, 7), { 1, 2, 3, 4 } },
        { "HSC1 on I0.7 and I0.6", 1, 0xF8, cycle(7, 6), { -1, -2, -3, -4 } },
        { "HSC2 on I1.2 and I1.3", 2, 0xF8, cycle(10, 11), { 1, 2, 3, 4 } },
        { "HSC2 on I1.3 and I1.2", 2, 0xF8, cycle(11, 10), { -1, -2, -3, -4 } },
        { "HSC4 on I0.3 and I0.4", 4, 0xF8, cycle(3, 4), { 1, 2, 3, 4 } },
        { "HSC4 on I0.4 and I0.3", 4, 0xF8, cycle(4, 3), { -1, -2, -3, -4 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(SetUpCounter(c.Counter, c.Control, 10, 0, 99));
        EXPECT_EQ(Values(c.Counter, c.Steps), c.Want);
        EXPECT_EQ(Values(c.Counter, c.Steps).back(), 2 * c.Want.back()); // a second cycle
    }
    // A and B changing in one service: one rule counts up, another down.
    Start(SetUpCounter(0, 0xF8, 10, 0, 99));
    s.InputSwitchImage.Set(0, 0, 1);
    s.InputSwitchImage.Set(0, 1, 1);
    plc.OnTimer();
    EXPECT_EQ(HC(0), 0);
}

TEST_F(HighSpeedCounterTest, AClosedStartInputHoldsTheCountUntilItOpens)
{
    // Clock A and start input: on, start, off, on, stop, off, on, start.
    const auto steps = [](int clock, int start) -> std::vector<Step> {
        return { { clock, 1 }, { start, 1 }, { clock, 0 }, { clock, 1 }, { start, 0 }, { clock, 0 },
            { clock, 1 }, { start, 1 } };
    };
    const struct {
        const char* Name;
        int Counter, Mode, Control;
        std::vector<Step> Steps;
        std::vector<int> Want;
    } cases[] = {
        { "HSC1 mode 2, I0.6 started by I1.1", 1, 2, 0xF8, steps(6, 9), { 0, 1, 1, 2, 2, 2, 2, 2 } },
        { "HSC1 mode 2, start active low", 1, 2, 0xFA, steps(6, 9), { 1, 1, 1, 1, 1, 1, 2, 2 } },
        { "HSC1 mode 8", 1, 8, 0xF8, steps(6, 9), { 0, 1, 1, 2, 2, 2, 2, 2 } },
        { "HSC1 mode 1 has no start input", 1, 1, 0xF8, steps(6, 9), { 1, 1, 1, 2, 2, 2, 3, 3 } },
        { "HSC2 mode 2, I1.2 started by I1.5", 2, 2, 0xF8, steps(10, 13), { 0, 1, 1, 2, 2, 2, 2, 2 } },
        { "HSC2 mode 5, down without I1.3", 2, 5, 0xF8, steps(10, 13), { 0, -1, -1, -2, -2, -2, -2, -2 } },
        { "HSC2 mode 11, A alone", 2, 11, 0xF8, steps(10, 13), { 0, 1, 0, 1, 1, 1, 1, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(SetUpCounter(c.Counter, c.Control, c.Mode, 0, 99));
        EXPECT_EQ(Values(c.Counter, c.Steps), c.Want);
    }
}

TEST_F(HighSpeedCounterTest, AnActiveResetHoldsZeroAndRaisesItsEventOnce)
{
    // Clock A counts twice, the reset goes on and holds the value through three edges, goes off,
    // and A counts again.
    const auto activeHigh = [](int clock, int reset) -> std::vector<Step> {
        return { { clock, 1 }, { clock, 0 }, { clock, 1 }, { clock, 0 }, { reset, 1 }, { clock, 1 },
            { clock, 0 }, { clock, 1 }, { reset, 0 }, { clock, 0 }, { clock, 1 } };
    };
    const std::vector<int> held { 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1 };
    const std::vector<int> ignored { 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5 };
    const struct {
        const char* Name;
        int Counter, Mode, Control;
        std::vector<Step> Steps;
        std::vector<int> WantValues;
        int WantResetEvents;
    } cases[] = {
        { "HSC0 mode 1, I0.2 active high", 0, 1, 0xF8, activeHigh(0, 2), held, 1 },
        { "HSC0 mode 1, I0.2 active low", 0, 1, 0xF9,
            { { 0, 1 }, { 0, 0 }, { 2, 1 }, { 0, 1 }, { 0, 0 }, { 2, 0 }, { 0, 1 } }, { 0, 0, 0, 1, 1, 0, 0 },
            1 },
        // Each counter's reset input, in the modes that have one.
        { "HSC0 mode 6", 0, 6, 0xF8, activeHigh(0, 2), held, 1 },
        { "HSC0 mode 0 has none", 0, 0, 0xF8, activeHigh(0, 2), ignored, 0 },
        { "HSC1 mode 1, I1.0", 1, 1, 0xF8, activeHigh(6, 8), held, 1 },
        { "HSC1 mode 7", 1, 7, 0xF8, activeHigh(6, 8), held, 1 },
        { "HSC1 mode 6 has none", 1, 6, 0xF8, activeHigh(6, 8), ignored, 0 },
        { "HSC2 mode 1, I1.4", 2, 1, 0xF8, activeHigh(10, 12), held, 1 },
        { "HSC2 mode 6 has none", 2, 6, 0xF8, activeHigh(10, 12), ignored, 0 },
        { "HSC4 mode 1, I0.5", 4, 1, 0xF8, activeHigh(3, 5), held, 1 },
        { "HSC4 mode 6", 4, 6, 0xF8, activeHigh(3, 5), held, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(SetUpCounter(c.Counter, c.Control, c.Mode, 0, 99));
        EXPECT_EQ(Values(c.Counter, c.Steps), c.WantValues);
        EXPECT_EQ(VB(2), c.WantResetEvents);
    }
}

TEST_F(HighSpeedCounterTest, TheDirectionEventComesWithTheFirstCountInTheNewDirection)
{
    // Mode 3: the direction from I0.1, up when HSC runs; it changes at the switch, the event
    // waits for a count.
    s.InputSwitchImage.ClearRows(0, 16);
    Set({ 1, 1 });
    RunProgram(SetUpCounter(0, 0xF8, 3, 0, 99));
    EXPECT_EQ(Edges(0, 0, 1), (std::vector<std::vector<int>> { { 1, 0, 0, 0 } }));
    Set({ 1, 0 });
    plc.OnTimer();
    EXPECT_EQ(VB(1), 0);
    EXPECT_EQ(Edges(0, 0, 2), (std::vector<std::vector<int>> { { 0, 0, 1, 0 }, { -1, 0, 1, 0 } }));

    // Mode 6: clocks up on I0.0 and down on I0.1; HSC leaves the direction unknown, so the first
    // count, however late, is a change.
    Start(SetUpCounter(0, 0xF8, 6, 0, 99));
    Ticks(3);
    EXPECT_EQ(Values(0, { { 0, 1 }, { 0, 0 }, { 0, 1 }, { 1, 1 }, { 0, 0 }, { 0, 1 } }),
        (std::vector<int> { 1, 1, 2, 1, 1, 2 }));
    EXPECT_EQ(VB(1), 3);
}

TEST_F(HighSpeedCounterTest, ModeTwelveFollowsThePulsesOfATrain)
{
    // HSC0 follows the train of Q0.0, HSC3 that of Q0.1.
    const struct {
        int Counter;
        int Output;
    } cases[] = { { 0, 0 }, { 3, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Counter);
        // The output's control byte, cycle time and pulse count.
        const auto sm
            = [&c](const char* size, int first) { return size + std::to_string(first + 10 * c.Output); };
        Start(SetUpCounter(c.Counter, 0xF8, 12, 0, 3,
            { "MOVB 16#85, " + sm("SMB", 67), "MOVW +50, " + sm("SMW", 68), "MOVD +5, " + sm("SMD", 72),
                "PLS " + std::to_string(c.Output) }));
        std::vector<std::pair<int, int>> seen { { Q(0, c.Output), HC(c.Counter) } };
        for (int tick = 0; tick < 60; ++tick) {
            plc.OnTimer();
            if (seen.back() != std::pair { Q(0, c.Output), HC(c.Counter) })
                seen.push_back({ Q(0, c.Output), HC(c.Counter) });
        }
        // The output and HC: 1 from the start of the train, one more at each of the first four
        // falling edges, 5 after the train.
        EXPECT_EQ(seen,
            (std::vector<std::pair<int, int>> { { 1, 1 }, { 0, 2 }, { 1, 2 }, { 0, 3 }, { 1, 3 }, { 0, 4 },
                { 1, 4 }, { 0, 5 }, { 1, 5 }, { 0, 5 } }));
        EXPECT_EQ(s.PulseOutputs.Get(c.Output).PtoActive, 0);
        // A count is a rising edge of the lamp: the preset 3 is met once, at the third pulse.
        EXPECT_EQ(VB(0), 1);
    }
}

TEST_F(HighSpeedCounterTest, HdefRefusesModesByCounterAndCpu)
{
    const struct {
        int Cpu;
        const char* Line;
        int Counter;
        int WantMode;
        bool Refused;
    } cases[] = {
        { 224, "HDEF 2, 12", 2, 12, true },
        { 224, "HDEF 1, 12", 1, 12, true },
        { 224, "HDEF 3, 5", 3, 5, true },
        { 224, "HDEF 5, 1", 5, 1, true },
        { 224, "HDEF 2, 9", 2, 9, false },
        { 224, "HDEF 0, 2", 0, 2, true },
        { 224, "HDEF 0, 11", 0, 11, true },
        { 224, "HDEF 0, 12", 0, 12, false },
        { 224, "HDEF 4, 5", 4, 5, true },
        { 224, "HDEF 4, 12", 4, 12, false },
        { 224, "HDEF 3, 12", 3, 12, false },
        { 224, "HDEF 5, 0", 5, 0, false },
        { 224, "HDEF 0, 13", 0, 1, false },
        { 224, "HDEF 0, 21", 0, 21, false },
        { 224, "HDEF 5, 21", 5, 21, true },
        { 224, "HDEF 0, x", 0, 0, false },
        { 214, "HDEF 0, 1", 0, 1, false },
        { 214, "HDEF 0, 3", 0, 3, true },
        { 214, "HDEF 4, 0", 4, 0, true },
        { 214, "HDEF 3, 0", 3, 0, true },
        { 214, "HDEF 1, 11", 1, 11, false },
        { 0, "HDEF 0, 2", 0, 2, true },
        { 221, "HDEF 5, 0", 5, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Cpu) + " " + c.Line);
        host.Boxes.clear();
        SetCpu(c.Cpu);
        s.HighSpeedCounters.Find(c.Counter)->HscMode = 77;
        s.LogicStack[0] = 1;
        Exec({ c.Line });
        EXPECT_EQ(s.HighSpeedCounters.Get(c.Counter).HscMode, c.WantMode); // stored before the check
        const std::vector<std::string> want = c.Refused
            ? std::vector<std::string> { Box(LineError::NotExecutable, Row(c.Line)) }
            : std::vector<std::string> {};
        EXPECT_EQ(BoxTexts(), want);
    }
}

TEST_F(HighSpeedCounterTest, HscLoadsWhatItsControlByteAsksForAndNothingWithoutItsContact)
{
    s.Memory.SetCell(Area::SM, 147, 0xC0);
    s.Memory.SplitDword(Area::SM, 148, 1234);
    s.LogicStack[0] = 1;
    Exec({ "HSC 4" });
    EXPECT_EQ(HC(4), 1234);
    EXPECT_EQ(s.HighSpeedCounters.Get(4).HscEnabled, 1);

    // Disabled, the counter keeps its value.
    s.Memory.SetCell(Area::SM, 147, 0x40);
    s.Memory.SplitDword(Area::SM, 148, 99);
    s.LogicStack[0] = 1;
    Exec({ "HSC 4" });
    EXPECT_EQ(HC(4), 1234);
    EXPECT_EQ(s.HighSpeedCounters.Get(4).HscEnabled, 0);

    // The top of the stack at 0, or a counter digit past 5: nothing, and no error.
    const HighSpeedCounter before = s.HighSpeedCounters.Get(0);
    s.Memory.SetCell(Area::SM, 37, 0xFF);
    for (const char* line : { "HSC 0", "HDEF 0, 3" }) {
        s.LogicStack[0] = 0;
        Exec({ line });
    }
    for (const char* line : { "HSC 6", "HDEF 9, 3", "HSC x" }) {
        s.LogicStack[0] = 1;
        Exec({ line });
    }
    EXPECT_EQ(s.HighSpeedCounters.Get(0).HscEnabled, before.HscEnabled);
    EXPECT_EQ(s.HighSpeedCounters.Get(0).HscMode, before.HscMode);
    EXPECT_TRUE(host.Boxes.empty());
}

} // namespace
} // namespace enginetest
