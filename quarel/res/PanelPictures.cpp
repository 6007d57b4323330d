/*
 * Draws every front-panel picture in code and registers each under the name the panel asks for,
 * with a fixed width and height. RegisterPanelPictures walks two constant tables, one of CPUs and
 * one of expansion modules, and registers one lambda per row; each lambda captures its row by
 * value and paints into the Dc it is given at draw time. CpuPicture and ModulePicture both start
 * from Housing. They then place lamp fields, plates and lids from PanelLayout coordinates, moved
 * into the picture's own origin, so that the bezels sit exactly where the panel later paints its
 * lamps. The small pictures (switch boards, switch, lamps, RUN/STOP labels) are drawn from the
 * origin at fixed sizes.
 */
#include "quarel/res/PanelPictures.h"

#include "quarel/cpu/PanelLayout.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quarel::res {

using namespace platform;
using cpu::CpuCatalogue;
using cpu::IoPoint;
using cpu::ModuleKind;
using cpu::PanelLayout;

namespace {

// A flat industrial palette: light grey housings with darker terminal covers, a dark front
// behind the lamps, white label plates.
constexpr Colour Outline = Rgb(70, 76, 86);
constexpr Colour Body = Rgb(190, 195, 202);
constexpr Colour HousingShade = Rgb(168, 174, 182);
constexpr Colour Cover = Rgb(128, 136, 146);
constexpr Colour CoverDark = Rgb(100, 108, 118);
constexpr Colour Screw = Rgb(214, 218, 222);
constexpr Colour Front = Rgb(44, 62, 58);
constexpr Colour Bezel = Rgb(22, 30, 28);
constexpr Colour FrontText = Rgb(208, 222, 214);
constexpr Colour Plate = Rgb(255, 255, 255);
constexpr Colour Ink = Rgb(40, 44, 52);
constexpr Colour Accent = Rgb(0, 128, 140);
// Board and Well colour only the input switch boards and the switch pictures, not the CPU or
// module housings.
constexpr Colour Board = Rgb(92, 98, 108);
constexpr Colour Well = Rgb(58, 62, 70);

// Height of each terminal cover; Housing puts one at the top and one ending at PictureHeight, and
// Terminals places its dark strip and screws relative to this height.
constexpr int TerminalHeight = 24;
// Every CPU and module registers with this height and Housing fills exactly this height, so the
// two always agree.
constexpr int PictureHeight = 243;

// A solid rectangle with no outline, from (l, t) to (r, b) in the Dc's rectangle convention.
void Fill(Dc& dc, int l, int t, int r, int b, Colour c)
{
    dc.FillRect({ l, t, r, b }, Brush::SolidBrush(c));
}

// Leaves the pen and brush selected on the Dc, which is why the Ellipse calls further down select
// their own pen and brush first.
void Box(Dc& dc, int l, int t, int r, int b, Colour fill, Colour outline = Outline)
{
    dc.SelectPen({ PenStyle::Solid, 1, outline });
    dc.SelectBrush(Brush::SolidBrush(fill));
    dc.Rectangle(l, t, r, b);
}

// Creates a fresh Arial font on every call. TextAlign::Top is always added, so y is the top of the
// text; every caller passes only a horizontal anchor in align.
void Text(Dc& dc, int x, int y, const std::string& text, Colour colour, int height, bool bold = true,
    unsigned align = TextAlign::Left)
{
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(Font::Create(height, bold ? FwBold : FwNormal, false, "Arial"));
    dc.SetTextColor(colour);
    dc.SetTextAlign(align | TextAlign::Top);
    dc.TextOut(x, y, text);
}

// A terminal cover along the top or the bottom, with its row of screws.
void Terminals(Dc& dc, int width, int top)
{
    Box(dc, 2, top, width - 2, top + TerminalHeight, Cover, CoverDark);
    // The dark strip lies on the edge that faces the body: rows 20 to 23 of the top cover (top ==
    // 0), or rows 1 to 4 of the bottom one.
    Fill(dc, 3, top + (top == 0 ? TerminalHeight - 4 : 1), width - 3,
        top + (top == 0 ? TerminalHeight - 1 : 4), CoverDark);
    // One screw every 14 pixels while its right edge stays left of width - 4. For width 139: x =
    // 10, 24, …, 122 gives 9 screws, since 136 + 8 is not below 135.
    for (int x = 10; x + 8 < width - 4; x += 14) {
        Box(dc, x, top + 7, x + 9, top + 16, Screw, CoverDark);
        // A one-pixel line across the middle of the screw head, as its slot.
        Fill(dc, x + 2, top + 11, x + 7, top + 12, CoverDark);
    }
}

// The housing every CPU and module shares: body, terminal covers, a shaded right edge.
void Housing(Dc& dc, int width)
{
    Fill(dc, 0, 0, width, PictureHeight, Rgb(255, 255, 255));
    Box(dc, 0, 0, width, PictureHeight, Body);
    // A 4-pixel shaded strip inside the right outline, drawn after the Box so that it lies over
    // the body colour.
    Fill(dc, width - 5, 1, width - 1, PictureHeight - 1, HousingShade);
    Terminals(dc, width, 0);
    // The bottom cover spans PictureHeight - TerminalHeight to PictureHeight, here 219 to 243.
    Terminals(dc, width, PictureHeight - TerminalHeight);
}

// The lamps of one byte that stand in one row or one column.
std::vector<std::vector<IoPoint>> LampGroups(const std::vector<IoPoint>& lamps)
{
    // Greedy and order-dependent: each lamp joins the first group it fits and otherwise starts a
    // new one. A column therefore only grows downwards, and lamps must arrive top to bottom.
    // Example: lamps at (100,50), (100,67), (100,84) form one column, while (100,130) is 46 below
    // the last lamp and starts its own group.
    std::vector<std::vector<IoPoint>> groups;
    for (const IoPoint& p : lamps) {
        bool placed = false;
        for (auto& group : groups) {
            const IoPoint& first = group.front();
            // A row holds one byte; a column runs on, 17 pixels a lamp, and may hold two bytes
            // (an EM223 4/4 in a 21X housing).
            const IoPoint& last = group.back();
            // Either the same byte on the first lamp's row, or the same x as the group's last lamp
            // and at most two lamp pitches below it. The column test ignores the byte, which lets
            // one column hold two bytes.
            if ((first.Byte == p.Byte && first.LampY == p.LampY)
                || (last.LampX == p.LampX && p.LampY - last.LampY <= 2 * 17 && p.LampY > last.LampY)) {
                group.push_back(p);
                placed = true;
                break;
            }
        }
        if (!placed)
            groups.push_back({ p });
    }
    return groups;
}

bool IsRow(const std::vector<IoPoint>& group)
{
    // A lone lamp is not a row, so it gets the column frame, with its digit to its left.
    return group.size() > 1 && group.front().LampY == group.back().LampY;
}

// A dark field behind lamps, with a bezel for each lamp (the panel draws the lamp itself), the
// bit numbers beside them (under a row, left of a column) and the byte's name over them.
// A module does not know its byte numbers (the panel labels them), so its fields show the letter.
void LampField(
    Dc& dc, const std::vector<IoPoint>& lamps, int dx, int dy, const char* letter, bool byteNumbers)
{
    for (const std::vector<IoPoint>& group : LampGroups(lamps)) {
        // Sentinels far outside any picture; every group holds at least one lamp, so all four are
        // replaced.
        int l = 1 << 20, t = 1 << 20, r = -(1 << 20), b = -(1 << 20);
        for (const IoPoint& p : group) {
            l = std::min(l, p.LampX + dx);
            t = std::min(t, p.LampY + dy);
            // The 7 matches the 7×7 lamp pictures, so r and b are the lamps' outer edges.
            r = std::max(r, p.LampX + dx + 7);
            b = std::max(b, p.LampY + dy + 7);
        }
        const bool row = IsRow(group);
        // A row frame leaves 17 pixels above for the byte name and 13 below for the bit digits. A
        // column frame leaves 13 to the left for the digits and 18 above for the name.
        if (row)
            Box(dc, l - 6, t - 17, r + 6, b + 13, Front, Bezel);
        else
            Box(dc, l - 13, t - 18, r + 5, b + 5, Front, Bezel);
        for (const IoPoint& p : group) {
            // A 9×9 bezel, one pixel wider than the lamp on each side.
            Fill(dc, p.LampX + dx - 1, p.LampY + dy - 1, p.LampX + dx + 8, p.LampY + dy + 8, Bezel);
            const std::string digit = std::to_string(p.Bit);
            if (row)
                Text(dc, p.LampX + dx + 4, p.LampY + dy + 8, digit, FrontText, 9, false, TextAlign::Center);
            else
                Text(dc, p.LampX + dx - 8, p.LampY + dy - 2, digit, FrontText, 9, false);
        }
        const IoPoint& first = group.front();
        // With byteNumbers the name is letter plus byte, e.g. "I0" or "Q1"; a module field shows
        // only the letter.
        const auto name = [&](const IoPoint& p) {
            return byteNumbers ? letter + std::to_string(p.Byte) : std::string(letter);
        };
        Text(dc, first.LampX + dx - (row ? 1 : 7), first.LampY + dy - (row ? 16 : 17), name(first), FrontText,
            10);
        // In a column holding a second byte, the lamp of that byte's bit 0 gets a separator line
        // across the frame 5 pixels above it and that byte's name to its right.
        for (const IoPoint& p : group)
            if (!row && p.Bit == 0 && p.Byte != first.Byte) {
                Fill(dc, l - 12, p.LampY + dy - 5, r + 4, p.LampY + dy - 4, Bezel);
                Text(dc, p.LampX + dx + 10, p.LampY + dy - 2, name(p), FrontText, 9);
            }
    }
}

// The model's name plate; the panel writes the program's title in its lower half.
void NamePlate(Dc& dc, int l, int t, int r, int b, const std::string& model)
{
    Box(dc, l, t, r, b, Plate);
    // A 5-pixel accent strip down the plate's left edge; the text starts at l + 12 to clear it.
    Fill(dc, l + 1, t + 1, l + 6, b - 1, Accent);
    Text(dc, l + 12, t + 4, model, Ink, 18);
}

// Takes the vector by value and returns the moved copy, leaving the caller's layout untouched.
std::vector<IoPoint> Shifted(std::vector<IoPoint> points, int dx)
{
    for (IoPoint& p : points)
        p.LampX += dx;
    return points;
}

void CpuPicture(Dc& dc, int code, int width, const std::string& model)
{
    // row is dereferenced below without a check.
    const cpu::CpuPanelRow* row = PanelLayout::Cpu(code);
    Housing(dc, width);
    // Subtracting the CPU's panel position turns panel coordinates into coordinates inside this
    // picture.
    const int dx = -PanelLayout::CpuX;
    const int dy = -PanelLayout::CpuY;
    const std::vector<IoPoint> inputs = PanelLayout::CpuInputs(code);
    const std::vector<IoPoint> outputs = PanelLayout::CpuOutputs(code);
    const bool family22x = CpuCatalogue::Is22x(code);
    const int lamp = row->LampColumn + dx;

    // The status lamps, RUN over STOP, with their names on the 21X fronts.
    const int statusLeft = family22x ? lamp - 6 : lamp - 38;
    Box(dc, statusLeft, PanelLayout::RunLampY + dy - 6, lamp + 13, PanelLayout::StopLampY + dy + 13, Front,
        Bezel);
    for (int y : { PanelLayout::RunLampY, PanelLayout::StopLampY })
        Fill(dc, lamp - 1, y + dy - 1, lamp + 8, y + dy + 8, Bezel);
    if (!family22x) {
        Text(dc, lamp - 4, PanelLayout::RunLampY + dy - 2, "RUN", FrontText, 10, true, TextAlign::Right);
        Text(dc, lamp - 4, PanelLayout::StopLampY + dy - 2, "STOP", FrontText, 10, true, TextAlign::Right);
    }

    // A CPU knows its byte numbers, so its fields are labelled I0, Q0 and so on.
    LampField(dc, inputs, dx, dy, "I", true);
    LampField(dc, outputs, dx, dy, "Q", true);

    // The lid over the potentiometers and the mode switch, with the port under it: left of the
    // lamps on the 21X fronts, right of the name plate on the 22X ones.
    const int titleX = row->TitleX + dx;
    // Only the narrow 22X CPUs (width 270 in the table) get the 56-pixel lid; e.g. the 224 at 364
    // gets 96.
    const bool wideLid = !family22x || width >= 330;
    const int lidWidth = wideLid ? 96 : 56;
    // 22X lids stand at the right edge: for width 270, 270 - 56 - 16 = 198.
    const int lidLeft = family22x ? width - lidWidth - 16 : 20;
    const int lidTop = family22x ? 84 : 150;
    Box(dc, lidLeft, lidTop, lidLeft + lidWidth, lidTop + 40, HousingShade);
    // Two potentiometers 22 pixels apart, each a 16-pixel disc with a vertical slot.
    for (int k = 0; k < 2; ++k) {
        dc.SelectPen({ PenStyle::Solid, 1, Outline });
        dc.SelectBrush(Brush::SolidBrush(Screw));
        dc.Ellipse(lidLeft + 10 + 22 * k, lidTop + 12, lidLeft + 26 + 22 * k, lidTop + 28);
        Fill(dc, lidLeft + 17 + 22 * k, lidTop + 14, lidLeft + 19 + 22 * k, lidTop + 26, Outline);
    }
    // The mode switch only fits on the 96-pixel lid.
    if (wideLid) {
        Box(dc, lidLeft + 60, lidTop + 10, lidLeft + 86, lidTop + 30, Front, Bezel);
        Fill(dc, lidLeft + 64, lidTop + 13, lidLeft + 72, lidTop + 27, Screw);
    }
    // The port under the lid: a row of five pins over a row of four, offset 4 pixels.
    Box(dc, lidLeft + 4, lidTop + 46, lidLeft + 52, lidTop + 62, CoverDark, Outline);
    for (int k = 0; k < 5; ++k)
        Fill(dc, lidLeft + 9 + 8 * k, lidTop + 50, lidLeft + 12 + 8 * k, lidTop + 53, Screw);
    for (int k = 0; k < 4; ++k)
        Fill(dc, lidLeft + 13 + 8 * k, lidTop + 56, lidLeft + 16 + 8 * k, lidTop + 59, Screw);

    // The name plate; the panel writes the program's title at (TitleX, 100), on the plate.
    const int titleY = PanelLayout::TitleY + dy;
    // The 22X plate runs from left of the title to 10 pixels short of the lid, with the model 22
    // pixels below the title. The 21X plate puts the model above the title and ends 10 pixels
    // before the status frame.
    if (family22x) {
        Box(dc, titleX - 12, titleY - 6, lidLeft - 10, titleY + 46, Plate);
        Fill(dc, titleX - 11, titleY - 5, titleX - 6, titleY + 45, Accent);
        Text(dc, titleX, titleY + 22, model, Ink, 18);
    } else {
        NamePlate(dc, titleX - 12, titleY - 26, statusLeft - 10, titleY + 20, model);
    }
    // Code 225 is the XP224 row of the table; only it gets the analog terminal names under the
    // plate.
    if (code == 225)
        Text(dc, titleX, titleY + 50, "AI 0  AI 2  AQ 0", Ink, 10);
}

void ModulePicture(
    Dc& dc, ModuleKind kind, bool family22x, int width, const std::string& name, const std::string& io)
{
    Housing(dc, width);
    const cpu::ModuleType& module = CpuCatalogue::Module(kind);
    // The lamps stand where the panel's lamp walk paints them, one pixel left of the slot.
    const int dx = PanelLayout::ModulePaintOffset(kind, family22x) - 1;
    // Modules share the CPU's vertical origin, so their lamps line up with the panel rows the CPU
    // uses.
    const int dy = -PanelLayout::CpuY;
    const std::vector<IoPoint> inputs = Shifted(PanelLayout::ModuleInputs(kind, family22x), dx);
    const std::vector<IoPoint> outputs = Shifted(PanelLayout::ModuleOutputs(kind, family22x), dx);
    // dx is already applied by Shifted, so 0 here; byteNumbers is false, which gives plain "I" and
    // "Q" names.
    LampField(dc, inputs, 0, dy, "I", false);
    LampField(dc, outputs, 0, dy, "Q", false);

    // The name plate where no lamp is: between the rows of a 22X housing, in the wider space
    // beside the columns of a 21X one.
    const bool analog = module.IsAnalog();
    // The default plate sits across the top, used as is for analog modules.
    int l = 12, t = 34, r = width - 16, b = 80;
    if (!analog) {
        if (family22x) {
            t = 88;
            b = 134;
        } else {
            // The horizontal extent of all lamps; the plate takes the wider side. Example: width
            // 270 with lamps at x 200–207 gives 172 on the left against 37 on the right, so r =
            // 172.
            int minX = width, maxX = 0;
            for (const auto* lamps : { &inputs, &outputs })
                for (const IoPoint& p : *lamps) {
                    minX = std::min(minX, p.LampX);
                    maxX = std::max(maxX, p.LampX + 7);
                }
            // On a tie the plate goes to the left of the lamps.
            if (minX - 28 >= width - 26 - maxX) {
                r = minX - 28;
            } else {
                l = maxX + 14;
            }
        }
    }
    Box(dc, l, t, r, b, Plate);
    Fill(dc, l + 1, t + 1, l + 6, b - 1, Accent);
    // The font shrinks on narrow plates: 18 over 100 pixels wide, otherwise 15; the I/O line uses
    // 11 over 130, otherwise 10.
    Text(dc, l + 12, t + 4, name, Ink, r - l > 100 ? 18 : 15);
    Text(dc, l + 12, t + 26, io, Ink, r - l > 130 ? 11 : 10, false);

    if (analog) {
        // The range switches and the gain and offset trimmers of an analog module.
        const int top = 98;
        // The switch block is capped at 88 pixels so that it fits the 139-wide 22X modules.
        Box(dc, 12, top, std::min(width - 16, 12 + 88), top + 30, Front, Bezel);
        for (int k = 0; k < 6; ++k) {
            Fill(dc, 18 + 13 * k, top + 6, 26 + 13 * k, top + 24, Bezel);
            // Odd switches are drawn up and even ones down.
            Fill(
                dc, 19 + 13 * k, k % 2 ? top + 7 : top + 15, 25 + 13 * k, k % 2 ? top + 15 : top + 23, Screw);
        }
        // The trimmers need more than 150 pixels, so the 139-wide 22X EM232 has none.
        if (width > 150) {
            for (int k = 0; k < 2; ++k) {
                dc.SelectPen({ PenStyle::Solid, 1, Outline });
                dc.SelectBrush(Brush::SolidBrush(Screw));
                dc.Ellipse(120 + 30 * k, top + 4, 142 + 30 * k, top + 26);
                Fill(dc, 130 + 30 * k, top + 6, 132 + 30 * k, top + 24, Outline);
            }
            Text(dc, 120, top + 30, "GAIN  OFFSET", Ink, 9);
        }
        // Only EM232 is labelled AQ; EM231 and EM235 show AI.
        Text(dc, 14, top + 40, kind == ModuleKind::Em232 ? "AQ" : "AI", Ink, 11);
    }
}

// The board of input switches under the CPU: a plate with a dark well for each group of
// switches, wide enough for every CPU that uses it.
void SwitchBoard(Dc& dc, int width, std::initializer_list<std::pair<int, int>> wells)
{
    // A 72-pixel board with a lighter 5-pixel strip along its top edge.
    Box(dc, 0, 0, width, 72, Board, Outline);
    Fill(dc, 1, 1, width - 1, 6, Rgb(112, 118, 128));
    Text(dc, 8, 10, "INPUTS", Rgb(226, 230, 236), 11);
    // Each pair gives the left and right x of one well, which always spans y 38 to 71.
    for (const auto& [l, r] : wells) {
        Box(dc, l, 38, r, 71, Well, Bezel);
    }
}

void Switch(Dc& dc, bool on)
{
    // A 15×25 picture: the lever stands up in green when on and hangs down in grey when off.
    Fill(dc, 0, 0, 15, 25, Well);
    Box(dc, 1, 7, 14, 18, Rgb(150, 156, 164), Bezel);
    if (on) {
        Box(dc, 4, 0, 11, 12, Rgb(60, 190, 90), Bezel);
        Fill(dc, 5, 1, 10, 3, Rgb(170, 240, 180));
    } else {
        Box(dc, 4, 13, 11, 25, Rgb(214, 218, 222), Bezel);
    }
}

void Lamp(Dc& dc, Colour lit, Colour glow)
{
    // The lit colour covers a cross, so the bezel colour stays in the four corner pixels and
    // rounds the lamp.
    Fill(dc, 0, 0, 7, 7, Bezel);
    Fill(dc, 1, 0, 6, 7, lit);
    Fill(dc, 0, 1, 7, 6, lit);
    Fill(dc, 2, 1, 4, 3, glow);
}

void StatusLabel(Dc& dc, bool run)
{
    const Colour colour = run ? Rgb(40, 150, 70) : Rgb(200, 40, 40);
    Box(dc, 0, 0, 45, 18, colour, Rgb(30, 30, 30));
    if (run) {
        // Columns 4 to 11 shrink from height 7 to 0, drawing a right-pointing arrow: x = 4 fills
        // rows 5 to 13, and x = 11 fills rows 8 to 10.
        for (int x = 4; x < 12; ++x) {
            const int h = 7 - (x - 4);
            Fill(dc, x, 9 - h / 2 - 1, x + 1, 9 + h / 2 + 1, Rgb(255, 255, 255));
        }
    } else {
        // A stop sign: an octagon with a bar.
        dc.SelectPen({ PenStyle::Solid, 1, Rgb(255, 255, 255) });
        dc.SelectBrush(Brush::SolidBrush(Rgb(255, 255, 255)));
        // A white disc with a horizontal bar in the label colour across its middle.
        dc.Ellipse(3, 4, 14, 15);
        Fill(dc, 5, 9, 12, 11, colour);
    }
    Text(dc, 16, 3, run ? "RUN" : "STOP", Rgb(255, 255, 255), 12);
}

} // namespace

void RegisterPanelPictures(PictureRegistry& pictures)
{
    struct Cpu {
        const char* name;
        int code;
        int width;
        const char* model;
    };
    // name is what the panel asks for and code is what PanelLayout and CpuCatalogue take; the two
    // differ for XP224 (225) and XM226 (227).
    static constexpr Cpu Cpus[] = {
        { "212", 212, 477, "CPU 212" },
        { "214", 214, 585, "CPU 214" },
        { "215", 215, 637, "CPU 215" },
        { "216", 216, 637, "CPU 216" },
        { "221", 221, 270, "CPU 221" },
        { "222", 222, 270, "CPU 222" },
        { "224", 224, 364, "CPU 224" },
        { "XP224", 225, 422, "CPU 224 XP" },
        { "226", 226, 588, "CPU 226" },
        { "XM226", 227, 588, "CPU 226 XM" },
    };
    // The lambda draws at the width the registry passes and ignores the height argument.
    for (const Cpu& cpu : Cpus)
        pictures.Register(cpu.name, cpu.width, PictureHeight,
            [cpu](Dc& dc, int width, int) { CpuPicture(dc, cpu.code, width, cpu.model); });

    struct Module {
        const char* name;
        ModuleKind kind;
        bool family22x;
        int width;
    };
    // The same kinds appear twice: full names for 21X housings and shortened names for 22X ones,
    // with different widths.
    static constexpr Module Modules[] = {
        { "EM221", ModuleKind::Em221, false, 270 },
        { "EM222", ModuleKind::Em222, false, 270 },
        { "EM223_4", ModuleKind::Em223x4, false, 270 },
        { "EM223_8", ModuleKind::Em223x8, false, 270 },
        { "EM223_16", ModuleKind::Em223x16, false, 480 },
        { "EM231", ModuleKind::Em231, false, 270 },
        { "EM232", ModuleKind::Em232, false, 270 },
        { "EM235", ModuleKind::Em235, false, 270 },
        { "EM21", ModuleKind::Em221, true, 139 },
        { "EM22", ModuleKind::Em222, true, 139 },
        { "EM23_4", ModuleKind::Em223x4, true, 139 },
        { "EM23_8", ModuleKind::Em223x8, true, 214 },
        { "EM23_16", ModuleKind::Em223x16, true, 415 },
        { "EM31", ModuleKind::Em231, true, 214 },
        { "EM32", ModuleKind::Em232, true, 139 },
        { "EM35", ModuleKind::Em235, true, 214 },
    };
    for (const Module& module : Modules) {
        pictures.Register(module.name, module.width, PictureHeight, [module](Dc& dc, int width, int) {
            const cpu::ModuleType& type = CpuCatalogue::Module(module.kind);
            // Only the first five characters of the catalogue name go on the plate; a shorter name
            // is kept whole.
            const std::string name = std::string(type.Name).substr(0, 5);
            ModulePicture(dc, module.kind, module.family22x, width, name,
                module.family22x ? type.IoText22x : type.IoText21x);
        });
    }

    // Three board widths, each with two wells of switches.
    pictures.Register("SWBOARD1", 192, 72, [](Dc& dc, int w, int) {
        SwitchBoard(dc, w, { { 12, 86 }, { 92, 166 } });
    });
    pictures.Register("SWBOARD2", 289, 72, [](Dc& dc, int w, int) {
        SwitchBoard(dc, w, { { 12, 150 }, { 156, 264 } });
    });
    pictures.Register("SWBOARD3", 447, 72, [](Dc& dc, int w, int) {
        SwitchBoard(dc, w, { { 12, 230 }, { 237, 423 } });
    });
    pictures.Register("INT_OFF", 15, 25, [](Dc& dc, int, int) { Switch(dc, false); });
    pictures.Register("INT_ON", 15, 25, [](Dc& dc, int, int) { Switch(dc, true); });
    // The off lamp is a dim green; the lit variants differ only in colour and glow.
    pictures.Register(
        "LED_OFF", 7, 7, [](Dc& dc, int, int) { Lamp(dc, Rgb(70, 84, 76), Rgb(96, 112, 104)); });
    pictures.Register(
        "LED_ON", 7, 7, [](Dc& dc, int, int) { Lamp(dc, Rgb(40, 220, 80), Rgb(200, 255, 210)); });
    pictures.Register(
        "LED_ROJO", 7, 7, [](Dc& dc, int, int) { Lamp(dc, Rgb(230, 40, 40), Rgb(255, 190, 190)); });
    pictures.Register(
        "LED_NARANJA", 7, 7, [](Dc& dc, int, int) { Lamp(dc, Rgb(250, 150, 20), Rgb(255, 220, 160)); });
    pictures.Register("ETI_STOP", 45, 18, [](Dc& dc, int, int) { StatusLabel(dc, false); });
    pictures.Register("ETI_RUN", 45, 18, [](Dc& dc, int, int) { StatusLabel(dc, true); });
}

} // namespace quarel::res
