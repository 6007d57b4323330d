#include "platform/dialogs/ColourDialog.h"

#include "platform/dialogs/CommonDialogHandler.h"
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
    const std::optional<Colour> chosen = app_.CommonDialogs().ShowColourDialog(colour_, app_.Modal());
    if (!chosen)
        return IDCANCEL;
    colour_ = *chosen & 0xFFFFFFu;
    return IDOK;
}

} // namespace platform
