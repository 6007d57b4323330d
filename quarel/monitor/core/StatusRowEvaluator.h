#pragma once
// The engine behind one row of the status table: classifies the row's address, marks the row
// when its address is forced, carries out the pending write and unforce requests for the row
// and reads the current value. The Force command forces through ForceAddress itself.
//
// Only rows whose new value is present are written or forced, so a write-all leaves the rows
// the user typed nothing into alone. Classifying for an address change never acts on a
// request.

#include "quarel/monitor/core/StatusAddress.h"
#include "quarel/monitor/core/StatusMessages.h"
#include "quarel/monitor/core/StatusTableState.h"

namespace quarel::engine {
class PlcState;
}

namespace quarel::monitor {

class StatusRowEvaluator {
public:
    StatusRowEvaluator(engine::PlcState& plc, StatusTableState& table, StatusMessages& messages);

    // Evaluates StatusAddressText for row 1..5 with the row's new value: sets StatusWidthCode
    // and returns the current value (0 for an empty, incomplete or invalid address). A bit
    // gives 0 or 1; a byte, word or double word its big-endian cells; a timer or counter its
    // current value x 256 + its done bit; HC, AC and the analog words their cell.
    int EvaluateStatusRow(int value, int row);

    // What an address change needs: sets StatusWidthCode, marks the row when the address is
    // forced already and reports an invalid address, without acting on any pending request.
    void ClassifyStatusRow(int row);

    // Enters the value into the force table for a forceable address: the engine holds it from
    // the next scan on until the address is unforced.
    static void ForceAddress(engine::PlcState& plc, const StatusAddress& address, int value);

private:
    // The address's state for the row; false (after its box) for an invalid one.
    bool Accept(const StatusAddress& address, int row);
    void MarkIfForced(const StatusAddress& address, int row);
    void Write(const StatusAddress& address, int value);
    void Unforce(const StatusAddress& address);
    int Read(const StatusAddress& address) const;
    void RefuseWrite();
    void ReportInvalid();
    // Shows a stop box with the scans paused.
    void StopBox(const char* text);

    engine::PlcState& plc_;
    StatusTableState& table_;
    StatusMessages& messages_;
};

} // namespace quarel::monitor
