/*
 * Creates the listing window as soon as it is constructed; Refill and Empty act on its list box,
 * and OnSize keeps the box inside the margin.
 */
#include "quarel/window/CProgramListDlg.h"

#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CProgramListDlg::CProgramListDlg(platform::App& app)
    : Dialog(app, res::ProgramListTemplate())
{
    Create();
}

platform::Control CProgramListDlg::List() const
{
    return GetDlgItem(res::IDC_PROGRAM_LIST);
}

void CProgramListDlg::Empty()
{
    List().ResetContent();
}

void CProgramListDlg::Refill(const engine::ProgramText& program)
{
    platform::Control list = List();
    list.ResetContent();
    for (int r = 0; r <= LastRow; ++r) {
        const engine::LineView row = program.RawRow(r);
        if (row.StartsWith("***"))
            break;
        list.AddString(row.Text());
    }
}

void CProgramListDlg::OnSize(unsigned, int cx, int cy)
{
    const int marginX = Units().ToPixelsX(ListMargin);
    const int marginY = Units().ToPixelsY(ListMargin);
    // The margin is converted per axis from dialog units, so the horizontal and vertical margins
    // in pixels can differ.
    List().MoveWindow({ marginX, marginY, cx - marginX, cy - marginY });
}

} // namespace quarel::window
