// Program text that does not follow the layout must never make the engine read or write
// outside its areas. Run under the sanitizers, these tests fail on any stray access.

#include "EngineFixture.h"

#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandStore.h"

#include <random>

namespace enginetest {
namespace {

// Lines assembled from fragments that look like the statement list, and fragments that do not.
std::string RandomLine(std::mt19937& random)
{
    // Real mnemonics, block keywords, a mixed-case keyword, an empty string and an unknown word,
    // so both accepted and rejected lines come out.
    static const char* mnemonics[] = { "LD", "LDN", "A", "AN", "O", "ON", "LDI", "LDNI", "AI", "ANI", "OI",
        "ONI", "=", "=I", "S", "R", "SI", "RI", "EU", "ED", "NOT", "ALD", "OLD", "LPS", "LRD", "LPP", "AENO",
        "NOP", "NETWORK", "Network", "//", "TITLE", "MOVB", "XYZ", "", "END_ORGANIZATION_BLOCK",
        "ORGANIZATION_BLOCK OB1", "TON", "TONR", "TOF", "CTU", "CTUD", "CTD", "LDB=", "AW<>", "OD>=", "LDR<",
        "AR=", "OR>", "LDW>", "END", "MEND", "STOP", "WDR", "JMP", "LBL", "FOR", "NEXT", "+I", "-D", "*I",
        "/I", "/D", "*R", "/R", "MUL", "DIV", "SQRT", "LN", "EXP", "INCB", "DECW", "INCD", "MOVW", "MOVD",
        "MOVR", "BMB", "BMW", "BMD", "SWAP", "SLB", "SRW", "RRD", "RLW", "SHRB", "ANDB", "ORW", "XORD",
        "INVB", "INVD", "BTI", "ITB", "ITD", "DTI", "DTR", "ROUND", "TRUNC", "BCDI", "IBCD", "DECO", "ENCO",
        "SEG", "ATH", "HTA", "ITA", "DTA", "RTA", "FILL", "ATT", "FIFO", "LIFO", "FND=", "FND<>", "FND<",
        "FND>", "TODR", "TODWX", "CALL", "SUBROUTINE_BLOCK ", "END_SUBROUTINE_BLOCK", "VAR_INPUT",
        "VAR_IN_OUT", "VAR_OUTPUT", "VAR", "END_VAR", "X:BOOL;", "Y:INT;", "Z:REAL;", "RET", "CRET", "RETI",
        "CRETI", "ENI", "DISI", "ATCH", "DTCH", "INTERRUPT_BLOCK ", "END_INTERRUPT_BLOCK", "PLS", "HDEF",
        "HSC" };
    // Operand prefixes, among them pointer and address forms, radix prefixes, a quote, bare signs,
    // and an empty one that leaves the number standing alone.
    static const char* areas[] = { "I", "Q", "M", "V", "L", "SM", "S", "T", "C", "AC", "VB", "VW", "VD",
        "*VD", "*AC", "&VB", "16#", "2#", "'", "-", "+", "AIW", "HC", "SBR", "INT_", "" };
    // Numbers too long for any integer type, signed and unsigned 32-bit limits, an empty one, and
    // reals both well-formed and malformed.
    static const char* numbers[] = { "0", "7", "15", "16", "17", "63", "64", "255", "256", "10239", "10240",
        "99999999999999999999999", "-1", "-2147483648", "4294967295", "", "1.5", "0.9", "0.-1", "7.8" };
    // Tails with missing, negative or too large further operands, a trailing comment, a lone
    // comma, tabs, and a run of 300 digits.
    static const std::string tails[] = { "", ", 1", ", 100", ", -5", ", 99999999999", " // x.9, 3", ",",
        ", VB0", ", *VD0, 4", "\t\t", std::string(300, '9') };
    // Picks one entry uniformly; std::size works on both arrays, and the entry is copied into a
    // std::string.
    auto pick = [&random](const auto& list) {
        return std::string(list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)]);
    };
    std::string line = pick(mnemonics);
    // Half the time the mnemonic is padded with spaces to seven characters, the column where
    // operands start in lines such as "LD     SM0.0"; otherwise the operand follows it directly.
    // max means a longer mnemonic is never cut.
    line.resize(std::max<std::size_t>(line.size(), random() % 2 ? 7 : 0), ' ');
    line += pick(areas) + pick(numbers) + pick(tails);
    // One line in eight gets a further number and tail.
    if (random() % 8 == 0)
        line += pick(numbers) + pick(tails);
    // Up to 19 bytes, each from 1 to 255, so no NUL enters the line.
    if (random() % 16 == 0) // some raw bytes
        for (int i = random() % 20; i > 0; --i)
            line += static_cast<char>(random() % 255 + 1);
    return line;
}

TEST(BadProgramText, RandomLinesRunOnEveryCpuWithinTheAreas)
{
    // A sanitizer smoke test: but for its boxes, only the sanitizers fail it, on an access out of bounds.
    std::mt19937 random(2026);
    // CPU 0 and each listed type, each with a fresh state and host so memory and messages do not
    // carry over.
    for (int cpu : { 0, 212, 214, 215, 216, 221, 222, 224, 225, 226, 227 }) {
        auto state = std::make_unique<PlcState>();
        FakeHost host;
        Plc plc(*state, host);
        state->CpuType = cpu;
        // Called after CpuType is set, so the family level the gates use matches the CPU.
        plc.UpdateCpuFamilyLevel();
        for (int row = 0; row < 400; ++row)
            state->Program.SetLine(row, RandomLine(random));
        // Row 400 holds the end row, so scans have a row to stop at after the random ones.
        state->Program.SetLine(400, "***");
        state->ProgramLoadedFlag = 1;
        for (int run = 0; run < 20; ++run) {
            // Each run restarts the scan with GoRun and then ticks three times, each tick with
            // fresh random input bytes, so branches that depend on inputs are reached.
            plc.Run.GoRun();
            for (int tick = 0; tick < 3; ++tick) {
                for (int b = 0; b < 16; ++b)
                    state->InputSwitchImage.Explode(b, static_cast<int>(random() & 0xFF));
                plc.OnTimer();
            }
        }
        // Passes end at the first error: every row also runs on its own, with a random stack.
        for (int row = 0; row < 400; ++row) {
            // Setting the run flag and program counter lets ExecuteLine run one row directly,
            // whatever the scans left; the random stack reaches both enabled and disabled boxes.
            state->PlcRunFlag = 1;
            state->ProgramCounter = row;
            for (int& entry : state->LogicStack)
                entry = static_cast<int>(random() % 2);
            plc.Dispatch.ExecuteLine();
        }
        // After 400 random rows at least one error box is expected; none would mean the lines
        // never ran.
        EXPECT_FALSE(host.Boxes.empty());
    }
}

TEST(BadProgramText, EveryReaderAndStoreStaysInsideOnGarbageOperands)
{
    // A sanitizer smoke test: only the sanitizers, seeing a read or write out of bounds, fail it.
    std::mt19937 random(7);
    auto state = std::make_unique<PlcState>();
    PlcState& s = *state;
    // Random V, L and AC contents make pointers read from them, as in *VD and *AC, point anywhere.
    for (Area a : { Area::V, Area::L, Area::AC })
        for (int i = 0; i < CellCount(a); ++i)
            s.Memory.SetCell(a, i, static_cast<int>(random()));
    for (int i = 0; i < 20000; ++i) {
        s.Program.SetLine(0, RandomLine(random));
        s.ProgramCounter = 0;
        // A column from -20 to 279, covering negatives and columns past the end of the line.
        s.SecondOperandColumn = static_cast<int>(random() % 300) - 20;
        OperandReader reader(s);
        OperandStore store(s);
        // Any int, negative or very large, used as a run index or store number.
        const int index = static_cast<int>(random());
        // Decoded as the instructions decode them; a second operand without a first one is
        // read at the column an earlier line left.
        const LineView line = s.CurrentLine();
        const auto firstOf = [&](int width) { return OperandDecoder::First(line, width); };
        const auto secondAfter = [&](const DecodedOperand& first, int width) {
            return OperandDecoder::Following(line, first, width);
        };
        const DecodedOperand none;
        // Thirteen branches: byte, word, double word and real reads of a first and a following
        // operand with a store, the third byte, runs read at a random index, and following
        // operands decoded with no first one.
        switch (random() % 13) {
        case 0: {
            const DecodedOperand first = firstOf(1);
            DecodedFollowingOperand second = secondAfter(first, 1);
            reader.Read(first);
            reader.Read(second);
            // Stores at whatever SecondOperandNumber holds after the reads.
            store.StoreByte(s.SecondOperandNumber, 1);
            break;
        }
        case 1: {
            const DecodedOperand first = firstOf(2);
            DecodedFollowingOperand second = secondAfter(first, 2);
            reader.Read(first);
            reader.Read(second);
            store.StoreWord(s.SecondOperandNumber, 1);
            break;
        }
        case 2: {
            const DecodedOperand first = firstOf(4);
            DecodedFollowingOperand second = secondAfter(first, 4);
            reader.Read(first);
            reader.Read(second);
            store.StoreDword(index, 1);
            break;
        }
        case 3: {
            const DecodedOperand first = OperandDecoder::RealFirst(line);
            DecodedFollowingOperand second = OperandDecoder::Following(line, first, 4, true);
            reader.ReadReal(first);
            reader.ReadReal(second);
            store.StoreReal(s.SecondOperandNumber, 1.5);
            break;
        }
        case 4:
            reader.ReadThird(OperandDecoder::ThirdByte(line));
            break;
        case 5:
            reader.Read(firstOf(1));
            reader.ReadByteAt(OperandDecoder::Run(line, 1), index);
            break;
        case 6:
            reader.Read(firstOf(2));
            reader.ReadWordAt(OperandDecoder::Run(line, 2), index);
            store.StoreWord(index, 2);
            break;
        case 7:
            reader.Read(firstOf(4));
            reader.ReadDwordAt(OperandDecoder::Run(line, 4), index);
            break;
        case 8:
            reader.ReadReal(OperandDecoder::RealFirst(line));
            reader.ReadRealAt(OperandDecoder::Run(line, 4), index);
            break;
        case 9: {
            DecodedFollowingOperand second = secondAfter(none, 2);
            reader.Read(second);
            // The offset is added in unsigned arithmetic, which wraps, so a number near the int
            // limit cannot overflow signed arithmetic.
            store.StoreWord(static_cast<int>(static_cast<unsigned>(s.SecondOperandNumber) + 1000u), 3);
            break;
        }
        case 10: {
            DecodedFollowingOperand second = secondAfter(none, 1);
            reader.Read(second);
            store.StoreByte(index, 4);
            break;
        }
        case 11: {
            DecodedFollowingOperand second = secondAfter(none, 4);
            reader.Read(second);
            // Subtracting 3 the same way reaches just below the number, wrapping past zero without
            // signed overflow.
            store.StoreDword(static_cast<int>(static_cast<unsigned>(s.SecondOperandNumber) - 3u), 5);
            break;
        }
        default: {
            DecodedFollowingOperand second = OperandDecoder::Following(line, none, 4, true);
            reader.ReadReal(second);
            store.StoreReal(index, -2.0);
            break;
        }
        }
    }
}

TEST(BadProgramText, SearchesWithoutAnEndRowStopAtTheLastRow)
{
    // A jump, a loop and a call, none of whose targets appear in the rows that follow.
    const struct {
        const char* First;
        const char* Box; // nullptr: none
    } cases[] = {
        { "JMP    5", "Error exists in the program in some goal\n\nInstruction :   ***" },
        { "FOR    VW0, +5, +3",
            "Error exists in the program in some goal\n\nInstruction :   FOR    VW0, +5, +3" },
        { "CALL   SBR0", "Error exists in the program in some subroutine\n\nInstruction :   ***" },
    };
    for (const auto& c : cases) {
        auto state = std::make_unique<PlcState>();
        FakeHost host;
        Plc plc(*state, host);
        state->CpuType = 226; // no line limit for jumps
        state->Program.SetLine(0, "LD     SM0.0");
        state->Program.SetLine(1, c.First);
        // Every remaining row up to RowCount is an output line, so there is no end row and the
        // searches run to the last row.
        for (int row = 2; row < ProgramText::RowCount; ++row)
            state->Program.SetLine(row, "=      Q0.1");
        state->ProgramLoadedFlag = 1;
        plc.Run.GoRun();
        plc.OnTimer();
        // ASSERT ends the case before Boxes[0] is read when no box came.
        ASSERT_EQ(host.Boxes.size(), c.Box ? 1u : 0u) << c.First;
        if (c.Box) {
            EXPECT_EQ(host.Boxes[0].Text, c.Box);
        }
        // The error ends the scan before any "= Q0.1" row sets the output.
        EXPECT_EQ(state->ProcessOutputBits.Get(0, 1), 0) << c.First;
        // One tick gives exactly one scan, error or not.
        EXPECT_EQ(state->ScanCount, 1);
    }
}

TEST(BadProgramText, AProgramWithoutAnEndRowEndsAtTheLastRow)
{
    auto state = std::make_unique<PlcState>();
    FakeHost host;
    Plc plc(*state, host);
    // Rows alternate LD SM0.0 and = Q0.1 up to the row before the last, with no end row anywhere.
    for (int row = 0; row < ProgramText::RowCount - 1; ++row)
        state->Program.SetLine(row, row % 2 ? "=      Q0.1" : "LD     SM0.0");
    state->Program.SetLine(ProgramText::RowCount - 1, "NETWORK 99"); // its title skip meets row 8192
    state->ProgramLoadedFlag = 1;
    plc.Run.GoRun();
    plc.OnTimer();
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(state->ScanCount, 1);
    // Q0.1 is 1 and no box came, so reaching the last row ends the scan normally after the rows
    // before it ran.
    EXPECT_EQ(state->ProcessOutputBits.Get(0, 1), 1);
}

} // namespace
} // namespace enginetest
