#include "morvane/window/CMorvaneAboutDlg.h"

#include "morvane/res/MorvaneResources.h"

namespace morvane::window {

CMorvaneAboutDlg::CMorvaneAboutDlg(platform::App& app)
    : Dialog(app, res::AboutTemplate())
{
}

} // namespace morvane::window
