#pragma once
// The about box: the program's name and version, what it is, and who translated it. It names
// no web address: the workbench has no site of its own.

#include "platform/dialogs/Dialog.h"

namespace quarel::window {

class CAboutBoxDlg : public platform::Dialog {
public:
    explicit CAboutBoxDlg(platform::App& app);
};

} // namespace quarel::window
