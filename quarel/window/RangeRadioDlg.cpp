/*
 * Exchanges each group's chosen index with its radios, and opens each group on the radio whose
 * code matches the transfer value.
 */
#include "quarel/window/RangeRadioDlg.h"

#include "platform/dialogs/DataExchange.h"

namespace quarel::window {

void RangeRadioDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (const Group& group : groups_)
        dx.Radio(group.FirstId, *group.Index);
}

bool RangeRadioDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    // The radios are read first, so their start choice is the fallback when no code matches.
    UpdateData(true);
    for (const Group& group : groups_)
        group.SelectTransferValue();
    UpdateData(false);
    return true;
}

} // namespace quarel::window
