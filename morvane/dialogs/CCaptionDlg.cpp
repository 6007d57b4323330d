/*
 * Exchanges the caption text with its edit box and limits it to 50 characters. The header's inline
 * overrides load the text and hand it back.
 */
#include "morvane/dialogs/CCaptionDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {

CCaptionDlg::CCaptionDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Caption), state)
{
}

void CCaptionDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(res::CaptionIds::Text, Text);
    dx.MaxChars(Text, 50);
}

} // namespace morvane::dialogs
