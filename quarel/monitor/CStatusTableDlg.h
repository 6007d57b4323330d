#pragma once
// The status table: Quarel's modeless "State Table" window with five rows of address, format,
// current value and new value, Start, Finish and Exit. Its timer 2 runs every 500 ms from its
// making to the end of the program, shown or hidden, and carries out the requests the main
// view's status commands leave in StatusTableState (see StatusCommands).
//
// The view makes one at start-up, hidden, and shows it with its "State Table" command:
//
//     auto table = std::make_unique<quarel::monitor::CStatusTableDlg>(app, plcState, statusState);
//     table->ShowWindow(true);
//
// The App's picture registry (if it has one) receives the window's pictures.

#include "platform/dialogs/Dialog.h"
#include "quarel/monitor/core/StatusMessages.h"
#include "quarel/monitor/core/StatusTableModel.h"
#include "quarel/monitor/core/StatusTableState.h"

namespace quarel::engine {
class PlcState;
}

namespace quarel::monitor {

class CStatusTableDlg : public platform::Dialog, private StatusMessages {
public:
    static constexpr int TimerId = 2;
    static constexpr unsigned TimerPeriod = 500;

    CStatusTableDlg(platform::App& app, engine::PlcState& plc, StatusTableState& table);
    ~CStatusTableDlg() override;

    StatusTableModel& Model() { return model_; }

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    // Exit and Enter: monitoring ends, the texts stay.
    void OnOK() override;
    // Esc: hidden, nothing else.
    void OnCancel() override;
    // The close box: hidden as by Exit, monitoring left as it is.
    void OnClose() override;
    void OnTimer(int id) override;

    void OnStart();
    void OnFinish();
    void OnAddressChange(int row);
    void OnFormatChange(int row);
    void OnNewValueChange(int row);
    // The focus left the row's new value: a text that does not read is emptied.
    void OnNewValueLeave(int row);

private:
    void ShowStopBox(const std::string& text) override;
    void SetStatusLine(const std::string& text) override;
    // The row whose new-value edit holds the focus, 0 for none.
    int FocusedNewValueRow() const;
    // Fills a row's format list from the model.
    void ShowFormats(int row);
    void ShowMarkers();

    StatusTableModel model_;
    int markerPasses_ = -1;
};

} // namespace quarel::monitor
