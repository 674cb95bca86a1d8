/*
 * Writes pictures into memory with write_png and write_artwork_png, reads them back through Qt's
 * own PNG reader and compares pixels, format, density and text. Both writers return an optional
 * error, so an empty result is the success that ASSERT_FALSE asks for. The pictures range from a
 * small pattern to one of several megabytes, with and without transparency.
 */
#include "imaging/png_writer.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Only odd columns take the given alpha; even ones stay opaque. An alpha of 90 thus mixes both
// kinds of pixel, and 255 gives a wholly opaque picture even in a format with an alpha channel.
QImage pattern(QImage::Format format, int alpha)
{
    QImage image(37, 11, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 53) % 256, (y * 29) % 256, (x * y) % 256, x % 2 ? alpha : 255));
    return image;
}

// A failed read gives a null image, which then differs from the picture a test compares it with.
QImage decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

QByteArray written_by_qt(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

TEST(PngWriter, OpaquePicturesComeBackPixelForPixelWithTheirDensity)
{
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage picture = pattern(format, 255);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_FALSE(write_png(picture, 11811, buffer)) << format;
        const QImage read = decoded(bytes);
        EXPECT_EQ(read.format(), QImage::Format_RGB32) << format;
        EXPECT_EQ(read, picture.convertToFormat(QImage::Format_RGB32)) << format;
        // The pattern never sets a density, so 11811 can only have come from the argument.
        EXPECT_EQ(read.dotsPerMeterX(), 11811);
        EXPECT_EQ(read.dotsPerMeterY(), 11811);
    }
}

TEST(PngWriter, RefusesWhatItCannotWrite)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer is open here, so the refusal is about the RGB888 format alone.
    EXPECT_TRUE(write_png(pattern(QImage::Format_RGB888, 255), 3780, buffer));
    // This buffer is never opened, so writing to it fails; the error must carry a text.
    QBuffer closed;
    const std::optional<QString> failed = write_png(pattern(QImage::Format_RGB32, 255), 3780, closed);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->isEmpty());
    EXPECT_TRUE(write_artwork_png(pattern(QImage::Format_ARGB32, 90), closed));
}

// Artwork decodes to what Qt's own writer would have given: the same pixels,
// the same format and the same density.
TEST(PngWriter, ArtworkReadsBackAsQtWouldWriteIt)
{
    for (const QImage& art : {pattern(QImage::Format_ARGB32_Premultiplied, 90), pattern(QImage::Format_ARGB32, 0),
                              pattern(QImage::Format_RGB32, 255)}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_FALSE(write_artwork_png(art, buffer));
        const QImage read = decoded(bytes);
        // Premultiplied colours are rounded on their way to PNG's plain alpha, so the yardstick is
        // Qt's file read back, not art itself.
        const QImage expected = decoded(written_by_qt(art));
        EXPECT_EQ(read.format(), expected.format()) << art.format();
        EXPECT_EQ(read, expected) << art.format();
        EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX());
    }
}

// Opaque artwork drawn with an alpha channel is written without it.
TEST(PngWriter, OpaqueArtworkComesBackWithoutAlpha)
{
    const QImage art = pattern(QImage::Format_ARGB32_Premultiplied, 255);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_FALSE(write_artwork_png(art, buffer));
    const QImage read = decoded(bytes);
    EXPECT_EQ(read.format(), QImage::Format_RGB32);
    EXPECT_EQ(read, art.convertToFormat(QImage::Format_RGB32));
}

// Artwork of one or two colours (art on the key) goes as one bit a pixel,
// with more colours as RGB; either way with its pixels, density and text.
TEST(PngWriter, ArtworkOfTwoColoursGoesAsOneBitAPixelWithItsDensityAndText)
{
    const struct {
        int colours;
        int colour_type;  // of the PNG header: 3 palette, 2 RGB
    } cases[] = {{1, 3}, {2, 3}, {3, 2}};
    const QRgb colours[] = {qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(200, 10, 40)};
    for (const auto& c : cases) {
        QImage art(37, 11, QImage::Format_RGB32);
        // With two colours the index runs 0, 1, 0, 1 along the first row; with three it runs 0, 1,
        // 2, so each case really uses its number of colours.
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x)
                art.setPixel(x, y, colours[(x * 7 + y * 3) % c.colours]);
        art.setDotsPerMeterX(11811);
        art.setDotsPerMeterY(11811);
        art.setText("Screen", "12x4");
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_FALSE(write_artwork_png(art, buffer)) << c.colours;
        // The colour type is byte 25: 8 bytes of signature, 4 of chunk length, 4 of chunk name, 4
        // of width, 4 of height and 1 of bit depth come before it.
        EXPECT_EQ(int(bytes[25]), c.colour_type) << c.colours;
        const QImage read = decoded(bytes);
        // A palette picture does not read back as RGB32, so it is converted before the comparison.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), art) << c.colours;
        EXPECT_EQ(read.dotsPerMeterX(), 11811) << c.colours;
        EXPECT_EQ(read.text("Screen"), "12x4") << c.colours;
    }
}

// A picture of several megabytes is deflated in bands, one per core; the
// bands join into one stream that any reader takes, row for row.
TEST(PngWriter, LargePicturesComeBackWholeFromTheirBands)
{
    // As RGB this is 1203 x 1601 x 3, about 5.8 million bytes.
    QImage picture(1203, 1601, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba((x * 7 + y) % 256, (x ^ y) % 256, (x * y * 31) % 251, (x + y) % 256));
    QByteArray cover;
    QBuffer cover_buffer(&cover);
    cover_buffer.open(QIODevice::WriteOnly);
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(write_png(opaque, 3780, cover_buffer));
    EXPECT_EQ(decoded(cover), opaque);

    QByteArray art;
    QBuffer art_buffer(&art);
    art_buffer.open(QIODevice::WriteOnly);
    ASSERT_FALSE(write_artwork_png(picture, art_buffer));
    // Alpha is 0 where x + y is a multiple of 256; the colours under those pixels must come back
    // too.
    EXPECT_EQ(decoded(art), picture);
}

}  // namespace
