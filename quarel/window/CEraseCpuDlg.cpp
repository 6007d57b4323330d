#include "quarel/window/CEraseCpuDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/sound/SoundBeep.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CEraseCpuDlg::CEraseCpuDlg(platform::App& app, std::function<void(std::uint32_t)> messageBeep)
    : Dialog(app, res::EraseCpuTemplate())
    , messageBeep_(std::move(messageBeep))
{
    MapNotify(res::IDC_ERASE_ALL, platform::BN_CLICKED, [this] { OnAll(); });
    for (int id : { res::IDC_ERASE_LOGIC, res::IDC_ERASE_DATA, res::IDC_ERASE_CONFIGURATION })
        MapNotify(id, platform::BN_CLICKED, [this, id] { OnPart(id); });
}

void CEraseCpuDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Check(res::IDC_ERASE_CONFIGURATION, Choice.CpuConfiguration);
    dx.Check(res::IDC_ERASE_DATA, Choice.DataBlock);
    dx.Check(res::IDC_ERASE_LOGIC, Choice.LogicBlock);
    dx.Check(res::IDC_ERASE_ALL, Choice.All);
}

void CEraseCpuDlg::OnAll()
{
    UpdateData(true);
    Choice.AllClicked();
    UpdateData(false);
}

void CEraseCpuDlg::OnPart(int controlId)
{
    UpdateData(true);
    Choice.PartClicked(controlId == res::IDC_ERASE_LOGIC ? Choice.LogicBlock
            : controlId == res::IDC_ERASE_DATA           ? Choice.DataBlock
                                                         : Choice.CpuConfiguration);
    UpdateData(false);
}

void CEraseCpuDlg::OnOK()
{
    UpdateData(true);
    if (Choice.AnyPart()) {
        EndDialog(platform::IDOK);
        return;
    }
    if (messageBeep_)
        messageBeep_(static_cast<std::uint32_t>(platform::BeepType::Ok));
}

} // namespace quarel::window
