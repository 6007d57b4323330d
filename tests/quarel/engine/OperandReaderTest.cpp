/*
 * Tests the operand decoder and reader directly and through whole programs. For each case, a line
 * is placed at row 0 of a fresh PlcState and its operands are decoded the way an instruction
 * decodes them: the first, then the following one from where the first ended, or the third byte on
 * its own. The reads are then checked along with the traces they leave on the state: the first and
 * second operand numbers, the second and third operand columns, and the parameter error flag. A
 * second test runs small programs for one scan to show an AIW is accepted wherever a word is read.
 * A third test checks that the indexed readers step from the operand as resolved.
 */
#include "EngineFixture.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"

#include <functional>

namespace enginetest {
namespace {

// Width letter (byte, word, dword, real) and position: 1 first, 2 the operand following it, 3 the
// third byte operand.
enum class Reader { B1, B2, B3, W1, W2, D1, D2, R1, R2 };

// Only byte and word readers call this. Dword and real reads pass 4 themselves.
int WidthOf(Reader r)
{
    return r == Reader::B1 || r == Reader::B2 ? 1 : 2;
}

// Chosen so no checked number or column can equal it.
constexpr int Keep = -12345; // a column or number the case does not check

struct ReadCase {
    const char* Line;
    std::vector<Reader> Reads; // made in this order on the line
    std::vector<double> Values; // one per read
    // The expected operand numbers and columns. Keep skips the check.
    int FirstNumber = Keep;
    int SecondNumber = Keep;
    int SecondColumn = Keep;
    int ThirdColumn = Keep;
    // Always checked, so a row that omits it expects the flag at 0.
    int ParameterError = 0;
    // Runs after the line is placed and before any decoding.
    std::function<void(PlcState&)> Setup = nullptr;
};

using OperandReaderTest = EngineTest;

// One line at row 0, ProgramCounter on it.
void PutLine(PlcState& s, std::string_view text)
{
    s.Program.SetLine(0, text);
    s.Program.SetLine(1, "***");
    s.ProgramCounter = 0;
}

void SetDword(PlcState& s, Area area, int n, std::uint32_t value)
{
    s.Memory.SplitDword(area, n, value);
}

TEST_F(OperandReaderTest, ReadsEveryFormAndLeavesItsTraces)
{
    // Columns count from 0, so "MOVB   VB10, VB20" puts VB20 at 13. A column follows the digits of
    // the number read, not the text: VB007 is counted as VB7 and gives 12 instead of 14.
    const std::vector<ReadCase> cases = {
        // Memory operands, and where the next operand begins.
        { "MOVW   VW100, AC1", { Reader::W1, Reader::W2 }, { 0x0102, 0x2345 }, 100, 1, 14, 19, 0,
            [](PlcState& s) {
                // VB100 = 1 and VB101 = 2 make VW100 read 0x0102, the byte at the lower address
                // being the high one. AC1 holds 0x12345, and a word read of it keeps the low
                // sixteen bits, 0x2345.
                s.Memory.SetCell(Area::V, 100, 1);
                s.Memory.SetCell(Area::V, 101, 2);
                s.Memory.SetCell(Area::AC, 1, 0x12345);
            } },
        { "MOVB   VB10, VB20", { Reader::B1, Reader::B2 }, { 0, 0 }, 10, 20, 13 },
        { "MOVB   VB007, VB20", { Reader::B1 }, { 0 }, 7, Keep,
            12 }, // leading zeros misplace the next operand
        { "MOVB   SMB28, VB0", { Reader::B1 }, { 200 }, 28, Keep, 14, Keep, 0,
            [](PlcState& s) { s.Memory.SetCell(Area::SM, 28, 200); } },
        { "MOVW   T37, AQW4", { Reader::W1, Reader::W2 }, { 0x1234, 99 }, 37, 4, 12, Keep, 0,
            [](PlcState& s) {
                // A timer read as a word gives its Current value. AQW cells are indexed by the
                // word's number, so AQW4 is cell 4.
                s.Timers.Find(37)->Current = 0x1234;
                s.Memory.SetCell(Area::AQW, 4, 99);
            } },
        { "MOVW   AIW34, VW0", { Reader::W1 }, { 0xFFFF }, 34, Keep, 14, Keep, 0,
            [](PlcState& s) { s.Memory.SetCell(Area::AIW, 34, -1); } },
        { "MOVD   HC2, VD0", { Reader::D1 }, { -7 }, 2, Keep, 12, Keep, 0,
            [](PlcState& s) { s.Memory.SetCell(Area::HC, 2, -7); } },
        { "MOVB   AC0, VB0", { Reader::B1 }, { 0x34 }, 0, Keep, 12, Keep, 0,
            [](PlcState& s) { s.Memory.SetCell(Area::AC, 0, 0x1234); } },
        // Pointers: followed once; the first number is left as it was.
        { "MOVB   *VD200, VB0", { Reader::B1 }, { 42 }, 77, Keep, 15, Keep, 0,
            [](PlcState& s) {
                // Preset to 77 because the row expects 77 afterwards: reading through *VD200
                // leaves the first number as it was, not 200.
                s.FirstOperandNumber = 77;
                // 0x08000064 is the dword that &VB100 gives in the constants rows, so the read
                // lands on VB100 and gets 42.
                SetDword(s, Area::V, 200, 0x08000064u);
                s.Memory.SetCell(Area::V, 100, 42);
            } },
        { "MOVB   *AC1, VB0", { Reader::B1 }, { 0x34 }, Keep, Keep, 13, Keep, 0,
            [](PlcState& s) {
                // 0x0900004A is what &T37 gives. A byte read through it returns the low byte 0x34
                // of the timer's 0x1234, and the next row's word read returns all of it.
                s.Memory.SetCell(Area::AC, 1, 0x0900004A);
                s.Timers.Find(37)->Current = 0x1234;
            } },
        { "MOVW   *AC1, VW0", { Reader::W1 }, { 0x1234 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) {
                s.Memory.SetCell(Area::AC, 1, 0x0900004A);
                s.Timers.Find(37)->Current = 0x1234;
            } },
        { "MOVD   *LD4, VD0", { Reader::D1 }, { 0x12345678 }, Keep, Keep, 13, Keep, 0,
            [](PlcState& s) {
                // The double word read returns the four S bytes from SB2 on.
                SetDword(s, Area::L, 4, 0x03000002u); // SB2
                SetDword(s, Area::S, 2, 0x12345678u);
            } },
        { "MOVW   *VD0, VW8", { Reader::W1 }, { 0x0010 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) {
                SetDword(s, Area::V, 0, 0x04000010u);
            } }, // area code 4 reads the pointer itself
        { "MOVB   VB0, *VD4", { Reader::B1, Reader::B2 }, { 0, 9 }, 0, 4, Keep, Keep, 0,
            [](PlcState& s) {
                // As the second operand the pointer leads to QB15 and reads its 9. The second
                // number reports 4, the VD the pointer came from.
                SetDword(s, Area::V, 4, 0x0100000Fu);
                s.Memory.SetCell(Area::Q, 15, 9);
            } },
        // Constants.
        { "MOVB   16#1F, VB0", { Reader::B1 }, { 31 }, 0, Keep, 14 },
        { "MOVB   2#1010, VB0", { Reader::B1 }, { 10 }, 0, Keep, 15 },
        { "MOVB   300, VB0", { Reader::B1 }, { 44 }, 300, Keep, 12 },
        { "MOVB   'A', VB0", { Reader::B1 }, { 'A' }, 0, Keep, 12 },
        { "MOVW   'AB', VW0", { Reader::W1 }, { 'A' * 256 + 'B' }, 0, Keep, 13 },
        { "MOVD   'ABCD', VD0", { Reader::D1 }, { 0x41424344 }, 0, Keep, 15 },
        { "MOVW   16#BEEF, VW0", { Reader::W1 }, { 0xBEEF }, 0, Keep, 16 },
        { "MOVW   -1, VW0", { Reader::W1 }, { 65535 }, -1, Keep, 11 },
        { "MOVW   +5, VW0", { Reader::W1 }, { 5 }, 5, Keep, 11 },
        { "MOVD   -1, VD0", { Reader::D1 }, { -1 }, -1, Keep, 19 }, // eight columns too far
        { "MOVD   4294967295, VD0", { Reader::D1 }, { -1 }, -1, Keep, 19 }, // placed right
        { "MOVD   16#FFFFFFFF, VD0", { Reader::D1 }, { -1 }, 0, Keep, 20 },
        { "MOVD   &VB100, VD0", { Reader::D1 }, { 0x08000064 }, 100, Keep, 15 },
        { "MOVD   &C5, VD0", { Reader::D1 }, { 0x0A00000A }, 5, Keep, 12 },
        { "MOVD   &T37, VD0", { Reader::D1 }, { 0x0900004A }, 37, Keep, 13 },
        { "MOVD   &IB3, VD0", { Reader::D1 }, { 3 }, 3, Keep, 13 },
        // Addresses of the special memory and the analog words, and where they lead.
        { "MOVD   &SMB28, VD0", { Reader::D1 }, { 0x0500001C }, 28, Keep, 15 },
        { "MOVD   &AIW0, AC1", { Reader::D1 }, { 0x06000000 }, 0, Keep, 14 },
        { "MOVD   &AQW34, AC1", { Reader::D1 }, { 0x07000022 }, 34, Keep, 15 },
        { "MOVD   &AIW36, AC1", { Reader::D1 }, { 0 }, Keep, Keep, Keep, Keep, 1 },
        { "MOVD   &SMB195, AC1", { Reader::D1 }, { 0 }, Keep, Keep, Keep, Keep, 1 },
        { "MOVW   *AC1, VW0", { Reader::W1 }, { 0xFFFB }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) {
                // The same form as &AIW0's 0x06000000 with offset 2 leads to AIW2, whose -5 reads
                // as the word 0xFFFB.
                s.Memory.SetCell(Area::AC, 1, 0x06000002);
                s.Memory.SetCell(Area::AIW, 2, -5);
            } },
        { "MOVW   VW0, *VD4", { Reader::W1, Reader::W2 }, { 0, 1200 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) {
                // 0x07000004 leads to AQW4, so the second read gets the 1200 stored there.
                SetDword(s, Area::V, 4, 0x07000004u);
                s.Memory.SetCell(Area::AQW, 4, 1200);
            } },
        // An analog word is a word: a pointer into it read as a byte or double word reads 0.
        { "MOVB   *AC1, VB0", { Reader::B1 }, { 0 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) {
                // The cell holds 77, yet a byte read through an AIW pointer returns 0.
                s.Memory.SetCell(Area::AC, 1, 0x06000002);
                s.Memory.SetCell(Area::AIW, 2, 77);
            } },
        { "MOVD   *AC1, VD0", { Reader::D1 }, { 0 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) {
                // Likewise a double word read through an AQW pointer returns 0, not 77.
                s.Memory.SetCell(Area::AC, 1, 0x07000002);
                s.Memory.SetCell(Area::AQW, 2, 77);
            } },
        { "MOVD   *AC1, VD0", { Reader::D1 }, { 0x01020304 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) {
                // Built like &SMB28's 0x0500001C, this leads to SMB10, and the dword read returns
                // four SM bytes, 0x01020304.
                s.Memory.SetCell(Area::AC, 1, 0x0500000A);
                SetDword(s, Area::SM, 10, 0x01020304u);
            } },
        // Binary constants hold as many digits as their width has bits, as hexadecimal ones two a
        // byte: one digit more names nothing and reads 0, as a ninth hexadecimal digit does.
        { "MOVB   2#11111111, VB0", { Reader::B1 }, { 255 }, 0, Keep, 19 },
        { "MOVB   2#111111111, VB0", { Reader::B1 }, { 0 } },
        { "MOVW   2#1000000000000001, VW0", { Reader::W1 }, { 0x8001 }, 0, Keep, 27 },
        { "MOVW   2#10000000000000001, VW0", { Reader::W1 }, { 0 } },
        { "MOVD   2#10101010101010101, VD48", { Reader::D1 }, { 0x15555 }, 0, Keep, 28 },
        { "MOVD   2#10000000000000000000000000000001, VD60", { Reader::D1 }, { -0x7FFFFFFF }, 0, Keep, 43 },
        { "MOVD   2#100000000000000000000000000000001, VD60", { Reader::D1 }, { 0 } },
        { "MOVD   16#123456789, VD0", { Reader::D1 }, { 0 } },
        { "LDD>=  VD12, 2#10000000000000000000000000000001", { Reader::D1, Reader::D2 }, { 0, -0x7FFFFFFF },
            12, 0 },
        { "LDD>=  VD12, 2#100000000000000000000000000000001", { Reader::D1, Reader::D2 }, { 0, 0 } },
        { "LDD>=  VD12, 16#123456789", { Reader::D1, Reader::D2 }, { 0, 0 } },
        { "LDW=   VW12, 2#1111111111111111", { Reader::W1, Reader::W2 }, { 0, 0xFFFF } },
        { "LDW=   VW12, 2#11111111111111111", { Reader::W1, Reader::W2 }, { 0, 0 } },
        { "MOVW   VW0, -5", { Reader::W1, Reader::W2 }, { 0, 65531 }, 0, -5, 12, 16 },
        { "MOVD   VD0, -5", { Reader::D1, Reader::D2 }, { 0, -5 }, 0, -5, 12 },
        { "MOVW   VW0, +5", { Reader::W1, Reader::W2 }, { 0, 5 }, 0, 5, 12, 16 },
        // An analog input word is a second operand as the first.
        { "LDW<   VW10, AIW4", { Reader::W1, Reader::W2 }, { 3, 5 }, 10, 4, 13, 19, 0,
            [](PlcState& s) {
                // VW10 = 3 and AIW4 = 5, so the compare's two reads give 3 and 5.
                s.Memory.SplitWord(Area::V, 10, 3);
                s.Memory.SetCell(Area::AIW, 4, 5);
            } },
        { "LDW<   VW10, AIW40", { Reader::W1, Reader::W2 }, { 0, 0 }, 10, 40, Keep, Keep, 1 },
        // A constant second operand keeps the first number and makes the second 0.
        { "MOVB   VB3, 16#05", { Reader::B1, Reader::B2 }, { 0, 5 }, 3, 0, 12 },
        { "MOVW   VW3, 2#101", { Reader::W1, Reader::W2 }, { 0, 5 }, 3, 0, 12 },
        // The third byte operand.
        { "BMB    VB0, VB10, 12", { Reader::B3 }, { 12 } },
        { "BMB    VB0, VB10, -3", { Reader::B3 }, { -3 } },
        { "BMB    VB0, VB10, SMB5", { Reader::B3 }, { 6 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) { s.Memory.SetCell(Area::SM, 5, 6); } },
        // Reals.
        { "MOVR   1.5, VD0", { Reader::R1 }, { 1.5 }, Keep, Keep, 12 },
        { "MOVR   -2.5E+1, VD0", { Reader::R1 }, { -25.0 }, Keep, Keep, 16 },
        { "MOVR   VD0, VD4", { Reader::R1 }, { 1.5 }, 0, Keep, 12, Keep, 0,
            [](PlcState& s) { SetDword(s, Area::V, 0, 0x3FC00000u); } },
        // A whole number reads as the real of its value, first or second.
        { "MOVR   5, VD4", { Reader::R1 }, { 5.0 }, Keep, Keep, 10 },
        { "+R     -3, VD4", { Reader::R1 }, { -3.0 }, Keep, Keep, 11 },
        { "LDR>   VD14, 6", { Reader::R1, Reader::R2 }, { 5.0, 6.0 }, 14, Keep, 13, Keep, 0,
            [](PlcState& s) { SetDword(s, Area::V, 14, 0x40A00000u); } },
        { "LDR<   VD14, +2 // two", { Reader::R1, Reader::R2 }, { 0.0, 2.0 } },
        { "MOVR   16#3FC00000, VD4", { Reader::R1 }, { 1.5 }, 0, Keep, 20 },
        { "MOVR   VD0, AC2", { Reader::R1, Reader::R2 }, { 0.0, 2.5 }, 0, 2, Keep, Keep, 0,
            [](PlcState& s) { s.Memory.SetCell(Area::AC, 2, static_cast<int>(0x40200000)); } },
        // Outside the areas: the direct operand raises the parameter error and reads 0.
        { "MOVW   VW10239, VW0", { Reader::W1 }, { 0 }, 10239, Keep, Keep, Keep, 1,
            [](PlcState& s) { s.Memory.SetCell(Area::V, 10239, 5); } },
        { "MOVD   SMD192, VD0", { Reader::D1 }, { 0 }, 192, Keep, Keep, Keep, 1 },
        { "MOVW   AIW40, VW0", { Reader::W1 }, { 0 }, 40, Keep, Keep, Keep, 1 },
        { "MOVD   AC9, VD0", { Reader::D1 }, { 0 }, 9, Keep, Keep, Keep, 1 },
        { "MOVD   HC6, VD0", { Reader::D1 }, { 0 }, 6, Keep, Keep, Keep, 1 },
        { "MOVB   VB-1, VB0", { Reader::B1 }, { 0 }, -1, Keep, Keep, Keep, 1 },
        { "MOVW   T256, VW0", { Reader::W1 }, { 0 }, 256, Keep, Keep, Keep, 1 },
        { "MOVB   VB0, IB16", { Reader::B1, Reader::B2 }, { 0, 0 }, Keep, 16, Keep, Keep, 1 },
        { "MOVB   *VD10238, VB0", { Reader::B1 }, { 0 }, Keep, Keep, Keep, Keep, 1 },
        { "MOVD   &VB10240, VD0", { Reader::D1 }, { 0 }, Keep, Keep, Keep, Keep, 1 },
        { "MOVB   VB12345678901234567890123, VB0", { Reader::B1 }, { 0 }, Keep, Keep, Keep, Keep, 1 },
        // A pointer leading outside reads 0 without an error.
        { "MOVW   *VD0, VW8", { Reader::W1 }, { 0 }, Keep, Keep, Keep, Keep, 0,
            [](PlcState& s) { SetDword(s, Area::V, 0, 0x080027FFu); } },
        // Forms a reader does not take read 0.
        { "MOVB   T5, VB0", { Reader::B1 }, { 0 } },
        { "MOVB   -5, VB0", { Reader::B1 }, { 0 } },
        { "MOVB   XB5, VB0", { Reader::B1 }, { 0 } },
        { "MOVW   16#12345, VW0", { Reader::W1 }, { 0 } },
    };

    // A fresh state for each case, so no number, column or flag from an earlier case can satisfy a
    // later check.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Line);
        auto fresh = std::make_unique<PlcState>();
        PlcState& st = *fresh;
        PutLine(st, c.Line);
        if (c.Setup)
            c.Setup(st);
        // Decoded from the line as an instruction decodes it, the second where the first ends.
        const LineView line = st.CurrentLine();
        // Kept across reads, because a following operand is decoded from where the first one
        // ended. B2, W2, D2 and R2 rows need a first read before them.
        DecodedOperand first;
        OperandReader reader(st);
        for (std::size_t i = 0; i < c.Reads.size(); ++i) {
            double value = 0;
            switch (c.Reads[i]) {
            case Reader::B1:
            case Reader::W1:
                first = OperandDecoder::First(line, WidthOf(c.Reads[i]));
                // Byte and word results compare as unsigned values: "MOVW -1" expects 65535.
                value = static_cast<int>(reader.Read(first));
                break;
            case Reader::D1:
                first = OperandDecoder::First(line, 4);
                // Through int32_t a dword of 0xFFFFFFFF compares as -1, which the dword rows
                // expect.
                value = static_cast<std::int32_t>(reader.Read(first));
                break;
            case Reader::R1:
                first = OperandDecoder::RealFirst(line);
                value = reader.ReadReal(first);
                break;
            case Reader::B2:
            case Reader::W2: {
                DecodedFollowingOperand second = OperandDecoder::Following(line, first, WidthOf(c.Reads[i]));
                value = static_cast<int>(reader.Read(second));
                break;
            }
            case Reader::D2: {
                DecodedFollowingOperand second = OperandDecoder::Following(line, first, 4);
                value = static_cast<std::int32_t>(reader.Read(second));
                break;
            }
            case Reader::R2: {
                // The extra true is passed only for the real second operand, which also accepts a
                // whole number such as 6 as 6.0.
                DecodedFollowingOperand second = OperandDecoder::Following(line, first, 4, true);
                value = reader.ReadReal(second);
                break;
            }
            case Reader::B3:
                // B3 rows decode the third byte straight from the line, with no first read before
                // it.
                value = reader.ReadThird(OperandDecoder::ThirdByte(line));
                break;
            }
            EXPECT_EQ(value, c.Values[i]) << "read " << i;
        }
        if (c.FirstNumber != Keep) {
            EXPECT_EQ(st.FirstOperandNumber, c.FirstNumber);
        }
        if (c.SecondNumber != Keep) {
            EXPECT_EQ(st.SecondOperandNumber, c.SecondNumber);
        }
        if (c.SecondColumn != Keep) {
            EXPECT_EQ(st.SecondOperandColumn, c.SecondColumn);
        }
        if (c.ThirdColumn != Keep) {
            EXPECT_EQ(st.ThirdOperandColumn, c.ThirdColumn);
        }
        // Checked after all the reads, so an error from any read of the line shows here.
        EXPECT_EQ(st.Flags.ParameterErrorFlag, c.ParameterError);
    }
}

// AIW0 = 5, AIW2..AIW6 = 7, 9, 11, VW10 = 3 and VW12 = 5 in every program: each line that reads a
// word reads the analog input word, and a pointer made from an address leads to it.
TEST_F(OperandReaderTest, AnAnalogInputWordIsReadWhereverAWordIs)
{
    // Worked cases: FOR VW20, +1, AIW0 loops 1..5 and counts VW0 to 5. FOR from AIW0 = 5 to +8
    // loops four times. The sum of AIW0..AIW6 is 5 + 7 + 9 + 11 = 32, and 32 / 4 = 8.
    const struct {
        const char* What;
        std::vector<std::string> Lines;
        std::vector<std::pair<int, int>> Words; // VW n and the value it holds after one scan
        int Q00 = -1; // Q0.0 after the scan, when asked
        std::function<void(const PlcState&)> Check = nullptr;
    } cases[] = {
        { "a compare's second operand", { "LDW< VW10, AIW0", "= Q0.0" }, {}, 1 },
        { "LDW=", { "LDW= VW12, AIW0", "= Q0.0" }, {}, 1 },
        { "AW=", { "LD SM0.0", "AW= VW12, AIW0", "= Q0.0" }, {}, 1 },
        { "OW=", { "LDN SM0.0", "OW= VW12, AIW0", "= Q0.0" }, {}, 1 },
        { "FOR's FINAL", { "LD SM0.0", "FOR VW20, +1, AIW0", "INCW VW0", "NEXT" }, { { 0, 5 } } },
        { "FOR's INIT", { "LD SM0.0", "FOR VW20, AIW0, +8", "INCW VW0", "NEXT" }, { { 0, 4 } } },
        { "a timer's PT", { "LD SM0.0", "TON T32, AIW0" }, {}, -1,
            [](const PlcState& s) { EXPECT_EQ(s.Timers.Get(32).Preset, 5); } },
        { "a counter's PV", { "LD SM0.0", "LD SM0.0", "CTU C5, AIW0" }, {}, -1,
            [](const PlcState& s) { EXPECT_EQ(s.Counters.Get(5).Preset, 5); } },
        { "FND's pattern",
            { "LD SM0.0", "MOVW +3, VW802", "MOVW +9, VW804", "MOVW +5, VW806", "MOVW +5, VW808",
                "MOVW +0, VW30", "FND= VW800, AIW0, VW30" },
            { { 30, 1 } } },
        { "the mean of four analog inputs through a pointer",
            { "LD SM0.0", "MOVD &AIW0, AC1", "MOVW +0, VW40", "FOR VW20, +1, +4", "+I *AC1, VW40",
                "+D +2, AC1", "NEXT", "MOVW VW40, VW42", "/I +4, VW42" },
            { { 40, 32 }, { 42, 8 } } },
        { "an analog output word through a pointer", { "LD SM0.0", "MOVD &AQW2, AC1", "MOVW +1200, *AC1" },
            {}, -1, [](const PlcState& s) { EXPECT_EQ(s.Memory.Cell(Area::AQW, 2), 1200); } },
        { "special memory through a pointer", { "LD SM0.0", "MOVD &SMB110, AC1", "MOVB *AC1, VB60" },
            { { 60, 0x4000 } } },
    };
    // Needed for the word compares, FND and the analog areas these programs use.
    SetCpu(224);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        host.Boxes.clear();
        LoadLines(c.Lines);
        // Clearing V keeps one program's results out of the next case.
        s.Memory.Clear(Area::V, 0, CellCount(Area::V));
        s.Memory.SplitWord(Area::V, 10, 3);
        s.Memory.SplitWord(Area::V, 12, 5);
        // The analog words sit at cells 0, 2, 4 and 6, two apart as AIW0, AIW2, AIW4 and AIW6.
        const int inputs[] = { 5, 7, 9, 11 };
        for (int k = 0; k < 4; ++k)
            s.Memory.SetCell(Area::AIW, 2 * k, inputs[k]);
        // VB60 receives 0x40 through the pointer. VB61 was cleared, so VW60 reads 0x4000.
        s.Memory.SetCell(Area::SM, 110, 0x40);
        // Switching to run and one timer tick make the single scan whose results the rows give.
        plc.Run.GoRun();
        plc.OnTimer();
        for (const auto& [n, value] : c.Words)
            EXPECT_EQ(static_cast<int>(s.Memory.AssembleWord(Area::V, n)), value) << "VW" << n;
        if (c.Q00 >= 0) {
            EXPECT_EQ(Q(0, 0), c.Q00);
        }
        if (c.Check)
            c.Check(s);
        // No case may raise any message box.
        EXPECT_EQ(BoxTexts(), std::vector<std::string> {});
    }
}

TEST_F(OperandReaderTest, IndexedReadersStepFromTheResolvedOperand)
{
    // A direct first operand: the area of columns 7 and 8 at the index.
    OnLine("BMW    VW10, VW100, 3");
    // After VW10 is read, the first number is 10. Index 10 + 2 steps two bytes on, to VW12.
    s.Memory.SplitWord(Area::V, 12, 0xA1B2u);
    OperandReader reader(s);
    reader.Read(OperandDecoder::First(s.CurrentLine(), 2));
    const DecodedRun words = OperandDecoder::Run(s.CurrentLine(), 2);
    EXPECT_EQ(reader.ReadWordAt(words, s.FirstOperandNumber + 2), 0xA1B2);
    // Index 10239 asks for a word made of VB10239 and VB10240, which crosses the end of V: it
    // reads 0 and raises no error.
    EXPECT_EQ(reader.ReadWordAt(words, 10239), 0); // a run leaving the area reads 0 silently
    EXPECT_EQ(s.Flags.ParameterErrorFlag, 0);

    // A pointer first operand: the run starts where the pointer led, whatever the stale number.
    OnLine("BMB    *VD0, VB100, 4");
    // The pointer leads to VB32, which is 0x20.
    s.Memory.SplitDword(Area::V, 0, 0x08000020u);
    s.Memory.SetCell(Area::V, 0x21, 55);
    s.FirstOperandNumber = 500;
    reader.Read(OperandDecoder::First(s.CurrentLine(), 1));
    // The index is the first number plus the step, so 500 + 1 reads one byte past VB32, that is
    // VB33 (0x21), which holds 55.
    EXPECT_EQ(reader.ReadByteAt(OperandDecoder::Run(s.CurrentLine(), 1), s.FirstOperandNumber + 1), 55);

    // A pointer to a timer steps one timer per element.
    OnLine("BMW    *AC0, VW100, 2");
    // The same dword as &T37. A word step of 2 is one element, so the read reaches T38's 777.
    s.Memory.SetCell(Area::AC, 0, 0x0900004A);
    s.Timers.Find(38)->Current = 777;
    reader.Read(OperandDecoder::First(s.CurrentLine(), 2));
    EXPECT_EQ(reader.ReadWordAt(OperandDecoder::Run(s.CurrentLine(), 2), s.FirstOperandNumber + 2), 777);

    OnLine("MOVR   VD8, VD0");
    s.Memory.SplitDword(Area::V, 12, 0xC0200000u);
    reader.ReadReal(OperandDecoder::RealFirst(s.CurrentLine()));
    // After VD8 is read, index 12 reads VD12, and 0xC0200000 is -2.5 as an IEEE single.
    EXPECT_EQ(reader.ReadRealAt(OperandDecoder::Run(s.CurrentLine(), 4), 12), -2.5);
}

} // namespace
} // namespace enginetest
