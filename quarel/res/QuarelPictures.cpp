#include "quarel/res/QuarelPictures.h"

#include "quarel/res/PanelPictures.h"
#include "quarel/res/QuarelIds.h"

#include <string>

namespace quarel::res {

using namespace platform;

namespace {

// A flat palette shared by the buttons, the icons and the splash.
constexpr Colour Ink = Rgb(40, 44, 52);
constexpr Colour Face = Rgb(236, 236, 236);
constexpr Colour Housing = Rgb(176, 182, 190);
constexpr Colour HousingDark = Rgb(96, 104, 116);
constexpr Colour Front = Rgb(38, 70, 60);
constexpr Colour Green = Rgb(40, 170, 70);
constexpr Colour Red = Rgb(210, 40, 40);
constexpr Colour Blue = Rgb(40, 100, 200);
constexpr Colour Amber = Rgb(240, 170, 30);
constexpr Colour Paper = Rgb(255, 255, 250);
constexpr Colour Board = Rgb(170, 120, 60);

void Box(Dc& dc, int l, int t, int r, int b, Colour fill, Colour outline = Ink)
{
    dc.SelectPen({ PenStyle::Solid, 1, outline });
    dc.SelectBrush(Brush::SolidBrush(fill));
    dc.Rectangle(l, t, r, b);
}

void Fill(Dc& dc, int l, int t, int r, int b, Colour c)
{
    dc.FillRect({ l, t, r, b }, Brush::SolidBrush(c));
}

void Line(Dc& dc, int x0, int y0, int x1, int y1, Colour c, int width = 1)
{
    dc.SelectPen({ PenStyle::Solid, width, c });
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

// A triangle pointing right, from column l to r, centred on row cy.
void PlayTriangle(Dc& dc, int l, int r, int cy, Colour c)
{
    const int half = (r - l) / 2 + 1;
    for (int x = l; x < r; ++x) {
        const int h = half - (x - l) / 2;
        Fill(dc, x, cy - h, x + 1, cy + h + 1, c);
    }
}

void Cross(Dc& dc, int l, int t, int r, int b, Colour c)
{
    Line(dc, l, t, r, b, c, 2);
    Line(dc, r, t, l, b, c, 2);
}

// The small PLC module most buttons start from.
void Module(Dc& dc, int l, int t, int r, int b)
{
    Box(dc, l, t, r, b, Housing);
    Fill(dc, l + 2, t + 3, r - 2, t + 6, Front);
    for (int x = l + 3; x < r - 3; x += 3)
        Fill(dc, x, t + 4, x + 1, t + 5, Green);
}

void Clipboard(Dc& dc)
{
    Box(dc, 3, 2, 18, 18, Board);
    Box(dc, 5, 4, 16, 17, Paper);
    Fill(dc, 8, 1, 13, 4, HousingDark);
}

void Page(Dc& dc)
{
    Box(dc, 4, 1, 17, 18, Paper);
}

void Padlock(Dc& dc, bool open, Colour body)
{
    dc.SelectPen({ PenStyle::Solid, 2, HousingDark });
    dc.SelectBrush(Brush::Hollow());
    dc.Arc(5, 2, 14, 12, 14, 7, 5, 7);
    if (open)
        Fill(dc, 11, 6, 14, 9, Face);
    Line(dc, 6, 7, 6, 9, HousingDark, 2);
    if (!open)
        Line(dc, 13, 7, 13, 9, HousingDark, 2);
    Box(dc, 3, 9, 16, 18, body);
    Fill(dc, 9, 12, 11, 15, Ink);
}

void Table(Dc& dc, Colour header)
{
    Box(dc, 2, 3, 19, 17, Paper);
    Fill(dc, 3, 4, 18, 7, header);
    for (int y = 7; y < 17; y += 3)
        Line(dc, 2, y, 19, y, HousingDark);
    Line(dc, 9, 3, 9, 17, HousingDark);
}

void Ladder(Dc& dc, Colour flow)
{
    Line(dc, 2, 1, 2, 18, Ink, 2);
    Line(dc, 19, 1, 19, 18, Ink, 2);
    for (int y : { 5, 13 }) {
        Line(dc, 3, y, 6, y, flow);
        Line(dc, 6, y - 3, 6, y + 4, Ink);
        Line(dc, 9, y - 3, 9, y + 4, Ink);
        Line(dc, 9, y, 12, y, flow);
        dc.SelectPen({ PenStyle::Solid, 1, Ink });
        dc.SelectBrush(Brush::Hollow());
        dc.Ellipse(12, y - 3, 17, y + 4);
        Line(dc, 16, y, 19, y, flow);
    }
}

void Display(Dc& dc)
{
    Box(dc, 1, 3, 20, 17, HousingDark);
    Fill(dc, 3, 5, 18, 11, Rgb(150, 200, 120));
    for (int x = 4; x < 18; x += 4)
        Fill(dc, x, 13, x + 2, 15, Face);
}

void Arrows(Dc& dc)
{
    Line(dc, 3, 6, 16, 6, Blue, 2);
    PlayTriangle(dc, 14, 19, 6, Blue);
    Line(dc, 5, 13, 18, 13, Blue, 2);
    for (int x = 2; x < 7; ++x) {
        const int h = (x - 2) / 2 + 1;
        Fill(dc, x, 13 - h, x + 1, 13 + h + 1, Blue);
    }
}

void Button(Dc& dc, int id)
{
    Fill(dc, 0, 0, 21, 19, Face);
    dc.SetBkMode(BkMode::Transparent);
    switch (id) {
    case ID_TB_DELETE_PROGRAM:
        Module(dc, 2, 3, 19, 17);
        Cross(dc, 6, 8, 15, 16, Red);
        break;
    case ID_TB_LOAD_PROGRAM:
        Module(dc, 2, 7, 19, 18);
        Line(dc, 10, 0, 10, 8, Blue, 3);
        for (int y = 7; y < 12; ++y)
            Fill(dc, 10 - (11 - y), y, 11 + (11 - y), y + 1, Blue);
        break;
    case ID_TB_PASTE_PROGRAM:
        Clipboard(dc);
        for (int y = 7; y < 16; y += 3)
            Line(dc, 7, y, 14, y, Ink);
        break;
    case ID_TB_PASTE_DATA:
        Clipboard(dc);
        for (int y = 7; y < 16; y += 3)
            for (int x = 7; x < 15; x += 3)
                Fill(dc, x, y, x + 2, y + 2, Blue);
        break;
    case ID_TB_PLC_RUN:
        PlayTriangle(dc, 5, 17, 9, Green);
        break;
    case ID_TB_PLC_STOP:
        Box(dc, 5, 4, 16, 15, Red, Rgb(150, 20, 20));
        break;
    case ID_TB_INTERCHANGE_IO:
        Arrows(dc);
        break;
    case ID_END_INTERCHANGE_IO:
        Arrows(dc);
        Cross(dc, 6, 3, 15, 16, Red);
        break;
    case ID_TB_VIEW_PROGRAM_AWL:
        Page(dc);
        for (int y = 4; y < 17; y += 3) {
            Line(dc, 6, y, 9, y, Blue);
            Line(dc, 11, y, 15, y, Ink);
        }
        break;
    case ID_TB_VIEW_PROGRAM_KOP:
        Ladder(dc, Ink);
        break;
    case ID_TB_VIEW_DATA:
        Table(dc, Amber);
        break;
    case ID_STATE_PROGRAM:
        Ladder(dc, Green);
        Line(dc, 6, 5, 9, 5, Green);
        break;
    case ID_TB_VIEW_STATE_TABLE:
        Table(dc, Blue);
        break;
    case ID_STATUS_READ:
        dc.SelectPen({ PenStyle::Solid, 1, Ink });
        dc.SelectBrush(Brush::SolidBrush(Paper));
        dc.Ellipse(2, 4, 19, 15);
        dc.SelectBrush(Brush::SolidBrush(Blue));
        dc.Ellipse(7, 5, 14, 14);
        Fill(dc, 10, 8, 12, 10, Ink);
        break;
    case ID_STATUS_WRITE_ALL:
        Line(dc, 5, 15, 15, 5, Amber, 4);
        Line(dc, 4, 16, 6, 14, Ink, 2);
        Line(dc, 3, 17, 18, 17, Blue);
        break;
    case ID_STATUS_FORCE:
        Padlock(dc, false, Red);
        break;
    case ID_STATUS_UNFORCE:
        Padlock(dc, true, Amber);
        break;
    case ID_UNFORCE_ALL:
        Padlock(dc, true, Amber);
        Cross(dc, 11, 10, 19, 18, Red);
        break;
    case ID_TB_VIEW_TD200:
        Display(dc);
        break;
    case ID_TB_UNFORCE_ALL:
        Display(dc);
        Cross(dc, 7, 4, 14, 11, Red);
        break;
    case ID_HELP_ABOUT:
        dc.SelectPen({ PenStyle::Solid, 1, Blue });
        dc.SelectBrush(Brush::SolidBrush(Blue));
        dc.Ellipse(2, 1, 19, 18);
        dc.SelectFont(Font::Create(14, FwBold, false, "Arial"));
        dc.SetTextColor(Paper);
        dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
        dc.TextOut(11, 2, "?");
        break;
    default:
        break;
    }
}

void Icon(Dc& dc, int width, int height)
{
    Fill(dc, 0, 0, width, height, Rgb(255, 255, 255));
    Box(dc, 3, 4, 29, 28, Housing, HousingDark);
    Fill(dc, 5, 7, 27, 14, Front);
    for (int x = 7; x < 26; x += 4)
        Fill(dc, x, 9, x + 2, 11, Green);
    Fill(dc, 7, 12, 9, 13, Amber);
    for (int x = 5; x < 27; x += 3)
        Fill(dc, x, 24, x + 2, 27, HousingDark);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(Font::Create(10, FwBold, false, "Arial"));
    dc.SetTextColor(Ink);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    dc.TextOut(16, 14, "Q");
}

void Splash(Dc& dc, int width, int height)
{
    Fill(dc, 0, 0, width, height, Rgb(30, 42, 60));
    Fill(dc, 0, height - 46, width, height, Rgb(22, 32, 46));
    Fill(dc, 0, height - 48, width, height - 46, Amber);

    // The CPU, front view: housing, status lamps, lids over the terminals, a row of inputs.
    Box(dc, 28, 56, 168, 226, Housing, HousingDark);
    Fill(dc, 34, 62, 162, 84, Rgb(130, 138, 148));
    Fill(dc, 34, 198, 162, 220, Rgb(130, 138, 148));
    Fill(dc, 40, 92, 156, 190, Front);
    for (int i = 0; i < 8; ++i) {
        Fill(dc, 48 + 13 * i, 100, 54 + 13 * i, 106, i % 3 == 0 ? Green : Rgb(70, 90, 80));
        Fill(dc, 48 + 13 * i, 172, 54 + 13 * i, 178, i % 2 == 0 ? Green : Rgb(70, 90, 80));
    }
    Fill(dc, 48, 120, 56, 128, Green);
    Fill(dc, 48, 136, 56, 144, Amber);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(Font::Create(14, FwBold, false, "Arial"));
    dc.SetTextColor(Rgb(220, 230, 225));
    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    dc.TextOut(64, 118, "RUN");
    dc.TextOut(64, 134, "STOP");
    dc.TextOut(112, 118, "S7-200");
    for (int i = 0; i < 10; ++i)
        Fill(dc, 38 + 12 * i, 206, 44 + 12 * i, 212, HousingDark);

    dc.SelectFont(Font::Create(72, FwBold, false, "Arial"));
    dc.SetTextColor(Rgb(255, 255, 255));
    dc.TextOut(190, 76, "Quarel");
    dc.SelectFont(Font::Create(20, FwNormal, false, "Arial"));
    dc.SetTextColor(Rgb(200, 210, 225));
    dc.TextOut(194, 156, "S7-200 PLC simulator");
    dc.SetTextColor(Amber);
    dc.TextOut(194, 184, "Version 3.0");
    dc.SelectFont(Font::Create(14, FwNormal, false, "Arial"));
    dc.SetTextColor(Rgb(160, 172, 190));
    dc.TextOut(28, height - 34, "Load a program, press RUN and watch the outputs.");
}

} // namespace

void RegisterQuarelPictures(PictureRegistry& pictures)
{
    static constexpr int Buttons[] = { ID_TB_DELETE_PROGRAM, ID_TB_LOAD_PROGRAM, ID_TB_PASTE_PROGRAM,
        ID_TB_PASTE_DATA, ID_TB_PLC_RUN, ID_TB_PLC_STOP, ID_TB_INTERCHANGE_IO, ID_END_INTERCHANGE_IO,
        ID_TB_VIEW_PROGRAM_AWL, ID_TB_VIEW_PROGRAM_KOP, ID_TB_VIEW_DATA, ID_STATE_PROGRAM,
        ID_TB_VIEW_STATE_TABLE, ID_STATUS_READ, ID_STATUS_WRITE_ALL, ID_STATUS_FORCE, ID_STATUS_UNFORCE,
        ID_UNFORCE_ALL, ID_TB_VIEW_TD200, ID_TB_UNFORCE_ALL, ID_HELP_ABOUT };
    for (int id : Buttons)
        pictures.Register("TB_" + std::to_string(id), 21, 19, [id](Dc& dc, int, int) { Button(dc, id); });
    pictures.Register(AboutIcon, 32, 32, Icon);
    pictures.Register(ProgramIcon, 32, 32, Icon);
    pictures.Register(SplashPicture, 438, 315, Splash);
    RegisterPanelPictures(pictures);
}

} // namespace quarel::res
