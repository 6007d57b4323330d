/*
 * Checks that a QImage fills and reads back white pixels without a display.
 */
#include <QImage>
#include <gtest/gtest.h>

TEST(PlatformSmoke, OffscreenImagesWork)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
}
