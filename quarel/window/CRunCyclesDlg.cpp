/*
 * Dialog for a cycle count: the data exchange reads the edit box into Cycles and accepts only
 * values from 1 to 65535.
 */
#include "quarel/window/CRunCyclesDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CRunCyclesDlg::CRunCyclesDlg(platform::App& app)
    : Dialog(app, res::RunCyclesTemplate())
{
}

void CRunCyclesDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(res::IDC_CYCLES, Cycles);
    dx.MinMaxInt(Cycles, 1, 65535);
}

} // namespace quarel::window
