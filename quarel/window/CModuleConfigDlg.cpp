/*
 * Runs the module dialog against QuarelState's slot table, for the slot named by
 * CurrentModuleSlot. Opening the dialog marks the radio for the code stored in that slot. Each
 * radio click checks the catalogue's limits and the next free input and output bytes. It then
 * writes its answer to ModuleDialogResult and never touches the slot itself. KindStates is indexed
 * by ModuleKind, and SelectOnly keeps at most one of those entries, or NoneState, at 0.
 */
#include "quarel/window/CModuleConfigDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/QuarelTexts.h"

namespace quarel::window {

using namespace cpu;

CModuleConfigDlg::CModuleConfigDlg(platform::App& app, int cpuType, state::QuarelState& quarel)
    : Dialog(app, res::ModuleConfigTemplate())
    , cpuType_(cpuType)
    , quarel_(quarel)
{
    // Every kind starts unselected; OnInitDialog later marks the stored one.
    KindStates.fill(-1);
    MapCommand(res::IDC_MODULE_NONE, [this] { OnNone(); });
    for (const ModuleType& module : CpuCatalogue::Modules()) {
        const ModuleKind kind = module.Kind;
        MapCommand(module.RadioId, [this, kind] { OnModuleRadio(kind); });
    }
}

void CModuleConfigDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(res::IDC_MODULE_NUMBER, ModuleNumber);
    for (const ModuleType& module : CpuCatalogue::Modules())
        dx.Radio(module.RadioId, KindStates[static_cast<std::size_t>(module.Kind)]);
    dx.Radio(res::IDC_MODULE_NONE, NoneState);
    dx.Text(res::IDC_EM231_CHANNELS, Em231Channels);
    dx.Text(res::IDC_EM232_CHANNELS, Em232Channels);
    dx.Text(res::IDC_EM235_OUTPUT_CHANNELS, Em235OutputChannels);
    dx.Text(res::IDC_EM235_INPUT_CHANNELS, Em235InputChannels);
}

// SelectOnly(2) leaves KindStates[2] at 0 and everything else, NoneState included, at -1.
// SelectOnly(-1) clears every kind and sets NoneState to 0.
void CModuleConfigDlg::SelectOnly(int kindIndex)
{
    for (std::size_t k = 0; k < KindStates.size(); ++k)
        KindStates[k] = static_cast<int>(k) == kindIndex ? 0 : -1;
    NoneState = kindIndex < 0 ? 0 : -1;
}

bool CModuleConfigDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    UpdateData(true);
    const int slot = quarel_.CurrentModuleSlot;
    ModuleNumber = slot;
    // A slot holding -1 is rewritten as 0 in QuarelState itself, so just opening the dialog turns
    // that slot into "None".
    if (quarel_.ModuleSlots.Get(slot) == -1)
        quarel_.ModuleSlots.Set(slot, 0);
    const int entry = quarel_.ModuleSlots.Get(slot);
    if (entry == 0)
        NoneState = 0;
    // A code that has no catalogue entry for this CPU type leaves every kind radio off.
    if (const ModuleType* module = CpuCatalogue::ModuleOn(cpuType_, entry))
        KindStates[static_cast<std::size_t>(module->Kind)] = 0;
    const char* inputs = CpuCatalogue::Is22x(cpuType_) ? "4 I x 12 Bits" : "3 I x 12 Bits";
    Em231Channels = inputs;
    Em235InputChannels = inputs;
    Em232Channels = "2 Q x 12 Bits";
    Em235OutputChannels = "1 Q x 12 Bits";
    UpdateData(false);
    return true;
}

void CModuleConfigDlg::OnNone()
{
    const ModuleType* current
        = CpuCatalogue::ModuleOfCode(quarel_.ModuleSlots.Get(quarel_.CurrentModuleSlot));
    // Records whether the module about to be removed is analog; an empty slot or an unknown code
    // gives 0.
    quarel_.RemovedModuleIsAnalog = current && current->IsAnalog() ? 1 : 0;
    quarel_.ModuleDialogResult = -1;
    SelectOnly(-1);
    UpdateData(false);
}

void CModuleConfigDlg::Refuse(const char* text, platform::MessageIcon icon)
{
    GetApp().MessageBox(text, texts::ConfigureModulesCaption, platform::MessageButtons::Ok, icon);
    quarel_.ModuleDialogResult = 0;
    UpdateData(false); // the radio chosen before shows again
}

void CModuleConfigDlg::OnModuleRadio(ModuleKind kind)
{
    const ModuleType& module = CpuCatalogue::Module(kind);
    // Refusals for EM221 and EM222 get the exclamation icon and other kinds the stop icon. The
    // analog limit always uses the stop icon.
    const bool quiet = kind == ModuleKind::Em221 || kind == ModuleKind::Em222;
    const platform::MessageIcon icon
        = quiet ? platform::MessageIcon::Exclamation : platform::MessageIcon::Stop;
    const SlotCodes& slots = quarel_.ModuleSlots;
    if (module.IsAnalog()) {
        if (CpuCatalogue::AnalogModuleCount(cpuType_, slots) >= 4) {
            Refuse(texts::NoMoreAnalogModules, platform::MessageIcon::Stop);
            return;
        }
    } else {
        // The limit of five digital modules applies only to CPU types below 220. For example, type
        // 212 with five digital modules already fitted refuses another one.
        if (cpuType_ < 220 && CpuCatalogue::DigitalModuleCount(cpuType_, slots) >= 5) {
            Refuse(texts::NoMoreDigitalModules, icon);
            return;
        }
        const int in = quarel_.NextInputByte;
        const int out = quarel_.NextOutputByte;
        bool refused = false;
        switch (kind) {
        case ModuleKind::Em221:
            // With NextInputByte at 7 an EM221 still fits, but an EM223x16 is refused because it
            // allows 6 at most. Kinds not named here need both bytes at 7 or less.
            refused = in > 7;
            break;
        case ModuleKind::Em222:
            refused = out > 7;
            break;
        case ModuleKind::Em223x16:
            refused = in > 6 || out > 6;
            break;
        default:
            refused = in > 7 || out > 7;
            break;
        }
        if (refused) {
            Refuse(texts::NoExpansionModule, icon);
            return;
        }
    }
    // A module is replaced by emptying its slot first.
    if (quarel_.ModuleSlots.Get(quarel_.CurrentModuleSlot) == 0) {
        // The code stored depends on whether the CPU is a 22x type.
        quarel_.ModuleDialogResult = module.CodeFor(CpuCatalogue::Is22x(cpuType_));
        SelectOnly(static_cast<int>(kind));
    }
    // On an occupied slot, an allowed click leaves ModuleDialogResult and the selection as they
    // were, and this write puts the earlier radio back.
    UpdateData(false);
}

} // namespace quarel::window
