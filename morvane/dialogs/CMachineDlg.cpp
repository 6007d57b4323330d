#include "morvane/dialogs/CMachineDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace A = res::ActuatorIds;
namespace M = res::MachineIds;
} // namespace

CMachineDlg::CMachineDlg(platform::App& app, scene::MorvaneState& state)
    : CActuatorDlg(app, scene::TemplateId(scene::PropertyDialog::Machine), state,
        { { A::Monostable, 0 }, { A::Bistable, 1 } })
    , machine_(AddChoice({ { M::Drill, 0 }, { M::Saw1, 1 }, { M::Saw2, 2 }, { M::Mixer, 3 }, { M::Pump, 4 },
          { M::Fan, 5 }, { M::Compressor, 6 } }))
{
}

void CMachineDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowOutputs(buffer);
    Choose(machine_, buffer.Orientation);
}

void CMachineDlg::ShowDefaults()
{
    // Both outputs shown used while the monostable control is chosen: they follow the control
    // only once it is clicked.
    ShowOutputDefaults("Elektromos gépek");
    Choose(valve_, 0);
    Choose(machine_, 0);
}

void CMachineDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteOutputs(buffer);
    buffer.Orientation = Chosen(machine_).value_or(0);
    buffer.Variant = 400;
}

} // namespace morvane::dialogs
