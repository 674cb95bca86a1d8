/*
 * Checks that picture files are read by what they contain and not by their names, with the same
 * result as Qt's own loading, and that unsuitable files are refused. Each readable file goes
 * through both read_picture_file and ImageComponent, which report failure differently: the first
 * by a null image, the second by an error with a description.
 */
#include "imaging/image_component.h"
#include "imaging/picture_reader.h"
#include "model/bounded_file.h"
#include "support/hostile_files.h"
#include "support/test_files.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

QByteArray encoded(const char* format)
{
    QImage image(6, 4, QImage::Format_ARGB32);
    // Half transparent, so that a PNG read back shows whether the alpha channel was kept.
    image.fill(qRgba(200, 30, 90, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Qt reads a picture by its content when its name gives another format; a
// PNG taken straight to Qt's reader must not change that.
TEST(PictureReader, ReadsPicturesWhateverTheirNames)
{
    QTemporaryDir folder;
    const QByteArray png = encoded("png");
    const QByteArray jpeg = encoded("jpeg");
    struct Case {
        const char* name;
        const QByteArray& bytes;
    };
    // Covers a right name, one in capitals, none at all, and names that give the wrong format in
    // both directions.
    for (const Case& c : {Case{"a.png", png}, Case{"b.PNG", png}, Case{"c", png}, Case{"d.jpg", png},
                          Case{"e.png", jpeg}, Case{"f.jpg", jpeg}}) {
        const QString path = folder.filePath(c.name);
        test::write_file(path, c.bytes);
        ImageComponent image;
        EXPECT_FALSE(image.LoadFile(path)) << c.name;
        EXPECT_EQ(image.ImageWidth(), 6) << c.name;
        EXPECT_EQ(read_picture_file(path).width(), 6) << c.name;
    }
    ImageComponent image;
    EXPECT_FALSE(image.LoadBytes(png));
    EXPECT_EQ(image.ImageWidth(), 6);
}

TEST(PictureReader, DecodesAsQImageDoes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("soft.png");
    test::write_file(path, encoded("png"));
    const QImage read = read_picture_file(path);
    // The pixel format is compared as well, because later drawing depends on it and not just on
    // the colours.
    EXPECT_EQ(read.format(), QImage(path).format());
    EXPECT_EQ(read, QImage(path));
    EXPECT_TRUE(read_picture_file(folder.filePath("missing.png")).isNull());
}

TEST(PictureReader, OnlyRegularFilesWithinTheLimitAreRead)
{
    QTemporaryDir folder;
    for (const test::HostileFile& file : test::hostile_files(folder.path(), "photo.jpg", max_picture_file_bytes)) {
        EXPECT_TRUE(read_picture_file(file.path).isNull()) << file.kind;
        ImageComponent image;
        const ImageResult loaded = image.LoadFile(file.path);
        // Fatal, because the next line looks inside the error and there must be one.
        ASSERT_TRUE(loaded) << file.kind;
        EXPECT_FALSE(loaded->description.isEmpty()) << file.kind;
    }
}

}  // namespace
