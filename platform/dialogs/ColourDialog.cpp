/*
 * Runs the colour dialog through the App's installed CommonDialogHandler, or a Qt one when none is
 * installed, and keeps only the low 24 bits of every colour it stores.
 */
#include "platform/dialogs/ColourDialog.h"

#include "platform/dialogs/CommonDialogHandler.h"
#include "platform/dialogs/QtCommonDialogs.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"

namespace platform {

ColourDialog::ColourDialog(App& app, Colour initial)
    : app_(app)
    , colour_(initial & 0xFFFFFFu)
{
}

int ColourDialog::DoModal()
{
    internal::QtCommonDialogs toolkit(app_);
    CommonDialogHandler* installed = app_.InstalledCommonDialogHandler();
    const std::optional<Colour> chosen
        = (installed ? *installed : toolkit).ShowColourDialog(colour_, app_.Modal());
    if (!chosen)
        return IDCANCEL;
    // Cancel returned above, so colour_ keeps its initial value in that case.
    colour_ = *chosen & 0xFFFFFFu;
    return IDOK;
}

} // namespace platform
