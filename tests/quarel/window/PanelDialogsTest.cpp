// The module configuration dialog's rules and the analog range dialogs' radios, run modally
// with a scripted user.
#include "AppFixture.h"

#include "quarel/window/CEm231Dlg.h"
#include "quarel/window/CEm232Dlg.h"
#include "quarel/window/CEm235Dlg.h"
#include "quarel/window/CModuleConfigDlg.h"
#include "quarel/window/CXpAnalogOutDlg.h"

using namespace quareltest;
using quarel::state::QuarelState;

namespace {

class PanelDialogsTest : public QuarelFixture {
public:
    QuarelState state;

    // Opens the module dialog on `slot` and clicks the radios in turn, then `end`.
    int ClickModules(int cpu, int slot, std::vector<int> radios, int end = IDOK)
    {
        state.CurrentModuleSlot = slot;
        state.ModuleDialogResult = state.ModuleSlots.Get(slot);
        dialogs.Push([radios, end](DialogDriver& user) {
            for (int id : radios)
                user.Click(id);
            user.Click(end);
        });
        quarel::window::CModuleConfigDlg dialog(app, cpu, state);
        return dialog.DoModal();
    }
};

constexpr int Em221 = 1075;
constexpr int Em222 = 1068;
constexpr int Em223x4 = 1067;
constexpr int Em223x16 = 1069;
constexpr int Em231 = 1071;
constexpr int Em232 = 1076;
constexpr int None = 1074;

} // namespace

TEST_F(PanelDialogsTest, AKindIsTakenOnlyForAnEmptySlotAndWithinTheLimits)
{
    // An empty slot on a CPU 214: EM221 is taken with its 21X code.
    state.NextInputByte = 2;
    state.NextOutputByte = 2;
    ClickModules(214, 0, { Em221 });
    EXPECT_EQ(state.ModuleDialogResult, 221);

    // A filled slot keeps its module; None then a kind leaves None chosen.
    state.ModuleSlots.Set(0, 238);
    ClickModules(224, 0, { Em221 });
    EXPECT_EQ(state.ModuleDialogResult, 238);
    ClickModules(224, 0, { None, Em221 });
    EXPECT_EQ(state.ModuleDialogResult, -1);
    EXPECT_EQ(state.RemovedModuleIsAnalog, 0);

    // Bytes 7 and 7 take everything but the EM223 16/16.
    state.ModuleSlots.Set(0, 0);
    state.NextInputByte = 7;
    state.NextOutputByte = 7;
    ClickModules(224, 0, { Em223x4 });
    EXPECT_EQ(state.ModuleDialogResult, 234);
    ClickModules(224, 0, { Em223x16 });
    EXPECT_EQ(state.ModuleDialogResult, 0);
    EXPECT_EQ(boxes.Shown().back().Text, "It is not possible to add an expansion module");
    EXPECT_EQ(boxes.Shown().back().Icon, platform::MessageIcon::Stop);
    state.NextOutputByte = 8;
    ClickModules(224, 0, { Em222 });
    EXPECT_EQ(boxes.Shown().back().Icon, platform::MessageIcon::Exclamation);

    // Four analog modules: every analog kind is refused, None still marks an analog slot.
    for (int k = 0; k < 4; ++k)
        state.ModuleSlots.Set(k, 31);
    ClickModules(224, 4, { Em232 });
    EXPECT_EQ(boxes.Shown().back().Text,
        "It is not possible to add more analog modules.\nAlone 4 analog modules can be used");
    EXPECT_EQ(state.ModuleDialogResult, 0);
    ClickModules(224, 3, { None });
    EXPECT_EQ(state.RemovedModuleIsAnalog, 1);
    // On a CPU 224 five digital modules are no limit.
    for (int k = 0; k < 5; ++k)
        state.ModuleSlots.Set(k, 21);
    state.ModuleSlots.Set(5, 0);
    state.NextInputByte = 7;
    state.NextOutputByte = 2;
    ClickModules(224, 5, { Em221 });
    EXPECT_EQ(state.ModuleDialogResult, 21);
}

TEST_F(PanelDialogsTest, AnEmptiedMarkBecomesAnEmptySlotAndCancelKeepsTheClick)
{
    state.ModuleSlots.Set(2, -1);
    state.ModuleSlots.Set(0, 21);
    state.ModuleSlots.Set(1, 21);
    bool noneShown = false;
    state.CurrentModuleSlot = 2;
    dialogs.Push([&](DialogDriver& user) {
        noneShown = user.Target().IsDlgButtonChecked(None) == 1;
        user.Click(Em231);
        user.Click(IDCANCEL);
    });
    quarel::window::CModuleConfigDlg dialog(app, 224, state);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(noneShown);
    EXPECT_EQ(state.ModuleSlots.Get(2), 0);
    EXPECT_EQ(state.ModuleDialogResult, 31); // the panel ignores it after Cancel
}

TEST_F(PanelDialogsTest, RangeDialogsOpenOnTheRangeTheyAreGiven)
{
    // EM235 with ± 2,5 V and 0-20 mA.
    state.RangeTransferValue = -2500.0f;
    state.AnalogOutputRange = 20;
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_EM235_INPUT_RANGES[13]), 1);
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_OUTPUT_20MA), 1);
        user.Click(IDC_EM235_INPUT_RANGES[2]);
        user.Click(IDCANCEL);
    });
    quarel::window::CEm235Dlg em235(app, state);
    em235.DoModal();
    EXPECT_EQ(state.RangeTransferValue, 500.0f); // stored at the click, whatever ends the dialog

    // EM231 with a range only an EM235 has: "0 to 10 V" shows, the value stays.
    state.RangeTransferValue = -2500.0f;
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_RANGE_10V), 1);
        user.Click(IDOK);
    });
    quarel::window::CEm231Dlg em231(app, state);
    EXPECT_EQ(em231.DoModal(), IDOK);
    EXPECT_EQ(state.RangeTransferValue, -2500.0f);
    dialogs.Push([](DialogDriver& user) {
        user.Click(IDC_RANGE_5V);
        user.Click(IDOK);
    });
    quarel::window::CEm231Dlg again(app, state);
    again.DoModal();
    EXPECT_EQ(state.RangeTransferValue, 5000.0f);

    // The CPU 224 XP: 10 shows "0 to 10 V"; another value shows none.
    state.RangeTransferValue = 10.0f;
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_RANGE_10V), 1);
        user.Click(IDC_RANGE_20MA);
        user.Click(IDOK);
    });
    quarel::window::CXpAnalogOutDlg xp(app, state);
    xp.DoModal();
    EXPECT_EQ(state.RangeTransferValue, 20.0f);
    state.RangeTransferValue = 7.0f;
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_RANGE_10V), 0);
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_RANGE_20MA), 0);
        user.Click(IDCANCEL);
    });
    quarel::window::CXpAnalogOutDlg none(app, state);
    none.DoModal();

    state.AnalogOutputRange = 20;
    dialogs.Push([](DialogDriver& user) {
        EXPECT_EQ(user.Target().IsDlgButtonChecked(IDC_OUTPUT_20MA), 1);
        user.Click(IDC_OUTPUT_10V);
        user.Click(IDOK);
    });
    quarel::window::CEm232Dlg em232(app, state);
    em232.DoModal();
    EXPECT_EQ(state.AnalogOutputRange, 10);
}
