#include "morvane/dialogs/CAluProfileDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementParams.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace P = res::AluProfileIds;
}

CAluProfileDlg::CAluProfileDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::AluProfile), state)
    , placement_(AddChoice({ { P::Horizontal, 0 }, { P::Vertical, 1 } }))
    , surface_(AddChoice({ { P::Light, 0 }, { P::Dark, 1 } }))
    , stripes_(AddChoice({ { P::OneStripe, 0 }, { P::TwoStripes, 1 }, { P::NoStripe, 2 } }))
{
}

void CAluProfileDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(P::Name, NameText);
    dx.Check(P::StretchX, StretchX);
    dx.Check(P::StretchY, StretchY);
    dx.Check(P::NotVisible, NotVisible);
    dx.Check(P::StaysVisible, StaysVisible);
}

void CAluProfileDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    if (buffer.Variant >= 50 && buffer.Variant <= 61) {
        const int code = buffer.Variant - 50;
        Choose(placement_, code % 2);
        Choose(surface_, code / 2 % 2);
        Choose(stripes_, code / 4);
    }
    StretchX = buffer.Aux2 != 0 ? 1 : 0;
    StretchY = buffer.Aux3 != 0 ? 1 : 0;
    StaysVisible = buffer.Aux4 != 0 ? 1 : 0;
    NotVisible = buffer.Orientation != 0 ? 1 : 0;
}

void CAluProfileDlg::ShowDefaults()
{
    NameText = "Aluprofil";
    Choose(placement_, 0);
    Choose(surface_, 0);
    Choose(stripes_, 0);
    StretchX = StretchY = NotVisible = StaysVisible = 0;
}

void CAluProfileDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    const std::optional<int> placement = Chosen(placement_);
    const std::optional<int> surface = Chosen(surface_);
    const std::optional<int> stripes = Chosen(stripes_);
    if (placement && surface && stripes)
        buffer.Variant = 50 + *placement + 2 * *surface + 4 * *stripes;
    buffer.Aux2 = StretchX;
    buffer.Aux3 = StretchY;
    buffer.Aux4 = StaysVisible;
    buffer.Orientation = NotVisible;
    buffer.Option = 0;
    buffer.Aux1 = 0;
    buffer.ParamText = scene::FormatElementParams({ 0, 0, 0, 0, 0, 0, 0 });
}

} // namespace morvane::dialogs
