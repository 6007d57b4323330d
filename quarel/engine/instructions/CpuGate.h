#pragma once
// Which chosen CPUs execute an instruction. A CPU that lacks it raises the not-executable error
// before the logic state is looked at, so even a disabled box stops the PLC.

#include "quarel/engine/PlcState.h"

#include <cstdint>

namespace quarel::engine {

enum class CpuGate : std::uint8_t {
    Every,
    Level1, // not CPU 212
    Level2, // CPU 215, 216 and the 22x models
    Cpu22x, // CpuType 221 or above; no CPU chosen (0) lacks it
};

inline bool CpuLacks(const PlcState& s, CpuGate gate)
{
    switch (gate) {
    case CpuGate::Every:
        return false;
    case CpuGate::Level1:
        return s.CpuFamilyLevel < 1;
    case CpuGate::Level2:
        return s.CpuFamilyLevel < 2;
    case CpuGate::Cpu22x:
        return s.CpuType < 221;
    }
    return false;
}

// Raises the not-executable error when the chosen CPU lacks the instruction.
inline void CheckCpuGate(PlcState& s, CpuGate gate)
{
    if (CpuLacks(s, gate))
        s.Flags.NotExecutableFlag = 1;
}

} // namespace quarel::engine
