#pragma once
// The byte numbers of bit operands and the timer and counter numbers a CPU admits.
// I and Q end at byte 15 on the 22x models: the process images hold 16 bytes.

namespace quarel::engine {

struct OperandRanges {
    static constexpr int Refused = -1;
    int InputOutput = 7; // highest I and Q byte
    int Marker = 31;
    int Special = 194;
    int Variable = 5119;
    int Local = Refused;
    int TimerCounter = 255; // highest timer and counter number
};

class OperandRangeTable {
public:
    static OperandRanges For(int cpuType);
};

} // namespace quarel::engine
