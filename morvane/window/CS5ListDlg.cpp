/*
 * The listing dialog is created once from its template through Create rather than run modally. Its
 * one list box is the only place the lines are kept: ShowListing replaces them, Lines reads them
 * back item by item, and OnSize keeps the list over the whole client area.
 */
#include "morvane/window/CS5ListDlg.h"

#include "morvane/res/LinkResources.h"
#include "platform/windows/Control.h"

namespace morvane::window {

CS5ListDlg::CS5ListDlg(platform::App& app)
    : Dialog(app, res::S5ListTemplate())
{
    Create();
}

void CS5ListDlg::ShowListing(const std::vector<std::string>& lines)
{
    ShowWindow(true);
    platform::Control list = GetDlgItem(res::IDC_S5_LIST);
    // Clearing first is what makes each import replace the old listing instead of adding to it.
    list.ResetContent();
    for (const std::string& line : lines)
        list.AddString(line);
}

void CS5ListDlg::OnSize(unsigned, int cx, int cy)
{
    GetDlgItem(res::IDC_S5_LIST).MoveWindow({ 0, 0, cx, cy });
}

std::vector<std::string> CS5ListDlg::Lines() const
{
    const platform::Control list = GetDlgItem(res::IDC_S5_LIST);
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i)
        lines.push_back(list.GetItemText(i));
    return lines;
}

} // namespace morvane::window
