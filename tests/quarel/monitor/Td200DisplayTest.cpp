// The TD 200's display, tick by tick: start-up and status texts, the message list with its
// scrolling, marks, acknowledgement and embedded values, and the timing of its resets.
#include "Td200Fixture.h"

using namespace monitortest;

namespace {

const std::string Initializing = "TD 200 RELEASE 1.20 INITIALIZING...     ";
const std::string CpuInStop = "TD 200 RELEASE 1.20 CPU IN STOP         ";
const std::string NeedBlock = "TD 200 RELEASE 1.20 NEED PARAMETER BLOCK";
const std::string Idle = "   SIMATIC TD 200                       ";
const std::string NoResponse = "TD 200 RELEASE 1.20 CPU DOESN'T RESPOND ";
const std::string Blank40(40, ' ');

struct Td200DisplayTest : Td200Test {
    // Ticks until the marks are showing (they blink with every tick); the display text then.
    std::string TickToMarks()
    {
        std::string text = Tick();
        if (d.MarksPhase == 0)
            text = Tick();
        return text;
    }
};

} // namespace

TEST_F(Td200DisplayTest, StartUpTextForFourTicksAfterEveryBlockRead)
{
    Show();
    Enable(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Tick(), Initializing) << i;
    EXPECT_EQ(Tick(), Lines("MESSAGE 01", ""));

    // A key ends it from the next tick on.
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(Tick(), Initializing);
    td.OnKeyF1();
    EXPECT_EQ(Tick(), Lines("MESSAGE 01", ""));
}

TEST_F(Td200DisplayTest, StatusTextsWithoutABlock)
{
    td.ParseTd200ParameterBlock();
    Ready();
    EXPECT_EQ(Tick(), CpuInStop);
    plc->PlcRunFlag = 1;
    EXPECT_EQ(Tick(), NeedBlock);
    plc->PlcRunFlag = 0;
    EXPECT_EQ(Tick(), NeedBlock); // once in RUN since the block read

    td.ParseTd200ParameterBlock();
    Ready();
    EXPECT_EQ(Tick(), CpuInStop);
    td.OnKeyEsc();
    td.OnKeyEsc();
    EXPECT_EQ(Tick(), NeedBlock); // and after an ESC

    // With a block and nothing enabled, in RUN or not.
    Show();
    Ready();
    EXPECT_EQ(Tick(), Idle);
    plc->PlcRunFlag = 1;
    EXPECT_EQ(Tick(), Idle);

    // A CPU address that differs from the setup's covers everything while no menu is chosen.
    cpuAddress = 3;
    EXPECT_EQ(Tick(), NoResponse);
    Enable(1);
    EXPECT_EQ(Tick(), NoResponse);
    d.Td200CpuAddress = 3;
    EXPECT_EQ(Tick(), Lines("MESSAGE 01", ""));
}

TEST_F(Td200DisplayTest, EnabledMessagesScrollWithTheArrows)
{
    Show();
    Enable(3);
    Enable(9);
    Enable(17);
    EXPECT_EQ(V(Enables), 0x20);
    EXPECT_EQ(V(Enables + 1), 0x80);
    EXPECT_EQ(V(Enables + 2), 0x80);
    Ready();
    EXPECT_EQ(TickToMarks(), Lines("MESSAGE 03", "MESSAGE 09"));
    EXPECT_EQ(d.MoreBelowMark, 1);
    EXPECT_EQ(d.MoreAboveMark, 0);
    EXPECT_EQ(d.SecondLineCursor, 0);
    Tick();
    EXPECT_EQ(d.MoreBelowMark, 0); // the marks blink

    // The first DOWN only puts the cursor on line 2.
    td.OnKeyArrowDown();
    EXPECT_EQ(TickToMarks(), Lines("MESSAGE 03", "MESSAGE 09"));
    EXPECT_EQ(d.SecondLineCursor, 1);
    td.OnKeyArrowDown();
    EXPECT_EQ(TickToMarks(), Lines("MESSAGE 09", "MESSAGE 17"));
    EXPECT_EQ(d.MoreAboveMark, 1);
    EXPECT_EQ(d.MoreBelowMark, 0);
    td.OnKeyArrowDown(); // nothing follows the second line
    EXPECT_EQ(Tick(), Lines("MESSAGE 09", "MESSAGE 17"));
    td.OnKeyArrowUp();
    EXPECT_EQ(TickToMarks(), Lines("MESSAGE 09", "MESSAGE 17"));
    EXPECT_EQ(d.FirstLineCursor, 1);
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), Lines("MESSAGE 03", "MESSAGE 09"));

    // The keys' bits go into the block's key byte: UP 8, DOWN 4.
    EXPECT_EQ(V(3), 0x30 | 0x08 | 0x04);
}

TEST_F(Td200DisplayTest, FortyCharacterMessagesFillBothLines)
{
    WriteBlock(0, 0x31);
    WriteMessages(3, 40);
    VText(Texts + 40 + 20, "SECOND HALF");
    td.ParseTd200ParameterBlock();
    Enable(2);
    Enable(3);
    Ready();
    EXPECT_EQ(TickToMarks(), Lines("MESSAGE 02", "SECOND HALF"));
    EXPECT_EQ(d.MoreBelowMark, 1);
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(), Lines("MESSAGE 03", ""));
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick(), Lines("MESSAGE 02", "SECOND HALF"));
}

TEST_F(Td200DisplayTest, TheUpdatePeriodSpacesTheListRebuilds)
{
    WriteBlock(0, 0x30, 0x05);
    WriteMessages();
    td.ParseTd200ParameterBlock();
    Ready();
    EXPECT_EQ(Tick(), Idle);
    Enable(2);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Tick(), Idle) << i;
    EXPECT_EQ(Tick(), Lines("MESSAGE 02", ""));
    Enable(2, false);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Tick(), Lines("MESSAGE 02", "")) << i;
    EXPECT_EQ(Tick(), Idle);

    // Messages 1 to 80 are listed whatever the count says.
    Enable(75);
    Tick(5);
    EXPECT_EQ(d.ActiveMessageList.Get(0), 75);
}

TEST_F(Td200DisplayTest, WithoutAKeyTheListReturnsToItsStartAndTheMenusClose)
{
    Show();
    Enable(3);
    Enable(9);
    Enable(17);
    Ready();
    Tick();
    td.OnKeyArrowDown();
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick(56), Lines("MESSAGE 09", "MESSAGE 17"));
    EXPECT_EQ(Tick(), Lines("MESSAGE 03", "MESSAGE 09"));

    td.OnKeyEsc();
    const std::string menu = "MENU:               VIEW MESSAGES       ";
    EXPECT_EQ(Tick(120), menu);
    EXPECT_EQ(Tick(), Lines("MESSAGE 03", "MESSAGE 09"));
    EXPECT_EQ(d.MenuOpen, 0);
}

TEST_F(Td200DisplayTest, EmbeddedValuesFollowMemoryAndEditableOnesAreWrittenBack)
{
    Show();
    // Message 4: "LEVEL" and a WORD field at places 8-11 with one decimal, editable.
    const int m4 = Texts + 3 * 20;
    VText(m4, "LEVEL               ");
    V(m4 + 8, 0x10);
    V(m4 + 9, 0x31);
    V(m4 + 10, 0x01);
    V(m4 + 11, 0x00);
    Enable(4);
    Ready();
    EXPECT_EQ(Tick(), Lines("LEVEL   25.6", ""));
    V(m4 + 11, 0x01);
    EXPECT_EQ(Tick(), Lines("LEVEL   25.7", ""));

    // ENTER starts editing; UP steps the copy; ENTER writes it back and marks the field.
    td.OnKeyEnter();
    Tick();
    td.OnKeyArrowUp();
    td.OnKeyArrowUp(); // two presses between ticks count once
    EXPECT_EQ(Tick(), Lines("LEVEL   25.8", ""));
    V(m4 + 11, 0x50); // the program's value does not show while editing
    EXPECT_EQ(Tick(), Lines("LEVEL   25.8", ""));
    td.OnKeyEnter();
    // The tick that writes the value back still shows what memory held before.
    EXPECT_EQ(Tick(), Lines("LEVEL   33.6", ""));
    EXPECT_EQ(Tick(), Lines("LEVEL   25.8", ""));
    EXPECT_EQ(V(m4 + 10), 0x01);
    EXPECT_EQ(V(m4 + 11), 0x02);
    EXPECT_EQ(V(m4 + 8), 0x14);
    EXPECT_EQ(V(3) & 0x02, 0x02); // ENTER's key bit
}

TEST_F(Td200DisplayTest, ValueEditingWrapsAndClampsAsItsTypeSays)
{
    Show();
    const int m1 = Texts;
    const auto field = [&](int type, int value) {
        VText(m1, std::string(20, ' '));
        V(m1 + 0, 0x10);
        V(m1 + 1, type << 4);
        V(m1 + 2, value >> 8);
        V(m1 + 3, value & 0xFF);
    };
    Enable(1);
    Ready();

    field(3, 0); // WORD 0: DOWN stays at 0
    td.OnKeyEnter();
    Tick();
    td.OnKeyArrowDown();
    EXPECT_EQ(Tick().substr(0, 4), "   0");
    td.OnKeyEnter();
    Tick();
    EXPECT_EQ(V(m1 + 3), 0);

    field(3, 65535); // WORD 65535 + UP shows 65536 and writes 0
    td.OnKeyEnter();
    Tick();
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick().substr(0, 4), "5536"); // the field's first digit falls before place 0
    td.OnKeyEnter();
    Tick();
    EXPECT_EQ(V(m1 + 2), 0);
    EXPECT_EQ(V(m1 + 3), 0);

    field(1, 32767); // INT 32767 + UP shows -32768 and writes 16#8000
    td.OnKeyEnter();
    Tick();
    td.OnKeyArrowUp();
    EXPECT_EQ(Tick().substr(0, 4), "2768");
    td.OnKeyEnter();
    Tick();
    EXPECT_EQ(V(m1 + 2), 0x80);
    EXPECT_EQ(V(m1 + 3), 0x00);

    // A value without the editable bit is never written.
    field(1, 5);
    V(m1, 0x00);
    td.OnKeyEnter();
    Tick();
    td.OnKeyArrowUp();
    Tick();
    td.OnKeyEnter();
    Tick();
    EXPECT_EQ(V(m1 + 3), 5);
    EXPECT_EQ(V(m1), 0x00);
}

TEST_F(Td200DisplayTest, OnlyTheFirstEditableValueTakesTheCopyAndTheWriteBack)
{
    Show();
    const int m1 = Texts;
    VText(m1, std::string(20, ' '));
    for (int at : { 0, 8 }) {
        V(m1 + at, 0x10);
        V(m1 + at + 1, 0x30);
        V(m1 + at + 2, 0);
        V(m1 + at + 3, at == 0 ? 7 : 40);
    }
    Enable(1);
    Ready();
    EXPECT_EQ(Tick(), Lines("   7      40", ""));
    td.OnKeyEnter();
    EXPECT_EQ(Tick(), Lines("   7       7", ""));
    td.OnKeyEnter();
    Tick();
    EXPECT_EQ(V(m1 + 3), 7);
    EXPECT_EQ(V(m1 + 11), 40);
    EXPECT_EQ(V(m1 + 8), 0x10);
}

TEST_F(Td200DisplayTest, AMessageAskingForAcknowledgementBlinksUntilEnter)
{
    WriteBlock(0, 0x30, 0x05); // rebuilt every fifth tick
    WriteMessages();
    td.ParseTd200ParameterBlock();
    const int m5 = Texts + 4 * 20;
    VText(m5, "ALARM 5             ");
    V(m5 + 15, 0x01);
    V(m5 + 16, 0x10);
    V(m5 + 17, 0);
    V(m5 + 18, 42);
    Enable(5);
    Enable(6);
    Ready();
    const std::string alarm = Lines("ALARM 5          42", "MESSAGE 06");
    const std::string blinking = Lines("", "MESSAGE 06");
    EXPECT_EQ(Tick(), blinking);
    EXPECT_EQ(Tick(), alarm);
    EXPECT_EQ(Tick(), blinking);
    EXPECT_EQ(d.HeldMessage, 5);

    // ENTER acknowledges at once and the blinking stops...
    td.OnKeyEnter();
    EXPECT_EQ(V(m5 + 15), 0x03);
    EXPECT_EQ(V(3) & 0x02, 0x02);
    EXPECT_EQ(Tick(), alarm);
    EXPECT_EQ(Tick(), alarm);
    EXPECT_TRUE(Enabled(5));
    // ...and the next rebuild takes the request back: the message leaves for good.
    EXPECT_EQ(Tick(), Lines("MESSAGE 06", ""));
    EXPECT_FALSE(Enabled(5));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Tick(), Lines("MESSAGE 06", "")) << i;

    // Asked for again, it shows again.
    Enable(5);
    Tick(5);
    EXPECT_EQ(d.HeldMessage, 5);
    EXPECT_EQ(d.ActiveMessageList.Get(0), 5);
}

TEST_F(Td200DisplayTest, AHeldMessageStaysWhileTheListChangesAroundIt)
{
    Show();
    const int m2 = Texts + 20;
    V(m2 + 12, 0x01);
    V(m2 + 13, 0x00);
    Enable(2);
    Enable(7);
    Ready();
    Tick();
    EXPECT_EQ(d.HeldMessage, 2);
    // The program takes its request back: the message stays until acknowledged.
    Enable(2, false);
    Tick();
    EXPECT_EQ(d.ActiveMessageList.Get(0), 2);
    EXPECT_EQ(d.ActiveMessageList.Get(1), 7);
    td.OnKeyEnter();
    Tick();
    EXPECT_EQ(Tick(), Lines("MESSAGE 07", ""));
    // Asked for again after that, it is not swallowed.
    Enable(2);
    Tick();
    EXPECT_EQ(d.ActiveMessageList.Get(0), 2);

    // A held message at the list's last place writes nowhere past it.
    d.UpdatePeriod = 15;
    d.ActiveMessageList.Set(79, 12);
    d.HeldMessage = 9;
    d.ListPosition = 79;
    d.UpPressed = 1;
    Tick();
    EXPECT_EQ(d.ActiveMessageList.Get(79), 9);
}

TEST_F(Td200DisplayTest, AMessageWhoseBytesRunPastTheVAreaShowsBlanks)
{
    WriteBlock();
    V(6, 10230 >> 8);
    V(7, 10230 & 0xFF);
    plc->CpuType = 224;
    VText(10230, "EDGE");
    td.ParseTd200ParameterBlock();
    Enable(1);
    Ready();
    EXPECT_EQ(Tick(), Lines("EDGE", ""));
}

TEST_F(Td200DisplayTest, ShiftBlinksAnSInTheLastPlace)
{
    Show();
    Enable(1);
    Ready();
    td.OnKeyShift();
    std::string shifted = Lines("MESSAGE 01", "");
    shifted[39] = 'S';
    EXPECT_EQ(Tick(), shifted);
    EXPECT_EQ(Tick(), Lines("MESSAGE 01", ""));
    EXPECT_EQ(Tick(), shifted);
    td.OnKeyArrowUp(); // disarms it
    EXPECT_EQ(Tick(), Lines("MESSAGE 01", ""));
    EXPECT_EQ(Tick(), Lines("MESSAGE 01", ""));
}
