/*
 * Runs small S5 programs through RunS5Scan and checks inputs, outputs, markers, timers and
 * counters after each scan. S5Machine bundles what RunS5Scan takes: a store, the reload flag, and
 * the input and output bit images. BitRef lets a test read and set one bit as an int. Each test
 * builds code bytes with StoreOf, sets inputs, scans one or more times and compares. Timer counts
 * and counter edges carried in the store between scans are what the multi-scan tests exercise. The
 * last test covers PrepareS5Scan around a scan, and ClearForRun.
 */
#include <gtest/gtest.h>

#include <functional>

#include "S5Fixtures.h"
#include "morvane/s5/S5Interpreter.h"

namespace morvane::s5 {
namespace {

using testing::StoreOf;

// One cell of a bit image, read and written as an int.
struct BitRef {
    // Byte selects the image row and bit the position within it.
    scene::BitImage& image;
    int byte, bit;
    BitRef& operator=(int value)
    {
        // Writing 2 here is how a test puts a value other than 1 into a cell; the interpreter then
        // reads it as off.
        image.Set(byte, bit, value);
        return *this;
    }
    operator int() const { return image.Get(byte, bit); }
};

// E32.x is input row 32, A32.x output row 32 (operand byte 160).
struct S5Machine {
    s5::S5ProgramStore store;
    // Starts at 1 so the first scan loads presets. The on-delay test sees it at 0 once a timer has
    // run out.
    int reload = 1;
    scene::BitImage in;
    scene::BitImage out;

    explicit S5Machine(std::initializer_list<int> code)
        : store(StoreOf(code))
    {
    }
    void Scan(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            s5::RunS5Scan(store, reload, in, out);
        }
    }
    BitRef E(int byte, int bit) { return { in, byte, bit }; }
    BitRef A(int byte, int bit) { return { out, byte, bit }; }
};

TEST(S5Interpreter, LogicAndAssignments)
{
    // Each row gets a fresh machine and one scan. Every code list ends in 65 00, which is BE.
    const struct {
        const char* name;
        std::initializer_list<int> code;
        std::function<void(S5Machine&)> inputs;
        std::function<bool(S5Machine&)> expected;
    } cases[] = {
        { "U E32.0, = A32.0", { 0xC0, 0x20, 0xD8, 0xA0, 0x65, 0x00 }, [](S5Machine& m) { m.E(32, 0) = 1; },
            [](S5Machine& m) { return m.A(32, 0) == 1; } },
        { "a cell that holds 2 is off", { 0xC0, 0x20, 0xD8, 0xA0, 0x65, 0x00 },
            [](S5Machine& m) { m.E(32, 0) = 2; }, [](S5Machine& m) { return m.A(32, 0) == 0; } },
        { "an assignment starts a new result", { 0xC0, 0x20, 0xD8, 0xA0, 0xC0, 0x21, 0xD9, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.E(33, 0) = 1; },
            [](S5Machine& m) { return m.A(32, 0) == 0 && m.A(32, 1) == 1; } },
        { "O of AND groups", { 0xC0, 0x20, 0xFB, 0x00, 0xC1, 0x20, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.E(32, 0) = 1; }, [](S5Machine& m) { return m.A(32, 0) == 1; } },
        { "UN and ON", { 0xE0, 0x20, 0xE9, 0x20, 0xD8, 0xA0, 0x65, 0 }, [](S5Machine& m) { m.E(32, 1) = 1; },
            [](S5Machine& m) { return m.A(32, 0) == 1; } },
        { "S and R on markers, read back",
            { 0xC0, 0x20, 0x93, 0x07, 0xC0, 0x21, 0xB3, 0x07, 0x83, 0x07, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.E(32, 0) = 1; },
            [](S5Machine& m) { return m.store.Markers[7][3] == 1 && m.A(32, 0) == 1; } },
        { "E operand 128+ reads the outputs", { 0xC0, 0xA1, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.A(33, 0) = 1; }, [](S5Machine& m) { return m.A(32, 0) == 1; } },
        { "operands 120-127 address nothing", { 0xC0, 0x20, 0xC0, 0x78, 0xD8, 0x7F, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.E(32, 0) = 1; }, [](S5Machine& m) { return m.A(32, 0) == 1; } },
        { "U( O O ) = with the bracket true",
            { 0xC0, 0x20, 0xBA, 0x00, 0xC8, 0x21, 0xC8, 0x22, 0xBF, 0x00, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) {
                // E33.0 and E34.0 are ORed inside the bracket, and the result is ANDed with E32.0
                // before the assignment.
                m.E(33, 0) = 1;
                m.E(34, 0) = 1;
                m.E(32, 0) = 1;
            },
            [](S5Machine& m) { return m.A(32, 0) == 1; } },
        { "U( O O ) = with the bracket false",
            { 0xC0, 0x20, 0xBA, 0x00, 0xC8, 0x21, 0xC8, 0x22, 0xBF, 0x00, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.E(32, 0) = 1; }, [](S5Machine& m) { return m.A(32, 0) == 0; } },
        { "*** clears the result", { 0xC0, 0x20, 0x10, 0x00, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.E(32, 0) = 1; }, [](S5Machine& m) { return m.A(32, 0) == 0; } },
        { "code after BE never runs", { 0xC0, 0x20, 0x65, 0x00, 0xD8, 0xA0 },
            [](S5Machine& m) { m.E(32, 0) = 1; }, [](S5Machine& m) { return m.A(32, 0) == 0; } },
        { "an unmatched ) combines nothing", { 0xBF, 0x00, 0xC0, 0x20, 0xD8, 0xA0, 0x65, 0 },
            [](S5Machine& m) { m.E(32, 0) = 1; }, [](S5Machine& m) { return m.A(32, 0) == 1; } },
    };
    for (const auto& c : cases) {
        S5Machine m(c.code);
        c.inputs(m);
        m.Scan();
        EXPECT_TRUE(c.expected(m)) << c.name;
    }
}

TEST(S5Interpreter, BracketsDeeperThanEightReuseTheLastLevel)
{
    std::initializer_list<int> code = { 0xC0, 0x20, 0xBA, 0, 0xBA, 0, 0xBA, 0, 0xBA, 0, 0xBA, 0, 0xBA, 0,
        0xBA, 0, 0xBA, 0, 0xBA, 0, 0xBA, 0, 0xC0, 0x21, 0xBF, 0, 0xBF, 0, 0xBF, 0, 0xBF, 0, 0xBF, 0, 0xBF, 0,
        0xBF, 0, 0xBF, 0, 0xBF, 0, 0xBF, 0, 0xBF, 0, 0xD8, 0xA0, 0x65, 0 };
    // Eleven brackets open and eleven close around U E33.0. Levels past eight share the last one,
    // yet the output still follows E33.0 while E32.0 stays on.
    S5Machine m(code);
    m.E(32, 0) = 1;
    m.E(33, 0) = 1;
    m.Scan();
    EXPECT_EQ(m.A(32, 0), 1);
    // With E33.0 off the output must drop, so the result is not stuck at the earlier true level.
    m.E(33, 0) = 0;
    m.Scan();
    EXPECT_EQ(m.A(32, 0), 0);
}

// L KT 030.1, U E32.0, SE T1, U T1, = A32.0
TEST(S5Interpreter, OnDelayRunsOutInTheScanAfterItsPreset)
{
    S5Machine m({ 0x30, 0x02, 0x10, 0x30, 0xC0, 0x20, 0x24, 0x01, 0xF8, 0x01, 0xD8, 0xA0, 0x65, 0x00 });
    m.E(32, 0) = 1;
    // KT 030.1 loads 30. After 30 scans the count reaches 0 and the output is still off. The 31st
    // scan takes the count to -1 and sets the bit.
    m.Scan(30);
    EXPECT_EQ(m.A(32, 0), 0);
    m.Scan();
    EXPECT_EQ(m.A(32, 0), 1);
    EXPECT_EQ(m.store.TimerCount[1], -1);
    EXPECT_EQ(m.reload, 0);
    // Dropping the input clears the output and reloads the count to its preset of 30.
    m.E(32, 0) = 0;
    m.Scan();
    EXPECT_EQ(m.A(32, 0), 0);
    EXPECT_EQ(m.store.TimerCount[1], 30);
}

TEST(S5Interpreter, TimeBasesGiveTheirPresets)
{
    // L KT v, U E32.0, SE T1: after one scan with a reload the count is the preset minus one.
    const struct {
        // c1 and c2 are the constant's two bytes, and preset is the value the timer starts from.
        // From the rows: KT 005.0 gives 0, KT 100.0 gives 10, KT 123.2 gives 1230 and KT 002.3
        // gives 200.
        int c1, c2, preset;
    } cases[] = { { 0x00, 0x05, 0 }, { 0x30, 0x02, 200 }, { 0x21, 0x23, 1230 }, { 0x01, 0x00, 10 },
        { 0x45, 0x00, 0 } };
    for (const auto& c : cases) {
        S5Machine m({ 0x30, 0x02, c.c1, c.c2, 0xC0, 0x20, 0x24, 0x01, 0x65, 0x00 });
        m.E(32, 0) = 1;
        m.Scan();
        EXPECT_EQ(m.store.TimerCount[1], c.preset - 1) << c.c1 << " " << c.c2;
        // A preset of 0 sets the timer bit in the same scan.
        EXPECT_EQ(m.store.TimerBit[1], c.preset == 0 ? 1 : 0);
    }
}

TEST(S5Interpreter, LoadOfARunOutTimerReadsMinusOneAnywhereInTheScan)
{
    // L T1, L KF -1, ==F, = A32.0; then L KT 001.1, U E32.0, SE T1; L T1, L KF -1, ==F, = A32.1
    S5Machine m({ 0x02, 0x01, 0x30, 0x04, 0xFF, 0xFF, 0x21, 0x80, 0xD8, 0xA0, 0x30, 0x02, 0x10, 0x01, 0xC0,
        0x20, 0x24, 0x01, 0x02, 0x01, 0x30, 0x04, 0xFF, 0xFF, 0x21, 0x80, 0xD9, 0xA0, 0x65, 0x00 });
    m.E(32, 0) = 1;
    // The preset is 1. The first scan leaves the count at 0, and the second takes it to -1 at SE.
    // So A32.1, read after SE, sees -1 in scan 2, while A32.0, read before SE, sees it only in
    // scan 3.
    m.Scan(2);
    EXPECT_EQ(m.A(32, 0), 0);
    EXPECT_EQ(m.A(32, 1), 1);
    m.Scan();
    EXPECT_EQ(m.A(32, 0), 1);
}

TEST(S5Interpreter, ConstantBytesAreNeverExecuted)
{
    // U E32.0, L KT 450.1 (its bytes 14 50 would be SA T80), SE T1
    S5Machine m({ 0xC0, 0x20, 0x30, 0x02, 0x14, 0x50, 0x24, 0x01, 0x65, 0x00 });
    m.E(32, 0) = 1;
    m.Scan();
    EXPECT_EQ(m.store.TimerBit[80], 0);
    EXPECT_EQ(m.store.TimerCount[1], 449);
}

TEST(S5Interpreter, OtherTimersFollowTheirRules)
{
    // L KT 003.1, U E32.0, S? T1, U T1, = A32.0; bit of A32.0 per scan as E32.0 changes,
    // after a first scan with the input off has loaded the preset.
    const struct {
        const char* name;
        int op;
        std::vector<int> input;
        std::vector<int> bit;
    } cases[] = {
        { "SS stores the start", 0x2C, { 1, 0, 0, 0, 0 }, { 0, 0, 1, 1, 1 } },
        { "SA holds after the input falls", 0x14, { 1, 0, 0, 0, 0 }, { 1, 1, 1, 0, 0 } },
        { "SI pulses while the input holds", 0x34, { 1, 1, 1, 1, 0 }, { 1, 1, 1, 0, 0 } },
        { "SV pulses whatever the input", 0x1C, { 1, 0, 0, 0, 0 }, { 1, 1, 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        S5Machine m({ 0x30, 0x02, 0x10, 0x03, 0xC0, 0x20, c.op, 0x01, 0xF8, 0x01, 0xD8, 0xA0, 0x65, 0x00 });
        // This first scan, with the input off, loads the preset of 3. Each row's input then
        // changes once per scan.
        m.Scan();
        std::vector<int> seen;
        for (int input : c.input) {
            m.E(32, 0) = input;
            m.Scan();
            seen.push_back(m.A(32, 0));
        }
        EXPECT_EQ(seen, c.bit) << c.name;
    }

    // R T clears the bit and the running flag.
    S5Machine m({ 0xC0, 0x20, 0x14, 0x01, 0xC0, 0x21, 0x3C, 0x01, 0x65, 0x00 });
    m.E(32, 0) = 1;
    m.Scan();
    EXPECT_EQ(m.store.TimerBit[1], 1);
    m.E(32, 0) = 0;
    m.E(33, 0) = 1;
    m.Scan();
    EXPECT_EQ(m.store.TimerBit[1], 0);
    EXPECT_EQ(m.store.TimerRunning[1], 0);
}

TEST(S5Interpreter, CountersCountEdgesEachOnItsOwn)
{
    // U E32.0, ZV Z1, U E32.0, ZV Z2, U E32.1, ZR Z3
    S5Machine m({ 0xC0, 0x20, 0x6C, 0x01, 0xC0, 0x20, 0x6C, 0x02, 0xC1, 0x20, 0x54, 0x03, 0x65, 0x00 });
    // Z3 starts at 5 so a count down would show.
    m.store.CounterCount[3] = 5;
    m.E(32, 0) = 1;
    m.E(32, 1) = 1; // high from the first scan: no count down yet
    // With E32.0 held for three scans, Z1 and Z2 each count their own rising edge once. E32.1
    // being high from the first scan gives no edge for Z3.
    m.Scan(3);
    EXPECT_EQ(m.store.CounterCount[1], 1);
    EXPECT_EQ(m.store.CounterCount[2], 1);
    EXPECT_EQ(m.store.CounterBit[2], 1);
    EXPECT_EQ(m.store.CounterCount[3], 5);
    m.E(32, 1) = 0;
    // A fall and then a rise of E32.1 is the edge that counts Z3 down from 5 to 4.
    m.Scan();
    m.E(32, 1) = 1;
    m.Scan();
    EXPECT_EQ(m.store.CounterCount[3], 4);

    // Limits: 999 stays 999, 0 stays 0.
    m.store.CounterCount[1] = 999;
    m.store.CounterCount[3] = 0;
    m.E(32, 0) = 0;
    m.E(32, 1) = 0;
    // Inputs are lowered first so the next scan sees new rising edges on both counters.
    m.Scan();
    m.E(32, 0) = 1;
    m.E(32, 1) = 1;
    m.Scan();
    EXPECT_EQ(m.store.CounterCount[1], 999);
    EXPECT_EQ(m.store.CounterCount[3], 0);
    EXPECT_EQ(m.store.CounterBit[3], 0);
}

TEST(S5Interpreter, CounterPresetsAndComparesUseTheirConstants)
{
    // L KZ 150, U E32.0, S Z2; L Z2, L KF +150, >=F, = A32.0; U E32.1, R Z2
    S5Machine m({ 0x30, 0x01, 0x01, 0x50, 0xC0, 0x20, 0x5C, 0x02, 0x42, 0x02, 0x30, 0x04, 0x00, 0x96, 0x21,
        0xA0, 0xD8, 0xA0, 0xC1, 0x20, 0x7C, 0x02, 0x65, 0x00 });
    m.E(32, 0) = 1;
    // L KZ 150 has the BCD bytes 01 50, so S Z2 sets the count to 150 and the counter bit to 1.
    m.Scan();
    EXPECT_EQ(m.store.CounterCount[2], 150);
    EXPECT_EQ(m.store.CounterBit[2], 1);
    m.Scan();
    EXPECT_EQ(m.A(32, 0), 1);
    m.E(32, 0) = 0;
    m.E(32, 1) = 1;
    // R Z2 on E32.1 clears the count, so the >=F compare with +150 turns A32.0 off.
    m.Scan(2);
    EXPECT_EQ(m.store.CounterCount[2], 0);
    EXPECT_EQ(m.A(32, 0), 0);

    // L Z1, L KF +5, >=F, = A32.0 over the counts around the constant.
    for (int count : { 4, 5, 6 }) {
        S5Machine c({ 0x42, 0x01, 0x30, 0x04, 0x00, 0x05, 0x21, 0xA0, 0xD8, 0xA0, 0x65, 0x00 });
        c.store.CounterCount[1] = count;
        c.Scan();
        EXPECT_EQ(c.A(32, 0), count >= 5 ? 1 : 0) << count;
    }
}

TEST(S5Interpreter, TheTickFeedsTheProgramAndTakesItsOutputsOneTickLate)
{
    S5Machine m({ 0xC0, 0x20, 0xD8, 0xA0, 0xC0, 0x40, 0xD8, 0xA1, 0x65, 0x00 }); // E32.0->A32.0, E64.0->A33.0
    m.E(0, 0) = 1;
    m.E(2, 0) = 1;
    // The bits in input rows 0 and 2 reach the program as E32.0 and E64.0. The program's A32.0 and
    // A33.0 appear in output rows 0 and 1 only after the next PrepareS5Scan.
    s5::PrepareS5Scan(m.in, m.out);
    m.Scan();
    EXPECT_EQ(m.A(0, 0), 0);
    s5::PrepareS5Scan(m.in, m.out);
    EXPECT_EQ(m.A(0, 0), 1);
    EXPECT_EQ(m.A(1, 0), 1);

    m.store.Markers[5][5] = 1;
    m.store.TimerCount[9] = 3;
    m.store.CountUpEdge[1] = 1;
    // ClearForRun clears markers and timer counts but keeps the code and the counter edge memory.
    m.store.ClearForRun();
    EXPECT_EQ(m.store.Markers[5][5], 0);
    EXPECT_EQ(m.store.TimerCount[9], 0);
    EXPECT_EQ(m.store.CountUpEdge[1], 1);
    EXPECT_EQ(m.store.Code[0], 0xC0);
}

} // namespace
} // namespace morvane::s5
