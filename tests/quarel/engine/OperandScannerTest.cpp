/*
 * Checks the operand scanner. Atoi must parse like C atoi, with the result wrapped to 32 bits.
 * PrintedLength must count the characters of a decimal int. The Scan functions must pull byte,
 * bit, count and second-bit numbers from a stored program row at the columns where the operands
 * place them.
 */
#include "quarel/engine/operands/OperandScanner.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace quarel::engine;

namespace {

// A stored row: the text followed by zeros, as the program text keeps it.
struct StoredRow {
    // The array is value-initialised, so every byte after the copied text stays zero, as in stored
    // program text.
    explicit StoredRow(const std::string& text)
    {
        text.copy(data.data(), std::min<std::size_t>(text.size(), 249));
    }
    LineView View() const { return LineView(data.data()); }
    std::array<char, LineView::StoredWidth> data {};
};

} // namespace

TEST(OperandScanner, ConvertsLikeAtoiWrappingIn32Bits)
{
    EXPECT_EQ(OperandScanner::Atoi("  -12x"), -12);
    EXPECT_EQ(OperandScanner::Atoi("+7"), 7);
    // 4294967295 is 2^32 - 1, which wraps to -1 in 32 bits.
    EXPECT_EQ(OperandScanner::Atoi("4294967295"), -1);
    EXPECT_EQ(OperandScanner::Atoi("'"), 0);
    EXPECT_EQ(OperandScanner::PrintedLength(0), 1);
    EXPECT_EQ(OperandScanner::PrintedLength(-12), 3);
    // The most negative int prints as a minus sign and ten digits, 11 characters in all.
    EXPECT_EQ(OperandScanner::PrintedLength(-2147483647 - 1), 11);
}

TEST(OperandScanner, ScansNumbersWhereTheOperandsPutThem)
{
    const struct {
        const char* Line;
        int Byte8; // ScanByteNumber from column 8
        int Bit; // ScanBitNumber
        int Count; // ScanNumberAfterComma
        int SecondBit;
    } cases[] = {
        { "LD     V100.3", 100, 3, 0, 0 },
        { "S      Q0.0, 8", 0, 0, 8, 0 },
        { "S      M0.0", 0, 0, 0, 0 }, // no comma: no count
        { "LD     I1.2 // 5.7, 9", 1, 2, 0, 0 }, // a trailing comment never enters a number
        { "LD     I0", 0, 0, 0, 0 }, // no '.': bit 0
        { "SHRB   I0.5, M1.3, +4", 0, 5, 0, 3 },
        { "LD     V1234567890123456789012345.1", static_cast<int>(1234567890123456789ULL & 0xFFFFFFFFu), 1, 0,
            0 },
    };
    // For the over-long operand, the expected byte number is the low 32 bits of its first 19
    // digits.
    for (const auto& c : cases) {
        const StoredRow row(c.Line);
        EXPECT_EQ(OperandScanner::ScanByteNumber(row.View(), 8), c.Byte8) << c.Line;
        EXPECT_EQ(OperandScanner::ScanBitNumber(row.View()), c.Bit) << c.Line;
        EXPECT_EQ(OperandScanner::ScanNumberAfterComma(row.View()), c.Count) << c.Line;
        EXPECT_EQ(OperandScanner::ScanSecondBitNumber(row.View()), c.SecondBit) << c.Line;
    }
    const StoredRow sm("LD     SM0.1");
    // The SM prefix takes two letters, so its byte number starts at column 9 instead of 8.
    EXPECT_EQ(OperandScanner::ScanByteNumber(sm.View(), 9), 0);
    EXPECT_EQ(OperandScanner::ScanBitNumber(sm.View()), 1);

    int cursor = 0;
    const StoredRow shrb("SHRB   I0.5, M12.3, +4");
    // Column 14 is the first digit of M12.3; the scan returns 12 and moves the cursor to 18, the
    // comma after that operand.
    EXPECT_EQ(OperandScanner::ScanByteNumberMark(shrb.View(), 14, cursor), 12);
    EXPECT_EQ(cursor, 18);
}
