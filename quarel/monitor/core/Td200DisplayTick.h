#pragma once
// The TD 200's 500 ms display tick: decides the 40 characters the display shows, from the
// start-up text through the password entry, the menu list and its six functions to the PLC
// program's enabled messages with their values, scrolling marks, blinking acknowledgements
// and the SHIFT indicator. It writes PLC memory only to clear the enable bit of a message the
// operator acknowledged.

#include "quarel/monitor/core/Td200Context.h"

namespace quarel::monitor {

class Td200DisplayTick {
public:
    static void Run(Td200Context& context);

private:
    static void Function(Td200Context& context);
    static void Messages(Td200Context& context);
};

} // namespace quarel::monitor
