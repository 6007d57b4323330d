/*
 * Grabs the control's widget as Qt renders it and copies it pixel by pixel into the drawing
 * layer's Image, keeping red, green and blue only.
 */
#include "platform/testing/ControlPixels.h"

#include "platform/windows/ControlNative.h"

#include <QImage>
#include <QWidget>

namespace platform::testing {

Image ControlPixels(const Control& control)
{
    internal::ControlNative* native = control.Native();
    if (native == nullptr || native->widget == nullptr)
        return {};
    // Converting to RGB32 gives one fixed format for the pixel reads below, whatever format the
    // grab produced.
    const QImage shown = native->widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Image image(shown.width(), shown.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            image.SetPixel(x, y, Rgb(qRed(p), qGreen(p), qBlue(p)));
        }
    return image;
}

} // namespace platform::testing
