/*
 * Gives QuarelState its default module ranges and copies the simulator configuration both ways
 * between the live PLC and Quarel state and a SimulatorConfiguration value. CurrentConfiguration
 * and ApplyConfiguration cover the same fields: the CPU type and address, eight module slots, four
 * entries of each range table and the simulation speed. Applying a captured configuration
 * therefore restores each of these fields.
 */
#include "quarel/window/core/QuarelState.h"

namespace quarel::window {

QuarelState::QuarelState()
{
    ModuleInputRanges.Fill(10000.0f);
    Em235OutputRanges.Fill(10);
    Em232OutputRanges.Fill(10);
    ConfigurationText.fill(0);
}

SimulatorConfiguration CurrentConfiguration(const engine::PlcState& plc, const QuarelState& quarel)
{
    SimulatorConfiguration c;
    c.CpuType = plc.CpuType;
    c.CpuAddress = quarel.CpuAddress;
    // The counts 8 and 4 must match those in ApplyConfiguration for a round trip to restore every
    // entry.
    for (int k = 0; k < 8; ++k)
        c.ModuleSlots[static_cast<std::size_t>(k)] = quarel.ModuleSlots.Get(k);
    for (int k = 0; k < 4; ++k) {
        c.ModuleInputRanges[static_cast<std::size_t>(k)] = quarel.ModuleInputRanges.Get(k);
        c.Em235OutputRanges[static_cast<std::size_t>(k)] = quarel.Em235OutputRanges.Get(k);
        c.Em232OutputRanges[static_cast<std::size_t>(k)] = quarel.Em232OutputRanges.Get(k);
    }
    c.SimulationSpeed = plc.SimulationSpeed;
    return c;
}

void ApplyConfiguration(const SimulatorConfiguration& c, engine::PlcState& plc, QuarelState& quarel)
{
    plc.CpuType = c.CpuType;
    quarel.CpuAddress = c.CpuAddress;
    for (int k = 0; k < 8; ++k)
        quarel.ModuleSlots.Set(k, c.ModuleSlots[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 4; ++k) {
        quarel.ModuleInputRanges.Set(k, c.ModuleInputRanges[static_cast<std::size_t>(k)]);
        quarel.Em235OutputRanges.Set(k, c.Em235OutputRanges[static_cast<std::size_t>(k)]);
        quarel.Em232OutputRanges.Set(k, c.Em232OutputRanges[static_cast<std::size_t>(k)]);
    }
    plc.SimulationSpeed = c.SimulationSpeed;
}

// Puts back the CPU type, the address, empty slots and the same range defaults the constructor
// sets. The simulation speed and ConfigurationText are left as they are.
void ResetConfiguration(engine::PlcState& plc, QuarelState& quarel)
{
    plc.CpuType = 214;
    quarel.CpuAddress = 2;
    quarel.ModuleSlots.Fill(0);
    quarel.ModuleInputRanges.Fill(10000.0f);
    quarel.Em235OutputRanges.Fill(10);
    quarel.Em232OutputRanges.Fill(10);
}

} // namespace quarel::window
