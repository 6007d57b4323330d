// The configuration line: its fixed columns both ways, short and foreign files, and files
// written without being cut short; what a configuration change does to the analog inputs.
#include "quarel/files/ConfigurationFile.h"
#include "quarel/files/ConfigurationLine.h"
#include "quarel/state/QuarelState.h"
#include "support/FileWriteFailures.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using quarel::engine::Area;
using quarel::files::ConfigurationCells;
using quarel::files::ConfigurationFile;
using quarel::files::ConfigurationLine;
using quarel::files::SimulatorConfiguration;

namespace {

// Builds the cells ConfigurationLine reads, filled the way ConfigurationFile::Read fills them.
// Each character goes in through unsigned char as 0..255, and every cell past the text keeps -1,
// the mark the file test below finds after a file's last byte. A text longer than the cells is cut
// to their size.
ConfigurationCells CellsOf(const std::string& text)
{
    ConfigurationCells cells;
    cells.fill(-1);
    for (std::size_t k = 0; k < text.size() && k < cells.size(); ++k)
        cells[k] = static_cast<unsigned char>(text[k]);
    return cells;
}

// Makes a folder under the system temporary folder for one test, and removes it with everything in
// it when the test ends.
struct TempFolder {
    std::filesystem::path path;
    TempFolder()
    {
        // The object's address goes into the name, so folders that are alive at the same time in
        // this process get different names.
        path = std::filesystem::temp_directory_path()
            / ("quarel-config-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    // Gives the path of a file in the folder; the file itself is not created.
    std::string File(const char* name) const { return (path / name).string(); }
};

// Reads the whole content of a file byte for byte, since binary mode translates no line ends; a
// file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

TEST(ConfigurationLine, TheInitialConfigurationIs150CharactersInFixedColumns)
{
    // Formats the default configuration. The columns run: Quarel (6), CPU type and address (4
    // each), eight module slots (6 each), four input ranges (7 each), eight more 7-column fields,
    // and a last 4-column field, so 6 + 8 + 48 + 28 + 56 + 4 = 150.
    const std::string line = ConfigurationLine::Format(SimulatorConfiguration {});
    EXPECT_EQ(line,
        "Quarel 214   2     0     0     0     0     0     0     0     0  10000  10000  10000  10000     10   "
        "  10"
        "     10     10     10     10     10     10  50");
    EXPECT_EQ(line.size(), 150u);
}

TEST(ConfigurationLine, FieldsReadBackFromTheirColumns)
{
    SimulatorConfiguration c;
    c.CpuType = 225;
    c.CpuAddress = 126;
    // The slots include -1 and 2316, so both a sign and four digits must fit a slot's six columns
    // and read back.
    c.ModuleSlots = { 21, 238, -1, 35, 32, 0, 2316, 7 };
    c.ModuleInputRanges = { -2500.0f, 20.0f, 500.0f, 10000.0f };
    c.Em235OutputRanges = { 10, 20, 10, 20 };
    c.Em232OutputRanges = { 20, 20, 10, 10 };
    c.SimulationSpeed = 100;
    const std::string line = ConfigurationLine::Format(c);
    ASSERT_EQ(line.size(), 150u);
    EXPECT_EQ(line.substr(62, 14), "  -2500     20"); // a blank before each six-column field
    // Parsing the formatted line gives back the same configuration, field for field.
    EXPECT_EQ(ConfigurationLine::Parse(CellsOf(line)), c);
    EXPECT_TRUE(ConfigurationLine::HasHeader(CellsOf(line)));

    // A fraction is rounded on writing; an exponent is not read, so every value fits again.
    std::string odd = line;
    // Columns 63..68 are the six digits of the first input range, and column 62 stays its blank;
    // 2500.7 there reads as a fraction.
    odd.replace(63, 6, "2500.7");
    // The second range's columns 70..75 get 1e+09; reading stops at the e, so the field gives 1,
    // not a value too wide for six columns.
    odd.replace(70, 6, " 1e+09");
    const SimulatorConfiguration read = ConfigurationLine::Parse(CellsOf(odd));
    EXPECT_FLOAT_EQ(read.ModuleInputRanges[0], 2500.7f);
    EXPECT_FLOAT_EQ(read.ModuleInputRanges[1], 1.0f);
    // When both fields are written again, 2500.7 rounds to 2501 and 1 stands right-aligned in its
    // seven columns.
    EXPECT_EQ(ConfigurationLine::Format(read).substr(62, 14), "   2501      1");
}

TEST(ConfigurationLine, AShortLineGivesZeroForEveryFieldItDoesNotReach)
{
    const std::string full = ConfigurationLine::Format(SimulatorConfiguration {});
    // The 61 characters stop one column before the end of the eighth slot field, which ends at
    // column 61; CellsOf leaves -1 in the cells past the text.
    const SimulatorConfiguration c = ConfigurationLine::Parse(CellsOf(full.substr(0, 61)));
    // The CPU type and address lie in columns 6..13, wholly inside the cut line, so they read as
    // they do in the full line.
    EXPECT_EQ(c.CpuType, 214);
    EXPECT_EQ(c.CpuAddress, 2);
    EXPECT_EQ(c.ModuleSlots[7], 0);
    // Every field from column 62 on lies wholly past the cut and reads as zero, not as its default
    // of 10000 or 10.
    EXPECT_EQ(c.ModuleInputRanges, (std::array<float, 4> {}));
    EXPECT_EQ(c.Em235OutputRanges, (std::array<int, 4> {}));
    EXPECT_EQ(c.Em232OutputRanges, (std::array<int, 4> {}));
    EXPECT_EQ(c.SimulationSpeed, 0);
}

TEST(ConfigurationLine, OnlyTheHeaderWordPassesTheHeaderTest)
{
    // A foreign line with * separators, used to show that HasHeader refuses it and what Parse
    // still reads from it.
    const std::string morvane
        = "Morvane*  1* 50*  1*  0*  1*  0*  1*  0*  0*  0*192*168*  0*  1*192*168*  0*  2$$$";
    EXPECT_FALSE(ConfigurationLine::HasHeader(CellsOf(morvane)));
    // The header test looks at the word alone: a wrong letter after Q fails, a word one letter
    // short fails, and Quarel with nothing after it passes.
    EXPECT_FALSE(ConfigurationLine::HasHeader(CellsOf("Qxxxxx 214")));
    EXPECT_FALSE(ConfigurationLine::HasHeader(CellsOf("Quare")));
    EXPECT_TRUE(ConfigurationLine::HasHeader(CellsOf("Quarel")));
    // Without the test, a foreign line's fields come from whatever stands in the columns.
    const SimulatorConfiguration c = ConfigurationLine::Parse(CellsOf(morvane));
    EXPECT_EQ(c.CpuType, 0); // "  *"
    EXPECT_EQ(c.CpuAddress, 0); // "*  "
}

TEST(ConfigurationFile, ReadsCellsWithEndOfFileMarksAndWritesWithoutCuttingTheFileShort)
{
    TempFolder folder;
    ConfigurationCells cells;
    cells.fill(5);
    // Reading a missing file fails and leaves the cells as they were, so cell 0 still holds the 5
    // filled in above.
    EXPECT_FALSE(ConfigurationFile::Read(folder.File("missing.cfg"), 151, cells));
    EXPECT_EQ(cells[0], 5);

    const std::string path = folder.File("old.cfg");
    {
        std::ofstream out(path, std::ios::binary);
        // Creates an old file of 200 bytes, longer than the 150-character line, to show that Write
        // overwrites only its start.
        out << std::string(200, '#');
    }
    SimulatorConfiguration c;
    c.CpuType = 226;
    const std::string line = ConfigurationLine::Format(c);
    ASSERT_TRUE(ConfigurationFile::Write(path, line));
    // Write replaces the first 150 bytes and keeps bytes 150..199, so 50 old marks stay after the
    // line.
    EXPECT_EQ(ReadAll(path), line + std::string(50, '#'));
    ASSERT_TRUE(ConfigurationFile::Read(path, 150, cells));
    EXPECT_EQ(ConfigurationLine::Parse(cells), c);
    EXPECT_EQ(cells[150], 5); // a read of 150 leaves the last cell alone

    const std::string fresh = folder.File("new.cfg");
    ASSERT_TRUE(ConfigurationFile::Write(fresh, line));
    EXPECT_EQ(ReadAll(fresh), line);
    // Asking for 151 cells from a 150-byte file still succeeds, and the cell past the last byte
    // gets -1.
    ASSERT_TRUE(ConfigurationFile::Read(fresh, 151, cells));
    EXPECT_EQ(cells[149], '0');
    EXPECT_EQ(cells[150], -1);

    EXPECT_FALSE(ConfigurationFile::Write(folder.path.string(), line)); // a folder

    // A write that fails part way leaves the old file, tail and all.
    c.CpuType = 221;
    {
        // While this object lives, writing past 100 bytes fails, so the 150-character line cannot
        // be written whole.
        testsupport::FileSizeLimit full(100);
        EXPECT_FALSE(ConfigurationFile::Write(path, ConfigurationLine::Format(c)));
    }
    EXPECT_EQ(ReadAll(path), line + std::string(50, '#'));
    // Only old.cfg and new.cfg remain: the failed write left no other file behind, and missing.cfg
    // was never created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

// Erasing the configuration, or applying one (Load configuration, Read type of CPU), takes the
// last values of the analog inputs the new station no longer has; every other AIW cell keeps
// what the panel or the plant wrote.
TEST(ConfigurationChange, TheAnalogInputsItTakesAwayRead0)
{
    // Up to two modules; 0 is an empty slot, as in a fresh station.
    struct Station {
        int cpu;
        std::array<int, 2> slots;
    };
    struct Case {
        const char* what;
        Station before;
        std::optional<Station> after; // nothing: the erase command's reset
        std::vector<int> cleared; // AIW byte addresses
    };
    // Each case seeds every AIW word, changes the station, and lists the word addresses that then
    // read 0, in ascending order as the check loop collects them.
    const Case cases[] {
        { "erase: an EM235 of a CPU 224 goes", { 224, { 35 } }, std::nullopt, { 0, 2, 4, 6 } },
        { "erase: nothing analog to take", { 214, { 221 } }, std::nullopt, {} },
        { "the same station again", { 224, { 31, 35 } }, Station { 224, { 31, 35 } }, {} },
        { "the second of two modules goes", { 224, { 31, 35 } }, Station { 224, { 31 } }, { 8, 10, 12, 14 } },
        { "the first goes: the second takes its addresses", { 224, { 31, 35 } }, Station { 224, { 35 } },
            { 8, 10, 12, 14 } },
        { "a CPU 224 XP keeps its own two", { 225, { 31 } }, Station { 225, {} }, { 4, 6, 8, 10 } },
        { "a CPU 224 XP becomes a CPU 224", { 225, {} }, Station { 224, {} }, { 0, 2 } },
        { "a 21X EM231 has three channels", { 214, { 231 } }, Station { 214, {} }, { 0, 2, 4 } },
        { "a CPU 221 uses no slot", { 224, { 31 } }, Station { 221, { 31 } }, { 0, 2, 4, 6 } },
        { "a code of the other family is no module", { 214, { 31 } }, Station { 214, {} }, {} },
    };
    for (const Case& c : cases) {
        // Uses fresh state for each case, so no case sees the cells of another.
        quarel::engine::PlcState plc;
        quarel::state::QuarelState quarel;
        plc.CpuType = c.before.cpu;
        for (std::size_t k = 0; k < c.before.slots.size(); ++k)
            quarel.ModuleSlots.Set(static_cast<int>(k), c.before.slots[k]);
        // Seeds words 0, 2, .., 34 with 100 plus the address, never 0, so any 0 read afterwards
        // was written by the change.
        for (int word = 0; word < 36; word += 2)
            plc.Memory.SetCell(Area::AIW, word, 100 + word);

        if (c.after) {
            SimulatorConfiguration next;
            next.CpuType = c.after->cpu;
            // Slots that are not listed keep SimulatorConfiguration's default of 0, an empty slot,
            // as the initial line above shows.
            for (std::size_t k = 0; k < c.after->slots.size(); ++k)
                next.ModuleSlots[k] = c.after->slots[k];
            quarel::state::ApplyConfiguration(next, plc, quarel);
        } else {
            quarel::state::ResetConfiguration(plc, quarel);
        }

        std::vector<int> cleared;
        for (int word = 0; word < 36; word += 2) {
            const int value = plc.Memory.Cell(Area::AIW, word);
            // A zero marks a cleared word; every other word must still hold exactly its seed.
            if (value == 0)
                cleared.push_back(word);
            else
                EXPECT_EQ(value, 100 + word) << c.what << ": AIW" << word;
        }
        // The addresses were gathered in ascending order, which matches the order the cases list
        // them in.
        EXPECT_EQ(cleared, c.cleared) << c.what;
    }
}
