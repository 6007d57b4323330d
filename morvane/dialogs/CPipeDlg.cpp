/*
 * Edits a pipe's name and one choice among horizontal, vertical and corner, stored as Shape codes
 * 0 to 2.
 */
#include "morvane/dialogs/CPipeDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::PipeIds;
}

CPipeDlg::CPipeDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Pipe), state)
    , type_(AddChoice({ { I::Horizontal, 0 }, { I::Vertical, 1 }, { I::Corner, 2 } }))
{
}

void CPipeDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Name, NameText);
}

void CPipeDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    // A Shape outside 0..2 leaves no button checked.
    Choose(type_, buffer.Shape);
}

void CPipeDlg::ShowDefaults()
{
    NameText = "Cső";
    Choose(type_, 0);
}

void CPipeDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // With no button checked, the old Shape is kept rather than a default written.
    buffer.Shape = Chosen(type_).value_or(buffer.Shape);
    // Orientation is reset to 0 on every OK.
    buffer.Orientation = 0;
}

} // namespace morvane::dialogs
