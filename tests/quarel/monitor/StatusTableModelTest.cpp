// The status table's handlers and its tick, driven as the window drives them: typing into the
// rows, the view's requests, and ticks.
#include "StatusFakes.h"

#include "quarel/engine/state/PlcState.h"
#include "quarel/monitor/core/StatusCommands.h"
#include "quarel/monitor/core/StatusTableModel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quarel::monitor;
using namespace quarel::engine;
using monitortest::FakeStatusWindow;
using List = std::vector<std::string>;

namespace {

struct StatusTableModelTest : ::testing::Test {
    std::unique_ptr<PlcState> plc = std::make_unique<PlcState>();
    StatusTableState table;
    FakeStatusWindow window;
    StatusTableModel model { *plc, table, window };
    StatusCommands commands { *plc, table };
    int focus = 0; // the row whose new-value edit has the focus

    // Types the text one character at a time, as the edit reports each keystroke.
    void TypeAddress(int row, const std::string& text)
    {
        for (std::size_t n = 1; n <= text.size(); ++n) {
            model.Row(row).AddressText = text.substr(0, n);
            model.OnAddressChange(row);
        }
    }
    void TypeNewValue(int row, const std::string& text)
    {
        focus = row;
        model.Row(row).NewValueText = text;
        model.OnNewValueChange(row, focus);
    }
    // One keystroke at a time, after what the edit holds.
    void TypeNewValueKeys(int row, const std::string& keys)
    {
        for (const char key : keys)
            TypeNewValue(row, model.Row(row).NewValueText + key);
    }
    void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            model.OnTimer(focus);
    }
    void Choose(int row, const std::string& label)
    {
        const List& formats = model.Row(row).Formats;
        for (std::size_t i = 0; i < formats.size(); ++i)
            if (formats[i] == label)
                model.Row(row).SelectedFormat = static_cast<int>(i);
        model.OnFormatChange(row);
    }
    List NewValueTexts() const
    {
        List texts;
        for (int row = 1; row <= 5; ++row)
            texts.push_back(model.Row(row).NewValueText);
        return texts;
    }
};

const List RunFormats { "With sign", "Without sign", "Hexadecimal", "Binary", "ASCII" };

} // namespace

TEST_F(StatusTableModelTest, TheFormatListFollowsTheAddressAsItIsTyped)
{
    model.Row(1).AddressText = "V";
    model.OnAddressChange(1);
    EXPECT_EQ(model.Row(1).Formats, RunFormats);
    TypeAddress(1, "VB10");
    EXPECT_EQ(model.Row(1).Formats, RunFormats);
    EXPECT_EQ(model.Row(1).SelectedLabel(), "With sign");
    TypeAddress(2, "I0.3");
    EXPECT_EQ(model.Row(2).Formats, (List { "Bit" }));
    EXPECT_EQ(model.Row(2).SelectedLabel(), "Bit");
    TypeAddress(3, "VD0");
    EXPECT_EQ(model.Row(3).Formats.at(4), "Eat floating");
    TypeAddress(4, "T5");
    EXPECT_EQ(model.Row(4).Formats.back(), "Bit");
    TypeAddress(5, "AIW4");
    EXPECT_TRUE(window.Boxes.empty());

    // Changing the address puts the format back to the first entry.
    Choose(1, "Hexadecimal");
    TypeAddress(1, "VB11");
    EXPECT_EQ(model.Row(1).SelectedLabel(), "With sign");

    // A text that can no longer become an address raises the box at that keystroke.
    table.StatusMonitoringFlag = 1;
    TypeAddress(5, "AX");
    EXPECT_EQ(window.Boxes, (List { InvalidAddressMessage }));
    EXPECT_EQ(table.StatusMonitoringFlag, 0);
    EXPECT_EQ(model.Row(5).Formats, RunFormats);
}

// The value shown was read for the old address: a new one, rejected or not, shows none until a
// pass reads it.
TEST_F(StatusTableModelTest, AnAddressChangeClearsTheValueReadForTheOldAddress)
{
    for (const char* address : { "VW99999", "VB1" }) {
        SCOPED_TRACE(address);
        window.Boxes.clear();
        TypeAddress(1, "VB0");
        Choose(1, "Hexadecimal");
        model.OnStart();
        Tick();
        ASSERT_EQ(model.Row(1).CurrentValueText, "      16#00");
        model.Row(1).AddressText = address;
        model.OnAddressChange(1);
        EXPECT_EQ(window.Boxes.size(), address == std::string("VW99999") ? 1u : 0u);
        EXPECT_EQ(model.Row(1).SelectedLabel(), "With sign");
        EXPECT_EQ(model.Row(1).CurrentValueText, "");
        model.OnFinish();
    }
}

TEST_F(StatusTableModelTest, AnAddressChangeCarriesOutNoPendingRequest)
{
    plc->Memory.SetCell(Area::V, 1, 9);
    commands.Write();
    commands.Force();
    focus = 1;
    table.StatusFocusedRow = 1;
    table.NewValuePresent.Set(0, 1);
    TypeAddress(1, "VW10");
    EXPECT_EQ(plc->Memory.Cell(Area::V, 1), 9);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 1).Forced, 0);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 10).Forced, 0);
}

TEST_F(StatusTableModelTest, AWriteTakesTwoTicksAndWritesOnlyRowsWithAValue)
{
    TypeAddress(1, "I0.0");
    TypeAddress(2, "VW10");
    TypeAddress(3, "T37");
    TypeAddress(4, "MW4");
    plc->Memory.SetCell(Area::V, 11, 44);
    plc->Timers.Find(37)->Current = 12;
    TypeNewValue(4, "258");
    commands.Write();

    Tick();
    EXPECT_EQ(plc->Memory.Cell(Area::M, 4), 1);
    EXPECT_EQ(plc->Memory.Cell(Area::M, 5), 2);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 11), 44);
    EXPECT_EQ(plc->Timers.Get(37).Current, 12);
    EXPECT_EQ(model.Row(4).CurrentValueText, "      258");
    EXPECT_EQ(model.Row(2).CurrentValueText, "      44");
    EXPECT_EQ(model.Row(4).NewValueText, "258");
    EXPECT_EQ(table.Commands.ReadRequest, 1);

    // The next tick reads again and blanks the new values; the one after does nothing.
    plc->Memory.SetCell(Area::V, 11, 45);
    Tick();
    EXPECT_EQ(model.Row(2).CurrentValueText, "      45");
    EXPECT_EQ(NewValueTexts(), (List { " ", " ", " ", " ", " " }));
    EXPECT_EQ(table.StatusNewValues.Get(3), 0);
    EXPECT_EQ(table.NewValuePresent.Get(3), 0);
    const int passes = model.Passes();
    plc->Memory.SetCell(Area::V, 11, 46);
    Tick();
    EXPECT_EQ(model.Passes(), passes);
    EXPECT_EQ(model.Row(2).CurrentValueText, "      45");
}

TEST_F(StatusTableModelTest, AValueTypedAfterTheBlankTheTableLeavesIsReadByItsPrefix)
{
    TypeAddress(1, "VB100");
    TypeAddress(2, "VB101");
    TypeAddress(3, "VB102");
    Choose(1, "Hexadecimal");
    Choose(2, "Binary");
    Choose(3, "ASCII");
    commands.Read();
    Tick();
    ASSERT_EQ(NewValueTexts(), (List { " ", " ", " ", " ", " " }));
    TypeNewValue(1, " 16#AA");
    TypeNewValue(2, " 2#11110000");
    TypeNewValue(3, " 'A");
    commands.Write();
    Tick();
    EXPECT_EQ(plc->Memory.Cell(Area::V, 100), 0xAA);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 101), 0xF0);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 102), 65);
    EXPECT_EQ(model.Row(1).NewValueText, " 16#AA");
}

// A value typed for one address or format is read again for the next one, and emptied where
// it does not fit, as if it had been typed there.
TEST_F(StatusTableModelTest, ANewValueIsReadAgainWhenItsAddressOrFormatChanges)
{
    const struct {
        const char* Address;
        const char* Format; // chosen before the value is typed; empty keeps the first entry
        const char* Value;
        const char* NewAddress; // empty: the format changes instead
        const char* NewFormat;
        const char* Text; // the new-value text afterwards
        int Present;
        int Parsed;
    } cases[] = {
        { "VW100", "", "300", "VB100", "", "", 0, 0 },
        { "VW100", "", "300", "VW102", "", "300", 1, 300 },
        { "VW100", "", "-300", "VD100", "", "-300", 1, -300 },
        { "Q0.0", "", "1", "QB0", "", "1", 1, 1 },
        { "QB0", "", "5", "Q0.0", "", "", 0, 0 },
        { "VB5", "Hexadecimal", "16#AA", "VB6", "", "16#AA", 1, 0xAA },
        { "VB5", "Hexadecimal", "16#AA", "", "With sign", "16#AA", 1, 0xAA },
        { "VW5", "Hexadecimal", "16#1AA", "VB6", "", "", 0, 0 },
        { "VW0", "With sign", "-5", "", "Without sign", "", 0, 0 },
        { "VW0", "Without sign", "40000", "", "Hexadecimal", "40000", 1, 40000 },
        { "VD0", "Eat floating", "1.5", "", "With sign", "", 0, 0 },
        { "VD0", "", "1", "", "Eat floating", "1", 1, 0x3F800000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Address) + " " + c.Value + " -> " + c.NewAddress + c.NewFormat);
        TypeAddress(1, c.Address);
        if (*c.Format)
            Choose(1, c.Format);
        TypeNewValue(1, c.Value);
        ASSERT_EQ(table.NewValuePresent.Get(0), 1);
        focus = 0; // the focus goes to the address or the format list
        if (*c.NewAddress)
            TypeAddress(1, c.NewAddress);
        else
            Choose(1, c.NewFormat);
        EXPECT_EQ(model.Row(1).NewValueText, c.Text);
        EXPECT_EQ(table.NewValuePresent.Get(0), c.Present);
        EXPECT_EQ(table.StatusNewValues.Get(0), c.Parsed);
        EXPECT_EQ(table.StatusFocusedRow, 1);
    }

    // The Force that follows forces nothing with a value emptied so.
    TypeAddress(1, "VW100");
    TypeNewValue(1, "300");
    TypeAddress(1, "VB100");
    commands.Force();
    Tick(2);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 100).Forced, 0);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 101).Forced, 0);
    EXPECT_EQ(model.DrawnMarkers()[0], 0);
}

TEST_F(StatusTableModelTest, ForceActsOnTheFocusedRowAndItsPadlockShowsAtThePass)
{
    TypeAddress(1, "VB0");
    TypeAddress(2, "Q0.0");
    TypeNewValue(1, "7");
    TypeNewValue(2, "1");
    // The focus has left for the main window's toolbar: the row stays the one last focused.
    focus = 0;
    commands.Force();
    Tick();
    EXPECT_EQ(plc->Forces.OutputBit(0, 0), ForceTable::ForcedOn);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 0).Forced, 0);
    EXPECT_EQ(model.DrawnMarkers(), (std::array<int, 5> { 0, 1, 0, 0, 0 }));
    EXPECT_EQ(table.Commands.ForceRequest, 0);
    Tick();
    EXPECT_EQ(NewValueTexts(), (List { " ", " ", " ", " ", " " }));
    EXPECT_EQ(table.StatusFocusedRow, 0);

    // Retyping the address drops its padlock from the data; the next pass draws the blank.
    TypeAddress(2, "Q0.1");
    EXPECT_EQ(table.StatusForcedMarkers.Get(1), 0);
    EXPECT_EQ(model.DrawnMarkers()[1], 1);
    commands.Read();
    Tick();
    EXPECT_EQ(model.DrawnMarkers()[1], 0);
}

TEST_F(StatusTableModelTest, AForceWithNoFocusedRowForcesNothingButStillBlanks)
{
    TypeAddress(1, "VB0");
    model.Row(1).NewValueText = "7";
    model.OnNewValueChange(1, 0);
    commands.Force();
    Tick();
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 0).Forced, 0);
    EXPECT_EQ(model.Row(1).NewValueText, "7");
    Tick();
    EXPECT_EQ(model.Row(1).NewValueText, " ");
}

TEST_F(StatusTableModelTest, UnforceAllClearsEverythingAndReadsOnceMore)
{
    TypeAddress(1, "VW100");
    TypeNewValue(1, "4660");
    commands.Force();
    Tick(2);
    ASSERT_EQ(table.StatusForcedMarkers.Get(0), 1);
    plc->Forces.SetInputBit(9, 1, ForceTable::ForcedOff);

    commands.UnforceAll();
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 100).Forced, 0);
    EXPECT_EQ(plc->Forces.Get(ForcedArea::VB, 101).Value, 0);
    EXPECT_EQ(plc->Forces.InputBit(9, 1), ForceTable::NotForced);
    EXPECT_EQ(table.StatusForcedMarkers.Get(0), 0);
    // Alone it starts no pass: it schedules a read and forgets the focused row.
    const int passes = model.Passes();
    Tick();
    EXPECT_EQ(model.Passes(), passes);
    EXPECT_EQ(table.StatusFocusedRow, 0);
    EXPECT_EQ(table.Commands.ReadRequest, 1);
    Tick();
    EXPECT_EQ(model.Passes(), passes + 1);
    EXPECT_EQ(model.DrawnMarkers()[0], 0);
}

TEST_F(StatusTableModelTest, UnforceDoesNotBlankTheNewValues)
{
    TypeAddress(1, "C3");
    TypeNewValue(1, "9");
    commands.Force();
    Tick(2);
    TypeNewValue(1, "5");
    commands.Unforce();
    Tick();
    EXPECT_EQ(plc->Forces.Get(ForcedArea::Counter, 3).Forced, 0);
    EXPECT_EQ(model.Row(1).NewValueText, "5");
    EXPECT_EQ(table.StatusNewValues.Get(0), 5);
}

TEST_F(StatusTableModelTest, StartFinishAndExit)
{
    TypeAddress(1, "VB3");
    plc->Memory.SetCell(Area::V, 3, 65);
    model.OnStart();
    EXPECT_EQ(window.StatusLine, "Processing state table");
    Tick();
    EXPECT_EQ(model.Row(1).CurrentValueText, "      65");
    plc->Memory.SetCell(Area::V, 3, 66);
    Tick();
    EXPECT_EQ(model.Row(1).CurrentValueText, "      66");

    // Exit ends monitoring as Finish does, the values left where they stopped.
    model.OnExit();
    EXPECT_EQ(table.StatusMonitoringFlag, 0);
    EXPECT_EQ(window.StatusLine, StatusLineBlank);
    EXPECT_EQ(model.Row(1).CurrentValueText, "      66");

    model.OnStart();
    model.OnFinish();
    EXPECT_EQ(window.StatusLine, StatusLineBlank);
    EXPECT_EQ(model.Row(1).CurrentValueText, "");
}

// Typed key by key, a value is read whole when it is used: whatever the row's format, its prefix
// says how it reads.
TEST_F(StatusTableModelTest, ANewValueTypedKeyByKeyIsReadWholeByItsPrefix)
{
    const struct {
        const char* Keys;
        int Written; // -1: nothing written
    } cases[] = {
        { "2#1010", 10 },
        { "16#AA", 0xAA },
        { "'A", 65 },
        { "'A'", 65 },
        { "-12", -12 },
        { "0x1F", -1 },
        { "12a", -1 },
        { "2#12", -1 },
        { "16#10000", -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        TypeAddress(1, "VW10");
        ASSERT_EQ(model.Row(1).SelectedLabel(), "With sign");
        plc->Memory.SetCell(Area::V, 10, 0x55);
        plc->Memory.SetCell(Area::V, 11, 0x55);
        commands.Read();
        Tick();
        TypeNewValueKeys(1, c.Keys);
        EXPECT_EQ(model.Row(1).NewValueText, std::string(" ") + c.Keys); // nothing wiped as it is typed
        commands.Write();
        Tick(2);
        const int word = static_cast<std::int16_t>(plc->Memory.AssembleWord(Area::V, 10));
        EXPECT_EQ(word, c.Written == -1 ? 0x5555 : c.Written);
    }
}

TEST_F(StatusTableModelTest, AnInvalidNewValueHasNoValueAndIsEmptiedSilentlyWhenLeft)
{
    TypeAddress(1, "VB0");
    Choose(1, "Without sign");
    TypeNewValue(1, "256");
    EXPECT_EQ(model.Row(1).NewValueText, "256");
    EXPECT_EQ(table.NewValuePresent.Get(0), 0);
    EXPECT_EQ(table.StatusNewValues.Get(0), 0);
    EXPECT_EQ(table.StatusFocusedRow, 1);
    model.OnNewValueLeave(1);
    EXPECT_EQ(model.Row(1).NewValueText, "");
    EXPECT_EQ(table.StatusFocusedRow, 1); // Force still finds the row last focused
    EXPECT_TRUE(window.Boxes.empty());
    // The width comes from the row's own address.
    TypeAddress(2, "VW0");
    Choose(2, "Without sign");
    TypeNewValue(2, "256");
    EXPECT_EQ(table.StatusNewValues.Get(1), 256);

    // Characters after the number: the number before them is no value either.
    const struct {
        const char* Address;
        const char* Format;
        const char* Text;
    } trailing[] = { { "VW2", "With sign", "0x1F" }, { "VD4", "Eat floating", "12,5" } };
    for (const auto& c : trailing) {
        SCOPED_TRACE(c.Text);
        TypeAddress(3, c.Address);
        Choose(3, c.Format);
        TypeNewValue(3, c.Text);
        EXPECT_EQ(table.NewValuePresent.Get(2), 0);
        model.OnNewValueLeave(3);
        EXPECT_EQ(model.Row(3).NewValueText, "");
    }
    EXPECT_TRUE(window.Boxes.empty());
}

TEST_F(StatusTableModelTest, AnInvalidRowShowsOneBoxPerPassAndATickInsideTheBoxDoesNothing)
{
    model.Row(2).AddressText = "VX";
    model.Row(4).AddressText = "QX";
    TypeAddress(1, "VB0");
    TypeNewValue(1, "3");
    commands.Write();
    int nested = 0;
    window.WhileBoxOpen = [&] {
        ++nested;
        Tick(3); // the window's timer keeps running while the box is open
    };
    Tick();
    EXPECT_EQ(window.Boxes, (List { InvalidAddressMessage, InvalidAddressMessage }));
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 0), 3);
    EXPECT_EQ(model.Passes(), 1);
    EXPECT_EQ(table.Commands.ReadRequest, 1);
    EXPECT_EQ(model.Row(2).CurrentValueText, "");
}
