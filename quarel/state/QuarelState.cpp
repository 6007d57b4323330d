#include "quarel/state/QuarelState.h"

#include "quarel/cpu/CpuCatalogue.h"

#include <algorithm>
#include <vector>

namespace quarel::state {

QuarelState::QuarelState()
{
    ModuleInputRanges.Fill(10000.0f);
    Em235OutputRanges.Fill(10);
    Em232OutputRanges.Fill(10);
    ConfigurationText.fill(0);
}

files::SimulatorConfiguration CurrentConfiguration(const engine::PlcState& plc, const QuarelState& quarel)
{
    files::SimulatorConfiguration c;
    c.CpuType = plc.CpuType;
    c.CpuAddress = quarel.CpuAddress;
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

namespace {

std::vector<int> AnalogInputWords(const engine::PlcState& plc, const QuarelState& quarel)
{
    return cpu::CpuCatalogue::AnalogInputWords(plc.CpuType, quarel.ModuleSlots);
}

// The analog inputs a configuration change took away lose their last values once, so the
// exchange text does not go on sending a module that is gone; what the peer or the status table
// writes there later stays.
void ClearRemovedAnalogInputs(
    const std::vector<int>& before, engine::PlcState& plc, const QuarelState& quarel)
{
    const std::vector<int> after = AnalogInputWords(plc, quarel);
    for (int word : before)
        if (std::find(after.begin(), after.end(), word) == after.end())
            plc.Memory.SetCell(engine::Area::AIW, word, 0);
}

} // namespace

void ApplyConfiguration(const files::SimulatorConfiguration& c, engine::PlcState& plc, QuarelState& quarel)
{
    const std::vector<int> inputs = AnalogInputWords(plc, quarel);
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
    ClearRemovedAnalogInputs(inputs, plc, quarel);
}

void ResetConfiguration(engine::PlcState& plc, QuarelState& quarel)
{
    const std::vector<int> inputs = AnalogInputWords(plc, quarel);
    plc.CpuType = 214;
    quarel.CpuAddress = 2;
    quarel.ModuleSlots.Fill(0);
    quarel.ModuleInputRanges.Fill(10000.0f);
    quarel.Em235OutputRanges.Fill(10);
    quarel.Em232OutputRanges.Fill(10);
    ClearRemovedAnalogInputs(inputs, plc, quarel);
}

} // namespace quarel::state
