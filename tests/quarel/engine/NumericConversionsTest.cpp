#include "DataBoxFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

using NumericConversionsTest = DataBoxTest;

TEST_F(NumericConversionsTest, IntegerWidthsAndTheirOverflowFlag)
{
    RunCases({
        { 215, "BTI VB0, VW2", { 200 }, 0, { 200, 0, 0, 200 }, 0 },
        // The byte keeps its low eight bits and SM1.1 reports the rest; an ITB that fits clears it.
        { 224, "ITB VW0, VB2", { 0x01, 0x2C }, 0, { 0x01, 0x2C, 0x2C }, 0x02 },
        { 224, "ITB VW0, VB2", { 0, 5 }, 0x02, { 0, 5, 5 }, 0x00 },
        { 224, "ITB VW0, VB2", { 0, 255 }, 0, { 0, 255, 255 }, 0 },
        // ITD extends the sign of the word.
        { 224, "ITD VW0, VD2", { 0xFF, 0xFF }, 0, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, 0 },
        { 224, "ITD VW0, VD2", { 0x7F, 0xFF }, 0, { 0x7F, 0xFF, 0, 0, 0x7F, 0xFF }, 0 },
        // DTI keeps the low word; SM1.1 when the value is no signed 16-bit number.
        { 224, "DTI VD0, VW4", { 0, 1, 0x11, 0x70 }, 0, { 0, 1, 0x11, 0x70, 0x11, 0x70 }, 0x02 },
        { 224, "DTI VD0, VW4", { 0xFF, 0xFF, 0xFF, 0xFF }, 0, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, 0 },
        { 224, "DTI VD0, VW4", { 0, 0, 0xFF, 0xFF }, 0, { 0, 0, 0xFF, 0xFF, 0xFF, 0xFF }, 0x02 },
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
        { 212, "BCDI VW0", { 0, 0 }, 0, { 0, 0 }, 0 },
        // A nibble above 9 is no BCD: the word stays as it is and SM1.6 reports it.
        { 212, "BCDI VW0", { 0x12, 0xAB }, 0, { 0x12, 0xAB }, 0x40 },
        { 212, "BCDI VW0", { 0xAB, 0xCD }, 0, { 0xAB, 0xCD }, 0x40 },
        { 212, "BCDI VW0", { 0x0A, 0x00 }, 0, { 0x0A, 0x00 }, 0x40 },
        { 212, "IBCD VW0", { 0x04, 0xD2 }, 0, { 0x12, 0x34 }, 0 },
        // Four BCD digits hold at most 9999: 12345 stays as it is and SM1.6 reports it.
        { 212, "IBCD VW0", { 0x30, 0x39 }, 0, { 0x30, 0x39 }, 0x40 },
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

// The conversions report invalid values.
TEST_F(NumericConversionsTest, InvalidValuesAreReported)
{
    RunCases({
        // DTI: SM1.1 outside -32768..32767; the word keeps the low 16 bits either way.
        { 224, "DTI VD0, VW4", { 0, 0, 0x7F, 0xFF }, 0, { 0, 0, 0x7F, 0xFF, 0x7F, 0xFF }, 0 }, // 32767
        { 224, "DTI VD0, VW4", { 0, 0, 0x80, 0 }, 0, { 0, 0, 0x80, 0, 0x80, 0 }, 0x02 }, // 32768
        { 224, "DTI VD0, VW4", { 0, 0, 0x9C, 0x40 }, 0, { 0, 0, 0x9C, 0x40, 0x9C, 0x40 }, 0x02 }, // 40000
        { 224, "DTI VD0, VW4", { 0xFF, 0xFF, 0x80, 0 }, 0, { 0xFF, 0xFF, 0x80, 0, 0x80, 0 }, 0 }, // -32768
        { 224, "DTI VD0, VW4", { 0xFF, 0xFF, 0x7F, 0xFF }, 0, { 0xFF, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF },
            0x02 }, // -32769
        { 224, "DTI VD0, VW4", { 0xFF, 0xFE, 0xEE, 0x90 }, 0, { 0xFF, 0xFE, 0xEE, 0x90, 0xEE, 0x90 },
            0x02 }, // -70000
        { 224, "DTI VD0, VW4", { 0x80, 0, 0, 0 }, 0, { 0x80, 0, 0, 0, 0, 0 }, 0x02 }, // -2^31
        { 224, "DTI 40000, VW4", {}, 0, { 0, 0, 0, 0, 0x9C, 0x40 }, 0x02 },
        { 224, "DTI -5, VW4", {}, 0, { 0, 0, 0, 0, 0xFF, 0xFB }, 0 },
        // BCDI: every nibble must be a decimal digit.
        { 212, "BCDI VW0", { 0x99, 0x99 }, 0, { 0x27, 0x0F }, 0 },
        { 212, "BCDI VW0", { 0, 0x09 }, 0, { 0, 9 }, 0 },
        { 212, "BCDI VW0", { 0, 0x0A }, 0, { 0, 0x0A }, 0x40 },
        { 212, "BCDI VW0", { 0x9F, 0x99 }, 0, { 0x9F, 0x99 }, 0x40 },
        { 212, "BCDI VW0", { 0xF0, 0 }, 0, { 0xF0, 0 }, 0x40 },
        // IBCD: 0..9999.
        { 212, "IBCD VW0", { 0, 0 }, 0, { 0, 0 }, 0 },
        { 212, "IBCD VW0", { 0x27, 0x0F }, 0, { 0x99, 0x99 }, 0 }, // 9999
        { 212, "IBCD VW0", { 0x27, 0x10 }, 0, { 0x27, 0x10 }, 0x40 }, // 10000
        { 212, "IBCD VW0", { 0xFF, 0xFF }, 0, { 0xFF, 0xFF }, 0x40 }, // 65535 (-1 as a word)
        // Through a pointer an invalid value is left where the pointer leads.
        { 212, "BCDI *VD4", { 0x12, 0xAB, 0, 0, 0x08, 0, 0, 0 }, 0, { 0x12, 0xAB, 0, 0, 0x08, 0, 0, 0 },
            0x40 },
        { 212, "IBCD *VD4", { 0x30, 0x39, 0, 0, 0x08, 0, 0, 0 }, 0, { 0x30, 0x39, 0, 0, 0x08, 0, 0, 0 },
            0x40 },
    });
}

// ITB, DTI, ROUND and TRUNC write SM1.1, BCDI and IBCD SM1.6, each time they act: 1 on the
// failure, 0 otherwise. Every other bit of SMB1 stays; the other conversions write none.
TEST_F(NumericConversionsTest, ConversionsWriteTheirStatusBitEachTime)
{
    RunCases({
        { 224, "ITB VW0, VB2", { 0, 5 }, 0xFF, { 0, 5, 5 }, 0xFD },
        { 224, "ITB VW0, VB2", { 0x01, 0x2C }, 0xFD, { 0x01, 0x2C, 0x2C }, 0xFF },
        { 224, "DTI VD0, VW4", { 0, 0, 0, 7 }, 0xFF, { 0, 0, 0, 7, 0, 7 }, 0xFD },
        { 224, "DTI VD0, VW4", { 0, 1, 0, 0 }, 0x40, { 0, 1, 0, 0, 0, 0 }, 0x42 },
        { 224, "ROUND 2.5, VD0", {}, 0xFF, { 0, 0, 0, 3 }, 0xFD },
        { 224, "ROUND 3.0E9, VD0", { 1, 2, 3, 4 }, 0x40, { 1, 2, 3, 4 }, 0x42 },
        { 214, "TRUNC -2.7, VD0", {}, 0x02, { 0xFF, 0xFF, 0xFF, 0xFE }, 0 },
        { 214, "TRUNC 3.0E9, VD0", { 1, 2, 3, 4 }, 0, { 1, 2, 3, 4 }, 0x02 },
        { 212, "BCDI VW0", { 0x12, 0x34 }, 0xFF, { 0x04, 0xD2 }, 0xBF },
        { 212, "BCDI VW0", { 0x12, 0xAB }, 0x02, { 0x12, 0xAB }, 0x42 },
        { 212, "IBCD VW0", { 0x04, 0xD2 }, 0x40, { 0x12, 0x34 }, 0 },
        { 212, "IBCD VW0", { 0x30, 0x39 }, 0xBF, { 0x30, 0x39 }, 0xFF },
        // Members that report nothing leave every bit.
        { 215, "BTI VB0, VW2", { 200 }, 0xFF, { 200, 0, 0, 200 }, 0xFF },
        { 224, "ITD VW0, VD2", { 0xFF, 0xFF }, 0x42, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }, 0x42 },
        { 214, "DTR VD0, VD4", { 0, 0, 0, 5 }, 0x42, { 0, 0, 0, 5, 0x40, 0xA0, 0, 0 }, 0x42 },
        { 212, "DECO VB0, VW2", { 3 }, 0x42, { 3, 0, 0, 8 }, 0x42 },
        { 212, "ENCO VW0, VB2", { 0, 0 }, 0x42, { 0, 0, 0 }, 0x42 },
        { 212, "SEG VB0, VB1", { 5 }, 0x42, { 5, 0x6D }, 0x42 },
    });

    // ITB of 300 then ITB of 5: SM1.1 set, then cleared.
    SetCpu(224);
    s.Memory.SplitWord(Area::V, 0, 300);
    s.Memory.SplitWord(Area::V, 2, 5);
    s.Memory.SetCell(Area::SM, 1, 0);
    s.LogicStack[0] = 1;
    Exec({ "ITB VW0, VB10" });
    EXPECT_EQ(Sm(1), 0x02);
    Exec({ "ITB VW2, VB10" });
    EXPECT_EQ(Sm(1), 0x00);
    EXPECT_EQ(s.Memory.Cell(Area::V, 10), 5);
    // A disabled box writes no bit.
    s.Memory.SetCell(Area::SM, 1, 0x42);
    s.LogicStack[0] = 0;
    Exec({ "ITB VW2, VB10", "DTI VD0, VW10", "ROUND 2.0, VD10", "TRUNC 2.0, VD10", "BCDI VW2", "IBCD VW2" });
    EXPECT_EQ(Sm(1), 0x42);
    EXPECT_TRUE(host.Boxes.empty());
}

} // namespace
} // namespace enginetest
