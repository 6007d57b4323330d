/*
 * Decides, for each character position of the display, which glyph cells to draw there, appended
 * in drawing order. A code in 32..154 maps to a cell directly, and the tables add special cells,
 * the second table only when character set 1 is chosen. A position with nothing drawable gets the
 * blank cell. Marks for more text above or below, the line cursors and, in blink phase 1, the edit
 * cursor are then appended on top.
 */
#include "quarel/monitor/core/Td200CellPlan.h"

#include "quarel/monitor/core/Td200Texts.h"

namespace quarel::monitor {

namespace {

struct SpecialCell {
    int Code;
    int Cell;
};

// Always there.
constexpr std::array<SpecialCell, 13> FirstSet { {
    { 0xDF, 123 }, // degree
    { 0xE0, 124 }, // alpha
    { 0xE1, 125 }, // beta
    { 0xE3, 126 }, // epsilon
    { 0xE4, 127 }, // mu
    { 0xE5, 128 }, // sigma
    { 0xEC, 129 }, // cent
    { 0xEE, 130 }, // n with tilde
    { 0xEF, 131 }, // o with diaeresis
    { 0xF4, 132 }, // capital omega
    { 0xF5, 133 }, // u with diaeresis
    { 0xF6, 134 }, // capital sigma
    { 0xF7, 135 }, // pi
} };

// Only with the second character set.
constexpr std::array<SpecialCell, 11> SecondSet { {
    { 0x90, 136 },
    { 0x91, 137 },
    { 0x92, 138 },
    { 0x93, 139 },
    { 0x95, 140 },
    { 0xF9, 141 },
    { 0xFB, 142 },
    { 0xFC, 143 },
    { 0xFD, 144 },
    { 0xFE, 145 },
    { 0xFF, 146 },
} };

// The cursor cell of the clock function by ClockField 1..7.
constexpr std::array<int, 8> ClockCursor { -1, 1, 3, 8, 13, 16, 19, 20 };

} // namespace

int Td200CellPlan::GlyphCell(int code, int characterSet)
{
    // -1 means no glyph; later matches override earlier ones, so a table entry wins over the
    // direct range and the second set wins over the first.
    int cell = -1;
    if (code >= 32 && code <= 154)
        cell = code - 32;
    for (const SpecialCell& s : FirstSet)
        if (s.Code == code)
            cell = s.Cell;
    if (characterSet == 1)
        for (const SpecialCell& s : SecondSet)
            if (s.Code == code)
                cell = s.Cell;
    return cell;
}

std::string Td200CellPlan::ShownText(const Td200DisplayState& state)
{
    std::string text = state.DisplayText;
    // Padded with blanks or cut to the display length, so a short text shows blanks after its end.
    text.resize(td200::DisplayLength, ' ');
    return text;
}

std::array<std::vector<int>, Td200CellPlan::CellCount> Td200CellPlan::Plan(const Td200DisplayState& d)
{
    std::array<std::vector<int>, CellCount> plan;
    const std::string text = ShownText(d);
    for (int k = 0; k < CellCount; ++k) {
        std::vector<int>& draws = plan[static_cast<std::size_t>(k)];
        // Read as unsigned char so codes above 127 give 128..255 and can match the tables.
        const int code = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        // Unlike GlyphCell, which keeps only the last match, every match is appended here.
        if (code >= 32 && code <= 154)
            draws.push_back(code - 32);
        for (const SpecialCell& s : FirstSet)
            if (s.Code == code)
                draws.push_back(s.Cell);
        if (d.CharacterSet == 1)
            for (const SpecialCell& s : SecondSet)
                if (s.Code == code)
                    draws.push_back(s.Cell);
        if (draws.empty())
            draws.push_back(BlankCell);

        // Appended after the glyph so they draw over it.
        if (d.MoreAboveMark == 1 && k == 19)
            draws.push_back(MoreAboveCell);
        if (d.MoreBelowMark == 1 && k == 39)
            draws.push_back(MoreBelowCell);
        if (d.FirstLineCursor == 1 && k == 0)
            draws.push_back(BlockCell);
        if (d.SecondLineCursor == 1 && k == 20)
            draws.push_back(BlockCell);

        // Edit cursors are drawn only in blink phase 1, so they flash while the rest stays.
        if (d.BlinkPhase != 1)
            continue;
        bool cursor = false;
        if (d.MenuItem == 3 && (d.ForceMenuItem == 0 || d.ForceMenuItem == 1) && d.ForceBitSelect == 1)
            cursor = cursor || k == (d.ForceStateEditing == 0 ? 19 : 20);
        if (d.MenuItem == 4 && d.ClockField >= 1 && d.ClockField <= 7)
            cursor = cursor || k == ClockCursor[static_cast<std::size_t>(d.ClockField)];
        if (d.MenuItem == 6 && d.SetupEditing == 1)
            cursor = cursor || k == 39;
        // Password digits 0..3 sit at positions 36..39.
        if (d.PasswordLock == 1 && d.PasswordDigitIndex >= 0 && d.PasswordDigitIndex <= 3)
            cursor = cursor || k == 36 + d.PasswordDigitIndex;
        if (cursor)
            draws.push_back(BlockCell);
    }
    return plan;
}

} // namespace quarel::monitor
