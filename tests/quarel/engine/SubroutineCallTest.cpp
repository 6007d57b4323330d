// Subroutine calls run as a user's program runs them: a main block that calls blocks written
// after it, with parameters on the CALL line.

#include "BlockProgram.h"

#include "quarel/engine/operands/CallSite.h"
#include "quarel/engine/plc/ErrorMessages.h"

#include <functional>
#include <future>
#include <random>

namespace enginetest {
namespace {

class SubroutineCallTest : public BlockProgramTest {
protected:
    void SetUp() override { SetCpu(224); }
};

TEST_F(SubroutineCallTest, ARoutineWithBoolAndIntInputsDrivesTheOutputByte)
{
    const auto program = Program({ "LD SM0.0", "CALL SBR0, I0.0, VW10, QB0" },
        Block("SBR_0:SBR0",
            Join({ Section("VAR_INPUT", { "RUN:BOOL;\t// enable", "LIMIT:INT;" }),
                Section("VAR_OUTPUT", { "LEVEL:BYTE;" }) }),
            { "LD L0.0", "MOVW LW1, AC0", "+I +5, AC0", "MOVB AC0, LB3", "Network 2", "LDN L0.0",
                "MOVB 0, LB3" }));
    LoadProgram(program);
    plc.Run.GoRun();
    s.Memory.SplitWord(Area::V, 10, 300);
    Switch(0, 0, 1);
    plc.OnTimer();
    EXPECT_EQ(QB(0), (300 + 5) & 0xFF);
    EXPECT_EQ(s.OutputLampImage.Pack(0), (300 + 5) & 0xFF);
    EXPECT_EQ(RoutineL(4), (std::vector<int> { 1, 300 >> 8, 300 & 0xFF, 305 & 0xFF }));

    Switch(0, 0, 0);
    plc.OnTimer();
    EXPECT_EQ(QB(0), 0);
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(s.CallDepth, 0);
}

TEST_F(SubroutineCallTest, ParametersAreLaidOutInLFromL0)
{
    struct Case {
        std::vector<std::string> Inputs;
        std::string Actuals;
        std::function<void(PlcState&)> Setup;
        std::vector<int> WantL;
    };
    const Case cases[] = {
        { { "A:BOOL;", "B:BOOL;", "C:BYTE;", "D:WORD;" }, "I0.0, V1.3, VB5, VW6",
            [](PlcState& s) {
                s.InputSwitchImage.Set(0, 0, 1);
                s.Memory.SetCell(Area::V, 1, 0x08);
                s.Memory.SetCell(Area::V, 5, 0x77);
                s.Memory.SplitWord(Area::V, 6, 0x1234);
            },
            { 0x03, 0x77, 0x12, 0x34 } },
        // Nine BOOLs fill L0 and begin L1; the BYTE after them starts on LB2.
        { { "B0:BOOL;", "B1:BOOL;", "B2:BOOL;", "B3:BOOL;", "B4:BOOL;", "B5:BOOL;", "B6:BOOL;", "B7:BOOL;",
              "B8:BOOL;", "N:BYTE;" },
            "V0.0, V0.1, V0.2, V0.3, V0.4, V0.5, V0.6, V0.7, V1.0, VB2",
            [](PlcState& s) {
                s.Memory.SetCell(Area::V, 0, 0xA5);
                s.Memory.SetCell(Area::V, 1, 0x01);
                s.Memory.SetCell(Area::V, 2, 0x5C);
            },
            { 0xA5, 0x01, 0x5C } },
        { { "R:REAL;" }, "VD20", [](PlcState& s) { s.Memory.SplitDword(Area::V, 20, 0x3FC00000); },
            { 0x3F, 0xC0, 0x00, 0x00 } },
        // Signed and based constants are passed; a real constant as its pattern.
        { { "N:INT;", "B:BYTE;" }, "+5, VB5", [](PlcState& s) { s.Memory.SetCell(Area::V, 5, 0x77); },
            { 0x00, 0x05, 0x77 } },
        { { "D:DWORD;", "W:WORD;", "B:BYTE;", "R:REAL;", "I:DINT;", "F:REAL;" },
            "-3, 16#BEEF, 2#101, -2.5, 16#12345678, 5.0", [](PlcState&) {},
            { 0xFF, 0xFF, 0xFF, 0xFD, 0xBE, 0xEF, 0x05, 0xC0, 0x20, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78, 0x40,
                0xA0, 0x00, 0x00 } },
        // Timers, counters and analog inputs hand in their current values as words, an
        // accumulator its value in the parameter's width and a pointer its address, each in the L
        // space of its type, so the parameters after them land where the routine reads them.
        { { "C:INT;", "T:WORD;", "A:INT;", "B:BYTE;" }, "C5, T37, AIW2, VB5",
            [](PlcState& s) {
                s.Counters.Find(5)->Current = 300;
                s.Timers.Find(37)->Current = 0x1234;
                s.Memory.SetCell(Area::AIW, 2, 16000);
                s.Memory.SetCell(Area::V, 5, 0x77);
            },
            { 0x01, 0x2C, 0x12, 0x34, 0x3E, 0x80, 0x77 } },
        { { "B:BYTE;", "W:INT;", "D:DWORD;", "R:REAL;", "N:BYTE;" }, "AC0, AC0, AC0, AC1, VB5",
            [](PlcState& s) {
                s.Memory.SetCell(Area::AC, 0, 0x12345678);
                s.Memory.SetCell(Area::AC, 1, 0x3FC00000);
                s.Memory.SetCell(Area::V, 5, 0x77);
            },
            { 0x78, 0x56, 0x78, 0x12, 0x34, 0x56, 0x78, 0x3F, 0xC0, 0x00, 0x00, 0x77 } },
        { { "P:DWORD;", "Q:DINT;", "B:BYTE;" }, "&VB100, &T37, VB5",
            [](PlcState& s) { s.Memory.SetCell(Area::V, 5, 0x77); },
            { 0x08, 0x00, 0x00, 0x64, 0x09, 0x00, 0x00, 0x4A, 0x77 } },
        { { "A:DWORD;", "Q:DWORD;", "S:DWORD;" }, "&AIW0, &AQW2, &SMB28", [](PlcState&) {},
            { 0x06, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x02, 0x05, 0x00, 0x00, 0x1C } },
        // A type that is not passed takes no L space.
        { { "T:STRING;", "B:BYTE;" }, "VB5, VB5", [](PlcState& s) { s.Memory.SetCell(Area::V, 5, 0x77); },
            { 0x77, 0x00 } },
        { { "A:BYTE;", "B:BOOL;", "C:WORD;" }, "SMB28, S1.2, LW10",
            [](PlcState& s) {
                s.Memory.SetCell(Area::SM, 28, 99);
                s.Memory.SetCell(Area::S, 1, 0x04);
                s.Memory.SplitWord(Area::L, 10, 0x1122);
            },
            { 99, 0x01, 0x11, 0x22 } },
        // A comment after the actuals is none of them.
        { { "A:BYTE;", "B:BYTE;" }, "VB5, VB6\t// level, limit",
            [](PlcState& s) {
                s.Memory.SetCell(Area::V, 5, 0x77);
                s.Memory.SetCell(Area::V, 6, 0x66);
            },
            { 0x77, 0x66 } },
        { { "A:BYTE;" }, "VB5 // level, in percent", [](PlcState& s) { s.Memory.SetCell(Area::V, 5, 0x77); },
            { 0x77, 0x00 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Actuals);
        s.Memory.Clear(Area::V, 0, 32);
        s.Memory.Clear(Area::L, 0, CellCount(Area::L));
        s.RoutineLocals.clear();
        s.InputSwitchImage.ClearRows(0, 16);
        s.Memory.Clear(Area::AC, 0, CellCount(Area::AC));
        LoadProgram(Program({ "LD SM0.0", "CALL SBR0, " + c.Actuals },
            Block("SBR_0:SBR0", Section("VAR_INPUT", c.Inputs), { "NOP" })));
        plc.Run.GoRun();
        c.Setup(s);
        plc.OnTimer();
        EXPECT_EQ(RoutineL(static_cast<int>(c.WantL.size())), c.WantL);
        EXPECT_TRUE(host.Boxes.empty());
    }
}

TEST_F(SubroutineCallTest, EveryReturnPathCopiesTheOutputsAndRestoresTheCallersStack)
{
    const auto program = Program({ "LDN I0.1", "LD SM0.0", "CALL SBR0, VB0, QB0, Q1.0", "ALD", "= Q1.1" },
        Block("SBR_0:SBR0",
            Join({ Section("VAR_INPUT", { "SEL:BYTE;" }),
                Section("VAR_OUTPUT", { "OUT1:BYTE;", "OUT2:BOOL;" }) }),
            { "LD SM0.0", "MOVB 11, LB1", "= L2.0", "LDB= LB0, 1", "CRET", "Network 2", "LD SM0.0",
                "MOVB 22, LB1", "R L2.0, 1", "LDB= LB0, 2", "RET", "Network 3", "LD SM0.0",
                "MOVB 33, LB1" }));
    const struct {
        int Select;
        int I01;
        int WantQb0;
        int WantQ10;
    } cases[] = { { 1, 0, 11, 1 }, { 2, 1, 22, 0 }, { 3, 0, 33, 0 }, { 1, 1, 11, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Select);
        LoadProgram(program);
        plc.Run.GoRun();
        s.Memory.SetCell(Area::V, 0, c.Select);
        Switch(0, 1, c.I01);
        plc.OnTimer();
        EXPECT_EQ(QB(0), c.WantQb0);
        EXPECT_EQ(Q(1, 0), c.WantQ10);
        // The stack the CALL found comes back: Q1.1 = NOT I0.1 AND 1.
        EXPECT_EQ(Q(1, 1), 1 - c.I01);
        EXPECT_TRUE(host.Boxes.empty());
    }
}

TEST_F(SubroutineCallTest, InOutsComeBackChangedBetweenTheInputsAndTheOutputs)
{
    // RUN in L0.0, COUNT in LW1 and back to VW10, LOW in LB3 to QB0.
    RunProgram(Program({ "LD SM0.0", "CALL SBR0, I0.0, VW10, QB0" },
                   Block("SBR_0:SBR0",
                       Join({ Section("VAR_INPUT", { "RUN:BOOL;" }), Section("VAR_IN_OUT", { "COUNT:INT;" }),
                           Section("VAR_OUTPUT", { "LOW:BYTE;" }) }),
                       { "LD L0.0", "INCW LW1", "LD SM0.0", "MOVB LB2, LB3" })),
        0);
    s.Memory.SplitWord(Area::V, 10, 0x01FF);
    Switch(0, 0, 1);
    Ticks(2);
    EXPECT_EQ(VW(10), 0x0201);
    EXPECT_EQ(QB(0), 0x01);
    Switch(0, 0, 0);
    plc.OnTimer();
    EXPECT_EQ(VW(10), 0x0201);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(SubroutineCallTest, OutputsGoBackToTimersCountersAndAccumulatorsAndNeverToAnAnalogInput)
{
    // A count in, ten times it out; a timer as an in/out; accumulators of three widths out.
    RunProgram(Program({ "LD SM0.0", "CALL SBR0, C5, T37, VW20, AC1, AC2, AC3" },
                   Block("SBR_0:SBR0",
                       Join({ Section("VAR_INPUT", { "COUNT:INT;" }), Section("VAR_IN_OUT", { "TIME:INT;" }),
                           Section("VAR_OUTPUT", { "TIMES10:INT;", "B:BYTE;", "W:INT;", "D:DWORD;" }) }),
                       { "LD SM0.0", "MOVW LW0, LW4", "*I +10, LW4", "INCW LW2", "MOVB 16#AB, LB6",
                           "MOVW -2, LW7", "MOVD 16#89ABCDEF, LD9" })),
        0);
    s.Counters.Find(5)->Current = 7;
    s.Timers.Find(37)->Current = 41;
    for (int ac = 1; ac <= 3; ++ac)
        s.Memory.SetCell(Area::AC, ac, -1);
    plc.OnTimer();
    EXPECT_EQ(VW(20), 70);
    EXPECT_EQ(s.Counters.Get(5).Current, 7);
    EXPECT_EQ(s.Timers.Get(37).Current, 42);
    EXPECT_EQ(s.Memory.Cell(Area::AC, 1), 0xAB);
    EXPECT_EQ(s.Memory.Cell(Area::AC, 2), 0xFFFE);
    EXPECT_EQ(static_cast<std::uint32_t>(s.Memory.Cell(Area::AC, 3)), 0x89ABCDEFu);
    EXPECT_TRUE(host.Boxes.empty());

    // An analog input given as an in/out or an output stops RUN with the box that names the CALL
    // line; as an input it hands in its value.
    const struct {
        const char* Keyword;
        bool Stops;
    } cases[] = { { "VAR_INPUT", false }, { "VAR_IN_OUT", true }, { "VAR_OUTPUT", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keyword);
        host.Boxes.clear();
        const std::string keyword = c.Keyword;
        const auto sections = keyword == "VAR_OUTPUT"
            ? Section("VAR_OUTPUT", { "IN:INT;", "OUT:INT;" })
            : Join({ Section(keyword, { "IN:INT;" }), Section("VAR_OUTPUT", { "OUT:INT;" }) });
        RunProgram(Program({ "LD SM0.0", "CALL SBR0, AIW0, VW30" },
                       Block("SBR_0:SBR0", sections, { "LD SM0.0", "MOVW LW0, LW2", "INCW LW2" })),
            0);
        s.Memory.SetCell(Area::AIW, 0, 16000);
        s.Memory.SplitWord(Area::V, 30, 0);
        plc.OnTimer();
        EXPECT_EQ(s.Memory.Cell(Area::AIW, 0), 16000);
        if (c.Stops) {
            EXPECT_EQ(BoxTexts(),
                (std::vector<std::string> { Box(LineError::Parameter, "CALL   SBR0, AIW0, VW30") }));
            EXPECT_EQ(s.PlcRunFlag, 0);
        } else {
            EXPECT_TRUE(host.Boxes.empty());
            EXPECT_EQ(VW(30), 16001);
        }
    }
}

// Every actual the PLC takes reaches the routine at its type's width, in each direction it is
// taken in, and the parameters after it stay where the routine reads them.
TEST_F(SubroutineCallTest, IndirectAnalogAndCounterActualsAreHandedOverAtTheirWidths)
{
    const auto both = [](std::vector<std::string> in, std::vector<std::string> out) {
        return Join({ Section("VAR_INPUT", in), Section("VAR_OUTPUT", out) });
    };
    struct Case {
        const char* Call;
        std::vector<std::string> Sections;
        std::vector<std::string> Body;
        std::vector<std::pair<int, int>> Words; // VW n and the value it holds after the call
        int Aqw0 = 0;
    };
    const Case cases[] = {
        // The scaling exercise: an analog input in, an analog output and a word out.
        { "CALL SBR0, AIW0, AQW0, VW20", both({ "Raw:INT;" }, { "Half:INT;", "Copy:INT;" }),
            { "LD SM0.0", "MOVW LW0, LW2", "/I +2, LW2", "MOVW LW2, LW4", "INCW LW4" }, { { 20, 501 } },
            500 },
        { "CALL SBR0, VW10, AQW0, VW30", both({ "A:INT;" }, { "B:INT;", "C:INT;" }),
            { "LD SM0.0", "MOVW LW0, LW2", "MOVW +99, LW4" }, { { 30, 99 } }, 8 },
        // Indirect actuals through a VD, an AC and an LD pointing at VW100, in, in/out and out.
        { "CALL SBR0, *VD200, VW0", Section("VAR_INPUT", { "A:INT;", "B:INT;" }),
            { "LD SM0.0", "MOVW LW0, VW10", "MOVW LW2, VW12" }, { { 10, 1234 }, { 12, 77 } } },
        { "CALL SBR0, *AC1, VW0", Section("VAR_INPUT", { "A:INT;", "B:INT;" }),
            { "LD SM0.0", "MOVW LW0, VW10", "MOVW LW2, VW12" }, { { 10, 1234 }, { 12, 77 } } },
        { "CALL SBR0, *LD40, VW0", Section("VAR_INPUT", { "A:INT;", "B:INT;" }),
            { "LD SM0.0", "MOVW LW0, VW10", "MOVW LW2, VW12" }, { { 10, 1234 }, { 12, 77 } } },
        { "CALL SBR0, VW0, *VD200, VW2",
            Join({ Section("VAR_INPUT", { "A:INT;" }), Section("VAR_IN_OUT", { "C:INT;" }),
                Section("VAR_OUTPUT", { "R:INT;" }) }),
            { "LD SM0.0", "+I LW0, LW2", "MOVW LW2, LW4" }, { { 100, 1311 }, { 2, 1311 } } },
        { "CALL SBR0, VW0, *AC1", both({ "A:INT;" }, { "R:INT;" }), { "LD SM0.0", "MOVW LW0, LW2" },
            { { 100, 77 } } },
        { "CALL SBR0, *VD200, VB50", both({ "P:BYTE;" }, { "Q:BYTE;" }), { "LD SM0.0", "MOVB LB0, LB1" },
            { { 50, 0x0400 } } },
        { "CALL SBR0, *VD200, VD0", both({ "P:DWORD;" }, { "R:REAL;" }),
            { "LD SM0.0", "MOVD LD0, VD10", "MOVR 1.5, LD4" }, { { 10, 1234 }, { 12, 0 }, { 0, 0x3FC0 } } },
        // A high-speed counter hands in its count as a DINT or a DWORD.
        { "CALL SBR0, HC0, HC1, VW0", Section("VAR_INPUT", { "D:DINT;", "E:DWORD;", "B:INT;" }),
            { "LD SM0.0", "MOVD LD0, VD10", "MOVD LD4, VD14", "MOVW LW8, VW18" },
            { { 10, 0xFFFF }, { 12, 0xFFFB }, { 14, 0 }, { 16, 300 }, { 18, 77 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Call);
        host.Boxes.clear();
        RunProgram(Program({ "LD SM0.0", "MOVD &VB100, VD200", "MOVD &VB100, AC1", "MOVD &VB100, LD40",
                               "MOVW +1234, VW100", "MOVW +77, VW0", "MOVW +8, VW10", c.Call },
                       Block("SBR_0:SBR0", c.Sections, c.Body)),
            0);
        s.Memory.SetCell(Area::AIW, 0, 1000);
        s.Memory.SetCell(Area::AQW, 0, 0);
        s.Memory.SetCell(Area::HC, 0, -5);
        s.Memory.SetCell(Area::HC, 1, 300);
        plc.OnTimer();
        EXPECT_TRUE(host.Boxes.empty());
        EXPECT_EQ(s.Memory.Cell(Area::AQW, 0), c.Aqw0);
        for (const auto& [n, value] : c.Words)
            EXPECT_EQ(VW(n), value) << "VW" << n;
    }
}

// An actual the PLC does not take for its parameter stops RUN before the routine runs, with the
// box that names the CALL line; so does one that names no memory, or a read that finds none, and
// a CALL that does not give one actual per parameter.
TEST_F(SubroutineCallTest, AnActualThePlcRefusesStopsRunWithTheBoxOnTheCallLine)
{
    const struct {
        const char* Keyword;
        const char* Type;
        const char* Actual;
        const char* Rest = ", VW20"; // the actuals after it: the routine's output R
    } cases[] = {
        { "VAR_INPUT", "DWORD", "C5" },
        { "VAR_INPUT", "DINT", "T37" },
        { "VAR_INPUT", "BYTE", "T37" },
        { "VAR_INPUT", "REAL", "C5" },
        { "VAR_INPUT", "DWORD", "AIW0" },
        { "VAR_INPUT", "BYTE", "AIW0" },
        { "VAR_INPUT", "WORD", "&VB100" },
        { "VAR_INPUT", "REAL", "&VB100" },
        { "VAR_INPUT", "INT", "AQW0" },
        { "VAR_IN_OUT", "INT", "AQW0" },
        { "VAR_INPUT", "WORD", "HC0" },
        { "VAR_INPUT", "REAL", "HC0" },
        { "VAR_IN_OUT", "DINT", "HC0" },
        { "VAR_OUTPUT", "DWORD", "HC0" },
        { "VAR_OUTPUT", "INT", "+5" },
        { "VAR_IN_OUT", "BYTE", "16#10" },
        { "VAR_OUTPUT", "DWORD", "&VB100" },
        { "VAR_OUTPUT", "INT", "AIW0" },
        { "VAR_INPUT", "BOOL", "VW10" },
        { "VAR_INPUT", "BOOL", "1" },
        { "VAR_INPUT", "BOOL", "*VD200" },
        { "VAR_INPUT", "INT", "*XD200" },
        { "VAR_INPUT", "INT", "VD10" },
        { "VAR_INPUT", "INT", "XYZ" },
        { "VAR_OUTPUT", "DWORD", "AQW0" },
        { "VAR_INPUT", "INT", "*VW200" },
        { "VAR_INPUT", "REAL", "'A'" },
        // Forms it takes that name nothing: a pointer to no memory, a read beyond V.
        { "VAR_INPUT", "DWORD", "&VB10240" },
        { "VAR_INPUT", "DINT", "&T256" },
        { "VAR_INPUT", "INT", "VW10239" },
        { "VAR_IN_OUT", "WORD", "VW10239" },
        // Fewer actuals than parameters, or more.
        { "VAR_INPUT", "INT", "VW10", "" },
        { "VAR_INPUT", "INT", "", "" },
        { "VAR_OUTPUT", "INT", "VW10", "" },
        { "VAR_INPUT", "INT", "VW10", " // VW20" },
        { "VAR_INPUT", "INT", "VW10", ", VW20, VW30" },
        { "VAR_IN_OUT", "BYTE", "VB10", ", VW20, " },
    };
    for (const auto& c : cases) {
        const std::string call = std::string("CALL SBR0") + (*c.Actual ? ", " : "") + c.Actual + c.Rest;
        SCOPED_TRACE(std::string(c.Keyword) + " " + c.Type + ": " + call);
        host.Boxes.clear();
        RunProgram(Program({ "LD SM0.0", call },
            Block("SBR_0:SBR0",
                Join({ Section(c.Keyword, { std::string("P:") + c.Type + ";" }),
                    Section("VAR_OUTPUT", { "R:INT;" }) }),
                { "LD SM0.0", "= Q0.0", "MOVW +1, LW4" })));
        EXPECT_EQ(BoxTexts(), (std::vector<std::string> { Box(LineError::Parameter, Row(call)) }));
        EXPECT_EQ(s.PlcRunFlag, 0);
        EXPECT_EQ(Q(0, 0), 0);
        EXPECT_EQ(VW(20), 0);
    }
}

// A constant actual reads as the same constant does as an instruction's operand, ended by its
// comma or by the end of the line.
TEST_F(SubroutineCallTest, AConstantActualReadsAsAnInstructionReadsIt)
{
    const std::string bits32 = "2#" + std::string(31, '1') + "0";
    const struct {
        const char* Type;
        const char* Move;
        std::string Constant;
        std::uint32_t Want; // the pattern MOVx stores
    } cases[] = {
        { "DWORD", "MOVD", bits32, 0xFFFFFFFEu },
        { "DWORD", "MOVD", "2#1" + std::string(31, '0') + "1", 0 },
        { "DWORD", "MOVD", "16#12345678", 0x12345678u },
        { "DINT", "MOVD", "16#FFFFFFFFF", 0 },
        { "DINT", "MOVD", "-3", 0xFFFFFFFDu },
        { "WORD", "MOVW", "16#12345", 0 },
        { "INT", "MOVW", "2#" + std::string(16, '1'), 0xFFFFu },
        { "INT", "MOVW", "2#1" + std::string(16, '0'), 0 },
        { "INT", "MOVW", "'AB'", 0x4142u },
        { "BYTE", "MOVB", "300", 44 },
        { "BYTE", "MOVB", "-3", 0 },
        { "BYTE", "MOVB", "16#123", 0 },
        { "REAL", "MOVR", "-2.5", 0xC0200000u },
        { "REAL", "MOVR", "16#3FC00000", 0x3FC00000u },
        { "REAL", "MOVR", "5", 0x40A00000u },
        { "REAL", "MOVR", "-2", 0xC0000000u },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " " + c.Constant);
        host.Boxes.clear();
        const std::string type = c.Type;
        const int width = type == "BYTE" ? 1 : (type == "WORD" || type == "INT") ? 2 : 4;
        const std::string target = width == 1 ? "VB100" : width == 2 ? "VW100" : "VD100";
        s.Memory.Clear(Area::V, 100, 4);
        RunProgram(Program({ "LD SM0.0", std::string(c.Move) + " " + c.Constant + ", " + target,
                               "CALL SBR0, " + c.Constant + ", " + c.Constant },
            Block("SBR_0:SBR0", Section("VAR_INPUT", { "A:" + type + ";", "B:" + type + ";" }), { "NOP" })));
        EXPECT_TRUE(host.Boxes.empty());
        std::vector<int> want;
        for (int k = width - 1; k >= 0; --k)
            want.push_back(static_cast<int>((c.Want >> (8 * k)) & 0xFFu));
        std::vector<int> moved;
        for (int k = 0; k < width; ++k)
            moved.push_back(VB(100 + k));
        EXPECT_EQ(moved, want);
        want.insert(want.end(), want.begin(), want.end());
        EXPECT_EQ(RoutineL(2 * width), want);
    }
}

// A count handed in as an INT parameter bounds a FOR loop in the routine: a table sum.
TEST_F(SubroutineCallTest, ALoopCountedByAParameterRunsItsPasses)
{
    RunProgram(Program({ "LD SM0.0", "MOVW +10, VW200", "MOVW +20, VW202", "MOVW +30, VW204",
                           "MOVW +40, VW206", "CALL SBR_2, &VB200, +4, VD20" },
        Block("SBR_2:SBR2",
            Join({ Section("VAR_INPUT", { "Table:DWORD;", "Count:INT;" }),
                Section("VAR_OUTPUT", { "Sum:DINT;" }) }),
            { "LD SM0.0", "MOVD LD0, AC1", "MOVD +0, LD6", "FOR LW14, +1, LW4", "ITD *AC1, AC0",
                "+D AC0, LD6", "+D +2, AC1", "NEXT" })));
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(static_cast<int>(s.Memory.AssembleDword(Area::V, 20)), 100);
}

TEST_F(SubroutineCallTest, ABlockIsFoundByNameOrAliasAndAMissingOneStopsThePlc)
{
    const auto block = Block("SBR_0:SBR0",
        Join({ Section("VAR_INPUT", { "IN1:BYTE;" }), Section("VAR_OUTPUT", { "OUT1:BYTE;" }) }),
        { "LD SM0.0", "MOVB LB0, LB1", "INCB LB1" });
    const struct {
        const char* Contact;
        const char* Call;
        int WantQb0;
        bool NotFound;
    } cases[] = {
        { "LD SM0.0", "CALL SBR0, VB0, QB0", 8, false },
        { "LD SM0.0", "CALL SBR_0, VB0, QB0", 8, false },
        // The name written with its alias finds the block but passes and copies nothing.
        { "LD SM0.0", "CALL SBR_0:SBR0, VB0, QB0", 0, false },
        { "LDN SM0.0", "CALL SBR0, VB0, QB0", 0, false },
        { "LD SM0.0", "CALL sbr0, VB0, QB0", 0, true },
        { "LD SM0.0", "CALL SBR9", 0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Call);
        host.Boxes.clear();
        s.Memory.Clear(Area::L, 0, 4);
        LoadProgram(Program({ c.Contact, c.Call }, block));
        plc.Run.GoRun();
        s.Memory.SetCell(Area::V, 0, 7);
        plc.OnTimer();
        EXPECT_EQ(QB(0), c.WantQb0);
        if (c.NotFound) {
            EXPECT_EQ(BoxTexts(), (std::vector<std::string> { Box(LineError::Subroutine, "***") }));
            EXPECT_EQ(s.PlcRunFlag, 0);
        } else {
            EXPECT_TRUE(host.Boxes.empty());
            EXPECT_EQ(s.PlcRunFlag, 1);
        }
    }
}

TEST_F(SubroutineCallTest, NestedCallsCopyBackTheirOwnOutputsAndRestoreTheirOwnStacks)
{
    const auto parameters = [](const char* in, const char* out) {
        return Join({ Section("VAR_INPUT", { std::string(in) + ":BYTE;" }),
            Section("VAR_OUTPUT", { std::string(out) + ":BYTE;" }) });
    };
    const auto program = Program({ "LDN I0.1", "LD SM0.0", "CALL SBR0, VB0, VB10", "ALD", "= Q0.0" },
        Join({ Block("SBR_0:SBR0", parameters("A", "R"),
                   { "LD SM0.0", "MOVB LB0, VB20", "LDN V40.0", "LD SM0.0", "CALL SBR1, VB20, VB30", "ALD",
                       "= V40.1", "Network 2", "LD SM0.0", "MOVB VB30, LB1", "INCB LB1" }),
            Block("SBR_1:SBR1", parameters("X", "Y"),
                { "LD SM0.0", "MOVB LB0, LB1", "INCB LB1", "INCB LB1" }) }));
    LoadProgram(program);
    plc.Run.GoRun();
    s.Memory.SetCell(Area::V, 0, 5);
    Switch(0, 1, 1);
    plc.OnTimer();
    EXPECT_EQ(VB(20), 5);
    EXPECT_EQ(VB(30), 7); // written once, by the inner return
    EXPECT_EQ(VB(10), 8); // the outer routine's own output
    EXPECT_EQ(s.Memory.CellBit(Area::V, 40, 1), 1); // NOT V40.0 AND 1, inside the outer routine
    EXPECT_EQ(Q(0, 0), 0); // NOT I0.1 AND 1, in the main block
    EXPECT_TRUE(host.Boxes.empty());
}

// Every routine runs on L memory of its own: a CALL reads its actuals in the caller's L memory
// and hands its parameters into the routine's, and the outputs go back into the caller's.
TEST_F(SubroutineCallTest, EveryRoutineHasItsOwnLocalMemory)
{
    const auto io = [](std::vector<std::string> in, std::vector<std::string> out) {
        return Join({ Section("VAR_INPUT", in), Section("VAR_OUTPUT", out) });
    };
    // Q = 10 P; S = A + B, A read through a pointer.
    const auto timesTen
        = Block("SBR_1:SBR1", io({ "P:INT;" }, { "Q:INT;" }), { "LD SM0.0", "MOVW LW0, LW2", "*I +10, LW2" });
    const auto sum = Block("SBR_1:SBR1", io({ "A:INT;", "B:INT;" }, { "S:INT;" }),
        { "LD SM0.0", "MOVW LW0, LW4", "+I LW2, LW4" });
    struct Case {
        const char* What;
        std::vector<std::string> Lines;
        std::vector<std::pair<int, int>> Words; // VW n and the value it holds after the scan
        std::vector<int> WantMainL; // the main program's first L bytes
    };
    const Case cases[] = {
        // X = 7: 2 X + 10 * 5 + X, the routine's own input read after its call of another.
        { "a routine reads its input after a call",
            Program({ "LD SM0.0", "MOVW +7, VW10", "CALL SBR_0, VW10, VW12" },
                Join({ Block("SBR_0:SBR0",
                           Join({ io({ "X:INT;" }, { "Y:INT;" }), Section("VAR", { "T:INT;" }) }),
                           { "LD SM0.0", "MOVW LW0, LW2", "*I +2, LW2", "CALL SBR_1, +5, LW4", "+I LW4, LW2",
                               "+I LW0, LW2" }),
                    timesTen })),
            { { 12, 71 } }, { 0, 0 } },
        { "the main program keeps its L memory across a call",
            Program({ "LD SM0.0", "MOVW +99, LW0", "CALL SBR_1, +5, VW20", "MOVW LW0, VW22" }, timesTen),
            { { 20, 50 }, { 22, 99 } }, { 0, 99 } },
        // The table pointer in the routine's LD0 is handed on twice.
        { "a pointer handed on from L memory",
            Program({ "LD SM0.0", "MOVW +1234, VW500", "CALL SBR_0, &VB500, VW30" },
                Join({ Block("SBR_0:SBR0", io({ "TBL:DWORD;" }, { "R:INT;" }),
                           { "LD SM0.0", "CALL SBR_1, *LD0, +5, LW4", "CALL SBR_1, *LD0, +6, VW32" }),
                    sum })),
            { { 30, 1239 }, { 32, 1240 } }, { 0, 0 } },
        // Bits and words of the caller's L memory handed in, given back and passed by an in/out.
        { "the caller's L bits and words as actuals",
            Program({ "LD SM0.0", "MOVW +40, LW2", "S L0.3, 1", "CALL SBR_0, L0.3, LW2, L0.5, LW4" },
                Block("SBR_0:SBR0",
                    Join({ Section("VAR_INPUT", { "B:BOOL;" }), Section("VAR_IN_OUT", { "N:INT;" }),
                        Section("VAR_OUTPUT", { "C:BOOL;", "M:INT;" }) }),
                    { "LD L0.0", "= L3.0", "INCW LW1", "LD SM0.0", "MOVW LW1, LW4", "*I +2, LW4" })),
            {}, { 0x28, 0, 0, 41, 0, 82 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        host.Boxes.clear();
        s.Memory.Clear(Area::L, 0, CellCount(Area::L));
        s.RoutineLocals.clear();
        RunProgram(c.Lines);
        EXPECT_TRUE(host.Boxes.empty());
        for (const auto& [n, value] : c.Words)
            EXPECT_EQ(VW(n), value) << "VW" << n;
        std::vector<int> mainL;
        for (int i = 0; i < static_cast<int>(c.WantMainL.size()); ++i)
            mainL.push_back(s.Memory.Cell(Area::L, i));
        EXPECT_EQ(mainL, c.WantMainL);
    }
}

// Stopped inside a routine, the PLC shows the main program's L memory, from the box on; the
// routine's keeps what its run left.
TEST_F(SubroutineCallTest, AStopInsideARoutineShowsTheMainProgramsLocalMemory)
{
    for (const char* stop : { "STOP", "END" }) {
        SCOPED_TRACE(stop);
        host.Boxes.clear();
        int shownWhileBoxOpen = -1;
        host.WhileBoxOpen = [&] { shownWhileBoxOpen = static_cast<int>(s.Memory.AssembleWord(Area::L, 0)); };
        RunProgram(Program({ "LD SM0.0", "MOVW +99, LW0", "CALL SBR0" },
            Block("SBR_0:SBR0", {}, { "LD SM0.0", "MOVW +5, LW0", stop })));
        EXPECT_EQ(s.PlcRunFlag, 0);
        EXPECT_EQ(s.Memory.AssembleWord(Area::L, 0), 99u);
        EXPECT_EQ(RoutineL(2), (std::vector<int> { 0, 5 }));
        EXPECT_EQ(shownWhileBoxOpen, std::string(stop) == "END" ? 99 : -1);
        host.WhileBoxOpen = nullptr;
    }
}

TEST_F(SubroutineCallTest, EightLevelsAreOpenAtMostAndTheNinthCallIsASubroutineError)
{
    const struct {
        const char* Condition;
        bool Overflows;
    } cases[] = { { "LDB< VB0, 8", false }, { "LD SM0.0", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Condition);
        host.Boxes.clear();
        RunProgram(Program({ "LD SM0.0", "CALL SBR0" },
            Block("SBR_0:SBR0", {}, { "LD SM0.0", "INCB VB0", c.Condition, "CALL SBR_0" })));
        EXPECT_EQ(VB(0), 8);
        if (c.Overflows) {
            EXPECT_EQ(BoxTexts(), (std::vector<std::string> { Box(LineError::Subroutine, "CALL   SBR_0") }));
            EXPECT_EQ(s.PlcRunFlag, 0);
        } else {
            EXPECT_TRUE(host.Boxes.empty());
            EXPECT_EQ(s.CallDepth, 0);
        }
        s.Memory.SetCell(Area::V, 0, 0);
    }
}

TEST_F(SubroutineCallTest, ReturnsWithNoCallOpenAreSubroutineErrorsAndDeclarationsAreSkipped)
{
    const struct {
        std::vector<std::string> Main;
        const char* Quoted; // nullptr: no box
    } cases[] = {
        { { "LD SM0.0", "RET" }, "RET" },
        { { "LD SM0.0", "CRET" }, "CRET" },
        { { "LD SM0.0", "RETI" }, "RETI" },
        { { "END_SUBROUTINE_BLOCK" }, "END_SUBROUTINE_BLOCK" },
        { { "LDN SM0.0", "RET" }, nullptr },
        { { "LDN SM0.0", "CRET" }, nullptr },
        { { "VAR", "T1:BOOL;", "T2:INT;", "END_VAR" }, nullptr },
        { { "VAR_INPUT", "A:BOOL;", "END_VAR", "VAR_OUTPUT", "B:BYTE;", "END_VAR" }, nullptr },
        { { "END_VAR" }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Main.back());
        host.Boxes.clear();
        std::vector<std::string> main = c.Main;
        main.insert(main.end(), { "LD SM0.0", "= Q0.0" });
        RunProgram(Program(main, {}));
        if (c.Quoted) {
            EXPECT_EQ(BoxTexts(), (std::vector<std::string> { Box(LineError::Subroutine, c.Quoted) }));
        } else {
            EXPECT_TRUE(host.Boxes.empty());
            EXPECT_EQ(Q(0, 0), 1);
        }
    }
}

TEST_F(SubroutineCallTest, ACallLeftOpenByAStopIsClosedByTheNextPass)
{
    // Execute Cycles does not go through GoRun: only the start of the pass closes the call.
    RunProgram(Program(
        { "LD SM0.0", "CALL SBR0", "LD SM0.0", "END" }, Block("SBR_0:SBR0", {}, { "LD V0.0", "STOP" })));
    EXPECT_EQ(s.PlcRunFlag, 1);
    s.Memory.SetCell(Area::V, 0, 1);
    plc.OnTimer();
    EXPECT_EQ(s.PlcRunFlag, 0);
    EXPECT_EQ(s.CallDepth, 1);
    s.Memory.SetCell(Area::V, 0, 0);
    ASSERT_TRUE(plc.Run.StartExecuteCycles(2));
    Ticks(2);
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(s.CallDepth, 0);
}

TEST_F(SubroutineCallTest, TheRoutineSearchEndsAtTheCpusLineLimit)
{
    // The block's header on row 530: beyond CPU 212's search, within CPU 214's.
    std::vector<std::string> main { "LD SM0.0", "CALL SBR0" };
    while (main.size() < 525)
        main.push_back("// filler " + std::to_string(main.size() + 4));
    const auto program = Program(main, Block("SBR_0:SBR0", {}, { "LD SM0.0", "= Q0.0" }));
    ASSERT_EQ(program[530], "SUBROUTINE_BLOCK SBR_0:SBR0");
    const struct {
        int Cpu;
        bool Found;
    } cases[] = { { 212, false }, { 214, true }, { 0, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cpu);
        host.Boxes.clear();
        SetCpu(c.Cpu);
        RunProgram(program);
        if (c.Found) {
            EXPECT_TRUE(host.Boxes.empty());
            EXPECT_EQ(Q(0, 0), 1);
        } else {
            EXPECT_EQ(BoxTexts(), (std::vector<std::string> { Box(LineError::Subroutine, program[513]) }));
        }
    }
}

TEST_F(SubroutineCallTest, ActualsAtAndBeyondTheirAreasAndLMemoryRunningOut)
{
    const struct {
        const char* Type;
        const char* Actual;
        bool Valid;
    } cases[] = {
        { "BOOL", "I15.7", true },
        { "BOOL", "I16.0", false },
        { "BOOL", "I0.8", false },
        { "BOOL", "Q15.7", true },
        { "BOOL", "Q16.0", false },
        { "BOOL", "M31.7", true },
        { "BOOL", "M32.0", false },
        { "BOOL", "V10239.7", true },
        { "BOOL", "V10240.0", false },
        { "BOOL", "S31.7", true },
        { "BOOL", "S32.0", false },
        { "BOOL", "SM194.7", true },
        { "BOOL", "SM195.0", false },
        { "BOOL", "L63.7", true },
        { "BOOL", "L64.0", false },
        { "BOOL", "T255", true },
        { "BOOL", "T256", false },
        { "BOOL", "C255", true },
        { "BOOL", "C256", false },
        { "BOOL", "V99999999999999999999.0", false },
        { "BYTE", "VB10239", true },
        { "BYTE", "VB10240", false },
        { "BYTE", "SMB194", true },
        { "BYTE", "SMB195", false },
        { "BYTE", "SB31", true },
        { "BYTE", "SB32", false },
        { "BYTE", "IB15", true },
        { "BYTE", "IB16", false },
        { "WORD", "VW10238", true },
        { "WORD", "VW10239", false },
        { "INT", "LW62", true },
        { "INT", "LW63", false },
        { "DWORD", "VD10236", true },
        { "DINT", "VD10237", false },
        { "REAL", "LD60", true },
        { "REAL", "LD61", false },
        { "DWORD", "MD28", true },
        { "DWORD", "MD29", false },
        { "INT", "T255", true },
        { "INT", "T256", false },
        { "WORD", "C255", true },
        { "WORD", "C256", false },
        { "BYTE", "AC3", true },
        { "DINT", "AC4", false },
    };
    for (const char* keyword : { "VAR_INPUT", "VAR_IN_OUT", "VAR_OUTPUT" }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(keyword) + " " + c.Type + " " + c.Actual);
            host.Boxes.clear();
            const std::string declaration = std::string("P:") + c.Type + ";";
            RunProgram(Program({ "LD SM0.0", std::string("CALL SBR0, ") + c.Actual },
                Block("SBR_0:SBR0", Section(keyword, { declaration }), { "NOP" })));
            const bool parameterBox
                = !host.Boxes.empty() && host.Boxes.front().Text.starts_with("Parameter error");
            EXPECT_EQ(parameterBox, !c.Valid);
        }
    }

    // Sixteen DWORD inputs fill L0..L63 (a seventeenth declaration has no entry); the in/outs
    // after them find no room in L: nothing is written there and nothing is given back.
    std::vector<std::string> inputs;
    std::string actuals;
    for (int i = 0; i < 17; ++i)
        inputs.push_back("D" + std::to_string(i) + ":DWORD;");
    for (int i = 0; i < 16; ++i)
        actuals += "VD" + std::to_string(4 * i) + ", ";
    actuals += "VD100, V104.1";
    for (int i = 0; i < 16 * 4; ++i)
        s.Memory.SetCell(Area::V, i, i + 1);
    s.Memory.SplitDword(Area::V, 100, 0x01020304);
    s.Memory.SetCell(Area::V, 104, 0x02);
    host.Boxes.clear();
    RunProgram(Program({ "LD SM0.0", "CALL SBR0, " + actuals },
        Block("SBR_0:SBR0",
            Join({ Section("VAR_INPUT", inputs), Section("VAR_IN_OUT", { "X:DWORD;", "Y:BOOL;" }) }),
            { "LD SM0.0", "MOVD 16#0A0B0C0D, LD60" })));
    EXPECT_TRUE(host.Boxes.empty());
    const std::vector<int> l = RoutineL(64);
    EXPECT_EQ(l[0], 1);
    EXPECT_EQ(std::vector<int>(l.begin() + 60, l.end()), (std::vector<int> { 0x0A, 0x0B, 0x0C, 0x0D }));
    EXPECT_EQ(s.Memory.AssembleDword(Area::V, 100), 0x01020304u);
    EXPECT_EQ(VB(104), 0x02);
}

TEST_F(SubroutineCallTest, RandomDeclarationsAndActualsStayInsideTheirAreas)
{
    std::mt19937 random(116);
    const char* types[] = { "BOOL", "BYTE", "WORD", "INT", "DWORD", "DINT", "REAL", "STRING", "", "B", "XX" };
    const char* actuals[] = { "I0.0", "Q15.7", "M31.7", "V10239.7", "V10240.0", "L63.7", "L64.0", "SM194.7",
        "S31.7", "T255", "C256", "VB10239", "VB10240", "LW62", "LW63", "VD10236", "VD10237", "LD60", "LD61",
        "SMD191", "SMD192", "+5", "-3", "16#FFFFFFFFF", "2#1010101010101010101", "1.5", "-1.0E+39", "AC0",
        "*VD0", "T5", "C256", "AIW0", "AIW36", "AC4", "&VB100", "&VB10240", "&T256", "", "V", "VB", "SMB",
        "99999999999999999999", "I0.", "Q.7", "'AB'" };
    auto pick = [&random](const auto& list) {
        return std::string(list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)]);
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> sections;
        for (const char* keyword : { "VAR_INPUT", "VAR_IN_OUT", "VAR_OUTPUT", "VAR" }) {
            if (random() % 4 == 0)
                continue;
            std::vector<std::string> names;
            for (int i = static_cast<int>(random() % 20); i > 0; --i)
                names.push_back("P" + std::to_string(i) + ":" + pick(types) + ";");
            const auto section = Section(keyword, names);
            sections.insert(sections.end(), section.begin(), section.end());
        }
        std::string call = "CALL SBR0";
        for (int i = static_cast<int>(random() % 40); i > 0; --i)
            call += (random() % 10 ? ", " : ",") + pick(actuals);
        host.Boxes.clear();
        RunProgram(Program({ "LD SM0.0", call, "LD SM0.0", "= Q0.0" },
            Block("SBR_0:SBR0", sections, { "LD SM0.0", "MOVD 16#12345678, LD0", "MOVD -1, LD60" })));
        // Whatever the parameters, the call comes back, or a box stops the PLC inside it.
        if (host.Boxes.empty()) {
            EXPECT_EQ(s.CallDepth, 0) << call;
            EXPECT_EQ(Q(0, 0), 1) << call;
        } else {
            EXPECT_EQ(s.PlcRunFlag, 0) << call;
            EXPECT_TRUE(host.Boxes.front().Text.starts_with("Parameter error")) << call;
        }
    }
}

// With no call open an actual in L names no caller's L memory: it reads 0 and what is given back
// to it is dropped. Each engine has that on its own, also while another engine does the same at
// the same time.
TEST(ParameterTransferTest, AnActualInLWithNoCallOpenReadsZeroAndKeepsNothingOnEachEngine)
{
    const auto transfers = [](int mark) {
        auto s = std::make_unique<PlcState>();
        std::array<char, LineView::StoredWidth> row {};
        const std::string_view line = "CALL   SBR0, LW4, L5.0";
        std::copy(line.begin(), line.end(), row.begin());
        CallSite calling { LineView(row.data()) };
        int wrong = 0;
        for (int round = 0; round < 20000; ++round) {
            s->Memory.SplitWord(Area::L, 4, static_cast<std::uint32_t>(mark));
            CallFrame frame;
            frame.CallerColumn = 13;
            ParameterTransfer transfer(*s, frame, calling);
            transfer.PassInputParameter(ParameterTypeCode::Int, ParameterDirection::In);
            frame.CallerColumn = 18;
            transfer.PassInputParameter(ParameterTypeCode::Bool, ParameterDirection::In);
            wrong += s->Memory.AssembleWord(Area::L, 0) != 0 || s->Memory.CellBit(Area::L, 2, 0) != 0;
            frame.LocalCursor = {};
            frame.CallerColumn = 13;
            s->Memory.SplitWord(Area::L, 0, 0x5A5A);
            transfer.ReturnOutputParameters(ParameterTypeCode::Int);
            wrong += s->Memory.AssembleWord(Area::L, 4) != static_cast<std::uint32_t>(mark);
        }
        return wrong;
    };
    auto first = std::async(std::launch::async, transfers, 0x1111);
    auto second = std::async(std::launch::async, transfers, 0x2222);
    EXPECT_EQ(first.get(), 0);
    EXPECT_EQ(second.get(), 0);
}

} // namespace
} // namespace enginetest
