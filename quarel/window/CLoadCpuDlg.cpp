/*
 * Ties the load dialog's check boxes to a PartChoice and its Microwin radios to ImportFormat, with
 * QuarelState holding the choices between openings. Each click handler first reads every control
 * into the members, then lets PartChoice adjust the ticks, then writes all members back. As a
 * result the boxes always show what PartChoice decided.
 */
#include "quarel/window/CLoadCpuDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/sound/SoundBeep.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CLoadCpuDlg::CLoadCpuDlg(
    platform::App& app, state::QuarelState& quarel, std::function<void(std::uint32_t)> messageBeep)
    : Dialog(app, res::LoadCpuTemplate())
    , quarel_(quarel)
    , messageBeep_(std::move(messageBeep))
{
    MapNotify(res::IDC_LOAD_ALL, platform::BN_CLICKED, [this] { OnAll(); });
    // Each lambda captures its own id by value, so the three part boxes share OnPart yet still
    // report which box was clicked.
    for (int id : { res::IDC_LOAD_LOGIC, res::IDC_LOAD_DATA, res::IDC_LOAD_CONFIGURATION })
        MapNotify(id, platform::BN_CLICKED, [this, id] { OnPart(id); });
    MapNotify(res::IDC_MICROWIN_31, platform::BN_CLICKED, [this] { OnMicrowin(0); });
    // The radios pass their format number straight to OnMicrowin instead of having it read from
    // the radio group.
    MapNotify(res::IDC_MICROWIN_32, platform::BN_CLICKED, [this] { OnMicrowin(1); });
}

void CLoadCpuDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Check(res::IDC_LOAD_CONFIGURATION, Choice.CpuConfiguration);
    dx.Check(res::IDC_LOAD_DATA, Choice.DataBlock);
    dx.Check(res::IDC_LOAD_ALL, Choice.All);
    dx.Check(res::IDC_LOAD_LOGIC, Choice.LogicBlock);
    dx.Radio(res::IDC_MICROWIN_31, ImportFormat);
}

bool CLoadCpuDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    Choice.All = quarel_.LoadChoiceAll;
    Choice.LogicBlock = quarel_.LoadChoiceLogic;
    Choice.DataBlock = quarel_.LoadChoiceData;
    Choice.CpuConfiguration = quarel_.LoadChoiceConfig;
    ImportFormat = quarel_.MicroWinFormatFlag;
    UpdateData(false);
    return true;
}

void CLoadCpuDlg::OnAll()
{
    // Reading first lets AllClicked see the ticks as they are now, including the one this click
    // just changed.
    UpdateData(true);
    Choice.AllClicked();
    UpdateData(false);
}

void CLoadCpuDlg::OnPart(int controlId)
{
    UpdateData(true);
    // Any id other than the logic box or the data box counts as the configuration box.
    Choice.PartClicked(controlId == res::IDC_LOAD_LOGIC ? Choice.LogicBlock
            : controlId == res::IDC_LOAD_DATA           ? Choice.DataBlock
                                                        : Choice.CpuConfiguration);
    UpdateData(false);
}

void CLoadCpuDlg::OnMicrowin(int format)
{
    ImportFormat = format;
    UpdateData(false);
}

void CLoadCpuDlg::OnOK()
{
    UpdateData(true);
    quarel_.MicroWinFormatFlag = ImportFormat;
    quarel_.LoadChoiceAll = Choice.All;
    quarel_.LoadChoiceLogic = Choice.LogicBlock;
    quarel_.LoadChoiceData = Choice.DataBlock;
    quarel_.LoadChoiceConfig = Choice.CpuConfiguration;
    if (Choice.AnyPart()) {
        EndDialog(platform::IDOK);
        return;
    }
    // The beep is optional: without a callback, an empty choice just leaves the dialog open in
    // silence.
    if (messageBeep_)
        messageBeep_(static_cast<std::uint32_t>(platform::BeepType::Ok));
}

} // namespace quarel::window
