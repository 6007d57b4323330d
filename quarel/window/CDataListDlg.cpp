#include "quarel/window/CDataListDlg.h"

#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CDataListDlg::CDataListDlg(platform::App& app)
    : Dialog(app, res::DataListTemplate())
{
    Create();
}

platform::Control CDataListDlg::List() const
{
    return GetDlgItem(res::IDC_DATA_LIST);
}

void CDataListDlg::Empty()
{
    List().ResetContent();
}

void CDataListDlg::Refill(const files::DataBlockText& rows)
{
    platform::Control list = List();
    list.ResetContent();
    for (int r = 0; r < files::DataBlockText::RowCount; ++r) {
        const std::string_view row = rows.Row(r);
        if (row.starts_with("MEND"))
            break;
        list.AddString(row);
    }
}

void CDataListDlg::OnSize(unsigned, int cx, int cy)
{
    const int marginX = Units().ToPixelsX(ListMargin);
    const int marginY = Units().ToPixelsY(ListMargin);
    List().MoveWindow({ marginX, marginY, cx - marginX, cy - marginY });
}

} // namespace quarel::window
