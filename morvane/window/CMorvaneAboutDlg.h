#pragma once
// The about box: the program's name and version, its icon, a few lines about it, "Bezárás".

#include "platform/dialogs/Dialog.h"

namespace morvane::window {

class CMorvaneAboutDlg : public platform::Dialog {
public:
    explicit CMorvaneAboutDlg(platform::App& app);
};

} // namespace morvane::window
