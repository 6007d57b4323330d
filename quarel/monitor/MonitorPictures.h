#pragma once
// The pictures of the status table and the TD 200, drawn by code: the TD 200's panel, its glyph
// strip and its nine keys (up and pressed), and the status table's padlock and blank markers.

#include "platform/drawing/Colour.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/PictureRegistry.h"

namespace quarel::monitor {

inline constexpr const char* BlankMarkerPicture = "BlankMarker"; // 12 x 10, white
inline constexpr const char* PadlockPicture = "Padlock"; // 12 x 10, a yellow padlock
inline constexpr const char* Td200PanelPicture = "Td200Panel";
inline constexpr const char* Td200GlyphPicture = "Td200Glyphs";

inline constexpr platform::Colour DisplayWindowColour = platform::Rgb(0, 255, 0);
inline constexpr platform::Colour GlyphBackground = platform::Rgb(136, 184, 15);
inline constexpr platform::Colour GlyphInk = platform::Rgb(5, 2, 0);

// The TD 200's front, 365 x 175, its display window bright green from (41,28) to (273,73).
platform::Image DrawTd200Panel();
// 149 cells of 10 x 16 side by side (see Td200CellPlan).
platform::Image DrawTd200GlyphStrip();

// Registers every picture above by name, the keys as "F1U", "F1D" ... "ENTERD" as the TD 200's
// buttons look them up. Names already registered are left as they are.
void RegisterMonitorPictures(platform::PictureRegistry& pictures);

} // namespace quarel::monitor
