/*
 * Adds no behaviour of its own. It hands CScaleDlg the ids of its name, area, word, range and unit
 * controls, one choice of four shape buttons coded 0 to 3, and the fixed values that follow them.
 */
#include "morvane/dialogs/CPotentiometerDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::PotentiometerIds;
}

CPotentiometerDlg::CPotentiometerDlg(platform::App& app, scene::MorvaneState& state)
    : CScaleDlg(app, scene::TemplateId(scene::PropertyDialog::Potentiometer), state,
        { I::Name, I::Area, I::Word, I::WordSpin,
            { { I::Vertical, 0 }, { I::Horizontal, 1 }, { I::Rotary, 2 }, { I::Entry, 3 } }, I::Unipolar,
            I::Bipolar, I::UpperRaw, I::LowerRaw, I::UpperValue, I::LowerValue, I::Unit, "IW", 70, 0, 0,
            "Potencióméter" })
{
}

} // namespace morvane::dialogs
