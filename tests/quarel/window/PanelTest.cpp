// The front panel in the running program: the CPU type, information, module and range dialogs,
// the mouse on switches and slots, the potentiometers and analog scroll bars, and what the
// engine draws on the panel between paints.
#include "AppFixture.h"

#include "exchange/IoExchangeText.h"
#include "platform/windows/ClientDc.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "quarel/cpu/PanelLayout.h"
#include "quarel/cpu/PulseTraceGeometry.h"
#include "quarel/files/ConfigurationLine.h"
#include "quarel/monitor/CStatusTableDlg.h"
#include "quarel/monitor/MonitorTemplates.h"
#include "quarel/panel/PanelControlSets.h"
#include "quarel/window/CCpuInfoDlg.h"
#include "support/FileWriteFailures.h"

using namespace quareltest;
using quarel::engine::Area;
using namespace quarel::panel::panel_ids;

namespace {

class PanelTest : public QuarelFixture {
public:
    // Starts Quarel with a config.cfg for this CPU and these modules.
    void StartWith(int cpu, std::vector<int> slots = {})
    {
        quarel::files::SimulatorConfiguration c;
        c.CpuType = cpu;
        for (std::size_t k = 0; k < slots.size(); ++k)
            c.ModuleSlots[k] = slots[k];
        WriteFile("config.cfg", quarel::files::ConfigurationLine::Format(c));
        Start();
    }

    // Runs timer ticks up to the next scan in RUN: the tool windows' timers tick too.
    void Scan()
    {
        const int before = Plc().ScanCount;
        for (int k = 0; k < 20 && Plc().ScanCount == before; ++k)
            Ticks(1);
    }

    // Lets pending paints run.
    void Settle()
    {
        for (int k = 0; k < 3; ++k)
            app.ProcessEvents();
    }

    platform::Colour PixelAt(int panelX, int panelY)
    {
        const platform::Point scroll = View().GetScrollPosition();
        return View().Surface().Pixel(panelX - scroll.x, panelY - scroll.y);
    }

    // The colour a picture shows at its own (x, y).
    platform::Colour PictureAt(const char* name, int x, int y)
    {
        return quarel->Pictures().Find(name)->Pixel(x, y);
    }

    bool LampLit(int x, int y) { return PixelAt(x + 4, y + 4) == PictureAt("LED_ON", 4, 4); }

    // Every pixel of the picture, drawn with its corner at panel (x, y).
    bool Shows(const char* name, int x, int y)
    {
        const platform::Image& picture = *quarel->Pictures().Find(name);
        for (int py = 0; py < picture.Height(); ++py)
            for (int px = 0; px < picture.Width(); ++px)
                if (PixelAt(x + px, y + py) != picture.Pixel(px, py))
                    return false;
        return true;
    }

    std::vector<int> Slots()
    {
        std::vector<int> out;
        for (int k = 0; k < 7; ++k)
            out.push_back(Quarel().ModuleSlots.Get(k));
        return out;
    }

    InputInjector mouse;
};

} // namespace

TEST_F(PanelTest, TheCpuTypeDialogChangesTheCpuAndAsksBeforeModulesGo)
{
    StartWith(224, { 21 });
    EXPECT_EQ(PixelAt(10 + 100, 10 + 120), PictureAt("224", 100, 120)); // the CPU is drawn

    // CPU 221 cannot keep the EM221: No keeps everything.
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().GetDlgItem(IDC_CPU_COMBO).GetCurSel(), 7);
        user.Choose(IDC_CPU_COMBO, 5);
        user.Click(IDOK);
    });
    boxes.Push(IDNO);
    EXPECT_TRUE(Choose(ID_CPU_TYPE));
    EXPECT_EQ(boxes.Shown().back().Caption, "Change CPU");
    EXPECT_EQ(boxes.Shown().back().Text,
        "The CPU 221 cannot have amplification modules\nDoes want to change the type of eliminated CPU the "
        "modules?");
    Settle();
    EXPECT_EQ(Plc().CpuType, 224);
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 21);

    // Yes: CPU 221, no module after the repaint.
    dialogs.Push([](DialogDriver& user) {
        user.Choose(IDC_CPU_COMBO, 5);
        user.Click(IDOK);
    });
    boxes.Push(IDYES);
    EXPECT_TRUE(Choose(ID_CPU_TYPE));
    Settle();
    EXPECT_EQ(Plc().CpuType, 221);
    EXPECT_EQ(Slots(), (std::vector<int> { 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(PixelAt(10 + 100, 10 + 120), PictureAt("221", 100, 120));
    EXPECT_EQ(Plc().CpuFamilyLevel, 3);
}

TEST_F(PanelTest, ChangingFamilyConvertsTheModulesOrEmptiesTooManyDigitalOnes)
{
    StartWith(226, { 21, 22, 234, 238, 21, 22 });
    dialogs.Push([](DialogDriver& user) {
        user.Choose(IDC_CPU_COMBO, 2); // CPU 214
        user.Click(IDOK);
    });
    boxes.Push(IDYES);
    Choose(ID_CPU_TYPE);
    EXPECT_EQ(boxes.Shown().back().Text,
        "The number of digital amplification modules exceeds the one allowed for the CPUs 21X\nDoes want to "
        "change "
        "the type of eliminated CPU the amplification modules?");
    Settle();
    EXPECT_EQ(Plc().CpuType, 214);
    EXPECT_EQ(Slots(), (std::vector<int> { 0, 0, 0, 0, 0, 0, 0 }));

    // Four modules: no question, the codes take the 21X family at the next paint.
    Quarel().ModuleSlots.Set(0, 221);
    Quarel().ModuleSlots.Set(1, 2238);
    Quarel().ModuleSlots.Set(2, 235);
    Quarel().ModuleSlots.Set(3, 222);
    dialogs.Push([](DialogDriver& user) {
        user.Choose(IDC_CPU_COMBO, 7); // CPU 224
        user.Click(IDOK);
    });
    const std::size_t shown = boxes.Shown().size();
    Choose(ID_CPU_TYPE);
    Settle();
    EXPECT_EQ(boxes.Shown().size(), shown);
    EXPECT_EQ(Slots(), (std::vector<int> { 21, 238, 35, 22, 0, 0, 0 }));
    EXPECT_TRUE(View().GetDlgItem(FirstChannel + 3)); // four channels now
}

TEST_F(PanelTest, TheAddressIsCheckedAndTakenWhileItIsTyped)
{
    StartWith(214);
    dialogs.Push([](DialogDriver& user) {
        user.Type(IDC_CPU_ADDRESS, "127");
        EXPECT_EQ(user.Target().GetDlgItemText(IDC_CPU_ADDRESS), "12");
        user.Type(IDC_CPU_ADDRESS, "15");
        user.Click(IDCANCEL);
    });
    Choose(ID_CPU_TYPE);
    EXPECT_EQ(Quarel().CpuAddress, 15);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_NE(boxes.Shown().back().Text.find("126"), std::string::npos); // the range message
}

TEST_F(PanelTest, ReadTypeOfCpuTakesTheLastConfigurationAndRebuildsThePanel)
{
    quarel::files::SimulatorConfiguration file;
    file.CpuType = 226;
    file.ModuleSlots[0] = 35;
    file.SimulationSpeed = 70;
    WriteFile("config.cfg", quarel::files::ConfigurationLine::Format(file));
    Start();
    // Changed to a CPU 214: its EM235 has three channels.
    dialogs.Push([](DialogDriver& user) {
        user.Choose(IDC_CPU_COMBO, 2);
        user.Click(IDOK);
    });
    Choose(ID_CPU_TYPE);
    Settle();
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 235);
    ASSERT_TRUE(View().GetDlgItem(FirstChannel + 2));
    EXPECT_FALSE(View().GetDlgItem(FirstChannel + 3));

    // "Read type of CPU" then Cancel: the file's values and CPU stay; the panel is rebuilt.
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_READ_CPU_TYPE);
        user.Click(IDCANCEL);
    });
    Choose(ID_CPU_TYPE);
    EXPECT_EQ(Plc().CpuType, 226);
    EXPECT_EQ(Plc().SimulationSpeed, 70);
    View().Invalidate(true);
    Settle();
    EXPECT_TRUE(View().GetDlgItem(FirstChannel + 3)); // four channels
    EXPECT_EQ(Quarel().InputSetFlags.Get(0), 1);
    EXPECT_EQ(Quarel().InputSetFlags.Get(1), 0); // the old set went first

    // Read, then Accept with CPU 214 chosen: CPU 214 with the file's modules.
    dialogs.Push([](DialogDriver& user) {
        user.Choose(IDC_CPU_COMBO, 2);
        user.Click(IDC_READ_CPU_TYPE);
        user.Click(IDOK);
    });
    Choose(ID_CPU_TYPE);
    Settle();
    EXPECT_EQ(Plc().CpuType, 214);
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 235);
}

TEST_F(PanelTest, ReadTypeOfCpuWithNoConfigurationHeldChangesNothing)
{
    Start(); // no config.cfg
    Quarel().ModuleSlots.Set(0, 235);
    const auto pressReadThenAccept = [this] {
        dialogs.Push([](DialogDriver& user) {
            user.Click(IDC_READ_CPU_TYPE);
            EXPECT_EQ(user.Target().GetDlgItemText(IDC_CPU_ADDRESS), "2");
            EXPECT_EQ(user.Target().GetDlgItem(IDC_CPU_COMBO).GetCurSel(), 2);
            user.Click(IDOK);
        });
        Choose(ID_CPU_TYPE);
        Settle();
        EXPECT_EQ(Plc().CpuType, 214);
        EXPECT_EQ(Quarel().CpuAddress, 2);
        EXPECT_EQ(Quarel().ModuleSlots.Get(0), 235);
        EXPECT_EQ(Quarel().ModuleInputRanges.Get(0), 10000.0f);
        EXPECT_EQ(Quarel().Em235OutputRanges.Get(0), 10);
        EXPECT_EQ(Plc().SimulationSpeed, 50);
    };
    pressReadThenAccept();

    // A line that Load configuration refused is not held either.
    WriteFile("other.cfg", "Morvane 1 2 3");
    files.PushFile(Path("other.cfg"));
    boxes.Push(IDOK);
    Choose(ID_LOAD_CONFIGURATION);
    ASSERT_EQ(boxes.Shown().back().Text, "The configuration file cannot open");
    pressReadThenAccept();

    files.PushFile(Path("saved.cfg"));
    Choose(ID_SAVE_CONFIGURATION);
    quarel::files::SimulatorConfiguration expected;
    expected.ModuleSlots[0] = 235;
    EXPECT_EQ(ReadFile("saved.cfg"), quarel::files::ConfigurationLine::Format(expected));
}

TEST_F(PanelTest, CpuInformationListsTheStationAndConfigurationWaitsForStop)
{
    StartWith(214, { 221, 2238, 235, 222 });
    std::vector<std::string> starts;
    dialogs.Push([&](DialogDriver& user) {
        for (int row = 0; row < 5; ++row)
            starts.push_back(user.Target().GetDlgItemText(IDC_INFO_FIELDS[row][2]));
        EXPECT_EQ(user.Target().GetDlgItemText(IDC_INFO_FIELDS[1][0]), "EM221 Inp. Digi.");
        user.Click(IDOK);
    });
    EXPECT_TRUE(Choose(ID_CPU_INFORMATION));
    EXPECT_EQ(
        starts, (std::vector<std::string> { "I0.0 / Q0.0", "I2.0", "I3.0 / Q2.0", "AIW0 / AQW0", "Q3.0" }));

    PasteProgram(AlwaysOn);
    Run();
    EXPECT_FALSE(IsMenuItemEnabled(Frame(), ID_CPU_TYPE));
    EXPECT_FALSE(IsMenuItemEnabled(Frame(), ID_CPU_INFORMATION));
    // The double-click on the CPU opens nothing in RUN.
    const std::size_t opened = dialogs.Remaining();
    mouse.DoubleClick(View(), MouseButton::Left, { 100, 100 });
    Settle();
    EXPECT_EQ(dialogs.Remaining(), opened);
    EXPECT_EQ(Plc().CpuType, 214);
}

TEST_F(PanelTest, ADoubleClickOnTheCpuOrASlotConfiguresTheStation)
{
    StartWith(224, { 21 });
    // On the CPU: the CPU type dialog.
    bool typeOpened = false;
    dialogs.Push([&](DialogDriver& user) {
        typeOpened = user.Target().GetWindowText() == "CPU Type";
        user.Click(IDCANCEL);
    });
    mouse.DoubleClick(View(), MouseButton::Left, { 100, 100 });
    Settle();
    EXPECT_TRUE(typeOpened);

    // On the empty slot 1: an EM235.
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().GetDlgItemText(IDC_MODULE_NUMBER), "1");
        EXPECT_EQ(user.Target().GetDlgItemText(IDC_EM231_CHANNELS), "4 I x 12 Bits");
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_MODULE_NONE), 1);
        user.Click(1072);
        EXPECT_EQ(user.Target().IsDlgButtonChecked(1072), 1);
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_MODULE_NONE), 0);
        user.Click(IDOK);
    });
    mouse.DoubleClick(View(), MouseButton::Left, { 515 + 20, 100 });
    Settle();
    EXPECT_EQ(Quarel().ModuleSlots.Get(1), 35);
    EXPECT_TRUE(View().GetDlgItem(FirstChannel));

    // Slot 3 with slot 2 empty: refused.
    View().ScrollToPosition({ 300, 0 });
    Settle();
    mouse.DoubleClick(View(), MouseButton::Left, { 515 + 215 + 139 + 20 - 300, 100 });
    Settle();
    View().ScrollToPosition({ 0, 0 });
    Settle();
    EXPECT_EQ(
        boxes.Shown().back().Text, "Is not possible to add more modules since lack the precedent module");
    EXPECT_EQ(boxes.Shown().back().Caption, "Configure Modules");

    // None on slot 0, before the EM235: refused after Accept.
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(1075), 1);
        user.Click(IDC_MODULE_NONE);
        user.Click(IDOK);
    });
    mouse.DoubleClick(View(), MouseButton::Left, { 375 + 20, 100 });
    Settle();
    EXPECT_EQ(
        boxes.Shown().back().Text, "Is not possible to eliminate the module since later modules they exist");
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 21);

    // None on the EM235 at the end: gone with its windows.
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_MODULE_NONE);
        user.Click(IDOK);
    });
    mouse.DoubleClick(View(), MouseButton::Left, { 515 + 20, 100 });
    Settle();
    EXPECT_EQ(Quarel().ModuleSlots.Get(1), 0);
    EXPECT_FALSE(View().GetDlgItem(FirstChannel));
    EXPECT_EQ(Quarel().InputSetFlags.Get(0), 0);
}

TEST_F(PanelTest, TheModuleDialogRefusesWhatTheLimitsDoNotAllow)
{
    StartWith(214, { 221, 221, 221, 221, 221 });
    // A sixth digital module on a 21X CPU.
    dialogs.Push([](DialogDriver& user) {
        user.Click(1068);
        EXPECT_EQ(user.Target().IsDlgButtonChecked(1068), 0);
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_MODULE_NONE), 1);
        user.Click(IDCANCEL);
    });
    View().ScrollToPosition({ 596 + 5 * 271 - 100, 0 });
    Settle();
    mouse.DoubleClick(View(), MouseButton::Left, { 120, 100 });
    Settle();
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().Text,
        "It is not possible to add more digital modules.\nAlone 5 digital modules can be used,\nwith the "
        "CPUs 21X");
    EXPECT_EQ(boxes.Shown().back().Icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(Quarel().ModuleDialogResult, 0);
    EXPECT_EQ(Quarel().ModuleSlots.Get(5), 0);
}

TEST_F(PanelTest, SwitchesFollowTheMouse)
{
    StartWith(214);
    mouse.Click(View(), MouseButton::Left, { 60, 297 });
    Settle();
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), 1);
    EXPECT_TRUE(LampLit(316, 69));
    EXPECT_EQ(PixelAt(60 + 7, 297 + 3), PictureAt("INT_ON", 7, 3));
    mouse.Click(View(), MouseButton::Left, { 75, 322 });
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), 0);
    mouse.Click(View(), MouseButton::Right, { 76, 300 });
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 1), 0);
    mouse.Click(View(), MouseButton::Left, { 76, 300 });
    mouse.Click(View(), MouseButton::Right, { 76, 300 });
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 1), 0);

    // In exchange mode the inputs come from the peer.
    Choose(ID_INTERCHANGE_IO);
    mouse.Click(View(), MouseButton::Left, { 92, 300 });
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 2), 0);
    ClickToolbarButton(Frame(), 0, ID_END_INTERCHANGE_IO);

    // Scrolled 100 pixels right, a click at client x 0 works on I0.2 (panel x 92).
    View().ScrollToPosition({ 100, 0 });
    Settle();
    mouse.Click(View(), MouseButton::Left, { 0, 300 });
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 2), 1);
}

// A switch flicked on and off quickly, within the double-click time: the second click flips it
// back, so a counter on it sees every pulse and the switch ends off.
TEST_F(PanelTest, EveryClickOfAQuickPairFlipsTheSwitch)
{
    StartWith(214);
    PasteProgram("LD     I0.0\r\nLD     I0.7\r\nCTU    C0, +100\r\nMEND\r\n");
    Run();
    Scan();
    const platform::Point i00 { 60, 300 };
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        mouse.MouseDown(View(), MouseButton::Left, i00);
        mouse.MouseUp(View(), MouseButton::Left, i00);
        Scan();
        ASSERT_EQ(Plc().InputSwitchImage.Get(0, 0), 1);
        mouse.MouseDown(View(), MouseButton::Left, i00);
        mouse.MouseUp(View(), MouseButton::Left, i00);
        Scan();
        ASSERT_EQ(Plc().InputSwitchImage.Get(0, 0), 0);
    }
    EXPECT_EQ(Plc().Counters.Get(0).Current, 10);

    // In STOP the pair on a switch opens no dialog; the double-click on the CPU still does.
    boxes.Push(IDYES);
    View().OnPlcStop();
    const std::size_t opened = dialogs.Remaining();
    mouse.DoubleClick(View(), MouseButton::Left, i00);
    Settle();
    EXPECT_EQ(dialogs.Remaining(), opened);
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), 0);
    bool typeOpened = false;
    dialogs.Push([&](DialogDriver& user) {
        typeOpened = true;
        user.Click(IDCANCEL);
    });
    mouse.DoubleClick(View(), MouseButton::Left, { 100, 100 });
    Settle();
    EXPECT_TRUE(typeOpened);
}

// In STOP nothing paints the panel on every tick: an input forced from the status table is
// drawn where the force moves its switch, on and then off.
TEST_F(PanelTest, AnInputForcedInStopMovesItsSwitchOnThePanel)
{
    StartWith(214);
    Choose(ID_VIEW_STATE_TABLE);
    auto* table = dynamic_cast<quarel::monitor::CStatusTableDlg*>(View().StateTableWindow());
    ASSERT_NE(table, nullptr);
    DialogDriver user(*table, app.Modal());
    user.Type(quarel::monitor::StatusRows[0].Address, "I0.0");
    Settle();
    ASSERT_EQ(PixelAt(60 + 7, 297 + 3), PictureAt("INT_OFF", 7, 3));
    for (const auto& [value, picture] : { std::pair { "1", "INT_ON" }, std::pair { "0", "INT_OFF" } }) {
        user.Type(quarel::monitor::StatusRows[0].NewValue, value);
        EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_STATUS_FORCE));
        Ticks(2);
        Settle();
        EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), value[0] == '1' ? 1 : 0) << value;
        EXPECT_EQ(PixelAt(60 + 7, 297 + 3), PictureAt(picture, 7, 3)) << value;
    }
    EXPECT_EQ(Plc().PlcRunFlag, 0);
}

TEST_F(PanelTest, TheRunningExampleLightsItsLamps)
{
    StartWith(214);
    PasteProgram("LD     I0.0\r\nO      Q0.0\r\nA      I0.1\r\n=      Q0.0\r\nLD     Q0.0\r\nA      "
                 "SM0.5\r\n=      Q0.2\r\n"
                 "MEND\r\n");
    Run();
    Ticks(2);
    Settle();
    EXPECT_TRUE(LampLit(281, 86)); // RUN
    EXPECT_FALSE(LampLit(390, 69));
    mouse.Click(View(), MouseButton::Left, { 60 + 16, 300 }); // I0.1, the STOP button, closed
    mouse.Click(View(), MouseButton::Left, { 60, 300 }); // START
    Ticks(3);
    Settle();
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1);
    EXPECT_TRUE(LampLit(390, 69));
    // Q0.2 follows the blinker SM0.5, made to change at every scan here.
    bool on = false;
    bool off = false;
    for (int k = 0; k < 10 && !(on && off); ++k) {
        Plc().SecondPulseCounter = 1001;
        Ticks(1);
        Settle();
        (LampLit(390, 69 + 2 * 17) ? on : off) = true;
    }
    EXPECT_TRUE(on);
    EXPECT_TRUE(off);
}

TEST_F(PanelTest, PotentiometersGoIntoSmb28AndSmb29)
{
    StartWith(214);
    View().GetDlgItem(PotSlider28).SetPos(200);
    View().GetDlgItem(PotSlider29).SetPos(17);
    Ticks(1);
    EXPECT_EQ(Plc().Memory.Cell(Area::SM, 28), 200);
    EXPECT_EQ(Plc().Memory.Cell(Area::SM, 29), 17);
    EXPECT_EQ(View().GetDlgItemText(PotReadout28), "200");
    EXPECT_EQ(View().GetDlgItemText(PotReadout29), "17");
}

TEST_F(PanelTest, EndingTheExchangeShowsThePlcsStopOnThePanelAsInTheStatusPane)
{
    using quarel::cpu::PanelLayout;
    StartWith(214);
    const int lamps = PanelLayout::Cpu(214)->LampColumn;
    const int label = PanelLayout::Cpu(214)->StatusLabelY;
    PasteProgram(AlwaysOn);
    Choose(ID_INTERCHANGE_IO);
    Run();
    Ticks(2);
    Settle();
    ASSERT_EQ(Frame().GetPaneText(1), "RUN-Int");
    ASSERT_TRUE(Shows("LED_ON", lamps, PanelLayout::RunLampY));
    ASSERT_TRUE(Shows("ETI_RUN", PanelLayout::CpuX, label));

    ASSERT_TRUE(LampLit(390, 69)); // Q0.0

    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_END_INTERCHANGE_IO));
    Ticks(2);
    Settle();
    EXPECT_EQ(Frame().GetPaneText(1), "STOP");
    EXPECT_TRUE(Shows("LED_OFF", lamps, PanelLayout::RunLampY));
    EXPECT_TRUE(Shows("LED_NARANJA", lamps, PanelLayout::StopLampY));
    EXPECT_TRUE(Shows("ETI_STOP", PanelLayout::CpuX, label));
    // The outputs go off as STOP turns them off, and the peer finds them so on the clipboard
    // until its own text shows it read them; its text stays then.
    EXPECT_FALSE(LampLit(390, 69));
    EXPECT_EQ(
        exchange::ReadField(quarel->Clipboard().ReadText().value_or(""), exchange::OutputByteColumn(0), 3),
        0);
    quarel->Clipboard().WriteText(exchange::WriteMorvaneText({}, true));
    Ticks(2);
    EXPECT_EQ(quarel->Clipboard().ReadText(), exchange::WriteMorvaneText({}, true));
}

// A bar moved in STOP sets its word as in RUN: the program starts from what the box shows.
TEST_F(PanelTest, AnalogScrollBarsWriteTheirWordsInStopAsInRun)
{
    StartWith(226, { 35 });
    PasteProgram("LD     SM0.0\r\nMOVW   AIW0, AQW0\r\nMEND\r\n");
    platform::Control bar = View().GetDlgItem(FirstChannel);
    ASSERT_TRUE(bar);
    View().OnHScroll(platform::SB_THUMBTRACK, 1646, FirstChannel);
    EXPECT_EQ(View().GetDlgItemText(FirstChannelReadout), "4.02V");
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 0), 1646 * 8);

    Run();
    Scan();
    EXPECT_EQ(Plc().Memory.Cell(Area::AQW, 0), 1646 * 8); // the first scan reads it
    View().OnHScroll(platform::SB_PAGELEFT, 0, FirstChannel);
    EXPECT_EQ(bar.GetPos(), 1446);
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 0), 1446 * 8);
    Ticks(2);
    Settle();
    // The program moved it to the EM235's output, which its bar shows.
    EXPECT_EQ(Plc().Memory.Cell(Area::AQW, 0), 1446 * 8);
    EXPECT_EQ(View().GetDlgItem(FirstEm235Bar).GetPos(), (1446 * 8 + 32760) / 16);

    // In exchange mode the bar does not move the word.
    Choose(ID_INTERCHANGE_IO);
    View().OnHScroll(platform::SB_LEFT, 0, FirstChannel);
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 0), 1446 * 8);
}

// After a range change the box, the bar's thumb and the input word say one value, 0; so does a
// new module's channel, whose bar stands at its range's 0.
TEST_F(PanelTest, ARangeChangeOrANewModuleLeavesBoxBarAndWordAtOneValue)
{
    StartWith(224, { 35 });
    PasteProgram("LD     SM0.0\r\nMOVW   AIW0, VW0\r\nMEND\r\n");
    Run();
    View().OnHScroll(platform::SB_THUMBTRACK, 2648, FirstChannel);
    ASSERT_EQ(View().GetDlgItemText(FirstChannelReadout), "6.47V");
    ASSERT_EQ(Plc().Memory.Cell(Area::AIW, 0), 21184);
    Scan();
    ASSERT_EQ(Plc().Memory.Cell(Area::V, 0) * 256 + Plc().Memory.Cell(Area::V, 1), 21184);
    boxes.Push(IDYES);
    View().OnPlcStop();
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_EM235_INPUT_RANGES[4]); // 0 to 5 V
        user.Click(IDOK);
    });
    View().OnCommand(FirstInputModuleButton, platform::BN_CLICKED);
    ASSERT_EQ(Quarel().ModuleInputRanges.Get(0), 5000.0f);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(View().GetDlgItemText(FirstChannelReadout + c), "0.00V");
        EXPECT_EQ(View().GetDlgItem(FirstChannel + c).GetPos(), 0);
        EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 2 * c), 0);
    }
    Run();
    Scan();
    EXPECT_EQ(Plc().Memory.Cell(Area::V, 0) * 256 + Plc().Memory.Cell(Area::V, 1), 0);

    // A second EM235 (0 to 10 V): its first click moves it from 0, not from mid-scale.
    boxes.Push(IDYES);
    View().OnPlcStop();
    dialogs.Push([](DialogDriver& user) {
        user.Click(1072);
        user.Click(IDOK);
    });
    mouse.DoubleClick(View(), MouseButton::Left, { 375 + 215 + 20, 100 });
    Settle();
    ASSERT_EQ(Quarel().ModuleSlots.Get(1), 35);
    const int second = FirstChannel + 4;
    EXPECT_EQ(View().GetDlgItemText(FirstChannelReadout + 4), "0.00V");
    EXPECT_EQ(View().GetDlgItem(second).GetPos(), 0);
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 8), 0);
    View().OnHScroll(platform::SB_PAGERIGHT, 0, second);
    EXPECT_EQ(View().GetDlgItemText(FirstChannelReadout + 4), "0.49V");
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 8), 1600);
}

// An analog module taken off leaves no input behind for the program to read.
TEST_F(PanelTest, AnAnalogModuleTakenOffLeavesItsInputWordsZero)
{
    StartWith(224, { 31, 35 });
    PasteProgram("LD     SM0.0\r\nMOVW   AIW0, VW0\r\nMOVW   AIW8, VW2\r\nMEND\r\n");
    View().OnHScroll(platform::SB_THUMBTRACK, 1200, FirstChannel);
    View().OnHScroll(platform::SB_THUMBTRACK, 1200, FirstChannel + 4);
    ASSERT_EQ(Plc().Memory.Cell(Area::AIW, 0), 9600);
    ASSERT_EQ(Plc().Memory.Cell(Area::AIW, 8), 9600);
    // The EM235 at the end, then the EM231 before it.
    for (const int slotX : { 375 + 215 + 20, 375 + 20 }) {
        dialogs.Push([](DialogDriver& user) {
            user.Click(IDC_MODULE_NONE);
            user.Click(IDOK);
        });
        mouse.DoubleClick(View(), MouseButton::Left, { slotX, 100 });
        Settle();
    }
    ASSERT_EQ(Slots(), (std::vector<int> { 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_FALSE(View().GetDlgItem(FirstChannel));
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 0), 0);
    EXPECT_EQ(Plc().Memory.Cell(Area::AIW, 8), 0);
    Plc().Memory.SetCell(Area::V, 1, 0x55);
    Plc().Memory.SetCell(Area::V, 3, 0x55);
    Run();
    Scan();
    EXPECT_EQ(Plc().Memory.AssembleWord(Area::V, 0), 0u);
    EXPECT_EQ(Plc().Memory.AssembleWord(Area::V, 2), 0u);
}

// A range change in STOP shows each output's word in the new range, as RUN would.
TEST_F(PanelTest, ARangeChangeShowsTheOutputWordsInTheNewRange)
{
    StartWith(224, { 35, 32 });
    Plc().Memory.SetCell(Area::AQW, 0, 16000);
    Plc().Memory.SetCell(Area::AQW, 4, 16000);
    Plc().Memory.SetCell(Area::AQW, 6, 0);
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_EM235_INPUT_RANGES[4]); // inputs 0 to 5 V, output still ± 10 V
        user.Click(IDOK);
    });
    View().OnCommand(FirstInputModuleButton, platform::BN_CLICKED);
    EXPECT_EQ(View().GetDlgItemText(FirstEm235Readout), "4.88V");
    EXPECT_EQ(View().GetDlgItem(FirstEm235Bar).GetPos(), 3047); // three quarters: 0 is mid-scale

    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_OUTPUT_20MA);
        user.Click(IDOK);
    });
    View().OnCommand(FirstEm232Button, platform::BN_CLICKED);
    EXPECT_EQ(View().GetDlgItemText(FirstEm232Readout), "9.76mA");
    EXPECT_EQ(View().GetDlgItem(FirstEm232Bar).GetPos(), 2000);
    EXPECT_EQ(View().GetDlgItemText(FirstEm232Readout + 1), "0.00mA");
    EXPECT_EQ(View().GetDlgItem(FirstEm232Bar + 1).GetPos(), 0);

    // A paint shows the same.
    View().Invalidate(true);
    Settle();
    EXPECT_EQ(View().GetDlgItemText(FirstEm235Readout), "4.88V");
    EXPECT_EQ(View().GetDlgItemText(FirstEm232Readout), "9.76mA");
}

TEST_F(PanelTest, RangeButtonsOpenTheirDialogsInStopOnly)
{
    StartWith(224, { 35, 32 });
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_EM235_INPUT_RANGES[6]), 1); // 0 to 10 V
        user.Click(IDC_EM235_INPUT_RANGES[15]); // ± 10 V
        user.Click(IDC_OUTPUT_20MA);
        user.Click(IDOK);
    });
    View().GetDlgItem(FirstChannel).SetPos(100);
    ASSERT_TRUE(View().OnCommand(FirstInputModuleButton, platform::BN_CLICKED));
    EXPECT_EQ(Quarel().ModuleInputRanges.Get(0), -10000.0f);
    EXPECT_EQ(Quarel().Em235OutputRanges.Get(0), 20);
    EXPECT_EQ(View().GetDlgItem(FirstChannel).GetPos(), 2048);
    EXPECT_EQ(View().GetDlgItemText(FirstChannelReadout + 3), "0.00V");
    EXPECT_EQ(View().GetDlgItemText(FirstEm235Readout), "0.00mA");

    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_OUTPUT_20MA);
        user.Click(IDOK);
    });
    View().OnCommand(FirstEm232Button, platform::BN_CLICKED);
    EXPECT_EQ(Quarel().Em232OutputRanges.Get(0), 20);
    EXPECT_EQ(View().GetDlgItemText(FirstEm232Readout + 1), "0.00mA");

    PasteProgram(AlwaysOn);
    Run();
    View().OnCommand(FirstInputModuleButton, platform::BN_CLICKED);
    EXPECT_EQ(boxes.Shown().back().Text,
        "Is not possible to configure the analog module,\nis necessary that the PLC this in STOP");
    EXPECT_EQ(boxes.Shown().back().Caption, "Configure analog module");
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(PanelTest, LampsAndTracesTheEngineReportsAreDrawnAtOnce)
{
    StartWith(224);
    Settle();
    ASSERT_FALSE(LampLit(201, 69));
    View().DrawOutputLamp(1, 0, true); // an immediate output, between two paints
    EXPECT_TRUE(LampLit(201, 69));
    View().DrawOutputLamp(1, 0, false);
    EXPECT_FALSE(LampLit(201, 69));

    using quarel::engine::PulseTraceEvent;
    using Geometry = quarel::cpu::PulseTraceGeometry;
    PulseTraceEvent step;
    step.What = PulseTraceEvent::Kind::Step;
    step.Column = 10;
    step.Level = 1;
    View().ScrollToPosition({ 0, 200 });
    Settle();
    View().DrawPulseTrace(step);
    const int x = Geometry::ColumnX(224, 10);
    EXPECT_EQ(PixelAt(x, Geometry::OffsetY(224, 0, Geometry::HighLevelY)), platform::Rgb(125, 125, 255));
    EXPECT_EQ(x, 64 + 10);
}

TEST_F(PanelTest, DeleteProgramRepaintsTheWholeStationWhenItChanged)
{
    StartWith(225, { 35, 32 });
    PasteProgram(AlwaysOn);
    Settle();
    // The 224 XP's own analog block, and the EM235's frame box: a CPU 214 draws neither.
    const std::vector<std::pair<int, int>> xpOnly { { 102, 540 }, { 200, 456 }, { 433 + 2, 480 } };
    for (const auto& [x, y] : xpOnly)
        ASSERT_EQ(PixelAt(x, y), platform::Black) << x << "," << y;

    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) { user.Click(IDOK); }); // "All" ticked
    EXPECT_TRUE(Choose(ID_DELETE_PROGRAM));
    Settle();
    EXPECT_EQ(Plc().CpuType, 214);
    for (const auto& [x, y] : xpOnly)
        EXPECT_EQ(PixelAt(x, y), platform::White) << x << "," << y;
    EXPECT_EQ(PixelAt(10 + 100, 10 + 120), PictureAt("214", 100, 120));

    // Only the data block erased: nothing of the station changed, and the panel is kept.
    PasteProgram(AlwaysOn);
    PasteData("VB0\t1\r\n");
    Settle();
    {
        platform::ClientDc dc(View());
        dc.SetPixel(3, 3, platform::Rgb(1, 2, 3)); // outside everything the panel draws
    }
    Settle();
    boxes.Push(IDYES);
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_ERASE_ALL);
        user.Click(IDC_ERASE_DATA);
        user.Click(IDOK);
    });
    EXPECT_TRUE(Choose(ID_DELETE_PROGRAM));
    Settle();
    EXPECT_EQ(View().Surface().Pixel(3, 3), platform::Rgb(1, 2, 3));
}

TEST_F(PanelTest, StopEndsAPulseTrainsHoldOnItsLamp)
{
    StartWith(224);
    PasteProgram(
        "LD     SM0.1\r\nMOVB   16#8D, SMB67\r\nMOVW   +10, SMW68\r\nMOVD   +100000, SMD72\r\nPLS    0\r\n"
        "MEND\r\n");
    Run();
    Ticks(3);
    ASSERT_EQ(Plc().PulseOutputs.Get(0).PtoActive, 1);
    boxes.Push(IDYES);
    View().OnPlcStop();
    Settle();
    // Q0.0's lamp shows the output again (off after STOP), not the bare socket.
    EXPECT_EQ(PixelAt(75 + 3, 69 + 3), PictureAt("LED_OFF", 3, 3));
    EXPECT_EQ(PixelAt(75 + 14 + 3, 69 + 3), PictureAt("LED_OFF", 3, 3)); // Q0.1 as ever
}

TEST_F(PanelTest, TheDialogsRefuseInRun)
{
    StartWith(225, { 31 });
    PasteProgram(AlwaysOn);
    Run();
    View().OnXpConfigure();
    EXPECT_EQ(boxes.Shown().back().Text,
        "Is not possible to configure input analog CPU224 XP,\nis necessary that the PLC this in STOP");
    EXPECT_EQ(boxes.Shown().back().Caption, "Configure analog input CPU 224 XP");
    EXPECT_EQ(boxes.Shown().back().Icon, platform::MessageIcon::Stop);
    View().OnEm232Configure(2);
    EXPECT_EQ(boxes.Shown().back().Caption, "Configure analogi module");
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(PanelTest, ThePrintSwitchesPrintThePanelOnOnePageAndEnd)
{
    quarel::files::SimulatorConfiguration c;
    c.CpuType = 224;
    c.ModuleSlots[0] = 21;
    WriteFile("config.cfg", quarel::files::ConfigurationLine::Format(c));
    dialogs.Push([](DialogDriver& user) {
        InputInjector().Click(user.Target(), MouseButton::Left, { 30, 30 });
    });
    quarel = std::make_unique<CQuarelApp>(app, Services());
    const std::string pdf = Path("panel.pdf");
    EXPECT_FALSE(quarel->InitInstance({ "/pt", "station", pdf }));
    EXPECT_EQ(quarel->ExitCode(), 0);
    EXPECT_FALSE(Frame().IsWindowVisible());

    const std::string bytes = ReadFile("panel.pdf");
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1))
        pages += bytes.compare(at, 12, "/Type /Pages") == 0 ? 0 : 1;
    EXPECT_EQ(pages, 1u);
    // The panel goes in as one picture: the configured CPU and its module, cut to what they cover.
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_EQ(Plc().CpuType, 224);

    // No such printer: the user is told and the program ends all the same.
    quarel.reset();
    app.ProcessEvents();
    dialogs.Push([](DialogDriver& user) {
        InputInjector().Click(user.Target(), MouseButton::Left, { 30, 30 });
    });
    quarel = std::make_unique<CQuarelApp>(app, Services());
    EXPECT_FALSE(quarel->InitInstance({ "/pt", "station", "No printer of this name" }));
    EXPECT_EQ(quarel->ExitCode(), 1);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().Text,
        "There is no printer named \"No printer of this name\", so the panel cannot be printed.\nName an "
        "installed "
        "printer, or a file whose name ends in \".pdf\".");
}

TEST_F(PanelTest, APrintIntoAPdfThatFailsPartWayKeepsTheOldFileAndSaysSo)
{
    const std::string old = "%PDF-1.4 an earlier print";
    WriteFile("panel.pdf", old);
    dialogs.Push([](DialogDriver& user) {
        InputInjector().Click(user.Target(), MouseButton::Left, { 30, 30 });
    });
    quarel = std::make_unique<CQuarelApp>(app, Services());
    {
        // The disk takes a thousand bytes of the page.
        testsupport::FileSizeLimit full(1000);
        EXPECT_FALSE(quarel->InitInstance({ "/pt", "station", Path("panel.pdf") }));
    }
    EXPECT_EQ(quarel->ExitCode(), 1);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().Text, "The panel could not be printed.");
    EXPECT_EQ(ReadFile("panel.pdf"), old);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".panel.pdf"), std::string::npos);
}

TEST_F(PanelTest, ACpuOrModuleCodeNobodyKnowsDrawsNothingAndBreaksNothing)
{
    StartWith(300, { 999, 21, -7 });
    EXPECT_EQ(PixelAt(10 + 1, 253 + 1), PictureAt("ETI_STOP", 1, 1)); // only the STOP label
    mouse.Click(View(), MouseButton::Left, { 100, 300 });
    mouse.DoubleClick(View(), MouseButton::Left, { 100, 100 });
    Settle();
    std::string cpuName = "?";
    dialogs.Push([&](DialogDriver& user) {
        cpuName = user.Target().GetDlgItemText(IDC_INFO_FIELDS[0][0]);
        user.Click(IDOK);
    });
    Choose(ID_CPU_INFORMATION);
    EXPECT_EQ(cpuName, "");
    PasteProgram(AlwaysOn);
    Run();
    Ticks(3);
    Settle();
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    EXPECT_FALSE(View().GetDlgItem(PotSlider28));
}
