/*
 * Checks that large_page_image gives an image with the shape of an ordinary QImage, and that a
 * copy of it stays untouched when the original is painted on.
 */
#include "imaging/large_page_image.h"

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

TEST(LargePageImage, IsAPictureOfTheSizeAndFormatAskedForThatCopiesApart)
{
    struct Case {
        QSize size;
        QImage::Format format;
    };
    // Below a large page, one page exactly, and odd widths over several
    // pages, whose lines QImage pads to whole words.
    for (const Case& c : {Case{{100, 80}, QImage::Format_RGB32}, Case{{1024, 512}, QImage::Format_RGB32},
                          Case{{1001, 1123}, QImage::Format_RGB32}, Case{{1001, 1123}, QImage::Format_RGB888},
                          Case{{3001, 1123}, QImage::Format_Grayscale8}}) {
        QImage image = large_page_image(c.size, c.format);
        ASSERT_FALSE(image.isNull()) << c.size.width();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), c.format);
        // The stride must match QImage's own, padding included: 1001 pixels of RGB888 are 3003
        // bytes, padded to 3004.
        EXPECT_EQ(image.bytesPerLine(), QImage(c.size, c.format).bytesPerLine());
        image.fill(Qt::white);
        // kept shares the pixels until setPixel makes image detach, so the write must leave kept
        // white.
        const QImage kept = image;
        image.setPixel(c.size.width() - 1, c.size.height() - 1, 0);
        EXPECT_EQ(kept.pixelColor(c.size.width() - 1, c.size.height() - 1), QColor(Qt::white));
        EXPECT_NE(image.pixelColor(c.size.width() - 1, c.size.height() - 1), QColor(Qt::white));
    }
    EXPECT_TRUE(large_page_image(QSize(0, 10), QImage::Format_RGB32).isNull());
}

}  // namespace
