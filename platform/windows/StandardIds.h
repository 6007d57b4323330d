#pragma once
// Command and string ids the framework of the original platform gave meaning to.

namespace platform {

// Commands the frame handles itself unless the program maps them.
inline constexpr int ID_VIEW_TOOLBAR = 59392; // shows or hides the first toolbar
inline constexpr int ID_VIEW_STATUS_BAR = 59393; // shows or hides the status bar

// Strings.
inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345; // what status pane 0 shows when no prompt is up

} // namespace platform
