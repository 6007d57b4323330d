/*
 * Tests the move, block move, swap and word logic boxes through the DataBoxTest fixture. RunCases
 * takes rows of a CPU number, the line, the starting V bytes and SMB1, and the expected V bytes
 * and SMB1. A trailing true appears only where the same box shows up elsewhere in a table at a
 * higher CPU (MOVR at 212 against 214, BMD at 214 against 215, ORB at 214 against 224). The other
 * tests set the CPU, the memory and the enable bit LogicStack[0] by hand, run lines with Exec and
 * check memory and host.Boxes.
 */
#include "DataBoxFixture.h"

namespace enginetest {
namespace {

using MovesTest = DataBoxTest;
using WordLogicTest = DataBoxTest;

TEST_F(MovesTest, MovesCopyWithoutTouchingSmb1)
{
    // Each move row ends with the SMB1 it began with, so moves leave the status bits alone. MOVW
    // +70000 keeps the low word of 0x11170, which is 0x11, 0x70. MOVD -2 stores 0xFFFFFFFE. MOVR
    // 2.5 stores the IEEE single 0x40200000. A count of 0 or -3 moves nothing.
    RunCases({
        { 212, "MOVB VB0, VB1", { 0xAB, 0 }, 0x05, { 0xAB, 0xAB }, 0x05 },
        { 212, "MOVW VW0, VW2", { 0x12, 0x34 }, 0, { 0x12, 0x34, 0x12, 0x34 }, 0 },
        { 212, "MOVW +70000, VW0", {}, 0, { 0x11, 0x70 }, 0 },
        { 212, "MOVD VD0, VD4", { 1, 2, 3, 4 }, 0, { 1, 2, 3, 4, 1, 2, 3, 4 }, 0 },
        { 212, "MOVD -2, VD0", {}, 0x01, { 0xFF, 0xFF, 0xFF, 0xFE }, 0x01 },
        { 214, "MOVR VD0, VD4", { 0x3F, 0xC0, 0, 0 }, 0, { 0x3F, 0xC0, 0, 0, 0x3F, 0xC0, 0, 0 }, 0 },
        { 214, "MOVR 2.5, VD0", {}, 0, { 0x40, 0x20, 0, 0 }, 0 },
        { 212, "MOVR VD0, VD4", { 0x3F, 0xC0, 0, 0 }, 0, { 0x3F, 0xC0, 0, 0, 0x3F, 0xC0, 0, 0 }, 0, true },
        { 212, "SWAP VW0", { 0x12, 0x34 }, 0x07, { 0x34, 0x12 }, 0x07 },
        // Block moves: each element is read just before it is written, so a destination above
        // an overlapping source repeats the first elements.
        { 212, "BMB VB0, VB1, 4", { 1, 2, 3, 4, 5, 6 }, 0, { 1, 1, 1, 1, 1, 6 }, 0 },
        { 212, "BMB VB1, VB0, 4", { 1, 2, 3, 4, 5, 6 }, 0, { 2, 3, 4, 5, 5, 6 }, 0 },
        { 212, "BMW VW0, VW4, 2", { 1, 2, 3, 4, 0, 0, 0, 0, 9 }, 0, { 1, 2, 3, 4, 1, 2, 3, 4, 9 }, 0 },
        { 212, "BMW VW0, VW4, 0", { 1, 2, 3, 4 }, 0, { 1, 2, 3, 4, 0, 0, 0, 0 }, 0 },
        { 212, "BMB VB0, VB4, -3", { 1, 2, 3, 4 }, 0, { 1, 2, 3, 4, 0, 0, 0, 0 }, 0 },
        { 215, "BMD VD0, VD8, 2", { 1, 2, 3, 4, 5, 6, 7, 8 }, 0,
            { 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8 }, 0 },
        { 214, "BMD VD0, VD4, 1", { 1, 2, 3, 4 }, 0, { 1, 2, 3, 4, 1, 2, 3, 4 }, 0,
            true }, // runs, then stops
    });
}

// Covers counts above 255, timer and counter elements, runs that cross the end of V, pointer
// operands, and a disabled box.
TEST_F(MovesTest, BlockMovesOfManyElementsOverTimersAndAtTheEndsOfAreas)
{
    SetCpu(224);
    // N above 255 is 255; the overlapping copy repeats the first ten bytes.
    for (int i = 0; i < 310; ++i)
        s.Memory.SetCell(Area::V, i, i & 0xFF);
    // LogicStack[0] is the enable bit: 1 makes the boxes act.
    s.LogicStack[0] = 1;
    // The destination lies ten bytes above the source. Each byte written is read again ten
    // elements later, so VB20 onward repeats 10..19 for 255 bytes, up to VB274.
    Exec({ "BMB VB10, VB20, 300" });
    for (int k = 0; k < 255; ++k)
        ASSERT_EQ(s.Memory.Cell(Area::V, 20 + k), 10 + k % 10) << k;
    // VB275 is the first byte past the 255 moved and keeps its fill value.
    EXPECT_EQ(s.Memory.Cell(Area::V, 275), 275 & 0xFF);

    // Timers and counters are one element each.
    for (int t = 37; t <= 41; ++t)
        s.Timers.Find(t)->Current = t;
    // The first line copies the current values of T37..T39 into VW100..VW104. The second writes
    // only C10 and C11, so C12 stays 0.
    Exec({ "BMW T37, VW100, 3", "BMW VW100, C10, 2" });
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 100), 37u);
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 102), 38u);
    EXPECT_EQ(s.Memory.AssembleWord(Area::V, 104), 39u);
    EXPECT_EQ(s.Counters.Get(10).Current, 37);
    EXPECT_EQ(s.Counters.Get(11).Current, 38);
    EXPECT_EQ(s.Counters.Get(12).Current, 0);

    // Runs that leave their area read 0 and write nothing beyond it, silently.
    s.Memory.SetCell(Area::V, 10238, 7);
    // Reading VB10238 for four bytes gets 7, 8, then 0 for the two bytes past the area. Writing
    // four bytes at VB10238 stores only VB0 and VB1. The BMD's second dword, VD10240, lies outside
    // V, so it reads 0 into VD604.
    s.Memory.SetCell(Area::V, 10239, 8);
    s.Memory.SetCell(Area::V, 0, 1);
    s.Memory.SetCell(Area::V, 1, 2);
    Exec({ "BMB VB10238, VB500, 4", "BMB VB0, VB10238, 4", "BMD VD10236, VD600, 3" });
    EXPECT_EQ(s.Memory.Cell(Area::V, 500), 7);
    EXPECT_EQ(s.Memory.Cell(Area::V, 501), 8);
    EXPECT_EQ(s.Memory.Cell(Area::V, 502), 0);
    EXPECT_EQ(s.Memory.Cell(Area::V, 10238), 1);
    EXPECT_EQ(s.Memory.Cell(Area::V, 10239), 2);
    EXPECT_EQ(s.Memory.AssembleDword(Area::V, 604), 0u);
    // Leaving the area raises no message box.
    EXPECT_TRUE(host.Boxes.empty());

    // Pointers are followed once, and the runs go on from where they lead.
    s.Memory.SplitDword(Area::V, 0, 0x08000064); // &VB100
    s.Memory.SplitDword(Area::V, 4, 0x080000C8); // &VB200
    s.Memory.SplitDword(Area::V, 100, 0x0A0B0C0D);
    // Both pointers are resolved once, and four bytes go from VB100 to VB200. The MOVD checks that
    // &VB100 gives the same dword written into VD0.
    Exec({ "BMB *VD0, *VD4, 4", "MOVD &VB100, AC1" });
    EXPECT_EQ(s.Memory.AssembleDword(Area::V, 200), 0x0A0B0C0Du);
    EXPECT_EQ(s.Memory.Cell(Area::AC, 1), 0x08000064);

    // Disabled: nothing moves.
    s.LogicStack[0] = 0;
    // With the enable at 0, even the MOVB leaves VB300 holding 44 (300 & 0xFF) from the fill at
    // the start.
    Exec({ "MOVB 5, VB300", "BMB VB0, VB300, 4" });
    EXPECT_EQ(s.Memory.Cell(Area::V, 300), 300 & 0xFF);
    EXPECT_TRUE(host.Boxes.empty());
}

// Word logic rewrites the low three bits of SMB1 and leaves the rest. SM1.0 is set on a zero
// result and SM1.1 and SM1.2 are cleared, as 0x06 becoming 0x01 and 0xFE becoming 0xF8 show.
TEST_F(WordLogicTest, ResultsAndTheZeroFlag)
{
    RunCases({
        { 212, "ANDW VW0, VW2", { 0x00, 0xFF, 0xFF, 0x00 }, 0x06, { 0x00, 0xFF, 0, 0 }, 0x01 },
        { 212, "ORW VW0, VW2", { 0x00, 0xFF, 0xFF, 0x00 }, 0xFE, { 0x00, 0xFF, 0xFF, 0xFF }, 0xF8 },
        { 212, "XORW VW0, VW2", { 0x0F, 0xFF, 0xFF, 0x0F }, 0, { 0x0F, 0xFF, 0xF0, 0xF0 }, 0 },
        { 212, "ANDD VD0, VD4", { 0xF0, 0, 0, 1, 0xFF, 0, 0, 1 }, 0, { 0xF0, 0, 0, 1, 0xF0, 0, 0, 1 }, 0 },
        { 212, "ORD VD0, VD4", { 0x80, 0, 0, 0, 0, 0, 0, 1 }, 0, { 0x80, 0, 0, 0, 0x80, 0, 0, 1 }, 0 },
        { 212, "XORD VD0, VD0", { 1, 2, 3, 4 }, 0, { 0, 0, 0, 0 }, 0x01 },
        { 212, "INVW VW0", { 0x12, 0x34 }, 0, { 0xED, 0xCB }, 0 },
        { 212, "INVD VD0", { 0, 0, 0, 0 }, 0x04, { 0xFF, 0xFF, 0xFF, 0xFF }, 0 },
        { 215, "INVB VB0", { 0 }, 0, { 0xFF }, 0 },
        { 215, "INVB VB0", { 0xFF }, 0, { 0 }, 0x01 },
        { 224, "ANDB VB0, VB1", { 0x0F, 0xF0 }, 0, { 0x0F, 0 }, 0x01 },
        { 224, "ORB VB0, VB1", { 0x0F, 0xF0 }, 0, { 0x0F, 0xFF }, 0 },
        { 224, "XORB VB0, VB1", { 0x0F, 0xFF }, 0, { 0x0F, 0xF0 }, 0 },
        { 214, "ORB VB0, VB1", { 0x0F, 0xF0 }, 0, { 0x0F, 0xFF }, 0, true },
    });
    // "ORB" is word logic, not a compare: the stack is left alone.
    EXPECT_EQ(s.LogicStack[0], 1);
    // The stack level below the top stays 0 as well, so no compare pushed or combined anything.
    EXPECT_EQ(s.LogicStack[1], 0);
}

// At CPU 214 a byte-wide logic box raises exactly one message even with the enable at 0. ORW
// raises none.
TEST_F(WordLogicTest, ByteLogicNeedsLevelTwoEvenDisabled)
{
    for (const char* line : { "ORB VB0, VB1", "INVB VB0", "ANDB VB0, VB1", "ORW VW0, VW2" }) {
        host.Boxes.clear();
        SetCpu(214);
        s.LogicStack[0] = 0;
        Exec({ line });
        // A 'B' within the first five characters marks a byte form: "ORB V", "INVB ", "ANDB " have
        // one, "ORW V" has none.
        const bool byte = std::string_view(line).substr(0, 5).find('B') != std::string_view::npos;
        EXPECT_EQ(host.Boxes.size(), byte ? 1u : 0u) << line;
    }
}

} // namespace
} // namespace enginetest
