/*
 * Evaluates one status-table row per call against the shared PLC state. The address in
 * StatusAddressText is classified first, then the L-bit refusal, the force marker, a pending
 * write, the focused row's unforce and the read run in that order, so the value returned already
 * shows a write made in the same call. StatusWidthCode stays 0 until the address is accepted.
 * Invalid addresses and refused writes open a modal stop box with DialogOpenFlag raised while it
 * is open. ForceAddress is static and takes the PLC state directly, so the Force command can call
 * it without an evaluator.
 */
#include "quarel/monitor/core/StatusRowEvaluator.h"

#include "quarel/engine/state/PlcState.h"
#include "quarel/engine/state/ProcessImage.h"

#include <cstdint>

namespace quarel::monitor {

using engine::Area;
using engine::ForcedArea;
using engine::ForcedValue;
using engine::ForceTable;
using engine::ProcessImage;

namespace {

int ByteCount(StatusForm form)
{
    // Any form other than Byte or Word counts as 4 bytes, so callers pass only byte-run forms: the
    // Byte/Word/Dword case in Write, and forms checked by IsByteRun elsewhere.
    return form == StatusForm::Byte ? 1 : form == StatusForm::Word ? 2 : 4;
}

bool IsByteRun(StatusForm form)
{
    return form == StatusForm::Byte || form == StatusForm::Word || form == StatusForm::Dword;
}

ForcedArea ForcedAreaOf(Area area)
{
    // Any area other than I, Q or M maps to the V byte table, so a byte run in such an area is
    // looked up and forced there.
    switch (area) {
    case Area::I:
        return ForcedArea::IB;
    case Area::Q:
        return ForcedArea::QB;
    case Area::M:
        return ForcedArea::MB;
    default:
        return ForcedArea::VB;
    }
}

// Byte k (0 = most significant) of a run of `count` bytes holding the value.
int RunByte(int value, int count, int k)
{
    // Converted to unsigned so the shift is well defined for negative values. Example: value
    // 0x1234 with count 2 gives 0x12 for k=0 and 0x34 for k=1; value -1 with count 4 gives 0xFF
    // for every k.
    const auto u = static_cast<std::uint32_t>(value);
    return static_cast<int>((u >> (8 * (count - 1 - k))) & 0xFFu);
}

} // namespace

// Only references are held, so the PLC state, the table state and the message sink must outlive
// the evaluator.
StatusRowEvaluator::StatusRowEvaluator(
    engine::PlcState& plc, StatusTableState& table, StatusMessages& messages)
    : plc_(plc)
    , table_(table)
    , messages_(messages)
{
}

int StatusRowEvaluator::EvaluateStatusRow(int value, int row)
{
    // Cleared first so every early return leaves width 0, which FormatStatusValue turns into an
    // empty text.
    table_.StatusWidthCode = 0;
    const StatusAddress address = ClassifyStatusAddress(table_.StatusAddressText);
    // Entries are 0-based, so row must be 1..5; OnTimer's loop keeps that.
    const bool present = table_.NewValuePresent.Get(row - 1) == 1;
    // StatusFocusedRow 0 matches no row, so no unforce happens without a focused row.
    const bool focused = row == table_.StatusFocusedRow;

    // An L bit cannot be written; the refusal comes before its bit number is looked at.
    if (address.LBitByteInRange && present && table_.Commands.WriteRequest == 1)
        RefuseWrite();
    // Any kind other than Valid ends the row here with 0; only Invalid also shows a box and stops
    // monitoring.
    if (!Accept(address, row))
        return 0;

    // Marking must come before the unforce, which needs the row's marker at 1; after an address
    // change cleared the marker, this is what sets it again for a forced address.
    MarkIfForced(address, row);
    // WriteRequest is read again after RefuseWrite may have zeroed it, so the refused row and
    // every later row of the pass skip the write.
    if (table_.Commands.WriteRequest == 1 && present)
        Write(address, value);
    if (table_.Commands.UnforceRequest == 1 && focused && table_.StatusForcedMarkers.Get(row - 1) == 1
        && address.IsForceable()) {
        Unforce(address);
        table_.StatusForcedMarkers.Set(row - 1, 0);
    }
    table_.StatusWidthCode = address.WidthCode;
    // Read after the write, so the value returned shows what was just written, for Q and M through
    // the bit images Write refreshed.
    return Read(address);
}

void StatusRowEvaluator::ClassifyStatusRow(int row)
{
    table_.StatusWidthCode = 0;
    // Runs the same opening steps as EvaluateStatusRow, but without the L-bit refusal, the write,
    // the unforce and the read.
    const StatusAddress address = ClassifyStatusAddress(table_.StatusAddressText);
    if (!Accept(address, row))
        return;
    MarkIfForced(address, row);
    table_.StatusWidthCode = address.WidthCode;
}

bool StatusRowEvaluator::Accept(const StatusAddress& address, int row)
{
    if (address.Kind == StatusAddressKind::Invalid) {
        ReportInvalid();
        return false;
    }
    return address.Kind == StatusAddressKind::Valid;
}

void StatusRowEvaluator::MarkIfForced(const StatusAddress& a, int row)
{
    // Sets a marker and never clears one; clearing is left to the unforce path and to the model.
    if (!a.IsForceable())
        return;
    bool forced = false;
    switch (a.Form) {
    case StatusForm::Bit:
        forced = (a.Area == Area::I ? plc_.Forces.InputBit(a.Number, a.Bit)
                                    : plc_.Forces.OutputBit(a.Number, a.Bit))
            != ForceTable::NotForced;
        break;
    case StatusForm::Timer:
        forced = plc_.Forces.Get(ForcedArea::Timer, a.Number).Forced == 1;
        break;
    case StatusForm::Counter:
        forced = plc_.Forces.Get(ForcedArea::Counter, a.Number).Forced == 1;
        break;
    case StatusForm::AnalogInput:
        forced = plc_.Forces.Get(ForcedArea::AIW, a.Number).Forced == 1;
        break;
    case StatusForm::AnalogOutput:
        forced = plc_.Forces.Get(ForcedArea::AQW, a.Number).Forced == 1;
        break;
    default:
        // For byte, word and double-word runs, only the first byte's force entry is tested.
        forced = plc_.Forces.Get(ForcedAreaOf(a.Area), a.Number).Forced == 1;
        break;
    }
    if (forced)
        table_.StatusForcedMarkers.Set(row - 1, 1);
}

void StatusRowEvaluator::Write(const StatusAddress& a, int value)
{
    switch (a.Form) {
    case StatusForm::Bit: {
        // Any value other than 1 writes 0; for example, 2 clears the bit.
        const int on = value == 1 ? 1 : 0;
        if (a.Area == Area::L)
            return;
        plc_.Memory.SetCellBit(a.Area, a.Number, a.Bit, on);
        // Q also updates the lamp image and the process output bits, since Read takes Q bits from
        // the lamps and the scans use the output bits.
        if (a.Area == Area::Q) {
            plc_.OutputLampImage.Set(a.Number, a.Bit, on);
            plc_.ProcessOutputBits.Set(a.Number, a.Bit, on);
        } else if (a.Area == Area::M) {
            plc_.MarkerBits.Set(a.Number, a.Bit, on);
        }
        return;
    }
    case StatusForm::Byte:
    case StatusForm::Word:
    case StatusForm::Dword: {
        // Only V, I, Q and M byte runs are written; other areas are left as they are.
        if (a.Area != Area::V && a.Area != Area::I && a.Area != Area::Q && a.Area != Area::M)
            return;
        const int count = ByteCount(a.Form);
        // Big-endian: word 0x1234 at byte 10 puts 0x12 in cell 10 and 0x34 in cell 11.
        for (int k = 0; k < count; ++k)
            plc_.Memory.SetCell(a.Area, a.Number + k, RunByte(value, count, k));
        // The bit rows follow the bytes, or the next packing after a scan would put the old
        // value back; the lamps show what the outputs now hold.
        for (int k = 0; k < count; ++k) {
            const int byte = a.Number + k;
            if (a.Area == Area::M) {
                ProcessImage::RefreshMarkerBits(plc_, byte);
            } else if (a.Area == Area::Q) {
                ProcessImage::RefreshOutputBits(plc_, byte);
                for (int b = 0; b < 8; ++b)
                    plc_.OutputLampImage.Set(byte, b, plc_.ProcessOutputBits.Get(byte, b));
            }
        }
        return;
    }
    case StatusForm::Timer:
        // When Find returns null there is no such timer and nothing is written; only Current
        // changes, not the done bit.
        if (engine::TimerEntry* timer = plc_.Timers.Find(a.Number))
            timer->Current = value;
        return;
    case StatusForm::Counter:
        if (engine::CounterEntry* counter = plc_.Counters.Find(a.Number))
            counter->Current = value;
        return;
    case StatusForm::AnalogInput:
        // Analog words go straight into their cell.
        plc_.Memory.SetCell(Area::AIW, a.Number, value);
        return;
    case StatusForm::AnalogOutput:
        plc_.Memory.SetCell(Area::AQW, a.Number, value);
        return;
    default:
        return;
    }
}

void StatusRowEvaluator::ForceAddress(engine::PlcState& plc, const StatusAddress& a, int value)
{
    if (!a.IsForceable())
        return;
    switch (a.Form) {
    case StatusForm::Bit: {
        // 1 forces on; any other value forces off.
        const int state = value == 1 ? ForceTable::ForcedOn : ForceTable::ForcedOff;
        if (a.Area == Area::I)
            plc.Forces.SetInputBit(a.Number, a.Bit, state);
        else
            plc.Forces.SetOutputBit(a.Number, a.Bit, state);
        return;
    }
    case StatusForm::Timer:
        plc.Forces.Set(ForcedArea::Timer, a.Number, { 1, value });
        return;
    case StatusForm::Counter:
        plc.Forces.Set(ForcedArea::Counter, a.Number, { 1, value });
        return;
    case StatusForm::AnalogInput:
        plc.Forces.Set(ForcedArea::AIW, a.Number, { 1, value });
        return;
    case StatusForm::AnalogOutput:
        plc.Forces.Set(ForcedArea::AQW, a.Number, { 1, value });
        return;
    default:
        // Forms that have no case above and are not byte runs are ignored.
        if (IsByteRun(a.Form)) {
            const int count = ByteCount(a.Form);
            for (int k = 0; k < count; ++k)
                plc.Forces.Set(ForcedAreaOf(a.Area), a.Number + k, { 1, RunByte(value, count, k) });
        }
        return;
    }
}

void StatusRowEvaluator::Unforce(const StatusAddress& a)
{
    // Resets the entries ForceAddress sets, all bytes of a byte run included. It does not check
    // IsForceable itself; EvaluateStatusRow checks it before calling.
    switch (a.Form) {
    case StatusForm::Bit:
        if (a.Area == Area::I)
            plc_.Forces.SetInputBit(a.Number, a.Bit, ForceTable::NotForced);
        else
            plc_.Forces.SetOutputBit(a.Number, a.Bit, ForceTable::NotForced);
        return;
    case StatusForm::Timer:
        plc_.Forces.Set(ForcedArea::Timer, a.Number, {});
        return;
    case StatusForm::Counter:
        plc_.Forces.Set(ForcedArea::Counter, a.Number, {});
        return;
    case StatusForm::AnalogInput:
        plc_.Forces.Set(ForcedArea::AIW, a.Number, {});
        return;
    case StatusForm::AnalogOutput:
        plc_.Forces.Set(ForcedArea::AQW, a.Number, {});
        return;
    default:
        if (IsByteRun(a.Form))
            for (int k = 0; k < ByteCount(a.Form); ++k)
                plc_.Forces.Set(ForcedAreaOf(a.Area), a.Number + k, {});
        return;
    }
}

int StatusRowEvaluator::Read(const StatusAddress& a) const
{
    const engine::MemoryImage& m = plc_.Memory;
    switch (a.Form) {
    case StatusForm::Bit:
        switch (a.Area) {
        case Area::I:
            return plc_.InputSwitchImage.Get(a.Number, a.Bit);
        case Area::Q:
            return plc_.OutputLampImage.Get(a.Number, a.Bit);
        case Area::M:
            return ProcessImage::MarkerBit(plc_, a.Number, a.Bit);
        default:
            return m.CellBit(a.Area, a.Number, a.Bit);
        }
    case StatusForm::Byte:
        return m.Cell(a.Area, a.Number);
    case StatusForm::Word:
        return static_cast<int>(m.AssembleWord(a.Area, a.Number));
    case StatusForm::Dword:
        return static_cast<int>(m.AssembleDword(a.Area, a.Number));
    case StatusForm::Timer:
        // Computed unsigned as current x 256 + done bit; for example, current 300 with done 1
        // gives 76801.
        return static_cast<int>(static_cast<std::uint32_t>(ProcessImage::TimerValue(plc_, a.Number)) * 256u
            + static_cast<std::uint32_t>(plc_.Timers.Get(a.Number).Done));
    case StatusForm::Counter:
        return static_cast<int>(static_cast<std::uint32_t>(ProcessImage::CounterValue(plc_, a.Number)) * 256u
            + static_cast<std::uint32_t>(plc_.Counters.Get(a.Number).Done));
    case StatusForm::HighSpeedCounter:
        return m.Cell(Area::HC, a.Number);
    case StatusForm::Accumulator:
        return m.Cell(Area::AC, a.Number);
    case StatusForm::AnalogInput:
        return m.Cell(Area::AIW, a.Number);
    case StatusForm::AnalogOutput:
        return m.Cell(Area::AQW, a.Number);
    default:
        return 0;
    }
}

void StatusRowEvaluator::RefuseWrite()
{
    // No later row of the pass writes.
    table_.Commands.WriteRequest = 0;
    StopBox(WriteRefusedMessage);
}

void StatusRowEvaluator::ReportInvalid()
{
    // Stops monitoring, so the following ticks run no pass unless a request is pending.
    table_.StatusMonitoringFlag = 0;
    StopBox(InvalidAddressMessage);
}

void StatusRowEvaluator::StopBox(const char* text)
{
    // The scans pause while the box is open; a box opened inside another one's modal loop
    // leaves the flag as that one needs it.
    const int before = plc_.DialogOpenFlag;
    plc_.DialogOpenFlag = 1;
    messages_.ShowStopBox(text);
    // Blanked after the box closes, which replaces the monitoring text when monitoring has just
    // stopped.
    messages_.SetStatusLine(StatusLineBlank);
    plc_.DialogOpenFlag = before;
}

} // namespace quarel::monitor
