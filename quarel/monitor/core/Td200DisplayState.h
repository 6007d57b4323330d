#pragma once
// Everything the simulated TD 200 keeps: the values read from the parameter block in V memory,
// the display text, the menus, the password entry, the force and clock and setup functions, the
// message list and the state of acknowledgements and embedded values. One record, changed only
// by the block read, the display tick, the keys and the painter.

#include <array>
#include <string>

namespace quarel::monitor {

// The enabled messages by number (1..80), 0 after the last. Entries outside 0..79 read 0 and
// take no writes.
class Td200MessageList {
public:
    static constexpr int Size = 80;

    int Get(int index) const
    {
        return index >= 0 && index < Size ? entries_[static_cast<std::size_t>(index)] : 0;
    }
    void Set(int index, int number)
    {
        if (index >= 0 && index < Size)
            entries_[static_cast<std::size_t>(index)] = number;
    }
    void Clear() { entries_.fill(0); }

private:
    std::array<int, Size> entries_ {};
};

struct Td200DisplayState {
    // ---- Read from the parameter block (all 0 when none was found)
    int BlockFound = 0;
    int CharacterSet = 0;
    int UpdatePeriod = 0; // in display ticks
    int PasswordEnabled = 0;
    int TimeSetEnabled = 0;
    int ForceEnabled = 0;
    int LongMessages = 0; // 40-character messages
    int MessageCount = 0;
    int FunctionKeyByte = 0; // MB number of the function keys
    int MessageTextAddress = 0;
    int MessageEnableAddress = 0;
    int Password = 0;
    // The block's MenuFlags byte, where UP, DOWN and ENTER set their bits; kept from the last
    // block found.
    int KeyByteAddress = 0;
    // Setup item: where the block is looked for, V0..V999.
    int ParameterBlockAddress = 0;

    // ---- Display and timing. Texts hold display codes, one byte each, 0 included.
    std::string DisplayText;
    std::string LineBuffer;
    int TextRepaintOnly = 0;
    int TickCounter = 0;
    int HasRun = 0;
    int BlinkPhase = 0;

    // ---- Keys and menus
    int ShiftArmed = 0;
    int ShiftBlinkPhase = 0;
    int MenuOpen = 0;
    int MenuItem = 0; // 1 view messages, 2 CPU mode, 3 force, 4 date and time, 5 cancel password, 6 setup
    int MenuEntered = 0;
    int UpPressed = 0;
    int DownPressed = 0;

    // ---- Password
    int PasswordLock = 0;
    std::array<int, 4> PasswordDigits {};
    int PasswordDigitIndex = 0;

    // ---- Force menu
    int ForceMenuItem = 0; // 0 inputs, 1 outputs, 2 unforce all
    int ForceBitSelect = 0;
    int ForceStateEditing = 0;
    int ForceByteNumber = 0;
    int ForceBitNumber = 0;
    int ForceStateValue = 0;

    // ---- Date and time: year, month, day, hour, minute, second, weekday
    std::array<int, 7> ClockEditFields {};
    int ClockField = 0; // 0 none; 1 day, 2 month, 3 year, 4 hour, 5 minute, 6 second, 7 weekday

    // ---- Setup
    int SetupItem = 0; // 0 TD 200 address, 1 CPU address, 2 parameter block, 3 speed
    int SetupEditing = 0;
    int Td200Address = 1;
    int Td200AddressEdit = 1;
    int Td200CpuAddress = 2;
    int Td200CpuAddressEdit = 2;
    int ParameterBlockAddressEdit = 0;
    int TransferSpeed = 0; // 0 9.6 kbit/s, 1 19.2 kbit/s
    int TransferSpeedEdit = 0;
    int SetupChanged = 0;

    // ---- Messages
    Td200MessageList ActiveMessageList;
    int ActiveMessageCount = 0;
    int ListPosition = 0;
    int ViewMessageIndex = 0;
    int UpdateTickCounter = 0;
    int MarksPhase = 0;
    int MoreAboveMark = 0;
    int MoreBelowMark = 0;
    int FirstLineCursor = 0;
    int SecondLineCursor = 0;

    // ---- Acknowledgement and embedded values
    int EmbeddedValueFound = 0;
    int AckRequired = 0;
    int AckNotationAddress = 0;
    int AckOnFirstLine = 0;
    int AckOnSecondLine = 0;
    int SecondLineAckSelected = 0;
    int HeldMessage = 0;
    int AckGiven = 0;
    int AcknowledgedMessage = 0;
    int AckBlinkPhase = 0;
    int OverlayFirstLine = 0;
    int OverlaySecondLine = 0;
    int ValueEditMode = 0;
    int ValueEditModeBefore = 0;
    int ValueStepUp = 0;
    int ValueStepDown = 0;
    int EditedValue = 0;
    // The formatted embedded values of the message being built, by message position; a field
    // that starts at position 39 reaches 44.
    static constexpr int OverlaySize = 48;
    std::array<char, OverlaySize> OverlayBuffer = BlankOverlay();

    static constexpr std::array<char, OverlaySize> BlankOverlay()
    {
        std::array<char, OverlaySize> blank {};
        blank.fill(' ');
        return blank;
    }
};

} // namespace quarel::monitor
