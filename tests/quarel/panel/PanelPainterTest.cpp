#include "tests/quarel/panel/PanelRecorders.h"

#include "quarel/panel/PanelControlSets.h"

#include <gtest/gtest.h>

namespace {

using namespace panelcoretest;
using Kind = DrawCall::Kind;

struct CpuRow {
    int cpu;
    std::string picture;
    std::string board;
    int boardX;
    int bitsX;
    int titleX;
    int potX;
    bool secondPot;
    int lampColumn;
    int pulseX;
    int pulseY;
    int firstSlotX;
    int slots;
    int labelY;
    int switches;
    int outputs;
};

const std::vector<CpuRow> Cpus {
    { 212, "212", "SWBOARD1", 44, 64, 40, 174, false, 235, 60, 423, 488, 2, 356, 8, 6 },
    { 214, "214", "SWBOARD2", 44, 64, 40, 228, true, 281, 110, 453, 596, 7, 356, 14, 10 },
    { 215, "215", "SWBOARD3", 95, 116, 92, 254, true, 227, 137, 453, 648, 7, 253, 14, 10 },
    { 216, "216", "SWBOARD3", 95, 116, 92, 254, true, 227, 137, 453, 648, 7, 253, 24, 16 },
    { 0, "216", "SWBOARD3", 95, 116, 92, 254, true, 227, 137, 453, 648, 7, 253, 24, 16 },
    { 221, "221", "SWBOARD1", 75, 96, 75, 80, false, 18, 7, 523, 281, 0, 253, 6, 4 },
    { 222, "222", "SWBOARD1", 75, 96, 75, 80, false, 18, 7, 523, 281, 2, 253, 8, 6 },
    { 224, "224", "SWBOARD2", 75, 96, 75, 127, true, 18, 10, 523, 375, 7, 253, 14, 10 },
    { 225, "XP224", "SWBOARD2", 132, 153, 132, 170, true, 78, 50, 603, 433, 7, 253, 14, 10 },
    { 226, "226", "SWBOARD3", 132, 153, 132, 230, true, 78, 110, 453, 599, 7, 253, 24, 16 },
    { 227, "XM226", "SWBOARD3", 132, 153, 132, 230, true, 78, 110, 453, 599, 7, 253, 24, 16 },
};

TEST(PanelPainter, EachCpuDrawsItsRowOfTheLayout)
{
    for (const CpuRow& row : Cpus) {
        Station s(row.cpu);
        s.quarel.LoadedProgramName = "conveyor";
        s.Paint();
        const std::string at = "CPU code " + std::to_string(row.cpu);
        EXPECT_TRUE(s.canvas.HasPicture(row.picture, 10, 10)) << at;
        EXPECT_TRUE(s.canvas.HasPicture(row.board, row.boardX, 253)) << at;
        EXPECT_TRUE(s.canvas.HasPicture("ETI_STOP", 10, row.labelY)) << at;
        EXPECT_TRUE(s.canvas.HasText("conveyor", row.titleX, 100)) << at;
        EXPECT_EQ(s.canvas.Of(Kind::Text, "SMB 28").size(), 1u) << at;
        EXPECT_TRUE(s.canvas.HasText("SMB 28", row.potX - 65, 357)) << at;
        EXPECT_EQ(s.canvas.Of(Kind::Text, "SMB 29").size(), row.secondPot ? 1u : 0u) << at;
        EXPECT_TRUE(s.canvas.HasText("PLS0", row.pulseX + 6, row.pulseY + 8)) << at;
        EXPECT_TRUE(s.canvas.HasText("PLS1", row.pulseX + 6, row.pulseY + 38)) << at;
        EXPECT_TRUE(s.canvas.HasPicture("LED_OFF", row.lampColumn, 86)) << at;
        EXPECT_TRUE(s.canvas.HasPicture("LED_NARANJA", row.lampColumn, 103)) << at;
        // The empty slots: a white frame each, the first where the CPU picture ends.
        const auto frames = s.canvas.Of(Kind::Frame);
        ASSERT_EQ(frames.size(), 2u + row.slots) << at; // two pulse strips
        if (row.slots > 0) {
            EXPECT_EQ(frames[2].X, row.firstSlotX) << at;
        }
        EXPECT_EQ(s.canvas.Of(Kind::Picture, "INT_OFF").size(), static_cast<std::size_t>(row.switches)) << at;
        // Every input lamp, every output lamp and the RUN lamp are off; STOP is lit.
        EXPECT_EQ(s.canvas.Of(Kind::Picture, "LED_OFF").size(),
            static_cast<std::size_t>(row.switches + row.outputs + 1))
            << at;
        EXPECT_EQ(s.controls.Live.count(panel_ids::PotSlider29), row.secondPot ? 1u : 0u) << at;
        EXPECT_EQ(s.plc.FullRepaintFlag, 1) << at; // in STOP every paint is full
    }
}

TEST(PanelPainter, AFullChainOfModulesStandsSlotBySlot)
{
    struct Chain {
        int cpu;
        std::vector<int> slots;
        std::vector<std::pair<std::string, int>> pictures; // picture, slot x
    };
    const std::vector<Chain> chains {
        { 214, { 221, 222, 2234, 2238, 22316, 231, 235 },
            { { "EM221", 596 }, { "EM222", 867 }, { "EM223_4", 1138 }, { "EM223_8", 1409 },
                { "EM223_16", 1680 }, { "EM231", 2162 }, { "EM235", 2433 } } },
        { 224, { 21, 22, 234, 238, 2316, 31, 32 },
            { { "EM21", 375 }, { "EM22", 515 }, { "EM23_4", 655 }, { "EM23_8", 795 }, { "EM23_16", 1010 },
                { "EM31", 1426 }, { "EM32", 1641 } } },
        { 212, { 232, 235, 221 }, { { "EM232", 488 }, { "EM235", 759 } } },
        { 222, { 35, 21, 22 }, { { "EM35", 281 }, { "EM21", 496 } } },
    };
    for (const Chain& c : chains) {
        Station s(c.cpu, c.slots);
        s.Paint();
        const auto pictures = s.canvas.Of(Kind::Picture);
        std::vector<std::pair<std::string, int>> modules;
        for (const DrawCall& p : pictures)
            if (p.Name.rfind("EM", 0) == 0 && p.Y == 10)
                modules.emplace_back(p.Name, p.X);
        EXPECT_EQ(modules, c.pictures) << "CPU " << c.cpu;
    }
    // Slot numbers: on the 22X CPUs by the module's width, on the 21X ones at x + 130 (x + 235
    // for an EM223 16/16).
    Station s224(224, { 21, 238, 2316 });
    s224.Paint();
    EXPECT_TRUE(s224.canvas.HasText("0", 375 + 66, 25));
    EXPECT_TRUE(s224.canvas.HasText("1", 515 + 100, 25));
    EXPECT_TRUE(s224.canvas.HasText("2", 730 + 198, 25));
    EXPECT_TRUE(s224.canvas.HasText("3", 1146 + 66, 25)); // an empty slot
    Station s214(214, { 22316 });
    s214.Paint();
    EXPECT_TRUE(s214.canvas.HasText("0", 596 + 235, 25));
    EXPECT_TRUE(s214.canvas.HasText("1", 1078 + 130, 25));
}

TEST(PanelPainter, EveryModuleKindPrintsItsSlotNumberAtItsOwnPlace)
{
    // (module code, x offset of the number from the slot) of the module picture table; the
    // number always stands at y 25, across the picture that starts at y 10.
    struct Case {
        int cpu;
        int code;
        int numberX;
    };
    // clang-format off
    const Case cases[] {
        { 214, 221, 130 }, { 214, 222, 130 }, { 214, 2234, 130 }, { 214, 2238, 130 }, { 214, 22316, 235 },
        { 214, 231, 130 }, { 214, 232, 130 }, { 214, 235, 130 }, { 214, 0, 130 },
        { 224, 21, 66 }, { 224, 22, 66 }, { 224, 234, 66 }, { 224, 238, 100 }, { 224, 2316, 198 },
        { 224, 31, 100 }, { 224, 32, 66 }, { 224, 35, 100 }, { 224, 0, 66 },
    };
    // clang-format on
    for (const Case& c : cases) {
        Station s(c.cpu, { c.code });
        s.Paint();
        const int firstSlot = c.cpu == 214 ? 596 : 375;
        EXPECT_TRUE(s.canvas.HasText("0", firstSlot + c.numberX, 25))
            << "CPU " << c.cpu << ", module " << c.code;
    }
}

TEST(PanelPainter, SlotsOnlyWhereTheCpuTakesModules)
{
    Station cpu221(221, { 21, 22, 31 });
    cpu221.Paint();
    EXPECT_EQ(cpu221.canvas.Of(Kind::Frame).size(), 2u); // the pulse strips alone
    EXPECT_TRUE(cpu221.canvas.Texts("IB").empty());
    EXPECT_TRUE(cpu221.controls.IdsIn(500, 599).empty());

    Station cpu212(212, { 221, 221, 221, 221, 221, 221, 221 });
    cpu212.Paint();
    EXPECT_EQ(cpu212.canvas.Texts("IB"), (std::vector<std::string> { "IB 1", "IB 2" }));

    // An empty slot: a frame 138 wide on a 22X CPU, 270 on a 21X one.
    Station empty22x(224);
    empty22x.Paint();
    const auto frame = empty22x.canvas.Of(Kind::Frame)[2];
    EXPECT_EQ(frame.Right - frame.X, 138);
    Station empty21x(214);
    empty21x.Paint();
    const auto frame21 = empty21x.canvas.Of(Kind::Frame)[2];
    EXPECT_EQ(frame21.Right - frame21.X, 270);
}

TEST(PanelPainter, AddressLabelsCountTheBytesAndWords)
{
    Station digital(224, { 21, 21, 2316 });
    digital.Paint();
    EXPECT_EQ(digital.canvas.Texts("IB"), (std::vector<std::string> { "IB 2", "IB 3", "IB 5", "IB 4" }));
    EXPECT_EQ(digital.canvas.Texts("QB"), (std::vector<std::string> { "QB 3", "QB 2" }));

    Station xp(225, { 35 });
    xp.Paint();
    EXPECT_EQ(xp.canvas.Texts("AI"),
        (std::vector<std::string> { "AI 0", "AI 2", "AI 4", "AI 6", "AI 8", "AI 10" }));
    EXPECT_EQ(xp.canvas.Texts("AQ"), (std::vector<std::string> { "AQ 0", "AQ 4" }));
    EXPECT_TRUE(xp.canvas.HasText("AQ 4", 433 + 46, 420));
}

TEST(PanelPainter, CodesThePanelDoesNotKnowDrawNothingOfTheirOwn)
{
    // A CPU code a file may carry: the label and the lamps of nothing, no row, no slot, no window.
    Station unknown(300, { 21 });
    unknown.Paint();
    EXPECT_TRUE(unknown.canvas.HasPicture("ETI_STOP", 10, 253));
    EXPECT_EQ(unknown.canvas.Calls.size(), 1u);
    EXPECT_TRUE(unknown.controls.Live.empty());
    EXPECT_EQ(unknown.quarel.PanelRebuildFlag, 0);

    // Module codes that are none of the CPU's: empty slots.
    Station foreign(214, { 999, 21, -1 });
    foreign.Paint();
    EXPECT_TRUE(foreign.canvas.Of(Kind::Picture, "EM21").empty());
    EXPECT_EQ(foreign.canvas.Of(Kind::Frame).size(), 9u);
    EXPECT_EQ(foreign.canvas.Of(Kind::Picture, "INT_OFF").size(), 14u);
}

TEST(PanelPainter, TheLampsFollowTheSwitchesAndTheOutputs)
{
    // CPU 214 with an EM221 and an EM222: IB2 from x 666 with its lamps at x 724, QB2 at x 994.
    Station s(214, { 221, 222 });
    s.plc.InputSwitchImage.Set(0, 0, 1);
    s.plc.InputSwitchImage.Set(2, 1, 1);
    s.plc.OutputLampImage.Set(2, 7, 1);
    s.plc.OutputLampImage.Set(1, 1, 1);
    s.Paint();
    EXPECT_TRUE(s.canvas.HasPicture("INT_ON", 60, 297));
    EXPECT_TRUE(s.canvas.HasPicture("LED_ON", 316, 69));
    EXPECT_TRUE(s.canvas.HasPicture("INT_OFF", 666, 297));
    EXPECT_TRUE(s.canvas.HasPicture("INT_ON", 682, 297));
    EXPECT_TRUE(s.canvas.HasPicture("LED_ON", 724, 69 + 17));
    EXPECT_TRUE(s.canvas.HasPicture("LED_ON", 994, 69 + 7 * 17));
    EXPECT_TRUE(s.canvas.HasPicture("LED_ON", 425, 69 + 17));
    EXPECT_EQ(s.quarel.NextInputByte, 3);
    EXPECT_EQ(s.quarel.NextOutputByte, 3);

    // CPU 216 with an empty slot 0: the EM221 in slot 1 starts at x 989 and is IB3.
    Station gap(216, { 0, 221 });
    gap.plc.InputSwitchImage.Set(3, 0, 1);
    gap.Paint();
    EXPECT_TRUE(gap.canvas.HasPicture("INT_ON", 989, 297));

    // CPU 224 with EM221, EM222, EM223 8/8: painted at 383, 523 and 663.
    Station row(224, { 21, 22, 238 });
    row.plc.OutputLampImage.Set(2, 0, 1);
    row.plc.OutputLampImage.Set(3, 4, 1);
    row.plc.InputSwitchImage.Set(3, 3, 1);
    row.Paint();
    EXPECT_TRUE(row.canvas.HasPicture("INT_OFF", 383, 297));
    EXPECT_TRUE(row.canvas.HasPicture("LED_ON", 523, 69));
    EXPECT_TRUE(row.canvas.HasPicture("LED_ON", 663 + 4 * 14, 69));
    EXPECT_TRUE(row.canvas.HasPicture("INT_ON", 663 + 35 + 3 * 16, 297));
    EXPECT_TRUE(row.canvas.HasPicture("LED_ON", 663 + 3 * 14, 188));

    // CPU 221: six switches with the gap, six input lamps and four output lamps in rows.
    Station small(221);
    small.Paint();
    std::vector<int> switchX;
    for (const DrawCall& c : small.canvas.Of(Kind::Picture, "INT_OFF"))
        switchX.push_back(c.X);
    EXPECT_EQ(switchX, (std::vector<int> { 92, 108, 124, 140, 172, 188 }));
    EXPECT_TRUE(small.canvas.HasPicture("LED_OFF", 75 + 5 * 14, 188));
    EXPECT_TRUE(small.canvas.HasPicture("LED_OFF", 75 + 3 * 14, 69));
    EXPECT_FALSE(small.canvas.HasPicture("LED_OFF", 75 + 4 * 14, 69));
}

TEST(PanelPainter, ARunningPulseTrainKeepsItsLampToItself)
{
    Station s(224);
    s.plc.OutputLampImage.Set(0, 0, 1);
    s.plc.OutputLampImage.Set(0, 1, 1);
    s.plc.PulseOutputs.Find(0)->PtoActive = 1;
    s.plc.PlcRunFlag = 1;
    s.Paint();
    EXPECT_FALSE(s.canvas.HasPicture("LED_ON", 75, 69));
    EXPECT_TRUE(s.canvas.HasPicture("LED_ON", 89, 69));
    // A train that STOP cut short leaves the lamp to the output again.
    Station stopped(224);
    stopped.plc.PulseOutputs.Find(0)->PtoActive = 1;
    stopped.Paint();
    EXPECT_TRUE(stopped.canvas.HasPicture("LED_OFF", 75, 69));
    EXPECT_EQ(PanelPainter::OutputLamp(224, s.quarel.ModuleSlots, 0, 1), (PanelPoint { 89, 69 }));
    EXPECT_EQ(PanelPainter::OutputLamp(214, s.quarel.ModuleSlots, 1, 1), (PanelPoint { 425, 86 }));
    EXPECT_EQ(PanelPainter::OutputLamp(224, s.quarel.ModuleSlots, 1, 0), (PanelPoint { 201, 69 }));
    s.quarel.ModuleSlots.Set(0, 22);
    EXPECT_EQ(PanelPainter::OutputLamp(224, s.quarel.ModuleSlots, 2, 5), (PanelPoint { 383 + 14, 188 }));
    EXPECT_FALSE(PanelPainter::OutputLamp(224, s.quarel.ModuleSlots, 3, 0));
}

TEST(PanelPainter, BytesPastTheImagesShowOff)
{
    // Modules read from a file may count past byte 15; those switches and lamps show off.
    Station s(226, { 2316, 2316, 2316, 2316, 2316, 2316, 2316 });
    s.plc.InputSwitchImage.Explode(15, 0xFF);
    s.Paint();
    EXPECT_EQ(s.canvas.Of(Kind::Picture, "INT_ON").size(), 8u);
    EXPECT_EQ(s.quarel.NextInputByte, 17);
}

TEST(PanelPainter, InRunOnlyTheFirstPaintIsFull)
{
    Station s(214, { 235 });
    s.Paint();
    const int made = s.controls.Created;
    s.plc.PlcRunFlag = 1;
    s.plc.FullRepaintFlag = 1; // entering RUN asks for it
    s.Paint();
    EXPECT_TRUE(s.canvas.HasPicture("ETI_RUN", 10, 356));
    EXPECT_EQ(s.plc.FullRepaintFlag, 0);
    s.plc.OutputLampImage.Set(0, 2, 1);
    s.Paint();
    // Lamps and switches only: no CPU, no frame, no text, no new window.
    EXPECT_FALSE(s.canvas.HasPicture("214", 10, 10));
    EXPECT_TRUE(s.canvas.Of(Kind::Frame).empty());
    EXPECT_TRUE(s.canvas.Of(Kind::Text).empty());
    EXPECT_TRUE(s.canvas.HasPicture("LED_ON", 390, 69 + 2 * 17));
    EXPECT_TRUE(s.canvas.HasPicture("LED_ON", 281, 86));
    EXPECT_TRUE(s.canvas.HasPicture("LED_OFF", 281, 103));
    EXPECT_EQ(s.controls.Created, made);
}

TEST(PanelPainter, CpuFamilyLevelComesWithAFullRepaint)
{
    Station s(215);
    s.Paint();
    EXPECT_EQ(s.plc.CpuFamilyLevel, 2);
    s.plc.CpuType = 0; // drawn as a CPU 216; the level stays
    s.Paint();
    EXPECT_EQ(s.plc.CpuFamilyLevel, 2);
    s.plc.CpuType = 224;
    s.quarel.PanelRebuildFlag = 1;
    s.Paint();
    EXPECT_EQ(s.plc.CpuFamilyLevel, 3);
}

TEST(PanelPainter, AnalogOutputsShowInTheirBars)
{
    // The CPU 224 XP's own output, 0-20 mA, unipolar.
    Station xp(225, { 35, 32 });
    xp.quarel.XpOutputRange = 20;
    xp.plc.Memory.SetCell(quarel::engine::Area::AQW, 0, 32000);
    xp.plc.Memory.SetCell(quarel::engine::Area::AQW, 4, 0); // the EM235: output part 1
    xp.plc.Memory.SetCell(quarel::engine::Area::AQW, 8, 32768); // the EM232's first channel
    xp.plc.Memory.SetCell(quarel::engine::Area::AQW, 10, 65535);
    xp.Paint();
    const auto& live = xp.controls.Live;
    EXPECT_EQ(live.at(panel_ids::XpOutputBar).Position, 4000);
    EXPECT_EQ(live.at(panel_ids::XpOutputReadout).Text, "19.53mA");
    EXPECT_EQ(live.at(panel_ids::FirstEm235Bar + 2).Position, 2047);
    EXPECT_EQ(live.at(panel_ids::FirstEm235Readout + 2).Text, "0.00V");
    EXPECT_EQ(live.at(panel_ids::FirstEm232Bar).Position, 0);
    EXPECT_EQ(live.at(panel_ids::FirstEm232Readout).Text, "-10.00V");
    EXPECT_EQ(live.at(panel_ids::FirstEm232Bar + 1).Position, 2048);
    EXPECT_EQ(live.at(panel_ids::FirstEm232Readout + 1).Text, "-0.00V");
    xp.plc.Memory.SetCell(quarel::engine::Area::AQW, 0, 40000);
    xp.Paint();
    EXPECT_EQ(live.at(panel_ids::XpOutputBar).Position, 0);
    EXPECT_EQ(live.at(panel_ids::XpOutputReadout).Text, "0.00mA");

    // An EM235 after an EM231 shows its output in part 1 with the second input module's range.
    Station s(224, { 31, 35 });
    s.quarel.Em235OutputRanges.Set(1, 20);
    s.plc.Memory.SetCell(quarel::engine::Area::AQW, 0, 40000);
    s.Paint();
    EXPECT_EQ(s.controls.Live.at(panel_ids::FirstEm235Bar + 2).Position, 5000);
    EXPECT_EQ(s.controls.Live.at(panel_ids::FirstEm235Readout + 2).Text, "24.41mA");
}

} // namespace
