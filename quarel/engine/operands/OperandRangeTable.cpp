/*
 * Picks the operand limits for a CPU type number. Types with equal limits share a case, and an
 * unlisted type gets the limits of 215 and 216.
 */
#include "quarel/engine/operands/OperandRangeTable.h"

namespace quarel::engine {

OperandRanges OperandRangeTable::For(int cpuType)
{
    // Refused marks an area the type admits no byte of: L on 212 to 216 and on unlisted types.
    constexpr int No = OperandRanges::Refused;
    switch (cpuType) {
    case 212:
        return { 7, 15, 45, 1023, No, 63 };
    case 214:
        return { 7, 31, 85, 4096, No, 127 };
    case 215:
    case 216:
        return { 7, 31, 194, 5119, No, 255 };
    case 221:
    case 222:
        return { 15, 31, 179, 2047, 63, 255 };
    case 224:
    case 226:
        return { 15, 31, 179, 5119, 63, 255 };
    case 225:
    case 227:
        return { 15, 31, 179, 10239, 63, 255 };
    default:
        return { 7, 31, 194, 5119, No, 255 }; // 0: no CPU chosen
    }
}

} // namespace quarel::engine
