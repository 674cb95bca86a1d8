#include "render/scaled_channel.h"

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Stripes and blots of a few colours, so every weight of the averaging meets
// both values somewhere.
QImage indexed_art(QImage::Format format, int colours, int width)
{
    QImage art(width, 41, format);
    QList<QRgb> table{qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(40, 170, 90)};
    table.resize(colours);
    art.setColorTable(table);
    uint32_t seed = 12345;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const bool blot = (seed >> 16) % 7 == 0;
            art.setPixel(x, y, blot ? (seed >> 8) % colours : ((x / 3 + y / 2) % 4 == 0 ? 1 : 0));
        }
    return art;
}

int channel_of(QRgb pixel, int channel)
{
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

}  // namespace

// The screen copy of finer artwork must stay what Qt's smooth scaling of its
// 32-bit pixels gives, to the value, whichever way it is computed.
TEST(ScaledChannel, IndexedArtworkAveragesAsQtScalesItsPixels)
{
    const struct {
        QImage::Format format;
        int colours;
    } pictures[] = {{QImage::Format_Mono, 2}, {QImage::Format_MonoLSB, 2}, {QImage::Format_Indexed8, 3}};
    // Rows of whole words too, whose last column reads the next row's first byte.
    const QSize sizes[] = {{31, 13}, {96, 40}, {1, 1}, {50, 3}, {7, 40}, {97, 20}, {120, 60}, {20, 13}};
    for (const auto& [format, colours] : pictures) {
        for (const int width : {97, 64}) {
            const QImage art = indexed_art(format, colours, width);
            const QImage pixels = art.convertToFormat(QImage::Format_RGB32);
            for (const QSize size : sizes) {
                const QImage expected = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                for (int channel = 0; channel < 3; ++channel) {
                    SCOPED_TRACE(testing::Message() << "format " << format << ", " << width << " to " << size.width()
                                                    << " x " << size.height() << ", channel " << channel);
                    const std::vector<uint8_t> scaled = scaled_channel(art, size, channel);
                    ASSERT_EQ(scaled.size(), size_t(size.width() * size.height()));
                    int off = 0;
                    for (int y = 0; y < size.height(); ++y)
                        for (int x = 0; x < size.width(); ++x)
                            off += scaled[size_t(y * size.width() + x)] != channel_of(expected.pixel(x, y), channel);
                    EXPECT_EQ(off, 0);
                }
            }
        }
    }
}
