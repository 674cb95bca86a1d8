/*
 * Draws pictures, fixed pictures and mastheads with the cover routines and checks the result pixel
 * by pixel. The first two tests exercise the tinted, key-masked copy on bare images; the rest
 * share a fixture that builds a temporary program folder, a workspace and an XML version. A
 * typical case saves image files, loads a version, selects an object with object(), calls one draw
 * routine on the shared context and reads back pixels, host state or the version's XML. Paper,
 * version and object must be set before each draw, since the routine reads all three. Object boxes
 * are in twips and pixels are counted at 15 twips each.
 */
#include "drawing_fixture.h"
#include "imaging/artwork_size.h"
#include "model/document_store.h"
#include "imaging/framing_record.h"
#include "render/object_routines.h"
#include "render/pictures.h"
#include "render/render_cover.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <string>

using namespace tarvelo;

namespace {

// Stands for an untouched pixel: the tests take a point of this colour to mean that nothing was
// drawn there, or that the drawing is see-through at that point.
const QColor paper_colour(243, 232, 226);
// Pure blue marks see-through pixels in the art. A blue pixel on the result therefore means that
// the key was copied along with the picture.
const QRgb key_rgb = qRgb(0, 0, 255);
const QColor placeholder_background(0x7b, 0x87, 0x94);

QImage filled(int width, int height, QColor colour)
{
    // RGB32 has no stored alpha and reads back as opaque, so pixel() can be compared directly with
    // qRgb(), which also sets alpha to 255.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Writes PNG whatever suffix the path has, so holiday.jpg below holds PNG data too; being
// lossless, it lets tests compare exact colours. A failed ASSERT leaves only this helper, and the
// calling test carries on.
void save_picture(const QString& path, const QImage& picture)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

TEST(TransparentBlt, KeyPixelsStayOutAndTheRestIsAndedWithTheTint)
{
    // One pixel for each rule: the key, which must be skipped; white, which turns into the tint
    // itself; and a mixed colour, which shows that the channels are combined one by one.
    QImage bitmap(3, 1, QImage::Format_RGB32);
    bitmap.setPixel(0, 0, key_rgb);
    bitmap.setPixel(1, 0, qRgb(255, 255, 255));
    bitmap.setPixel(2, 0, qRgb(200, 100, 50));
    const QRgb target_colour = qRgb(50, 60, 70);
    struct Case {
        // The tint is 0x00BBGGRR, the reverse of QRgb's order. 0x0000FF therefore keeps only red:
        // (200, 100, 50) ANDed with (255, 0, 0) gives (200, 0, 0).
        int32_t tint;
        QRgb white_becomes;
        QRgb other_becomes;
    };
    for (const Case& c : {Case{0xFFFFFF, qRgb(255, 255, 255), qRgb(200, 100, 50)},  // white: unchanged
                          Case{0, qRgb(0, 0, 0), qRgb(0, 0, 0)},                    // 0: black
                          Case{0x0000FF, qRgb(255, 0, 0), qRgb(200, 0, 0)}}) {      // red
        // One pixel wider than the bitmap, which is drawn at x = 1, so target pixel 0 shows that
        // nothing is written to the left of the bitmap.
        QImage target = filled(4, 1, QColor(target_colour));
        TransparentBlt(target, bitmap, 1, 0, c.tint);
        EXPECT_EQ(target.pixel(0, 0), target_colour);
        EXPECT_EQ(target.pixel(1, 0), target_colour) << "key pixel";
        EXPECT_EQ(target.pixel(2, 0), c.white_becomes) << c.tint;
        EXPECT_EQ(target.pixel(3, 0), c.other_becomes) << c.tint;
    }
    // Partly off the target: only the overlap is drawn.
    QImage small = filled(2, 1, QColor(target_colour));
    // At x = -1 the key pixel falls off the left edge, so bitmap pixels 1 and 2 land on target
    // pixels 0 and 1.
    TransparentBlt(small, bitmap, -1, 0, 0xFFFFFF);
    EXPECT_EQ(small.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(small.pixel(1, 0), qRgb(200, 100, 50));
}

// Artwork drawn finer than the screen: 9 x 6 pixels that cover 3 x 2 screen
// pixels. Its three columns of three hold 3, 1 and 2 art pixels, the rest key;
// the art is white, or white and a near white that the tint makes the same.
QImage finer_keyed_art(bool two_art_colours)
{
    QImage art(9, 6, QImage::Format_RGB32);
    art.fill(key_rgb);
    // Columns 0 to 2 are all art, 3 to 5 have art only at 3, and 6 to 8 have it at 6 and 7. With
    // two colours the odd columns get blue 254 instead of 255; a tint without blue ANDs both to
    // the same result.
    for (const int x : {0, 1, 2, 3, 6, 7})
        for (int y = 0; y < art.height(); ++y)
            art.setPixel(x, y, two_art_colours && x % 2 ? qRgb(255, 255, 254) : qRgb(255, 255, 255));
    // Without this size the image would count as 9 x 6 screen pixels; with it, shown_size() gives
    // 3 x 2 and drawing has to scale down by three.
    set_artwork_screen_size(art, QSize(3, 2));
    return art;
}

// Scaled down, the key is taken out at the art's own pixels: on the screen
// each pixel is the tinted art or the paper, as the key covered less or more
// than half of it; on a page the edge is smooth. Neither shows the key. Art of
// one colour is told from the key by its colour alone; art of more colours is
// masked pixel by pixel; both come out the same.
TEST(MaskedCopy, ArtworkScaledDownKeepsTheKeyOutOfEveryPixel)
{
    for (const bool two_art_colours : {false, true}) {
        SCOPED_TRACE(two_art_colours ? "two art colours" : "one art colour");
        const QImage art = finer_keyed_art(two_art_colours);
        const int32_t tint = 0x00C800;  // green, 0x00BBGGRR
        const QRgb green = qRgb(0, 200, 0);
        const QRgb paper = colour_from_value(paper_background_colour).rgb();
        Surface screen;
        // Four by two pixels at 15 twips each. The art starts at x = 1, so column 0 stays plain
        // paper for comparison.
        screen.set_width_twips(4 * 15);
        screen.set_height_twips(2 * 15);
        screen.clear();
        ASSERT_EQ(screen.shown_size(art), QSize(3, 2));
        screen.draw_masked(art, QRect(QPoint(1, 0), screen.shown_size(art)), tint);
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(screen.image().pixel(0, y), paper);
            // The three art columns become screen pixels 1 to 3. They are covered 3/3, 1/3 and 2/3
            // by art, so with the limit at one half they come out green, paper and green.
            EXPECT_EQ(screen.image().pixel(1, y), green);
            EXPECT_EQ(screen.image().pixel(2, y), paper);
            EXPECT_EQ(screen.image().pixel(3, y), green);
        }

        QImage page = filled(4, 2, QColor(paper));
        QPainter painter(&page);
        Surface onto_page;
        // Sends the drawing through the painter to the page instead of to the surface's own image,
        // which is the path where edges are blended rather than decided pixel by pixel.
        onto_page.draw_onto_page(&painter);
        onto_page.draw_masked(art, QRect(1, 0, 3, 2), tint);
        // The painter has to finish with the page before its pixels are read.
        painter.end();
        EXPECT_EQ(page.pixel(1, 0), green);
        // The green has no red in it, so the red left in a pixel measures how much paper shows
        // through: two thirds of the paper's red where one third is art. The 8 levels allow for
        // differences in smoothing.
        EXPECT_NEAR(qRed(page.pixel(2, 0)), qRed(paper) * 2 / 3, 8);  // a third art
        EXPECT_NEAR(qRed(page.pixel(3, 0)), qRed(paper) / 3, 8);      // two thirds art
        // Every pixel is a blend of green and the paper only: the key would add
        // blue without red.
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(qBlue(page.pixel(x, 0)) * qRed(paper), qRed(page.pixel(x, 0)) * qBlue(paper), 3 * qRed(paper))
                << x;
    }
}

// A program folder with temppic and the Access picture database, and a
// workspace with its own temppic.
struct PictureDrawing : test::DrawingFixture {
    // Both folders are deleted with the fixture object, and googletest makes a new one for each
    // test, so files saved by one test cannot be found by another.
    QTemporaryDir program;
    QTemporaryDir workspace;

    void SetUp() override
    {
        host.folder = program.path();
        host.title = "Tarvelo";
        app.appdata_dir = workspace.path();
        QDir(program.path()).mkpath("temppic");
        // The database supplies the pictures that are looked up by title, such as "star" and
        // "Daily Planet" below.
        ASSERT_TRUE(QFile::copy(test::test_data("picdb/trvdb.mdb"), program.filePath("trvdb.mdb")));
        paper(6000, 6000);  // 400 x 400 pixels
    }

    QString temppic(const QString& name) const { return program.filePath("temppic/" + name); }

    void version(const std::string& content)
    {
        load_xml_string(app.textdata_doc, "<data><t><girsa>" + content + "</girsa></t></data>", false);
        // The node belongs to the document just loaded, so it has to be fetched again after every
        // load; a node kept from the earlier content would no longer be valid.
        app.current_version = app.textdata_doc.child("data").child("t").child("girsa");
    }

    // A box of 100 x 100 pixels at (20, 20).
    static std::string picture_object(const std::string& angel_attribute = "")
    {
        return "<object num='1' objtype='picture'><objdim left='300' top='300' width='1500' height='1500' " +
               angel_attribute + "/></object>";
    }

    // The colour decides how the picture is drawn: with 0 it is stretched to the box, with another
    // value it is tinted and keeps its own size.
    static std::string fixpicture_object(const std::string& name, int colour = 0)
    {
        return "<object num='2' objtype='fixpicture'><objdim left='300' top='300' width='1500' height='1500'/>"
               "<picname>" + name + "</picname><kotarcolor>" + std::to_string(colour) + "</kotarcolor></object>";
    }

    // The box is 300 x 80 pixels, exactly the size of the "Daily Planet" logo, so logo pixel (x,
    // y) is expected at (20 + x, 20 + y). Further child elements, such as colour, button or text
    // lines, go in through extra.
    static std::string koteret_object(const std::string& title, const std::string& extra)
    {
        return "<object num='3' objtype='koteret'><objdim left='300' top='300' width='4500' height='1200'/>"
               "<picname>" + title + "</picname>" + extra + "</object>";
    }
};

TEST_F(PictureDrawing, NopicDrawsNothingButKeepsItsHitArea)
{
    version("<pictures obj='1'>nopic</pictures>");
    object(picture_object());
    EXPECT_FALSE(draw_picture(context));
    ASSERT_EQ(host.picture_hit_areas.count(1), 1u);
    // Keyed by the object's num and measured in twips like objdim, not in pixels.
    EXPECT_EQ(host.picture_hit_areas[1], QRectF(300, 300, 1500, 1500));
    EXPECT_EQ(pixel(70, 70), paper_colour);

    // Hit areas are made only while the flag is empty.
    host.picture_hit_areas.clear();
    host.hit_area_flag_is_empty = false;
    EXPECT_FALSE(draw_picture(context));
    EXPECT_TRUE(host.picture_hit_areas.empty());
}

TEST_F(PictureDrawing, StoredNameIsLookedUpInTemppicAndAPathFromTheProgramFolder)
{
    // Each file has its own colour, so the colour seen in the box tells which folder the name was
    // resolved to.
    save_picture(temppic("own.png"), filled(8, 8, Qt::red));
    save_picture(workspace.filePath("temppic/spare.png"), filled(8, 8, Qt::green));
    save_picture(workspace.filePath("elsewhere/full.png"), filled(8, 8, Qt::yellow));
    save_picture(program.filePath("photos/relative.png"), filled(8, 8, Qt::cyan));
    // The file exists but cannot be decoded, and must end in the same placeholder as a file that
    // is missing.
    test::write_file(temppic("notes.png"), "not a picture");
    // 7000 x 7000 pixels, more than a cover picture may have.
    ASSERT_TRUE(QFile::copy(test::test_data("oversized-7000.png"), temppic("huge.png")));
    struct Case {
        QString stored;
        QColor expected;
    };
    // A bare name is found in either temppic folder, while a name with a folder is taken from the
    // program folder with either kind of slash. "full.png" exists only in "elsewhere", so its bare
    // name must not find it.
    for (const Case& c : {Case{"own.png", Qt::red}, Case{"spare.png", Qt::green},
                          Case{workspace.filePath("elsewhere/full.png"), Qt::yellow},
                          Case{"photos/relative.png", Qt::cyan}, Case{"photos\\relative.png", Qt::cyan},
                          Case{"full.png", placeholder_background}, Case{"missing.png", placeholder_background},
                          Case{"notes.png", placeholder_background}, Case{"huge.png", placeholder_background},
                          Case{"/dev/zero", placeholder_background}}) {
        paper(6000, 6000);
        version("<pictures obj='1'>" + c.stored.toStdString() + "</pictures>");
        object(picture_object());
        draw_picture(context);
        // A point of the placeholder's plain background, and of every picture.
        EXPECT_EQ(pixel(35, 35), c.expected) << c.stored.toStdString();
        // Pixel 119 is the last one inside the box, so this shows that the picture or placeholder
        // reaches the far corner, and the next check that it does not spill beyond.
        EXPECT_NE(pixel(119, 119), paper_colour) << c.stored.toStdString();
        EXPECT_EQ(pixel(121, 121), paper_colour);
    }
}

TEST_F(PictureDrawing, MissingElementIsCreatedAndShowsThePlaceholder)
{
    // The version starts with no pictures element at all; the draw routine itself has to add one
    // for object 1, with "nopic2" as its content.
    version("");
    object(picture_object());
    draw_picture(context);
    EXPECT_STREQ(select_picture(app.current_version, 1).child_value(), "nopic2");
    EXPECT_EQ(pixel(35, 35), placeholder_background);
}

TEST_F(PictureDrawing, UnturnedPicturesAreStretchedToTheBox)
{
    save_picture(temppic("red.png"), filled(30, 10, Qt::red));
    // No angle, zero and text that is not a number must all take the unturned path, where a 30 x
    // 10 picture loses its proportions and fills the 100 x 100 box to its first and last pixel.
    for (const std::string angel : {"", "angel='0'", "angel='abc'"}) {
        paper(6000, 6000);
        version("<pictures obj='1'>red.png</pictures>");
        object(picture_object(angel));
        draw_picture(context);
        EXPECT_EQ(pixel(20, 20), Qt::red) << angel;
        EXPECT_EQ(pixel(119, 119), Qt::red) << angel;
        EXPECT_EQ(pixel(19, 19), paper_colour) << angel;
    }
}

TEST_F(PictureDrawing, FramedPicturesAreKeptUntilTheFileChanges)
{
    version("<pictures obj='1'>kept.png</pictures>");
    // Run once unturned and once turned, as both kinds of framed picture must be renewed. The
    // second round starts by replacing the yellow file left by the first with a green one of
    // another size.
    for (const std::string angel : {"", "angel='30'"}) {
        object(picture_object(angel));
        save_picture(temppic("kept.png"), filled(30, 30, Qt::green));
        paper(6000, 6000);
        draw_picture(context);
        const QImage first = surface.image();
        paper(6000, 6000);
        draw_picture(context);
        EXPECT_EQ(surface.image(), first) << angel;  // the kept picture draws the same

        // The picture editor rewrites the file: a new size and time frame it again.
        QFile::remove(temppic("kept.png"));
        save_picture(temppic("kept.png"), filled(40, 40, Qt::yellow));
        QFile(temppic("kept.png")).setFileTime(QDateTime::currentDateTime().addSecs(5),
                                               QFileDevice::FileModificationTime);
        paper(6000, 6000);
        draw_picture(context);
        EXPECT_EQ(pixel(70, 70), Qt::yellow) << angel;
    }
}

// Columns 4 pixels wide, black and white: framed down to a screen box they
// blur to grey, drawn finer from the photo they stay black and white.
QImage stripes(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            picture.setPixel(x, y, x / 4 % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

// The widest spread of grey along the middle row of the box (of `side` pixels at 20, 20 screen pixels).
int spread_in_box(const Surface& surface)
{
    const double scale = surface.screen_pixel_scale();
    const int y = int(70 * scale);
    // The starting values are the wrong way round on purpose, so that the first pixel read
    // replaces both.
    int darkest = 255, lightest = 0;
    // Starts and stops 10 screen pixels inside the box so that its edges do not count. The scale
    // converts screen pixels to the surface's own, so the same band is read at any resolution.
    for (int x = int(30 * scale); x < int(110 * scale); ++x) {
        darkest = std::min(darkest, qGray(surface.image().pixel(x, y)));
        lightest = std::max(lightest, qGray(surface.image().pixel(x, y)));
    }
    return lightest - darkest;
}

TEST_F(PictureDrawing, FinerDrawingsFrameTheRecordedPhotoAgainOrSayWhyNot)
{
    const QString photo = workspace.filePath("holiday.png");
    save_picture(photo, stripes(600));
    // Six columns shrink to one, and each six hold two or four white ones, giving greys of about
    // 85 and 170. That spread of about 85 is why the framed picture stays below the limit of 100.
    save_picture(temppic("holiday.jpg"), stripes(600).scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    FramingRecord record = *framing_record_of(photo);
    record.source_size = QSize(600, 600);
    // The window takes in the whole photo, so framing it again must show the same stripes as the
    // small picture, only finer.
    record.window = QRectF(0, 0, 600, 600);
    ASSERT_FALSE(write_framing_record(framing_record_path(temppic("holiday.jpg")), record));
    version("<pictures obj='1'>holiday.jpg</pictures>");
    object(picture_object());

    const auto draw_at = [&](double dots_per_inch) {
        // The argument is twips per pixel: 15 at 96 dots per inch and 4.8 at 300. At 300 the box
        // is about 312 pixels wide, so a 4 pixel stripe of the 600 pixel photo still covers about
        // two pixels and keeps its black and white.
        surface = Surface(1440 / dots_per_inch);
        paper(6000, 6000);
        // Cleared before each drawing, so that the notes counted afterwards come from that drawing
        // alone.
        host.notes.clear();
        draw_picture(context);
        return spread_in_box(surface);
    };
    EXPECT_LT(draw_at(96), 100);  // the screen shows the framed picture
    EXPECT_TRUE(host.notes.isEmpty());
    EXPECT_GT(draw_at(300), 200);
    EXPECT_TRUE(host.notes.isEmpty());

    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* said;
    };
    // The damage adds up, so the order matters: the photo is already gone when the record is
    // spoiled. The message must then speak of the record, which shows that trouble with the record
    // is reported ahead of a missing photo.
    for (const Case& c : {Case{"changed", [&] { save_picture(photo, stripes(601)); }, "has changed"},
                          Case{"gone", [&] { QFile::remove(photo); }, "is gone"},
                          Case{"unreadable record",
                               [&] { test::write_file(framing_record_path(temppic("holiday.jpg")), "<framing>"); },
                               "cannot be read"},
                          Case{"no record", [&] { QFile::remove(framing_record_path(temppic("holiday.jpg"))); },
                               "no framing record"}}) {
        c.spoil();
        // A photo that cannot be framed again does not stop the drawing: the blurred framed
        // picture is used even at 300 dots per inch, with one note saying why.
        EXPECT_LT(draw_at(300), 100) << c.what;
        ASSERT_EQ(host.notes.size(), 1) << c.what;
        EXPECT_TRUE(host.notes[0].startsWith("holiday.jpg is drawn from its framed picture")) << c.what;
        EXPECT_TRUE(host.notes[0].contains(c.said)) << host.notes[0].toStdString();
    }
}

TEST_F(PictureDrawing, TurnedPictureFillsItsBoxWithSeeThroughCorners)
{
    save_picture(temppic("red.png"), filled(40, 20, Qt::red));
    version("<pictures obj='1'>red.png</pictures>");
    object(picture_object("angel='30'"));
    draw_picture(context);
    EXPECT_EQ(host.pickoteret().size(), QSize(100, 100));
    EXPECT_EQ(pixel(21, 21), paper_colour);
    EXPECT_EQ(pixel(118, 118), paper_colour);
    EXPECT_EQ(pixel(70, 70), Qt::red);
    // The turned picture reaches every side of the box (its corners to
    // within a pixel or two), and no pixel of the box is a blend of the
    // picture with the key colour.
    bool top = false, bottom = false, left = false, right = false;
    for (int i = 20; i < 120; ++i) {
        // Three rows or columns are accepted at each side, because a turned corner narrows to a
        // point and may miss the outermost pixel.
        for (int edge = 0; edge < 3; ++edge) {
            top |= pixel(i, 20 + edge) == Qt::red;
            bottom |= pixel(i, 119 - edge) == Qt::red;
            left |= pixel(20 + edge, i) == Qt::red;
            right |= pixel(119 - edge, i) == Qt::red;
        }
        for (int j = 20; j < 120; ++j) {
            const QColor seen = pixel(i, j);
            if (seen != paper_colour) {
                // The picture has no blue, the key has 255 and the paper 226, so a pixel mixed
                // with a quarter or more of the key would reach 60 and fail.
                ASSERT_LT(seen.blue(), 60) << i << "," << j;
            }
        }
    }
    EXPECT_TRUE(top && bottom && left && right) << top << bottom << left << right;
}

TEST_F(PictureDrawing, KeyColouredPixelsOfATurnedPictureAreSeeThrough)
{
    // A red frame around a 20 x 20 hole of key colour. Enlarged to the box and turned, the hole
    // reaches about 21 pixels up from the middle and the red about 42, so (70, 70) falls in the
    // hole and (70, 32) on the frame.
    QImage picture = filled(40, 40, Qt::red);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            picture.setPixel(x, y, key_rgb);
    save_picture(temppic("framed.png"), picture);
    version("<pictures obj='1'>framed.png</pictures>");
    object(picture_object("angel='-15'"));
    draw_picture(context);
    EXPECT_EQ(pixel(70, 70), paper_colour);
    EXPECT_EQ(pixel(70, 32), Qt::red);
}

TEST_F(PictureDrawing, MissingFileDrawsThePlaceholderTurnedLikeThePicture)
{
    version("<pictures obj='1'>gone.jpg</pictures>");
    object(picture_object("angel='45'"));
    draw_picture(context);
    // A see-through corner with a filled middle shows that the placeholder went through the same
    // turning as a real picture; unturned, it would cover the corner as well.
    EXPECT_EQ(pixel(21, 21), paper_colour);
    EXPECT_NE(pixel(70, 70), paper_colour);
}

TEST_F(PictureDrawing, FixedPictureNameWithADotIsAFileOtherwiseADatabaseTitle)
{
    save_picture(temppic("logo.png"), filled(8, 8, Qt::green));
    // These red files really exist under names that must be refused, so an empty box for them is
    // due to the form of the name and not to a missing file.
    save_picture(temppic("logo"), filled(8, 8, Qt::red));
    save_picture(temppic(".png"), filled(8, 8, Qt::red));
    save_picture(program.filePath("outside.png"), filled(8, 8, Qt::red));
    save_picture(temppic("sub/inner.png"), filled(8, 8, Qt::red));
    ASSERT_TRUE(QFile::copy(test::test_data("oversized-7000.png"), temppic("huge.png")));
    struct Case {
        std::string name;
        bool drawn;
    };
    // "star" has no dot and is found as a title in the database, while "logo" has no such title
    // and stays blank despite the file of that name. Names that lead into another folder are not
    // drawn, and none of these failures returns an error.
    for (const Case& c : {Case{"logo.png", true}, Case{"logo", false}, Case{".png", false}, Case{"star", true},
                          Case{"../outside.png", false}, Case{"sub/inner.png", false}, Case{"missing.png", false},
                          Case{"huge.png", false}}) {
        paper(6000, 6000);
        object(fixpicture_object(c.name));
        EXPECT_FALSE(draw_fixpicture(context));
        EXPECT_EQ(pixel(70, 70) != paper_colour, c.drawn) << c.name;
    }
    paper(6000, 6000);
    object(fixpicture_object("logo.png"));
    draw_fixpicture(context);
    EXPECT_EQ(pixel(119, 119), Qt::green);  // stretched to the box
}

TEST_F(PictureDrawing, TintedFixedPictureKeepsItsOwnSizeAndLeavesTheMastheadColour)
{
    QImage picture = filled(10, 10, Qt::white);
    // Pixel (5, 5) of the picture lands on (25, 25), as it is drawn unscaled from the box corner
    // (20, 20) and covers 20 to 29.
    picture.setPixel(5, 5, key_rgb);
    save_picture(temppic("white.png"), picture);
    object(fixpicture_object("white.png", 255));
    // Green differs from the object's red tint, so the check after drawing would notice if a fixed
    // picture overwrote the masthead's colour.
    host.coll_back_colour = 0x00FF00;
    draw_fixpicture(context);
    EXPECT_EQ(host.coll_colour(), 0x00FF00);
    EXPECT_EQ(pixel(20, 20), Qt::red);
    EXPECT_EQ(pixel(29, 29), Qt::red);
    EXPECT_EQ(pixel(25, 25), paper_colour);  // the key pixel
    EXPECT_EQ(pixel(30, 30), paper_colour);  // not stretched
}

// Points of the "Daily Planet" logo (300 x 80, white on the key colour).
struct LogoPoints {
    QPoint white, key;
};

// Finds the first white and the first key pixel, row by row, for the tests to look up on the drawn
// cover. A point stays at (-1, -1) if its colour is not found, also when the image fails to load,
// since its height is then 0.
LogoPoints daily_planet_points()
{
    const QImage logo(test::test_data("picdb/trvdb-logobank-Daily_Planet.png"));
    LogoPoints points{{-1, -1}, {-1, -1}};
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            // Drops the alpha byte so that the colour can be compared as plain 0xRRGGBB.
            const QRgb colour = logo.pixel(x, y) & 0xFFFFFF;
            if (colour == 0xFFFFFF && points.white.x() < 0)
                points.white = {x, y};
            if (colour == 0x0000FF && points.key.x() < 0)
                points.key = {x, y};
        }
    return points;
}

TEST_F(PictureDrawing, UncolouredMastheadIsDrawnAtItsOwnSizeKeyPixelsIncluded)
{
    const LogoPoints logo = daily_planet_points();
    ASSERT_GE(logo.white.x(), 0);
    version("");
    object(koteret_object("Daily Planet", "<kotarcolor>0</kotarcolor>"));
    EXPECT_FALSE(draw_koteret(context));
    const QPoint corner(20, 20);
    EXPECT_EQ(pixel(corner.x() + logo.white.x(), corner.y() + logo.white.y()), Qt::white);
    // With colour 0 the logo is copied whole, so its blue key pixels appear on the cover, unlike
    // in the tinted drawing.
    EXPECT_EQ(pixel(corner.x() + logo.key.x(), corner.y() + logo.key.y()), QColor(0, 0, 255));
    EXPECT_EQ(pixel(corner.x() + 300, corner.y() + 10), paper_colour);
    // The tag carries the object's num even though the switch stays hidden, here because the
    // object has no text lines.
    EXPECT_EQ(host.kotxt_tag(), "3");
    EXPECT_FALSE(host.kotxt_visible());
    // An uncoloured masthead must not leave a colour element in the version.
    EXPECT_FALSE(app.current_version.child("cotarcolor"));
}

TEST_F(PictureDrawing, MastheadColourComesFromTheButtonTheVersionOrTheTemplate)
{
    const LogoPoints logo = daily_planet_points();
    struct Case {
        const char* showbutton;
        const char* stored;  // the version's cotarcolor, "" for none
        bool edited;
        int32_t expected;
        bool coll_shown;
    };
    constexpr int32_t red = 255, green = 0x00FF00, cyan = 0xFFFF00;
    // With a shown button, the button's colour wins once edited, then the version's stored colour,
    // then the template's 255. Without one the stored 65280 is ignored and the template's red is
    // used. "True", "true" and "1" show the button; "maybe" counts as no.
    for (const Case& c : {Case{"True", "", false, red, true}, Case{"true", "65280", false, green, true},
                          Case{"1", "65280", true, cyan, true}, Case{"False", "65280", false, red, false},
                          Case{"maybe", "", false, red, false}}) {
        paper(6000, 6000);
        version(*c.stored ? std::string("<cotarcolor obj='3'>") + c.stored + "</cotarcolor>" : "");
        host.coll_back_colour = cyan;
        host.coll_is_visible = false;
        host.edited_mark_is_empty = !c.edited;
        object(koteret_object("Daily Planet", std::string("<kotarcolor>255</kotarcolor><showbutton>") +
                                                  c.showbutton + "</showbutton>"));
        EXPECT_FALSE(draw_koteret(context));
        // The host starts at cyan, so red or green here means that the draw routine wrote the
        // chosen colour back to the button.
        EXPECT_EQ(host.coll_colour(), c.expected) << c.showbutton;
        EXPECT_EQ(host.coll_visible(), c.coll_shown) << c.showbutton;
        EXPECT_EQ(pixel(20 + logo.white.x(), 20 + logo.white.y()), colour_from_value(c.expected)) << c.showbutton;
        EXPECT_EQ(pixel(20 + logo.key.x(), 20 + logo.key.y()), paper_colour) << c.showbutton;
    }
    // The fresh version of the first case got its colour from the template.
    paper(6000, 6000);
    version("");
    host.edited_mark_is_empty = true;
    object(koteret_object("Daily Planet", "<kotarcolor>255</kotarcolor><showbutton>True</showbutton>"));
    draw_koteret(context);
    // Drawing stores the template's colour in a version that had none, marked with the object's
    // num, so later draws find it there.
    EXPECT_STREQ(app.current_version.child("cotarcolor").child_value(), "255");
    EXPECT_STREQ(app.current_version.child("cotarcolor").attribute("obj").value(), "3");
}

TEST_F(PictureDrawing, MastheadWithTextLinesOffersTheTextSwitch)
{
    const LogoPoints logo = daily_planet_points();
    version("");
    const std::string lines = "<kotarcolor>0</kotarcolor><pisca texttop='0' linespc='20'/>"
                              "<shura fontcolor='0' font='Arial' fontsize='20' fstyle='bold' align='left'>M</shura>";
    object(koteret_object("Daily Planet", lines));
    draw_koteret(context);
    EXPECT_TRUE(host.kotxt_visible());
    EXPECT_EQ(pixel(20 + logo.key.x(), 20 + logo.key.y()), QColor(0, 0, 255));

    paper(6000, 6000);
    // The same object is drawn again with only the tick changed, which makes the switch alone
    // responsible for the logo giving way to the text.
    host.kotxt_is_ticked = true;
    draw_koteret(context);
    EXPECT_EQ(pixel(20 + logo.key.x(), 20 + logo.key.y()), paper_colour);  // text instead of the logo
    // The version was loaded empty, so this line was put there by the drawing, from the template's
    // one shura element.
    EXPECT_EQ(select_text_lines(app.current_version, 3).size(), 1u);
}

TEST_F(PictureDrawing, MissingMastheadEndsTheCoverWithOneMessage)
{
    // Kept to show that a failed lookup leaves the host's masthead picture as it was.
    const QImage before = host.pickoteret();
    object(koteret_object("No Such Paper", "<kotarcolor>0</kotarcolor>"));
    const std::optional<RecordError> failed = draw_koteret(context);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->description, "No record data");
    EXPECT_EQ(host.pickoteret(), before);

    // The failing masthead comes first and a 400 x 200 pixel rectangle second. Point (200, 100)
    // lies inside the rectangle and just below the masthead's box, so paper there means that
    // rendering stopped at the failure.
    load_xml_string(app.template_doc,
                    "<template id='t'><paper><align>ltr</align></paper><dimension width='6000' height='6000'/>"
                    "<objects>" + koteret_object("No Such Paper", "") +
                        "<object num='4' objtype='malben'><objdim left='0' top='0' width='6000' height='3000'/>"
                        "<style fillcolor='0' fillstyle='0' linecolor='0' linewidth='1'/></object>"
                        "</objects></template>",
                    false);
    host.template_id_value = "t";
    load_store(app, "t");
    render_cover(context, cover_routines());
    EXPECT_EQ(host.error_messages, QStringList{"No record data"});
    EXPECT_EQ(pixel(200, 100), paper_colour);
}

}  // namespace
