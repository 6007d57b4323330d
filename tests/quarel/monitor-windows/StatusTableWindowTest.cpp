// The status table's window as a user drives it: typing rows, Start and Finish, the view's
// requests at the next tick, the padlocks, the boxes and the ways it hides.
#include "platform/drawing/PictureRegistry.h"
#include "platform/testing/ControlPixels.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/monitor/CStatusTableDlg.h"
#include "quarel/monitor/MonitorTemplates.h"
#include "quarel/monitor/core/StatusCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;
using namespace platform::testing;
using namespace quarel::monitor;
using quarel::engine::Area;
using quarel::engine::PlcState;

namespace {

struct StatusTableWindowTest : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    ScriptedMessageBoxes boxes;
    PictureRegistry pictures;
    std::unique_ptr<PlcState> plc = std::make_unique<PlcState>();
    StatusTableState table;
    StatusCommands commands { *plc, table };
    std::unique_ptr<CStatusTableDlg> window;
    std::unique_ptr<DialogDriver> user;

    StatusTableWindowTest()
    {
        app.SetMessageBoxHandler(&boxes);
        app.SetPictures(&pictures);
        window = std::make_unique<CStatusTableDlg>(app, *plc, table);
        window->ShowWindow(true);
        app.ProcessEvents();
        user = std::make_unique<DialogDriver>(*window, app.Modal());
    }

    Control Item(int id) const { return window->GetDlgItem(id); }
    std::string Text(int id) const { return Item(id).GetWindowText(); }
    std::vector<std::string> Formats(int row) const
    {
        std::vector<std::string> entries;
        const Control list = Item(StatusRows[row - 1].Format);
        for (int i = 0; i < list.GetCount(); ++i)
            entries.push_back(list.GetItemText(i));
        return entries;
    }
    // Whether the row's marker shows the padlock's yellow.
    bool Padlocked(int row) const
    {
        const Image shown = ControlPixels(Item(StatusRows[row - 1].Marker));
        return shown.Pixel(4, 4) == Rgb(250, 210, 0);
    }
};

} // namespace

TEST_F(StatusTableWindowTest, TheFormatListFollowsWhatIsTyped)
{
    EXPECT_FALSE(window->GetWindowText().empty());
    user->Type(StatusRows[0].Address, "vw0");
    EXPECT_EQ(Text(StatusRows[0].Address), "VW0");
    EXPECT_EQ(Formats(1),
        (std::vector<std::string> { "With sign", "Without sign", "Hexadecimal", "Binary", "ASCII" }));
    EXPECT_EQ(Item(StatusRows[0].Format).GetCurSel(), 0);
    user->Type(StatusRows[1].Address, "I0.3");
    EXPECT_EQ(Formats(2), (std::vector<std::string> { "Bit" }));
    user->Type(StatusRows[2].Address, "VD4");
    EXPECT_EQ(Formats(3).at(4), "Eat floating");
    EXPECT_TRUE(boxes.Shown().empty());

    // An address stops at 19 characters.
    user->Type(StatusRows[3].Address, "VB10XXXXXXXXXXXXXXXXXXXXXX");
    EXPECT_EQ(Text(StatusRows[3].Address).size(), 19u);
}

TEST_F(StatusTableWindowTest, MonitoringShowsLiveValuesEveryHalfSecond)
{
    user->Type(StatusRows[0].Address, "VW0");
    user->Type(StatusRows[1].Address, "Q0.1");
    plc->Memory.SetCell(Area::V, 1, 7);
    user->Click(StatusStartId);
    EXPECT_EQ(Text(StatusLineId), "Processing state table");
    user->RunTicks(1);
    EXPECT_EQ(Text(StatusRows[0].CurrentValue), "      7");
    EXPECT_EQ(Text(StatusRows[1].CurrentValue), "      2#0");
    plc->Memory.SetCell(Area::V, 0, 1);
    user->Choose(StatusRows[0].Format, 2);
    user->RunTicks(1);
    EXPECT_EQ(Text(StatusRows[0].CurrentValue), "      16#0107");

    user->Click(StatusFinishId);
    EXPECT_EQ(Text(StatusLineId), StatusLineBlank);
    EXPECT_EQ(Text(StatusRows[0].CurrentValue), "");
    plc->Memory.SetCell(Area::V, 1, 9);
    user->RunTicks(2);
    EXPECT_EQ(Text(StatusRows[0].CurrentValue), "");
}

TEST_F(StatusTableWindowTest, WriteAndForceActAtTheNextTickWithPadlocksBesideForcedRows)
{
    user->Type(StatusRows[0].Address, "VB3");
    user->Type(StatusRows[1].Address, "Q0.0");
    user->Type(StatusRows[0].NewValue, "66");
    commands.Write();
    user->RunTicks(1);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 3), 66);
    EXPECT_EQ(Text(StatusRows[0].CurrentValue), "      66");
    user->RunTicks(1);
    EXPECT_EQ(Text(StatusRows[0].NewValue), " ");

    // The focus stays in row 2's new value while the view's Force command comes.
    user->Type(StatusRows[1].NewValue, "1");
    commands.Force();
    user->RunTicks(1);
    EXPECT_EQ(plc->Forces.OutputBit(0, 0), quarel::engine::ForceTable::ForcedOn);
    EXPECT_TRUE(Padlocked(2));
    EXPECT_FALSE(Padlocked(1));

    // An invalid new value stays while it is typed and is emptied, without a word, when the
    // focus leaves it.
    user->Type(StatusRows[1].NewValue, "2");
    EXPECT_EQ(Text(StatusRows[1].NewValue), "2");
    Item(StatusRows[0].NewValue).SetFocus();
    EXPECT_EQ(Text(StatusRows[1].NewValue), "");

    Item(StatusRows[1].NewValue).SetFocus();
    commands.Unforce();
    user->RunTicks(1);
    EXPECT_EQ(plc->Forces.OutputBit(0, 0), quarel::engine::ForceTable::NotForced);
    EXPECT_FALSE(Padlocked(2));
    EXPECT_TRUE(boxes.Shown().empty());
}

// A new value follows its row's address and format: one that no longer fits is emptied and
// forces nothing.
TEST_F(StatusTableWindowTest, ANewValueIsReadAgainForANewAddressOrFormat)
{
    user->Type(StatusRows[0].Address, "VW100");
    user->Type(StatusRows[0].NewValue, "300");
    user->Type(StatusRows[0].Address, "VB100");
    EXPECT_EQ(Text(StatusRows[0].NewValue), "");
    Item(StatusRows[0].NewValue).SetFocus();
    commands.Force();
    user->RunTicks(2);
    EXPECT_EQ(plc->Forces.Get(quarel::engine::ForcedArea::VB, 100).Forced, 0);
    EXPECT_FALSE(Padlocked(1));

    user->Type(StatusRows[1].Address, "VB7");
    user->Choose(StatusRows[1].Format, 2); // Hexadecimal
    user->Type(StatusRows[1].NewValue, "16#AA");
    user->Choose(StatusRows[1].Format, 3); // Binary: a prefix reads so under every format
    EXPECT_EQ(Text(StatusRows[1].NewValue), "16#AA");
    user->Type(StatusRows[1].NewValue, "200");
    user->Choose(StatusRows[1].Format, 0); // With sign: no signed byte
    EXPECT_EQ(Text(StatusRows[1].NewValue), "");
    user->Choose(StatusRows[1].Format, 2);
    user->Type(StatusRows[1].NewValue, "200");
    EXPECT_EQ(Text(StatusRows[1].NewValue), "200");
    Item(StatusRows[1].NewValue).SetFocus();
    commands.Force();
    user->RunTicks(1);
    EXPECT_EQ(plc->Forces.Get(quarel::engine::ForcedArea::VB, 7).Value, 200);
    EXPECT_TRUE(Padlocked(2));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StatusTableWindowTest, AnInvalidAddressRaisesItsBoxOnceAndStopsMonitoring)
{
    user->Type(StatusRows[0].Address, "VB0");
    user->Click(StatusStartId);
    // The box stays open for a few ticks; they run no pass of their own.
    boxes.Push(IDOK, 3);
    boxes.Push(IDOK);
    user->Type(StatusRows[1].Address, "VX");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Caption, "Stat table");
    EXPECT_EQ(boxes.Shown()[0].Text, InvalidAddressMessage);
    EXPECT_EQ(boxes.Shown()[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(table.StatusMonitoringFlag, 0);
    EXPECT_EQ(Text(StatusLineId), StatusLineBlank);
    user->RunTicks(3);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Formats(2).size(), 5u);
}

TEST_F(StatusTableWindowTest, ExitCloseAndEscHideTheWindowEachInItsWay)
{
    user->Type(StatusRows[0].Address, "VB0");
    user->Click(StatusStartId);
    // Enter in a new value is Exit, the default button: monitoring ends, and says so.
    user->PressKey(StatusRows[0].NewValue, VK_RETURN);
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_EQ(table.StatusMonitoringFlag, 0);
    EXPECT_EQ(Text(StatusLineId), StatusLineBlank);

    window->ShowWindow(true);
    app.ProcessEvents();
    user->Click(StatusStartId);
    InputInjector input;
    input.CloseBox(*window);
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_EQ(table.StatusMonitoringFlag, 1);
    // Hidden, it goes on evaluating its rows.
    plc->Memory.SetCell(Area::V, 0, 42);
    user->RunTicks(1);
    EXPECT_EQ(Text(StatusRows[0].CurrentValue), "      42");

    window->ShowWindow(true);
    app.ProcessEvents();
    user->PressKey(StatusRows[0].Address, VK_ESCAPE);
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_EQ(table.StatusMonitoringFlag, 1);
}

// Escape in an open format list closes the list, as in any desktop program; the table stays.
TEST_F(StatusTableWindowTest, EscapeInAnOpenFormatListClosesTheListAlone)
{
    InputInjector input;
    for (int row = 1; row <= static_cast<int>(StatusRows.size()); ++row) {
        SCOPED_TRACE(row);
        user->Type(StatusRows[row - 1].Address, "VW" + std::to_string(2 * row));
        user->Click(StatusRows[row - 1].Format);
        ASSERT_TRUE(input.PressKeyInOpenPopup(VK_ESCAPE)); // the list was open
        ASSERT_TRUE(window->IsWindowVisible());
        EXPECT_FALSE(input.PressKeyInOpenPopup(VK_ESCAPE)); // and is closed
        EXPECT_EQ(Item(StatusRows[row - 1].Format).GetCurSel(), 0);
    }
    // With no list open, Escape hides the table as before.
    user->PressKey(StatusRows[0].Address, VK_ESCAPE);
    EXPECT_FALSE(window->IsWindowVisible());
}
