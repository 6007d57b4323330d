/*
 * Checks that OperandStore writes a value of a given width to the place where the last operand
 * read was resolved. Each case decodes and reads the line's two operands the way an instruction
 * does, which leaves the destination's number in SecondOperandNumber. It then stores the value at
 * that number plus an offset. A Check lambda inspects the cells, bits or timers written. With no
 * Check, every cell of every listed area must equal a snapshot taken before the store. The
 * parameter error flag must end at the case's expected value.
 */
#include "EngineFixture.h"

#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandStore.h"

#include <functional>

namespace enginetest {
namespace {

struct StoreCase {
    const char* Line; // the destination is the second operand, read with the reader of the width
    int Width; // 1, 2, 4; 8 for a real
    double Value;
    // Runs before the operands are read, so the pointers it plants are the ones followed to the
    // destination.
    std::function<void(PlcState&)> Setup;
    // Null means the store must change no cell of any listed area.
    std::function<void(PlcState&)> Check;
    // The value ParameterErrorFlag must hold after the store.
    int ParameterError = 0;
    int Offset = 0; // added to SecondOperandNumber, as block moves step
};

TEST(OperandStore, WritesWhereTheLastOperandWasResolved)
{
    const std::vector<StoreCase> cases = {
        { "MOVW   VW0, QW0", 2, 0x1234, nullptr,
            [](PlcState& s) {
                // A word is stored high byte first: QB0 gets 0x12 and QB1 gets 0x34. Each row
                // lists that byte's bits from bit 0 up.
                EXPECT_EQ(s.Memory.Cell(Area::Q, 0), 0x12);
                EXPECT_EQ(s.Memory.Cell(Area::Q, 1), 0x34);
                const int row0[] = { 0, 1, 0, 0, 1, 0, 0, 0 };
                const int row1[] = { 0, 0, 1, 0, 1, 1, 0, 0 };
                for (int b = 0; b < 8; ++b) {
                    EXPECT_EQ(s.ProcessOutputBits.Get(0, b), row0[b]);
                    EXPECT_EQ(s.ProcessOutputBits.Get(1, b), row1[b]);
                }
            } },
        { "MOVB   VB0, *AC1", 1, 0x81,
            [](PlcState& s) {
                // The check shows that this pointer value leads to QB3.
                s.Memory.SetCell(Area::AC, 1, 0x01000003);
                // A bit set beforehand in row 1 shows that a byte store rewrites only its own row
                // of output bits.
                s.ProcessOutputBits.Set(1, 4, 1);
            },
            [](PlcState& s) {
                EXPECT_EQ(s.Memory.Cell(Area::Q, 3), 0x81);
                // 0x81 has only bits 0 and 7 set.
                EXPECT_EQ(s.ProcessOutputBits.Get(3, 0), 1);
                EXPECT_EQ(s.ProcessOutputBits.Get(3, 7), 1);
                EXPECT_EQ(s.ProcessOutputBits.Get(1, 4), 1); // row 1 untouched
            } },
        { "MOVD   VD0, VD0", 4, -1, nullptr,
            [](PlcState& s) {
                // -1 stored as a dword puts 255 in each of the four V bytes.
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(s.Memory.Cell(Area::V, i), 255);
            } },
        { "MOVW   VW0, AC2", 2, -300, nullptr,
            [](PlcState& s) { EXPECT_EQ(s.Memory.Cell(Area::AC, 2), -300); } },
        { "MOVB   VB0, AC1", 1, 5, [](PlcState& s) { s.Memory.SetCell(Area::AC, 1, 0x7777); },
            [](PlcState& s) { EXPECT_EQ(s.Memory.Cell(Area::AC, 1), 5); } },
        { "MOVW   VW0, AQW4", 2, 70000, nullptr,
            [](PlcState& s) {
                // An AQW cell keeps the whole value, 70000, unclipped, and its neighbours stay 0.
                EXPECT_EQ(s.Memory.Cell(Area::AQW, 4), 70000);
                EXPECT_EQ(s.Memory.Cell(Area::AQW, 3), 0);
                EXPECT_EQ(s.Memory.Cell(Area::AQW, 5), 0);
            } },
        { "MOVW   VW0, T5", 2, 99, [](PlcState& s) { s.Timers.Find(5)->Done = 1; },
            [](PlcState& s) {
                // A word store into a timer sets its current value and keeps the Done bit set up
                // before.
                EXPECT_EQ(s.Timers.Get(5).Current, 99);
                EXPECT_EQ(s.Timers.Get(5).Done, 1);
            } },
        { "MOVW   VW0, *VD8", 2, 0x4321, [](PlcState& s) { s.Memory.SplitDword(Area::V, 8, 0x0900004Au); },
            [](PlcState& s) { EXPECT_EQ(s.Timers.Get(37).Current, 0x4321); } },
        // Through pointers into the analog output words (as words) and the special memory.
        { "MOVW   VW0, *AC1", 2, 1200, [](PlcState& s) { s.Memory.SetCell(Area::AC, 1, 0x07000002); },
            [](PlcState& s) { EXPECT_EQ(s.Memory.Cell(Area::AQW, 2), 1200); } },
        { "MOVD   VD0, *AC1", 4, 0x01020304, [](PlcState& s) { s.Memory.SetCell(Area::AC, 1, 0x05000040); },
            [](PlcState& s) { EXPECT_EQ(s.Memory.AssembleDword(Area::SM, 64), 0x01020304u); } },
        { "MOVR   VD0, VD100", 8, 1.5, nullptr,
            [](PlcState& s) {
                // 1.5 as an IEEE-754 single is 0x3FC00000, stored high byte first.
                const int bytes[] = { 0x3F, 0xC0, 0, 0 };
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(s.Memory.Cell(Area::V, 100 + i), bytes[i]);
            } },
        { "MOVB   VB0, MB3", 1, 300, nullptr, // a byte cell keeps 0..255
            [](PlcState& s) {
                // 300 wraps to 44 (0x2C), whose bit 2 is set in the marker bits.
                EXPECT_EQ(s.Memory.Cell(Area::M, 3), 44);
                EXPECT_EQ(s.MarkerBits.Get(3, 2), 1);
            } },
        { "MOVD   VD0, SD28", 4, 0x01020304, nullptr,
            [](PlcState& s) { EXPECT_EQ(s.Memory.AssembleDword(Area::S, 28), 0x01020304u); } },
        { "MOVW   VW0, IW4", 2, 0x0180, nullptr,
            [](PlcState& s) {
                // 0x0180 splits into IB4 = 0x01, which sets bit 0, and IB5 = 0x80, which sets bit
                // 7.
                EXPECT_EQ(s.ProcessInputBits.Get(4, 0), 1);
                EXPECT_EQ(s.ProcessInputBits.Get(5, 7), 1);
            } },
        // Nothing is written for a constant, a pointer of another area code, an analog input.
        { "MOVB   VB0, 16#05", 1, 7, nullptr, nullptr },
        { "MOVW   VW0, 5", 2, 7, nullptr, nullptr },
        { "MOVW   VW0, *VD8", 2, 7, [](PlcState& s) { s.Memory.SplitDword(Area::V, 8, 0x04000000u); },
            nullptr },
        { "MOVW   VW0, AIW0", 2, 7, nullptr, nullptr },
        { "MOVW   VW0, *AC1", 2, 7, [](PlcState& s) { s.Memory.SetCell(Area::AC, 1, 0x06000002); }, nullptr },
        { "MOVB   VB0, *AC1", 1, 7, [](PlcState& s) { s.Memory.SetCell(Area::AC, 1, 0x07000002); }, nullptr },
        { "MOVD   VD0, HC0", 4, 7, nullptr, nullptr },
        // Outside an area: a direct destination raises the parameter error, a pointer or a run is silent.
        { "MOVW   VW0, VW10239", 2, 7, nullptr, nullptr, 1 },
        { "MOVD   VD0, AC4", 4, 7, nullptr, nullptr, 1 },
        { "MOVW   VW0, AQW36", 2, 7, nullptr, nullptr, 1 },
        { "MOVB   VB0, *VD8", 1, 7, [](PlcState& s) { s.Memory.SplitDword(Area::V, 8, 0x08002800u); },
            nullptr },
        { "BMB    VB0, VB10238, 4", 1, 7, nullptr, nullptr, 0, 2 },
        // A run through a pointer continues from where the pointer led.
        { "BMB    VB0, *VD8, 4", 1, 66, [](PlcState& s) { s.Memory.SplitDword(Area::V, 8, 0x02000005u); },
            [](PlcState& s) { EXPECT_EQ(s.Memory.Cell(Area::M, 7), 66); }, 0, 2 },
    };

    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.Line);
        // Each case gets a fresh state on the heap, so nothing carries over from the case before.
        auto fresh = std::make_unique<PlcState>();
        PlcState& s = *fresh;
        s.Program.SetLine(0, c.Line);
        s.Program.SetLine(1, "***");
        if (c.Setup)
            c.Setup(s);
        // A copy of the memory taken before the store, compared cell by cell when a case has no
        // Check.
        MemoryImage before = s.Memory;
        OperandReader reader(s);
        OperandStore store(s);
        // The operands read as the instruction reads them, which leaves the destination's number.
        const LineView line = s.CurrentLine();
        // A real is decoded and read with 4-byte operands; only the store uses StoreReal.
        const int width = c.Width == 8 ? 4 : c.Width;
        const DecodedOperand first = OperandDecoder::First(line, width);
        DecodedFollowingOperand second = OperandDecoder::Following(line, first, width);
        reader.Read(first);
        reader.Read(second);
        // Offset steps the index as a block move does. With VB10238 and an offset of 2, the index
        // lands at 10240, outside V, and the store stays silent.
        const int index = s.SecondOperandNumber + c.Offset;
        switch (c.Width) {
        case 1:
            store.StoreByte(index, static_cast<int>(c.Value));
            break;
        case 2:
            store.StoreWord(index, static_cast<int>(c.Value));
            break;
        case 4:
            store.StoreDword(index, static_cast<int>(c.Value));
            break;
        default:
            store.StoreReal(index, c.Value);
            break;
        }
        if (c.Check) {
            c.Check(s);
        } else {
            // Each area a store could reach is compared, so any stray write to another area fails
            // the case.
            for (Area a : { Area::I, Area::Q, Area::M, Area::V, Area::L, Area::S, Area::SM, Area::AC,
                     Area::HC, Area::AIW, Area::AQW })
                for (int i = 0; i < CellCount(a); ++i)
                    ASSERT_EQ(s.Memory.Cell(a, i), before.Cell(a, i)) << static_cast<int>(a) << " " << i;
        }
        // Only direct destinations outside their area raise the flag. Pointers and runs leave it
        // at 0.
        EXPECT_EQ(s.Flags.ParameterErrorFlag, c.ParameterError);
    }
}

} // namespace
} // namespace enginetest
