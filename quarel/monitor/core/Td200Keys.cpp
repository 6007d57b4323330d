/*
 * Turns each TD 200 key press into changes of the shared display state and, for some keys, writes
 * to the PLC: marker bits for F1-F4, bits ORed into the parameter block's key byte, force-table
 * entries and the CPU clock. The state is a set of 0/1 flags and indices, and each key method
 * tests them in a fixed order, so one press can pass through several branches, each seeing what an
 * earlier one just changed. Setup values are edited in copies, stored by ENTER and applied by ESC
 * through Td200ParameterBlock::Read. Every key sets TickCounter to 4, and UP and DOWN scroll the
 * message list only while it is at least 4.
 */
#include "quarel/monitor/core/Td200Keys.h"

#include "quarel/monitor/core/Td200ParameterBlock.h"

#include <algorithm>

namespace quarel::monitor {

namespace {

// UP ORs its bit even with the menu open; DOWN and ENTER OR theirs only with the menu closed.
constexpr int UpBit = 0x08;
constexpr int DownBit = 0x04;
constexpr int EnterBit = 0x02;

// F1-F4, ENTER and the closing branch of ESC call this; UP and DOWN leave the marks as they are.
void ClearMarks(Td200DisplayState& d)
{
    d.MarksPhase = 0;
    d.MoreAboveMark = 0;
    d.MoreBelowMark = 0;
    d.FirstLineCursor = 0;
    d.SecondLineCursor = 0;
}

// Steps a value through low..high, wrapping at both ends.
int Wrap(int value, int step, int low, int high)
{
    // An overshoot lands on the opposite end, so Wrap(9, 1, 0, 9) gives 0 and Wrap(0, -1, 0, 9)
    // gives 9; every caller here steps by 1.
    value += step;
    if (value > high)
        return low;
    if (value < low)
        return high;
    return value;
}

// CpuClock fields taken by the edit fields: year, month, day, hour, minute, second, weekday
// (field 6 repeats the second and is not edited).
constexpr std::array<int, 7> ClockFieldIndex { 0, 1, 2, 3, 4, 5, 7 };

} // namespace

void Td200Keys::FunctionKey(Td200Context& c, int n)
{
    Td200DisplayState& d = c.D;
    // F1-F4 take bits 0-3, and after SHIFT bits 4-7, so SHIFT then F2 gives bit 5. Any other n
    // sets no bit but still runs the resets below.
    const int bit = d.ShiftArmed == 1 ? n + 3 : n - 1;
    // Only ever set: the PLC program takes the bit back.
    if (n >= 1 && n <= 4)
        c.Plc.MarkerBits.Set(d.FunctionKeyByte, bit, 1);
    // SHIFT therefore applies to one F key only, and the list cursor that UP and DOWN placed is
    // dropped.
    d.ShiftArmed = 0;
    d.UpPressed = 0;
    d.DownPressed = 0;
    ClearMarks(d);
    d.TickCounter = 4;
}

void Td200Keys::Shift(Td200Context& c)
{
    c.D.ShiftArmed = 1;
    c.D.TickCounter = 4;
}

void Td200Keys::LoadClock(Td200Context& c)
{
    // Edit field 6, the weekday, comes from clock field 7; ENTER writes the fields back through
    // the same table.
    for (std::size_t k = 0; k < ClockFieldIndex.size(); ++k)
        c.D.ClockEditFields[k] = c.Plc.CpuClock.Get(ClockFieldIndex[k]);
}

void Td200Keys::Esc(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    // While the display is locked, none of the menu branches below run.
    if (d.PasswordLock == 1) {
        // Opens or closes the password entry, starting again at the first digit.
        d.MenuOpen ^= 1;
        d.BlinkPhase = 0;
        d.PasswordDigitIndex = 0;
        d.PasswordDigits = {};
    } else {
        // ESC backs out one level at a time: from state editing to bit selection, then to the
        // question list. MenuItem stays 3, so the closing branch below is skipped.
        if (d.MenuItem == 3 && d.ForceBitSelect == 1) {
            if (d.ForceStateEditing == 1) {
                d.ForceStateEditing = 0;
            } else {
                d.ForceStateEditing = 0;
                d.ForceBitSelect = 0;
                d.ForceMenuItem = 0;
                d.ForceByteNumber = 0;
                d.ForceBitNumber = 0;
            }
        }
        // Reloading the CPU clock throws the edits away; only ENTER after the seventh field writes
        // the clock.
        if (d.MenuItem == 4) {
            LoadClock(c);
            d.ClockField = 1;
        }
        if (d.MenuItem == 6) {
            if (d.SetupEditing == 1) {
                d.SetupEditing = 0; // the change ends unstored
            } else {
                d.MenuItem = 0;
                d.SetupItem = 0;
                d.MenuOpen = 0;
            }
        }
        // This test comes after the setup branch, so it also runs when that branch has just set
        // MenuItem to 0. An entered setup then ends closed, while a setup only highlighted in the
        // list reopens the menu on item 1.
        if (d.MenuItem != 3 && d.MenuItem != 4 && d.MenuItem != 6) {
            // From closed this opens the menu on item 1, and from the open list it closes it.
            // Inside items 1, 2 or 5 the MenuEntered test undoes the toggle and ends at item 0.
            d.MenuOpen ^= 1;
            d.MenuItem = d.MenuOpen == 1 ? 1 : 0;
            if (d.MenuEntered == 1) {
                d.MenuOpen = 0;
                d.MenuItem = 0;
            }
            // With a list cursor shown, ESC only removes the cursor and leaves the menu closed.
            if (d.UpPressed == 1 || d.DownPressed == 1) {
                d.MenuOpen = 0;
                d.MenuItem = 0;
            }
            d.MenuEntered = 0;
            d.ValueEditMode = 0;
            d.ValueEditModeBefore = 0;
            d.ValueStepUp = 0;
            d.ValueStepDown = 0;
            d.EditedValue = 0;
            d.HasRun = 1;
            d.ShiftArmed = 0;
            d.ViewMessageIndex = 0;
            d.UpPressed = 0;
            d.DownPressed = 0;
            ClearMarks(d);
            d.BlinkPhase = 0;
        }
    }
    d.TickCounter = 4;
    // Read starts from a fresh Td200DisplayState and does not carry SetupChanged over.
    if (d.SetupChanged == 1)
        Td200ParameterBlock::Read(c);
}

void Td200Keys::Enter(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    Td200MessageList& list = d.ActiveMessageList;
    // The PLC program sees ENTER only while the menu is closed.
    if (d.MenuOpen == 0)
        c.OrByte(d.KeyByteAddress, EnterBit);

    if (d.PasswordLock == 1) {
        ++d.PasswordDigitIndex;
        if (d.PasswordDigitIndex > 3) {
            const auto& p = d.PasswordDigits;
            // After the fourth digit the digits are read as a decimal number, so 1, 0, 4, 7 gives
            // 1047. A mismatch clears the digits but leaves the index above 3, where UP and DOWN
            // change no digit, until ESC sets it back.
            const int entered = p[0] * 1000 + p[1] * 100 + p[2] * 10 + p[3];
            if (entered == d.Password) {
                d.PasswordLock = 0;
                d.PasswordDigitIndex = 0;
                d.MenuItem = 1;
            }
            d.PasswordDigits = {};
        }
    } else {
        // This is tested before the branch below sets MenuEntered, so the ENTER that opens the
        // force function does not also pick a question. In bit selection, ENTER then alternates
        // between editing the bit's state and writing that state to the force table.
        if (d.MenuItem == 3 && d.MenuEntered == 1) {
            if (d.ForceBitSelect == 1) {
                if (d.ForceMenuItem != 2 && d.ForceStateEditing == 1) {
                    if (d.ForceMenuItem == 0)
                        c.Plc.Forces.SetInputBit(d.ForceByteNumber, d.ForceBitNumber, d.ForceStateValue);
                    else
                        c.Plc.Forces.SetOutputBit(d.ForceByteNumber, d.ForceBitNumber, d.ForceStateValue);
                    d.ForceStateEditing = 0;
                } else {
                    d.ForceStateEditing = 1;
                }
                // The third question clears the forces of all 64 input and 64 output bits and
                // returns to the question list.
                if (d.ForceMenuItem == 2) {
                    // The TD 200 reaches bytes 0 to 7 only.
                    for (int byte = 0; byte < 8; ++byte) {
                        for (int bit = 0; bit < 8; ++bit) {
                            c.Plc.Forces.SetInputBit(byte, bit, engine::ForceTable::NotForced);
                            c.Plc.Forces.SetOutputBit(byte, bit, engine::ForceTable::NotForced);
                        }
                    }
                    d.ForceMenuItem = 0;
                    d.ForceStateValue = 0;
                    d.ForceBitSelect = 0;
                    d.ForceByteNumber = 0;
                    d.ForceBitNumber = 0;
                }
            } else {
                d.ForceBitSelect = 1;
            }
        }

        if (d.MenuItem == 6 && d.MenuEntered == 1) {
            if (d.SetupEditing == 1) {
                // Only a real difference marks SetupChanged, so confirming an unchanged value does
                // not make ESC re-read the block.
                const auto store = [&d](int& stored, int edit) {
                    if (stored != edit) {
                        stored = edit;
                        d.SetupChanged = 1;
                    }
                };
                if (d.SetupItem == 0)
                    store(d.Td200Address, d.Td200AddressEdit);
                else if (d.SetupItem == 1)
                    store(d.Td200CpuAddress, d.Td200CpuAddressEdit);
                else if (d.SetupItem == 2)
                    store(d.ParameterBlockAddress, d.ParameterBlockAddressEdit);
                else if (d.SetupItem == 3)
                    store(d.TransferSpeed, d.TransferSpeedEdit);
                d.SetupEditing = 0;
            } else {
                d.SetupEditing = 1;
            }
        } else if (d.MenuItem >= 1) {
            // VIEW MESSAGES opens on the first message, however the menu was reached (the
            // password's way leaves the index where the message list's last rebuild ran it to).
            if (d.MenuOpen == 1 && d.MenuItem == 1)
                d.ViewMessageIndex = 0;
            // Every ENTER on an item other than an entered setup gets here. From the list it
            // enters the function; inside a function it sets the same two values again.
            d.MenuOpen = 0;
            d.MenuEntered = 1;
        }

        if (d.AckRequired == 1) {
            bool acknowledged = false;
            if (d.LongMessages == 0) {
                if (d.AckOnFirstLine == 1) {
                    d.AcknowledgedMessage = list.Get(d.ListPosition);
                    d.AckOnFirstLine = 0;
                    acknowledged = true;
                }
                if (d.AckOnSecondLine == 1 && d.DownPressed == 1 && list.Get(d.ListPosition + 1) != 0) {
                    d.AcknowledgedMessage = list.Get(d.ListPosition + 1);
                    d.AckOnSecondLine = 0;
                    acknowledged = true;
                }
            } else {
                d.AcknowledgedMessage = list.Get(d.ListPosition);
                acknowledged = true;
            }
            if (acknowledged) {
                d.AckRequired = 0;
                d.AckGiven = 1;
                d.HeldMessage = 0;
                d.SecondLineAckSelected = 0;
                c.OrByte(d.AckNotationAddress, 0x02);
            }
        }

        // The ENTER that opens this function also loads the clock and selects field 1. The ENTER
        // after field 7 writes all seven fields to the CPU clock and leaves the function.
        if (d.MenuItem == 4) {
            if (d.ClockField == 0)
                LoadClock(c);
            ++d.ClockField;
            if (d.ClockField > 7) {
                for (std::size_t k = 0; k < ClockFieldIndex.size(); ++k)
                    c.Plc.CpuClock.Set(ClockFieldIndex[k], d.ClockEditFields[k]);
                d.MenuItem = 0;
                d.ClockField = 0;
                d.MenuEntered = 0;
            }
        }

        // Locking again sends the next ESC to the password entry instead of the menu.
        if (d.MenuItem == 5 && d.PasswordLock == 0)
            d.PasswordLock = 1;

        // While this is 1, UP and DOWN raise ValueStepUp and ValueStepDown; ESC clears it.
        d.ValueEditMode ^= 1;
    }

    d.ShiftArmed = 0;
    d.UpPressed = 0;
    d.DownPressed = 0;
    ClearMarks(d);
    d.TickCounter = 4;
}

void Td200Keys::StepClockField(Td200DisplayState& d, int step)
{
    auto& f = d.ClockEditFields;
    // The edit order is day, month, two-digit year, hour, minute, second, weekday, which differs
    // from the storage order of ClockEditFields. A field of 0 or 8 changes nothing.
    switch (d.ClockField) {
    case 1:
        f[2] = Wrap(f[2], step, 1, 31);
        break;
    case 2:
        f[1] = Wrap(f[1], step, 1, 12);
        break;
    case 3:
        f[0] = Wrap(f[0], step, 0, 99);
        break;
    case 4:
        f[3] = Wrap(f[3], step, 0, 23);
        break;
    case 5:
        f[4] = Wrap(f[4], step, 0, 59);
        break;
    case 6:
        f[5] = Wrap(f[5], step, 0, 59);
        break;
    case 7:
        f[6] = Wrap(f[6], step, 0, 6);
        break;
    default:
        break;
    }
}

void Td200Keys::StepSetupValue(Td200DisplayState& d, int step)
{
    // Values are clamped, not wrapped: an address of 126 stays 126 on UP, and TransferSpeedEdit
    // only moves between 0 and 1.
    const auto clamp = [step](int& value, int high) { value = std::clamp(value + step, 0, high); };
    switch (d.SetupItem) {
    case 0:
        clamp(d.Td200AddressEdit, 126);
        break;
    case 1:
        clamp(d.Td200CpuAddressEdit, 126);
        break;
    case 2:
        clamp(d.ParameterBlockAddressEdit, 999);
        break;
    case 3:
        clamp(d.TransferSpeedEdit, 1);
        break;
    default:
        break;
    }
}

void Td200Keys::Up(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    if (d.MenuOpen == 1) {
        // Disabled items are skipped in descending order, so a run of them is passed: from 6 with
        // items 5 and 4 disabled the cursor lands on 3. Below 1 it wraps to 6.
        --d.MenuItem;
        if (d.MenuItem == 5 && d.PasswordEnabled == 0)
            --d.MenuItem;
        if (d.MenuItem == 4 && d.TimeSetEnabled == 0)
            --d.MenuItem;
        if (d.MenuItem == 3 && d.ForceEnabled == 0)
            --d.MenuItem;
        if (d.MenuItem < 1)
            d.MenuItem = 6;
    }
    c.OrByte(d.KeyByteAddress, UpBit);
    if (d.MenuItem == 1 && d.BlockFound == 1)
        d.ViewMessageIndex = std::max(0, d.ViewMessageIndex - 1);
    // The message list scrolls only with no menu, a block found and no acknowledgement pending.
    if (d.MenuOpen == 0 && d.MenuItem == 0 && d.TickCounter >= 4 && d.BlockFound == 1 && d.AckRequired == 0) {
        if (d.LongMessages == 0) {
            // The first UP puts the cursor on line 1, further ones scroll back.
            if (d.UpPressed == 1)
                d.ListPosition = std::max(0, d.ListPosition - 1);
            d.UpPressed = 1;
            d.DownPressed = 0;
        } else {
            d.ListPosition = std::max(0, d.ListPosition - 1);
            d.UpPressed = 1;
        }
    }
    if (d.MenuItem == 3 && d.MenuEntered == 1 && d.ForceBitSelect == 0 && d.ForceStateEditing == 0)
        d.ForceMenuItem = Wrap(d.ForceMenuItem, -1, 0, 2);
    // UP walks forward through the bits with carry: byte 3 bit 7 goes to byte 4 bit 0, and byte 7
    // bit 7 goes to byte 0 bit 0.
    if (d.MenuItem == 3 && d.ForceBitSelect == 1 && d.ForceStateEditing == 0) {
        if (++d.ForceBitNumber > 7) {
            d.ForceBitNumber = 0;
            d.ForceByteNumber = Wrap(d.ForceByteNumber, 1, 0, 7);
        }
    }
    if (d.MenuItem == 3 && d.ForceStateEditing == 1)
        d.ForceStateValue = Wrap(d.ForceStateValue, 1, 0, 2);
    if (d.MenuItem == 4)
        StepClockField(d, 1);
    // The index test skips the state a wrong password leaves, where the index is above 3.
    if (d.PasswordLock == 1 && d.PasswordDigitIndex >= 0 && d.PasswordDigitIndex <= 3) {
        int& digit = d.PasswordDigits[static_cast<std::size_t>(d.PasswordDigitIndex)];
        digit = Wrap(digit, 1, 0, 9);
    }
    if (d.MenuItem == 6 && d.MenuEntered == 1 && d.SetupEditing == 0)
        d.SetupItem = Wrap(d.SetupItem, -1, 0, 3);
    if (d.MenuItem == 6 && d.SetupEditing == 1)
        StepSetupValue(d, 1);
    if (d.ValueEditMode == 1)
        d.ValueStepUp = 1;
    d.ShiftArmed = 0;
    d.TickCounter = 4;
}

void Td200Keys::Down(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    Td200MessageList& list = d.ActiveMessageList;
    if (d.MenuOpen == 1) {
        // This mirrors UP: it skips items 3, 4 and 5 in ascending order and wraps above 6 to 1.
        ++d.MenuItem;
        if (d.MenuItem == 3 && d.ForceEnabled == 0)
            ++d.MenuItem;
        if (d.MenuItem == 4 && d.TimeSetEnabled == 0)
            ++d.MenuItem;
        if (d.MenuItem == 5 && d.PasswordEnabled == 0)
            ++d.MenuItem;
        if (d.MenuItem > 6)
            d.MenuItem = 1;
    } else {
        c.OrByte(d.KeyByteAddress, DownBit);
    }
    // The index can reach MessageCount itself, one past the last 0-based message.
    if (d.MenuItem == 1 && d.BlockFound == 1)
        d.ViewMessageIndex = std::min(d.MessageCount, d.ViewMessageIndex + 1);
    const int p = d.ListPosition;
    // Nothing happens unless a message follows at p + 1; a 0 entry counts as no message.
    if (d.MenuOpen == 0 && d.MenuItem == 0 && d.TickCounter >= 4 && d.BlockFound == 1
        && list.Get(p + 1) != 0) {
        if (d.LongMessages == 0 && d.AckRequired == 0) {
            // The first DOWN puts the cursor on line 2, further ones scroll on while a message
            // follows the second line.
            if (d.DownPressed == 1 && list.Get(p + 2) != 0)
                d.ListPosition = std::min(Td200MessageList::Size - 1, p + 1);
            d.DownPressed = 1;
            d.UpPressed = 0;
        } else if (d.LongMessages == 0) {
            if (d.AckOnFirstLine == 0 && d.AckOnSecondLine == 1 && d.SecondLineAckSelected == 0) {
                d.DownPressed = 1;
                d.UpPressed = 0;
                d.SecondLineAckSelected = 1;
            }
        } else if (d.AckRequired == 0) {
            d.ListPosition = std::min(Td200MessageList::Size - 1, p + 1);
            d.DownPressed = 1;
        }
    }
    if (d.MenuItem == 3 && d.MenuEntered == 1 && d.ForceBitSelect == 0 && d.ForceStateEditing == 0)
        d.ForceMenuItem = Wrap(d.ForceMenuItem, 1, 0, 2);
    if (d.MenuItem == 3 && d.ForceBitSelect == 1 && d.ForceStateEditing == 0) {
        // DOWN walks back: byte 0 bit 0 goes to byte 7 bit 7.
        if (--d.ForceBitNumber < 0) {
            d.ForceBitNumber = 7;
            d.ForceByteNumber = Wrap(d.ForceByteNumber, -1, 0, 7);
        }
    }
    if (d.MenuItem == 3 && d.ForceStateEditing == 1)
        d.ForceStateValue = Wrap(d.ForceStateValue, -1, 0, 2);
    if (d.MenuItem == 4)
        StepClockField(d, -1);
    if (d.PasswordLock == 1 && d.PasswordDigitIndex >= 0 && d.PasswordDigitIndex <= 3) {
        int& digit = d.PasswordDigits[static_cast<std::size_t>(d.PasswordDigitIndex)];
        digit = Wrap(digit, -1, 0, 9);
    }
    if (d.MenuItem == 6 && d.MenuEntered == 1 && d.SetupEditing == 0)
        d.SetupItem = Wrap(d.SetupItem, 1, 0, 3);
    if (d.MenuItem == 6 && d.SetupEditing == 1)
        StepSetupValue(d, -1);
    if (d.ValueEditMode == 1)
        d.ValueStepDown = 1;
    d.ShiftArmed = 0;
    d.TickCounter = 4;
}

} // namespace quarel::monitor
