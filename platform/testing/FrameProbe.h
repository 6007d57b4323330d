#pragma once
// Looks into a frame the way a user sees it: menu texts, toolbar buttons, choosing either.

#include <string>
#include <vector>

namespace platform {
class Frame;
}

namespace platform::testing {

// Titles of the menu bar's popups.
std::vector<std::string> MenuBarTitles(const Frame& frame);
// Texts of a popup's entries, "-" for a separator, "<title>..." for a sub-popup.
std::vector<std::string> MenuItemTexts(const Frame& frame, int popup);
// Opens the menu that holds the item and chooses it, as a user would. False when the menu has
// none.
bool ChooseMenuItem(Frame& frame, int id);
// Command ids of a toolbar's buttons, 0 for a separator.
std::vector<int> ToolbarButtonIds(const Frame& frame, int toolbar);
// Size of a button's picture, or 0 x 0 when it has none.
struct PictureSize {
    int width = 0;
    int height = 0;
};
PictureSize ToolbarButtonPicture(const Frame& frame, int toolbar, int id);
// Clicks a toolbar's button. False when the toolbar has no button with this id.
bool ClickToolbarButton(Frame& frame, int toolbar, int id);

// Opens the popup that holds the item, as a user does (its update handlers run), reads the
// item's state and closes the popup again.
bool IsMenuItemEnabled(Frame& frame, int id);
bool IsMenuItemChecked(Frame& frame, int id);
// What a toolbar button shows now.
bool IsToolbarButtonEnabled(const Frame& frame, int toolbar, int id);
bool IsToolbarButtonPressed(const Frame& frame, int toolbar, int id);
// Opens the popup that holds the item and puts the highlight on it; CloseMenus closes it.
bool HighlightMenuItem(Frame& frame, int id);
void CloseMenus(Frame& frame);
// The pointer comes over a toolbar button, or leaves it.
bool HoverToolbarButton(Frame& frame, int toolbar, int id, bool over = true);
// The tooltip a toolbar button shows when asked; empty when it shows none.
std::string ToolbarButtonTooltip(Frame& frame, int toolbar, int id);

} // namespace platform::testing
