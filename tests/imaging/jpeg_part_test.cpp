/*
 * Tests decode_jpeg_part, which decodes a rectangle of a JPEG at a reduced scale. Results are
 * compared with the same rectangle cut from Qt's decoding of the whole photo and scaled to match.
 * Input that is damaged, or does not fit what the caller says of it, must give a failure text and
 * no picture.
 */
#include "imaging/jpeg_part.h"
#include "squares_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace tarvelo;
using test::squares;

namespace {

QByteArray jpeg_of(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "jpeg", 95));
    return bytes;
}

// The largest difference in any one channel, not their sum, so a tolerance of 2 means 2 levels per
// channel.
int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

// The decoder's scale is the smallest that still gives the pixels asked
// for; at any scale the picture is the part, as Qt decodes the whole photo.
TEST(JpegPart, DecodesThePartAtTheSmallestScaleThatGivesThePixelsAskedFor)
{
    const QByteArray bytes = jpeg_of(squares(1200, 900));
    const QImage whole = QImage::fromData(bytes, "jpeg").convertToFormat(QImage::Format_RGB32);
    const QRect part(203, 101, 803, 602);
    struct Case {
        QSize at_least;
        // At four eighths the part, 203 to 1006, becomes 101.5 to 503, rounded inwards to 102 to
        // 503: 401 pixels. Asking for 402 therefore takes five eighths, 127 to 628, which is 501.
        // Asking for 2000 gives the part's own 803, as nothing is enlarged.
        QSize decoded;
    };
    // The part's edges are rounded inwards at each scale.
    for (const Case& c : {Case{QSize(90, 60), QSize(99, 74)}, Case{QSize(100, 74), QSize(200, 149)},
                          Case{QSize(300, 200), QSize(300, 225)}, Case{QSize(402, 100), QSize(501, 375)},
                          Case{QSize(2000, 2000), QSize(803, 602)}}) {
        // The photo has 1,080,000 pixels, above the limit passed, but the part only 483,406: the
        // photo's full size must not count against the limit.
        const JpegPart decoded = decode_jpeg_part(bytes, QSize(1200, 900), part, c.at_least, 1'000'000);
        ASSERT_TRUE(decoded.picture) << decoded.failure.toStdString();
        ASSERT_EQ(decoded.picture->size(), c.decoded) << c.at_least.width();
        const QImage expected = whole.copy(part).scaled(c.decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Probes a pixel in from the squares' edges; whole size is Qt's own decoding.
        const int tolerance = c.decoded == part.size() ? 2 : 24;
        int compared = 0;
        for (int y = 0; y < c.decoded.height(); y += 3) {
            for (int x = 0; x < c.decoded.width(); x += 3) {
                const QPoint in_photo(part.left() + x * part.width() / c.decoded.width(),
                                      part.top() + y * part.height() / c.decoded.height());
                // At 99 pixels wide this is 2 * 803 / 99 + 1 = 17 photo pixels, about two decoded
                // ones, where scaling may blend neighbouring squares differently.
                const int margin = 2 * part.width() / c.decoded.width() + 1;
                const auto near_edge = [margin](int at) { return at % 149 < margin || at % 149 >= 149 - margin; };
                if (c.decoded != part.size() && (near_edge(in_photo.x()) || near_edge(in_photo.y())))
                    continue;
                ++compared;
                ASSERT_LE(difference(decoded.picture->pixel(x, y), expected.pixel(x, y)), tolerance)
                    << c.at_least.width() << ": " << x << "," << y;
            }
        }
        EXPECT_GT(compared, 100);
    }
}

TEST(JpegPart, DamagedOtherOrTooLargePhotosAreNotDecoded)
{
    const QByteArray bytes = jpeg_of(squares(640, 480));
    const QRect part(0, 0, 640, 480);
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize photo;
        QRect part;
        int64_t limit;
    };
    // Each case spoils one thing. The photo size is one row out, the part ends at 680 in a photo
    // 640 wide, and the limit of 640 * 479 is one row too few.
    for (const Case& c : {Case{"cut short", bytes.left(bytes.size() * 2 / 3), QSize(640, 480), part, 1'000'000},
                          Case{"not a JPEG", QByteArray(5000, 'x'), QSize(640, 480), part, 1'000'000},
                          Case{"another size", bytes, QSize(640, 481), part, 1'000'000},
                          Case{"outside the photo", bytes, QSize(640, 480), QRect(600, 0, 80, 80), 1'000'000},
                          Case{"over the limit", bytes, QSize(640, 480), part, 640 * 479}}) {
        const JpegPart decoded = decode_jpeg_part(c.bytes, c.photo, c.part, c.part.size(), c.limit);
        EXPECT_FALSE(decoded.picture) << c.name;
        EXPECT_FALSE(decoded.failure.isEmpty()) << c.name;
        EXPECT_FALSE(decoded.for_another_decoder) << c.name;
    }
}
