#include "morvane/dialogs/CLimitSwitchDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::LimitSwitchIds;
}

CLimitSwitchDlg::CLimitSwitchDlg(platform::App& app, scene::MorvaneState& state)
    : CSensorDlg(app, scene::TemplateId(scene::PropertyDialog::LimitSwitch), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below }, { { I::Symbol, 0 }, { I::Realistic, 1 } } })
{
}

void CLimitSwitchDlg::ShowDefaults()
{
    ShowSensorDefaults("Görgős kapcsoló", 1, 0);
}

} // namespace morvane::dialogs
