/*
 * Builds the engine's parts around one PlcState and one host, each part constructed with this Plc.
 * It also holds the hooks the view calls on its initial update and on each full repaint.
 */
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

Plc::Plc(PlcState& state, PlcHost& host, std::span<const ChainPlace> chain)
    : State(state)
    , Host(host)
    , Run(*this)
    , Exchange(*this)
    , Clock(*this)
    , Pulses(*this)
    , Hsc(*this)
    , Irq(*this)
    , Dispatch(*this, chain)
    , Driver(*this)
{
}

void Plc::OnInitialUpdate()
{
    // Interrupts are turned off and detached before the CPU clock takes the PC's local time.
    Irq.DetachAll();
    Clock.SetFromPc();
}

void Plc::UpdateCpuFamilyLevel()
{
    switch (State.CpuType) {
    case 212:
        State.CpuFamilyLevel = 0;
        break;
    case 214:
        State.CpuFamilyLevel = 1;
        break;
    case 215:
    case 216:
        State.CpuFamilyLevel = 2;
        break;
    case 221:
    case 222:
    case 224:
    case 225:
    case 226:
    case 227:
        State.CpuFamilyLevel = 3;
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
