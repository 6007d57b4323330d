/*
 * Finds the TD 200 parameter block in V memory and fills the display state from it, after putting
 * the state back to its defaults except for the values copied below. A field out of its range
 * keeps the fresh default, and BlockFound and KeyByteAddress change only when the block is found.
 */
#include "quarel/monitor/core/Td200ParameterBlock.h"

namespace quarel::monitor {

// The limit goes by CPU type; any type not listed gets 5119.
int Td200ParameterBlock::HighestAddress(int cpuType)
{
    switch (cpuType) {
    case 212:
        return 1023;
    case 214:
        return 4095;
    case 221:
    case 222:
        return 2047;
    case 224:
    case 225:
    case 226:
    case 227:
        return 10239;
    default:
        return 5119;
    }
}

void Td200ParameterBlock::Read(Td200Context& c)
{
    Td200DisplayState& d = c.D;

    // Everything starts again but the setup values, the list, the clock fields being edited
    // (they are reloaded when editing starts) and where the keys set their bits.
    {
        // A default-constructed state keeps only what is copied next, and the seconds edit field
        // (index 5) is set to 0.
        Td200DisplayState kept;
        kept.ForceStateEditing = d.ForceStateEditing;
        kept.ClockEditFields = d.ClockEditFields;
        kept.ClockEditFields[5] = 0;
        kept.ActiveMessageList = d.ActiveMessageList;
        kept.Td200Address = d.Td200Address;
        kept.Td200CpuAddress = d.Td200CpuAddress;
        kept.ParameterBlockAddress = d.ParameterBlockAddress;
        kept.TransferSpeed = d.TransferSpeed;
        kept.KeyByteAddress = d.KeyByteAddress;
        d = kept;
    }
    // The edit copies restart at the stored values, which discards any unstored edit.
    d.Td200AddressEdit = d.Td200Address;
    d.Td200CpuAddressEdit = d.Td200CpuAddress;
    d.ParameterBlockAddressEdit = d.ParameterBlockAddress;
    d.TransferSpeedEdit = d.TransferSpeed;

    const auto isBlock = [&c](int at) { return c.DataByte(at) == 0x54 && c.DataByte(at + 1) == 0x44; };
    const int a = d.ParameterBlockAddress;
    int start = -1;
    if (isBlock(a)) {
        start = a;
    } else {
        // Otherwise the two bytes at the address form a big-endian pointer, so bytes 1 and 44
        // point to 300.
        const int p = c.DataByte(a) * 256 + c.DataByte(a + 1);
        if (p >= 0 && p <= 999 && isBlock(p))
            start = p;
    }
    if (start >= 0) {
        d.BlockFound = 1;
        // Byte 3, the menu byte, is where UP, DOWN and ENTER OR their bits.
        d.KeyByteAddress = start + 3;

        const int display = c.DataByte(start + 2);
        const int menu = c.DataByte(start + 3);
        // A menu byte of 0x71 enables the password, the date menu and the force menu, and selects
        // 40-character messages.
        d.CharacterSet = (display >> 7) & 1;
        d.UpdatePeriod = display & 0x0F;
        d.PasswordEnabled = (menu >> 6) & 1;
        // Every Read with the password bit set locks the display again.
        if (d.PasswordEnabled)
            d.PasswordLock = 1;
        d.TimeSetEnabled = (menu >> 5) & 1;
        d.ForceEnabled = (menu >> 4) & 1;
        d.LongMessages = menu & 1;

        const auto wordAt = [&c, start](int offset) {
            return c.DataByte(start + offset) * 256 + c.DataByte(start + offset + 1);
        };
        const int count = c.DataByte(start + 4);
        if (count <= 80)
            d.MessageCount = count;
        const int keys = c.DataByte(start + 5);
        if (keys <= (c.Plc.CpuType == 212 ? 15 : 31))
            d.FunctionKeyByte = keys;
        const int highest = HighestAddress(c.Plc.CpuType);
        if (wordAt(6) <= highest)
            d.MessageTextAddress = wordAt(6);
        if (wordAt(8) <= highest)
            d.MessageEnableAddress = wordAt(8);
        if (d.PasswordEnabled && wordAt(10) <= 9999)
            d.Password = wordAt(10);
    }
    d.DisplayText.clear();
}

} // namespace quarel::monitor
