#pragma once
// What the TD 200's parts work on: its display state, the PLC and the CPU's station address.
// V memory is reached through bounds that the block's addresses cannot get past: the PLC
// program may point message texts, enable bytes and embedded values beyond the V area.

#include "quarel/engine/state/PlcState.h"
#include "quarel/monitor/core/Td200DisplayState.h"

#include <functional>

namespace quarel::monitor {

struct Td200Context {
    Td200DisplayState& D;
    engine::PlcState& Plc;
    // The simulated CPU's station address (the view's CpuAddress), 2 when none is given.
    std::function<int()> CpuAddress;

    int StationAddress() const { return CpuAddress ? CpuAddress() : 2; }

    // A message character; a blank past the V area.
    int TextByte(int address) const
    {
        return engine::MemoryImage::Holds(engine::Area::V, address)
            ? Plc.Memory.Cell(engine::Area::V, address)
            : ' ';
    }
    // A block, enable, notation or data byte; 0 past the V area.
    int DataByte(int address) const { return Plc.Memory.Cell(engine::Area::V, address); }
    // Dropped past the V area.
    void SetByte(int address, int value) { Plc.Memory.SetCell(engine::Area::V, address, value & 0xFF); }
    void OrByte(int address, int bits) { SetByte(address, DataByte(address) | bits); }
};

} // namespace quarel::monitor
