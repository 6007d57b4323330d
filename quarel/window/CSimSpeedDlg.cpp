#include "quarel/window/CSimSpeedDlg.h"

#include "platform/windows/ControlCodes.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

#include <algorithm>

namespace quarel::window {

CSimSpeedDlg::CSimSpeedDlg(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel)
    : Dialog(app, res::SimSpeedTemplate())
    , plc_(plc)
    , quarel_(quarel)
{
}

bool CSimSpeedDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    quarel_.SpeedDialogValue = plc_.SimulationSpeed;
    platform::Control slider = GetDlgItem(res::IDC_SPEED_SLIDER);
    slider.SetRange(1, 100);
    slider.SetPos(plc_.SimulationSpeed);
    // A speed the slider cannot show (a configuration file's) is stored as the slider shows it.
    quarel_.SpeedDialogValue = slider.GetPos();
    slider.SetPageSize(10);
    for (int tick = 10; tick <= 90; tick += 10)
        slider.SetTic(tick);
    UpdateData(false);
    return true;
}

void CSimSpeedDlg::OnHScroll(unsigned code, int position, int controlId)
{
    if (controlId != res::IDC_SPEED_SLIDER)
        return;
    switch (code) {
    case platform::TB_THUMBPOSITION:
        quarel_.SpeedDialogValue = position;
        break;
    case platform::TB_PAGEDOWN:
        quarel_.SpeedDialogValue = std::min(quarel_.SpeedDialogValue + 10, 100);
        break;
    case platform::TB_PAGEUP:
        quarel_.SpeedDialogValue = std::max(quarel_.SpeedDialogValue - 10, 1);
        break;
    case platform::TB_ENDTRACK:
        // The arrows, Home, End and the wheel move the thumb as well: the value is where it stands.
        quarel_.SpeedDialogValue = std::clamp(GetDlgItem(res::IDC_SPEED_SLIDER).GetPos(), 1, 100);
        break;
    default:
        break;
    }
}

void CSimSpeedDlg::OnOK()
{
    plc_.SimulationSpeed = quarel_.SpeedDialogValue;
    Dialog::OnOK();
}

} // namespace quarel::window
