#pragma once
// The data listing: a modeless window with one list box (tabs expanded to tab stops) that shows
// the DB1 lines up to the "MEND" row. Made hidden by the view, shown by "&Data (DB1)", hidden
// again by its close box.

#include "platform/dialogs/Dialog.h"
#include "quarel/files/DataBlockText.h"

namespace quarel::window {

class CDataListDlg : public platform::Dialog {
public:
    explicit CDataListDlg(platform::App& app);

    // RefillDataListing: the list emptied, then rows 0, 1, 2 ... up to the row before the first
    // one beginning "MEND".
    void Refill(const files::DataBlockText& rows);
    void Empty();
    platform::Control List() const;

    // The list fills the window within its margin, also when the window opens bigger than made.
    void OnSize(unsigned type, int cx, int cy) override;

private:
    // Around the list, in dialog units.
    static constexpr int ListMargin = 5;
};

} // namespace quarel::window
