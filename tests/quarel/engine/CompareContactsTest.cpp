#include "EngineFixture.h"

#include "quarel/engine/instructions/CompareForm.h"
#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

using CompareContactsTest = EngineTest;

TEST_F(CompareContactsTest, WidthsRelationsFormsAndCpus)
{
    const struct {
        int Cpu;
        const char* Line;
        std::vector<int> V; // VB0, VB1, ...
        int TopBefore;
        int TopAfter;
        bool NotExecutable = false;
    } cases[] = {
        // Bytes compare unsigned, words as signed 16 bits, double words as signed 32 bits.
        { 224, "LDB>= VB0, VB1", { 250, 200 }, 0, 1 },
        { 224, "LDB< VB0, VB1", { 250, 200 }, 1, 0 },
        { 224, "LDW>= VW0, VW2", { 0x7F, 0xFF, 0, 0 }, 0, 1 },
        { 224, "LDW>= VW0, VW2", { 0x80, 0x00, 0, 0 }, 1, 0 },
        { 224, "LDW< VW0, VW2", { 0xFF, 0xFF, 0, 0 }, 0, 1 },
        { 214, "LDW< VW0, VW2", { 0xFF, 0xFF, 0, 0 }, 0, 1, true },
        { 0, "LDW> VW0, VW2", { 0, 1, 0, 0 }, 0, 1, true },
        { 214, "LDW<= VW0, +5", { 0, 5 }, 0, 1 },
        { 224, "LDD< VD0, VD4", { 0x80, 0, 0, 0, 0, 0, 0, 0 }, 0, 1 },
        { 224, "LDD> +5, -3", {}, 0, 1 },
        { 224, "LDD<> VD0, VD4", { 1, 2, 3, 4, 1, 2, 3, 4 }, 1, 0 },
        // AND and OR forms.
        { 224, "AB= VB0, VB1", { 7, 7 }, 0, 0 },
        { 224, "AB= VB0, VB1", { 7, 7 }, 1, 1 },
        { 224, "AB= VB0, VB1", { 7, 8 }, 1, 0 },
        { 224, "OB= VB0, VB1", { 7, 7 }, 0, 1 },
        { 224, "OB= VB0, VB1", { 7, 8 }, 1, 1 },
        { 224, "OB= VB0, VB1", { 7, 8 }, 0, 0 },
        { 224, "AW<> VW0, VW2", { 0, 1, 0, 2 }, 1, 1 },
        { 212, "OD>= VD0, VD4", { 0, 0, 0, 1, 0, 0, 0, 1 }, 0, 1 },
        // Reals, compared in single precision; beyond its range a value is infinite.
        { 212, "LDR= VD0, VD4", { 0x3F, 0xC0, 0, 0, 0x3F, 0xC0, 0, 0 }, 0, 1, true },
        { 214, "LDR= VD0, VD4", { 0x3F, 0xC0, 0, 0, 0x3F, 0xC0, 0, 0 }, 0, 1 },
        { 214, "LDR<> VD0, VD4", { 0x3F, 0xC0, 0, 0, 0x3F, 0xC0, 0, 0 }, 1, 0, true },
        { 214, "AR<= VD0, 2.5", { 0x3F, 0xC0, 0, 0 }, 1, 1 },
        { 214, "OR>= VD0, 2.5", { 0x3F, 0xC0, 0, 0 }, 0, 0 },
        { 224, "OR> VD0, VD4", { 0x7F, 0x80, 0, 0, 0x7F, 0x7F, 0xFF, 0xFF }, 0, 1 },
        { 224, "LDR= VD0, VD4", { 0x7F, 0x80, 0, 0, 0x7F, 0xC0, 0, 0 }, 0, 1 },
        { 224, "LDR= VD0, 1.00000001", { 0x3F, 0x80, 0, 0 }, 0, 1 },
        // No relation: the load has pushed a copy of the top, AND and OR leave it.
        { 224, "LDW? VW0, VW2", {}, 1, 1 },
        { 224, "AW! VW0, VW2", {}, 0, 0 },
        { 224, "OD>x VD0, VD4", {}, 0, 0 },
    };
    for (const auto& c : cases) {
        host.Boxes.clear();
        SetCpu(c.Cpu);
        s.Memory.Clear(Area::V, 0, 16);
        for (std::size_t i = 0; i < c.V.size(); ++i)
            s.Memory.SetCell(Area::V, static_cast<int>(i), c.V[i]);
        s.LogicStack = { c.TopBefore, 5, 6 };
        Exec({ c.Line });
        EXPECT_EQ(s.LogicStack[0], c.TopAfter) << c.Cpu << " " << c.Line;
        const bool load = std::string_view(c.Line).starts_with("LD");
        EXPECT_EQ(s.LogicStack[1], load ? c.TopBefore : 5) << c.Line;
        EXPECT_EQ(s.LogicStack[2], load ? 5 : 6) << c.Line;
        const std::vector<std::string> want = c.NotExecutable
            ? std::vector<std::string> { ErrorMessages::Format(LineError::NotExecutable, Row(c.Line)) }
            : std::vector<std::string> {};
        EXPECT_EQ(BoxTexts(), want) << c.Cpu << " " << c.Line;
    }
}

TEST_F(CompareContactsTest, ACompareDrivesACoilInAProgram)
{
    // Q0.0 while 10 <= VW0 < 20 (signed), on a CPU 224.
    SetCpu(224);
    Load({ "LDW>= VW0, +10", "AW< VW0, +20", "= Q0.0" });
    plc.Run.GoRun();
    for (const auto& [value, q] :
        std::vector<std::pair<int, int>> { { 9, 0 }, { 10, 1 }, { 19, 1 }, { 20, 0 }, { 0xFFF6, 0 } }) {
        s.Memory.SplitWord(Area::V, 0, static_cast<std::uint32_t>(value));
        plc.OnTimer();
        EXPECT_EQ(Q(0, 0), q) << value;
    }
    EXPECT_TRUE(host.Boxes.empty());
}

// Masks of 17 to 32 binary digits, moved into double words and compared with them.
TEST_F(CompareContactsTest, DoubleWordsTakeBinaryMasksOfUpTo32Digits)
{
    SetCpu(224);
    Load({ "LD SM0.0", "MOVD 2#10101010101010101, VD48", "MOVD 2#10000000000000000000000000000001, VD60",
        "LDD>= VD12, 2#01000000000000000000000000000000", "= Q0.0" });
    plc.Run.GoRun();
    for (const auto& [value, q] : std::vector<std::pair<std::uint32_t, int>> {
             { 0x3FFFFFFFu, 0 }, { 0x40000000u, 1 }, { 0x7FFFFFFFu, 1 }, { 0x80000000u, 0 } }) {
        s.Memory.SplitDword(Area::V, 12, value);
        plc.OnTimer();
        EXPECT_EQ(Q(0, 0), q) << value;
    }
    EXPECT_EQ(s.Memory.AssembleDword(Area::V, 48), 0x15555u);
    EXPECT_EQ(s.Memory.AssembleDword(Area::V, 60), 0x80000001u);
    EXPECT_TRUE(host.Boxes.empty());
}

// A picture of the running program shows a compare's power flow by the values the scan reads,
// whole constants and pointers too, compared as the scan compares them, found without running
// the line: the traces a run leaves for the next line stay as they were.
TEST_F(CompareContactsTest, ACompareHoldsNowAsTheScanComparesIt)
{
    SetCpu(224);
    const struct {
        const char* Line;
        std::optional<bool> Holds; // nothing: no relation to show
    } cases[] = {
        { "LDD>= VD0, +1000000000", false },
        { "LDD< VD0, +1000000000", true },
        { "LDD>= VD0, +1000000", false },
        { "LDD>= VD0, +100000", true },
        { "LDD= *VD100, +500000", true }, // through the pointer to VD0
        { "LDW= VW2, 16#A120", true }, // the low word of 500000, as a signed word
        { "LDB> VB3, VB2", false },
        { "LDR> VD8, 2.4", true },
        { "LDR> VD8, 2.5", false },
        { "LDR> VD8, 3", false }, // a whole number is the real of its value
        { "LDR< VD8, +3", true },
        { "LDW< VW10, AIW0", true }, // 0 < 5
        { "LDW? VW0, VW2", std::nullopt },
        { "LD I0.0", std::nullopt },
    };
    for (const auto& c : cases) {
        s.Memory.Clear(Area::V, 0, 200);
        s.Memory.SplitDword(Area::V, 0, 500000);
        s.Memory.SplitDword(Area::V, 8, RealToBits(2.5));
        s.Memory.SetCell(Area::AIW, 0, 5);
        Exec({ "MOVD &VB0, VD100" });
        Load({ c.Line });
        s.OperandLetter1 = '?';
        s.FirstOperandNumber = -7;
        s.SecondOperandColumn = 99;
        const std::optional<bool> holds = CompareHoldsNow(s, s.Program.RawRow(0));
        EXPECT_EQ(holds, c.Holds) << c.Line;
        EXPECT_EQ(s.OperandLetter1, '?') << c.Line;
        EXPECT_EQ(s.FirstOperandNumber, -7) << c.Line;
        EXPECT_EQ(s.SecondOperandColumn, 99) << c.Line;
        if (!c.Holds)
            continue;
        s.LogicStack = { 0, 0, 0 };
        Exec({ c.Line });
        EXPECT_EQ(s.LogicStack[0], *c.Holds ? 1 : 0) << c.Line;
    }
}

} // namespace
} // namespace enginetest
