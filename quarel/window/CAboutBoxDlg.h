#pragma once
// The about box: the program's name and version, and a button that opens the maker's web page.

#include "platform/Dialog.h"

#include <functional>
#include <string_view>

namespace quarel::window {

class CAboutBoxDlg : public platform::Dialog {
public:
    CAboutBoxDlg(platform::App& app, std::function<bool(std::string_view url)> openWebPage);

private:
    std::function<bool(std::string_view)> openWebPage_;
};

} // namespace quarel::window
