#pragma once
// The system's colour dialog: opened on a colour; OK gives the chosen one.

#include "platform/drawing/Colour.h"

namespace platform {

class App;

class ColourDialog {
public:
    explicit ColourDialog(App& app, Colour initial = Black);

    // IDOK or IDCANCEL; after Cancel GetColor gives the initial colour.
    int DoModal();
    Colour GetColor() const { return colour_; }

private:
    App& app_;
    Colour colour_;
};

} // namespace platform
