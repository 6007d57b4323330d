// Renders Morvane's own pictures (toolbar buttons, splash, icon) to one PNG for a look.
//   morvane-resources out.png [--scale N]
#include "morvane/res/MorvaneResources.h"
#include "platform/drawing/PictureRegistry.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: morvane-resources out.png [--scale N]\n");
        return 2;
    }
    int scale = 1;
    // --scale is honoured only as the second argument. atoi gives 0 for a non-number and the clamp
    // raises that to 1, so the factor stays within 1..8.
    if (argc >= 4 && std::string(argv[2]) == "--scale")
        scale = std::clamp(std::atoi(argv[3]), 1, 8);

    platform::PictureRegistry pictures;
    morvane::res::RegisterPictures(pictures);
    const auto names = pictures.Names();

    // Buttons in rows of 16, then the icon and the splash below them.
    constexpr int Cell = 28;
    constexpr int PerRow = 16;
    int buttons = 0;
    for (const auto& name : names)
        buttons += name.rfind("MorvaneButton", 0) == 0;
    // Ceiling division: 20 buttons at 16 per row give (20 + 15) / 16 = 2 rows.
    const int rows = (buttons + PerRow - 1) / PerRow;
    const int width = std::max(PerRow * Cell, 440);
    // Height in unscaled units: the button rows, then a 40-pixel band for the icon (drawn 4 below
    // the rows), then 315 for the splash.
    const int height = rows * Cell + 40 + 315;
    QImage sheet(width * scale, height * scale, QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    QPainter painter(&sheet);
    const auto put = [&](const platform::Image& image, int x, int y) {
        QImage part(image.Width(), image.Height(), QImage::Format_RGB32);
        for (int py = 0; py < image.Height(); ++py)
            for (int px = 0; px < image.Width(); ++px)
                part.setPixel(px, py, platform::Image::ToWord(image.Pixel(px, py)));
        // Positions and sizes are both multiplied by the scale, so each source pixel becomes a
        // scale-by-scale block.
        painter.drawImage(QRect(x * scale, y * scale, part.width() * scale, part.height() * scale), part);
    };
    int index = 0;
    for (const auto& name : names) {
        if (name.rfind("MorvaneButton", 0) != 0)
            continue;
        // index counts only buttons: the 17th (index 16) goes to column 0 of row 1, at (0, 28).
        put(*pictures.Find(name), (index % PerRow) * Cell, (index / PerRow) * Cell);
        ++index;
    }
    put(*pictures.Find(morvane::res::IconPicture), 0, rows * Cell + 4);
    put(*pictures.Find(morvane::res::SplashPicture), 0, rows * Cell + 40);
    painter.end();
    return sheet.save(argv[1]) ? 0 : 1;
}
