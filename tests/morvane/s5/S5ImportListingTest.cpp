/*
 * Tests the S5 import through a scripted host, then the block-file helpers and the listing on
 * their own. ImportS5Program takes the host and the store, plus the last path and a flag that it
 * updates on success. Through the host it asks for a file, may ask whether to replace the program,
 * reads the bytes, finds the block header, loads the code and shows a listing. The scripted host
 * records each call, so a test can see which steps ran and in what order. A final randomized round
 * drives header search, loading, listing and scans together so the build's sanitizers can catch
 * out-of-bounds access.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "S5Fixtures.h"
#include "morvane/s5/S5BlockFile.h"
#include "morvane/s5/S5Import.h"
#include "morvane/s5/S5Interpreter.h"
#include "morvane/s5/S5Listing.h"

namespace morvane::s5 {
namespace {

using testing::BlockFile;
using testing::Bytes;
using testing::BytesOf;
using testing::StoreOf;
using Lines = std::vector<std::string>;

// Answers every host call from its public fields and records what the import offered, asked and
// showed. ReadS5File returns nullopt for any path missing from files, which is how the unreadable
// case is built.
class ScriptedImportHost final : public s5::S5ImportHost {
public:
    std::optional<std::string> ChooseS5File(const std::string& initialPath) override
    {
        // Kept so a test can check that the import offers the previous path as the starting point.
        offeredPath = initialPath;
        return chosen;
    }
    bool AskReplaceProgram() override
    {
        // Counted because the tests expect one question for every chosen file, even unreadable or
        // invalid ones, and none when nothing was chosen or the store was empty.
        ++questions;
        return answerYes;
    }
    std::optional<std::vector<std::uint8_t>> ReadS5File(const std::string& path) override
    {
        const auto f = files.find(path);
        return f == files.end() ? std::nullopt : std::optional(f->second);
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowListing(const std::vector<std::string>& lines) override { listing = lines; }

    std::optional<std::string> chosen;
    std::map<std::string, Bytes> files;
    bool answerYes = true;
    int questions = 0;
    std::string offeredPath;
    Lines messages;
    Lines listing;
};

TEST(S5Import, LoadsTheFirstBlockAndListsIt)
{
    ScriptedImportHost host;
    host.chosen = "/tmp/pb5.s5d";
    // The ten header bytes name type 4 and number 5, which the listing shows as PB 5. The two code
    // bytes 65 00 list as BE.
    host.files[*host.chosen] = BytesOf({ 0x70, 0x70, 0x04, 0x05, 0, 0, 0, 0, 0, 0, 0x65, 0x00 });
    s5::S5ProgramStore store;
    std::string path = "/old/file.s5";
    int flag = 0;
    // The outcome is Loaded. On success the path becomes the chosen file and the flag is set to 1.
    EXPECT_EQ(s5::ImportS5Program(host, store, path, flag), s5::S5ImportOutcome::Loaded);
    EXPECT_EQ(host.offeredPath, "/old/file.s5");
    EXPECT_EQ(path, "/tmp/pb5.s5d");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(host.listing, (Lines { "/tmp/pb5.s5d", "", "PB 5", "", "BE" }));
    EXPECT_EQ(store.Code[0], 0x65);
    EXPECT_EQ(store.Code[1], 0x00);
    // No question is asked here because the store held no program before the import.
    EXPECT_EQ(host.questions, 0);
}

TEST(S5Import, OnlyAGoodFileReplacesTheProgramInMemory)
{
    // A file that cannot be read or holds no block changes nothing, though Yes was answered:
    // the program listed is the one that runs.
    const auto old = StoreOf({ 0xC0, 0x20, 0x65, 0x00 });
    // Each row gives the host's answers and file, then the outcome and messages expected. Only the
    // cancelled row leaves the file unchosen.
    const struct {
        const char* name;
        std::optional<std::string> chosen;
        bool yes;
        std::optional<Bytes> file;
        s5::S5ImportOutcome outcome;
        Lines messages;
    } cases[] = {
        { "cancelled", std::nullopt, true, Bytes {}, s5::S5ImportOutcome::Cancelled, {} },
        { "kept", "a.s5", false, BlockFile(4, 1, BytesOf({ 0x65, 0 })), s5::S5ImportOutcome::Kept, {} },
        { "unreadable", "a.s5", true, std::nullopt, s5::S5ImportOutcome::Unreadable,
            { s5::S5OpenFailedText } },
        { "no header", "a.s5", true, BytesOf({ 0x70, 0x70, 0x05, 0x70, 0x10 }), s5::S5ImportOutcome::Invalid,
            { s5::S5InvalidFileText } },
        { "header cut to 9 bytes", "a.s5", true, BytesOf({ 0x70, 0x70, 0x04, 0x01, 0, 0, 0, 0, 0 }),
            s5::S5ImportOutcome::Invalid, { s5::S5InvalidFileText } },
        { "header cut to 7 bytes", "a.s5", true, BytesOf({ 0x70, 0x70, 0x04, 0x01, 0, 0, 0 }),
            s5::S5ImportOutcome::Invalid, { s5::S5InvalidFileText } },
        { "header and no code", "a.s5", true, BlockFile(0x10, 1, Bytes {}), s5::S5ImportOutcome::Invalid,
            { s5::S5InvalidFileText } },
    };
    for (const auto& c : cases) {
        ScriptedImportHost host;
        host.chosen = c.chosen;
        host.answerYes = c.yes;
        if (c.file) {
            host.files["a.s5"] = *c.file;
        }
        // Position is moved to 6 so the checks below can show that a failed or refused import
        // leaves both Code and Position untouched.
        auto store = old;
        store.Position = 6;
        std::string path;
        // The flag starts at 1 and must still be 1 afterwards, so no outcome here resets it.
        int flag = 1;
        EXPECT_EQ(s5::ImportS5Program(host, store, path, flag), c.outcome) << c.name;
        EXPECT_EQ(host.messages, c.messages) << c.name;
        // The question comes before the file is read: the unreadable and invalid rows still count
        // one question.
        EXPECT_EQ(host.questions, c.chosen ? 1 : 0) << c.name;
        EXPECT_EQ(flag, 1) << c.name;
        EXPECT_EQ(store.Code, old.Code) << c.name;
        EXPECT_EQ(store.Position, 6) << c.name;
        EXPECT_TRUE(host.listing.empty()) << c.name;
    }

    // A good file answered Yes replaces the whole program.
    ScriptedImportHost host;
    host.chosen = "b.s5";
    host.files["b.s5"] = BlockFile(4, 2, BytesOf({ 0x65, 0 }));
    auto store = old;
    std::string path;
    int flag = 1;
    EXPECT_EQ(s5::ImportS5Program(host, store, path, flag), s5::S5ImportOutcome::Loaded);
    // Comparing the whole array shows that the old four bytes are gone, not just overwritten at 0
    // and 1.
    EXPECT_EQ(store.Code, StoreOf({ 0x65, 0x00 }).Code);
}

TEST(S5BlockFile, HeaderSearchAndLoadingStayInsideTheFile)
{
    s5::S5ProgramStore store;
    // Bytes before the header are skipped; an OB numbered 200 is listed unsigned.
    const auto ob = BlockFile(0x10, 200, BytesOf({ 0xC0, 0x20 }), BytesOf({ 0x70, 0x11, 0x70, 0x70, 0x05 }));
    const auto header = s5::FindS5BlockHeader(ob);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Offset, 5u);
    // The heading is the path, a blank line, the block name with its number, and another blank
    // line.
    EXPECT_EQ(s5::S5HeadingLines("p", *header), (Lines { "p", "", "OB 200", "" }));

    // A header in the last bytes of the file: found, with nothing after it.
    for (const auto& tail : { BytesOf({ 1, 0x70, 0x70, 0x04 }), BytesOf({ 0x70, 0x70, 0x10, 9, 0 }) }) {
        // The header is found even when fewer than its ten bytes remain. Loading then gives a
        // store with no program.
        const auto found = s5::FindS5BlockHeader(tail);
        ASSERT_TRUE(found);
        s5::S5ProgramStore empty;
        s5::LoadS5Code(tail, *found, empty);
        EXPECT_FALSE(empty.HasProgram());
    }
    // With the number byte past the end of the file, the number reads as 0.
    EXPECT_EQ(s5::FindS5BlockHeader(BytesOf({ 1, 0x70, 0x70, 0x04 }))->Number, 0);
    // Two bytes are too few for a header.
    EXPECT_FALSE(s5::FindS5BlockHeader(BytesOf({ 0x70, 0x70 })));

    // A further PB restarts the store at 0; its first 0x70 stays where it was met. A PB
    // header cut off by the end of the file ends the load.
    const auto two = BlockFile(4, 1,
        BytesOf(
            { 0xC0, 0x20, 0xD8, 0xA0, 0x70, 0x70, 0x04, 2, 0, 0, 0, 0, 0, 0, 0xC1, 0x21, 0x70, 0x70, 0x04 }));
    s5::LoadS5Code(two, *s5::FindS5BlockHeader(two), store);
    // Trace: C0 20 D8 A0 go to 0 to 3 and the next 70 goes to 4. That 70 starts a PB header, so
    // the store restarts at 0, where C1 21 land. The cut header's first 70 then goes to 2 and the
    // load stops. Entry 3 keeps A0 from the first block, and entry 4 keeps the 70.
    EXPECT_EQ(store.Code[0], 0xC1);
    EXPECT_EQ(store.Code[1], 0x21);
    EXPECT_EQ(store.Code[2], 0x70);
    EXPECT_EQ(store.Code[3], 0xA0);
    EXPECT_EQ(store.Code[4], 0x70);
}

TEST(S5BlockFile, CodeBeyondTheStoreLandsOnItsLastEntry)
{
    // 1200 code bytes exceed the store's 1000 entries. Every byte past entry 999 is written there,
    // so the last byte wins at 999 while 998 keeps 0xFF.
    Bytes code(1200, 0xFF);
    code.back() = 0x42;
    const auto file = BlockFile(4, 1, code);
    s5::S5ProgramStore store;
    s5::LoadS5Code(file, *s5::FindS5BlockHeader(file), store);
    EXPECT_EQ(store.Code[998], 0xFF);
    EXPECT_EQ(store.Code[999], 0x42);
}

TEST(S5Listing, InstructionLines)
{
    // Each row's code gets BE appended. Most instructions take two bytes and give one line, while
    // constant loads take four. Operands that address nothing, and unknown codes, give empty
    // lines.
    const struct {
        Bytes code;
        Lines expected;
    } cases[] = {
        { BytesOf({ 0xC0, 0x21, 0xD8, 0xA0 }), { "U  E33.0", "=  A32.0" } },
        { BytesOf({ 0xC0, 0x78, 0xE8, 0x80, 0xF7, 0xFF }), { "", "ON A0.0", "R  A127.7" } },
        { BytesOf({ 0x80, 0x05, 0x8F, 0xFF, 0x93, 0, 0x9A, 1, 0xA1, 2, 0xAE, 3, 0xB7, 4 }),
            { "U  M5.0", "O  M255.7", "S  M0.3", "=  M1.2", "UN M2.1", "ON M3.6", "R  M4.7" } },
        { BytesOf({ 0x30, 0x02, 0x14, 0x50, 0x30, 0x02, 0x10, 0x30 }), { "L  KT 450.1", "L  KT 030.1" } },
        // Counter constants are BCD, fixed-point constants signed 16-bit.
        { BytesOf({ 0x30, 0x01, 0x01, 0x50, 0x30, 0x01, 0x20, 0x07 }), { "L  KZ 150", "L  KZ 007" } },
        { BytesOf({ 0x30, 0x04, 0x00, 0x07, 0x30, 0x04, 0xFF, 0xFF, 0x30, 0x04, 0x01, 0x2C }),
            { "L  KF +7", "L  KF -1", "L  KF +300" } },
        { BytesOf({ 0xBD, 5, 0xBC, 5, 0xB8, 6, 0xB9, 7, 0xFD, 3, 0xFC, 3, 0xF8, 2, 0xF9, 1 }),
            { "ON Z5", "UN Z5", "U  Z6", "O  Z7", "ON T3", "UN T3", "U  T2", "O  T1" } },
        { BytesOf({ 0xBA, 0, 0xBB, 0, 0xBF, 0, 0xFB, 0, 0xBA, 1, 0xFB, 2 }),
            { "U(", "O(", ")", "O", "", "" } },
        { BytesOf({ 0x24, 1, 0x2C, 2, 0x14, 3, 0x34, 4, 0x1C, 5, 0x3C, 6 }),
            { "SE T1", "SS T2", "SA T3", "SI T4", "SV T5", "R  T6" } },
        { BytesOf({ 0x5C, 1, 0x7C, 2, 0x6C, 3, 0x54, 4, 0x02, 5, 0x42, 6 }),
            { "S  Z1", "R  Z2", "ZV Z3", "ZR Z4", "L  T5", "L  Z6" } },
        { BytesOf({ 0x21, 0x20, 0x21, 0x40, 0x21, 0x60, 0x21, 0x80, 0x21, 0xA0, 0x21, 0xC0, 0x21, 0x10 }),
            { ">  F", "<  F", ">< F", "!= F", ">= F", "<= F", "" } },
        { BytesOf({ 0x00, 9, 0xFF, 9, 0x10, 9, 0x65, 1, 0x99, 0x99 }),
            { "NOP 0", "NOP 1", "***", "", "=  M153.1" } },
        // Headers loaded as code: four lines each, then the position has passed four bytes.
        { BytesOf({ 0x70, 0x70, 0x04, 9, 0x70, 0x70, 0x16, 2, 0x70, 0x70, 0x10, 3 }),
            { "", "PB 9", "", "", "", "OB 2", "", "", "", "", "", "" } },
    };
    for (const auto& c : cases) {
        s5::S5ProgramStore store;
        // Copying into a fresh store keeps zeros after the appended BE, and the listing stops at
        // BE.
        std::copy(c.code.begin(), c.code.end(), store.Code.begin());
        store.Code[c.code.size()] = 0x65; // BE
        auto expected = c.expected;
        expected.push_back("BE");
        // The first expected line names the failing row.
        EXPECT_EQ(s5::ListS5Store(store), expected) << expected.front();
    }
}

TEST(S5Listing, RunsToTheEndOfTheStoreWithoutBe)
{
    s5::S5ProgramStore store;
    store.Code[0] = 0xC0;
    auto lines = s5::ListS5Store(store);
    // Without BE, every two-byte pair of the 1000 entries gives a line: 500 lines. Entries 2 and 3
    // hold zero and list as NOP 0.
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines[1], "NOP 0");

    // A constant load in the last two entries reads zeros past the end.
    store.Code[998] = 0x30;
    store.Code[999] = 0x02;
    lines = s5::ListS5Store(store);
    EXPECT_EQ(lines.back(), "L  KT 000.0");
    // A header at the end lists as four lines: 499 lines for entries 0 to 997, then 4, giving 503.
    store.Code[998] = 0x70;
    store.Code[999] = 0x70;
    lines = s5::ListS5Store(store);
    EXPECT_EQ(lines.size(), 503u);
}

// A sanitizer smoke test: it asserts little itself; the address and undefined-behaviour
// sanitizers of the test build catch a read outside the bytes.
TEST(S5BlockFile, RandomAndCutFilesNeverReachOutsideTheirBytes)
{
    // A sanitizer smoke test: only the sanitizers, seeing a read or write out of bounds, fail it.
    std::mt19937 random(77);
    // Inputs, outputs and reload are shared by every round, so each round's scans start from bits
    // left by earlier rounds.
    scene::BitImage inputs;
    scene::BitImage outputs;
    int reload = 1;
    for (int round = 0; round < 300; ++round) {
        // Sizes run from 0 to 1399, so some files are empty and some overflow the 1000-entry
        // store.
        Bytes file(random() % 1400);
        for (auto& b : file) {
            // Plenty of header bytes and real operation codes.
            const unsigned pick = random() % 8;
            b = static_cast<std::uint8_t>(pick == 0 ? 0x70 : pick == 1 ? 0x04 : random());
        }
        // Every third round starts with a PB header so that loading runs; the other rounds only
        // get headers by chance.
        if (round % 3 == 0 && file.size() > 3) {
            file[0] = 0x70;
            file[1] = 0x70;
            file[2] = 0x04;
        }
        auto heap = std::make_unique<std::uint8_t[]>(file.size() + 1);
        std::copy(file.begin(), file.end(), heap.get());
        // The view covers exactly the file's bytes, held in a separate heap block.
        const std::span<const std::uint8_t> view(heap.get(), file.size());
        s5::S5ProgramStore store;
        if (const auto header = s5::FindS5BlockHeader(view)) {
            s5::LoadS5Code(view, *header, store);
        }
        (void)s5::ListS5Store(store);
        // Three scans per round let timers, counters and edges act on state from earlier scans.
        for (int scan = 0; scan < 3; ++scan) {
            s5::RunS5Scan(store, reload, inputs, outputs);
        }
    }
}

} // namespace
} // namespace morvane::s5
