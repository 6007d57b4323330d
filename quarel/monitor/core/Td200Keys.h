#pragma once
// The nine keys of the TD 200. F1-F4 set M bits of the function-key byte (bits 4-7 after
// SHIFT); UP always, DOWN and ENTER with the menu closed OR their bits (8, 4, 2) into the
// parameter block's key byte; ENTER acknowledges the shown message that asks for it, writes the
// force states and the CPU clock; UP, DOWN, ENTER and ESC walk the password entry, the menu
// list and its functions. Every key restarts the display's idle count.

#include "quarel/monitor/core/Td200Context.h"

namespace quarel::monitor {

class Td200Keys {
public:
    // n = 1..4.
    static void FunctionKey(Td200Context& context, int n);
    static void Shift(Td200Context& context);
    static void Esc(Td200Context& context);
    static void Enter(Td200Context& context);
    static void Up(Td200Context& context);
    static void Down(Td200Context& context);

private:
    static void LoadClock(Td200Context& context);
    static void StepClockField(Td200DisplayState& d, int step);
    static void StepSetupValue(Td200DisplayState& d, int step);
};

} // namespace quarel::monitor
