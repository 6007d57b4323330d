/*
 * Builds the 40 display codes of one 500 ms tick. Run picks a base text from start-up, block and
 * CPU state, then lets later steps overwrite it in a fixed order: password entry, menu heading,
 * the entered function (Function), the message list (Messages), the SHIFT blink and last the
 * no-response text, so the later step wins. TickCounter values 0..3 mean start-up, and both
 * timeouts set it back to 4 rather than 0 so the start-up text never returns. The message list,
 * its position, the held and acknowledged message and the blink phases live in the display state
 * between ticks, and Messages reaches PLC memory only through the context.
 */
#include "quarel/monitor/core/Td200DisplayTick.h"

#include "quarel/monitor/core/NumberText.h"
#include "quarel/monitor/core/Td200EmbeddedValues.h"
#include "quarel/monitor/core/Td200Texts.h"

namespace quarel::monitor {

namespace {

// The prompt is followed by four digit places, so 36 codes make the password line exactly 40.
static_assert(td200::PasswordPrompt.size() == 36);
static_assert(td200::Initializing.size() == 40 && td200::NoResponse.size() == 40 && td200::Idle.size() == 40);
// One code short of the display; Run's final resize pads it with a blank.
static_assert(td200::PastLastMessage.size() == 39);

// "%0<width>d" of a value that is not negative; "%<width>d" with `fill` ' '.
std::string Digits(int value, int width, char fill = '0')
{
    std::string text = DecimalText(value);
    // A value wider than `width` is not cut: Digits(123, 2) gives "123".
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), fill);
    return text;
}

std::string Name(std::string_view text)
{
    return std::string(text);
}

template <std::size_t N> std::string NameAt(const std::array<std::string_view, N>& names, int index)
{
    // An index outside the table gives an empty text, so a month of 0 or an unknown force state
    // leaves that part of the line out instead of reading past the array.
    return index >= 0 && index < static_cast<int>(N) ? std::string(names[static_cast<std::size_t>(index)])
                                                     : std::string();
}

// Hides the scroll marks and both line cursors and sets MarksPhase to 0, so the next Messages tick
// shows them again.
void ClearMarks(Td200DisplayState& d)
{
    d.MarksPhase = 0;
    d.MoreAboveMark = 0;
    d.MoreBelowMark = 0;
    d.FirstLineCursor = 0;
    d.SecondLineCursor = 0;
}

void Blank(std::string& line, int from, int to)
{
    // Stops at the line's end, so blanking a second line that is absent or short writes nothing.
    for (int k = from; k <= to && k < static_cast<int>(line.size()); ++k)
        line[static_cast<std::size_t>(k)] = ' ';
}

} // namespace

void Td200DisplayTick::Run(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    const int run = c.Plc.PlcRunFlag;

    // Cleared each tick because Function and Messages append message lines to it and copy it to
    // the display.
    d.LineBuffer.clear();
    if (run == 1)
        d.HasRun = 1;

    // For example, in ticks 0..3 the start-up text shows; with no block a stopped CPU that has
    // never run shows CpuInStop, but once HasRun is set (also by this tick's run flag) it shows
    // NeedBlock.
    if (d.TickCounter < 4)
        d.DisplayText = Name(td200::Initializing);
    else if (d.BlockFound == 0)
        d.DisplayText = Name(run == 0 && d.HasRun == 0 ? td200::CpuInStop : td200::NeedBlock);
    else
        d.DisplayText = Name(run == 0 ? td200::CpuInStop : td200::Simatic);

    // About a minute without a key closes the menus.
    if (d.TickCounter >= 124) {
        d.MenuOpen = 0;
        d.MenuItem = 0;
        d.ClockField = 0;
        d.MenuEntered = 0;
        d.ValueEditMode = 0;
        d.ValueEditModeBefore = 0;
        d.ValueStepUp = 0;
        d.ValueStepDown = 0;
        d.EditedValue = 0;
        d.ListPosition = 0;
        d.UpPressed = 0;
        d.DownPressed = 0;
        ClearMarks(d);
        d.BlinkPhase = 0;
        d.SetupEditing = 0;
        d.PasswordDigitIndex = 0;
        d.PasswordDigits = {};
        d.SetupItem = 0;
        d.TickCounter = 4;
    }

    // Places 0..3 show the digit being entered at its own place and stars elsewhere, e.g. index 1
    // with digit 7 gives "*7**"; index 4 shows the wrong-password text, and any other index leaves
    // LineBuffer empty, which the final resize turns into 40 blanks.
    if (d.MenuOpen == 1 && d.TickCounter >= 4 && d.PasswordLock == 1) {
        const int index = d.PasswordDigitIndex;
        if (index >= 0 && index <= 3) {
            std::string places = "****";
            places[static_cast<std::size_t>(index)]
                = static_cast<char>('0' + d.PasswordDigits[static_cast<std::size_t>(index)] % 10);
            d.LineBuffer = Name(td200::PasswordPrompt) + places;
        } else if (index == 4) {
            d.LineBuffer = Name(td200::WrongPassword);
        }
        d.DisplayText = d.LineBuffer;
        d.BlinkPhase ^= 1;
    }

    if (d.MenuOpen == 1 && d.TickCounter >= 4 && d.PasswordLock == 0) {
        const int item = d.MenuItem;
        // Items 3 to 5 exist only when the block enables them; for an item not offered the base
        // text chosen above stays.
        const bool offered = (item == 3 && d.ForceEnabled == 1) || (item == 4 && d.TimeSetEnabled == 1)
            || (item == 5 && d.PasswordEnabled == 1) || item == 1 || item == 2 || item == 6;
        if (offered)
            d.DisplayText = Name(td200::MenuHead) + NameAt(td200::MenuItems, item - 1);
    }

    // Runs after the menu heading so the function's own text replaces it.
    if (d.MenuEntered == 1 && d.TickCounter >= 4 && d.PasswordLock == 0)
        Function(c);

    // Counts every tick, menus included, so the list is rebuilt on the first message tick once
    // UpdatePeriod ticks have passed.
    ++d.UpdateTickCounter;

    if (d.MenuOpen == 0 && d.MenuItem == 0 && d.TickCounter >= 4 && d.BlockFound == 1)
        Messages(c);

    // Shows 'S' in the last place on every other tick while SHIFT is armed, so it blinks.
    if (d.ShiftArmed == 1 && d.TickCounter >= 4) {
        if (d.ShiftBlinkPhase == 0) {
            d.DisplayText.resize(td200::DisplayLength, ' ');
            d.DisplayText[td200::DisplayLength - 1] = 'S';
            d.ShiftBlinkPhase = 1;
        } else {
            d.ShiftBlinkPhase = 0;
        }
    }

    // Checked last so it also overrides the SHIFT mark, and only outside the menus.
    if (d.MenuItem == 0 && c.StationAddress() != d.Td200CpuAddress && d.TickCounter >= 4)
        d.DisplayText = Name(td200::NoResponse);

    ++d.TickCounter;
    d.TextRepaintOnly = 1;
    // The display has 40 places: a shorter text shows blanks after its end.
    d.DisplayText.resize(td200::DisplayLength, ' ');
}

// Writes the entered function's text by MenuItem; the editing cases also toggle BlinkPhase on each
// tick.
void Td200DisplayTick::Function(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    switch (d.MenuItem) {
    case 1: {
        if (d.BlockFound == 0) {
            d.DisplayText = Name(td200::NoMessages);
            return;
        }
        // Every message in number order, enabled or not.
        if (d.LongMessages == 0) {
            // The 20 blanks put the message on the second line, which is why the overlay is asked
            // for the second line; ViewMessageIndex counts from 0 here, so index 2 starts at
            // MessageTextAddress + 40.
            d.LineBuffer = std::string(20, ' ');
            Td200EmbeddedValues::AppendMessage(c, d.MessageTextAddress + d.ViewMessageIndex * 20, 20, 0, 1);
        } else {
            Td200EmbeddedValues::AppendMessage(c, d.MessageTextAddress + d.ViewMessageIndex * 40, 40, 1, 0);
        }
        // The text is still read at an index past the last message and then replaced by this
        // 39-code text.
        if (d.ViewMessageIndex >= d.MessageCount)
            d.LineBuffer = Name(td200::PastLastMessage);
        d.DisplayText = d.LineBuffer;
        return;
    }
    case 2:
        d.DisplayText = Name(c.Plc.PlcRunFlag == 1 ? td200::CpuRun : td200::CpuStop);
        return;
    case 3:
        if (d.ForceBitSelect == 0) {
            d.DisplayText = NameAt(td200::ForceQuestions, d.ForceMenuItem);
        } else if (d.ForceMenuItem == 0 || d.ForceMenuItem == 1) {
            // The display follows forces made elsewhere until the state is being changed.
            if (d.ForceStateEditing == 0) {
                d.ForceStateValue = d.ForceMenuItem == 0
                    ? c.Plc.Forces.InputBit(d.ForceByteNumber, d.ForceBitNumber)
                    : c.Plc.Forces.OutputBit(d.ForceByteNumber, d.ForceBitNumber);
            }
            // For input byte 3 bit 5 the part after the heading begins "I 3.5", followed by the
            // state's name.
            d.DisplayText = Name(td200::ForceBitHead) + (d.ForceMenuItem == 0 ? "I" : "Q")
                + Digits(d.ForceByteNumber, 2, ' ') + "." + Digits(d.ForceBitNumber, 1, ' ')
                + NameAt(td200::ForceStateNames, d.ForceStateValue);
        } else {
            d.DisplayText = Name(td200::UnforceQuestion);
        }
        if (d.ForceBitSelect == 1)
            d.BlinkPhase ^= 1;
        return;
    case 4: {
        const auto& f = d.ClockEditFields;
        // Day, month name and two-digit year, three blanks, then hour, minute and second, each
        // number zero-padded to two places (7 gives "07"); a month outside 1..12 or an unknown
        // weekday leaves its name out.
        d.DisplayText = Digits(f[2], 2) + "-" + NameAt(td200::MonthNames, f[1] - 1) + "-" + Digits(f[0], 2)
            + "   " + Digits(f[3], 2) + ":" + Digits(f[4], 2) + ":" + Digits(f[5], 2)
            + NameAt(td200::WeekdayNames, f[6]) + std::string(11, ' ');
        d.BlinkPhase ^= 1;
        return;
    }
    case 6: {
        const int item = d.SetupItem;
        // Each value is right-aligned in three places with blanks, e.g. address 2 gives "  2".
        if (item == 0)
            d.DisplayText = Name(td200::SetupHeads[0]) + Digits(d.Td200AddressEdit, 3, ' ');
        else if (item == 1)
            d.DisplayText = Name(td200::SetupHeads[1]) + Digits(d.Td200CpuAddressEdit, 3, ' ');
        else if (item == 2)
            d.DisplayText = Name(td200::SetupHeads[2]) + Digits(d.ParameterBlockAddressEdit, 3, ' ');
        else if (item == 3)
            d.DisplayText = Name(td200::SetupHeads[3]) + (d.TransferSpeedEdit == 0 ? " 9.6K" : "19.2K");
        if (d.SetupEditing == 1)
            d.BlinkPhase ^= 1;
        return;
    }
    default:
        // Item 5 has no text of its own: ENTER on it locks the menus again.
        return;
    }
}

void Td200DisplayTick::Messages(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    Td200MessageList& list = d.ActiveMessageList;
    const int length = d.LongMessages == 1 ? 40 : 20;
    // Where message n begins; none for the empty entry 0.
    const auto start
        = [&d, length](int number) { return number > 0 ? d.MessageTextAddress + (number - 1) * length : -1; };

    bool shown = false;
    d.ViewMessageIndex = 0;
    d.ActiveMessageCount = 0;
    // Whether a shown message asks for acknowledgement is found afresh from the values shown
    // this tick, so it never outlives the message.
    d.AckRequired = 0;
    // Between rebuilds the list from the last rebuild is reused, so enable bits the program
    // changes show only after up to UpdatePeriod ticks.
    if (d.UpdateTickCounter >= d.UpdatePeriod) {
        d.UpdateTickCounter = 0;
        list.Clear();
        // Ten enable bytes of eight bits give numbers 1..80, bit 7 first: a first byte of 0xA0
        // enables messages 1 and 3, and bit 7 of the second byte is message 9. The scan does not
        // stop at MessageCount.
        for (int j = 0; j < 10; ++j) {
            const int address = d.MessageEnableAddress + j;
            for (int bit = 7; bit >= 0; --bit) {
                const int number = ++d.ViewMessageIndex;
                if (((c.DataByte(address) >> bit) & 1) == 0)
                    continue;
                if (number != d.AcknowledgedMessage) {
                    // The list is filled in number order with no gaps, ending at the first 0
                    // entry.
                    list.Set(d.ActiveMessageCount++, number);
                } else {
                    // Acknowledged: the message leaves the list and its request is taken back.
                    c.SetByte(address, c.DataByte(address) & ~(1 << bit));
                    d.AcknowledgedMessage = 0;
                    d.AckGiven = 0;
                }
                // Also set for the acknowledged message, so the display does not fall back to the
                // idle text on that tick.
                shown = true;
            }
        }
        // A rebuild ends an acknowledgement, also when the program took the request back
        // itself; otherwise the message's next request would be swallowed.
        d.AcknowledgedMessage = 0;
        d.AckGiven = 0;
    } else {
        shown = list.Get(0) != 0;
    }

    // The message awaiting acknowledgement stays on the display while the list moves around it.
    if (d.HeldMessage != 0) {
        const int p = d.ListPosition;
        const int held = d.HeldMessage;
        // Puts the held message into one of the two shown slots in number order: at position 0
        // with list {5, 7}, held 3 gives {3, 5}, held 6 gives {5, 6}, and a held message equal to
        // the entry at p changes nothing.
        if (list.Get(p) > held) {
            list.Set(p + 1, list.Get(p));
            list.Set(p, held);
        }
        if (list.Get(p) > 0 && list.Get(p) < held)
            list.Set(p + 1, held);
        if (list.Get(p) == 0)
            list.Set(p, held);
        shown = true;
    }

    if (!shown) {
        d.LineBuffer = Name(td200::Idle);
    } else {
        // Half a minute without a key returns to the first message.
        if (d.TickCounter >= 60) {
            d.ListPosition = 0;
            d.UpPressed = 0;
            d.DownPressed = 0;
            ClearMarks(d);
            d.TickCounter = 4;
        }
        // Without a scroll key the view stays on the first message.
        if (d.UpPressed == 0 && d.DownPressed == 0)
            d.ListPosition = 0;

        const int p = d.ListPosition;
        if (length == 20) {
            // The callback runs right after FormatEmbeddedValue has set AckRequired from that
            // field's notation byte, so it records which line's field asks for acknowledgement and
            // where its notation byte is.
            Td200EmbeddedValues::AppendMessage(c, start(list.Get(p)), 20, 1, 0, [&d](int index) {
                if (d.AckRequired == 1) {
                    d.AckOnFirstLine = 1;
                    d.AckOnSecondLine = 0;
                    d.AckNotationAddress = index;
                }
            });
            if (list.Get(p + 1) != 0) {
                Td200EmbeddedValues::AppendMessage(c, start(list.Get(p + 1)), 20, 0, 1, [&d](int index) {
                    if (d.AckRequired == 1) {
                        d.AckOnFirstLine = 0;
                        d.AckOnSecondLine = 1;
                        d.AckNotationAddress = index;
                    }
                });
            } else {
                // With no second message the second line is blank, keeping the text at 40 codes.
                d.LineBuffer += std::string(20, ' ');
            }
        } else {
            Td200EmbeddedValues::AppendMessage(c, start(list.Get(p)), 40, 1, 0, [&d](int index) {
                if (d.AckRequired == 1)
                    d.AckNotationAddress = index;
            });
        }
    }

    const int p = d.ListPosition;
    if (d.AckRequired == 1) {
        // The message ENTER has acknowledged is not held again while it waits for the rebuild
        // that takes it off the list.
        const auto hold = [&d](int number) {
            if (!(d.AckGiven == 1 && number == d.AcknowledgedMessage))
                d.HeldMessage = number;
        };
        if (length == 20) {
            if (d.AckOnSecondLine == 1)
                hold(list.Get(p + 1));
            if (d.AckOnFirstLine == 1)
                hold(list.Get(p));
        } else {
            hold(list.Get(p));
        }
        // Blank every other tick until ENTER acknowledges.
        if (d.AckBlinkPhase == 0 && d.AckGiven == 0) {
            if (length == 20) {
                if (d.AckOnFirstLine == 1)
                    Blank(d.LineBuffer, 0, 19);
                if (d.AckOnSecondLine == 1 && list.Get(p + 1) != 0)
                    Blank(d.LineBuffer, 20, 39);
            } else {
                d.LineBuffer = std::string(40, ' ');
            }
            d.AckBlinkPhase = 1;
        } else {
            d.AckBlinkPhase = 0;
        }
    }

    d.DisplayText = d.LineBuffer;

    if (d.MarksPhase == 0) {
        // The list shows two short messages from p, so more below means an entry at p + 2; a long
        // message shows one, so p + 1.
        if (p > 0 && list.Get(p - 1) != 0)
            d.MoreAboveMark = 1;
        if (list.Get(length == 20 ? p + 2 : p + 1) != 0)
            d.MoreBelowMark = 1;
        if (length == 20) {
            if (d.UpPressed == 1) {
                d.FirstLineCursor = 1;
                d.SecondLineCursor = 0;
            }
            if (d.DownPressed == 1 && list.Get(p + 1) != 0) {
                d.SecondLineCursor = 1;
                d.FirstLineCursor = 0;
            }
        } else if ((d.UpPressed == 1 || d.DownPressed == 1) && list.Get(p + 1) != 0) {
            d.FirstLineCursor = 1;
        }
        // Marks and cursors are shown on one tick and cleared on the next, so they blink.
        d.MarksPhase = 1;
    } else {
        ClearMarks(d);
    }
}

} // namespace quarel::monitor
