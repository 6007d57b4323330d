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
// Chooses the menu item with this id, as a user would. False when the menu has none.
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

} // namespace platform::testing
