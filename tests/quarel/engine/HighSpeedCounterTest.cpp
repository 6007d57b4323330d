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

    void Start(const std::vector<std::string>& program)
    {
        s.Memory.Clear(Area::V, 0, 4);
        s.InputSwitchImage.ClearRows(0, 16);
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
    const struct {
        const char* Name;
        int Control, Mode;
        std::vector<std::vector<int>> Want; // HC0, preset, direction and reset events after each edge
    } cases[] = {
        { "up", 0xF8, 0, { { 1, 0, 0, 0 }, { 2, 0, 0, 0 }, { 3, 1, 0, 0 }, { 4, 1, 0, 0 } } },
        { "down", 0xF0, 0, { { -1, 0, 0, 0 }, { -2, 0, 0, 0 }, { -3, 0, 0, 0 }, { -4, 0, 0, 0 } } },
        { "mode 21 counts nothing", 0xF8, 21, { { 0, 0, 0, 0 }, { 0, 0, 0, 0 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(SetUpCounter(0, c.Control, c.Mode, 0, 3));
        EXPECT_EQ(Edges(0, 0, static_cast<int>(c.Want.size())), c.Want);
    }
}

TEST_F(HighSpeedCounterTest, QuadratureCountsFourOrOneAPhaseCycle)
{
    const std::vector<Step> aLeads { { 0, 1 }, { 1, 1 }, { 0, 0 }, { 1, 0 } };
    const std::vector<Step> bLeads { { 1, 1 }, { 0, 1 }, { 1, 0 }, { 0, 0 } };
    const struct {
        const char* Name;
        int Control;
        std::vector<Step> Steps;
        std::vector<int> Want;
    } cases[] = {
        { "A leads, four times", 0xF8, aLeads, { 1, 2, 3, 4 } },
        { "B leads, four times", 0xF8, bLeads, { -1, -2, -3, -4 } },
        { "A leads, once", 0xFC, aLeads, { 1, 1, 1, 1 } },
        { "B leads, once", 0xFC, bLeads, { 0, 0, 0, -1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(SetUpCounter(0, c.Control, 10, 0, 99));
        EXPECT_EQ(Values(0, c.Steps), c.Want);
        EXPECT_EQ(Values(0, c.Steps).back(), 2 * c.Want.back()); // a second cycle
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
    // HSC1 in mode 2: clock I0.6, start I1.1, active high.
    Start(SetUpCounter(1, 0xF8, 2, 0, 99));
    EXPECT_EQ(Values(1, { { 6, 1 }, { 9, 1 }, { 6, 0 }, { 6, 1 }, { 9, 0 }, { 6, 0 }, { 6, 1 }, { 9, 1 } }),
        (std::vector<int> { 0, 1, 1, 2, 2, 2, 2, 2 }));
}

TEST_F(HighSpeedCounterTest, AnActiveResetHoldsZeroAndRaisesItsEventOnce)
{
    // HSC0 in mode 1: clock I0.0, reset I0.2.
    const struct {
        const char* Name;
        int Control;
        std::vector<Step> Steps;
        std::vector<int> WantValues;
        int WantResetEvents;
    } cases[] = {
        { "active high", 0xF8,
            { { 0, 1 }, { 0, 0 }, { 0, 1 }, { 0, 0 }, { 2, 1 }, { 0, 1 }, { 0, 0 }, { 0, 1 }, { 2, 0 },
                { 0, 0 }, { 0, 1 } },
            { 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1 }, 1 },
        { "active low", 0xF9, { { 0, 1 }, { 0, 0 }, { 2, 1 }, { 0, 1 }, { 0, 0 }, { 2, 0 }, { 0, 1 } },
            { 0, 0, 0, 1, 1, 0, 0 }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(SetUpCounter(0, c.Control, 1, 0, 99));
        EXPECT_EQ(Values(0, c.Steps), c.WantValues);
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
    Start(SetUpCounter(0, 0xF8, 12, 0, 3, { "MOVB 16#85, SMB67", "MOVW +50, SMW68", "MOVD +5, SMD72", "PLS 0" }));
    std::vector<std::pair<int, int>> seen { { Q(0, 0), HC(0) } };
    for (int tick = 0; tick < 60; ++tick) {
        plc.OnTimer();
        if (seen.back() != std::pair { Q(0, 0), HC(0) })
            seen.push_back({ Q(0, 0), HC(0) });
    }
    // Q0.0 and HC0: 1 from the start of the train, one more at each of the first four falling
    // edges, 5 after the train.
    EXPECT_EQ(seen,
        (std::vector<std::pair<int, int>> { { 1, 1 }, { 0, 2 }, { 1, 2 }, { 0, 3 }, { 1, 3 }, { 0, 4 },
            { 1, 4 }, { 0, 5 }, { 1, 5 }, { 0, 5 } }));
    EXPECT_EQ(s.PulseOutputs.Get(0).PtoActive, 0);
    // A count is a rising edge of the lamp: the preset 3 is met once, at the third pulse.
    EXPECT_EQ(VB(0), 1);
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
