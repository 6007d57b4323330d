// Renders a registered picture (Morvane's catalogue pictures included), or a test pattern of the
// device context, to a PNG for a look; or a contact sheet of every catalogue picture.
//   picture-render --list
//   picture-render NAME out.png [--scale N]
//   picture-render --test-pattern out.png [--scale N]
//   picture-render --contact-sheet out.png [--cell N] [--from I] [--count N]
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/render/PicturePainters.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/PictureRegistry.h"
#include "quarel/res/QuarelPictures.h"

#include <QFont>
#include <QPainter>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform;

namespace {

// --test-pattern maps to this name, and it is also listed by --list and can be asked for by name.
constexpr const char* TestPatternName = "TEST_PATTERN";

// Every kind of drawing the context offers, on one small canvas.
void PaintTestPattern(Dc& dc, int width, int height)
{
    dc.FillRect({ 0, 0, width, height }, Brush::SolidBrush(Rgb(230, 230, 230)));
    // Drawn with whatever pen and brush the context starts with, before any are selected.
    dc.Rectangle(4, 4, 60, 40);
    dc.SelectBrush(Brush::SolidBrush(Rgb(0, 128, 0)));
    dc.SelectPen({ PenStyle::Solid, 2, Rgb(200, 0, 0) });
    dc.Ellipse(66, 4, 130, 40);
    dc.SelectPen({ PenStyle::Dot, 1, Black });
    dc.SelectBrush(Brush::Hollow());
    dc.Rectangle(136, 4, 196, 40);
    dc.SelectPen({ PenStyle::Solid, 1, Rgb(0, 0, 255) });
    // The arc shares the dotted rectangle's bounds, running between its right middle (196, 22) and
    // left middle (136, 22).
    dc.Arc(136, 4, 196, 40, 196, 22, 136, 22);
    for (int i = 0; i < 8; ++i) {
        dc.MoveTo(4 + i * 7, 46);
        dc.LineTo(4 + i * 7 + 20, 76);
    }
    dc.SelectPen({});
    // The default pen is mixed with NotXorPen, so the rectangle combines with what lies under it.
    // Copy mode is restored so that later drawing overwrites.
    dc.SetRop2(Rop2::NotXorPen);
    dc.Rectangle(10, 50, 50, 70);
    dc.SetRop2(Rop2::CopyPen);

    Image sprite(8, 8);
    Dc spriteDc(sprite);
    spriteDc.SelectBrush(Brush::SolidBrush(Rgb(255, 200, 0)));
    spriteDc.Ellipse(0, 0, 8, 8);
    dc.SetStretchBltMode(StretchMode::ColorOnColor);
    // The 8x8 sprite is enlarged three times to 24x24, once with its white pixels left see-through
    // and once ANDed with what is beneath.
    dc.StretchBltWhiteTransparent(70, 46, 24, 24, sprite, 0, 0, 8, 8);
    dc.StretchBlt(100, 46, 24, 24, sprite, 0, 0, 8, 8, RasterOp::SrcAnd);

    dc.SelectBrush(Brush::SolidBrush(Rgb(120, 160, 255)));
    dc.Rectangle(136, 46, 196, 76);
    dc.SelectBrush(Brush::SolidBrush(Rgb(255, 255, 255)));
    // A surface fill repaints, with the selected white brush, the connected area of exactly that
    // blue around (150, 60), which lies inside the blue rectangle.
    dc.ExtFloodFill(150, 60, Rgb(120, 160, 255), FloodFillType::Surface);

    dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    // Drawn in the context's starting font, before any font is selected.
    dc.TextOut(4, 82, "System 8x16");
    dc.SelectFont(Font::Create(12, 0, false, "Arial"));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Rgb(200, 0, 0));
    dc.TextOut(110, 84, "Arial 12");
    dc.SelectFont(Font::FromPointSize(8, "Courier"));
    dc.SetTextColor(Rgb(0, 128, 0));
    dc.TextOut(4, 102, "Courier 8");
    dc.SelectFont(Font::FromPointSize(8, "MS Sans Serif"));
    dc.SetTextColor(Black);
    // With centre and baseline alignment, (150, 112) is the text's horizontal centre and baseline.
    dc.SetTextAlign(TextAlign::Center | TextAlign::Baseline);
    dc.TextOut(150, 112, "MS Sans Serif 8");
}

QImage ToQImage(const Image& image, int scale)
{
    QImage out(image.Width() * scale, image.Height() * scale, QImage::Format_RGB32);
    // Nearest-neighbour enlargement: each output pixel reads source pixel (x / scale, y / scale),
    // so with scale 3 output columns 0..2 all read column 0.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, Image::ToWord(image.Pixel(x / scale, y / scale)));
    return out;
}

int Usage()
{
    std::fprintf(stderr,
        "usage: picture-render --list\n"
        "       picture-render NAME|--test-pattern out.png [--scale N]\n"
        "       picture-render --contact-sheet out.png [--cell N] [--from I] [--count N]\n");
    return 2;
}

// Every catalogue picture in a grid, fitted into square cells over a grey checkerboard so that
// the see-through white shows, with its name and native size under it. Pictures are drawn one
// at a time and not kept, so the large ones do not pile up.
int ContactSheet(const char* path, int cell, int from, int count)
{
    const morvane::render::BitmapCatalogue catalogue;
    // from is clamped into the catalogue and count to what remains: with 100 rows, from 95 and
    // count 20 give 5 pictures.
    from = std::clamp(from, 0, catalogue.Size());
    count = std::clamp(count, 0, catalogue.Size() - from);
    constexpr int columns = 12;
    const int label = 24;
    const int rows = (count + columns - 1) / columns;
    // At least one row high, so an empty selection still makes an image. Each row is a cell plus a
    // 24-pixel label band.
    QImage sheet(columns * cell, std::max(1, rows) * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 96));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(9);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const morvane::render::PictureSpec& spec = catalogue.Row(from + i);
        Image picture(spec.width, spec.height);
        Dc pictureDc(picture);
        morvane::render::PaintPicture(pictureDc, spec);
        // inner leaves a 4-pixel margin on each side. fit scales the longer side to inner, both up
        // and down: a 200x100 picture in a 96 cell gets fit 0.44 and becomes 88x44.
        const int inner = cell - 8;
        const double fit
            = std::min(static_cast<double>(inner) / spec.width, static_cast<double>(inner) / spec.height);
        // At least one pixel each way, so a very thin picture still shows.
        const int w = std::max(1, static_cast<int>(spec.width * fit));
        const int h = std::max(1, static_cast<int>(spec.height * fit));
        Image cellImage(cell - 2, cell - 2);
        for (int y = 0; y < cellImage.Height(); ++y)
            for (int x = 0; x < cellImage.Width(); ++x)
                cellImage.SetPixel(x, y, ((x / 6 + y / 6) % 2) ? Rgb(170, 170, 176) : Rgb(205, 205, 210));
        Dc cellDc(cellImage);
        cellDc.SetStretchBltMode(StretchMode::ColorOnColor);
        // The picture is centred in the cell, and its white is skipped so the checkerboard shows
        // through.
        cellDc.StretchBltWhiteTransparent((cellImage.Width() - w) / 2, (cellImage.Height() - h) / 2, w, h,
            picture, 0, 0, spec.width, spec.height);
        const int cx = (i % columns) * cell;
        const int cy = (i / columns) * (cell + label);
        // The cell image is cell - 2 square, placed 1 pixel in, leaving a 1-pixel dark border
        // around each cell.
        painter.drawImage(cx + 1, cy + 1, ToQImage(cellImage, 1));
        painter.setPen(Qt::white);
        // The name and size wrap anywhere, so a long name may break mid-word within the label
        // band.
        painter.drawText(QRect(cx, cy + cell, cell, label),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
            QString::fromStdString(
                spec.name + " " + std::to_string(spec.width) + "x" + std::to_string(spec.height)));
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(path), "PNG")) {
        std::fprintf(stderr, "picture-render: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc >= 3 && std::string(argv[1]) == "--contact-sheet") {
        int cell = 96;
        int from = 0;
        int count = morvane::render::BitmapCatalogue::RowCount;
        // Options are read in pairs from argv[3], and a last option without a value is ignored. A
        // --cell outside 32..512 falls through to the final branch and prints the usage.
        for (int i = 3; i + 1 < argc; i += 2) {
            const std::string option = argv[i];
            const int value = std::atoi(argv[i + 1]);
            if (option == "--cell" && value >= 32 && value <= 512)
                cell = value;
            else if (option == "--from")
                from = value;
            else if (option == "--count")
                count = value;
            else
                return Usage();
        }
        return ContactSheet(argv[2], cell, from, count);
    }

    PictureRegistry registry;
    // Registered at 200x120, the canvas size PaintTestPattern is given.
    registry.Register(TestPatternName, 200, 120, PaintTestPattern);
    const morvane::render::BitmapCatalogue catalogue;
    catalogue.RegisterPictures(registry);
    quarel::res::RegisterQuarelPictures(registry);

    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const std::string& name : registry.Names())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    // Three arguments mean NAME and out.png. Five add --scale N.
    if (argc != 3 && argc != 5)
        return Usage();
    int scale = 1;
    if (argc == 5) {
        if (std::string(argv[3]) != "--scale")
            return Usage();
        scale = std::atoi(argv[4]);
        if (scale < 1 || scale > 16)
            return Usage();
    }
    const std::string name = std::string(argv[1]) == "--test-pattern" ? TestPatternName : argv[1];
    const Image* picture = registry.Find(name);
    if (!picture) {
        std::fprintf(stderr, "picture-render: no picture named \"%s\"\n", name.c_str());
        return 1;
    }
    // The registered picture is written enlarged by the scale. An unwritable path gives exit
    // status 1, like an unknown name.
    if (!ToQImage(*picture, scale).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "picture-render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
