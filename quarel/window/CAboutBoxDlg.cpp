#include "quarel/window/CAboutBoxDlg.h"

#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CAboutBoxDlg::CAboutBoxDlg(platform::App& app, std::function<bool(std::string_view)> openWebPage)
    : Dialog(app, res::AboutTemplate())
    , openWebPage_(std::move(openWebPage))
{
    // The box stays open; whether a browser showed the page is not known here.
    MapCommand(res::IDC_OPEN_WEB, [this] {
        if (openWebPage_)
            openWebPage_(res::MakerWebPage);
    });
}

} // namespace quarel::window
