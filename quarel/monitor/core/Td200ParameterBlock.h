#pragma once
// The TD 200's configuration in V memory, 12 bytes, words big-endian:
//
//   0-1   "TD"
//   2     bit 7 character set; bits 0-3 update period in display ticks
//   3     bit 6 password; bit 5 date and time menu; bit 4 force menu; bits 3, 2, 1 set by UP,
//         DOWN and ENTER; bit 0 40-character messages
//   4     number of messages, 0..80
//   5     MB number of the function keys: 0..15 on CPU 212, 0..31 on the others
//   6-7   V address of the first message text
//   8-9   V address of the ten message enable bytes
//   10-11 password 0..9999 (read only with bit 6)
//
// It is looked for at the setup's parameter block address, or where the word there points
// (0..999). A field out of its range is taken as 0.

#include "quarel/monitor/core/Td200Context.h"

namespace quarel::monitor {

class Td200ParameterBlock {
public:
    // Reads the block afresh and puts the display back to its start.
    static void Read(Td200Context& context);
    // The highest V address a message area may start at on the CPU model.
    static int HighestAddress(int cpuType);
};

} // namespace quarel::monitor
