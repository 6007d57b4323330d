// Which strip cells the TD 200's painter draws into each display cell.
#include "quarel/monitor/core/Td200CellPlan.h"

#include <gtest/gtest.h>

using namespace quarel::monitor;
using Draws = std::vector<int>;

namespace {

// Builds a display state with the given text and character set, every other field left at its
// default.
Td200DisplayState WithText(const std::string& text, int characterSet = 0)
{
    Td200DisplayState d;
    d.DisplayText = text;
    d.CharacterSet = characterSet;
    return d;
}

} // namespace

// Each code goes at cell 5 of an otherwise blank forty-cell text and only that cell's draw list is
// checked; in the space, 'A', 126 and 127 cases the strip cell is the code minus 32, so 'A' (65)
// draws 33.
TEST(Td200CellPlan, CodesToStripCells)
{
    const struct {
        int Code;
        int Set;
        Draws Cells;
    } cases[] = {
        { 'A', 0, { 33 } },
        { ' ', 0, { 0 } },
        { 92, 0, { 60 } }, // the yen sign
        { 126, 0, { 94 } },
        { 127, 0, { 95 } },
        { 0xDF, 0, { 123 } },
        { 0xF7, 1, { 135 } },
        { 0x90, 0, { 112 } },
        { 0x90, 1, { 112, 136 } }, // the second set's bar covers the code-page cell
        { 0x95, 1, { 117, 140 } },
        { 0xFF, 0, { 0 } }, // no glyph: a blank cell
        { 0xFF, 1, { 146 } },
        { 0xFB, 1, { 142 } },
        { 0, 0, { 0 } },
        { 31, 1, { 0 } },
        { 155, 0, { 0 } },
        { 0xE2, 0, { 0 } },
        { 0xF8, 1, { 0 } },
    };
    for (const auto& c : cases) {
        std::string text(40, ' ');
        text[5] = static_cast<char>(c.Code);
        // Plan gives one draw list per display cell, in display order.
        EXPECT_EQ(Td200CellPlan::Plan(WithText(text, c.Set))[5], c.Cells) << c.Code << " set " << c.Set;
    }
}

// A three-character text is padded with blank cells (strip cell 0) up to forty, and ShownText cuts
// a 45-character text down to forty.
TEST(Td200CellPlan, ShortAndLongTextsShowFortyCells)
{
    const auto plan = Td200CellPlan::Plan(WithText("ABC"));
    EXPECT_EQ(plan[2], Draws { 35 });
    EXPECT_EQ(plan[3], Draws { 0 });
    EXPECT_EQ(plan[39], Draws { 0 });
    EXPECT_EQ(Td200CellPlan::ShownText(WithText(std::string(45, 'x'))), std::string(40, 'x'));
}

TEST(Td200CellPlan, MarksAndBlinkingCursors)
{
    Td200DisplayState d = WithText(std::string(40, 'x'));
    d.MoreAboveMark = 1;
    d.MoreBelowMark = 1;
    d.SecondLineCursor = 1;
    // Each 'x' draws strip cell 88, and a mark or cursor cell is drawn after it in the same list.
    auto plan = Td200CellPlan::Plan(d);
    EXPECT_EQ(plan[19], (Draws { 88, 147 }));
    EXPECT_EQ(plan[39], (Draws { 88, 148 }));
    EXPECT_EQ(plan[20], (Draws { 88, 146 }));
    EXPECT_EQ(plan[0], Draws { 88 });

    // The blinking cursor of each function, only while the blink phase is on.
    const auto cursorAt = [](Td200DisplayState s) {
        std::vector<int> cells;
        const auto p = Td200CellPlan::Plan(s);
        for (int k = 0; k < 40; ++k)
            if (p[static_cast<std::size_t>(k)].back() == Td200CellPlan::BlockCell)
                cells.push_back(k);
        return cells;
    };
    // The settings below build on each other in order, so each check sees every earlier assignment
    // still in force.
    Td200DisplayState s = WithText("");
    s.BlinkPhase = 1;
    s.PasswordLock = 1;
    s.PasswordDigitIndex = 2;
    EXPECT_EQ(cursorAt(s), Draws { 38 });
    s.PasswordDigitIndex = 4;
    // Digit index 4 puts the password cursor nowhere.
    EXPECT_EQ(cursorAt(s), Draws {});
    s.PasswordLock = 0;
    s.MenuItem = 4;
    for (int field = 1; field <= 7; ++field) {
        s.ClockField = field;
        // Cursor cells for clock fields 1 to 7, indexed by field minus one.
        const int expected[] = { 1, 3, 8, 13, 16, 19, 20 };
        EXPECT_EQ(cursorAt(s), Draws { expected[field - 1] }) << field;
    }
    s.MenuItem = 3;
    s.ForceBitSelect = 1;
    EXPECT_EQ(cursorAt(s), Draws { 19 });
    s.ForceStateEditing = 1;
    EXPECT_EQ(cursorAt(s), Draws { 20 });
    s.ForceMenuItem = 2;
    // Force menu item 2 shows no cursor even while editing.
    EXPECT_EQ(cursorAt(s), Draws {});
    s.MenuItem = 6;
    s.SetupEditing = 1;
    EXPECT_EQ(cursorAt(s), Draws { 39 });
    s.BlinkPhase = 0;
    // With the blink phase off, no cursor is drawn at all.
    EXPECT_EQ(cursorAt(s), Draws {});
}
