// The TD 200's keys: function keys, the menu list, and its functions (CPU mode, forcing, date
// and time, password, setup), each checked on the 40 characters the display shows.
#include "Td200Fixture.h"

using namespace monitortest;

namespace {

struct Td200MenuTest : Td200Test {
    // Opens the menu list from the idle display and moves to `item`.
    std::string OpenMenuAt(int item)
    {
        td.OnKeyEsc();
        while (d.MenuItem != item)
            td.OnKeyArrowDown();
        return Tick();
    }
    void Press(void (Td200Model::*key)(), int times = 1)
    {
        for (int i = 0; i < times; ++i)
            (td.*key)();
    }
};

std::string Menu(const std::string& item)
{
    std::string text = "MENU:               " + item;
    text.resize(40, ' ');
    return text;
}

} // namespace

TEST_F(Td200MenuTest, FunctionKeysSetMarkerBitsAndShiftMovesThemUp)
{
    Show();
    V(5, 7); // MB7
    td.ParseTd200ParameterBlock();
    td.OnKeyShift();
    td.OnKeyF2();
    EXPECT_EQ(plc->MarkerBits.Get(7, 5), 1);
    td.OnKeyF2();
    EXPECT_EQ(plc->MarkerBits.Get(7, 1), 1);
    td.OnKeyF4();
    EXPECT_EQ(plc->MarkerBits.Get(7, 3), 1);
    td.OnKeyShift();
    td.OnKeyArrowUp(); // disarms SHIFT without an M bit
    td.OnKeyF1();
    EXPECT_EQ(plc->MarkerBits.Pack(7), 0x2B);

    // Without a block: MB0, and the key bits go to VB0 until a block has been found.
    ClearV();
    plc->MarkerBits.Explode(7, 0);
    Td200Model fresh(*plc, [] { return 2; });
    fresh.ParseTd200ParameterBlock();
    fresh.OnKeyF1();
    fresh.OnKeyArrowUp();
    fresh.OnKeyArrowDown();
    fresh.OnKeyEnter();
    EXPECT_EQ(plc->MarkerBits.Get(0, 0), 1);
    EXPECT_EQ(V(0), 0x08 | 0x04 | 0x02);
}

TEST_F(Td200MenuTest, TheListSkipsItemsTheBlockDoesNotOffer)
{
    Show(0x30);
    Ready();
    EXPECT_EQ(OpenMenuAt(1), Menu("VIEW MESSAGES"));
    const std::vector<std::string> down { "TO SHOW STATE CPU", "FORCE ENT/EXI", "ADJUST DATE AND TIME",
        "TD 200 SETUP", "VIEW MESSAGES" };
    for (const std::string& item : down) {
        td.OnKeyArrowDown();
        EXPECT_EQ(Tick(), Menu(item));
    }
    // Nor does ENTER or DOWN set key bits while the list is open; UP always does.
    EXPECT_EQ(V(3), 0x30);
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), Menu("TD 200 SETUP"));
    EXPECT_EQ(V(3), 0x38);

    // Without the force menu: 2 goes to 4 and back; with nothing offered 2 goes to 6.
    Show(0x20);
    Ready();
    OpenMenuAt(2);
    td.OnKeyArrowDown();
    EXPECT_EQ(d.MenuItem, 4);
    td.OnKeyArrowUp();
    EXPECT_EQ(d.MenuItem, 2);
    Show(0x00);
    Ready();
    OpenMenuAt(2);
    td.OnKeyArrowDown();
    EXPECT_EQ(d.MenuItem, 6);

    // ESC closes the list at item 1 and moves it from item 6 back to item 1.
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), Menu("VIEW MESSAGES"));
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), "   SIMATIC TD 200                       ");
}

TEST_F(Td200MenuTest, ViewMessagesWalksEveryMessageUpToFin)
{
    Show();
    V(4, 3);
    td.ParseTd200ParameterBlock();
    Ready();
    OpenMenuAt(1);
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), Lines("", "MESSAGE 01"));
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), Lines("", "MESSAGE 02"));
    Press(&Td200Model::OnKeyArrowDown, 2);
    EXPECT_EQ(Tick(), "                    FIN                 ");
    td.OnKeyArrowDown();
    EXPECT_EQ(d.ViewMessageIndex, 3);
    Press(&Td200Model::OnKeyArrowUp, 5);
    EXPECT_EQ(Tick(), Lines("", "MESSAGE 01"));
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), "   SIMATIC TD 200                       ");
    // The list reached round its end opens on the first message as well.
    td.OnKeyEsc();
    td.OnKeyArrowUp();
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), Menu("VIEW MESSAGES"));
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), Lines("", "MESSAGE 01"));
    td.OnKeyEsc();

    // Without a block the function shows FIN alone.
    ClearV();
    td.ParseTd200ParameterBlock();
    Ready();
    OpenMenuAt(1);
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "FIN                                     ");
}

TEST_F(Td200MenuTest, CpuModeFollowsThePlc)
{
    Show();
    Ready();
    OpenMenuAt(2);
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "MODO CPU - STOP     PRESS ESC           ");
    plc->PlcRunFlag = 1;
    EXPECT_EQ(Tick(), "MODO CPU - RUN      PRESS ESC           ");
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), "   SIMATIC TD 200                       ");
}

TEST_F(Td200MenuTest, ForcingInputsAndOutputsBitByBit)
{
    Show();
    Ready();
    OpenMenuAt(3);
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "MENU FORCE:         FORCE ENTRANCES?    ");
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), "MENU FORCE:         FORCE EXITS?        ");
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), "MENU FORCE:         DESELECTEC ALL E/E? ");
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), "MENU FORCE:         FORCE ENTRANCES?    ");

    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 0.0NO FORCE            ");
    Press(&Td200Model::OnKeyArrowUp, 3);
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 0.3NO FORCE            ");
    // Set elsewhere (the status table), the display follows.
    plc->Forces.SetInputBit(0, 3, ForceTable::ForcedOff);
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 0.3FORCE OFF           ");
    td.OnKeyEnter();
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 0.3NO FORCE            ");
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 0.3FORCE ON            ");
    EXPECT_EQ(plc->Forces.InputBit(0, 3), ForceTable::ForcedOff);
    td.OnKeyEnter();
    EXPECT_EQ(plc->Forces.InputBit(0, 3), ForceTable::ForcedOn);

    // The bit walks through I0.0-I7.7 with wrap-around both ways.
    Press(&Td200Model::OnKeyArrowUp, 4);
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 0.7NO FORCE            ");
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 1.0NO FORCE            ");
    Press(&Td200Model::OnKeyArrowDown, 9);
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 7.7NO FORCE            ");
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), "MENU FORZAR:   I 0.0NO FORCE            ");

    // ESC steps back to the questions; outputs go to the output states.
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), "MENU FORCE:         FORCE ENTRANCES?    ");
    td.OnKeyArrowDown();
    td.OnKeyEnter();
    td.OnKeyArrowUp();
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 2);
    EXPECT_EQ(Tick(), "MENU FORZAR:   Q 0.1FORCE OFF           ");
    td.OnKeyEnter();
    EXPECT_EQ(plc->Forces.OutputBit(0, 1), ForceTable::ForcedOff);
}

TEST_F(Td200MenuTest, UnforceAllReachesBytesZeroToSevenOnly)
{
    Show();
    Ready();
    plc->Forces.SetInputBit(7, 7, ForceTable::ForcedOn);
    plc->Forces.SetOutputBit(0, 0, ForceTable::ForcedOff);
    plc->Forces.SetInputBit(8, 0, ForceTable::ForcedOn);
    plc->Forces.SetOutputBit(15, 7, ForceTable::ForcedOn);
    plc->Forces.Set(ForcedArea::VB, 10, { 1, 5 });
    OpenMenuAt(3);
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 1);
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "DESELECT ENT/EXI PRESS ENTER O ESC      ");
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "MENU FORCE:         FORCE ENTRANCES?    ");
    EXPECT_EQ(plc->Forces.InputBit(7, 7), ForceTable::NotForced);
    EXPECT_EQ(plc->Forces.OutputBit(0, 0), ForceTable::NotForced);
    EXPECT_EQ(plc->Forces.InputBit(8, 0), ForceTable::ForcedOn);
    EXPECT_EQ(plc->Forces.OutputBit(15, 7), ForceTable::ForcedOn);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 10).Forced, 1);
    // The next bit chosen opens straight in state editing.
    td.OnKeyEnter();
    EXPECT_EQ(d.ForceStateEditing, 1);
}

TEST_F(Td200MenuTest, SettingTheClockFieldByField)
{
    Show();
    Ready();
    const int clock[8] = { 26, 4, 2, 13, 45, 30, 30, 4 };
    for (int i = 0; i < 8; ++i)
        plc->CpuClock.Set(i, clock[i]);
    OpenMenuAt(4);
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "02-APR-26   13:45:30THURSDAY            ");
    EXPECT_EQ(d.ClockField, 1);
    EXPECT_EQ(d.BlinkPhase, 1);
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), "03-APR-26   13:45:30THURSDAY            ");
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 8);
    EXPECT_EQ(Tick(), "03-DEC-26   13:45:30THURSDAY            ");
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), "03-JAN-26   13:45:30THURSDAY            ");
    td.OnKeyArrowDown();
    td.OnKeyArrowDown();
    td.OnKeyArrowDown(); // SET is September
    EXPECT_EQ(Tick(), "03-OCT-26   13:45:30THURSDAY            ");
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), "03-SET-26   13:45:30THURSDAY            ");
    Press(&Td200Model::OnKeyEnter, 4); // to the second
    td.OnKeyArrowDown();
    Press(&Td200Model::OnKeyEnter, 1); // to the weekday
    td.OnKeyArrowUp();
    Press(&Td200Model::OnKeyArrowUp, 2);
    EXPECT_EQ(Tick(), "03-SET-26   13:45:29SUNDAY              ");
    // The seventh ENTER after opening writes the clock and returns to the idle display.
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "   SIMATIC TD 200                       ");
    const int written[8] = { 26, 9, 3, 13, 45, 29, 30, 0 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(plc->CpuClock.Get(i), written[i]) << i;
}

TEST_F(Td200MenuTest, ThePasswordGuardsTheMenus)
{
    Show(0x70);
    V(10, 0);
    V(11, 42);
    td.ParseTd200ParameterBlock();
    Enable(1);
    Ready();
    EXPECT_EQ(Tick(), Lines("MESSAGE 01", "")); // the idle display
    // ENTER on the idle display advances the hidden password entry.
    td.OnKeyEnter();
    EXPECT_EQ(d.PasswordDigitIndex, 1);
    // ESC opens the entry at its first digit.
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), "INDICATE PASSWORD   PASSWORD        0***");
    EXPECT_EQ(d.BlinkPhase, 1);
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), "INDICATE PASSWORD   PASSWORD        9***");
    td.OnKeyArrowUp();
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "INDICATE PASSWORD   PASSWORD        *0**");
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 4);
    EXPECT_EQ(Tick(), "INDICATE PASSWORD   PASSWORD        **4*");
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 2);
    EXPECT_EQ(Tick(), "INDICATE PASSWORD   PASSWORD        ***2");
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), Menu("VIEW MESSAGES"));
    // Reached this way too, VIEW MESSAGES opens on the first message.
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), Lines("", "MESSAGE 01"));
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), Lines("", "MESSAGE 02"));
    td.OnKeyEsc();
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), Menu("VIEW MESSAGES"));

    // CANCEL PASSWORD locks the menus again; ESC then opens the entry.
    td.OnKeyArrowUp();
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), Menu("CANCEL PASSWORD"));
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "TD 200 RELEASE 1.20 CPU IN STOP         ");
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), "INDICATE PASSWORD   PASSWORD        0***");

    // A wrong password stays until ESC; the digits cannot change meanwhile.
    Press(&Td200Model::OnKeyEnter, 4);
    EXPECT_EQ(Tick(), "ERRONEOUS PASSWORD  PRESS   ESC         ");
    td.OnKeyArrowUp();
    td.OnKeyArrowDown();
    EXPECT_EQ(d.PasswordDigits, (std::array<int, 4> {}));
    td.OnKeyEsc();
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), "INDICATE PASSWORD   PASSWORD        0***");
}

TEST_F(Td200MenuTest, SetupValuesStopAtTheirLimitsAndAChangeRereadsTheBlock)
{
    Show();
    WriteBlock(100);
    Ready();
    OpenMenuAt(6);
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), "MENU SETUP:         ADDRESS TD 200     1");
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowDown, 3);
    EXPECT_EQ(Tick(), "MENU SETUP:         ADDRESS TD 200     0");
    EXPECT_EQ(d.BlinkPhase, 1);
    td.OnKeyEsc(); // the change ends unstored, its value still shown
    EXPECT_EQ(Tick(), "MENU SETUP:         ADDRESS TD 200     0");
    EXPECT_EQ(d.Td200Address, 1);

    td.OnKeyArrowDown();
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 200);
    EXPECT_EQ(Tick(), "MENU SETUP:         ADDRESS CPU      126");
    td.OnKeyEnter();
    td.OnKeyArrowDown();
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 1200);
    EXPECT_EQ(Tick(), "MENU SETUP:         PARAMETER BLOCK  999");
    Press(&Td200Model::OnKeyArrowDown, 899);
    td.OnKeyEnter();
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), "MENU SETUP:         SPE. TRANS.     9.6K");
    td.OnKeyEnter();
    Press(&Td200Model::OnKeyArrowUp, 2);
    EXPECT_EQ(Tick(), "MENU SETUP:         SPE. TRANS.    19.2K");
    td.OnKeyEnter();
    EXPECT_EQ(d.Td200CpuAddress, 126);
    EXPECT_EQ(d.ParameterBlockAddress, 100);
    EXPECT_EQ(d.TransferSpeed, 1);
    EXPECT_EQ(d.SetupChanged, 1);

    // ESC leaves the function and reads the block again, now from VB100.
    td.OnKeyEsc();
    EXPECT_EQ(d.KeyByteAddress, 103);
    EXPECT_EQ(d.Td200CpuAddressEdit, 126);
    EXPECT_EQ(Tick(), "TD 200 RELEASE 1.20 INITIALIZING...     ");
    Tick(3);
    EXPECT_EQ(Tick(), "TD 200 RELEASE 1.20 CPU DOESN'T RESPOND ");
}
