/*
 * Holds the five rows' texts and turns edits and ticks into the shared StatusTableState that the
 * evaluator reads. Edit handlers parse text into StatusNewValues and NewValuePresent. OnTimer runs
 * the evaluator over every row and formats each result back into CurrentValueText. The busy flag
 * is held during OnAddressChange and OnTimer, so a tick that arrives while either is still
 * running, such as inside a stop box, returns at once. Requests are consumed at the end of a tick,
 * after the pass has seen them.
 */
#include "quarel/monitor/core/StatusTableModel.h"

#include "quarel/engine/state/PlcState.h"
#include "quarel/monitor/core/StatusAddress.h"
#include "quarel/monitor/core/StatusNewValueParser.h"
#include "quarel/monitor/core/StatusValueFormat.h"

#include <algorithm>

namespace quarel::monitor {

namespace {

// Holds the busy mark for the length of a handler.
class BusyScope {
public:
    explicit BusyScope(bool& busy)
        : busy_(busy)
    {
        // Set on construction and cleared in the destructor, so the flag is reset on every return
        // path.
        busy_ = true;
    }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

std::string AddressPart(const std::string& text)
{
    // substr clamps to the text's length, so a shorter text is kept whole and a longer one is cut
    // to StatusAddressLength characters.
    return text.substr(0, StatusTableState::StatusAddressLength);
}

bool IsRow(int row)
{
    return row >= 1 && row <= StatusRowCount;
}

} // namespace

std::string StatusRowTexts::SelectedLabel() const
{
    // The default -1 before any address change gives the empty label, which formats as an empty
    // text except for bits.
    if (SelectedFormat < 0 || SelectedFormat >= static_cast<int>(Formats.size()))
        return {};
    return Formats[static_cast<std::size_t>(SelectedFormat)];
}

StatusTableModel::StatusTableModel(engine::PlcState& plc, StatusTableState& table, StatusMessages& messages)
    : plc_(plc)
    , table_(table)
    , messages_(messages)
    , evaluator_(plc, table, messages)
{
}

StatusRowTexts& StatusTableModel::Row(int row)
{
    // Clamping maps 0 to row 1 and 9 to row 5, so no number indexes outside rows_.
    return rows_[static_cast<std::size_t>(std::clamp(row, 1, StatusRowCount) - 1)];
}

const StatusRowTexts& StatusTableModel::Row(int row) const
{
    return rows_[static_cast<std::size_t>(std::clamp(row, 1, StatusRowCount) - 1)];
}

void StatusTableModel::OnStart()
{
    table_.StatusMonitoringFlag = 1;
    messages_.SetStatusLine(StatusLineMonitoring);
}

void StatusTableModel::OnFinish()
{
    table_.StatusMonitoringFlag = 0;
    messages_.SetStatusLine(StatusLineBlank);
    for (StatusRowTexts& r : rows_)
        r.CurrentValueText.clear();
}

void StatusTableModel::OnExit()
{
    table_.StatusMonitoringFlag = 0;
    messages_.SetStatusLine(StatusLineBlank);
}

void StatusTableModel::SetAddressText(int row)
{
    // The evaluator reads the address only from StatusAddressText, so this runs before each
    // evaluation of a row.
    table_.StatusAddressText = AddressPart(Row(row).AddressText);
}

void StatusTableModel::OnAddressChange(int row)
{
    if (!IsRow(row))
        return;
    const BusyScope scope(busy_);
    // The value shown was read for the old address; the next pass reads the new one, and a
    // rejected address, which stops the passes, shows none.
    Row(row).CurrentValueText.clear();
    // Cleared so the padlock comes back only if MarkIfForced finds the new address forced.
    table_.StatusForcedMarkers.Set(row - 1, 0);
    table_.StatusRowAddresses.Set(row - 1, AddressPart(Row(row).AddressText));
    SetAddressText(row);
    // Only the width is wanted here: nothing pending is carried out on an address being typed.
    evaluator_.ClassifyStatusRow(row);
    StatusRowTexts& r = Row(row);
    // Rebuilt from the width just classified; a rejected address leaves width 0 and gets the
    // default list.
    r.Formats = StatusFormatEntries(table_.StatusWidthCode);
    r.SelectedFormat = 0;
    ReadNewValue(row, true);
}

void StatusTableModel::OnFormatChange(int row)
{
    if (IsRow(row))
        ReadNewValue(row, true);
}

void StatusTableModel::OnNewValueChange(int row, int focusRow)
{
    if (!IsRow(row))
        return;
    table_.StatusFocusedRow = IsRow(focusRow) ? focusRow : 0;
    ReadNewValue(row, false);
}

void StatusTableModel::OnNewValueLeave(int row)
{
    if (IsRow(row))
        ReadNewValue(row, true);
}

void StatusTableModel::ReadNewValue(int row, bool empty)
{
    // Both are cleared first, so a text that fails to parse leaves the row with no value rather
    // than the old one.
    table_.StatusNewValues.Set(row - 1, 0);
    table_.NewValuePresent.Set(row - 1, 0);
    StatusRowTexts& r = Row(row);
    // Width comes from the row's own address, not StatusWidthCode, which holds whichever row was
    // evaluated last.
    const int width = ClassifyStatusAddress(AddressPart(r.AddressText)).WidthCode;
    const StatusNewValue parsed = ParseStatusNewValue(r.NewValueText, r.SelectedLabel(), width);
    if (!parsed.Valid) {
        if (empty)
            r.NewValueText.clear();
        return;
    }
    table_.StatusNewValues.Set(row - 1, parsed.Value);
    table_.NewValuePresent.Set(row - 1, parsed.Present ? 1 : 0);
}

bool StatusTableModel::HasWork() const
{
    const StatusCommandFlags& c = table_.Commands;
    // The pass condition of OnTimer plus UnforceAllRequest, which runs no pass but is consumed.
    return table_.StatusMonitoringFlag == 1 || c.ReadRequest == 1 || c.WriteRequest == 1
        || c.ForceRequest == 1 || c.UnforceRequest == 1 || c.UnforceAllRequest == 1;
}

void StatusTableModel::OnTimer(int focusRow)
{
    // Returns without consuming requests, so they wait for the next tick.
    if (busy_)
        return;
    const BusyScope scope(busy_);
    if (IsRow(focusRow))
        table_.StatusFocusedRow = focusRow;

    StatusCommandFlags& c = table_.Commands;
    if (table_.StatusMonitoringFlag == 1 || c.ReadRequest == 1 || c.WriteRequest == 1 || c.ForceRequest == 1
        || c.UnforceRequest == 1) {
        for (int row = 1; row <= StatusRowCount; ++row) {
            SetAddressText(row);
            // The stored value is passed even when absent; the evaluator writes only when
            // NewValuePresent is 1.
            const int value = evaluator_.EvaluateStatusRow(table_.StatusNewValues.Get(row - 1), row);
            StatusRowTexts& r = Row(row);
            // Uses the width this row's evaluation just set.
            r.CurrentValueText = FormatStatusValue(value, r.SelectedLabel(), table_.StatusWidthCode);
        }
        for (int row = 1; row <= StatusRowCount; ++row)
            drawnMarkers_[static_cast<std::size_t>(row - 1)] = table_.StatusForcedMarkers.Get(row - 1);
        ++passes_;
    }

    if (c.ReadRequest == 1) {
        for (int row = 1; row <= StatusRowCount; ++row) {
            // Each row gets a blank text that is re-parsed, so the row's value and presence follow
            // it.
            Row(row).NewValueText = " ";
            OnNewValueChange(row, focusRow);
        }
    }
    // ReadRequest is cleared before the others are turned into it, so a read they set is carried
    // out by the next tick and not by this one.
    c.ReadRequest = 0;
    if (c.WriteRequest == 1)
        c.ReadRequest = 1;
    c.WriteRequest = 0;
    if (c.ForceRequest == 1)
        c.ReadRequest = 1;
    c.ForceRequest = 0;
    if (c.UnforceAllRequest == 1) {
        c.ReadRequest = 1;
        table_.StatusForcedMarkers.Fill(0);
        // The focus is reset, so no earlier row remains the target of an unforce.
        table_.StatusFocusedRow = 0;
    }
    c.UnforceAllRequest = 0;
    // What the force held is packed from the bits again by the scans before the next tick: the
    // row shows what the memory holds from then on.
    if (c.UnforceRequest == 1)
        c.ReadRequest = 1;
    c.UnforceRequest = 0;
}

} // namespace quarel::monitor
