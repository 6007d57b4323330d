#pragma once
// The graphic display (kind 16): an analog output word (0 to 86) on a scale (CScaleDlg), shown as
// a vertical bar (Option 0), a horizontal bar (1), a pointer meter (2) or a number (3).

#include "morvane/dialogs/CScaleDlg.h"

namespace morvane::dialogs {

class CBarGraphDlg : public CScaleDlg {
public:
    CBarGraphDlg(platform::App& app, scene::MorvaneState& state);
};

} // namespace morvane::dialogs
