#include "quarel/window/CAboutBoxDlg.h"

#include "quarel/res/QuarelDialogTemplates.h"

namespace quarel::window {

CAboutBoxDlg::CAboutBoxDlg(platform::App& app)
    : Dialog(app, res::AboutTemplate())
{
}

} // namespace quarel::window
