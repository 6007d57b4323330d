/*
 * Paints a Station built from a CPU type and slot codes, then checks the analog windows the
 * control sets create: their ids, places, start values and the flags they leave. It also covers
 * how rebuilds, CPU family changes, module resets and DestroyAnalogControls remove and remake
 * them. Ids are fixed by role: channel bars from 500 with readouts 34 above, EM235 bars from 518,
 * EM232 bars from 572, input-module buttons from 568 and EM232 buttons from 604.
 */
#include "tests/quarel/panel/PanelRecorders.h"

#include "quarel/panel/PanelControlSets.h"

#include <gtest/gtest.h>

namespace {

using namespace panelcoretest;
using namespace quarel::panel::panel_ids;

// The windows of the module sets (the potentiometers' readout 600 lies among their ids).
std::vector<int> ModuleWindows(const RecordingControls& controls)
{
    // Leaves out 600 to 603, the span holding a potentiometer readout, so an empty result means no
    // module window remains even though the potentiometers do.
    std::vector<int> ids = controls.IdsIn(FirstChannel, 599);
    for (int id : controls.IdsIn(FirstEm232Button, 607))
        ids.push_back(id);
    return ids;
}

// Includes last when the step lands on it: Range(518, 524, 2) gives 518, 520, 522, 524.
std::vector<int> Range(int first, int last, int step = 1)
{
    std::vector<int> ids;
    for (int id = first; id <= last; id += step)
        ids.push_back(id);
    return ids;
}

TEST(PanelControlSets, EachAnalogModuleGetsTheSetOfItsPlace)
{
    struct Case {
        const char* what;
        int cpu;
        std::vector<int> slots;
        std::vector<int> channels; // scroll bars 500..517
        std::vector<int> em235Bars; // 518..526
        std::vector<int> em232Bars; // 572..579
        std::vector<int> buttons; // 568..571 and 604..607
    };
    // A 22X module takes four channel ids and a 21X module three, in slot order, so the 21X slot 1
    // starts at 504 and 503 stays unused. An EM235 adds one bar at 518 + 2×slot. EM232 bars and
    // buttons are numbered among the EM232s only, so one in slot 1 still gets 572, 573 and 604. On
    // a CPU 225 channels start at 502.
    const std::vector<Case> cases {
        { "five EM231: the fifth has only its labels", 224, { 31, 31, 31, 31, 31 }, Range(500, 515), {}, {},
            Range(568, 571) },
        { "an EM235 and an EM232", 224, { 35, 32 }, Range(500, 503), { 518 }, { 572, 573 }, { 568, 604 } },
        { "four EM232 on a CPU 224 XP", 225, { 32, 32, 32, 32 }, {}, {}, Range(572, 579), Range(604, 607) },
        { "four EM235 and an EM232: no room left for the EM232", 224, { 35, 35, 35, 35, 32 }, Range(500, 515),
            Range(518, 524, 2), {}, Range(568, 571) },
        { "an EM231 on a CPU 224 XP reads AIW4 to AIW10", 225, { 31 }, Range(502, 505), {}, {}, { 568 } },
        { "three channels on a 21X CPU", 214, { 231, 235 }, { 500, 501, 502, 504, 505, 506 }, { 520 }, {},
            { 568, 569 } },
    };
    for (const Case& c : cases) {
        Station s(c.cpu, c.slots);
        s.Paint();
        EXPECT_EQ(s.controls.IdsIn(FirstChannel, LastChannel), c.channels) << c.what;
        EXPECT_EQ(s.controls.IdsIn(518, 526), c.em235Bars) << c.what;
        EXPECT_EQ(s.controls.IdsIn(FirstEm232Bar, 579), c.em232Bars) << c.what;
        std::vector<int> buttons = s.controls.IdsIn(FirstInputModuleButton, 571);
        for (int id : s.controls.IdsIn(FirstEm232Button, 607))
            buttons.push_back(id);
        EXPECT_EQ(buttons, c.buttons) << c.what;
        // Every channel has its readout beside it.
        for (int id : c.channels)
            EXPECT_EQ(s.controls.Live.count(id + 34), 1u) << c.what << " " << id;
    }
}

TEST(PanelControlSets, WindowsStandAtTheirPlacesWithTheirStartValues)
{
    // One paint of a CPU 225 with an EM235 makes the XP's own controls, the potentiometers and the
    // module's set together.
    Station s(225, { 35 });
    s.Paint();
    const auto& live = s.controls.Live;
    EXPECT_EQ(live.at(PotSlider28).Rect, (PanelRect { 170, 350, 320, 381 }));
    EXPECT_EQ(live.at(PotSlider28).Max, 255);
    EXPECT_EQ(live.at(PotReadout29).Rect, (PanelRect { 325, 391, 370, 406 }));
    EXPECT_EQ(live.at(XpInput1).Rect, (PanelRect { 155, 477, 285, 492 }));
    EXPECT_EQ(live.at(XpConfigure).Text, "Conf. Module");
    // The EM35 in slot 0 (x 433): four channels 40 pixels apart, the first readout 15 high.
    EXPECT_EQ(live.at(502).Rect, (PanelRect { 475, 280, 605, 296 }));
    // 536 and 537 are the readouts of bars 502 and 503, each at the bar id plus 34.
    EXPECT_EQ(live.at(536).Rect, (PanelRect { 530, 260, 605, 275 }));
    EXPECT_EQ(live.at(537).Rect, (PanelRect { 530, 300, 605, 316 }));
    EXPECT_EQ(live.at(FirstEm235Bar + 2).Rect, (PanelRect { 475, 440, 605, 456 }));
    EXPECT_EQ(live.at(FirstInputModuleButton).Rect, (PanelRect { 494, 460, 586, 490 }));
    EXPECT_EQ(live.at(502).Position, 0); // 0 to 10 V: its 0 at the start
    EXPECT_EQ(live.at(502).Max, 4095);
    EXPECT_EQ(live.at(536).Text, "0.00V");
    EXPECT_EQ(live.at(XpInput1).Position, 2048); // bipolar: its 0 in the middle
    // The paint marks slot 0's input set and output part, and the XP's controls, as made.
    EXPECT_EQ(s.quarel.InputSetFlags.Get(0), 1);
    EXPECT_EQ(s.quarel.OutputPartFlags.Get(0), 1);
    EXPECT_EQ(s.quarel.XpControlsFlag, 1);
}

TEST(PanelControlSets, ARebuildLeavesOneSetPerModuleAndTheirStartValues)
{
    Station s(224, { 35, 32 });
    s.Paint();
    s.controls.Live.at(500).Position = 4000;
    s.Paint(); // a full repaint in STOP keeps the windows as they are
    EXPECT_EQ(s.controls.Live.at(500).Position, 4000);
    const std::vector<int> before = s.controls.Ids();
    // Two rebuilds in a row: the second must replace the first's windows rather than add to them.
    // The ids therefore match the first paint, while the moved bar returns to its start value 0.
    for (int k = 0; k < 2; ++k) {
        s.quarel.PanelRebuildFlag = 1;
        s.Paint();
    }
    EXPECT_EQ(s.controls.Ids(), before);
    EXPECT_EQ(s.controls.Live.at(500).Position, 0);
}

// A new channel's bar stands at the 0 of its module's range, its box says 0 in the range's unit
// and its word is 0, whatever it held before.
TEST(PanelControlSets, ANewChannelStandsAtTheZeroOfItsRange)
{
    const struct {
        int Cpu;
        int Module; // an EM235 in the CPU's family
        float Range;
        int Position;
        const char* Text;
    } cases[] = {
        { 224, 35, 10000.0f, 0, "0.00V" },
        { 224, 35, 5000.0f, 0, "0.00V" },
        { 224, 35, 20.0f, 0, "0.00mA" },
        { 224, 35, 50.0f, 0, "0.00mV" },
        { 224, 35, -10000.0f, 2048, "0.00V" },
        { 224, 35, -25.0f, 2048, "0.00mV" },
        { 214, 235, 10000.0f, 0, "0.00V" },
        { 214, 235, -10000.0f, 2048, "0.00V" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Cpu << " " << c.Range);
        Station s(c.Cpu, { c.Module });
        s.quarel.ModuleInputRanges.Set(0, c.Range);
        // AIW2 is the word of the second channel, FirstChannel + 1, on these CPUs without XP
        // inputs; a nonzero value shows the paint clears it.
        s.plc.Memory.SetCell(quarel::engine::Area::AIW, 2, 16376);
        s.Paint();
        EXPECT_EQ(s.controls.Live.at(FirstChannel + 1).Position, c.Position);
        EXPECT_EQ(s.controls.Live.at(FirstChannelReadout + 1).Text, c.Text);
        EXPECT_EQ(s.plc.Memory.Cell(quarel::engine::Area::AIW, 2), 0);
    }
}

TEST(PanelControlSets, AChangeOfFamilyRemakesTheSetsForTheNewCpu)
{
    // CPU 214 with an EM231, changed to a CPU 224: three channels become four.
    Station s(214, { 231 });
    s.Paint();
    EXPECT_EQ(s.controls.IdsIn(FirstChannel, LastChannel), Range(500, 502));
    // With PreviousCpuType 214 and CpuType 224, the rebuild rewrites slot 0's 21X code 231 as the
    // 22X code 31 and paints four channels instead of three.
    s.quarel.PreviousCpuType = 214;
    s.plc.CpuType = 224;
    s.quarel.PanelRebuildFlag = 1;
    s.Paint();
    EXPECT_EQ(s.quarel.ModuleSlots.Get(0), 31);
    EXPECT_EQ(s.controls.IdsIn(FirstChannel, LastChannel), Range(500, 503));
    EXPECT_EQ(s.controls.Live.count(PotSlider29), 1u);
    // Then a CPU 221: the modules' slots stay, but it takes none; one potentiometer.
    s.plc.CpuType = 221;
    s.quarel.PanelRebuildFlag = 1;
    s.Paint();
    EXPECT_TRUE(ModuleWindows(s.controls).empty());
    EXPECT_EQ(s.controls.Live.count(PotSlider28), 1u);
    EXPECT_EQ(s.controls.Live.count(PotSlider29), 0u);
}

TEST(PanelControlSets, ModuleResetsAreAppliedByTheRebuild)
{
    Station all(224, { 21, 22, 35 });
    // Request 1 clears the slots and the request itself, so the same paint leaves no module
    // window.
    all.quarel.ModuleResetRequest = 1;
    all.Paint();
    EXPECT_EQ(all.quarel.ModuleSlots.Get(0), 0);
    EXPECT_EQ(all.quarel.ModuleResetRequest, 0);
    EXPECT_TRUE(ModuleWindows(all.controls).empty());

    Station beyondTwo(222, { 21, 22, 35, 32 });
    // Request 2 keeps slot 1's code 22 and clears slots 2 and 3.
    beyondTwo.quarel.ModuleResetRequest = 2;
    beyondTwo.Paint();
    EXPECT_EQ(beyondTwo.quarel.ModuleSlots.Get(1), 22);
    EXPECT_EQ(beyondTwo.quarel.ModuleSlots.Get(2), 0);
    EXPECT_EQ(beyondTwo.quarel.ModuleSlots.Get(3), 0);
}

TEST(PanelControlSets, DestroyingTheAnalogControlsLeavesThePotentiometersAndTheCpusOwn)
{
    Station s(225, { 31, 32, 35 });
    s.Paint();
    // DestroyAnalogControls removes every module window and clears the flags of slots 0 to 3, but
    // keeps the XP's controls and both potentiometers.
    PanelControlSets(s.quarel, s.controls).DestroyAnalogControls();
    EXPECT_EQ(s.controls.Ids(),
        (std::vector<int> { XpInput0, XpInput1, XpOutputBar, XpInputReadout0, XpInputReadout1,
            XpOutputReadout, XpConfigure, PotReadout28, PotSlider28, PotSlider29, PotReadout29 }));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(s.quarel.InputSetFlags.Get(k), 0);
        EXPECT_EQ(s.quarel.OutputPartFlags.Get(k), 0);
        EXPECT_EQ(s.quarel.Em232SetFlags.Get(k), 0);
    }
    // The next full repaint makes them again.
    s.Paint();
    // The repaint numbers channels after the XP's two inputs: the EM231 at 502 to 505, the EM235
    // at 506 to 509; the EM232 adds none.
    EXPECT_EQ(s.controls.IdsIn(FirstChannel, LastChannel), Range(502, 509));
}

} // namespace
