#pragma once
// The program listing: a modeless window with one list box that shows ProgramText line by line
// up to its end row. Made hidden by the view, shown by "&Program AWL (OB1)", hidden again by its
// close box.

#include "platform/dialogs/Dialog.h"
#include "quarel/engine/memory/ProgramText.h"

namespace quarel::window {

class CProgramListDlg : public platform::Dialog {
public:
    // Rows shown at most: 0 to 4096.
    static constexpr int LastRow = 4096;

    explicit CProgramListDlg(platform::App& app);

    // RefillProgramListing: the list emptied, then rows 0, 1, 2 ... up to the row before the
    // first one beginning "***".
    void Refill(const engine::ProgramText& program);
    void Empty();
    platform::Control List() const;

    // The list fills the window within its margin, also when the window opens bigger than made.
    void OnSize(unsigned type, int cx, int cy) override;

private:
    // Around the list, in dialog units.
    static constexpr int ListMargin = 5;
};

} // namespace quarel::window
