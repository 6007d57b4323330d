#include "quarel/window/CCpuInfoDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

using namespace cpu;

CCpuInfoDlg::CCpuInfoDlg(platform::App& app, int cpuType, const SlotCodes& slots)
    : Dialog(app, res::CpuInfoTemplate())
    , cpuType_(cpuType)
    , slots_(slots)
{
}

void CCpuInfoDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        dx.Text(res::IDC_INFO_FIELDS[row][0], Rows[row].Name);
        dx.Text(res::IDC_INFO_FIELDS[row][1], Rows[row].IoText);
        dx.Text(res::IDC_INFO_FIELDS[row][2], Rows[row].StartText);
    }
}

bool CCpuInfoDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    Rows = CpuCatalogue::InformationRows(cpuType_, slots_);
    UpdateData(false);
    return true;
}

} // namespace quarel::window
