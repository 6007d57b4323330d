#pragma once
// The data listing: a modeless window with one list box (tabs expanded to tab stops) that shows
// the DB1 lines up to the "MEND" row. Made hidden by the view, shown by "&Data (DB1)", hidden
// again by its close box, which also clears that item's check mark.

#include "platform/Dialog.h"
#include "quarel/window/core/DataBlockText.h"

#include <functional>

namespace quarel::window {

class CDataListDlg : public platform::Dialog {
public:
    CDataListDlg(platform::App& app, std::function<void(int commandId, bool checked)> checkCommand);

    // RefillDataListing: the list emptied, then rows 0, 1, 2 ... up to the row before the first
    // one beginning "MEND".
    void Refill(const DataBlockText& rows);
    void Empty();
    platform::Control List() const;

    void OnClose() override;

private:
    std::function<void(int, bool)> checkCommand_;
};

} // namespace quarel::window
