#pragma once
// A dialog as data: caption, size and controls in dialog units, the font that fixes those
// units, and styles (platform/windows/ControlCodes.h). The programs' res folders fill these in; the
// layer builds the dialog from them (platform/dialogs/Dialog.h).

#include "platform/windows/ControlTemplate.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct DialogTemplate {
    DialogTemplate() = default;
    DialogTemplate(std::string caption, int x, int y, int cx, int cy, std::string fontName, int fontSize,
        unsigned style, std::vector<ControlTemplate> controls = {})
        : caption(std::move(caption))
        , x(x)
        , y(y)
        , cx(cx)
        , cy(cy)
        , fontName(std::move(fontName))
        , fontSize(fontSize)
        , style(style)
        , controls(std::move(controls))
    {
    }

    std::string caption;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::string fontName = "MS Sans Serif";
    int fontSize = 8;
    unsigned style = 0;
    std::vector<ControlTemplate> controls;
};

} // namespace platform
