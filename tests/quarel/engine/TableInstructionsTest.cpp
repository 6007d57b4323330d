#include "EngineFixture.h"

#include "quarel/engine/state/ProcessImage.h"

namespace enginetest {
namespace {

class TableInstructionsTest : public EngineTest {
protected:
    void SetUp() override
    {
        SetCpu(224);
        s.LogicStack[0] = 1;
    }

    int VW(int n) const { return static_cast<int>(s.Memory.AssembleWord(Area::V, n)); }
    void SetVW(int n, int value) { s.Memory.SplitWord(Area::V, n, static_cast<std::uint32_t>(value)); }

    // A table at VW200: TL, EC, then the entries.
    void Table(int length, std::vector<int> words)
    {
        SetVW(200, length);
        SetVW(202, static_cast<int>(words.size()));
        for (std::size_t k = 0; k < words.size(); ++k)
            SetVW(204 + 2 * static_cast<int>(k), words[k]);
    }
    void SetCount(int count) { SetVW(202, count); }

    std::vector<int> Words(int from, int count) const
    {
        std::vector<int> words;
        for (int i = 0; i < count; ++i)
            words.push_back(VW(from + 2 * i));
        return words;
    }
};

TEST_F(TableInstructionsTest, AddUntilFullThenTakeEverythingBack)
{
    SetVW(200, 3);
    SetVW(202, 0);
    Exec({ "ATT 11, VW200", "ATT 22, VW200", "ATT 33, VW200", "ATT 44, VW200" });
    EXPECT_EQ(Words(200, 6), (std::vector<int> { 3, 3, 11, 22, 33, 0 }));

    Exec({ "FIFO VW200, VW300", "LIFO VW200, VW302", "FIFO VW200, VW304", "FIFO VW200, VW306" });
    EXPECT_EQ(Words(300, 4), (std::vector<int> { 11, 33, 22, 0 }));
    EXPECT_EQ(VW(202), 0);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(TableInstructionsTest, FirstAndLastOut)
{
    // FIFO moves the word after the last entry down too; LIFO leaves the entry where it was.
    Table(4, { 10, 20, 30, 77 });
    SetCount(3);
    Exec({ "FIFO VW200, VW300" });
    EXPECT_EQ(VW(300), 10);
    EXPECT_EQ(Words(202, 4), (std::vector<int> { 2, 20, 30, 77 }));

    Table(4, { 10, 20, 30 });
    Exec({ "LIFO VW200, VW300" });
    EXPECT_EQ(VW(300), 30);
    EXPECT_EQ(Words(202, 4), (std::vector<int> { 2, 10, 20, 30 }));

    Table(4, { 10, 20 });
    s.Memory.SetCell(Area::AC, 0, -1);
    Exec({ "FIFO VW200, AC0" });
    EXPECT_EQ(s.Memory.Cell(Area::AC, 0), 10);
    EXPECT_EQ(Words(202, 2), (std::vector<int> { 1, 20 }));
}

TEST_F(TableInstructionsTest, TablesThatCannotTakeOrGiveAreLeftAlone)
{
    const char* lines[] = { "ATT 5, VW200", "FIFO VW200, VW300", "LIFO VW200, VW300" };
    for (const char* line : lines) {
        // More entries than the table holds; then an empty table for FIFO and LIFO. ATT reports
        // the full table in SM1.4, FIFO and LIFO the empty one in SM1.5; FIFO and LIFO leave
        // SM1.5 as it was for a table holding more entries than its length.
        for (const int count : { 7, 0 }) {
            Table(5, { 1, 2, 3, 4, 5, 6, 7 });
            SetCount(count);
            SetVW(300, 999);
            s.Memory.SetCell(Area::SM, 1, 0);
            MemoryImage want = s.Memory;
            Exec({ line });
            if (count == 0 && line[0] == 'A')
                continue;
            if (line[0] == 'A')
                want.SetCell(Area::SM, 1, 0x10);
            else if (count == 0)
                want.SetCell(Area::SM, 1, 0x20);
            EXPECT_TRUE(s.Memory == want) << line << " with " << count << " entries";
        }
    }
    // A table length above 99 counts as 99.
    Table(500, {});
    SetCount(99);
    Exec({ "ATT 5, VW200" });
    EXPECT_EQ(VW(202), 99);
    EXPECT_EQ(VW(204 + 2 * 99), 0);
}

TEST_F(TableInstructionsTest, FindTheFirstEntryInRelationToThePattern)
{
    // TL = 3, EC = 3, entries 10, 20, 30, and 0 in the word after them. The search covers the
    // entries in use and gives EC when none is a hit.
    const struct {
        const char* Line;
        int Index;
        int Want;
    } cases[] = {
        { "FND= VW200, 20, VW300", 0, 1 }, { "FND= VW200, 20, VW300", 2, 3 }, // no hit in entry 2: EC
        { "FND= VW200, 20, VW300", 9, 3 }, // already past the entries: EC
        { "FND= VW200, 0, VW300", 1, 3 }, // the word after the entries is not searched
        { "FND<> VW200, 10, VW300", 0, 1 },
        { "FND< VW200, 15, VW300", 0, 1 }, // the first entry greater than the pattern
        { "FND> VW200, 15, VW300", 1, 3 }, // no entry from 1 on is smaller than the pattern
        { "FND< VW200, VW206, VW300", 0, 2 }, // the pattern from memory: entry 1
    };
    for (const auto& c : cases) {
        Table(3, { 10, 20, 30 });
        SetVW(210, 0);
        SetVW(300, c.Index);
        Exec({ c.Line });
        EXPECT_EQ(VW(300), c.Want) << c.Line << " from " << c.Index;
    }
}

// ATT writes SM1.4 and FIFO and LIFO SM1.5 each time they act on a table: 1 when they
// refuse a full or an empty table, 0 when they add or take an entry. The other bits of SMB1 stay.
TEST_F(TableInstructionsTest, FullAndEmptyTablesAreReported)
{
    // FIFO on an empty table, then a FIFO that takes an entry: SM1.5 set, then cleared.
    Table(3, {});
    SetVW(300, 999);
    s.Memory.SetCell(Area::SM, 1, 0);
    Exec({ "FIFO VW200, VW300" });
    EXPECT_EQ(Sm(1), 0x20);
    EXPECT_EQ(VW(300), 999);
    Exec({ "ATT 11, VW200" });
    EXPECT_EQ(Sm(1), 0x20);
    Exec({ "FIFO VW200, VW300" });
    EXPECT_EQ(Sm(1), 0x00);
    EXPECT_EQ(VW(300), 11);

    // The same with LIFO.
    s.Memory.SetCell(Area::SM, 1, 0xCF);
    Exec({ "LIFO VW200, VW300" });
    EXPECT_EQ(Sm(1), 0xEF);
    Exec({ "ATT 22, VW200", "LIFO VW200, VW300" });
    EXPECT_EQ(Sm(1), 0xCF);
    EXPECT_EQ(VW(300), 22);

    // ATT on a full table, then an ATT that adds: SM1.4 set, then cleared.
    Table(2, { 1, 2 });
    s.Memory.SetCell(Area::SM, 1, 0);
    Exec({ "ATT 3, VW200" });
    EXPECT_EQ(Sm(1), 0x10);
    EXPECT_EQ(Words(200, 5), (std::vector<int> { 2, 2, 1, 2, 0 }));
    Exec({ "FIFO VW200, VW300" });
    EXPECT_EQ(Sm(1), 0x10);
    Exec({ "ATT 3, VW200" });
    EXPECT_EQ(Sm(1), 0x00);
    EXPECT_EQ(Words(200, 4), (std::vector<int> { 2, 2, 2, 3 }));

    const struct {
        int Length;
        int Count;
        const char* Line;
        int Smb1Before;
        int WantSmb1;
    } cases[] = {
        { 500, 99, "ATT 5, VW200", 0, 0x10 }, // a length above 99 counts as 99
        { 500, 98, "ATT 5, VW200", 0x10, 0 },
        { 5, 7, "ATT 5, VW200", 0xEF, 0xFF }, // more entries than the length: full
        { 0, 0, "ATT 5, VW200", 0, 0x10 },
        { 5, 7, "FIFO VW200, VW300", 0x20, 0x20 }, // refused, SM1.5 as it was
        { 5, 7, "FIFO VW200, VW300", 0x00, 0x00 },
        { 5, 7, "LIFO VW200, VW300", 0x20, 0x20 },
        { 5, 7, "LIFO VW200, VW300", 0xDF, 0xDF },
        { 0, 0, "FIFO VW200, VW300", 0xDF, 0xFF },
        { 0, 0, "LIFO VW200, VW300", 0, 0x20 },
        { 5, 1, "FIFO VW200, VW300", 0xFF, 0xDF },
        { 5, 5, "LIFO VW200, VW300", 0x20, 0 },
        // FIFO, LIFO and ATT report nothing else, and FND and FILL report nothing.
        { 5, 5, "ATT 5, VW200", 0x20, 0x30 },
        { 5, 0, "FIFO VW200, VW300", 0x10, 0x30 },
        { 5, 0, "FND= VW200, 5, VW300", 0x30, 0x30 },
        { 5, 0, "FILL 5, VW300, 2", 0xFF, 0xFF },
    };
    for (const auto& c : cases) {
        Table(c.Length, { 1, 2, 3, 4, 5, 6, 7 });
        SetCount(c.Count);
        s.Memory.SetCell(Area::SM, 1, c.Smb1Before);
        Exec({ c.Line });
        EXPECT_EQ(Sm(1), c.WantSmb1) << c.Line << " TL " << c.Length << " EC " << c.Count;
    }

    // Disabled, or without a table to work on, nothing is written.
    Table(3, {});
    s.Memory.SetCell(Area::SM, 1, 0);
    s.LogicStack[0] = 0;
    Exec({ "ATT 5, VW200", "FIFO VW200, VW300" });
    EXPECT_EQ(Sm(1), 0);
    s.LogicStack[0] = 1;
    Exec({ "ATT 5, T5", "FIFO AC1, VW0", "LIFO 3, VW0" });
    EXPECT_EQ(Sm(1), 0);
    EXPECT_TRUE(host.Boxes.empty());
}

// FND searches the EC entries in use, from INDX while i < EC, and gives EC when none is a
// hit; TL plays no part.
TEST_F(TableInstructionsTest, FindSearchesTheEntriesInUse)
{
    const struct {
        const char* Line;
        int Length;
        int Count;
        int Index;
        int Want;
    } cases[] = {
        // The table's words: 10, 20, 30, then 20 and 40 in entries no longer in use.
        { "FND= VW200, 20, VW300", 5, 3, 2, 3 }, // no hit: EC
        { "FND= VW200, 40, VW300", 5, 3, 0, 3 }, // a stale entry equal to the pattern is not found
        { "FND= VW200, 20, VW300", 5, 3, 10, 3 }, // INDX past EC
        { "FND= VW200, 20, VW300", 5, 3, 3, 3 }, // INDX at EC
        { "FND= VW200, 20, VW300", 5, 4, 2, 3 }, // in use again: found
        { "FND= VW200, 20, VW300", 5, 0, 0, 0 }, // an empty table
        { "FND= VW200, 20, VW300", 1, 2, 0, 1 }, // EC above TL: the entries in use count
        { "FND= VW200, 30, VW300", 0, 3, 0, 2 }, // TL 0
        { "FND<> VW200, 10, VW300", 5, 1, 0, 1 },
        { "FND< VW200, 30, VW300", 5, 3, 0, 3 },
        { "FND> VW200, 10, VW300", 5, 3, 0, 3 },
        { "FND< VW200, 30, VW300", 5, 5, 0, 4 },
        { "FND> VW200, 15, VW300", 5, 5, 0, 0 },
    };
    for (const auto& c : cases) {
        Table(c.Length, { 10, 20, 30, 20, 40 });
        SetCount(c.Count);
        SetVW(300, c.Index);
        Exec({ c.Line });
        EXPECT_EQ(VW(300), c.Want) << c.Line << " TL " << c.Length << " EC " << c.Count << " from "
                                   << c.Index;
    }

    // EC is an unsigned word: 40000 entries, the hit in entry 5.
    Table(3, { 1, 2, 3, 4, 5, 6 });
    SetCount(40000);
    SetVW(300, 0);
    Exec({ "FND= VW200, 6, VW300" });
    EXPECT_EQ(VW(300), 5);
    // A table at the end of V: the entries past the area read 0, and the search ends at EC.
    SetVW(10234, 3);
    SetVW(10236, 2);
    SetVW(10238, 7);
    SetVW(300, 0);
    Exec({ "FND= VW10234, 9, VW300" });
    EXPECT_EQ(VW(300), 2);
    EXPECT_TRUE(host.Boxes.empty());
}

// FND reads its pattern and its index as written, whatever the pattern's form: a 16#
// pattern ends at its comma, and INDX is read two columns after the line's second comma.
TEST_F(TableInstructionsTest, FindReadsItsPatternAndIndexAsWritten)
{
    // The table at VW400: TL 5, EC 4, entries 5, 16#1020, 7, 16#20; VD0 points to VW100.
    const auto setTable = [&] {
        SetVW(400, 5);
        SetVW(402, 4);
        SetVW(404, 5);
        SetVW(406, 0x1020);
        SetVW(408, 7);
        SetVW(410, 0x20);
        s.Memory.SplitDword(Area::V, 0, 0x08000064); // &VB100
        SetVW(100, 0x1020);
    };
    const struct {
        const char* Line;
        int Want; // at VW60
        int Index = 0; // VW60 before
    } cases[] = {
        { "FND= VW400, 16#1020, VW60", 1 },
        { "FND= VW400, 16#20, VW60", 3 },
        { "FND= VW400, 16#7, VW60", 2 },
        { "FND= VW400, 16#abcd, VW60", 4 }, // EC: no hit
        { "FND<> VW400, 16#5, VW60", 1 },
        { "FND< VW400, 16#1000, VW60", 1 },
        { "FND> VW400, 16#8, VW60", 2, 1 }, // from entry 1 on: 7
        { "FND= VW400, 2#1000000100000, VW60", 1 },
        { "FND= VW400, 2#111, VW60", 2 },
        { "FND<> VW400, 2#101, VW60", 1 },
        { "FND= VW400, *VD0, VW60", 1 }, // VD0 points to VW100, which holds 16#1020
        { "FND= VW400, *AC1, VW60", 3 }, // AC1 points to VW104, which holds 16#20
        { "FND= VW400, 4128, VW60", 1 },
        { "FND= VW400, VW104, VW60", 3 },
        { "FND= VW400, 16#1020, VW60 // a note, with a comma", 1 },
    };
    for (const auto& c : cases) {
        setTable();
        SetVW(412, 0xABCD); // past the entries in use
        s.Memory.SetCell(Area::AC, 1, 0x08000068); // &VB104
        SetVW(104, 0x20);
        SetVW(60, c.Index);
        MemoryImage want = s.Memory;
        want.SplitWord(Area::V, 60, static_cast<std::uint32_t>(c.Want));
        // A line before it leaves the column for a third operand elsewhere.
        Exec({ "MOVW VW10, VW12", c.Line });
        EXPECT_TRUE(s.Memory == want) << c.Line << ": VW60 = " << VW(60);
        EXPECT_TRUE(host.Boxes.empty()) << c.Line;
    }

    // INDX in an accumulator, through a pointer, and in another area; the index read as given.
    const struct {
        const char* Line;
        int Cells; // where the index lands: 0 AC0, 1 VW60, 2 MW4
        int Want;
    } indexes[] = {
        { "FND= VW400, 16#1020, AC0", 0, 1 },
        { "FND= VW400, 16#1020, *VD4", 1, 1 },
        { "FND= VW400, 2#111, MW4", 2, 2 },
        { "FND= VW400, *VD0, *VD4", 1, 1 },
    };
    for (const auto& c : indexes) {
        setTable();
        s.Memory.SplitDword(Area::V, 4, 0x0800003C); // &VB60
        s.Memory.SetCell(Area::AC, 0, 0);
        SetVW(60, 0);
        s.Memory.SplitWord(Area::M, 4, 0);
        Exec({ c.Line });
        const int got = c.Cells == 0 ? s.Memory.Cell(Area::AC, 0)
            : c.Cells == 1           ? VW(60)
                                     : static_cast<int>(s.Memory.AssembleWord(Area::M, 4));
        EXPECT_EQ(got, c.Want) << c.Line;
    }

    // FILL's count keeps its rule: a 16# count ends only at the end of the text.
    SetVW(200, 0x5555);
    SetVW(202, 0x5555);
    Exec({ "FILL 0, VW200, 16#1" });
    EXPECT_EQ(Words(200, 2), (std::vector<int> { 0, 0x5555 }));
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(TableInstructionsTest, FillWritesUpTo255Words)
{
    for (int i = 0; i < 700; ++i)
        s.Memory.SetCell(Area::V, i, 0x55);
    Exec({ "FILL 0, VW100, 10" });
    EXPECT_EQ(Words(98, 12), (std::vector<int> { 0x5555, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x5555 }));
    Exec({ "FILL 7, VW100, 300" });
    EXPECT_EQ(Words(606, 3), (std::vector<int> { 7, 7, 0x5555 }));
    // One timer per word.
    Exec({ "FILL +9, T10, 3" });
    for (int t = 9; t <= 13; ++t)
        EXPECT_EQ(s.Timers.Get(t).Current, t >= 10 && t <= 12 ? 9 : 0) << t;
}

TEST_F(TableInstructionsTest, TableInMarkersKeepsTheBitsInStep)
{
    s.Memory.SplitWord(Area::M, 0, 3);
    s.Memory.SplitWord(Area::M, 2, 2);
    s.Memory.SplitWord(Area::M, 4, 0x0102);
    s.Memory.SplitWord(Area::M, 6, 0x8040);
    for (int b = 0; b < 8; ++b)
        ProcessImage::RefreshMarkerBits(s, b);
    Exec({ "FIFO MW0, VW300" });
    EXPECT_EQ(VW(300), 0x0102);
    for (int byte = 2; byte < 8; ++byte)
        for (int bit = 0; bit < 8; ++bit)
            EXPECT_EQ(M(byte, bit), s.Memory.CellBit(Area::M, byte, bit)) << byte << "." << bit;
    EXPECT_EQ(s.Memory.Cell(Area::M, 4), 0x80);
}

TEST_F(TableInstructionsTest, NoTableInTimersAccumulatorsOrConstants)
{
    s.Timers.Find(5)->Current = 3;
    s.Memory.SetCell(Area::AC, 1, 3);
    const MemoryImage before = s.Memory;
    Exec({ "ATT 5, T5", "FIFO AC1, VW0", "LIFO 3, VW0", "FND= T5, 0, VW0" });
    EXPECT_TRUE(s.Memory == before);
    EXPECT_EQ(s.Timers.Get(5).Current, 3);
    EXPECT_EQ(s.Timers.Get(6).Current, 0);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(TableInstructionsTest, DisabledTablesDoNothing)
{
    Table(3, { 1 });
    const MemoryImage before = s.Memory;
    s.LogicStack[0] = 0;
    Exec({ "ATT 5, VW200", "FIFO VW200, VW300", "FILL 1, VW0, 20", "FND= VW200, 1, VW300" });
    EXPECT_TRUE(s.Memory == before);
    EXPECT_TRUE(host.Boxes.empty());
}

} // namespace
} // namespace enginetest
