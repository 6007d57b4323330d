#include "DataBoxFixture.h"

#include "quarel/engine/ErrorMessages.h"

namespace enginetest {
namespace {

using NumericConversionsTest = DataBoxTest;

TEST_F(NumericConversionsTest, IntegerWidthsAndTheirOverflowFlag)
{
    RunCases({
        { 215, "BTI VB0, VW2", { 200 }, 0, { 200, 0, 0, 200 }, 0 },
        // The byte keeps its low eight bits and SM1.1 reports the rest; no member clears it.
        { 224, "ITB VW0, VB2", { 0x01, 0x2C }, 0, { 0x01, 0x2C, 0x2C }, 0x02 },
        { 224, "ITB VW0, VB2", { 0, 5 }, 0x02, { 0, 5, 5 }, 0x02 },
        { 224, "ITB VW0, VB2", { 0, 255 }, 0, { 0, 255, 255 }, 0 },
        // ITD extends the sign of the word.
        { 224, "ITD VW0, VD2", { 0xFF, 0xFF }, 0, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, 0 },
        { 224, "ITD VW0, VD2", { 0x7F, 0xFF }, 0, { 0x7F, 0xFF, 0, 0, 0x7F, 0xFF }, 0 },
        // DTI keeps the low word; only a value above 65535 sets SM1.1, a negative one never.
        { 224, "DTI VD0, VW4", { 0, 1, 0x11, 0x70 }, 0, { 0, 1, 0x11, 0x70, 0x11, 0x70 }, 0x02 },
        { 224, "DTI VD0, VW4", { 0xFF, 0xFF, 0xFF, 0xFF }, 0, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, 0 },
        { 224, "DTI VD0, VW4", { 0, 0, 0xFF, 0xFF }, 0, { 0, 0, 0xFF, 0xFF, 0xFF, 0xFF }, 0 },
        { 214, "DTR VD0, VD4", { 0, 0, 0, 5 }, 0, { 0, 0, 0, 5, 0x40, 0xA0, 0, 0 }, 0 },
        { 214, "DTR VD0, VD4", { 0xFF, 0xFF, 0xFF, 0xFF }, 0, { 0xFF, 0xFF, 0xFF, 0xFF, 0xBF, 0x80, 0, 0 },
            0 },
    });
}

TEST_F(NumericConversionsTest, RoundTakesHalvesAwayFromZeroAndTruncCutsTowardZero)
{
    RunCases({
        { 224, "ROUND 2.1, VD0", {}, 0, { 0, 0, 0, 2 }, 0 },
        { 224, "ROUND 2.5, VD0", {}, 0, { 0, 0, 0, 3 }, 0 },
        { 224, "ROUND 2.0, VD0", {}, 0, { 0, 0, 0, 2 }, 0 },
        { 224, "ROUND -2.5, VD0", {}, 0, { 0xFF, 0xFF, 0xFF, 0xFD }, 0 },
        { 224, "ROUND -2.7, VD0", {}, 0, { 0xFF, 0xFF, 0xFF, 0xFD }, 0 },
        { 214, "TRUNC 2.7, VD0", {}, 0, { 0, 0, 0, 2 }, 0 },
        { 214, "TRUNC -2.7, VD0", {}, 0, { 0xFF, 0xFF, 0xFF, 0xFE }, 0 },
        // From memory: 2.6999998 (16#402CCCCC).
        { 224, "ROUND VD0, VD4", { 0x40, 0x2C, 0xCC, 0xCC }, 0, { 0x40, 0x2C, 0xCC, 0xCC, 0, 0, 0, 3 }, 0 },
        // -2^31 fits; 2^31 and beyond set SM1.1 and store nothing.
        { 224, "TRUNC VD0, VD4", { 0xCF, 0, 0, 0 }, 0, { 0xCF, 0, 0, 0, 0x80, 0, 0, 0 }, 0 },
        { 224, "TRUNC VD0, VD4", { 0x4F, 0, 0, 0, 1, 2, 3, 4 }, 0x01, { 0x4F, 0, 0, 0, 1, 2, 3, 4 }, 0x03 },
        { 224, "ROUND 3.0E9, VD4", { 0, 0, 0, 0, 1, 2, 3, 4 }, 0, { 0, 0, 0, 0, 1, 2, 3, 4 }, 0x02 },
        { 224, "ROUND -2147483648.6, VD4", { 0, 0, 0, 0, 1, 2, 3, 4 }, 0, { 0, 0, 0, 0, 1, 2, 3, 4 }, 0x02 },
        { 224, "ROUND VD0, VD4", { 0xFF, 0x80, 0, 0, 1, 2, 3, 4 }, 0, { 0xFF, 0x80, 0, 0, 1, 2, 3, 4 },
            0x02 },
    });
}

TEST_F(NumericConversionsTest, BcdBothWays)
{
    RunCases({
        { 212, "BCDI VW0", { 0x12, 0x34 }, 0, { 0x04, 0xD2 }, 0 },
        { 212, "BCDI VW0", { 0x12, 0xAB }, 0, { 0, 12 }, 0 },
        { 212, "BCDI VW0", { 0, 0 }, 0, { 0, 0 }, 0 },
        // A result of 0 writes the input back; from 16#A000 on that sets SM1.6.
        { 212, "BCDI VW0", { 0xAB, 0xCD }, 0, { 0xAB, 0xCD }, 0x40 },
        { 212, "BCDI VW0", { 0x0A, 0x00 }, 0, { 0x0A, 0x00 }, 0 },
        { 212, "IBCD VW0", { 0x04, 0xD2 }, 0, { 0x12, 0x34 }, 0 },
        { 212, "IBCD VW0", { 0x30, 0x39 }, 0, { 0x12, 0x34 }, 0 },
        // Through a pointer the result goes back where the pointer led.
        { 212, "IBCD *VD4", { 0x04, 0xD2, 0, 0, 0x08, 0, 0, 0 }, 0, { 0x12, 0x34, 0, 0, 0x08, 0, 0, 0 }, 0 },
    });
}

TEST_F(NumericConversionsTest, DecodeEncodeAndSegments)
{
    RunCases({
        { 212, "DECO VB0, VW2", { 3 }, 0, { 3, 0, 0, 8 }, 0 },
        { 212, "DECO VB0, VW2", { 26 }, 0, { 26, 0, 0x04, 0 }, 0 },
        { 212, "DECO VB0, VW2", { 15 }, 0, { 15, 0, 0x80, 0 }, 0 },
        // ENCO gives the lowest set bit, 0 when none is set.
        { 212, "ENCO VW0, VB2", { 0x01, 0x00 }, 0, { 0x01, 0x00, 8 }, 0 },
        { 212, "ENCO VW0, VB2", { 0x00, 0x13 }, 0, { 0x00, 0x13, 0 }, 0 },
        { 212, "ENCO VW0, VB2", { 0x80, 0x00, 9 }, 0, { 0x80, 0x00, 15 }, 0 },
        { 212, "ENCO VW0, VB2", { 0, 0, 9 }, 0, { 0, 0, 0 }, 0 },
        // SEG: the segments a (bit 0) to g (bit 6) of 0-9, A, b, C, d, E, F; only the low four bits count.
        { 212, "SEG VB0, VB1", { 0 }, 0, { 0, 0x3F }, 0 },
        { 212, "SEG VB0, VB1", { 1 }, 0, { 1, 0x06 }, 0 },
        { 212, "SEG VB0, VB1", { 2 }, 0, { 2, 0x5B }, 0 },
        { 212, "SEG VB0, VB1", { 3 }, 0, { 3, 0x4F }, 0 },
        { 212, "SEG VB0, VB1", { 4 }, 0, { 4, 0x66 }, 0 },
        { 212, "SEG VB0, VB1", { 5 }, 0, { 5, 0x6D }, 0 },
        { 212, "SEG VB0, VB1", { 6 }, 0, { 6, 0x7D }, 0 },
        { 212, "SEG VB0, VB1", { 7 }, 0, { 7, 0x07 }, 0 },
        { 212, "SEG VB0, VB1", { 8 }, 0, { 8, 0x7F }, 0 },
        { 212, "SEG VB0, VB1", { 9 }, 0, { 9, 0x67 }, 0 },
        { 212, "SEG VB0, VB1", { 10 }, 0, { 10, 0x77 }, 0 },
        { 212, "SEG VB0, VB1", { 0x1B }, 0, { 0x1B, 0x7C }, 0 },
        { 212, "SEG VB0, VB1", { 12 }, 0, { 12, 0x39 }, 0 },
        { 212, "SEG VB0, VB1", { 13 }, 0, { 13, 0x5E }, 0 },
        { 212, "SEG VB0, VB1", { 14 }, 0, { 14, 0x79 }, 0 },
        { 212, "SEG VB0, VB1", { 0x0F }, 0, { 0x0F, 0x71 }, 0 },
        { 212, "SEG VB0, VB1", { 0xF0 }, 0, { 0xF0, 0x3F }, 0 },
    });
}

TEST_F(NumericConversionsTest, CpuGatesHoldEvenWithTheBoxDisabled)
{
    const struct {
        int Cpu;
        const char* Line;
        bool NotExecutable;
    } cases[] = {
        { 214, "ITB VW0, VB2", true },
        { 215, "ITB VW0, VB2", false },
        { 214, "BTI VB0, VW2", true },
        { 214, "ITD VW0, VD2", true },
        { 214, "DTI VD0, VW2", true },
        { 214, "ROUND VD0, VD4", true },
        { 212, "DTR VD0, VD4", true },
        { 212, "TRUNC VD0, VD4", true },
        { 214, "TRUNC VD0, VD4", false },
        { 0, "DTR VD0, VD4", false }, // no CPU keeps the level of the CPU chosen before (214)
        { 212, "BCDI VW0", false },
        { 212, "SEG VB0, VB1", false },
    };
    for (const auto& c : cases) {
        host.Boxes.clear();
        SetCpu(214);
        SetCpu(c.Cpu);
        s.Memory.SetCell(Area::V, 1, 0x2C);
        s.Memory.SetCell(Area::V, 3, 9);
        s.Memory.SetCell(Area::SM, 1, 0);
        s.LogicStack[0] = 0;
        Exec({ c.Line });
        const std::vector<std::string> want = c.NotExecutable
            ? std::vector<std::string> { ErrorMessages::Format(LineError::NotExecutable, Row(c.Line)) }
            : std::vector<std::string> {};
        EXPECT_EQ(BoxTexts(), want) << c.Cpu << " " << c.Line;
        EXPECT_EQ(s.Memory.Cell(Area::V, 3), 9) << c.Line;
        EXPECT_EQ(Sm(1), 0) << c.Line;
    }
}

} // namespace
} // namespace enginetest
