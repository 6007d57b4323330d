/*
 * Offers eight colour radio buttons for a feeder's boxes and moves the chosen code between them
 * and the buffer's Variant.
 */
#include "morvane/dialogs/CObjectColorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {

constexpr int First = res::ObjectColorIds::First;

CPropertyDlg::Buttons Colours()
{
    CPropertyDlg::Buttons buttons;
    // Button ids run from First in code order, so button First + 3 stands for code 3.
    for (int code = 0; code < 8; ++code)
        buttons.push_back({ First + code, code });
    return buttons;
}

} // namespace

CObjectColorDlg::CObjectColorDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::ObjectColor), state)
    , colour_(AddChoice(Colours()))
{
}

void CObjectColorDlg::ShowDefaults()
{
    Choose(colour_, Buffer().Variant);
}

void CObjectColorDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    // With no button checked, the buffer keeps the Variant it already had.
    buffer.Variant = Chosen(colour_).value_or(buffer.Variant);
}

} // namespace morvane::dialogs
