#include "EngineFixture.h"

#include "quarel/engine/ProcessImage.h"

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
        // More entries than the table holds; then an empty table for FIFO and LIFO.
        for (const int count : { 7, 0 }) {
            Table(5, { 1, 2, 3, 4, 5, 6, 7 });
            SetCount(count);
            SetVW(300, 999);
            const MemoryImage before = s.Memory;
            Exec({ line });
            if (count == 0 && line[0] == 'A')
                continue;
            EXPECT_TRUE(s.Memory == before) << line << " with " << count << " entries";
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
    const struct {
        const char* Line;
        int Index;
        int Want;
    } cases[] = {
        { "FND= VW200, 20, VW300", 0, 1 },
        { "FND= VW200, 20, VW300", 2, 4 }, // no hit in entries 2 and 3: TL + 1
        { "FND= VW200, 20, VW300", 9, 9 }, // already past TL: unchanged
        { "FND= VW200, 0, VW300", 1, 3 }, // entry TL (the word after the table) is searched too
        { "FND<> VW200, 10, VW300", 0, 1 },
        { "FND< VW200, 15, VW300", 0, 1 }, // the first entry greater than the pattern
        { "FND> VW200, 15, VW300", 1, 3 }, // the first entry smaller than the pattern
        { "FND< VW200, VW206, VW300", 0, 2 }, // the pattern from memory: entry 1
    };
    for (const auto& c : cases) {
        Table(3, { 10, 20, 30, 0 });
        SetVW(300, c.Index);
        Exec({ c.Line });
        EXPECT_EQ(VW(300), c.Want) << c.Line << " from " << c.Index;
    }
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
