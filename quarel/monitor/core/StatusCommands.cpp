#include "quarel/monitor/core/StatusCommands.h"

#include "quarel/engine/PlcState.h"
#include "quarel/monitor/core/StatusAddress.h"
#include "quarel/monitor/core/StatusRowEvaluator.h"

namespace quarel::monitor {

StatusCommands::StatusCommands(engine::PlcState& plc, StatusTableState& table)
    : plc_(plc)
    , table_(table)
{
}

void StatusCommands::Read()
{
    table_.Commands.ReadRequest = 1;
}

void StatusCommands::Write()
{
    table_.Commands.WriteRequest = 1;
}

void StatusCommands::Force()
{
    // The row whose new-value edit holds (or last held) the focus, when its value is present; an
    // invalid address is reported by the tick's pass.
    const int row = table_.StatusFocusedRow;
    if (row >= 1 && row <= StatusRowCount && table_.NewValuePresent.Get(row - 1) == 1) {
        const StatusAddress address = ClassifyStatusAddress(table_.StatusRowAddresses.Get(row - 1));
        if (address.Kind == StatusAddressKind::Valid && address.IsForceable()) {
            StatusRowEvaluator::ForceAddress(plc_, address, table_.StatusNewValues.Get(row - 1));
            table_.StatusForcedMarkers.Set(row - 1, 1);
        }
    }
    table_.Commands.ForceRequest = 1;
}

void StatusCommands::Unforce()
{
    table_.Commands.UnforceRequest = 1;
}

void StatusCommands::UnforceAll()
{
    plc_.Forces.Clear();
    table_.StatusForcedMarkers.Fill(0);
    table_.Commands.UnforceAllRequest = 1;
}

void StatusCommands::UnforceAllTd200()
{
    plc_.Forces.ClearBits();
}

} // namespace quarel::monitor
