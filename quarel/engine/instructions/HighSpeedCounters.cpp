#include "quarel/engine/instructions/HighSpeedCounters.h"

namespace quarel::engine {

void HighSpeedCounters::UpdateHsc(int) { }

} // namespace quarel::engine
