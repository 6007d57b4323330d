#pragma once
// A child control as data: kind, id, text, place and styles (platform/windows/ControlCodes.h).
// A dialog template lists them; Window::CreateControl makes one on a window.

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class ControlKind {
    Static, // text
    Picture, // an icon or bitmap from the picture registry; `text` names it
    GroupBox,
    PushButton,
    CheckBox, // changed only by the program
    AutoCheckBox, // a click toggles it
    RadioButton, // changed only by the program
    AutoRadioButton, // a click chooses it and clears the other radio buttons of its group
    Edit,
    ComboBox,
    ListBox,
    Trackbar,
    UpDown,
    Progress,
    ScrollBar,
    BitmapButton, // pictures "<text>U" (up) and "<text>D" (pressed); sized to the up picture
};

// The id of a control the program never addresses.
inline constexpr int IDC_STATIC = -1;

struct ControlTemplate {
    ControlTemplate() = default;
    // As a resource script lists a control: what is left out is 0 or empty.
    ControlTemplate(int id, ControlKind kind, std::string text, int x = 0, int y = 0, int cx = 0, int cy = 0,
        unsigned style = 0, std::vector<std::string> items = {})
        : id(id)
        , kind(kind)
        , text(std::move(text))
        , x(x)
        , y(y)
        , cx(cx)
        , cy(cy)
        , style(style)
        , items(std::move(items))
    {
    }

    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    std::string text;
    // Position and size in dialog units (pixels for controls made on a view).
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned style = 0;
    // Initial entries of a combo or list box.
    std::vector<std::string> items;
};

} // namespace platform
