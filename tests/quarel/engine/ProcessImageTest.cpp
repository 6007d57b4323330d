#include "EngineFixture.h"

#include "exchange/IoExchangeText.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/state/ProcessImage.h"

namespace enginetest {
namespace {

using ProcessImageTest = EngineTest;

TEST_F(ProcessImageTest, AForcedInputGoesIntoTheSwitchAndStaysThere)
{
    SetCpu(224);
    Run({ "LD I0.0", "= Q0.0" });
    EXPECT_EQ(Q(0, 0), 0);
    s.Forces.SetInputBit(0, 0, ForceTable::ForcedOn);
    plc.OnTimer();
    EXPECT_EQ(s.InputSwitchImage.Get(0, 0), 1);
    EXPECT_EQ(Q(0, 0), 1);
    s.Forces.SetInputBit(0, 0, ForceTable::NotForced);
    plc.OnTimer();
    EXPECT_EQ(s.InputSwitchImage.Get(0, 0), 1);
    EXPECT_EQ(Q(0, 0), 1);
    s.Forces.SetInputBit(0, 0, ForceTable::ForcedOff);
    plc.OnTimer();
    EXPECT_EQ(Q(0, 0), 0);
}

TEST_F(ProcessImageTest, AForcedOutputWinsOverTheProgramAfterEveryScan)
{
    SetCpu(224);
    // The first line sees Q0.0 as the last WriteOutputs left it; the coil sets it again.
    Run({ "LD Q0.0", "= M0.0", "LD SM0.0", "= Q0.0" });
    EXPECT_EQ(s.Memory.Cell(Area::Q, 0), 1);
    s.Forces.SetOutputBit(0, 0, ForceTable::ForcedOff);
    for (int i = 0; i < 3; ++i) {
        plc.OnTimer();
        EXPECT_EQ(s.Memory.Cell(Area::Q, 0) & 1, 0);
        EXPECT_EQ(s.OutputLampImage.Get(0, 0), 0);
        EXPECT_EQ(M(0, 0), i == 0 ? 1 : 0); // read early in the next scan: the forced 0
    }
    // In STOP the lamps still follow the bits and their forced states.
    plc.Run.GoStop();
    s.Forces.SetOutputBit(0, 3, ForceTable::ForcedOn);
    s.ProcessOutputBits.Set(0, 5, 1);
    plc.OnTimer();
    EXPECT_EQ(s.OutputLampImage.Get(0, 3), 1);
    EXPECT_EQ(s.OutputLampImage.Get(0, 5), 1);
}

TEST_F(ProcessImageTest, TheCpuDecidesWhichBytesAreServed)
{
    const struct {
        int Cpu;
        int InputOutputBytes;
        int MarkerBytes;
    } cases[]
        = { { 212, 8, 16 }, { 214, 8, 32 }, { 216, 8, 32 }, { 0, 8, 32 }, { 221, 16, 32 }, { 227, 16, 32 } };
    for (const auto& c : cases) {
        auto fresh = std::make_unique<PlcState>();
        PlcState& st = *fresh;
        st.CpuType = c.Cpu;
        for (int b = 0; b < 16; ++b) {
            st.InputSwitchImage.Explode(b, 0xA5);
            st.ProcessOutputBits.Explode(b, 0x5A);
        }
        for (int b = 0; b < 32; ++b)
            st.MarkerBits.Explode(b, 0x3C);
        ProcessImage::ReadInputs(st);
        ProcessImage::WriteOutputs(st);
        for (int b = 0; b < 16; ++b) {
            const bool served = b < c.InputOutputBytes;
            EXPECT_EQ(st.Memory.Cell(Area::I, b), served ? 0xA5 : 0) << c.Cpu << " IB" << b;
            EXPECT_EQ(st.ProcessInputBits.Pack(b), served ? 0xA5 : 0) << c.Cpu << " I" << b;
            EXPECT_EQ(st.Memory.Cell(Area::Q, b), served ? 0x5A : 0) << c.Cpu << " QB" << b;
            EXPECT_EQ(st.OutputLampImage.Pack(b), served ? 0x5A : 0) << c.Cpu << " lamps " << b;
        }
        for (int b = 0; b < 32; ++b)
            EXPECT_EQ(st.Memory.Cell(Area::M, b), b < c.MarkerBytes ? 0x3C : 0) << c.Cpu << " MB" << b;
    }
}

// The first byte past the CPU's own, forced, goes into memory, its bits and its lamps (or
// switches) as a served byte does.
TEST_F(ProcessImageTest, TheFirstBytePastTheCpusOwnIsForcedAllTheSame)
{
    const struct {
        const char* Name;
        int Cpu;
        ForcedArea Forced;
        Area Cells;
        int Byte;
    } cases[] = { { "IB8 on CPU 214", 214, ForcedArea::IB, Area::I, 8 },
        { "QB8 on CPU 214", 214, ForcedArea::QB, Area::Q, 8 },
        { "MB16 on CPU 212", 212, ForcedArea::MB, Area::M, 16 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto fresh = std::make_unique<PlcState>();
        PlcState& st = *fresh;
        st.CpuType = c.Cpu;
        st.PlcRunFlag = 1; // a running program's bits take the forced outputs too
        st.ProgramLoadedFlag = 1;
        st.Forces.Set(c.Forced, c.Byte, { 1, 0x5A });
        ProcessImage::ReadInputs(st);
        ProcessImage::WriteOutputs(st);
        EXPECT_EQ(st.Memory.Cell(c.Cells, c.Byte), 0x5A);
        const int bits = c.Cells == Area::I ? st.ProcessInputBits.Pack(c.Byte)
            : c.Cells == Area::Q            ? st.ProcessOutputBits.Pack(c.Byte)
                                            : st.MarkerBits.Pack(c.Byte);
        EXPECT_EQ(bits, 0x5A);
        if (c.Cells == Area::I) {
            EXPECT_EQ(st.InputSwitchImage.Pack(c.Byte), 0x5A);
        } else if (c.Cells == Area::Q) {
            EXPECT_EQ(st.OutputLampImage.Pack(c.Byte), 0x5A);
        }
    }
}

TEST_F(ProcessImageTest, AForcedInputByteMovesItsSwitchesAsAForcedBitDoes)
{
    SetCpu(214);
    s.Forces.SetInputBit(0, 4, ForceTable::ForcedOff); // the byte's force wins over its bit's
    s.Forces.Set(ForcedArea::IB, 0, { 1, 0xF0 });
    s.Forces.Set(ForcedArea::IB, 12, { 1, 9 }); // outside the CPU's bytes: forced all the same
    s.Memory.SetCell(Area::I, 13, 44);
    ProcessImage::ReadInputs(s);
    EXPECT_EQ(s.Memory.Cell(Area::I, 0), 0xF0);
    EXPECT_EQ(s.ProcessInputBits.Pack(0), 0xF0);
    EXPECT_EQ(s.InputSwitchImage.Pack(0), 0xF0);
    EXPECT_EQ(s.Memory.Cell(Area::I, 12), 9);
    EXPECT_EQ(s.ProcessInputBits.Pack(12), 9);
    EXPECT_EQ(s.Memory.Cell(Area::I, 13), 44); // bytes above the CPU's range keep their values
    EXPECT_EQ(s.ProcessInputBits.Pack(13), 0);

    // Unforced, the switches stay where the force put them, but for the bit still forced.
    s.Forces.Set(ForcedArea::IB, 0, {});
    ProcessImage::ReadInputs(s);
    EXPECT_EQ(s.Memory.Cell(Area::I, 0), 0xE0);
    EXPECT_EQ(s.ProcessInputBits.Pack(0), 0xE0);
}

// A forced byte of I, Q or M is what the program's contacts read, what the lamps show and what
// the exchange carries, over what the program writes to it, for as long as it is forced.
TEST_F(ProcessImageTest, AForcedByteIsWhatTheContactsTheLampsAndTheExchangeSee)
{
    SetCpu(214);
    const struct {
        const char* Name;
        ForcedArea Forced;
        Area Cells;
        int Contact; // the lamp of QB1 that the byte's bit 4 drives
    } cases[] = { { "IB0", ForcedArea::IB, Area::I, 0x10 }, { "QB0", ForcedArea::QB, Area::Q, 0x20 },
        { "MB0", ForcedArea::MB, Area::M, 0x40 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each byte's bit 4 is read before the program writes its own value into the byte.
        Run({ "LD I0.4", "= Q1.4", "LD Q0.4", "= Q1.5", "LD M0.4", "= Q1.6", "LD SM0.0", "MOVB 16#0F, QB0",
            "MOVB 16#0F, MB0" });
        s.Forces.Set(c.Forced, 0, { 1, 0xF0 });
        Ticks(3);
        EXPECT_EQ(s.OutputLampImage.Pack(1), c.Contact);
        EXPECT_EQ(s.Memory.Cell(c.Cells, 0), 0xF0);
        const std::string sent = plc.Exchange.QuarelText();
        ASSERT_TRUE(exchange::ReadQuarelText(sent) && exchange::ReadMorvaneText(sent));
        EXPECT_EQ(exchange::ReadMorvaneText(sent)->InputBytes[0], c.Forced == ForcedArea::IB ? 0xF0 : 0);
        EXPECT_EQ(exchange::ReadQuarelText(sent)->OutputBytes[0], c.Forced == ForcedArea::QB ? 0xF0 : 0x0F);
        EXPECT_EQ(s.OutputLampImage.Pack(0), c.Forced == ForcedArea::QB ? 0xF0 : 0x0F);

        // Unforced, the program's bytes come back at the next scan.
        s.Forces.Clear();
        for (int b = 0; b < 8; ++b)
            Switch(0, b, 0);
        Ticks(2);
        EXPECT_EQ(s.OutputLampImage.Pack(1), 0);
        EXPECT_EQ(s.OutputLampImage.Pack(0), 0x0F);
    }
}

TEST_F(ProcessImageTest, AByteStoreReachesTheBitsAtOnceAndTheLampsAfterTheScan)
{
    OperandStore store(s);
    store.WriteLocation(Location::Cells(Area::Q, 0), 1, 255);
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(Q(0, b), 1);
    EXPECT_EQ(s.OutputLampImage.Pack(0), 0);
    ProcessImage::WriteOutputs(s);
    EXPECT_EQ(s.OutputLampImage.Pack(0), 255);
}

TEST_F(ProcessImageTest, ForcedValuesGoIntoMemoryAfterEveryScanWhileForced)
{
    SetCpu(224);
    s.PlcRunFlag = 1; // forced outputs reach the bits of a running program only
    s.ProgramLoadedFlag = 1;
    s.Forces.Set(ForcedArea::VB, 10239, { 1, 7 });
    s.Forces.Set(ForcedArea::QB, 1, { 1, 0x0F });
    s.Forces.Set(ForcedArea::MB, 31, { 1, 3 });
    s.Forces.Set(ForcedArea::Timer, 255, { 1, 100 });
    s.Forces.Set(ForcedArea::Counter, 0, { 1, 200 });
    s.Forces.Set(ForcedArea::AIW, 34, { 1, 16000 });
    s.Forces.Set(ForcedArea::AQW, 0, { 1, -5 });
    s.Forces.Set(ForcedArea::VB, 0, { 0, 9 }); // not forced: left alone

    ProcessImage::WriteOutputs(s);
    EXPECT_EQ(s.Memory.Cell(Area::V, 10239), 7);
    EXPECT_EQ(s.Memory.Cell(Area::V, 0), 0);
    EXPECT_EQ(s.Memory.Cell(Area::Q, 1), 0x0F);
    EXPECT_EQ(s.Memory.Cell(Area::M, 31), 3);
    EXPECT_EQ(s.Timers.Get(255).Current, 100);
    EXPECT_EQ(s.Counters.Get(0).Current, 200);
    EXPECT_EQ(s.Memory.Cell(Area::AIW, 34), 16000);
    EXPECT_EQ(s.Memory.Cell(Area::AQW, 0), -5);
    // Forced output and marker bytes reach their bits, and the outputs the lamps.
    EXPECT_EQ(s.ProcessOutputBits.Pack(1), 0x0F);
    EXPECT_EQ(s.OutputLampImage.Pack(1), 0x0F);
    EXPECT_EQ(s.MarkerBits.Pack(31), 3);

    // Unforced, the program's values stay.
    s.Forces.Set(ForcedArea::VB, 10239, {});
    s.Memory.SetCell(Area::V, 10239, 8);
    ProcessImage::WriteOutputs(s);
    EXPECT_EQ(s.Memory.Cell(Area::V, 10239), 8);
}

// The scans walk only what the table lists as forced, so the list must follow every change.
TEST(ForceTableTest, ItListsExactlyWhatIsForcedThroughEveryChange)
{
    ForceTable forces;
    EXPECT_TRUE(forces.Forced(ForcedArea::VB).empty());
    forces.Set(ForcedArea::VB, 100, { 1, 7 });
    forces.Set(ForcedArea::VB, 5, { 1, 8 });
    forces.Set(ForcedArea::VB, 100, { 1, 9 }); // forced again: listed once, with the new value
    forces.Set(ForcedArea::VB, 10239, { 1, 1 });
    forces.Set(ForcedArea::VB, 10240, { 1, 1 }); // outside: ignored
    forces.Set(ForcedArea::VB, -1, { 1, 1 });
    EXPECT_EQ(forces.Forced(ForcedArea::VB), (std::vector<int> { 5, 100, 10239 }));
    EXPECT_EQ(forces.Get(ForcedArea::VB, 100).Value, 9);
    forces.Set(ForcedArea::VB, 5, { 0, 9 }); // no longer forced, whatever its value
    forces.Set(ForcedArea::VB, 6, {});
    EXPECT_EQ(forces.Forced(ForcedArea::VB), (std::vector<int> { 100, 10239 }));
    EXPECT_TRUE(forces.Forced(ForcedArea::MB).empty());

    // A bit forced twice, then the other way, then released is no longer counted.
    forces.SetOutputBit(0, 0, ForceTable::ForcedOn);
    forces.SetOutputBit(0, 0, ForceTable::ForcedOn);
    forces.SetOutputBit(0, 0, ForceTable::ForcedOff);
    forces.SetOutputBit(16, 0, ForceTable::ForcedOn);
    EXPECT_TRUE(forces.AnyOutputBitForced());
    EXPECT_FALSE(forces.AnyInputBitForced());
    forces.SetOutputBit(0, 0, ForceTable::NotForced);
    EXPECT_FALSE(forces.AnyOutputBitForced());

    forces.SetInputBit(3, 7, ForceTable::ForcedOff);
    forces.Set(ForcedArea::Timer, 255, { 1, 100 });
    forces.ClearBits();
    EXPECT_FALSE(forces.AnyInputBitForced());
    EXPECT_EQ(forces.InputBit(3, 7), ForceTable::NotForced);
    EXPECT_EQ(forces.Forced(ForcedArea::Timer), (std::vector<int> { 255 }));
    forces.SetInputBit(3, 7, ForceTable::ForcedOff);
    forces.Clear();
    EXPECT_FALSE(forces.AnyInputBitForced());
    EXPECT_TRUE(forces.Forced(ForcedArea::Timer).empty());
    EXPECT_TRUE(forces.Forced(ForcedArea::VB).empty());
    EXPECT_EQ(forces.Get(ForcedArea::VB, 100).Forced, 0);
    EXPECT_EQ(forces.Get(ForcedArea::VB, 100).Value, 0);
}

// The scans apply the forced bits only while the table counts some: releasing one of two must
// leave the other applied.
TEST_F(ProcessImageTest, ReleasingOneOfTwoForcedBitsKeepsTheOtherForced)
{
    SetCpu(214);
    Run({ "LD SM0.0", "R Q0.0, 8", "LD I0.2", "= Q1.2" });
    s.Forces.SetOutputBit(0, 1, ForceTable::ForcedOn);
    s.Forces.SetOutputBit(0, 2, ForceTable::ForcedOn);
    s.Forces.SetInputBit(0, 1, ForceTable::ForcedOn);
    s.Forces.SetInputBit(0, 2, ForceTable::ForcedOn);
    s.Forces.SetOutputBit(0, 1, ForceTable::NotForced);
    s.Forces.SetInputBit(0, 1, ForceTable::NotForced);
    Switch(0, 2, 0); // a click on the switch under the force
    Ticks(1);
    EXPECT_TRUE(s.Forces.AnyOutputBitForced());
    EXPECT_TRUE(s.Forces.AnyInputBitForced());
    EXPECT_EQ(s.OutputLampImage.Pack(0), 0x04);
    EXPECT_EQ(s.InputSwitchImage.Get(0, 2), 1);
    EXPECT_EQ(s.OutputLampImage.Get(1, 2), 1);
}

TEST_F(ProcessImageTest, AForcedAnalogInputIsReadByTheFirstScan)
{
    SetCpu(224);
    Run({ "LD SM0.0", "MOVW AIW0, VW110", "MOVW VW110, AQW0" });
    s.Forces.Set(ForcedArea::AIW, 0, { 1, 8000 });
    // What the exchange or the module's scroll bar put there since the last scan.
    s.Memory.SetCell(Area::AIW, 0, 5);
    plc.OnTimer();
    EXPECT_EQ(s.Memory.Cell(Area::AQW, 0), 8000);
    EXPECT_EQ(s.Memory.Cell(Area::AIW, 0), 8000);
}

} // namespace
} // namespace enginetest
