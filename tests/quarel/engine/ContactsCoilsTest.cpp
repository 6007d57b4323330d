/*
 * Tests of the bit-logic instructions: the nine-entry logic stack, contacts on each area, operand
 * limits per CPU, coils, set and reset runs, immediate forms and edges. Most cases call Exec,
 * which runs lines straight against the shared state s and records any message boxes in host. The
 * edge tests instead Load a program, call GoRun and drive whole scans with OnTimer. The last test
 * builds a second Plc on the same state with a jump family of its own, to show that each edge line
 * keeps separate memory.
 */
#include "EngineFixture.h"

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/plc/ErrorMessages.h"
#include "quarel/engine/state/ProcessImage.h"

namespace enginetest {
namespace {

// Shortcuts for the fixture: Input writes the process input bit image, and Stack exposes the whole
// logic stack so it can be compared as one array.
class BitLogicTest : public EngineTest {
protected:
    void Input(int byte, int bit, int on) { s.ProcessInputBits.Set(byte, bit, on); }
    std::array<int, 9>& Stack() { return s.LogicStack; }
};

TEST_F(BitLogicTest, StackInstructionsMoveTheNineEntries)
{
    Input(0, 0, 1);
    Stack() = { 1, 0, 1, 0, 0, 0, 0, 0, 1 };
    // Both loads push, and each push drops entry 8: {1,1,0,1,0,0,0,0,0}, then {0,1,1,0,1,0,0,0,0}.
    // OLD ORs 0 with 1 and pops, leaving a 0 in the freed bottom entry.
    Exec({ "LD I0.0", "LD I0.1", "OLD" });
    EXPECT_EQ(Stack(), (std::array<int, 9> { 1, 1, 0, 1, 0, 0, 0, 0, 0 }));

    Stack() = { 0, 1, 1, 1, 1, 1, 1, 1, 1 };
    // ALD ANDs 0 with 1 and pops, so the bottom entry becomes 0. NOT then gives a top of 1, and
    // LPS duplicates it. LRD copies entry 1 onto the top.
    Exec({ "ALD" });
    EXPECT_EQ(Stack(), (std::array<int, 9> { 0, 1, 1, 1, 1, 1, 1, 1, 0 }));
    Exec({ "NOT", "LPS", "LRD" });
    EXPECT_EQ(Stack(), (std::array<int, 9> { 1, 1, 1, 1, 1, 1, 1, 1, 1 })); // the push lost entry 8

    // Each branch gets I0.0 AND its own input; after LPP the stack is as after the load.
    s.LogicStack = {};
    Input(0, 1, 1);
    Input(0, 3, 1);
    // I0.0, I0.1 and I0.3 are on and I0.2 is off, so Q0.0 and Q0.2 come out 1 and Q0.1 comes out
    // 0.
    Exec({ "LD I0.0", "LPS", "A I0.1", "= Q0.0", "LRD", "A I0.2", "= Q0.1", "LPP", "A I0.3", "= Q0.2" });
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_EQ(Q(0, 1), 0);
    EXPECT_EQ(Q(0, 2), 1);
    EXPECT_EQ(Stack()[0], 1);
    EXPECT_EQ(Stack()[8], 0);
    Exec({ "NOT" });
    EXPECT_EQ(Stack()[0], 0);
}

TEST_F(BitLogicTest, ContactsReadTheirAreasAndCombineWithTheTop)
{
    s.ProcessInputBits.Set(1, 2, 1);
    // The two input images differ on purpose. A case that reads 1 used the process image, and one
    // that reads 0 used the switch image.
    s.InputSwitchImage.Set(1, 2, 0); // a store wrote I1.2 after the switches were read
    s.ProcessOutputBits.Set(0, 5, 1);
    s.MarkerBits.Set(31, 7, 1);
    // 0x20 is bit 5 of SMB0, so SM0.5 reads 1. SM0.9 names a bit past 7, and its load yields 0.
    s.Memory.SetCell(Area::SM, 0, 0x20);
    s.Memory.SetCell(Area::V, 100, 0x80);
    s.Memory.SetCell(Area::L, 63, 0x01);
    s.Timers.Find(37)->Done = 1;
    s.Timers.Find(100)->Done = 1;
    s.Counters.Find(5)->Done = 1;
    SetCpu(224);
    const struct {
        const char* Line;
        int TopBefore;
        int TopAfter;
    } cases[] = {
        { "LD I1.2", 0, 1 },
        { "LDN I1.2", 1, 0 },
        { "A I1.2", 1, 1 },
        { "AN I1.2", 1, 0 },
        { "O I0.0", 1, 1 },
        { "O I0.0", 0, 0 },
        { "ON I0.0", 0, 1 },
        { "LD Q0.5", 0, 1 },
        { "LD M31.7", 0, 1 },
        { "LD SM0.5", 0, 1 },
        { "LD SM0.9", 1, 0 },
        { "LD V100.7", 0, 1 },
        { "LD L63.0", 0, 1 },
        { "LD T37", 0, 1 },
        { "LD T1000", 0, 1 }, // three characters count: timer 100
        { "LD C5", 0, 1 },
        { "LD C6", 1, 0 },
        // The immediate loads read the process image, the other immediate forms the switch.
        { "LDI I1.2", 0, 1 },
        { "LDNI I1.2", 0, 0 },
        { "LDNI I0.0", 0, 1 },
        { "AI I1.2", 1, 0 },
        { "ANI I1.2", 1, 1 },
        { "OI I1.2", 0, 0 },
        { "ONI I1.2", 0, 1 },
        // Areas a contact does not read: loads copy the top, AND and OR keep it, ON and ONI give 1.
        { "LD S0.1", 1, 1 },
        { "LDN S0.1", 1, 0 },
        { "A AC0", 1, 1 },
        { "AN AC0", 1, 1 },
        { "O AC0", 0, 0 },
        { "ON AC0", 0, 1 },
        { "AI Q1.2", 1, 1 },
        { "ONI Q1.2", 0, 1 },
        { "LDI Q1.2", 1, 1 },
    };
    // Entry 1 is set to the opposite of the top. That shows whether a load pushed the old top down
    // or an AND or OR left entry 1 alone.
    for (const auto& c : cases) {
        s.LogicStack = {};
        s.LogicStack[0] = c.TopBefore;
        s.LogicStack[1] = 1 - c.TopBefore;
        Exec({ c.Line });
        EXPECT_EQ(s.LogicStack[0], c.TopAfter) << c.Line;
        const bool load = std::string_view(c.Line).starts_with("LD");
        EXPECT_EQ(s.LogicStack[1], load ? c.TopBefore : 1 - c.TopBefore) << c.Line;
        // Every case here must also run without raising a box.
        EXPECT_TRUE(host.Boxes.empty()) << c.Line;
    }
}

TEST_F(BitLogicTest, OperandsOutsideTheCpusRangeRaiseTheParameterError)
{
    const struct {
        int Cpu;
        const char* Line;
        bool Error;
    } cases[] = {
        { 214, "LD V4096.0", false },
        { 214, "LD V4097.0", true },
        { 212, "LD V1024.0", true },
        // Every limit of the smallest CPU, at and one past it.
        { 212, "LD I7.7", false },
        { 212, "LD I8.0", true },
        { 212, "= Q7.7", false },
        { 212, "= Q8.0", true },
        { 212, "LD M15.7", false },
        { 212, "LD M16.0", true },
        { 212, "LD SM45.7", false },
        { 212, "LD V1023.7", false },
        { 212, "LD L0.0", true },
        { 212, "LD T63", false },
        { 212, "LD C63", false },
        { 212, "LD C64", true },
        { 216, "LD L0.0", true },
        { 221, "A L0.0", false },
        { 0, "LD L0.0", true },
        { 224, "LD Q15.7", false },
        { 224, "LD Q16.0", true },
        { 224, "LD I17.7", true },
        { 216, "LD Q8.0", true },
        { 224, "LD SM0.9", false },
        { 224, "LD M0.8", true },
        { 212, "LD T64", true },
        { 214, "LD T64", false },
        { 224, "LD T1000", false },
        { 212, "LD M20.0", true },
        { 212, "LD SM46.0", true },
        { 214, "LD SM85.0", false },
        { 214, "LD SM86.0", true },
        { 224, "LD SM179.7", false },
        { 224, "LD SM180.0", true },
        { 216, "LD SM194.0", false },
        { 224, "LD C255", false },
        { 214, "LD C128", true },
        { 224, "LD V-1.0", true },
        { 224, "LDI Q0.9", true },
        { 224, "AI M20.0", true },
        { 224, "LD S0.1", false },
        { 224, "A AC9", false },
        { 214, "AENO", false },
        { 224, "= M0.8", true },
        { 224, "= SM5.9", false },
        { 212, "= M20.0", true },
        { 224, "=I Q0.1", false },
        { 224, "=I Q16.0", true },
        { 224, "= T37", false },
        { 221, "= L0.1", false },
        { 0, "= L0.1", true },
        { 227, "= V10239.7", false },
        { 225, "= V10240.0", true },
        { 224, "S M40.0, 1", true },
        { 224, "S SM0.9, 1", true },
        { 224, "S T300, 1", true },
        { 212, "S T100, 1", true },
        { 214, "S T100, 1", false },
        { 224, "S V10239.7, 2", true },
        { 227, "S V10239.7, 2", false },
        { 224, "S Q8.0, 1", false },
        { 224, "S Q20.0, 1", false },
        { 224, "S Q0.9, 1", false },
        { 224, "S L62.0, 1", false },
        { 224, "S M0.0", true }, // its count missing
        { 224, "R M40.0, 0", false },
        { 224, "SI Q20.0, 1", false },
        { 216, "R L0.0, 1", true },
    };
    // A case counts as an error only when the first box is the parameter message for that row.
    // Other boxes do not match.
    for (const auto& c : cases) {
        host.Boxes.clear();
        SetCpu(c.Cpu);
        // The top is 1 so that set and reset lines act and check their operands. The block after
        // the loop shows that a top of 0 skips the check.
        s.LogicStack[0] = 1;
        Exec({ c.Line });
        const bool parameterBox = !host.Boxes.empty()
            && host.Boxes[0].Text == ErrorMessages::Format(LineError::Parameter, Row(c.Line));
        EXPECT_EQ(parameterBox, c.Error) << c.Cpu << " " << c.Line;
        // AENO is left out of the no-box check, because on a 214 it raises the not-executable box
        // checked in the next test.
        if (!c.Error && std::string_view(c.Line) != "AENO") {
            EXPECT_TRUE(host.Boxes.empty()) << c.Cpu << " " << c.Line;
        }
    }

    // With a top of 0 a set or reset checks nothing.
    host.Boxes.clear();
    s.LogicStack[0] = 0;
    Exec({ "S M40.0, 1" });
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(BitLogicTest, AenoNeedsA22xCpu)
{
    SetCpu(224);
    s.LogicStack = { 1, 0, 1 };
    // On a 224 AENO leaves this stack unchanged and raises no box.
    Exec({ "AENO" });
    EXPECT_EQ(s.LogicStack, (std::array<int, 9> { 1, 0, 1 }));
    EXPECT_TRUE(host.Boxes.empty());
    for (int cpu : { 214, 0 }) {
        SetCpu(cpu);
        Exec({ "AENO" });
        ASSERT_FALSE(host.Boxes.empty());
        EXPECT_EQ(host.Boxes.back().Text, ErrorMessages::Format(LineError::NotExecutable, "AENO"));
    }
}

TEST_F(BitLogicTest, AssignWritesBitImagesAndByteCells)
{
    SetCpu(224);
    Input(0, 0, 1);
    s.Memory.SetCell(Area::I, 0, 0x01);
    s.Memory.SetCell(Area::V, 10, 0xF0);
    // After NOT the top is 0, which clears I0.0 in the process image and V10.4, so 0xF0 becomes
    // 0xE0. After the second NOT, V10.3 is set: 0xE8. The coils on SM5.9 and L2.2 use the same top
    // of 1.
    Exec({ "LD I0.0", "= Q0.0", "= Q0.1", "LD Q0.0", "= M3.3", "NOT", "= I0.0", "= V10.4", "NOT", "= V10.3",
        "= SM5.9", "= L2.2" });
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_EQ(Q(0, 1), 1);
    EXPECT_EQ(M(3, 3), 1);
    EXPECT_EQ(s.ProcessInputBits.Get(0, 0), 0);
    EXPECT_EQ(s.Memory.Cell(Area::I, 0), 0x01); // the byte keeps its value until the next tick
    EXPECT_EQ(s.Memory.Cell(Area::V, 10), 0xE8);
    // The coil on bit 9 leaves SMB5 at 0.
    EXPECT_EQ(s.Memory.Cell(Area::SM, 5), 0);
    EXPECT_EQ(s.Memory.Cell(Area::L, 2), 0x04);
    EXPECT_EQ(s.Memory.Cell(Area::Q, 0), 0); // coils reach QB only when the scan packs it
    // A plain coil does not touch the lamp image.
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 0);

    // The immediate coil writes the output bit and the lamp image, and it reports one lamp change
    // to the host.
    Exec({ "LD SM0.0", "=I Q0.1" });
    EXPECT_EQ(s.OutputLampImage.Get(0, 1), 1);
    EXPECT_EQ(Q(0, 1), 1);
    ASSERT_FALSE(host.Lamps.empty());
    EXPECT_EQ(host.Lamps.back().Byte, 0);
    EXPECT_EQ(host.Lamps.back().Bit, 1);
    EXPECT_TRUE(host.Lamps.back().On);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(BitLogicTest, SetAndResetWalkRunsOfBitsUpToTheEndOfTheirArea)
{
    const struct {
        int Cpu;
        const char* Line;
        Area Where;
        int FirstByte;
        std::vector<int> Bytes; // expected cells from FirstByte on after a set (or reset of all ones)
    } cases[] = {
        { 224, "S Q0.6, 4", Area::Q, 0, { 0xC0, 0x03, 0x00 } },
        { 224, "S Q7.6, 5", Area::Q, 7, { 0xC0, 0x07, 0x00 } },
        { 224, "S Q15.6, 5", Area::Q, 15, { 0xC0 } },
        { 224, "S Q16.0, 1", Area::Q, 15, { 0x00 } },
        { 224, "S I1.0, 9", Area::I, 1, { 0xFF, 0x01 } },
        { 224, "S M31.7, 3", Area::M, 31, { 0x80 } },
        { 224, "S L60.7, 3", Area::L, 60, { 0x80, 0x03 } },
        { 224, "S L63.6, 5", Area::L, 63, { 0xC0 } },
        { 227, "S V10239.7, 2", Area::V, 10238, { 0x00, 0x80 } },
        { 224, "S V0.2, 0", Area::V, 0, { 0x00 } },
        { 224, "S Q0.9, 1", Area::Q, 0, { 0x00, 0x00 } },
        { 215, "S SM194.7, 1", Area::SM, 194, { 0x80 } },
    };
    // Each case gets a fresh state and host, so no bits or boxes carry over from one case to the
    // next.
    for (const auto& c : cases) {
        auto fresh = std::make_unique<PlcState>();
        FakeHost h;
        Plc p(*fresh, h);
        fresh->CpuType = c.Cpu;
        fresh->Program.SetLine(0, Row(c.Line));
        fresh->Program.SetLine(1, "***");
        fresh->LogicStack[0] = 1;
        p.Dispatch.ExecuteLine();
        // Packing the output image moves the set bits into the Q byte cells. Without it they would
        // still read 0.
        ProcessImage::WriteOutputs(*fresh);
        for (std::size_t i = 0; i < c.Bytes.size(); ++i) {
            const int byte = c.FirstByte + static_cast<int>(i);
            int value = fresh->Memory.Cell(c.Where, byte);
            if (c.Where == Area::I)
                value = fresh->ProcessInputBits.Pack(byte);
            EXPECT_EQ(value, c.Bytes[i]) << c.Line << " byte " << byte;
        }
        EXPECT_TRUE(h.Boxes.empty()) << c.Line;
    }

    SetCpu(224);
    for (int b = 0; b < 16; ++b)
        s.ProcessOutputBits.Explode(b, 0xFF);
    s.LogicStack[0] = 1;
    // 100 bits clear QB0 to QB11 (96 bits) and the low four bits of QB12. QB12 keeps 0xF0, and
    // QB13 to QB15 stay 0xFF.
    Exec({ "R Q0.0, 100" });
    ProcessImage::WriteOutputs(s);
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(s.Memory.Cell(Area::Q, b), 0) << b;
    EXPECT_EQ(s.Memory.Cell(Area::Q, 12), 0xF0);
    EXPECT_EQ(s.Memory.Cell(Area::Q, 15), 0xFF);

    // Nothing at all with a top of 0.
    s.LogicStack[0] = 0;
    // With a top of 0 the reset leaves QB12 as it was.
    Exec({ "R Q12.0, 8" });
    ProcessImage::WriteOutputs(s);
    EXPECT_EQ(s.Memory.Cell(Area::Q, 12), 0xF0);
}

TEST_F(BitLogicTest, SetAndResetOnTimersCountersAndImmediateOutputs)
{
    SetCpu(224);
    *s.Timers.Find(37) = { 50, 100, 1, 1 };
    *s.Counters.Find(5) = { 3, 10, 1, 1, 1 };
    *s.Counters.Find(6) = { 4, 10, 1, 0, 0 };
    s.LogicStack[0] = 1;
    // R C5, 2 resets both C5 and C6. Preset and CountInputMemory survive, but Current and Done are
    // cleared. The reset of T37 likewise keeps its preset.
    Exec({ "R T37, 1", "R C5, 2", "S T255, 9", "SI Q0.0, 2" });
    const TimerEntry t37 = s.Timers.Get(37);
    EXPECT_EQ(t37.Current, 0);
    EXPECT_EQ(t37.Done, 0);
    EXPECT_EQ(t37.Running, 0);
    EXPECT_EQ(t37.Preset, 100);
    EXPECT_EQ(s.Counters.Get(5).Current, 0);
    EXPECT_EQ(s.Counters.Get(5).Done, 0);
    EXPECT_EQ(s.Counters.Get(5).Preset, 10);
    EXPECT_EQ(s.Counters.Get(5).CountInputMemory, 1);
    EXPECT_EQ(s.Counters.Get(6).Current, 0);
    EXPECT_EQ(s.Timers.Get(255).Done, 1);
    EXPECT_EQ(Q(0, 0), 1);
    EXPECT_EQ(Q(0, 1), 1);
    EXPECT_EQ(s.OutputLampImage.Get(0, 0), 1);
    EXPECT_EQ(s.OutputLampImage.Get(0, 1), 1);
    // SI Q0.0, 2 reports one lamp for each bit it sets.
    EXPECT_EQ(host.Lamps.size(), 2u);
    // NOP runs with or without text after it and raises no box.
    Exec({ "RI Q0.1, 1", "NOP", "NOP anything" });
    EXPECT_EQ(Q(0, 1), 0);
    EXPECT_EQ(s.OutputLampImage.Get(0, 1), 0);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(BitLogicTest, EdgesFireOnceAndEachLineKeepsItsOwnMemory)
{
    // A rising and a falling edge, each for exactly one scan.
    Load({ "LD I0.0", "EU", "= Q0.0", "LD I0.0", "ED", "= Q0.1" });
    plc.Run.GoRun();
    std::vector<int> rising;
    std::vector<int> falling;
    const int inputs[] = { 0, 1, 1, 1, 0, 0, 1, 0 };
    // EU gives 1 only in the scans where I0.0 goes from 0 to 1, at indices 1 and 6. ED gives 1
    // only where it goes from 1 to 0, at indices 4 and 7.
    for (int in : inputs) {
        Switch(0, 0, in);
        plc.OnTimer();
        rising.push_back(Q(0, 0));
        falling.push_back(Q(0, 1));
    }
    EXPECT_EQ(rising, (std::vector<int> { 0, 1, 0, 0, 0, 0, 1, 0 }));
    EXPECT_EQ(falling, (std::vector<int> { 0, 0, 0, 0, 1, 0, 0, 1 }));

    // RUN with the input already on: the rising edge fires in the first scan.
    plc.Run.GoRun();
    Switch(0, 0, 1);
    plc.OnTimer();
    EXPECT_EQ(Q(0, 0), 1);
}

// A jump of this test's own: "SKIP" passes over the next three rows while M0.0 is on.
constexpr Family Skip = OwnFamily(0);

// When M0.0 is on, the program counter advances by 3 more. The three rows after SKIP are then not
// executed in that scan.
void RunSkip(Plc& plc, Step&)
{
    if (plc.State.MarkerBits.Get(0, 0) == 1)
        plc.State.ProgramCounter += 3;
}

// Only lines beginning with SKIP get the Skip step. Every other line is left to the rest of the
// decoding.
void DecodeSkip(DecodeContext& line)
{
    if (line.Line.StartsWith("SKIP"))
        line.Add(Skip, 0, &RunSkip);
}

TEST_F(BitLogicTest, AnEdgePassedOverDoesNotDisturbTheNext)
{
    // This Plc runs on the fixture's state and host, with SKIP decoded ahead of the built-in
    // families.
    Plc skipping(*state, host, OwnPlacesFirst({ { "SKIP", "S", Skip, &DecodeSkip } }));
    Load({ "SKIP", "LD I0.0", "EU", "NOP", "LD I0.1", "EU", "= Q0.1" });
    skipping.Run.GoRun();
    Switch(0, 0, 1);
    // The first EU sees I0.0 rise in this scan. I0.1 is still off, so the second EU sees no rise.
    skipping.OnTimer(); // both edge lines run; only I0.0 is on
    Switch(0, 1, 1);
    s.MarkerBits.Set(0, 0, 1);
    // The rows LD I0.0, EU and NOP are passed over. The second EU sees only its own line's memory,
    // which holds 0, so I0.1 rising sets Q0.1.
    skipping.OnTimer(); // the first edge is passed over; the second sees I0.1 rise
    EXPECT_EQ(Q(0, 1), 1);
    // I0.1 is still on in this scan, so there is no new edge and Q0.1 drops back to 0.
    skipping.OnTimer();
    EXPECT_EQ(Q(0, 1), 0);
}

} // namespace
} // namespace enginetest
