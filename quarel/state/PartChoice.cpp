#include "quarel/state/PartChoice.h"

namespace quarel::state {

void PartChoice::AllClicked()
{
    const int value = All == 0 ? 0 : 1;
    LogicBlock = value;
    DataBlock = value;
    CpuConfiguration = value;
}

void PartChoice::PartClicked(int clickedValue)
{
    if (clickedValue == 0)
        All = 0;
    if (LogicBlock == 1 && DataBlock == 1 && CpuConfiguration == 1)
        All = 1;
}

} // namespace quarel::state
