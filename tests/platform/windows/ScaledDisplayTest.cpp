/*
 * Checks that on a display scaled by two, a window's drawing surface keeps its logical size, and
 * that one pixel set on it shows as a 2 by 2 block in the grabbed image.
 */
#include "platform/drawing/Image.h"
#include "platform/testing/ManualClock.h"
#include "platform/windows/App.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace platform;

// Runs on its own with QT_SCALE_FACTOR=2 (see CMakeLists.txt); skipped on an unscaled display.
TEST(ScaledDisplay, TheSurfaceIsDrawnScaledPixelForPixel)
{
    platform::testing::ManualClock clock;
    App app("Test", clock);
    Window view(app);
    view.SetClientSize({ 6, 4 });
    view.ShowWindow(true);
    app.ProcessEvents();
    QWidget* canvas = view.Native().canvas;
    // A ratio below 2 means the scale factor was not applied, so the test cannot run.
    if (canvas->devicePixelRatioF() < 2.0)
        GTEST_SKIP() << "display not scaled";

    // The surface stays in logical pixels.
    EXPECT_EQ(view.Surface().Width(), 6);
    EXPECT_EQ(view.Surface().Height(), 4);
    view.Surface().SetPixel(1, 1, Rgb(255, 0, 0));

    const QImage shown = canvas->grab().toImage();
    // 6 by 4 logical pixels at ratio 2 grab as 12 by 8 device pixels.
    ASSERT_EQ(shown.width(), 12);
    ASSERT_EQ(shown.height(), 8);
    const QRgb red = qRgb(255, 0, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(shown.pixel(x, y) == red, x / 2 == 1 && y / 2 == 1) << x << "," << y;
}
