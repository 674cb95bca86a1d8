/*
 * Checks that a framing record comes back from its file unchanged, and that frame_from_source
 * makes from a recorded photo the picture the record describes. A Photo saves a picture in a
 * folder of its own and records it; a test then frames it again and probes pixels whose colours
 * follow from the window. Prints from a JPEG are held against ImageComponent, which loads the
 * whole photo and takes the same steps. The last test sets the file at odds with its record, or
 * makes it undecodable, and expects no picture.
 */
#include "imaging/framing_record.h"
#include "support/test_files.h"
#include "squares_picture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace tarvelo;
using test::squares;

namespace {

// Left half red, right half blue, with a green band along the top.
QImage two_halves(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // With 400 rows the band is rows 0 to 39, and with 800 columns red gives way to blue at x =
    // 400. The windows and expected colours below are worked out from these numbers, so change
    // them together.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, y < height / 10 ? qRgb(0, 255, 0) : x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return picture;
}

// An 800 x 400 photo on disk with a record that fits it. The record is taken only after the save,
// since it describes the file as it stands; photo size, window and steps are then filled in by
// hand. The folder goes when the object does, so a test must keep the Photo for as long as it
// frames from the record.
struct Photo {
    // Stays ahead of path, whose initialiser asks it for the file's full name: members are
    // initialised in the order declared.
    QTemporaryDir folder;
    QString path = folder.filePath("holiday.png");
    FramingRecord record;

    explicit Photo(QRectF window, std::vector<FramingStep> steps = {})
    {
        EXPECT_TRUE(two_halves(800, 400).save(path));
        record = *framing_record_of(path);
        record.source_size = QSize(800, 400);
        record.window = window;
        record.steps = std::move(steps);
    }
};

// Adds up the differences of the three channels and allows less than 30 in all. That absorbs small
// errors of scaling and JPEG, while pure red and pure blue are 510 apart.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 30;
}

}  // namespace

TEST(FramingRecord, IsReadBackAsWrittenAndAnythingElseIsNoRecord)
{
    // Fractions, a negative value, a colour and steps with a value of 0 must all come back equal.
    // 12.5 and 400.25 are exact in binary, so the comparison needs no tolerance.
    Photo photo(QRectF(12.5, 0, 400.25, 300), {{FramingStep::Kind::flip, 0},
                                                 {FramingStep::Kind::tint, 0x336699},
                                                 {FramingStep::Kind::brightness, -20},
                                                 {FramingStep::Kind::edges, 0}});
    photo.record.position_mode = 2;
    // Letters outside ASCII test the file's encoding, and & and < its escaping, since neither sign
    // may stand bare in XML text.
    photo.record.source = "/photos/דנה & <friends>.jpg";
    const QString path = photo.folder.filePath("holiday.jpg.framing.xml");
    ASSERT_FALSE(write_framing_record(path, photo.record));
    EXPECT_EQ(read_framing_record(path), photo.record);

    // After the first three, each text is close to a readable record: one lacks its window, others
    // have a number that does not parse, an unknown step, a negative width or an element left
    // open. "nan" and 1e300 do parse as doubles, so the reader has to check the range of a value
    // as well as its syntax.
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
    struct Case {
        QRectF window;
        std::vector<FramingStep> steps;
        QRgb left, right;
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
    const QRgb brighter_red = qRgb(255, 51, 51);
    // Probes sit at 1/8 and 7/8 of the width. For the window from 200 to 600 they fall on x = 250,
    // red, and x = 550, blue. A window after a flip is measured in the mirrored picture: from 300,
    // the left probe is at 350 there, which is x = 450 in the photo, so blue comes first.
    // Brightness 20 adds 20% of 255, which is 51, to each channel, and red is already full.
    for (const Case& c : {Case{QRectF(0, 100, 400, 300), {}, red, red},
                          Case{QRectF(200, 100, 400, 300), {}, red, blue},
                          Case{QRectF(0, 100, 400, 300), {{FramingStep::Kind::flip, 0}}, blue, blue},
                          Case{QRectF(300, 100, 400, 300), {{FramingStep::Kind::flip, 0}}, blue, red},
                          Case{QRectF(0, 100, 400, 300), {{FramingStep::Kind::brightness, 20}}, brighter_red, brighter_red},
                          Case{QRectF(0, 0, 800, 400), {{FramingStep::Kind::edges, 0}}, qRgb(255, 255, 255),
                               qRgb(255, 255, 255)}}) {
        Photo photo(c.window, c.steps);
        // One size shrinks the window and the other enlarges it: 400 photo pixels become 40 or
        // 1600.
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
    // The window runs from 0.4 to 400.1. Rounding its edges outwards would give 401 pixels and
    // inwards 399; the size wanted is 400.
    EXPECT_EQ(recorded_part_size(Photo(QRectF(0.4, 0, 399.7, 300)).record), QSize(400, 300));
}

// A JPEG photo is decoded at the smallest scale that fills the size printed;
// the print shows the part the screen framed from the whole photo, no more.
TEST(FramingRecord, APrintFromAReducedDecodeShowsThePartTheScreenShows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("holiday.jpg");
    const QSize photo(1600, 1200);
    ASSERT_TRUE(squares(photo.width(), photo.height()).save(path, "jpeg", 95));
    struct Case {
        QRectF window;
        std::vector<FramingStep> steps;
    };
    for (const Case& c : {Case{QRectF(203.4, 101.7, 803.2, 602.4), {}},
                          Case{QRectF(203.4, 101.7, 803.2, 602.4), {{FramingStep::Kind::flip, 0}}},
                          Case{QRectF(203.4, 101.7, 803.2, 602.4), {{FramingStep::Kind::brightness, 20}}},
                          // Fitted to the height of a frame wider than the photo.
                          Case{QRectF(-200, 0, 2000, 1200), {}}}) {
        FramingRecord record = *framing_record_of(path);
        record.source_size = photo;
        record.window = c.window;
        record.steps = c.steps;
        // The reference picture: the photo loaded at full size and given the same steps, so the
        // window is applied to the altered picture here too.
        ImageComponent screen;
        ASSERT_FALSE(screen.LoadFile(path));
        for (const FramingStep& step : c.steps)
            ASSERT_FALSE(step.kind == FramingStep::Kind::flip ? screen.FlipImage() : screen.Brightness(step.value));
        // One, two, four and six eighths, and the photo's own pixels.
        for (const QSize size : {QSize(90, 67), QSize(180, 140), QSize(390, 290), QSize(600, 450), QSize(803, 602)}) {
            SCOPED_TRACE(testing::Message() << c.window.left() << " at " << size.width());
            // For the window 803.2 wide, 390 printed pixels need 390 * 8 / 803.2 = 3.9 eighths of
            // the photo's scale, so four eighths is the least that fills them; 600 pixels need
            // 5.98, so six.
            const FramedFromSource printed = frame_from_source(record, size, ImageComponent::max_pixels);
            ASSERT_TRUE(printed.picture) << printed.failure.toStdString();
            ASSERT_EQ(printed.picture->size(), size);
            const QImage shown = *screen.GetPicture(c.window, size);
            const bool flipped = !c.steps.empty() && c.steps[0].kind == FramingStep::Kind::flip;
            const double per_pixel = c.window.width() / size.width();
            // Probes clear of the squares' edges and the photo's, by two
            // pixels printed and the reach of the JPEG's halved colours.
            const auto clear = [&](double at, int side) {
                // At 90 pixels across 803.2, one printed pixel covers 8.9 of the photo, so the
                // margin is about 21.8 and the middle 105 of a square's 149 pixels can be probed.
                const double margin = 2 * per_pixel + 4;
                // std::fmod keeps the sign of its first argument, and the window starting at -200
                // gives negative positions. Adding 1490, ten whole squares, makes them positive
                // without moving them within their square.
                const double in_square = std::fmod(at + 1490, 149);
                return in_square > margin && in_square < 149 - margin && std::abs(at) > margin &&
                       std::abs(at - side) > margin;
            };
            int probed = 0;
            for (int y = 1; y < size.height(); y += 4) {
                for (int x = 1; x < size.width(); x += 4) {
                    const double in_window = c.window.left() + (x + 0.5) * per_pixel;
                    // The window lies in the mirrored picture, but the squares' edges are known in
                    // the photo, so a flipped position is turned back first.
                    const double at_x = flipped ? photo.width() - in_window : in_window;
                    const double at_y = c.window.top() + (y + 0.5) * c.window.height() / size.height();
                    if (!clear(at_x, photo.width()) || !clear(at_y, photo.height()))
                        continue;
                    ++probed;
                    ASSERT_TRUE(near(printed.picture->pixel(x, y), shown.pixel(x, y)))
                        << x << "," << y << ": " << std::hex << printed.picture->pixel(x, y) << " for "
                        << shown.pixel(x, y);
                }
            }
            // Without this, a margin that ruled out every probe would let the test pass with
            // nothing compared.
            EXPECT_GT(probed, 50);
        }
    }
}

TEST(FramingRecord, APhotoGoneChangedTruncatedOrHugeIsNotFramed)
{
    Photo gone(QRectF(0, 0, 800, 400));
    QFile::remove(gone.path);
    EXPECT_TRUE(frame_from_source(gone.record, QSize(80, 40), ImageComponent::max_pixels).failure.contains("gone"));

    Photo changed(QRectF(0, 0, 800, 400));
    ASSERT_TRUE(two_halves(800, 401).save(changed.path));
    QFile(changed.path).setFileTime(QDateTime::fromMSecsSinceEpoch(changed.record.source_modified_ms),
                                    QFileDevice::FileModificationTime);
    EXPECT_TRUE(frame_from_source(changed.record, QSize(80, 40), ImageComponent::max_pixels).failure.contains("changed"));

    // Cut short, with its size and time recorded as they are now; a JPEG
    // decoded in part, too.
    for (const char* format : {"png", "jpeg"}) {
        Photo truncated(QRectF(0, 0, 600, 400));
        ASSERT_TRUE(two_halves(800, 400).save(truncated.path, format));
        QByteArray bytes = test::read_file(truncated.path);
        test::write_file(truncated.path, bytes.left(bytes.size() / 3));
        // Recorded again after the cut, so that the file agrees with its record and the refusal
        // has to come from decoding. The true photo size is kept for the same reason.
        truncated.record = *framing_record_of(truncated.path);
        truncated.record.source_size = QSize(800, 400);
        truncated.record.window = QRectF(0, 0, 600, 400);
        EXPECT_FALSE(frame_from_source(truncated.record, QSize(60, 40), ImageComponent::max_pixels).picture) << format;
    }

    // A JPEG whose header says 30000 x 30000 pixels.
    Photo claimed(QRectF(0, 0, 30000, 30000));
    ASSERT_TRUE(two_halves(80, 40).save(claimed.path, "jpeg"));
    QByteArray jpeg = test::read_file(claimed.path);
    // FF C0 opens a baseline JPEG's frame header. Two bytes of length and one of precision follow
    // the marker, which puts the height at offset 5 and the width at 7.
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    ASSERT_GT(frame, 0);
    for (const qsizetype at : {frame + 5, frame + 7}) {  // the height, then the width
        // JPEG stores these numbers high byte first: 30000 is 117 * 256 + 48.
        jpeg[at] = char(30000 >> 8);
        jpeg[at + 1] = char(30000 & 0xff);
    }
    test::write_file(claimed.path, jpeg);
    claimed.record = *framing_record_of(claimed.path);
    // Set to what the header now claims, so that the two sizes agree and cannot be the ground for
    // refusing.
    claimed.record.source_size = QSize(30000, 30000);
    claimed.record.window = QRectF(0, 0, 30000, 30000);
    EXPECT_FALSE(frame_from_source(claimed.record, QSize(300, 300), ImageComponent::max_pixels).picture);

    // 40000 x 40000 pixels by its header: refused before decoding.
    Photo huge(QRectF(0, 0, 40000, 40000));
    // QFile::copy does not overwrite, so the photo saved by the constructor has to go first.
    QFile::remove(huge.path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVELO_TEST_DATA) + "/bomb-40000.png", huge.path));
    huge.record = *framing_record_of(huge.path);
    huge.record.source_size = QSize(40000, 40000);
    huge.record.window = QRectF(0, 0, 40000, 40000);
    const FramedFromSource refused = frame_from_source(huge.record, QSize(80, 80), ImageComponent::max_pixels);
    EXPECT_FALSE(refused.picture);
    EXPECT_FALSE(refused.failure.isEmpty());
}
