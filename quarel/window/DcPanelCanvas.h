#pragma once
// The panel's canvas over a device context: pictures from the picture registry, copied whole
// (a plain copy, no transparency, no stretching), figures with a black 1-px pen and a white
// brush, and texts in the context's default font, black on white.
//
// The panel's texts were laid out for a font whose blanks are half as wide as its other
// characters (the bit numbers under a switch board stand 16 pixels apart, one digit and two
// blanks each); the fixed 8 x 16 cell of our default font keeps that with blanks of 4 pixels.

#include "platform/drawing/Dc.h"
#include "platform/drawing/PictureRegistry.h"
#include "quarel/panel/PanelCanvas.h"

namespace quarel::window {

class DcPanelCanvas : public panel::PanelCanvas {
public:
    DcPanelCanvas(platform::Dc& dc, platform::PictureRegistry& pictures);

    void Picture(std::string_view name, int x, int y) override;
    void Box(int left, int top, int right, int bottom) override;
    void Frame(int left, int top, int right, int bottom) override;
    void Text(int x, int y, std::string_view text) override;

    // The width the panel's text layout gives a text.
    static int TextWidth(std::string_view text);

private:
    platform::Dc& dc_;
    platform::PictureRegistry& pictures_;
};

} // namespace quarel::window
