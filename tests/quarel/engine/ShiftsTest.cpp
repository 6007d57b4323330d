#include "DataBoxFixture.h"

#include <functional>

namespace enginetest {
namespace {

using ShiftsTest = DataBoxTest;

TEST_F(ShiftsTest, ShiftsAndRotationsWithTheLastBitOut)
{
    RunCases({
        { 215, "SLB VB0, 1", { 0x81 }, 0, { 0x02 }, 0x02 },
        { 215, "SRB VB0, 1", { 0x81 }, 0, { 0x40 }, 0x02 },
        { 215, "SRB VB0, 2", { 0x81 }, 0x02, { 0x20 }, 0x00 },
        { 212, "SRW VW0, 20", { 0x80, 0x01 }, 0, { 0, 0 }, 0x03 }, // N taken as 16
        { 212, "SRW VW0, 20", { 0x7F, 0xFF }, 0, { 0, 0 }, 0x01 },
        { 212, "SLW VW0, 16", { 0x00, 0x01 }, 0, { 0, 0 }, 0x03 },
        { 212, "RRW VW0, 4", { 0x12, 0x34 }, 0, { 0x41, 0x23 }, 0x00 },
        { 212, "RLW VW0, 4", { 0x12, 0x34 }, 0, { 0x23, 0x41 }, 0x02 },
        { 212, "RLD VD0, 1", { 0x80, 0, 0, 0x01 }, 0, { 0, 0, 0, 0x03 }, 0x02 },
        { 212, "RRD VD0, 1", { 0x80, 0, 0, 0x01 }, 0, { 0xC0, 0, 0, 0 }, 0x02 },
        { 212, "SRD VD0, 3", { 0x80, 0, 0, 0 }, 0, { 0x10, 0, 0, 0 }, 0x00 },
        { 212, "SLD VD0, 1", { 0x80, 0, 0, 0x01 }, 0, { 0, 0, 0, 0x02 }, 0x02 },
        { 212, "SLD VD0, 0", { 0, 0, 0, 5 }, 0xFE, { 0, 0, 0, 5 }, 0xF8 },
        { 212, "SLD VD0, 0", { 0, 0, 0, 0 }, 0x06, { 0, 0, 0, 0 }, 0x01 },
        // The count read from memory does not move the store away from OUT.
        { 212, "SLW VW0, VB4", { 0, 1, 0, 0, 2 }, 0, { 0, 4, 0, 0, 2 }, 0x00 },
        { 214, "SLB VB0, 1", { 0x81 }, 0, { 0x02 }, 0x02, true },
        { 214, "RRB VB0, 1", { 0x01 }, 0, { 0x80 }, 0x02, true },
    });
}

TEST_F(ShiftsTest, RotationsTakeTheirCountModuloTheWidth)
{
    // Rotating by the width rotates by nothing: no bit leaves, SM1.1 is cleared. Shifts keep
    // their cap (SRW by 20 above).
    RunCases({
        { 212, "RRW VW0, 20", { 0x12, 0x34 }, 0, { 0x41, 0x23 }, 0x00 },
        { 212, "RLW VW0, 20", { 0x12, 0x34 }, 0, { 0x23, 0x41 }, 0x02 },
        { 215, "RLB VB0, 9", { 0x81 }, 0, { 0x03 }, 0x02 },
        { 215, "RRB VB0, 255", { 0x01 }, 0, { 0x02 }, 0x00 }, // by 7
        { 212, "RLD VD0, 33", { 0x80, 0, 0, 0x01 }, 0, { 0, 0, 0, 0x03 }, 0x02 },
        { 215, "RRB VB0, 0", { 0x81 }, 0x02, { 0x81 }, 0x00 },
        { 215, "RLB VB0, 8", { 0x81 }, 0x02, { 0x81 }, 0x00 },
        { 215, "RRB VB0, 8", { 0x01 }, 0, { 0x01 }, 0x00 },
        { 212, "RRW VW0, 16", { 0, 0 }, 0x06, { 0, 0 }, 0x01 },
        { 212, "RRD VD0, 64", { 0x80, 0, 0, 0x01 }, 0x02, { 0x80, 0, 0, 0x01 }, 0x00 },
        { 212, "RLD VD0, VB4", { 0x80, 0, 0, 0x01, 32 }, 0x02, { 0x80, 0, 0, 0x01, 32 }, 0x00 },
    });
}

struct RegisterCase {
    int Cpu;
    const char* Line;
    std::function<void(PlcState&)> Setup;
    std::function<void(PlcState&)> Check;
    bool ParameterError = false;
    int BitOut = 0; // the bit shifted out, in SM1.1
};

TEST_F(ShiftsTest, ShiftRegisterInEachArea)
{
    const auto V = [](PlcState& s, int n) { return s.Memory.Cell(Area::V, n); };
    const std::vector<RegisterCase> cases = {
        { 224, "SHRB I0.0, V10.0, 8",
            [](PlcState& s) {
                s.ProcessInputBits.Set(0, 0, 1);
                s.Memory.SetCell(Area::V, 10, 0x80);
            },
            [&](PlcState& s) {
                EXPECT_EQ(V(s, 10), 0x01);
                EXPECT_EQ(V(s, 11), 0x55);
            },
            false, 1 },
        { 224, "SHRB I0.0, V10.0, -8",
            [](PlcState& s) {
                s.ProcessInputBits.Set(0, 0, 1);
                s.Memory.SetCell(Area::V, 10, 0x01);
            },
            [&](PlcState& s) {
                EXPECT_EQ(V(s, 10), 0x80);
                EXPECT_EQ(V(s, 9), 0x55);
                EXPECT_EQ(V(s, 11), 0x55);
            },
            false, 1 },
        { 224, "SHRB I0.0, V10.4, 8",
            [](PlcState& s) {
                s.ProcessInputBits.Set(0, 0, 1);
                s.Memory.SetCell(Area::V, 10, 0x00);
                s.Memory.SetCell(Area::V, 11, 0x0F);
            },
            [&](PlcState& s) {
                EXPECT_EQ(V(s, 10), 0x10);
                EXPECT_EQ(V(s, 11), 0x0E); // the old V11.3 is dropped
            },
            false, 1 },
        { 224, "SHRB T37, M0.0, 4",
            [](PlcState& s) {
                s.Timers.Find(37)->Done = 1;
                s.MarkerBits.Explode(0, 0xF0);
            },
            [](PlcState& s) { EXPECT_EQ(s.MarkerBits.Pack(0), 0xF1); } },
        { 224, "SHRB I0.0, SM10.0, 4", [](PlcState& s) { s.ProcessInputBits.Set(0, 0, 1); },
            [](PlcState& s) { EXPECT_EQ(s.Memory.Cell(Area::SM, 10), 0x01); } },
        { 214, "SHRB I0.0, M31.6, 8",
            [](PlcState& s) {
                s.ProcessInputBits.Set(0, 0, 1);
                s.MarkerBits.Explode(31, 0x40);
                s.MarkerBits.Explode(30, 0xFF);
            },
            [](PlcState& s) {
                EXPECT_EQ(s.MarkerBits.Pack(31), 0xC0);
                EXPECT_EQ(s.MarkerBits.Pack(30), 0xFF);
            } },
        { 224, "SHRB Q0.1, Q15.0, 16",
            [](PlcState& s) {
                s.ProcessOutputBits.Set(0, 1, 1);
                s.ProcessOutputBits.Explode(15, 0x81);
            },
            [](PlcState& s) { EXPECT_EQ(s.ProcessOutputBits.Pack(15), 0x03); }, false, 1 },
        { 224, "SHRB I0.0, L60.0, -40",
            [](PlcState& s) {
                s.ProcessInputBits.Set(0, 0, 1);
                s.Memory.SetCell(Area::L, 60, 0x01);
            },
            [](PlcState& s) {
                EXPECT_EQ(s.Memory.Cell(Area::L, 60), 0x00);
                EXPECT_EQ(s.Memory.Cell(Area::L, 63), 0x80); // the register is clipped at LB63
            },
            false, 1 },
        // A register that starts in the last byte of V or SM is its start bit alone.
        { 227, "SHRB I0.0, V10239.0, 4",
            [](PlcState& s) {
                s.ProcessInputBits.Set(0, 0, 1);
                s.Memory.SetCell(Area::V, 10239, 0x0E);
            },
            [&](PlcState& s) { EXPECT_EQ(V(s, 10239), 0x0F); } },
        { 215, "SHRB I0.0, SM180.0, 4", [](PlcState& s) { s.ProcessInputBits.Set(0, 0, 1); },
            [](PlcState& s) { EXPECT_EQ(s.Memory.Cell(Area::SM, 180), 0x01); } },
        // Data from an area outside the table is 0; N of 0 does nothing; T and C start bits
        // shift nothing.
        { 224, "SHRB S0.0, V10.0, 2", [](PlcState& s) { s.Memory.SetCell(Area::V, 10, 0x03); },
            [&](PlcState& s) { EXPECT_EQ(V(s, 10), 0x02); }, false, 1 },
        { 224, "SHRB I0.0, V10.0, 0",
            [](PlcState& s) {
                s.ProcessInputBits.Set(0, 0, 1);
                s.Memory.SetCell(Area::V, 10, 0x80);
            },
            [&](PlcState& s) { EXPECT_EQ(V(s, 10), 0x80); } },
        { 224, "SHRB I0.0, T5, 4", nullptr, nullptr },
        // Operand limits: the parameter error, and nothing beyond the images.
        { 214, "SHRB I0.0, L0.0, 8", nullptr, nullptr, true },
        { 224, "SHRB I0.0, Q16.0, 4", nullptr,
            [](PlcState& s) {
                for (int b = 0; b < 16; ++b)
                    EXPECT_EQ(s.ProcessOutputBits.Pack(b), 0) << b;
            },
            true },
        { 216, "SHRB I8.0, M0.0, 1", nullptr, nullptr, true },
        { 224, "SHRB I0.0, C300, 4", nullptr, nullptr, true },
        { 224, "SHRB V5120.0, M0.0, 1", nullptr, nullptr, true },
        { 225, "SHRB V5120.0, M0.0, 1", nullptr, nullptr },
        { 224, "SHRB L63.0, M0.0, 1", nullptr, nullptr },
        { 224, "SHRB I0.0, L61.0, 1", nullptr, nullptr, true },
        { 224, "SHRB SM0.9, M0.0, 1", nullptr, nullptr },
        { 224, "SHRB I0.0, SM0.9, 1", nullptr, nullptr, true },
        { 212, "SHRB M16.0, M0.0, 1", nullptr, nullptr, true },
        { 224, "SHRB I0.0, M-1.0, 1", nullptr, nullptr, true },
    };
    for (const RegisterCase& c : cases) {
        auto fresh = std::make_unique<PlcState>();
        FakeHost h;
        Plc p(*fresh, h);
        fresh->CpuType = c.Cpu;
        p.UpdateCpuFamilyLevel();
        for (int b = 0; b < 20; ++b)
            fresh->Memory.SetCell(Area::V, b, 0x55);
        fresh->Memory.SetCell(Area::SM, 1, 0xA5);
        if (c.Setup)
            c.Setup(*fresh);
        fresh->Program.SetLine(0, Row(c.Line));
        fresh->Program.SetLine(1, "***");
        fresh->LogicStack[0] = 1;
        p.Dispatch.ExecuteLine();
        SCOPED_TRACE(c.Line);
        if (c.Check)
            c.Check(*fresh);
        EXPECT_EQ(fresh->Memory.Cell(Area::SM, 1), 0xA5 | c.BitOut << 1); // only SM1.1 changes
        EXPECT_EQ(h.Boxes.size(), c.ParameterError ? 1u : 0u);
        if (c.ParameterError && !h.Boxes.empty()) {
            EXPECT_EQ(h.Boxes[0].Text, ErrorMessages::Format(LineError::Parameter, Row(c.Line)));
        }
    }

    // Disabled: nothing is shifted and nothing is checked.
    SetCpu(214);
    s.Memory.SetCell(Area::V, 10, 0x80);
    s.LogicStack[0] = 0;
    Exec({ "SHRB I0.0, V10.0, 8", "SHRB I0.0, L0.0, 8" });
    EXPECT_EQ(s.Memory.Cell(Area::V, 10), 0x80);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ShiftsTest, ShiftRegisterPutsTheBitShiftedOutInSm11)
{
    // DATA is V0.0; SM1.1 receives the bit that leaves the register, every other bit of SMB1
    // stays as it was.
    RunCases({
        { 224, "SHRB V0.0, V1.0, 8", { 1, 0x80 }, 0xF8, { 1, 0x01 }, 0xFA },
        { 224, "SHRB V0.0, V1.0, 8", { 1, 0x7F }, 0xFF, { 1, 0xFF }, 0xFD },
        { 224, "SHRB V0.0, V1.0, -8", { 0, 0x01 }, 0, { 0, 0x00 }, 0x02 },
        { 224, "SHRB V0.0, V1.0, -8", { 1, 0xFE }, 0x07, { 1, 0xFF }, 0x05 },
        { 224, "SHRB V0.0, V1.4, 8", { 1, 0x00, 0x08 }, 0, { 1, 0x10, 0x00 }, 0x02 },
        { 224, "SHRB V0.0, V1.0, 1", { 0, 0x01 }, 0, { 0, 0x00 }, 0x02 },
        { 224, "SHRB V0.0, V1.0, 0", { 1, 0x80 }, 0x05, { 1, 0x80 }, 0x05 }, // no shift, no flag
    });
}

TEST_F(ShiftsTest, ARunningLightWalksAcrossQ0)
{
    // Each scan shifts a bit into QB0; the data bit is on for the first scan only.
    SetCpu(224);
    Load({ "LD SM0.0", "SHRB SM0.1, Q0.0, 8" });
    plc.Run.GoRun();
    std::vector<int> qb0;
    for (int scan = 0; scan < 9; ++scan) {
        plc.OnTimer();
        qb0.push_back(s.Memory.Cell(Area::Q, 0));
    }
    EXPECT_EQ(qb0, (std::vector<int> { 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00 }));
    EXPECT_TRUE(host.Boxes.empty());
}

} // namespace
} // namespace enginetest
