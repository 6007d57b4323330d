#include "quarel/monitor/core/StatusCommands.h"

#include "quarel/engine/PlcState.h"
#include "quarel/monitor/core/StatusAddress.h"
#include "quarel/monitor/core/StatusRowEvaluator.h"

namespace quarel::monitor {

using engine::ForcedArea;
using engine::ForceTable;

namespace {

void ClearBitForces(ForceTable& forces)
{
    for (int byte = 0; byte < 16; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            forces.SetInputBit(byte, bit, ForceTable::NotForced);
            forces.SetOutputBit(byte, bit, ForceTable::NotForced);
        }
    }
}

} // namespace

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
    ForceTable& forces = plc_.Forces;
    ClearBitForces(forces);
    for (const ForcedArea area : { ForcedArea::IB, ForcedArea::QB, ForcedArea::MB, ForcedArea::VB,
             ForcedArea::Timer, ForcedArea::Counter, ForcedArea::AIW, ForcedArea::AQW })
        for (int i = 0; i < ForceTable::Size(area); ++i)
            forces.Set(area, i, {});
    table_.StatusForcedMarkers.Fill(0);
    table_.Commands.UnforceAllRequest = 1;
}

void StatusCommands::UnforceAllTd200()
{
    ClearBitForces(plc_.Forces);
}

} // namespace quarel::monitor
