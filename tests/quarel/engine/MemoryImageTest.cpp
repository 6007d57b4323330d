/*
 * Tests the engine's memory pieces on their own: byte areas that join bytes into big-endian words
 * and double words and ignore access outside their bounds, a bit image that packs rows of bits
 * into bytes, pointer values that encode and decode an area and an offset, and program text whose
 * rows are cut to length and end at the first end row.
 */
#include "quarel/engine/memory/MemoryImage.h"
#include "quarel/engine/memory/BitImage.h"
#include "quarel/engine/memory/PointerValue.h"
#include "quarel/engine/memory/ProgramText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace quarel::engine;

TEST(MemoryImage, WordsAndDoubleWordsAreBigEndian)
{
    auto m = std::make_unique<MemoryImage>();
    // Big-endian: the top byte 0x80 lands in V0, which reads back as 128.
    m->SplitDword(Area::V, 0, 0x80000000u);
    EXPECT_EQ(m->Cell(Area::V, 0), 128); // an unsigned shift, not a negative byte
    EXPECT_EQ(m->AssembleDword(Area::V, 0), 0x80000000u);

    m->SplitWord(Area::Q, 0, 0x1234u);
    EXPECT_EQ(m->Cell(Area::Q, 0), 0x12);
    EXPECT_EQ(m->Cell(Area::Q, 1), 0x34);
    EXPECT_EQ(m->AssembleWord(Area::Q, 0), 0x1234u);

    m->SplitDword(Area::V, 4, 0xFFFFFFFFu);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(m->Cell(Area::V, i), 255);
}

TEST(MemoryImage, AccessOutsideAnAreaReadsZeroAndWritesNothing)
{
    auto m = std::make_unique<MemoryImage>();
    // Fill the neighbours of every edge, then hit the edges from outside.
    for (Area a : { Area::I, Area::Q, Area::M, Area::V, Area::L, Area::S, Area::SM, Area::AC, Area::HC,
             Area::AIW, Area::AQW })
        for (int i = 0; i < CellCount(a); ++i)
            m->SetCell(a, i, 7);
    const struct {
        Area Where;
        int Index;
    } outside[] = { { Area::V, 10240 }, { Area::V, -1 }, { Area::SM, 195 }, { Area::AC, 4 }, { Area::HC, 6 },
        { Area::AIW, 36 }, { Area::I, 16 }, { Area::L, 64 } };
    for (const auto& o : outside) {
        m->SetCell(o.Where, o.Index, 99);
        m->SetCellBit(o.Where, o.Index, 0, 0);
        EXPECT_EQ(m->Cell(o.Where, o.Index), 0);
    }
    // A word or double word reaching past the last cell is outside as a whole.
    m->SplitWord(Area::V, 10239, 0xABCDu);
    m->SplitDword(Area::SM, 192, 0xABCDEF01u);
    EXPECT_EQ(m->AssembleWord(Area::V, 10239), 0u);
    // L61 to L64 reaches L64, which the list above puts outside.
    EXPECT_EQ(m->AssembleDword(Area::L, 61), 0u);
    for (Area a : { Area::I, Area::Q, Area::M, Area::V, Area::L, Area::S, Area::SM, Area::AC, Area::HC,
             Area::AIW, Area::AQW })
        for (int i = 0; i < CellCount(a); ++i)
            ASSERT_EQ(m->Cell(a, i), 7) << static_cast<int>(a) << " " << i;
}

TEST(BitImage, PacksOnlyEntriesEqualToOneAndExplodes)
{
    BitImage<16> image;
    image.Set(3, 0, 1);
    image.Set(3, 7, 1);
    // The 5 is stored, but Pack counts only entries equal to 1, so bits 0 and 7 alone give 0x81.
    image.Set(3, 2, 5); // not a 1: counts as 0
    EXPECT_EQ(image.Pack(3), 0x81);
    // 0x34 is 00110100; bit 0 is the least significant, so bits 2, 4 and 5 come out as 1.
    image.Explode(4, 0x34);
    const int row[] = { 0, 0, 1, 0, 1, 1, 0, 0 };
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(image.Get(4, b), row[b]);
    // Row 16 and bit 8 lie outside a sixteen-row image of eight-bit rows, so they read as 0.
    image.Set(16, 0, 1);
    image.Set(0, 8, 1);
    EXPECT_EQ(image.Get(16, 0), 0);
    EXPECT_EQ(image.Pack(16), 0);
}

TEST(PointerValue, AddressesAndFollowsAreas)
{
    // The offset sits in the low bits: 10239 is 0x27FF.
    EXPECT_EQ(PointerValue::MakePointer(PointerValue::CodeV, 10239), 0x080027FFu);
    // Timers take twice their number, 74 or 0x4A, and FollowPointer halves it back to 37.
    EXPECT_EQ(PointerValue::MakePointer(PointerValue::CodeT, 2 * 37), 0x0900004Au);
    const Location t37 = PointerValue::FollowPointer(0xF900004Au); // the top nibble is ignored
    EXPECT_EQ(t37.Kind, LocationKind::Timer);
    EXPECT_EQ(t37.Index, 37);
    const Location qb3 = PointerValue::FollowPointer(0x01000003u);
    EXPECT_EQ(qb3.Kind, LocationKind::Cells);
    EXPECT_EQ(qb3.Where, Area::Q);
    EXPECT_EQ(qb3.Index, 3);
    EXPECT_FALSE(qb3.Direct);
    EXPECT_EQ(PointerValue::FollowPointer(0x04000010u).Kind, LocationKind::PointerItself);
}

TEST(ProgramText, RowsAreCutAndEveryWalkEndsAtTheEndRow)
{
    auto program = std::make_unique<ProgramText>();
    program->SetLine(0, std::string(400, 'X'));
    // 400 characters are cut to 249, and any index past the text or below zero reads as a NUL.
    EXPECT_EQ(program->Row(0).Text().size(), 249u);
    EXPECT_EQ(program->Row(0)[249], '\0');
    EXPECT_EQ(program->Row(0)[100000], '\0');
    EXPECT_EQ(program->Row(0)[-3], '\0');

    // No end row at all: rows past 8191 read as the end.
    EXPECT_EQ(program->EndRow(), ProgramText::RowCount);
    EXPECT_TRUE(program->Row(8192).StartsWith("***"));
    EXPECT_TRUE(program->Row(-1).StartsWith("***"));
    EXPECT_FALSE(program->Row(8191).StartsWith("***"));

    // Stale text after the end row is never seen by a walk.
    program->SetLine(5, "LD     I0.0");
    // An end row at 3 hides row 5 from Row, though RawRow still shows its stored text.
    program->SetLine(3, "***");
    EXPECT_TRUE(program->Row(5).StartsWith("***"));
    EXPECT_TRUE(program->RawRow(5).StartsWith("LD"));
    program->SetLine(3, "NOP");
    EXPECT_TRUE(program->Row(5).StartsWith("LD"));

    // A NUL inside the text ends the row.
    program->SetLine(1, std::string("AB\0CD", 5));
    EXPECT_EQ(program->Row(1).Text(), "AB");
}
