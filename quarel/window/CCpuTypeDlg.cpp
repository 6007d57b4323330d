#include "quarel/window/CCpuTypeDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/cpu/CpuCatalogue.h"
#include "quarel/files/ConfigurationLine.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/QuarelTexts.h"

namespace quarel::window {

using namespace cpu;

CCpuTypeDlg::CCpuTypeDlg(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel,
    std::function<void()> tearDownPanel)
    : Dialog(app, res::CpuTypeTemplate())
    , plc_(plc)
    , quarel_(quarel)
    , tearDownPanel_(std::move(tearDownPanel))
{
    MapNotify(res::IDC_CPU_ADDRESS, platform::EN_CHANGE, [this] { OnAddressChange(); });
    MapCommand(res::IDC_READ_CPU_TYPE, [this] { OnReadCpuType(); });
}

int CCpuTypeDlg::CodeOfEntry(int index)
{
    const auto& models = CpuCatalogue::Models();
    return index >= 0 && index < static_cast<int>(models.size())
        ? models[static_cast<std::size_t>(index)].Code
        : -1;
}

int CCpuTypeDlg::EntryOfCode(int cpuType)
{
    const auto& models = CpuCatalogue::Models();
    for (std::size_t k = 0; k < models.size(); ++k)
        if (models[k].Code == cpuType)
            return static_cast<int>(k);
    return -1;
}

void CCpuTypeDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(res::IDC_CPU_ADDRESS, Address);
    dx.MinMaxInt(Address, 0, 126);
}

bool CCpuTypeDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    GetDlgItem(res::IDC_CPU_COMBO).SetCurSel(EntryOfCode(plc_.CpuType));
    Address = quarel_.CpuAddress;
    UpdateData(false);
    return true;
}

void CCpuTypeDlg::OnAddressChange()
{
    // The address takes effect while it is typed; a refused text gives way to the last good one.
    const int lastGood = Address;
    if (UpdateData(true)) {
        quarel_.CpuAddress = Address;
    } else {
        Address = lastGood;
        UpdateData(false);
    }
}

void CCpuTypeDlg::OnReadCpuType()
{
    // Nothing read since start, or a line of another program: there is nothing to take, and
    // zeros are no configuration.
    if (!files::ConfigurationLine::HasHeader(quarel_.ConfigurationText))
        return;
    UpdateData(true);
    // The analog windows belong to the slots about to be replaced: they go first, and the next
    // paint rebuilds the panel for what is read, as a loaded configuration file is.
    if (tearDownPanel_)
        tearDownPanel_();
    state::ApplyConfiguration(files::ConfigurationLine::Parse(quarel_.ConfigurationText), plc_, quarel_);
    quarel_.PanelRebuildFlag = 1;
    UpdateData(false);
}

bool CCpuTypeDlg::Ask(const char* text)
{
    return GetApp().MessageBox(text, texts::ChangeCpuCaption, platform::MessageButtons::YesNo,
               platform::MessageIcon::Question)
        == platform::IDYES;
}

void CCpuTypeDlg::OnOK()
{
    quarel_.PreviousCpuType = plc_.CpuType;
    const int chosen = CodeOfEntry(GetDlgItem(res::IDC_CPU_COMBO).GetCurSel());
    if (chosen >= 0)
        plc_.CpuType = chosen;
    quarel_.PanelRebuildFlag = 1;
    quarel_.ModuleResetRequest = 0;

    const auto keepPrevious = [this] {
        plc_.CpuType = quarel_.PreviousCpuType;
        quarel_.PanelRebuildFlag = 0;
    };
    const auto holdsModule
        = [this](int slot) { return CpuCatalogue::ModuleOfCode(quarel_.ModuleSlots.Get(slot)); };

    if (plc_.CpuType == 221 && holdsModule(0)) {
        if (Ask(texts::Cpu221NoModules))
            quarel_.ModuleResetRequest = 1;
        else
            keepPrevious();
    }
    if ((plc_.CpuType == 212 || plc_.CpuType == 222) && holdsModule(2)) {
        if (Ask(texts::TooManyModules))
            quarel_.ModuleResetRequest = 2;
        else
            keepPrevious();
    }
    if (CpuCatalogue::Is22x(quarel_.PreviousCpuType) && !CpuCatalogue::Is22x(plc_.CpuType)
        && CpuCatalogue::DigitalModuleCount(quarel_.PreviousCpuType, quarel_.ModuleSlots) > 5) {
        if (Ask(texts::TooManyDigital21x))
            quarel_.ModuleResetRequest = 1;
        else
            keepPrevious();
    }
    Dialog::OnOK();
}

} // namespace quarel::window
