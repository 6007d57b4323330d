/*
 * Binds the status table's edit and list controls to StatusTableModel. Every row handler follows
 * one pattern: UpdateData(true) pulls all rows' texts into the model's rows, the model acts, and
 * UpdateData(false) pushes the results back. The dialog also serves as the model's StatusMessages,
 * showing its stop boxes and status line. The timer runs the model's tick and redraws the padlock
 * markers only after a new evaluation pass.
 */
#include "quarel/monitor/CStatusTableDlg.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/monitor/MonitorPictures.h"
#include "quarel/monitor/MonitorTemplates.h"

namespace quarel::monitor {

namespace {

// Address texts stop at 19 characters; new values at 39.
constexpr int AddressLimit = StatusTableState::StatusAddressLength;
constexpr int NewValueLimit = 39;

// Rows are numbered from 1, but StatusRows is indexed from 0, so row must lie in
// 1..StatusRowCount.
const StatusRowControls& ControlsOf(int row)
{
    return StatusRows[static_cast<std::size_t>(row - 1)];
}

} // namespace

// The model receives *this as its StatusMessages. The handlers are mapped and the window is
// created before the timer is set.
CStatusTableDlg::CStatusTableDlg(platform::App& app, engine::PlcState& plc, StatusTableState& table)
    : Dialog(app, StatusTableTemplate())
    , model_(plc, table, *this)
{
    if (platform::PictureRegistry* pictures = app.Pictures())
        RegisterMonitorPictures(*pictures);
    for (int row = 1; row <= StatusRowCount; ++row) {
        // Each lambda captures its own row by value, so one handler serves all five rows.
        MapNotify(ControlsOf(row).Address, platform::EN_CHANGE, [this, row] { OnAddressChange(row); });
        MapNotify(ControlsOf(row).NewValue, platform::EN_CHANGE, [this, row] { OnNewValueChange(row); });
        MapNotify(ControlsOf(row).NewValue, platform::EN_KILLFOCUS, [this, row] { OnNewValueLeave(row); });
        MapNotify(ControlsOf(row).Format, platform::CBN_SELCHANGE, [this, row] { OnFormatChange(row); });
    }
    MapCommand(StatusStartId, [this] { OnStart(); });
    MapCommand(StatusFinishId, [this] { OnFinish(); });
    Create();
    SetTimer(TimerId, TimerPeriod);
}

CStatusTableDlg::~CStatusTableDlg()
{
    KillTimer(TimerId);
}

// Exchanges every row at once: the address, the selected format index, the current value and the
// new value, in the direction UpdateData's argument picks.
void CStatusTableDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (int row = 1; row <= StatusRowCount; ++row) {
        StatusRowTexts& r = model_.Row(row);
        const StatusRowControls& c = ControlsOf(row);
        dx.Text(c.Address, r.AddressText);
        dx.CBIndex(c.Format, r.SelectedFormat);
        dx.Text(c.CurrentValue, r.CurrentValueText);
        dx.Text(c.NewValue, r.NewValueText);
    }
}

bool CStatusTableDlg::OnInitDialog()
{
    for (int row = 1; row <= StatusRowCount; ++row) {
        const StatusRowControls& c = ControlsOf(row);
        GetDlgItem(c.Address).LimitText(AddressLimit);
        GetDlgItem(c.NewValue).LimitText(NewValueLimit);
        // In pixels, over the blanks that begin every current value.
        GetDlgItem(c.Marker).MoveWindow(
            { StatusMarkerLeft, c.MarkerTop, StatusMarkerLeft + 12, c.MarkerTop + 10 });
    }
    return Dialog::OnInitDialog();
}

void CStatusTableDlg::OnOK()
{
    model_.OnExit();
    UpdateData(true);
    EndDialog(platform::IDOK);
}

void CStatusTableDlg::OnCancel()
{
    EndDialog(platform::IDCANCEL);
}

void CStatusTableDlg::OnClose()
{
    UpdateData(true);
    EndDialog(platform::IDOK);
}

void CStatusTableDlg::OnStart()
{
    UpdateData(true);
    model_.OnStart();
    UpdateData(false);
}

void CStatusTableDlg::OnFinish()
{
    UpdateData(true);
    model_.OnFinish();
    UpdateData(false);
}

void CStatusTableDlg::OnAddressChange(int row)
{
    UpdateData(true);
    model_.OnAddressChange(row);
    ShowFormats(row);
    UpdateData(false);
}

void CStatusTableDlg::OnFormatChange(int row)
{
    UpdateData(true);
    model_.OnFormatChange(row);
    UpdateData(false);
}

void CStatusTableDlg::OnNewValueChange(int row)
{
    UpdateData(true);
    // The model also gets the row whose new-value edit holds the focus, or 0 for none.
    model_.OnNewValueChange(row, FocusedNewValueRow());
    UpdateData(false);
}

void CStatusTableDlg::OnNewValueLeave(int row)
{
    UpdateData(true);
    model_.OnNewValueLeave(row);
    UpdateData(false);
}

void CStatusTableDlg::OnTimer(int id)
{
    // A tick inside the box of a pass (or of an address change) leaves them alone.
    if (model_.IsBusy())
        return;
    // The focus is read before any exchange. With no work pending, the tick runs without reading
    // or rewriting the controls, so text being typed stays as it is.
    const int focus = FocusedNewValueRow();
    if (!model_.HasWork()) {
        model_.OnTimer(focus);
        return;
    }
    UpdateData(true);
    model_.OnTimer(focus);
    UpdateData(false);
    // Markers are updated only after the texts have been pushed back.
    ShowMarkers();
}

void CStatusTableDlg::ShowFormats(int row)
{
    platform::Control list = GetDlgItem(ControlsOf(row).Format);
    // The list is cleared and refilled on every call, and then the model's selection index is
    // applied.
    list.ResetContent();
    for (const std::string& entry : model_.Row(row).Formats)
        list.AddString(entry);
    list.SetCurSel(model_.Row(row).SelectedFormat);
}

void CStatusTableDlg::ShowMarkers()
{
    // Drawn by evaluation passes only, as the padlocks stood when the pass ended.
    if (model_.Passes() == markerPasses_)
        return;
    // markerPasses_ starts at -1, so the markers are drawn at the first check whenever the model
    // reports any pass count other than -1.
    markerPasses_ = model_.Passes();
    // A row shows the padlock only where its drawn marker equals 1; any other value shows the
    // blank picture.
    for (int row = 1; row <= StatusRowCount; ++row)
        GetDlgItem(ControlsOf(row).Marker)
            .SetPicture(model_.DrawnMarkers()[static_cast<std::size_t>(row - 1)] == 1 ? PadlockPicture
                                                                                      : BlankMarkerPicture);
}

int CStatusTableDlg::FocusedNewValueRow() const
{
    // Having no focus, or a focus outside the new-value edits, gives 0.
    const platform::Control focus = GetFocusControl();
    for (int row = 1; row <= StatusRowCount; ++row)
        if (focus && focus.GetDlgCtrlID() == ControlsOf(row).NewValue)
            return row;
    return 0;
}

void CStatusTableDlg::ShowStopBox(const std::string& text)
{
    // Shown with an Ok button and a stop icon under the status box caption.
    GetApp().MessageBox(text, StatusBoxCaption, platform::MessageButtons::Ok, platform::MessageIcon::Stop);
}

void CStatusTableDlg::SetStatusLine(const std::string& text)
{
    SetDlgItemText(StatusLineId, text);
}

} // namespace quarel::monitor
