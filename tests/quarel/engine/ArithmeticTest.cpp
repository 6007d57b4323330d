#include "DataBoxFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

using ArithmeticTest = DataBoxTest;

TEST_F(ArithmeticTest, IntegerResultsAndTheirFlags)
{
    RunCases({
        { 224, "-I VW0, VW2", { 0, 1, 0, 0 }, 0, { 0, 1, 0xFF, 0xFF }, 0x04 },
        { 224, "+I VW0, VW2", { 0, 1, 0, 1 }, 0xFF, { 0, 1, 0, 2 }, 0xF8 }, // bits 3..7 kept
        { 224, "*I VW0, VW2", { 0xFF, 0xFE, 0, 3 }, 0, { 0xFF, 0xFE, 0xFF, 0xFA }, 0x04 },
        { 224, "/I VW0, VW2", { 0, 2, 0xFF, 0xF9 }, 0, { 0, 2, 0xFF, 0xFD }, 0x04 }, // -7 / 2 = -3
        // MUL and DIV: the low word of OUT, both signed, into a double word.
        { 214, "MUL VW0, VD2", { 0xFF, 0xFF, 0, 0, 0, 2 }, 0, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE }, 0x04 },
        { 214, "DIV VW0, VD2", { 0, 3, 0, 0, 0, 6 }, 0, { 0, 3, 0, 0, 0, 2 }, 0x00 },
        { 214, "DIV VW0, VD2", { 0, 3, 0, 0, 0xFF, 0xF9 }, 0, { 0, 3, 0xFF, 0xFF, 0xFF, 0xFE }, 0x04 },
        { 214, "DIV VW0, VD2", { 0xFF, 0xFF, 0, 0, 0x80, 0 }, 0, { 0xFF, 0xFF, 0, 0, 0x80, 0 }, 0x00 },
        { 224, "/D VD0, VD4", { 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xF9 }, 0,
            { 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFD }, 0x04 },
        // Increments.
        { 212, "INCD VD0", { 0xFF, 0xFF, 0xFF, 0xFF }, 0, { 0, 0, 0, 0 }, 0x01 },
        { 212, "DECW VW0", { 0, 0 }, 0, { 0xFF, 0xFF }, 0x04 },
        { 215, "INCB VB0", { 0xFF }, 0, { 0 }, 0x03 },
        { 215, "DECB VB0", { 0 }, 0x07, { 0xFF }, 0x02 },
        { 215, "DECB VB0", { 1 }, 0, { 0 }, 0x01 },
    });
}

TEST_F(ArithmeticTest, SignedOverflowAndTheSignOfTheStoredValue)
{
    // Words and double words are signed: SM1.1 when the true result does not fit, SM1.0 and SM1.2
    // from what is stored. What is stored is the same either way.
    RunCases({
        { 224, "+I VW0, VW2", { 0xFF, 0xFF, 0, 1 }, 0, { 0xFF, 0xFF, 0, 0 }, 0x01 }, // -1 + 1
        { 224, "+I VW0, VW2", { 0, 1, 0x7F, 0xFE }, 0, { 0, 1, 0x7F, 0xFF }, 0x00 }, // 32766 + 1
        { 224, "+I VW0, VW2", { 0, 1, 0x7F, 0xFF }, 0, { 0, 1, 0x80, 0 }, 0x06 }, // 32767 + 1
        { 224, "+I VW0, VW2", { 0xB1, 0xE0, 0xB1, 0xE0 }, 0, { 0xB1, 0xE0, 0x63, 0xC0 }, 0x02 }, // -20000 * 2
        { 224, "-I VW0, VW2", { 0, 1, 0x80, 0 }, 0, { 0, 1, 0x7F, 0xFF }, 0x02 }, // -32768 - 1
        { 224, "*I VW0, VW2", { 0, 200, 0, 200 }, 0, { 0, 200, 0x9C, 0x40 }, 0x06 }, // 40000
        { 224, "/I VW0, VW2", { 0xFF, 0xFF, 0x80, 0 }, 0, { 0xFF, 0xFF, 0x80, 0 }, 0x06 }, // -32768 / -1
        { 212, "INCW VW0", { 0xFF, 0xFF }, 0, { 0, 0 }, 0x01 },
        { 212, "INCW VW0", { 0x7F, 0xFF }, 0, { 0x80, 0 }, 0x06 },
        { 212, "DECW VW0", { 0x80, 0 }, 0, { 0x7F, 0xFF }, 0x02 },
        { 212, "+D VD0, VD4", { 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF }, 0, { 0, 0, 0, 1, 0x80, 0, 0, 0 },
            0x06 }, // 2147483647 + 1
        { 212, "+D VD0, VD4", { 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1 }, 0,
            { 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0 }, 0x01 }, // -1 + 1
        { 212, "-D VD0, VD4", { 0, 0, 0, 1, 0x80, 0, 0, 0 }, 0, { 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF },
            0x02 },
        { 224, "*D VD0, VD4", { 0, 1, 0, 0, 0, 1, 0, 0 }, 0, { 0, 1, 0, 0, 0, 0, 0, 0 }, 0x03 }, // 2^32
        { 224, "*D VD0, VD4", { 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0 }, 0,
            { 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0 }, 0x06 }, // -(-2^31)
        { 212, "INCD VD0", { 0x7F, 0xFF, 0xFF, 0xFF }, 0, { 0x80, 0, 0, 0 }, 0x06 },
        { 212, "DECD VD0", { 0x80, 0, 0, 0 }, 0, { 0x7F, 0xFF, 0xFF, 0xFF }, 0x02 },
        // MUL and DIV give an exact 32-bit result: never an overflow.
        { 214, "MUL VW0, VD2", { 0x01, 0x2C, 0xAA, 0xAA, 0x01, 0x2C }, 0, { 0x01, 0x2C, 0, 0x01, 0x5F, 0x90 },
            0x00 }, // 300 x 300 = 90000
        { 214, "MUL VW0, VD2", { 0x80, 0, 0, 0, 0x80, 0 }, 0, { 0x80, 0, 0x40, 0, 0, 0 }, 0x00 },
        { 214, "DIV VW0, VD2", { 0, 3, 0x12, 0x34, 0, 7 }, 0, { 0, 3, 0, 1, 0, 2 }, 0x00 }, // 7 / 3
        { 214, "DIV VW0, VD2", { 0, 3, 0, 0, 0, 2 }, 0, { 0, 3, 0, 2, 0, 0 }, 0x00 }, // 2 / 3
        // Bytes stay unsigned.
        { 215, "INCB VB0", { 0x7F }, 0, { 0x80 }, 0x00 },
        { 215, "DECB VB0", { 0x80 }, 0, { 0x7F }, 0x00 },
    });
}

// A byte that wraps past either end sets SM1.1 and a byte kept as 0 sets SM1.0. Every line writes
// SM1.0..SM1.2, so the line after a wrap clears them; bits 3..7 stay.
TEST_F(ArithmeticTest, ByteIncrementsReportWrapAndZeroEachTime)
{
    const struct {
        const char* Line;
        int Byte;
        int Smb1;
    } steps[] = {
        { "INCB VB0", 255, 0xF8 }, // from 254
        { "INCB VB0", 0, 0xFB },
        { "INCB VB0", 1, 0xF8 },
        { "DECB VB0", 0, 0xF9 },
        { "DECB VB0", 255, 0xFA },
        { "DECB VB0", 254, 0xF8 },
    };
    SetCpu(215);
    s.Memory.SetCell(Area::V, 0, 254);
    s.Memory.SetCell(Area::SM, 1, 0xFC);
    for (const auto& step : steps) {
        s.LogicStack[0] = 1;
        Exec({ step.Line });
        EXPECT_EQ(s.Memory.Cell(Area::V, 0), step.Byte) << step.Line;
        EXPECT_EQ(Sm(1), step.Smb1) << step.Line << " to " << step.Byte;
    }
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ArithmeticTest, DivisionByZeroSetsSm13AndStoresNothing)
{
    RunCases({
        { 224, "/I VW0, VW2", { 0, 0, 0, 5 }, 0x05, { 0, 0, 0, 5 }, 0x0D },
        { 214, "DIV VW0, VD2", { 0, 0, 1, 2, 3, 4 }, 0x02, { 0, 0, 1, 2, 3, 4 }, 0x0A },
        { 224, "/D VD0, VD4", { 0, 0, 0, 0, 0, 0, 0, 9 }, 0x00, { 0, 0, 0, 0, 0, 0, 0, 9 }, 0x08 },
        { 224, "/D VD0, VD4", { 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0 }, 0x04,
            { 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0 }, 0x0C },
    });
}

TEST_F(ArithmeticTest, RealResultsAndFunctions)
{
    RunCases({
        { 214, "SQRT VD0, VD4", { 0x41, 0x80, 0, 0 }, 0x07, { 0x41, 0x80, 0, 0, 0x40, 0x80, 0, 0 }, 0x00 },
        { 214, "+R VD0, VD4", { 0x3F, 0xC0, 0, 0, 0x3F, 0xC0, 0, 0 }, 0,
            { 0x3F, 0xC0, 0, 0, 0x40, 0x40, 0, 0 }, 0 },
        { 214, "-R VD0, VD4", { 0x3F, 0xC0, 0, 0, 0x3F, 0xC0, 0, 0 }, 0, { 0x3F, 0xC0, 0, 0, 0, 0, 0, 0 },
            0x01 },
        { 214, "*R VD0, VD4", { 0x40, 0x20, 0, 0, 0xC0, 0, 0, 0 }, 0, { 0x40, 0x20, 0, 0, 0xC0, 0xA0, 0, 0 },
            0x04 },
        { 214, "/R VD0, VD4", { 0x40, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0, { 0x40, 0, 0, 0, 0x3F, 0, 0, 0 },
            0x00 },
        { 224, "EXP VD0, VD4", { 0, 0, 0, 0 }, 0, { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0 },
        { 224, "SIN VD0, VD4", { 0, 0, 0, 0 }, 0, { 0, 0, 0, 0, 0, 0, 0, 0 }, 0x01 },
        { 224, "COS VD0, VD4", { 0, 0, 0, 0 }, 0, { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0 },
        { 224, "TAN VD0, VD4", { 0, 0, 0, 0 }, 0, { 0, 0, 0, 0, 0, 0, 0, 0 }, 0x01 },
        // Results that are not finite: the store makes infinity of an infinite value and 0 of NaN,
        // and SM1.1 reports them. A division by 0.0 stores nothing and sets SM1.3.
        { 224, "LN VD0, VD4", { 0, 0, 0, 0 }, 0, { 0, 0, 0, 0, 0xFF, 0x80, 0, 0 }, 0x02 },
        { 224, "SQRT VD0, VD4", { 0xBF, 0x80, 0, 0, 1, 1, 1, 1 }, 0x07, { 0xBF, 0x80, 0, 0, 0, 0, 0, 0 },
            0x02 },
        { 224, "/R VD0, VD4", { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0, { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0x08 },
    });
}

TEST_F(ArithmeticTest, CpuGatesHoldEvenWithTheBoxDisabled)
{
    const struct {
        int Cpu;
        const char* Line;
        bool NotExecutable;
    } cases[] = {
        { 214, "*I VW0, VW2", true },
        { 214, "MUL VW0, VD2", false },
        { 0, "/D VD0, VD4", true },
        { 212, "+R VD0, VD4", true },
        { 212, "SQRT VD0, VD4", true },
        { 212, "+I VW0, VW2", false },
        { 216, "SIN VD0, VD4", true },
        { 216, "LN VD0, VD4", true },
        { 214, "INCB VB0", true },
        { 215, "INCB VB0", false },
        { 212, "DECD VD0", false },
    };
    for (const auto& c : cases) {
        host.Boxes.clear();
        SetCpu(c.Cpu);
        s.Memory.SetCell(Area::V, 3, 9);
        s.Memory.SetCell(Area::SM, 1, 0);
        s.LogicStack[0] = 0;
        Exec({ c.Line });
        const std::vector<std::string> want = c.NotExecutable
            ? std::vector<std::string> { ErrorMessages::Format(LineError::NotExecutable, Row(c.Line)) }
            : std::vector<std::string> {};
        EXPECT_EQ(BoxTexts(), want) << c.Cpu << " " << c.Line;
        EXPECT_EQ(s.Memory.Cell(Area::V, 3), 9) << c.Line; // disabled: nothing stored
        EXPECT_EQ(Sm(1), 0) << c.Line;
    }
}

TEST_F(ArithmeticTest, AccumulatorsKeepWholeResults)
{
    SetCpu(224);
    s.Memory.SetCell(Area::AC, 1, 3);
    s.Memory.SetCell(Area::AC, 2, 0xFFFF);
    s.Memory.SplitWord(Area::V, 0, 5);
    s.LogicStack[0] = 1;
    Exec({ "-I VW0, AC1", "+I +1, AC2", "INCB AC3" });
    EXPECT_EQ(s.Memory.Cell(Area::AC, 1), -2);
    EXPECT_EQ(s.Memory.Cell(Area::AC, 2), 65536);
    EXPECT_EQ(s.Memory.Cell(Area::AC, 3), 1);
    EXPECT_TRUE(host.Boxes.empty());
}

// Real arithmetic reports its failures as the PLC does.
TEST_F(ArithmeticTest, RealFailuresAreReported)
{
    RunCases({
        // A divisor of 0.0, of either sign: SM1.3, nothing stored, SM1.0..SM1.2 left as they were.
        { 214, "/R VD0, VD4", { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0x05, { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 },
            0x0D },
        { 214, "/R 0.0, VD4", { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0x02, { 0, 0, 0, 0, 0x3F, 0x80, 0, 0 },
            0x0A },
        { 214, "/R -0.0, VD4", { 0, 0, 0, 0, 0xBF, 0x80, 0, 0 }, 0x04, { 0, 0, 0, 0, 0xBF, 0x80, 0, 0 },
            0x0C },
        { 214, "/R 0.0, VD4", { 0, 0, 0, 0, 0, 0, 0, 0 }, 0xF0, { 0, 0, 0, 0, 0, 0, 0, 0 }, 0xF8 }, // 0 / 0
        // A result of magnitude 2^128 or more (stored as infinity) sets SM1.1 and clears SM1.0 and
        // SM1.2: 3.0E38 x 10.0, -3.0E38 x 10.0, 2^127 x 2.0.
        { 214, "*R VD0, VD4", { 0x41, 0x20, 0, 0, 0x7F, 0x61, 0xB1, 0xE6 }, 0x05,
            { 0x41, 0x20, 0, 0, 0x7F, 0x80, 0, 0 }, 0x02 },
        { 214, "*R VD0, VD4", { 0x41, 0x20, 0, 0, 0xFF, 0x61, 0xB1, 0xE6 }, 0x0C,
            { 0x41, 0x20, 0, 0, 0xFF, 0x80, 0, 0 }, 0x0A },
        { 214, "*R VD0, VD4", { 0x40, 0, 0, 0, 0x7F, 0, 0, 0 }, 0, { 0x40, 0, 0, 0, 0x7F, 0x80, 0, 0 },
            0x02 },
        // Below 2^128 a result fits, though above the largest real: the store cuts it to that.
        { 214, "*R VD0, VD4", { 0x3F, 0x80, 0, 0, 0x7F, 0x7F, 0xFF, 0xFF }, 0x02,
            { 0x3F, 0x80, 0, 0, 0x7F, 0x7F, 0xFF, 0xFF }, 0x00 },
        { 214, "*R 1.00000005, VD4", { 0, 0, 0, 0, 0x7F, 0x7F, 0xFF, 0xFF }, 0x02,
            { 0, 0, 0, 0, 0x7F, 0x7F, 0xFF, 0xFF }, 0x00 },
        // 3.0E38 + 3.0E38; -3.0E38 - 3.0E38; the infinity pattern (read as 2^128) + 0.
        { 214, "+R VD0, VD4", { 0x7F, 0x61, 0xB1, 0xE6, 0x7F, 0x61, 0xB1, 0xE6 }, 0,
            { 0x7F, 0x61, 0xB1, 0xE6, 0x7F, 0x80, 0, 0 }, 0x02 },
        { 214, "-R VD0, VD4", { 0x7F, 0x61, 0xB1, 0xE6, 0xFF, 0x61, 0xB1, 0xE6 }, 0x04,
            { 0x7F, 0x61, 0xB1, 0xE6, 0xFF, 0x80, 0, 0 }, 0x02 },
        { 214, "+R VD0, VD4", { 0x7F, 0x80, 0, 0, 0, 0, 0, 0 }, 0, { 0x7F, 0x80, 0, 0, 0x7F, 0x80, 0, 0 },
            0x02 },
        // Not a number (stored as 0) and infinite results of the functions.
        { 214, "SQRT VD0, VD4", { 0xBF, 0x80, 0, 0, 1, 1, 1, 1 }, 0x0D, { 0xBF, 0x80, 0, 0, 0, 0, 0, 0 },
            0x0A },
        { 224, "LN VD0, VD4", { 0xBF, 0x80, 0, 0, 1, 1, 1, 1 }, 0x01, { 0xBF, 0x80, 0, 0, 0, 0, 0, 0 },
            0x02 },
        { 224, "LN VD0, VD4", { 0, 0, 0, 0, 1, 1, 1, 1 }, 0x04, { 0, 0, 0, 0, 0xFF, 0x80, 0, 0 }, 0x02 },
        { 224, "EXP VD0, VD4", { 0x42, 0xC8, 0, 0 }, 0, { 0x42, 0xC8, 0, 0, 0x7F, 0x80, 0, 0 },
            0x02 }, // e^100
        { 224, "EXP VD0, VD4", { 0xC2, 0xC8, 0, 0 }, 0, { 0xC2, 0xC8, 0, 0, 0, 0x80, 0, 0 }, 0x00 }, // e^-100
        // Results that fit set no SM1.1, and clear one set before.
        { 214, "SQRT VD0, VD4", { 0x41, 0x80, 0, 0 }, 0x02, { 0x41, 0x80, 0, 0, 0x40, 0x80, 0, 0 }, 0x00 },
        { 224, "SIN VD0, VD4", { 0, 0, 0, 0, 1, 1, 1, 1 }, 0x02, { 0, 0, 0, 0, 0, 0, 0, 0 }, 0x01 },
    });
}

// A division writes SM1.3 each time it acts, 1 by zero and 0 otherwise.
// Other arithmetic leaves it.
TEST_F(ArithmeticTest, DivisionsWriteSm13EachTimeTheyAct)
{
    RunCases({
        { 224, "/I VW0, VW2", { 0, 2, 0, 7 }, 0x08, { 0, 2, 0, 3 }, 0x00 },
        { 214, "DIV VW0, VD2", { 0, 3, 0, 0, 0, 6 }, 0xF8, { 0, 3, 0, 0, 0, 2 }, 0xF0 },
        { 224, "/D VD0, VD4", { 0, 0, 0, 2, 0, 0, 0, 9 }, 0x0F, { 0, 0, 0, 2, 0, 0, 0, 4 }, 0x00 },
        { 214, "/R VD0, VD4", { 0x40, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0x08, { 0x40, 0, 0, 0, 0x3F, 0, 0, 0 },
            0x00 },
        { 224, "+I VW0, VW2", { 0, 2, 0, 7 }, 0x08, { 0, 2, 0, 9 }, 0x08 },
        { 214, "MUL VW0, VD2", { 0, 3, 0, 0, 0, 6 }, 0x08, { 0, 3, 0, 0, 0, 18 }, 0x08 },
        { 214, "*R VD0, VD4", { 0x40, 0, 0, 0, 0x3F, 0x80, 0, 0 }, 0x08, { 0x40, 0, 0, 0, 0x40, 0, 0, 0 },
            0x08 },
        { 214, "SQRT VD0, VD4", { 0, 0, 0, 0 }, 0x08, { 0, 0, 0, 0, 0, 0, 0, 0 }, 0x09 },
    });

    // A division by 0, then one that is not: SM1.3 set, then cleared.
    const struct {
        int Cpu;
        const char* ByZero;
        const char* NotByZero;
    } pairs[] = {
        { 224, "/I VW0, VW10", "/I VW14, VW10" },
        { 214, "DIV VW0, VD10", "DIV VW14, VD10" },
        { 224, "/D VD0, VD10", "/D VD4, VD10" },
        { 214, "/R VD0, VD10", "/R VD4, VD10" },
    };
    for (const auto& p : pairs) {
        SetCpu(p.Cpu);
        s.Memory.Clear(Area::V, 0, 16);
        s.Memory.SplitDword(Area::V, 4, 0x40000000); // 2^30 as a double word, 2.0 as a real
        s.Memory.SplitDword(Area::V, 10, 0x41000000); // 8.0 as a real
        s.Memory.SplitWord(Area::V, 14, 2);
        s.Memory.SetCell(Area::SM, 1, 0);
        s.LogicStack[0] = 1;
        Exec({ p.ByZero });
        EXPECT_EQ(Sm(1), 0x08) << p.ByZero;
        EXPECT_EQ(s.Memory.AssembleDword(Area::V, 10), 0x41000000u) << p.ByZero;
        Exec({ p.NotByZero });
        EXPECT_EQ(Sm(1) & 0x08, 0) << p.NotByZero;
        EXPECT_NE(s.Memory.AssembleDword(Area::V, 10), 0x41000000u) << p.NotByZero;
    }
    EXPECT_TRUE(host.Boxes.empty());
}

} // namespace
} // namespace enginetest
