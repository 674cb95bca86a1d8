/*
 * Runs the framing record through its two uses: written to XML and read back, and applied to a
 * photo to produce the framed picture again. Photo sets up the common ground, a real PNG in its
 * own temporary folder with a record taken from that file, and the tests then alter the record or
 * the file. Write and frame calls report failure in what they return: a written record gives back
 * something that tests false, and a framed one holds either a picture or a failure text.
 */
#include "imaging/framing_record.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Left half red, right half blue, with a green band along the top.
QImage two_halves(int width, int height)
{
    // At 800 x 400 the green band covers rows 0 to 39, and below it red ends at column 399.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, y < height / 10 ? qRgb(0, 255, 0) : x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return picture;
}

// A saved photo and its record. The order of the fields matters: path is built from folder, so
// folder must be declared first, and the files go when the folder object does.
struct Photo {
    QTemporaryDir folder;
    QString path = folder.filePath("holiday.png");
    FramingRecord record;

    explicit Photo(QRectF window, std::vector<FramingStep> steps = {})
    {
        // EXPECT and not ASSERT, since a fatal assertion returns from its function in a way a
        // constructor does not allow.
        EXPECT_TRUE(two_halves(800, 400).save(path));
        // Taken from the file on disk, so the save has to come first; without a file there would
        // be nothing to dereference.
        record = *framing_record_of(path);
        record.source_size = QSize(800, 400);
        record.window = window;
        record.steps = std::move(steps);
    }
};

// Adds up the differences of the three channels, which forgives small rounding from scaling. Red
// against the brightened red (255, 51, 51) gives 0 + 51 + 51 = 102, so the two still count as
// different.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 30;
}

}  // namespace

TEST(FramingRecord, IsReadBackAsWrittenAndAnythingElseIsNoRecord)
{
    // Fractions, a negative amount, a colour and steps without an amount all have to survive the
    // trip through text, in the same order.
    Photo photo(QRectF(12.5, 0, 400.25, 300), {{FramingStep::Kind::flip, 0},
                                                 {FramingStep::Kind::tint, 0x336699},
                                                 {FramingStep::Kind::brightness, -20},
                                                 {FramingStep::Kind::edges, 0}});
    photo.record.position_mode = 2;
    // Hebrew letters, an ampersand and angle brackets check both the encoding and the XML
    // escaping.
    photo.record.source = "/photos/דנה & <friends>.jpg";
    const QString path = photo.folder.filePath("holiday.jpg.framing.xml");
    ASSERT_FALSE(write_framing_record(path, photo.record));
    EXPECT_EQ(read_framing_record(path), photo.record);

    // In turn: empty, no XML, another root, no window, a byte count that is no number, a width of
    // nan, an unknown step, a width and then a byte count and height far out of range, a negative
    // size, and a file cut off inside a step.
    for (const QByteArray& text :
         {QByteArray(), QByteArray("not xml"), QByteArray("<other/>"),
          QByteArray("<framing><source bytes='1' modified='1' width='8' height='8'>/a.jpg</source></framing>"),
          QByteArray("<framing><source bytes='x' modified='1' width='8' height='8'>/a.jpg</source>"
                     "<window left='0' top='0' width='8' height='8' mode='0'/></framing>"),
          QByteArray("<framing><source bytes='1' modified='1' width='8' height='8'>/a.jpg</source>"
                     "<window left='0' top='0' width='nan' height='8' mode='0'/></framing>"),
          QByteArray("<framing><source bytes='1' modified='1' width='8' height='8'>/a.jpg</source>"
                     "<window left='0' top='0' width='8' height='8' mode='0'/><rotate/></framing>"),
          QByteArray("<framing><source bytes='1' modified='1' width='8' height='8'>/a.jpg</source>"
                     "<window left='0' top='0' width='1e300' height='8' mode='0'/></framing>"),
          QByteArray("<framing><source bytes='1e300' modified='1' width='8' height='1e300'>/a.jpg</source>"
                     "<window left='0' top='0' width='8' height='8' mode='0'/></framing>"),
          QByteArray("<framing><source bytes='1' modified='1' width='-8' height='8'>/a.jpg</source>"
                     "<window left='0' top='0' width='8' height='8' mode='0'/></framing>"),
          QByteArray("<framing><source bytes='1' modified='1' width='8' height='8'>/a.jpg</source>"
                     "<window left='0' top='0' width='8' height='8' mode='0'/><flip>")}) {
        test::write_file(path, text);
        EXPECT_FALSE(read_framing_record(path)) << text.constData();
    }
    EXPECT_FALSE(read_framing_record(photo.folder.filePath("missing.xml")));
}

// Only the recorded part is shown, at any size, mirrored and adjusted as
// recorded; a photo decoded in part gives what the whole photo gives.
TEST(FramingRecord, FramesTheRecordedPartOfThePhotoAgain)
{
    // left and right are the colours expected an eighth of the way in from each side, halfway
    // down.
    struct Case {
        QRectF window;
        std::vector<FramingStep> steps;
        QRgb left, right;
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
    // Brightness 20 adds 20% of 255, which is 51, to each channel; red is already at 255 and stays
    // there.
    const QRgb brighter_red = qRgb(255, 51, 51);
    // The mirrored cases show that the window is measured on the flipped photo: blue then fills
    // columns 0 to 399, so a window from 300 to 700 has blue at 350 and red at 650. The edge case
    // samples flat areas, columns 100 and 700, which come out white.
    for (const Case& c : {Case{QRectF(0, 100, 400, 300), {}, red, red},
                          Case{QRectF(200, 100, 400, 300), {}, red, blue},
                          Case{QRectF(0, 100, 400, 300), {{FramingStep::Kind::flip, 0}}, blue, blue},
                          Case{QRectF(300, 100, 400, 300), {{FramingStep::Kind::flip, 0}}, blue, red},
                          Case{QRectF(0, 100, 400, 300), {{FramingStep::Kind::brightness, 20}}, brighter_red, brighter_red},
                          Case{QRectF(0, 0, 800, 400), {{FramingStep::Kind::edges, 0}}, qRgb(255, 255, 255),
                               qRgb(255, 255, 255)}}) {
        Photo photo(c.window, c.steps);
        // One size shrinks the 400 x 300 windows to a tenth and the other enlarges them four
        // times.
        for (const QSize size : {QSize(40, 30), QSize(1600, 1200)}) {
            const FramedFromSource framed = frame_from_source(photo.record, size, ImageComponent::max_pixels);
            ASSERT_TRUE(framed.picture) << framed.failure.toStdString();
            ASSERT_EQ(framed.picture->size(), size);
            const int y = size.height() / 2;
            EXPECT_TRUE(near(framed.picture->pixel(size.width() / 8, y), c.left)) << c.window.left();
            EXPECT_TRUE(near(framed.picture->pixel(size.width() * 7 / 8, y), c.right)) << c.window.left();
            // The green top band shows only where the window takes it in.
            EXPECT_EQ(near(framed.picture->pixel(size.width() / 8, 0), green), c.window.top() == 0 && c.steps.empty());
        }
    }
    // The window may hold fractions, but the part's size is in whole pixels: 399.7 becomes 400.
    EXPECT_EQ(recorded_part_size(Photo(QRectF(0.4, 0, 399.7, 300)).record), QSize(400, 300));
}

TEST(FramingRecord, APhotoGoneChangedTruncatedOrHugeIsNotFramed)
{
    // The record is taken while the photo still exists, and only then is the file removed.
    Photo gone(QRectF(0, 0, 800, 400));
    QFile::remove(gone.path);
    EXPECT_TRUE(frame_from_source(gone.record, QSize(80, 40), ImageComponent::max_pixels).failure.contains("gone"));

    Photo changed(QRectF(0, 0, 800, 400));
    // The record still describes the first picture while one a row taller takes its place under
    // the same name.
    ASSERT_TRUE(two_halves(800, 401).save(changed.path));
    QFile(changed.path).setFileTime(QDateTime::fromMSecsSinceEpoch(changed.record.source_modified_ms),
                                    QFileDevice::FileModificationTime);
    EXPECT_TRUE(frame_from_source(changed.record, QSize(80, 40), ImageComponent::max_pixels).failure.contains("changed"));

    // Cut short, with its size and time recorded as they are now.
    Photo truncated(QRectF(0, 0, 800, 400));
    QByteArray bytes = test::read_file(truncated.path);
    test::write_file(truncated.path, bytes.left(bytes.size() / 3));
    // Recording the cut file makes the comparison with the file pass, so the failure has to come
    // from decoding. The new record replaces the old one whole, which is why size and window are
    // set again.
    truncated.record = *framing_record_of(truncated.path);
    truncated.record.source_size = QSize(800, 400);
    truncated.record.window = QRectF(0, 0, 800, 400);
    EXPECT_FALSE(frame_from_source(truncated.record, QSize(80, 40), ImageComponent::max_pixels).picture);

    // 40000 x 40000 pixels by its header: refused before decoding.
    Photo huge(QRectF(0, 0, 40000, 40000));
    // QFile::copy does not overwrite, so the PNG saved by Photo has to go first.
    QFile::remove(huge.path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELO_TEST_DATA) + "/bomb-40000.png", huge.path));
    huge.record = *framing_record_of(huge.path);
    huge.record.source_size = QSize(40000, 40000);
    huge.record.window = QRectF(0, 0, 40000, 40000);
    // Just 80 x 80 pixels are asked for, so a small result does not excuse a source of 1.6 billion
    // pixels.
    const FramedFromSource refused = frame_from_source(huge.record, QSize(80, 80), ImageComponent::max_pixels);
    EXPECT_FALSE(refused.picture);
    EXPECT_FALSE(refused.failure.isEmpty());
}
