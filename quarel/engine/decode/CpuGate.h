#pragma once
// Which chosen CPUs execute an instruction. A CPU that lacks it raises the not-executable error
// before the logic state is looked at, so even a disabled box stops the PLC.

#include <cstdint>

namespace quarel::engine {

enum class CpuGate : std::uint8_t {
    Every,
    Level1, // not CPU 212
    Level2, // CPU 215, 216 and the 22x models
    Cpu22x, // CpuType 221 or above; no CPU chosen (0) lacks it
};

inline bool CpuLacks(int cpuType, int cpuFamilyLevel, CpuGate gate)
{
    switch (gate) {
    case CpuGate::Every:
        return false;
    case CpuGate::Level1:
        return cpuFamilyLevel < 1;
    case CpuGate::Level2:
        return cpuFamilyLevel < 2;
    case CpuGate::Cpu22x:
        return cpuType < 221;
    }
    return false;
}

} // namespace quarel::engine
