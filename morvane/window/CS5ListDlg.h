#pragma once
// "S5 PLC program": the modeless listing of the imported S5 program, one statement-list line
// per instruction in a list box. Made hidden at start-up and kept for the program's life; each
// import shows it, and its close box only hides it.

#include "platform/dialogs/Dialog.h"

#include <string>
#include <vector>

namespace morvane::window {

// The least size it opens at: as made it shows a narrow strip of lines.
inline constexpr platform::Size S5ListingReadableSize { 360, 480 };

class CS5ListDlg : public platform::Dialog {
public:
    explicit CS5ListDlg(platform::App& app);

    // Shows the window with these lines in place of the old ones.
    void ShowListing(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;

    // The list fills the window, also when the window opens bigger than made.
    void OnSize(unsigned type, int cx, int cy) override;
};

} // namespace morvane::window
