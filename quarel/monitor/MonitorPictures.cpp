/*
 * Draws the monitor windows' pictures in code: the TD 200 front panel, the strip of display
 * glyphs, the 33-pixel keys in up and down states, and the status table's markers. Dot patterns
 * given as strings of '#' are scaled into square dots on an Image. RegisterMonitorPictures names
 * each picture with its size and a painter that renders it into the registry's image. The panel's
 * key recesses follow the TD 200 template's controls, converted from dialog units.
 */
#include "quarel/monitor/MonitorPictures.h"

#include "platform/dialogs/DialogUnits.h"
#include "platform/drawing/Dc.h"
#include "quarel/monitor/MonitorTemplates.h"
#include "quarel/monitor/Td200Font.h"

#include <string>
#include <string_view>

namespace quarel::monitor {

using platform::Brush;
using platform::Colour;
using platform::Dc;
using platform::Image;
using platform::Rect;
using platform::Rgb;

namespace {

constexpr Colour Housing = Rgb(208, 212, 216);
constexpr Colour HousingEdge = Rgb(150, 156, 162);
constexpr Colour Bezel = Rgb(58, 62, 68);
constexpr Colour Recess = Rgb(184, 188, 193);
constexpr Colour KeyFace = Rgb(86, 92, 100);
constexpr Colour KeyFacePressed = Rgb(60, 64, 70);
constexpr Colour KeyEdge = Rgb(34, 37, 42);
constexpr Colour KeyLight = Rgb(136, 142, 150);
constexpr Colour KeyLabel = Rgb(245, 245, 245);
constexpr Colour PadlockBody = Rgb(250, 210, 0);

constexpr int KeySize = 33;
constexpr int Cell = 10;

// A linear search of CodeGlyphs; a code without a glyph gives nullptr, which DrawDotText leaves
// blank.
const DotGlyph* GlyphOf(int code)
{
    for (const DotGlyph& g : CodeGlyphs)
        if (g.Key == code)
            return &g;
    return nullptr;
}

// Dots of `size` pixels; only '#' is drawn.
void DrawDots(Image& image, int x, int y, const std::array<const char*, 8>& rows, int size, Colour colour)
{
    for (int r = 0; r < 8; ++r) {
        const std::string_view row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            if (row[static_cast<std::size_t>(c)] != '#')
                continue;
            for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx)
                    image.SetPixel(x + c * size + dx, y + r * size + dy, colour);
        }
    }
}

// A text in the display font, six dots to a character.
void DrawDotText(Image& image, int x, int y, std::string_view text, int size, Colour colour)
{
    for (const char c : text) {
        if (const DotGlyph* g = GlyphOf(static_cast<unsigned char>(c)))
            DrawDots(image, x, y, g->Rows, size, colour);
        // The advance is six dots whether or not a glyph was drawn.
        x += 6 * size;
    }
}

int DotTextWidth(std::string_view text, int size)
{
    // The last character's trailing gap column is left out, so two characters at size 1 measure 11
    // pixels; an empty text measures 0.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * 6 - 1) * size;
}

void Fill(Image& image, const Rect& r, Colour colour)
{
    // Each fill opens its own Dc on the image.
    Dc dc(image);
    dc.FillRect(r, Brush::SolidBrush(colour));
}

constexpr std::array<const char*, 8> UpArrow { "..#..", ".###.", "#.#.#", "..#..", "..#..", "..#..", "..#..",
    "....." };
constexpr std::array<const char*, 8> DownArrow { "..#..", "..#..", "..#..", "..#..", "#.#.#", ".###.",
    "..#..", "....." };

// One key of 33 x 33: a flat face with a light top and left edge when up; the label moves with
// the press.
Image DrawKey(std::string_view label, bool pressed)
{
    // The whole key starts in the edge colour, and the face fill leaves a 1-pixel border of it.
    Image key(KeySize, KeySize, KeyEdge);
    Fill(key, { 1, 1, KeySize - 1, KeySize - 1 }, pressed ? KeyFacePressed : KeyFace);
    if (!pressed) {
        // The light lines are the 1-pixel top and left strips just inside the border.
        Fill(key, { 1, 1, KeySize - 1, 2 }, KeyLight);
        Fill(key, { 1, 1, 2, KeySize - 1 }, KeyLight);
    }
    const int shift = pressed ? 1 : 0;
    // The two arrow keys show dot arrows at double size instead of text.
    if (label == "ARRIBA" || label == "ABAJO") {
        DrawDots(key, 11 + shift, 9 + shift, label == "ARRIBA" ? UpArrow : DownArrow, 2, KeyLabel);
    } else {
        const int width = DotTextWidth(label, 1);
        // Centred across the key. For example, "F1" is 11 pixels wide, so x = (33 - 11) / 2 = 11,
        // plus 1 when pressed.
        DrawDotText(key, (KeySize - width) / 2 + shift, 13 + shift, label, 1, KeyLabel);
    }
    return key;
}

constexpr std::array<const char*, 10> PadlockRows {
    "....####....",
    "...#....#...",
    "...#....#...",
    "..########..",
    "..#yyyyyy#..",
    "..#yy##yy#..",
    "..#yy##yy#..",
    "..#yyyyyy#..",
    "..########..",
    "............",
};

// Paints only through the Dc's image, and draws nothing without one. '#' is black, 'y' the body
// colour and anything else white, placed from the image origin whatever sizes are passed.
void PaintPadlock(Dc& dc, int, int)
{
    Image* image = dc.GetImage();
    if (!image)
        return;
    for (int y = 0; y < static_cast<int>(PadlockRows.size()); ++y) {
        const std::string_view row = PadlockRows[static_cast<std::size_t>(y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            image->SetPixel(x, y, c == '#' ? platform::Black : c == 'y' ? PadlockBody : platform::White);
        }
    }
}

void CopyInto(Dc& dc, const Image& picture)
{
    // Replaces the whole image with the picture; without an image the call does nothing.
    if (Image* image = dc.GetImage())
        *image = picture;
}

} // namespace

Image DrawTd200GlyphStrip()
{
    // The strip holds 149 cells of 10 x 16. A code's column is its value minus 32, so code 65
    // lands at x = 330, while special glyphs use their key directly as the column.
    Image strip(149 * Cell, 16, GlyphBackground);
    for (const DotGlyph& g : CodeGlyphs)
        DrawDots(strip, (g.Key - 32) * Cell, 0, g.Rows, 2, GlyphInk);
    for (const DotGlyph& g : SpecialGlyphs)
        DrawDots(strip, g.Key * Cell, 0, g.Rows, 2, GlyphInk);
    // The second set's bars, left-aligned and full height.
    for (int k = 0; k < 4; ++k) {
        // Each step adds 2 pixels, giving bars 2, 4, 6 and 8 pixels wide in columns 136..139 and
        // again in 142..145.
        const int width = 2 * (k + 1);
        Fill(strip, { (136 + k) * Cell, 0, (136 + k) * Cell + width, 16 }, GlyphInk);
        Fill(strip, { (142 + k) * Cell, 0, (142 + k) * Cell + width, 16 }, GlyphInk);
    }
    // The full block, and the marks: arrows light on a full block.
    for (int cell : { 146, 147, 148 })
        Fill(strip, { cell * Cell, 0, cell * Cell + Cell, 16 }, GlyphInk);
    DrawDots(strip, 147 * Cell, 0, UpArrow, 2, GlyphBackground);
    DrawDots(strip, 148 * Cell, 0, DownArrow, 2, GlyphBackground);
    return strip;
}

Image DrawTd200Panel()
{
    // The panel is 365 x 175 pixels with a 2-pixel edge on every side.
    Image panel(365, 175, Housing);
    Fill(panel, { 0, 0, 365, 2 }, HousingEdge);
    Fill(panel, { 0, 0, 2, 175 }, HousingEdge);
    Fill(panel, { 363, 0, 365, 175 }, HousingEdge);
    Fill(panel, { 0, 173, 365, 175 }, HousingEdge);
    DrawDotText(panel, 41, 5, "TD 200", 2, Bezel);
    // The display behind its bezel.
    Fill(panel, { 35, 22, 280, 80 }, Bezel);
    Fill(panel, { 41, 28, 274, 74 }, DisplayWindowColour);
    // A recess under each key, where the template puts its button.
    const platform::DialogUnits units("MS Sans Serif", 8);
    for (const platform::ControlTemplate& key : Td200Template().controls) {
        const int x = units.ToPixelsX(key.x);
        const int y = units.ToPixelsY(key.y);
        // Key positions in dialog units are converted to pixels for MS Sans Serif 8, and each
        // recess reaches 2 pixels beyond the 33-pixel key on every side.
        Fill(panel, { x - 2, y - 2, x + KeySize + 2, y + KeySize + 2 }, Recess);
    }
    return panel;
}

void RegisterMonitorPictures(platform::PictureRegistry& pictures)
{
    // The blank marker paints nothing, leaving the image as the registry hands it over.
    pictures.Register(BlankMarkerPicture, 12, 10, [](Dc&, int, int) {});
    pictures.Register(PadlockPicture, 12, 10, PaintPadlock);
    // The panel and the strip are drawn from scratch every time the registry paints them.
    pictures.Register(Td200PanelPicture, 365, 175, [](Dc& dc, int, int) { CopyInto(dc, DrawTd200Panel()); });
    pictures.Register(
        Td200GlyphPicture, 1490, 16, [](Dc& dc, int, int) { CopyInto(dc, DrawTd200GlyphStrip()); });
    for (const char* label : { "F1", "F2", "F3", "F4", "SHIFT", "ESC", "ARRIBA", "ABAJO", "ENTER" }) {
        const std::string name(label);
        // Each label is registered twice, with U for the up state and D for the down state, and
        // each lambda keeps its own copy of the name.
        pictures.Register(
            name + "U", KeySize, KeySize, [name](Dc& dc, int, int) { CopyInto(dc, DrawKey(name, false)); });
        pictures.Register(
            name + "D", KeySize, KeySize, [name](Dc& dc, int, int) { CopyInto(dc, DrawKey(name, true)); });
    }
}

} // namespace quarel::monitor
