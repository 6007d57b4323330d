// The DB1 reader: its rows, the first-blank rule and the values it puts into V memory.
#include "quarel/files/Db1Reader.h"

#include "quarel/engine/memory/RealBcd.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using quarel::engine::Area;
using quarel::engine::MemoryImage;
using quarel::files::DataBlockText;
using quarel::files::Db1LoadResult;
using quarel::files::Db1Reader;

namespace {

// Every non-zero V cell.
std::map<int, int> NonZero(const MemoryImage& memory)
{
    std::map<int, int> cells;
    // Scans cells 0..10239; the VW10239 case below keeps only its high byte because cell 10240
    // would lie past the area.
    for (int n = 0; n < 10240; ++n)
        if (memory.Cell(Area::V, n) != 0)
            cells[n] = memory.Cell(Area::V, n);
    // Zero cells are left out, so the expected maps list only the cells a load made non-zero.
    return cells;
}

// Holds what one load leaves: the rows it keeps as text, the V memory it filled, and its result
// with the line count and cut flag.
struct Loaded {
    DataBlockText rows;
    MemoryImage memory;
    Db1LoadResult result;
};

// With fromFile true the text is read as a file, with false as pasted text; the tests below show
// that only a file applies the // comment rule.
Loaded Load(const std::string& text, bool fromFile = true)
{
    Loaded l;
    l.memory.SetCell(Area::V, 5000, 77); // every load clears V first
    l.result = Db1Reader::ReadDb1Text(text, fromFile, l.rows, l.memory);
    return l;
}

struct ValueCase {
    const char* line;
    std::map<int, int> cells;
};

} // namespace

TEST(Db1Reader, EachRowKindStoresItsValuesIntoVMemory)
{
    // Values are stored high byte first: VW0 1000 gives 3 and 232 since 1000 = 3 * 256 + 232, and
    // VD0 70000 gives 0, 1, 0x11, 0x70 since 70000 = 0x11170. A value with a point or exponent is
    // stored as a 4-byte IEEE real, so 3.5 becomes 40 60 00 00. A byte cell keeps the low byte:
    // 300 - 256 = 44, and 99999999999 = 10^11 - 1 with 10^11 a multiple of 256, so it gives 255.
    // For VW0 16#12345, the first four digits, 1234, are stored.
    const ValueCase cases[] = {
        { "VB0    1, 2, 3", { { 0, 1 }, { 1, 2 }, { 2, 3 } } },
        { "VB0 10", {} }, // the first-blank rule takes the value away
        { "VB100  16#FF", { { 100, 255 } } },
        { "VB1000 5", { { 1000, 5 } } },
        { "VB0    300, -2", { { 0, 44 }, { 1, 254 } } }, // byte cells keep the low byte
        { "VB0    16#10 16#20 7", { { 0, 16 }, { 1, 32 }, { 2, 7 } } },
        { "VB0    99999999999", { { 0, 255 } } },
        { "VW0    1000", { { 0, 3 }, { 1, 232 } } },
        { "VW2    -5", { { 2, 0xFF }, { 3, 0xFB } } }, // reads back as -5
        { "VW0    16#1234", { { 0, 18 }, { 1, 52 } } },
        { "VW0    300", { { 0, 1 }, { 1, 44 } } }, // three hex digits: 12C
        { "VW0    16#12345", { { 0, 0x12 }, { 1, 0x34 } } },
        { "VW0    200, 1000", { { 1, 200 }, { 2, 3 }, { 3, 232 } } },
        { "VD4    3.5", { { 4, 64 }, { 5, 96 } } },
        { "VD8    -1.0", { { 8, 0xBF }, { 9, 0x80 } } },
        { "VD0    70000", { { 1, 1 }, { 2, 0x11 }, { 3, 0x70 } } },
        { "VD0    16#123", { { 2, 1 }, { 3, 0x23 } } },
        { "VD0    16#12345678", { { 0, 0x12 }, { 1, 0x34 }, { 2, 0x56 }, { 3, 0x78 } } },
        { "VD0    2.5E2", { { 0, 0x43 }, { 1, 0x7A } } }, // 250.0
        { "VD0    -7", { { 0, 0xFF }, { 1, 0xFF }, { 2, 0xFF }, { 3, 0xF9 } } },
        { "VB20   'AB'", { { 20, 65 }, { 21, 66 } } },
        { "VB20   'AB', 'CD'", { { 20, 65 }, { 21, 66 }, { 22, 67 }, { 23, 68 } } },
        { "VB20   'A''B'", { { 20, 65 }, { 21, 66 } } }, // a doubled quote drops both
        { "VB20   '\xC3\xA9\xE2\x82\xAC'", { { 20, 0xE9 }, { 21, 0x80 } } }, // é and € in code page 1252
        { "B5     7", { { 5, 7 } } },
        { "W6     1000", { { 6, 3 }, { 7, 232 } } },
        { "D8     3.5", { { 8, 64 }, { 9, 96 } } },
        { "DATA_BLOCK DB1", {} },
        { "BEGIN", {} },
        { "END_DATA_BLOCK", {} },
        { "DB1", {} },
        { "VX0    5", {} },
        { "VW10239 1000", { { 10239, 3 } } }, // the low byte would lie past the area
        { "VB10238 'ABCD'", { { 10238, 65 }, { 10239, 66 } } },
        { "VB99999999999 1", {} },
    };
    // Each case loads on its own, so none of a case's cells come from an earlier case.
    for (const ValueCase& c : cases) {
        const Loaded l = Load(std::string(c.line) + "\r\n");
        EXPECT_EQ(NonZero(l.memory), c.cells) << c.line;
        // Header words, unknown sizes and lines past the area still count as one line each.
        EXPECT_EQ(l.result.LineCount, 1) << c.line;
    }
}

TEST(Db1Reader, RowsKeepTheLinesAsTheFirstBlankRuleLeavesThem)
{
    // Seven lines: a header, an empty line, then five value lines; one of them starts with blanks
    // and a tab, and the last has no line end.
    const Loaded l
        = Load("DATA_BLOCK DB1\r\n\r\n  \tVB0    1, 2, 3\r\nVB1000 5\r\nVB0 10\r\nVB100  7 // the end\r\n"
               "VW4    9");
    // In the kept rows the empty line is gone, leading white space is dropped, the blanks after
    // VB0 shrink to one, VB1000's single blank becomes a TAB, VB0 10 loses its value, and the
    // comment is cut after its blank; MEND follows the last row.
    const std::vector<std::string> expected { "DATA_BLOCK DB1", "VB0 1, 2, 3", "VB1000\t5", "VB0", "VB100 7 ",
        "VW4 9", "MEND" };
    for (int r = 0; r < static_cast<int>(expected.size()); ++r)
        EXPECT_EQ(l.rows.Row(r), expected[static_cast<std::size_t>(r)]) << r;
    // A row past MEND reads empty.
    EXPECT_EQ(l.rows.Row(7), "");
    // Six lines are counted, because the empty line is neither a row nor a line.
    EXPECT_EQ(l.result.LineCount, 6);
    // V5000 held 77 before the load and no line here writes it, so the load cleared V.
    EXPECT_EQ(l.memory.Cell(Area::V, 5000), 0);
}

TEST(Db1Reader, ALastLineWithoutItsEndIsALine)
{
    for (bool fromFile : { true, false }) {
        SCOPED_TRACE(fromFile);
        // The last line has no CR LF, yet it is loaded and MEND still follows it.
        const Loaded l = Load("VB0    1, 2\r\nVW10   1000", fromFile);
        EXPECT_EQ(l.rows.Row(1), "VW10 1000");
        EXPECT_EQ(l.rows.Row(2), "MEND");
        // VW10 1000 stores 3 and 232 at V10 and V11, which shows that the unended line's value
        // went in.
        EXPECT_EQ(NonZero(l.memory), (std::map<int, int> { { 0, 1 }, { 1, 2 }, { 10, 3 }, { 11, 232 } }));
        EXPECT_EQ(Load("VB7    9", fromFile).rows.Row(0), "VB7 9");
    }
    // A file's comment that runs to the end of the text ends its line there.
    const Loaded commented = Load("VB0    7 // the end", true);
    // The comment is cut after its blank, just as on a line that has an end.
    EXPECT_EQ(commented.rows.Row(0), "VB0 7 ");
    EXPECT_EQ(commented.rows.Row(1), "MEND");
    EXPECT_EQ(NonZero(commented.memory), (std::map<int, int> { { 0, 7 } }));
}

TEST(Db1Reader, EveryLineEndReadsAsCrLfDoesAndCtrlZOrNulEndsTheText)
{
    using namespace std::string_literals;
    // The reference text uses CR LF; each variant must give the same cells, the same count and the
    // same first four rows, which are three lines and MEND.
    const std::string crLf = "DATA_BLOCK DB1\r\nVB0    1, 2 // two\r\nVW4    -5\r\n";
    // The variants use bare LF, bare CR, and CR LF followed by Ctrl-Z or NUL marks; whatever
    // follows a final mark, even a blank line or tabs, changes nothing. The s suffix keeps the
    // embedded NULs as part of the string.
    const std::string variants[] = {
        "DATA_BLOCK DB1\nVB0    1, 2 // two\nVW4    -5\n",
        "DATA_BLOCK DB1\rVB0    1, 2 // two\rVW4    -5\r",
        crLf + "\x1A",
        crLf + "\x1A \r\n\0\x1A"s,
        crLf + "\x1A\t\x1A\t\r\n",
        crLf + "\0\0\0"s,
    };
    for (bool fromFile : { true, false }) {
        // The expected result comes from the CR LF text with the same fromFile, so file reads and
        // pastes are each compared only with their own kind.
        const Loaded expected = Load(crLf, fromFile);
        for (const std::string& text : variants) {
            const Loaded got = Load(text, fromFile);
            EXPECT_EQ(NonZero(got.memory), NonZero(expected.memory)) << fromFile << " " << text;
            EXPECT_EQ(got.result.LineCount, expected.result.LineCount) << fromFile << " " << text;
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(got.rows.Row(r), expected.rows.Row(r)) << fromFile << " row " << r << " " << text;
        }
    }
}

// An old end-of-file mark inside the text is a character of its line: the lines after it load.
TEST(Db1Reader, ACtrlZOrNulWithLinesAfterItIsACharacterOfItsLine)
{
    using namespace std::string_literals;
    // Places a mark inside a comment, or a Ctrl-Z or NUL inside a quoted text, with a second line
    // after each.
    const std::string texts[] = {
        "VB0    1 // two \x1A marks\r\nVW4    1000\r\n",
        "VB0    'A\x1A'\r\nVW4    1000\r\n",
        "VB0    'A\0'\r\nVW4    1000\r\n"s,
    };
    for (bool fromFile : { true, false }) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(fromFile ? "file: " + text : "paste: " + text);
            const Loaded l = Load(text, fromFile);
            // Both lines are counted, so the mark did not end the text.
            EXPECT_EQ(l.result.LineCount, 2);
            EXPECT_EQ(l.rows.Row(1), "VW4 1000");
            // 232 is the low byte of VW4 1000 (1000 = 3 * 256 + 232), stored at V5 by the second
            // line.
            EXPECT_EQ(l.memory.Cell(Area::V, 5), 232);
        }
    }
    // In a text the mark is a character like any other.
    EXPECT_EQ(NonZero(Load("VB0    'A\x1A'\r\nVW4    1000\r\n").memory),
        (std::map<int, int> { { 0, 'A' }, { 1, 0x1A }, { 4, 3 }, { 5, 232 } }));
}

TEST(Db1Reader, PastedTextHasNoCommentRule)
{
    // Loads the same two lines as a file and as a paste: the file cuts the comment, while the
    // paste keeps it in the row.
    const std::string text = "VB0    7 // x\r\nVB3    4/2\r\n";
    const Loaded file = Load(text, true);
    const Loaded pasted = Load(text, false);
    EXPECT_EQ(file.rows.Row(0), "VB0 7 ");
    EXPECT_EQ(pasted.rows.Row(0), "VB0 7 // x");
    // Both give 7 at V0 and 4 at V3, and the /2 after the 4 leaves no non-zero cell.
    EXPECT_EQ(NonZero(file.memory), (std::map<int, int> { { 0, 7 }, { 3, 4 } }));
    EXPECT_EQ(NonZero(pasted.memory), (std::map<int, int> { { 0, 7 }, { 3, 4 } }));
    // Every blank opens a value: the words of a pasted comment write zeros after the 7.
    const Loaded late = Load("VB1    5\r\nVB0    7 // x\r\n", false);
    // In the paste, the 5 that the first line stored at V1 is gone after the second line loads.
    EXPECT_EQ(NonZero(late.memory), (std::map<int, int> { { 0, 7 } }));
}

TEST(Db1Reader, ATrailingBlankStoresZeroIntoTheNextCells)
{
    // VB2 9 is written first, then the blank after VW0's 5 stores zero into the cells that follow,
    // V2 among them.
    EXPECT_EQ(NonZero(Load("VB2    9\r\nVW0    5 \r\n").memory), (std::map<int, int> { { 1, 5 } }));
    // In the other order the 9 is written last and stays.
    EXPECT_EQ(NonZero(Load("VW0    5 \r\nVB2    9\r\n").memory), (std::map<int, int> { { 1, 5 }, { 2, 9 } }));
}

TEST(Db1Reader, AnEmptyTextClearsVAndLeavesOnlyMend)
{
    const Loaded l = Load("");
    // An empty text still gets MEND as its first row and counts no line.
    EXPECT_EQ(l.rows.Row(0), "MEND");
    EXPECT_EQ(l.result.LineCount, 0);
    EXPECT_TRUE(NonZero(l.memory).empty());
}

TEST(Db1Reader, ALongTextIsCutSoThatMendFitsAndLongLinesKeep511Characters)
{
    std::string text;
    // Builds 10300 lines setting VB0..VB99 to 1, more lines than the load keeps.
    for (int k = 0; k < 10300; ++k)
        text += "VB" + std::to_string(k % 100) + "    1\r\n";
    const Loaded l = Load(text);
    // Cut is set, the count stops at 10239, and MEND takes row 10239, the row right after the last
    // one kept.
    EXPECT_TRUE(l.result.Cut);
    EXPECT_EQ(l.result.LineCount, 10239);
    EXPECT_EQ(l.rows.Row(10239), "MEND");

    // One line with a 600-digit value: its row keeps the first 511 characters, and this does not
    // count as a cut.
    const Loaded wide = Load("VB1000 " + std::string(600, '1') + "\r\n");
    EXPECT_EQ(wide.rows.Row(0).size(), 511u);
    EXPECT_EQ(wide.memory.Cell(Area::V, 1000), 255); // a huge number keeps its low byte
    EXPECT_FALSE(wide.result.Cut);
}

TEST(Db1Reader, APasteHoldsDataWhenOneOfItsLinesNamesAnAddress)
{
    // Each pair holds a pasted text and whether PasteHoldsDataLine should find a line in it that
    // names an address.
    const std::pair<std::string, bool> cases[] = {
        { "VB0    1, 2, 3", true },
        { "VW10   1000", true },
        { "VD4    3.5", true },
        { "B7     5", true },
        { "VB1000 5", true }, // the blank at column 6 becomes a TAB
        { "VB0", true },
        { "DATA_BLOCK DB1\r\nBEGIN\r\nVB0    7\r\nEND_DATA_BLOCK", true },
        // A program, prose and stray bytes name no address.
        { "NETWORK 1\r\nLD     SM0.0\r\n=      Q0.0\r\nMEND\r\n", false },
        { "DTCH   10\r\nBMB    VB0, VB10, 4\r\nDECW   VW0\r\nWDR", false },
        { "Dear student,\r\nBelow are the values.\r\nWith thanks", false },
        { "\x01\xFF\x7F\x80 ~~ \x1B[0m", false },
        { "VBx    5\r\nV0     5\r\nVB1a   5", false },
        // A B, W or D with no address after it.
        { "VB", false },
        { "VW =", false },
        { "D\t5", false },
        { "DATA_BLOCK DB1\r\nBEGIN\r\nEND_DATA_BLOCK", false },
        { "E/S 0 0 0", false },
        { "", false },
    };
    // Each text goes alone through PasteHoldsDataLine; no rows or memory are involved.
    for (const auto& [text, holds] : cases)
        EXPECT_EQ(Db1Reader::PasteHoldsDataLine(text), holds) << text;
}
