// Live values by operand text: bits, box labels, CALL pin values and bistable states, with
// every number beyond its area naming no value.
#include "LadderTestSupport.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/ladder/painters/LiveOperands.h"

namespace laddertest {
namespace {

using quarel::engine::Area;

class LiveOperandsTest : public LadderTest {
protected:
    LiveOperands live { s };

    void SetDword(Area area, int n, std::uint32_t value) { s.Memory.SplitDword(area, n, value); }
    void SetReal(Area area, int n, double value) { SetDword(area, n, quarel::engine::RealToBits(value)); }
};

TEST_F(LiveOperandsTest, BitsOfContactsAndCoils)
{
    s.InputSwitchImage.Set(0, 3, 1);
    s.InputSwitchImage.Set(8, 0, 1);
    s.ProcessInputBits.Set(0, 4, 1); // the scan's image is not what the ladder shows
    s.OutputLampImage.Set(0, 1, 1);
    s.MarkerBits.Set(10, 7, 1);
    s.Memory.SetCell(Area::V, 100, 4);
    s.Memory.SetCell(Area::V, 10239, 0x80);
    s.Memory.SetCell(Area::L, 60, 1);
    s.Memory.SetCell(Area::L, 61, 1);
    s.Memory.SetCell(Area::L, 63, 0x80);
    s.Memory.SetCell(Area::SM, 0, 2);
    s.Memory.SetCell(Area::S, 0, 4);
    s.Timers.Find(37)->Done = 1;
    s.Counters.Find(5)->Done = 1;
    // clang-format off
    const std::pair<const char*, int> cases[] = {
        { "I0.3", 1 }, { "I0.4", 0 }, { "Q0.1", 1 }, { "M10.7", 1 }, { "V100.2", 1 }, { "V100.1", 0 },
        { "V10239.7", 1 }, { "L60.0", 1 }, { "L61.0", 1 }, { "L63.7", 1 }, { "L64.0", 0 }, { "SM0.1", 1 },
        { "S0.2", 1 }, { "S0.1", 0 }, { "T37", 1 }, { "T38", 0 }, { "C5", 1 },
        // The CPU 214 runs no I or Q byte past 7, whatever its images hold there.
        { "I8.0", 0 }, { "Q8.0", 0 }, { "M32.0", 0 }, { "SM195.0", 0 },
        { "V10240.0", 0 }, { "V100", 0 }, { "I0.9", 0 }, { "T256", 0 }, { "AC0", 0 }, { "16#FF", 0 }, { "", 0 },
        { "V99999999999.0", 0 }, { "V-1.0", 0 },
    };
    // clang-format on
    for (const auto& [operand, bit] : cases)
        EXPECT_EQ(live.ReadLiveBit(operand), bit) << operand;

    // The 22x CPUs run I and Q bytes 8 to 15.
    s.OutputLampImage.Set(8, 0, 1);
    s.InputSwitchImage.Set(15, 7, 1);
    s.OutputLampImage.Set(15, 7, 1);
    s.CpuType = 224;
    const std::pair<const char*, int> runBytes[]
        = { { "I8.0", 1 }, { "Q8.0", 1 }, { "I15.7", 1 }, { "Q15.7", 1 }, { "I16.0", 0 }, { "Q16.0", 0 } };
    for (const auto& [operand, bit] : runBytes)
        EXPECT_EQ(live.ReadLiveBit(operand), bit) << operand;
}

TEST_F(LiveOperandsTest, BoxLabelsByForm)
{
    s.Memory.SetCell(Area::V, 0, 128);
    s.Memory.SetCell(Area::V, 2, 127);
    s.Memory.SetCell(Area::V, 3, 255);
    SetDword(Area::V, 10, 0xFFFFFFFFu);
    SetReal(Area::V, 20, -1.5);
    SetDword(Area::V, 24, 0x80000000u);
    SetDword(Area::V, 28, 0x7F800000u);
    SetDword(Area::V, 32, 0x00000001u);
    s.Memory.SetCell(Area::AC, 0, 1234);
    s.Memory.SetCell(Area::AC, 1, 0x3FC00000);
    SetDword(Area::V, 10236, 7);
    s.Memory.SetCell(Area::SM, 28, 9);
    s.Memory.SetCell(Area::SM, 22, 1);
    s.Memory.SetCell(Area::S, 0, 3);
    s.Memory.SetCell(Area::I, 1, 66);
    s.Memory.SetCell(Area::AIW, 4, 40000);
    s.Memory.SetCell(Area::AQW, 2, 12);
    s.Memory.SetCell(Area::HC, 0, -7);
    s.Timers.Find(37)->Current = 120;
    s.Counters.Find(5)->Current = 40000;
    // Forced in STOP, a timer or counter holds what STOP left; the force is what shows.
    s.Forces.Set(quarel::engine::ForcedArea::Timer, 38, { 1, 77 });
    s.Forces.Set(quarel::engine::ForcedArea::Counter, 6, { 1, 9 });
    struct Case {
        const char* operand;
        bool real;
        const char* label;
    };
    // clang-format off
    const Case cases[] = {
        { "VW0", false, "-32768=VW0" }, { "VW2", false, "32767=VW2" }, { "VB0", false, "128=VB0" },
        { "VD10", false, "-1=VD10" }, { "VD20", true, "-1.500000E+00=VD20" }, { "VD20", false, "-1077936128=VD20" },
        { "VD24", true, "0.000000=VD24" }, { "VD36", true, "0.000000=VD36" }, { "VD28", true, "NAN=VD28" },
        { "VD32", true, "5.877472E-39=VD32" }, { "VD10236", false, "7=VD10236" }, { "SMB28", false, "9=SMB28" },
        { "SMW22", false, "256=SMW22" }, { "SB0", false, "3=SB0" }, { "IB1", false, "66=IB1" },
        { "AIW4", false, "-25536=AIW4" }, { "AQW2", false, "12=AQW2" }, { "HC0", true, "-7=HC0" },
        { "T37", false, "120=T37" }, { "C5", false, "-25536=C5" }, { "T38", false, "77=T38" }, { "C6", false, "9=C6" },
        // An accumulator's whole value, as a real in a real box.
        { "AC0", false, "1234=AC0" }, { "AC1", true, "1.500000E+00=AC1" }, { "AC1", false, "1069547520=AC1" },
        // No value: other forms, and numbers whose cells lie beyond their area.
        { "AC4", false, "AC4" }, { "LW4", false, "LW4" }, { "*VD100", false, "*VD100" },
        { "&VB100", false, "&VB100" }, { "+25", false, "+25" }, { "16#FF", false, "16#FF" },
        { "VB10240", false, "VB10240" }, { "VW10239", false, "VW10239" }, { "VD10237", true, "VD10237" },
        { "SMB195", false, "SMB195" }, { "SMW194", false, "SMW194" }, { "MB32", false, "MB32" },
        { "T256", false, "T256" }, { "C999", false, "C999" }, { "AIW36", false, "AIW36" }, { "HC6", false, "HC6" },
        { "IB16", false, "IB16" }, { "VB", false, "VB" },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(live.LiveOperandLabel(c.operand, c.real), c.label) << c.operand;
    EXPECT_EQ(live.LiveOperandLabel("AIW4", false, false, true), "AIW4");
    EXPECT_EQ(live.LiveOperandLabel("AQW2", false, true, false), "AQW2");
}

TEST_F(LiveOperandsTest, CallPinValuesFollowTheDeclaredType)
{
    s.Memory.SetCell(Area::V, 10, 255);
    s.Memory.SetCell(Area::V, 11, 254);
    SetReal(Area::V, 20, 1.5);
    SetReal(Area::V, 24, -2.5);
    SetDword(Area::V, 32, 0xFFFFFFFFu);
    SetDword(Area::V, 44, 0x00000001u); // below the normal range: a number, as the status table shows it
    s.Memory.SetCell(Area::V, 100, 4);
    s.InputSwitchImage.Set(0, 3, 1);
    s.InputSwitchImage.Set(15, 7, 1);
    s.Timers.Find(37)->Current = 12;
    s.Counters.Find(5)->Current = 3;
    s.Memory.SetCell(Area::AC, 1, -70000); // 16#FFFEEE90
    s.Memory.SetCell(Area::AC, 2, 0x3FC00000);
    s.Memory.SetCell(Area::L, 10, 9);
    struct Case {
        const char* operand;
        int type;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        { "VW10", 3, "65534" }, { "VW10", 4, "-2" }, { "VD20", 7, "1.500000E+00" }, { "VD20", 6, "1069547520" },
        { "VD24", 7, "-2.500000E+00" }, { "VD40", 7, "0.000000" }, { "VD44", 7, "5.877472E-39" }, { "VD32", 5, "4294967295" }, { "VD32", 6, "-1" },
        { "I0.3", 1, "1" }, { "I15.7", 1, "1" }, { "M10.7", 1, "0" }, { "V100.2", 1, "1" }, { "LB10", 2, "9" },
        { "T37", 3, "12" }, { "C5", 4, "3" }, { "T37", 1, "0" },
        // An accumulator at the parameter's width, as the call hands it in.
        { "AC1", 2, "144" }, { "AC1", 3, "61072" }, { "AC1", 4, "-4464" }, { "AC1", 5, "4294897296" },
        { "AC1", 6, "-70000" }, { "AC2", 7, "1.500000E+00" },
        // Nothing readable.
        { "100", 4, "" }, { "VB100", 0, "" }, { "V100.1", 2, "" }, { "AC1", 1, "" }, { "AC4", 6, "" }, { "", 1, "" }, { "I16.0", 1, "" },
        { "V100.8", 1, "" }, { "L70.0", 1, "" }, { "VW10239", 3, "" }, { "T256", 4, "" }, { "V123456.0", 1, "" },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(live.FormatParamValue(c.operand, c.type), c.text) << c.operand << " " << c.type;
}

// A pin shows a value only where the call hands the actual over, read as the call reads it: in,
// in and out, or out by the pin's section.
TEST_F(LiveOperandsTest, CallPinValuesFollowWhatTheCallHandsOver)
{
    using Direction = quarel::engine::ParameterDirection;
    using Type = quarel::engine::ParameterTypeCode;
    s.Memory.SetCell(Area::AIW, 0, 1000);
    s.Memory.SetCell(Area::AQW, 0, 500);
    s.Memory.SetCell(Area::HC, 0, -5);
    s.Memory.SplitDword(Area::V, 200, 0x08000064u); // &VB100
    s.Memory.SetCell(Area::AC, 3, 0x08000064);
    s.Memory.SplitWord(Area::V, 100, 1234);
    s.Timers.Find(37)->Current = 12;
    s.Counters.Find(5)->Current = 3;
    const struct {
        const char* Operand;
        int Type;
        Direction Way;
        const char* Text;
    } cases[] = {
        { "AIW0", Type::Int, Direction::In, "1000" },
        { "AIW0", Type::Int, Direction::InOut, "" },
        { "AIW0", Type::Int, Direction::Out, "" },
        { "AIW0", Type::Dword, Direction::In, "" },
        { "AQW0", Type::Word, Direction::Out, "500" },
        { "AQW0", Type::Int, Direction::In, "" },
        { "HC0", Type::Dint, Direction::In, "-5" },
        { "HC0", Type::Dword, Direction::In, "4294967291" },
        { "HC0", Type::Dint, Direction::Out, "" },
        { "HC0", Type::Word, Direction::In, "" },
        { "*VD200", Type::Int, Direction::In, "1234" },
        { "*VD200", Type::Word, Direction::InOut, "1234" },
        { "*VD200", Type::Int, Direction::Out, "1234" },
        { "*AC3", Type::Byte, Direction::In, "4" },
        { "*VD200", Type::Bool, Direction::In, "" },
        { "C5", Type::Dword, Direction::In, "" },
        { "C5", Type::Int, Direction::Out, "3" },
        { "T37", Type::Byte, Direction::In, "" },
        { "T37", Type::Real, Direction::In, "" },
        { "&VB100", Type::Word, Direction::In, "" },
        { "&VB100", Type::Dword, Direction::In, "" }, // a constant stands alone
        { "+5", Type::Int, Direction::Out, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(live.FormatParamValue(c.Operand, c.Type, c.Way), c.Text) << c.Operand << " " << c.Type;
}

TEST_F(LiveOperandsTest, BistableStates)
{
    s.MarkerBits.Set(10, 0, 1);
    s.InputSwitchImage.Set(8, 0, 1);
    s.Memory.SetCell(Area::SM, 0, 1);
    s.Memory.SetCell(Area::L, 1, 1);
    s.Memory.SetCell(Area::V, 100, 1);
    EXPECT_EQ(live.BistableState("M10."), 1);
    EXPECT_EQ(live.BistableState("SM0."), 0);
    EXPECT_EQ(live.BistableState("L1.0"), 0);
    EXPECT_EQ(live.BistableState("I8.0"), 0); // not run on the CPU 214
    s.CpuType = 224;
    EXPECT_EQ(live.BistableState("I8.0"), 1);
    EXPECT_EQ(live.BistableState("V100"), 0); // the cut took the point away
    EXPECT_EQ(live.BistableState("V100.0"), 1);
}

// A real that is no number (a NaN of either sign, quiet or signalling, an infinity) shows as
// "NAN" wherever a paint with program status shows a real: at a real compare, a real box and a
// CALL's REAL parameter, as it shows a number there (and as the status table shows it).
TEST_F(LiveOperandsTest, ARealThatIsNoNumberShowsAsNanWhereverARealIsShown)
{
    Load({ "NETWORK 1", "LD I0.0", "AR= VD0, VD4", "= Q0.0", "NETWORK 2", "LD I0.0", "MOVR VD0, VD8",
        "NETWORK 3", "LD I0.0", "CALL SBR_0, VD0", "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT", "Level:REAL;",
        "END_VAR", "BEGIN", "NETWORK 1", "LD SM0.0", "= L1.0" });
    const auto shown = [&](const std::string& words) {
        return std::count_if(canvas.Calls.begin(), canvas.Calls.end(), [&](const std::string& call) {
            return call.rfind("text ", 0) == 0 && call.ends_with(" " + words);
        });
    };
    for (const std::uint32_t pattern :
        { 0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x7F800000u, 0xFF800000u }) {
        SetDword(Area::V, 0, pattern);
        Paint(true);
        EXPECT_EQ(shown("NAN=VD0"), 3) << std::hex << pattern;
        // Nothing of what the formatting of a double would write for such a value.
        for (const std::string& call : canvas.Only("text "))
            EXPECT_TRUE(call.find("nan") == std::string::npos && call.find("inf") == std::string::npos)
                << call;
    }
}

} // namespace
} // namespace laddertest
