#pragma once
// The potentiometer (kind 17): an analog input word (0 to 70) on a scale (CScaleDlg), shaped as
// a vertical slide (Option 0), a horizontal slide (1), a knob (2) or a number entry (3).

#include "morvane/dialogs/CScaleDlg.h"

namespace morvane::dialogs {

class CPotentiometerDlg : public CScaleDlg {
public:
    CPotentiometerDlg(platform::App& app, scene::MorvaneState& state);
};

} // namespace morvane::dialogs
