#include "morvane/dialogs/CBarGraphDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::BarGraphIds;
}

CBarGraphDlg::CBarGraphDlg(platform::App& app, scene::MorvaneState& state)
    : CScaleDlg(app, scene::TemplateId(scene::PropertyDialog::BarGraph), state,
        { I::Name, I::Area, I::Word, I::WordSpin,
            { { I::Vertical, 0 }, { I::Horizontal, 1 }, { I::Pointer, 2 }, { I::Number, 3 } }, I::Unipolar,
            I::Bipolar, I::UpperRaw, I::LowerRaw, I::UpperValue, I::LowerValue, I::Unit, "QW", 86, 15, 2,
            "Jelzők" })
{
}

} // namespace morvane::dialogs
