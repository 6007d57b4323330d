#include "morvane/dialogs/CElectricAxisDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

#include <algorithm>

namespace morvane::dialogs {
namespace {
namespace E = res::ElectricAxisIds;
namespace S = res::StrokeIds;
} // namespace

CElectricAxisDlg::CElectricAxisDlg(platform::App& app, scene::MorvaneState& state)
    : CStrokeDlg(app, scene::TemplateId(scene::PropertyDialog::ElectricAxis), state,
        { {}, { { S::View1, 0 }, { S::View2, 1 }, { S::View3, 2 } }, E::MiddleArea, E::MiddleByte, false })
{
}

void CElectricAxisDlg::DoDataExchange(platform::DataExchange& dx)
{
    CStrokeDlg::DoDataExchange(dx);
    // The lists keep what is chosen in them: their texts are only read.
    if (!dx.SaveAndValidate())
        return;
    dx.CBString(E::HomeKind, HomeKindText);
    dx.CBString(E::MiddleKind, MiddleKindText);
    dx.CBString(E::EndKind, EndKindText);
}

void CElectricAxisDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStroke(buffer);
    if (buffer.Variant >= 30 && buffer.Variant <= 35) {
        Choose(view_, (buffer.Variant - 30) / 2);
        Choose(start_, (buffer.Variant - 30) % 2);
    }
    // A code below 1 shows the first kind; one past the list selects none.
    const int middle = scene::ReadElementParam(buffer.ParamText, 4);
    GetDlgItem(E::HomeKind).SetCurSel(std::max(buffer.Option, 1) - 1);
    GetDlgItem(E::MiddleKind).SetCurSel(std::max(middle, 1) - 1);
    GetDlgItem(E::EndKind).SetCurSel(std::max(buffer.Aux1, 1) - 1);
}

void CElectricAxisDlg::ShowDefaults()
{
    ShowStrokeDefaults("Elektromos lineáris tengely");
    Choose(view_, 0);
    for (const int list : { E::HomeKind, E::MiddleKind, E::EndKind })
        GetDlgItem(list).SetCurSel(0);
}

int CElectricAxisDlg::SensorCode(int used, int listId) const
{
    return used != 0 ? GetDlgItem(listId).GetCurSel() + 1 : 0;
}

void CElectricAxisDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    // No valve: Area keeps what the buffer held.
    WriteStroke(buffer);
    if (const std::optional<int> view = Chosen(view_), start = Chosen(start_); view && start)
        buffer.Variant = 30 + 2 * *view + *start;
    buffer.Option = SensorCode(HomeUsed, E::HomeKind);
    buffer.Aux1 = SensorCode(EndUsed, E::EndKind);
    // It moves at Speed both ways: no speed back.
    buffer.ParamText = scene::FormatElementParams(SensorParams(0, SensorCode(MiddleUsed, E::MiddleKind)));
}

} // namespace morvane::dialogs
