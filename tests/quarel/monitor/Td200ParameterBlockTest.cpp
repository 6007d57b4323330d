// Where the TD 200 finds its parameter block and which of its fields it takes.
#include "Td200Fixture.h"

#include "quarel/monitor/core/Td200ParameterBlock.h"

using namespace monitortest;

using Td200ParameterBlockTest = Td200Test;

// The key byte sits three bytes into the block, so a block found at VB0 gives 3 and one at VB100
// gives 103.
TEST_F(Td200ParameterBlockTest, TheBlockStandsAtItsAddressOrWhereTheWordThereSends)
{
    WriteBlock(0);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.BlockFound, 1);
    EXPECT_EQ(d.KeyByteAddress, 3);

    ClearV();
    // Display flags 0x03 give an update period of 3, and menu flags 0x21 turn on the clock menu
    // and long messages.
    WriteBlock(100, 0x21, 0x03);
    d.ParameterBlockAddress = 100;
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.BlockFound, 1);
    EXPECT_EQ(d.KeyByteAddress, 103);
    EXPECT_EQ(d.UpdatePeriod, 3);
    EXPECT_EQ(d.TimeSetEnabled, 1);
    EXPECT_EQ(d.LongMessages, 1);
    EXPECT_EQ(d.ParameterBlockAddressEdit, 100);

    // A pointer in the word at the address.
    d.ParameterBlockAddress = 0;
    // With ParameterBlockAddress 0 and no "TD" at VB0, the word VB0 = 100 is followed to the block
    // still written at VB100.
    V(0, 0);
    V(1, 100);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.KeyByteAddress, 103);
    // Only the pointer byte changes, so a block written at VB200 is found through the same word.
    V(1, 200);
    WriteBlock(200);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.KeyByteAddress, 203);
}

TEST_F(Td200ParameterBlockTest, NoBlockLeavesEveryValueZeroButTheKeyByte)
{
    WriteBlock(300);
    V(0, 300 >> 8);
    V(1, 300 & 0xFF);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.KeyByteAddress, 303);
    EXPECT_EQ(d.MessageCount, 20);

    // A pointer of 1000 or more finds nothing; neither does one to other bytes.
    WriteBlock(1000);
    V(0, 1000 >> 8);
    V(1, 1000 & 0xFF);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.BlockFound, 0);
    EXPECT_EQ(d.MessageCount, 0);
    EXPECT_EQ(d.MessageTextAddress, 0);
    EXPECT_EQ(d.KeyByteAddress, 303);
    // The word now points to VB16, where the fixture has written no "TD", so no block is found.
    V(1, 0x10);
    V(0, 0);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.BlockFound, 0);

    // A block address at the top of the V area reads nothing beyond it.
    d.ParameterBlockAddress = 10239;
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.BlockFound, 0);
}

TEST_F(Td200ParameterBlockTest, FieldsOutOfTheirRangesAreTakenAsZero)
{
    const struct {
        int Cpu;
        int Offset;
        int Value; // a byte, or a word for offsets 6, 8, 10
        int Taken; // what the field holds afterwards
    } cases[] = {
        { 214, 4, 80, 80 },
        { 214, 4, 81, 0 },
        { 212, 5, 15, 15 },
        { 212, 5, 16, 0 },
        { 214, 5, 16, 16 },
        { 214, 5, 31, 31 },
        { 226, 5, 32, 0 },
        { 214, 6, 4095, 4095 },
        { 214, 6, 4096, 0 },
        { 215, 6, 4096, 4096 },
        { 216, 6, 5119, 5119 },
        { 0, 6, 5120, 0 },
        { 224, 6, 4096, 4096 },
        { 226, 6, 10239, 10239 },
        { 227, 6, 10240, 0 },
        { 212, 6, 1024, 0 },
        { 221, 6, 2048, 0 },
        { 222, 8, 2047, 2047 },
        { 222, 8, 2048, 0 },
        { 214, 8, 4096, 0 },
        { 214, 10, 9999, 9999 },
        { 214, 10, 10000, 0 },
    };
    for (const auto& c : cases) {
        ClearV();
        plc->CpuType = c.Cpu;
        // Menu flags 0x40 are the ones under which FlagsAndThePassword finds the password read, so
        // the offset-10 cases have a password to take.
        WriteBlock(0, 0x40);
        // Word fields go high byte first: 4096 is written as 0x10 at the offset and 0x00 after it,
        // which is over CPU 214's limit of 4095 and so is taken as 0.
        if (c.Offset >= 6) {
            V(c.Offset, c.Value >> 8);
            V(c.Offset + 1, c.Value & 0xFF);
        } else {
            V(c.Offset, c.Value);
        }
        td.ParseTd200ParameterBlock();
        const Td200DisplayState& s = d;
        const int field = c.Offset == 4 ? s.MessageCount
            : c.Offset == 5             ? s.FunctionKeyByte
            : c.Offset == 6             ? s.MessageTextAddress
            : c.Offset == 8             ? s.MessageEnableAddress
                                        : s.Password;
        EXPECT_EQ(field, c.Taken) << "CPU " << c.Cpu << " offset " << c.Offset << " value " << c.Value;
    }
}

TEST_F(Td200ParameterBlockTest, FlagsAndThePassword)
{
    // Display flags 0x8F give character set 1 and an update period of 15 from the low nibble. The
    // password is 0x1234, taken from VB10 and VB11.
    WriteBlock(0, 0x40, 0x8F);
    V(10, 0x12);
    V(11, 0x34);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.CharacterSet, 1);
    EXPECT_EQ(d.UpdatePeriod, 15);
    EXPECT_EQ(d.PasswordEnabled, 1);
    EXPECT_EQ(d.PasswordLock, 1);
    EXPECT_EQ(d.Password, 0x1234);

    // VB10 and VB11 still hold 0x12 and 0x34, yet the password reads 0 because these flags do not
    // enable it.
    WriteBlock(0, 0x30, 0x70);
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.CharacterSet, 0);
    EXPECT_EQ(d.UpdatePeriod, 0);
    EXPECT_EQ(d.PasswordEnabled, 0);
    EXPECT_EQ(d.PasswordLock, 0);
    EXPECT_EQ(d.Password, 0);
    EXPECT_EQ(d.ForceEnabled, 1);
    EXPECT_EQ(d.TimeSetEnabled, 1);
}

TEST_F(Td200ParameterBlockTest, ReadingStartsTheDisplayAgainAndKeepsTheSetup)
{
    Show();
    Ready();
    d.MenuOpen = 1;
    d.MenuItem = 3;
    d.ForceStateEditing = 1;
    d.ClockEditFields = { 26, 4, 5, 6, 7, 8, 2 };
    d.Td200CpuAddress = 5;
    d.Td200CpuAddressEdit = 9;
    d.TransferSpeed = 1;
    d.ActiveMessageList.Set(0, 7);
    // Reading the block restarts the display and menu. Field 5 of the clock edit (8) goes to 0,
    // and the CPU address edit is reloaded from Td200CpuAddress (9 becomes 5). The force editing
    // and the active message list survive.
    td.ParseTd200ParameterBlock();
    EXPECT_EQ(d.TickCounter, 0);
    EXPECT_EQ(d.MenuOpen, 0);
    EXPECT_EQ(d.MenuItem, 0);
    EXPECT_EQ(d.DisplayText, "");
    EXPECT_EQ(d.ForceStateEditing, 1);
    EXPECT_EQ(d.ClockEditFields, (std::array<int, 7> { 26, 4, 5, 6, 7, 0, 2 }));
    EXPECT_EQ(d.Td200CpuAddressEdit, 5);
    EXPECT_EQ(d.TransferSpeedEdit, 1);
    EXPECT_EQ(d.ActiveMessageList.Get(0), 7);
    EXPECT_EQ(Tick(), "TD 200 RELEASE 1.20 INITIALIZING...     ");
}
