/*
 * Exercises ImageComponent from loading through adjusting to saving, on small pictures made in
 * memory and a few kept files. Calls that can fail return an optional error, so EXPECT_FALSE means
 * success and EXPECT_TRUE a refusal. Adjustments work on the result of the one before, until
 * ResetImage goes back to the picture as loaded. Several tests guard the pixel limit given to a
 * component: it must stop oversized pictures there, yet leave Qt's allocation limit, which the
 * whole process shares, as other readers need it.
 */
#include "imaging/image_component.h"
#include "support/test_files.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

constexpr int32_t key_colour = 0xFF0000;  // blue, as 0x00BBGGRR
// The same blue in Qt's order, for comparing with pixels read back; the component's own calls take
// key_colour.
const QRgb key_rgb = qRgb(0, 0, 255);

// A new QImage holds undefined pixels, so the fill is what makes results repeatable.
QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ImageComponent, SavesEachFormatThroughTheChosenWriter)
{
    QTemporaryDir folder;
    struct Case {
        int16_t format;
        const char* file;
        const char* written_as;
    };
    // The format set wins over the extension; without one the extension decides.
    for (const Case& c : {Case{1, "a.png", "jpeg"}, Case{3, "b.jpg", "png"}, Case{4, "c.img", "bmp"},
                          Case{0, "d.jpg", "jpeg"}, Case{0, "e.bmp", "bmp"}, Case{0, "f", "png"}}) {
        ImageComponent image;
        // Format 0 stands for no call at all, which leaves the choice to the extension; "f" has
        // none and falls back to PNG.
        if (c.format != 0) {
            ASSERT_FALSE(image.SetFormat(c.format));  // also before a load
        }
        ASSERT_FALSE(image.LoadFromPicture(filled(8, 6, qRgb(10, 200, 30))));
        const QString path = folder.filePath(c.file);
        ASSERT_FALSE(image.SaveFile(path)) << c.file;
        // QImageReader looks at the contents when the extension does not fit, so "a.png" is still
        // recognised as the JPEG it is.
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.written_as) << c.file;
        EXPECT_EQ(reader.size(), QSize(8, 6));
    }
}

TEST(ImageComponent, AnOpaquePictureSavedAsItIsWritesTheFileItsLoadWould)
{
    QTemporaryDir folder;
    // Neighbouring pixels differ throughout, so a shifted row or swapped channel would change the
    // bytes compared below.
    QImage picture(1001, 700, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
    for (const char* ending : {"png", "jpg", "bmp"}) {
        ImageComponent loaded;
        // Set alike on both components, because the resolution is written into the file and the
        // comparison is byte for byte.
        loaded.SetDotsPerInch(300);
        ASSERT_FALSE(loaded.LoadFromPicture(picture));
        const QString loaded_path = folder.filePath(QStringLiteral("loaded.%1").arg(ending));
        ASSERT_FALSE(loaded.SaveFile(loaded_path));
        ImageComponent as_it_is;
        as_it_is.SetDotsPerInch(300);
        const QString path = folder.filePath(QStringLiteral("as-it-is.%1").arg(ending));
        ASSERT_FALSE(as_it_is.SaveOpaqueFile(picture, path));
        EXPECT_EQ(test::read_file(path), test::read_file(loaded_path)) << ending;
    }
    QImage see_through(4, 4, QImage::Format_ARGB32);
    see_through.fill(Qt::transparent);
    // A picture with an alpha channel is refused before anything reaches the disk: no file may be
    // left behind.
    EXPECT_TRUE(ImageComponent().SaveOpaqueFile(see_through, folder.filePath("refused.png")));
    EXPECT_FALSE(QFile::exists(folder.filePath("refused.png")));
}

TEST(ImageComponent, JpegQualityChangesTheFile)
{
    QTemporaryDir folder;
    // Noise, since a flat colour compresses to nearly the same size at any quality and would not
    // show the difference.
    QImage noisy(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noisy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
    // Makes a new component for each quality, so no setting carries over from one call to the
    // next.
    auto size_at = [&](int quality) {
        ImageComponent image;
        EXPECT_FALSE(image.LoadFromPicture(noisy));
        EXPECT_FALSE(image.SetFormat(1));
        EXPECT_FALSE(image.SetJpegQuality(quality));
        const QString path = folder.filePath(QString("q%1.jpg").arg(quality));
        EXPECT_FALSE(image.SaveFile(path));
        return test::read_file(path).size();
    };
    EXPECT_LT(size_at(10), size_at(95));
}

TEST(ImageComponent, PhotoTakenUprightLoadsUpright)
{
    // 40 x 10 pixels whose camera note says to turn them a quarter.
    ImageComponent image;
    ASSERT_FALSE(image.LoadFile(test::test_data("exif-turned.jpg")));
    EXPECT_EQ(QSize(image.ImageWidth(), image.ImageHeight()), QSize(10, 40));
}

// The header gives the size before decoding; a JPEG's decoder scales while
// it decodes, rounding up, and the camera's turn holds at every scale.
TEST(ImageComponent, AJpegReadsItsSizeFirstAndDecodesAtAReducedScale)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath("photo.jpg");
    ASSERT_TRUE(filled(1001, 601, qRgb(200, 40, 90)).save(photo));
    const QString png = folder.filePath("photo.png");
    ASSERT_TRUE(filled(101, 61, qRgb(200, 40, 90)).save(png));
    struct Case {
        QString path;
        QSize header;
        bool scales;
        int reduction;
        QSize decoded;
    };
    // Sizes round up: 1001 / 8 = 125.1 gives 126 and 601 / 8 = 75.1 gives 76. The turned photo
    // reports 10 x 40 from its header alone, though it is stored as 40 x 10. A PNG does not scale
    // while decoding, but a reduction of 4 still yields 101 / 4 = 25.25, so 26 pixels across.
    const Case cases[] = {
        {photo, {1001, 601}, true, 1, {1001, 601}},
        {photo, {1001, 601}, true, 2, {501, 301}},
        {photo, {1001, 601}, true, 8, {126, 76}},
        {test::test_data("exif-turned.jpg"), {10, 40}, true, 2, {5, 20}},
        {png, {101, 61}, false, 4, {26, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path.toStdString() << " / " << c.reduction);
        PictureHeader header;
        ASSERT_FALSE(ImageComponent::ReadHeader(c.path, header));
        EXPECT_EQ(header.size, c.header);
        EXPECT_EQ(header.scales_while_decoding, c.scales);
        ImageComponent image;
        ASSERT_FALSE(image.LoadFile(c.path, c.reduction));
        EXPECT_EQ(QSize(image.ImageWidth(), image.ImageHeight()), c.decoded);
        const QRgb middle = image.GetPicture()->pixel(image.ImageWidth() / 2, image.ImageHeight() / 2);
        // The turned photo has other colours, so only its size is checked. For the rest, 12 over
        // three channels leaves room for JPEG loss.
        if (c.path != test::test_data("exif-turned.jpg")) {
            EXPECT_LE(std::abs(qRed(middle) - 200) + std::abs(qGreen(middle) - 40) + std::abs(qBlue(middle) - 90), 12);
        }
    }
    PictureHeader header;
    EXPECT_TRUE(ImageComponent::ReadHeader(folder.filePath("missing.jpg"), header));
}

TEST(ImageComponent, RefusesWhatItCannotDo)
{
    QTemporaryDir folder;
    ImageComponent image;
    EXPECT_TRUE(image.SetFormat(2));  // GIF cannot be written
    EXPECT_TRUE(image.SetJpegQuality(101));
    EXPECT_TRUE(image.Resize(10, 10));  // nothing loaded yet
    // With nothing loaded there is no picture to give, so callers must test the result before they
    // use it.
    EXPECT_FALSE(image.GetPicture());
    EXPECT_TRUE(image.SaveFile(folder.filePath("none.png")));
    EXPECT_FALSE(QFile::exists(folder.filePath("none.png")));

    // A failed load keeps the image loaded before it.
    ASSERT_FALSE(image.LoadFromPicture(filled(5, 4, qRgb(1, 2, 3))));
    test::write_file(folder.filePath("text.png"), "not a picture");
    EXPECT_TRUE(image.LoadFile(folder.filePath("text.png")));
    EXPECT_TRUE(image.LoadFile(folder.filePath("missing.png")));
    test::write_file(folder.filePath("vector.svg"),
                     "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");
    // A valid picture, but drawn from vectors, and refused all the same. Had it loaded, the width
    // below would be 9 instead of 5.
    EXPECT_TRUE(image.LoadFile(folder.filePath("vector.svg")));
    EXPECT_EQ(image.ImageWidth(), 5);

    // The component does hold a picture here, so the failure comes from the folder alone: saving
    // does not create one.
    EXPECT_TRUE(image.SaveFile(folder.filePath("no-such-folder/out.png")));
}

TEST(ImageComponent, RefusesADecompressionBombButLoadsALargePhoto)
{
    // 6000 x 6000, more than Qt's own allocation limit lets through.
    ImageComponent photo;
    const std::optional<ImageError> refused = photo.LoadFile(test::test_data("photo-6000.png"));
    // The message is evaluated only when the check fails, so the empty optional is not
    // dereferenced after a good load. At 4 bytes a pixel the photo takes 144 million bytes.
    EXPECT_FALSE(refused) << refused->description.toStdString();
    EXPECT_EQ(photo.ImageWidth(), 6000);


    // 194 KB that would decode to 40000 x 40000 pixels.
    ImageComponent image;
    const std::optional<ImageError> failed = image.LoadFile(test::test_data("bomb-40000.png"));
    // Has to be an ASSERT: the next line reads through the optional, which must hold an error by
    // then.
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->description.contains("too large")) << failed->description.toStdString();
    // Bytes in memory are held to the same limit as a file, and after both refusals the component
    // is still empty.
    EXPECT_TRUE(image.LoadBytes(test::read_file(test::test_data("bomb-40000.png"))));
    EXPECT_EQ(image.ImageWidth(), 0);
}

// Qt's allocation limit is shared by every reader of the process: a
// component with a small pixel limit must not leave it small for the others.
TEST(ImageComponent, ASmallPixelLimitHoldsForItsComponentAlone)
{
    const auto png_of = [](int side) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        filled(side, side, qRgb(9, 9, 9)).save(&buffer, "PNG");
        return bytes;
    };
    // The limit counts pixels and includes its own value: 2 x 2 = 4 loads, 3 x 3 = 9 does not.
    ImageComponent small(4);
    EXPECT_FALSE(small.LoadBytes(png_of(2)));
    EXPECT_TRUE(small.LoadBytes(png_of(3)));

    const QByteArray large = png_of(1200);  // some 5 MB decoded
    // Read by plain QImage after the small component has done its work. A process-wide limit left
    // at the small component's level would make this null.
    EXPECT_FALSE(QImage::fromData(large).isNull());
    ImageComponent image;
    EXPECT_FALSE(image.LoadBytes(large));
    EXPECT_EQ(image.ImageWidth(), 1200);
}

TEST(ImageComponent, RotatedPictureHasNoFringeOfTheFillColour)
{
    ImageComponent image;
    ASSERT_FALSE(image.LoadFromPicture(filled(40, 20, qRgb(255, 0, 0))));
    ASSERT_FALSE(image.Rotate(-30, key_colour));
    EXPECT_GT(image.ImageWidth(), 40);
    // Scaling after the turn is where a fringe would arise: smoothing across the border of blue
    // and red gives purples such as (128, 0, 127), which a later match on the exact key colour
    // would miss.
    ASSERT_FALSE(image.Resize(33, 27));
    const QImage picture = *image.GetPicture();
    ASSERT_EQ(picture.size(), QSize(33, 27));
    EXPECT_EQ(picture.pixel(0, 0), key_rgb);
    EXPECT_EQ(picture.pixel(32, 26), key_rgb);
    EXPECT_EQ(picture.pixel(16, 13), qRgb(255, 0, 0));
    // Every pixel is either the key exactly or the picture's own red.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Red has no blue in it, so a pixel that is not the key may show only a trace; 40 or
            // more would mean the fill had been blended in.
            if (pixel != key_rgb) {
                ASSERT_LT(qBlue(pixel), 40) << x << "," << y;
            }
        }
}

TEST(ImageComponent, RotateTurnsClockwiseForPositiveAngles)
{
    // A bar marked red at its left end ends up with red at the top after 90°.
    QImage bar = filled(20, 4, qRgb(0, 255, 0));
    for (int y = 0; y < 4; ++y)
        bar.setPixel(0, y, qRgb(255, 0, 0));
    ImageComponent image;
    ASSERT_FALSE(image.LoadFromPicture(bar));
    // A quarter turn leaves no corners uncovered, so the white fill must not show and the size is
    // exactly 4 x 20.
    ASSERT_FALSE(image.Rotate(90, 0xFFFFFF));
    const QImage turned = *image.GetPicture();
    ASSERT_EQ(turned.size(), QSize(4, 20));
    EXPECT_EQ(qRed(turned.pixel(2, 0)), 255);
    EXPECT_EQ(qRed(turned.pixel(2, 19)), 0);
}

TEST(ImageComponent, ReplaceColourWithinTolerance)
{
    QImage picture = filled(3, 1, qRgb(1, 0, 253));  // 0xFD0001
    picture.setPixel(1, 0, qRgb(11, 0, 243));            // 10 away on two channels
    picture.setPixel(2, 0, qRgb(12, 0, 253));            // 11 away on red
    ImageComponent image;
    ASSERT_FALSE(image.LoadFromPicture(picture));
    // The tolerance applies to each channel by itself and includes its limit: the second pixel is
    // 10 off in red and in blue, 20 in sum, and is still replaced, while 11 in red alone keeps the
    // third.
    ASSERT_FALSE(image.ReplaceColour(0xFD0001, key_colour, 10));
    const QImage replaced = *image.GetPicture();
    EXPECT_EQ(replaced.pixel(0, 0), key_rgb);
    EXPECT_EQ(replaced.pixel(1, 0), key_rgb);
    EXPECT_EQ(replaced.pixel(2, 0), qRgb(12, 0, 253));
}

TEST(ImageComponent, AdjustmentsAndReset)
{
    QImage picture = filled(4, 4, qRgb(100, 150, 200));
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    ImageComponent image;
    ASSERT_FALSE(image.LoadFromPicture(picture));
    // Asks for the picture anew at each call, so it sees the result of the latest adjustment.
    auto pixel = [&](int x, int y) { return image.GetPicture()->pixel(x, y); };

    ASSERT_FALSE(image.FlipImage());
    EXPECT_EQ(pixel(3, 0), qRgb(0, 0, 0));
    ASSERT_FALSE(image.FlipImage());
    EXPECT_EQ(pixel(0, 0), qRgb(0, 0, 0));

    // 20% of 255 is 51, so 200 becomes 251. No channel of this colour reaches 255, which is why
    // -20 brings back the exact values; a clipped channel would not return.
    ASSERT_FALSE(image.Brightness(20));
    EXPECT_EQ(pixel(1, 1), qRgb(151, 201, 251));
    ASSERT_FALSE(image.Brightness(-20));
    EXPECT_EQ(pixel(1, 1), qRgb(100, 150, 200));

    // Contrast moves values away from the middle: 200 rises and 100 falls.
    ASSERT_FALSE(image.Contrast(20));
    EXPECT_GT(qBlue(pixel(1, 1)), 200);
    EXPECT_LT(qRed(pixel(1, 1)), 100);

    ASSERT_FALSE(image.Tint(100, 0));  // black: no hue, a grey picture
    const QRgb grey = pixel(1, 1);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));

    // Undoes the contrast and the tint together and returns to the picture as loaded, black corner
    // included, which the edge check below relies on.
    ASSERT_FALSE(image.ResetImage());
    EXPECT_EQ(pixel(1, 1), qRgb(100, 150, 200));

    ASSERT_FALSE(image.DetectEdges());
    EXPECT_EQ(pixel(3, 3), qRgb(255, 255, 255));  // flat area: no edge
    EXPECT_LT(qRed(pixel(1, 0)), 200);            // beside the black corner
}

}  // namespace

// Qt keeps one allocation limit for the whole process: a component with a
// small pixel limit must not lower it under a picture another thread reads.
TEST(ImageComponent, ASmallPixelLimitLeavesOtherReadersTheirPictures)
{
    QByteArray small;
    QBuffer small_buffer(&small);
    small_buffer.open(QIODevice::WriteOnly);
    filled(2, 2, key_rgb).save(&small_buffer, "PNG");
    // Stays alive until the end of the test, so the large picture is read while a component with a
    // limit of 4 pixels exists.
    ImageComponent tiny(4);
    ASSERT_FALSE(tiny.LoadBytes(small).has_value());

    QTemporaryDir folder;
    const QString large = folder.filePath("large.png");
    // 2000 x 2000 pixels at 4 bytes are 16 million bytes, far more than 4 pixels' worth.
    ASSERT_TRUE(filled(2000, 2000, key_rgb).save(large));
    QImageReader reader(large);
    QImage read;
    EXPECT_TRUE(reader.read(&read)) << reader.errorString().toStdString();
}

// ReadPicture gives the pixels LoadBytes and TakePicture give; only a
// picture of opaque indexed colours stays indexed, with its text entries.
TEST(ImageComponent, ReadPictureKeepsOpaqueIndexedArtworkIndexed)
{
    QImage one_bit(19, 7, QImage::Format_Mono);
    one_bit.setColorTable({key_rgb, qRgb(255, 255, 255)});
    for (int y = 0; y < one_bit.height(); ++y)
        for (int x = 0; x < one_bit.width(); ++x)
            one_bit.setPixel(x, y, (x * 3 + y) % 5 < 2);
    one_bit.setText("Tarvelo screen size", "6x2");
    QImage see_through(5, 4, QImage::Format_ARGB32);
    see_through.fill(qRgba(200, 0, 0, 0));
    see_through.setPixel(1, 1, qRgba(10, 20, 30, 255));
    // The palette now holds a see-through colour, so being indexed is not enough: such a picture
    // must come back without its colour table.
    QImage palette_with_alpha = see_through.convertToFormat(QImage::Format_Indexed8);
    const struct {
        const char* name;
        QImage picture;
        bool stays_indexed;
    } cases[] = {
        {"one bit", one_bit, true},
        {"eight bits", filled(6, 3, qRgb(9, 8, 7)).convertToFormat(QImage::Format_Indexed8), true},
        {"see-through palette", palette_with_alpha, false},
        {"see-through", see_through, false},
        {"opaque", filled(4, 4, qRgb(1, 2, 3)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(c.picture.save(&buffer, "png"));
        ImageComponent loader;
        ASSERT_FALSE(loader.LoadBytes(bytes));
        const QImage expected = *loader.TakePicture();
        QImage picture;
        ASSERT_FALSE(ImageComponent().ReadPicture(bytes, picture));
        // colorCount is 0 for a picture without a colour table, which tells the two kinds apart.
        EXPECT_EQ(picture.colorCount() > 0, c.stays_indexed);
        // QImage's comparison treats different formats as unequal, so the indexed picture is
        // converted first. It ignores text entries, which are therefore checked on their own.
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected);
        EXPECT_EQ(picture.text("Tarvelo screen size"), expected.text("Tarvelo screen size"));
    }
    QImage picture;
    EXPECT_TRUE(ImageComponent().ReadPicture("not a picture", picture));
    EXPECT_TRUE(ImageComponent(10).ReadPicture(test::read_file(test::test_data("bomb-40000.png")), picture));
    // Neither failure may leave anything in the caller's picture.
    EXPECT_TRUE(picture.isNull());
}
