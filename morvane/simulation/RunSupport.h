#pragma once
// What the running blocks of the element pass share: the slot's rectangle, the 16-bit word
// readings, the background tile, texts, and the family's picture of an element in RUN.

#include "morvane/simulation/PaintContext.h"

#include <string>
#include <string_view>

namespace morvane::simulation {

// A slot's rectangle (columns 400 to 700) with its width and height.
struct SlotRect {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int W() const { return X2 - X1; }
    int H() const { return Y2 - Y1; }
};

SlotRect RectOf(const scene::ElementTable& elements, int slot);
// An element that an actuator may move follows it only along the directions its flags allow
// (column 2000 across, column 2100 upright); along the others it goes back to the rectangle
// RUN found it in (columns 800 to 1100).
void KeepToAllowedDirections(scene::ElementTable& elements, int slot);

// A word read as the PLC's signed 16-bit number: 32768 or more stands for the word - 65536.
constexpr int SignedWord(int word)
{
    return word >= 32768 ? word - 65536 : word;
}

// The background tile of the scene's colour ("FONDO_1" to "FONDO_16"); none for a colour outside.
std::string BackgroundTileName(int backgroundColour);

// Text in the target's font, black and transparent, with the alignment given (TA_* flags of
// platform::Dc): a caption drawn before it leaves its own colour behind in the target.
void DrawText(PaintContext& context, int x, int y, unsigned align, std::string_view text);

// The element of `slot` drawn by its family's painter as it runs: the picture its columns and
// state choose.
void PaintRunning(PaintContext& context, int slot);

} // namespace morvane::simulation
