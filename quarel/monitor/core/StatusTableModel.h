#pragma once
// The status table without its window: the texts of its five rows and what its buttons, its
// edits' change notifications and its 500 ms tick do with them. CStatusTableDlg copies the
// texts between these rows and its controls around every call.
//
// A tick runs an evaluation pass over the five rows while monitoring is on or a read, write,
// force or unforce request is pending, then consumes the requests: a write, force or unforce
// becomes a read for the next tick, a read blanks the new values, unforce-all clears the markers
// and reads at the next tick as well. A tick that arrives while a pass (or the box it opened) is still
// running does nothing. The force itself is the Force command's (StatusCommands): the pass draws its padlock.

#include "quarel/monitor/core/StatusMessages.h"
#include "quarel/monitor/core/StatusRowEvaluator.h"
#include "quarel/monitor/core/StatusTableState.h"

#include <array>
#include <string>
#include <vector>

namespace quarel::engine {
class PlcState;
}

namespace quarel::monitor {

struct StatusRowTexts {
    std::string AddressText;
    // Entries of the format list and the chosen one (-1 none).
    std::vector<std::string> Formats;
    int SelectedFormat = -1;
    std::string CurrentValueText;
    std::string NewValueText;

    // The chosen entry's label, empty when none is chosen.
    std::string SelectedLabel() const;
};

class StatusTableModel {
public:
    StatusTableModel(engine::PlcState& plc, StatusTableState& table, StatusMessages& messages);

    // Row 1..5 (a number outside names the nearest row).
    StatusRowTexts& Row(int row);
    const StatusRowTexts& Row(int row) const;

    // Start: monitoring on and "Processing state table". Finish: monitoring off, a blank
    // status line, no current values. Exit: monitoring off, a blank status line, the values as
    // they are.
    void OnStart();
    void OnFinish();
    void OnExit();

    // The row's address text changed: its padlock and its current value go, its format list
    // follows the address's width with the first entry chosen. An invalid address shows its box
    // and stops monitoring. The new value is read again for the new width and format.
    void OnAddressChange(int row);
    // The row's chosen format changed: the new value is read again for it.
    void OnFormatChange(int row);
    // The row's new-value text changed: the whole text is read into the row's new value, which a
    // text that does not read has not; the text stays as typed, so a prefix can be typed whole.
    // `focusRow` is the row whose new-value edit holds the focus, 0 for none.
    void OnNewValueChange(int row, int focusRow);
    // The row's new-value edit lost the focus: a text that does not read is emptied.
    void OnNewValueLeave(int row);
    // Timer 2. `focusRow` as above.
    void OnTimer(int focusRow);

    // Whether a tick would run a pass or consume a request now.
    bool HasWork() const;
    bool IsBusy() const { return busy_; }
    // The markers as the last pass drew them (1 padlock, 0 blank), and how many passes drew.
    const std::array<int, StatusRowCount>& DrawnMarkers() const { return drawnMarkers_; }
    int Passes() const { return passes_; }

private:
    void SetAddressText(int row);
    // Parses the row's new-value text by the row's address and chosen format into its new value;
    // a text that does not fit them gives the row no value, and is emptied when `empty` says so.
    void ReadNewValue(int row, bool empty);

    engine::PlcState& plc_;
    StatusTableState& table_;
    StatusMessages& messages_;
    StatusRowEvaluator evaluator_;
    std::array<StatusRowTexts, StatusRowCount> rows_;
    std::array<int, StatusRowCount> drawnMarkers_ {};
    int passes_ = 0;
    bool busy_ = false;
};

} // namespace quarel::monitor
