// Covers drawn again for paper: finer images with their density, PDF pages
// with text and vectors, printing at the printer's resolution.
#include "bundled_cover.h"
#include "export/cover_snapshot.h"
#include "export/print_cover.h"
#include "export/save_cover_image.h"
#include "export/save_cover_pdf.h"
#include "model/document_store.h"
#include "model/template_file.h"
#include "model/xml_file.h"
#include "render/picture_database.h"
#include "render/render_cover.h"
#include "support/tool_run.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using namespace tarvelo;

namespace {

using test::BundledCover;

// A plain cover: one rectangle over the paper, hatched or bordered.
struct PlainCover {
    // The struct keeps both the template document and the host for as long as a test runs, so a
    // test can still change either one before it takes its snapshot.
    AppState app;
    ValueCoverHost host;

    // `style` is pasted as it stands behind the objdim element, so it has to be a complete style
    // element. Its attributes use single quotes, which keeps the C++ strings free of escapes.
    explicit PlainCover(const char* style)
    {
        // Sizes are in units of 1/1440 inch, 15 to a screen pixel at 96 dpi. The paper is
        // therefore 100 by 100 pixels and the rectangle covers 20 to 80 both ways. At 300 dpi a
        // pixel is 4.8 units, which makes the paper about 312 pixels wide and the rectangle about
        // 62 to 250.
        const std::string xml = std::string("<template id='plain'><dimension width='1500' height='1500'/><objects>"
                                            "<object num='1' objtype='malben'>"
                                            "<objdim left='300' top='300' width='900' height='900'/>") +
                                style + "</object></objects></template>";
        EXPECT_TRUE(load_xml_string(app.template_doc, xml, false).ok);
        host.template_id_value = "plain";
        // Marks the first drawing as already done, as BundledCover does after its own, since no
        // window has drawn this cover before the snapshot.
        host.hit_area_flag_is_empty = false;
    }
};

double dots_per_inch_of(const QImage& image)
{
    // QImage keeps density as whole dots per metre, and an inch is 0.0254 m. A density of 300 dpi
    // is stored as 11811 and comes back as 299.9994, so callers compare with a margin.
    return image.dotsPerMeterX() * 0.0254;
}

// The share of sampled pixels whose colours differ by more than `tolerance`.
double share_differing(const QImage& a, const QImage& b, int tolerance)
{
    int differing = 0, sampled = 0;
    // Every third pixel both ways is enough for a share and costs a ninth of the work. Only the
    // area common to both images is read, so sizes that differ by a rounded pixel stay in range.
    for (int y = 0; y < std::min(a.height(), b.height()); y += 3)
        for (int x = 0; x < std::min(a.width(), b.width()); x += 3) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            ++sampled;
            // The three channel differences are added up. With a tolerance of 90, a pixel off by
            // 30 on each channel still counts as equal, and one off by 31 on each does not.
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) >
                tolerance)
                ++differing;
        }
    // With nothing sampled, as for an image that failed to load, the share is 1, so the upper
    // limits in the tests fail instead of passing on no data.
    return sampled ? double(differing) / sampled : 1;
}

QImage pdf_page_at(const QString& pdf, int dots_per_inch)
{
    // With -singlefile pdftoppm adds only ".png" to the base name and no page number, so
    // "weekly.pdf" becomes "weekly.pdf-page.png". If the tool fails, the returned image is null.
    const QString base = pdf + "-page";
    test::run_program("pdftoppm", {"-r", QString::number(dots_per_inch), "-png", "-singlefile", pdf, base});
    return QImage(base + ".png");
}

}  // namespace

// A drawing starts from the settings the last one left on the surface, so
// the window's canvas is matched from its second drawing on; only the edges
// of headline glyphs, which the window keeps as images from an earlier
// drawing, may differ by a shade.
TEST(CoverSnapshot, At96DotsPerInchDrawsWhatTheWindowDraws)
{
    for (const char* name : {"weekly", "ofek", "velvet", "sprint", "backstage"}) {
        BundledCover cover(name);
        // The constructor has drawn once; this is the second drawing, the first one the snapshot
        // can be expected to match.
        cover.draw();
        CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
        const QImage again = snapshot.draw_image(96);
        const QImage& shown = cover.surface.image();
        // Equal sizes are required before the loop below, which reads both images at the same
        // coordinates.
        ASSERT_EQ(again.size(), shown.size()) << name;
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += again.pixel(x, y) != shown.pixel(x, y);
        // Fewer than one pixel in a thousand may differ: a canvas of 800 by 1100 has 880000
        // pixels, so the count must stay below 880.
        EXPECT_LT(differing, shown.width() * shown.height() / 1000) << name;
        EXPECT_TRUE(snapshot.errors().isEmpty()) << name;
    }
}

TEST(CoverSnapshot, AnA4CoverAt300DotsPerInchIsPrintSized)
{
    BundledCover cover("weekly");
    CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
    const QImage fine = snapshot.draw_image(300);
    // A4 is 210 by 297 mm, which at 300 dpi is 2480.3 by 3507.9 pixels; the margin of one covers
    // the rounding.
    EXPECT_NEAR(fine.width(), 2480, 1);
    EXPECT_NEAR(fine.height(), 3508, 1);
    // The same picture, only finer: scaled down it matches the screen drawing.
    const QImage down = fine.scaled(cover.surface.image().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(share_differing(down, cover.surface.image(), 90), 0.05);
}

// Pens and hatch lines are screen pixels: at 300 dpi each is 3.125 device
// pixels, so the border is as thick on paper and the hatch has as many lines.
TEST(CoverSnapshot, PensAndHatchesKeepTheirSizeOnPaper)
{
    // Walks one row from `from` up to but not including `to`, and returns the number of dark
    // stretches and of dark pixels. A stretch counts where it begins, so dark, dark, light, dark
    // gives 2 and 3. One already under way at `from` counts too.
    const auto dark_runs = [](const QImage& image, int row, int from, int to) {
        int runs = 0, dark = 0;
        bool in_dark = false;
        for (int x = from; x < to; ++x) {
            const bool is_dark = qGray(image.pixel(x, row)) < 128;
            runs += is_dark && !in_dark;
            dark += is_dark;
            in_dark = is_dark;
        }
        return std::pair{runs, dark};
    };
    // 16777215 is 0xFFFFFF, white, so the border adds no dark pixels to the count.
    PlainCover hatched("<style fillcolor='0' fillstyle='3' borderwidth='1' bordercolor='16777215'/>");
    CoverSnapshot hatch(hatched.app, hatched.host, Surface());
    const QImage screen = hatch.draw_image(96), paper = hatch.draw_image(300);
    // Row 50 is the middle of the cover, and columns 25 to 75 lie inside the rectangle's 20 to 80,
    // clear of its border. The second call takes the same stretch times 3.125: row 156, columns 78
    // to 234.
    const auto [screen_lines, screen_ink] = dark_runs(screen, 50, 25, 75);
    const auto [paper_lines, paper_ink] = dark_runs(paper, 156, 78, 234);
    // Without a minimum, two drawings with no hatch at all would agree with each other and pass.
    EXPECT_GE(screen_lines, 5);
    EXPECT_NEAR(paper_lines, screen_lines, 1);
    // The dark pixels on paper are brought back to screen pixels before comparing, with one pixel
    // of play for each line. Hatch lines left one device pixel thin would give about a third of
    // the ink.
    EXPECT_NEAR(paper_ink / 3.125, screen_ink, screen_lines);

    PlainCover bordered("<style fillcolor='16777215' fillstyle='0' borderwidth='4' bordercolor='0'/>");
    CoverSnapshot border(bordered.app, bordered.host, Surface());
    // The whole row is read this time, so it crosses the left and the right border: two dark
    // stretches with the white fill between them.
    const auto [screen_edges, screen_width] = dark_runs(border.draw_image(96), 50, 0, 100);
    const auto [paper_edges, paper_width] = dark_runs(border.draw_image(300), 156, 0, 312);
    EXPECT_EQ(screen_edges, 2);
    EXPECT_EQ(paper_edges, 2);
    // Two edges of 4 pixels make 8 on the screen and 25 at 300 dpi. A pen that was not scaled
    // would stay near 8, far outside the margin of 3.
    EXPECT_NEAR(paper_width, screen_width * 3.125, 3);
}

TEST(CoverSnapshot, SavedPicturesCarryTheirDensity)
{
    QTemporaryDir folder;
    BundledCover cover("sprint");
    CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
    for (const char* ending : {"png", "jpg"}) {
        const QString at_300 = folder.filePath(QStringLiteral("cover-300.") + ending);
        // The result holds a value only on failure, so false means the file was written.
        ASSERT_FALSE(save_cover_drawn_at(snapshot, 300, at_300, std::nullopt)) << ending;
        // The density is read from the saved file, not from the image in memory, so this covers
        // what the format stores.
        EXPECT_NEAR(dots_per_inch_of(QImage(at_300)), 300, 0.5) << ending;
        const QString at_96 = folder.filePath(QStringLiteral("cover-96.") + ending);
        // The window's own image is saved through the other function, which has to record 96 dpi
        // as well.
        ASSERT_FALSE(save_cover_image(cover.surface.image(), at_96, std::nullopt)) << ending;
        EXPECT_NEAR(dots_per_inch_of(QImage(at_96)), 96, 0.5) << ending;
    }
}

TEST(CoverSnapshot, AResolutionTooLargeForMemoryIsRefusedAndWritesNothing)
{
    PlainCover huge("<style fillcolor='0' fillstyle='0' borderwidth='1'/>");
    // 32767 units are about 6827 pixels at 300 dpi and 13653 at 600. At four bytes a pixel that is
    // roughly 186 MB against 746 MB, and the accepted size has to end between the two.
    huge.app.template_doc.select_node("//dimension").node().attribute("width").set_value("32767");
    huge.app.template_doc.select_node("//dimension").node().attribute("height").set_value("32767");
    CoverSnapshot snapshot(huge.app, huge.host, Surface());
    EXPECT_TRUE(snapshot.image_size(300));
    EXPECT_FALSE(snapshot.image_size(600));
    QTemporaryDir folder;
    const QString path = folder.filePath("huge.png");
    const ImageResult refused = save_cover_drawn_at(snapshot, 600, path, std::nullopt);
    // Must stop the test here if nothing was refused, because the next line reads the description
    // out of the result.
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->description.contains("600 dpi"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(CoverPdf, OnePageOfThePapersSizeWithSearchableTextMatchingTheFinePicture)
{
    QTemporaryDir folder;
    BundledCover cover("weekly");
    CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
    const QString pdf = folder.filePath("weekly.pdf");
    ASSERT_FALSE(save_cover_pdf(snapshot, pdf));

    const QString info = QString::fromUtf8(test::run_program("pdfinfo", {pdf}).out);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // The document title is the cover's name, not the "Tarvelo" that the host has as its title.
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+weekly\\n"))) << info.toStdString();
    // A point is 1/72 inch, so A4 is 595 by 842 in whole points.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts"))) << info.toStdString();
    const QString text = QString::fromUtf8(test::run_program("pdftotext", {pdf, "-"}).out);
    // pdftotext finds words only where the page holds real text; headlines drawn as outlines or
    // pictures would be missing here.
    EXPECT_TRUE(text.contains("DECEMBER 2026")) << text.toStdString();
    const QString fonts = QString::fromUtf8(test::run_program("pdffonts", {pdf}).out);
    EXPECT_TRUE(fonts.contains("Liberation")) << fonts.toStdString();
    // pdffonts prints yes or no for embedded, subset and Unicode map, side by side. The pattern
    // finds two neighbouring "no", as a font left out of the file shows.
    EXPECT_FALSE(fonts.contains(QRegularExpression(" no +no +"))) << fonts.toStdString();  // every font embedded

    const QImage page = pdf_page_at(pdf, 300);
    const QImage fine = snapshot.draw_image(300);
    // The page is measured in whole points and the image in pixels, so their widths may differ
    // slightly: 595 points are 2479 pixels at 300 dpi.
    ASSERT_NEAR(page.width(), fine.width(), 2);
    EXPECT_LT(share_differing(page, fine, 90), 0.03);
}

// A PDF page carries the framed picture of a frame, upright or turned, at its
// own resolution, not resampled to the page's 600 dpi.
TEST(CoverPdf, PicturesAreEmbeddedAtTheirOwnResolution)
{
    QTemporaryDir program;
    QDir(program.path()).mkpath("temppic");
    // The photo has the 4:3 shape of the frames below. A frame of 1800 by 1350 units is 120 by 90
    // screen pixels but 750 by 562 at 600 dpi, so a resampled picture would show up by its size.
    QImage photo(120, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(program.filePath("temppic/photo.jpg")));
    PlainCover cover("<style fillcolor='16777215' fillstyle='0' borderwidth='1'/>");
    const std::string frames = "<object num='2' objtype='picture'><objdim left='0' top='0' width='1800' "
                               "height='1350' angel='0'/></object><object num='3' objtype='picture'><objdim "
                               "left='0' top='0' width='1800' height='1350' angel='20'/></object>"
                               // Empty: its sign is shapes, no picture of the page's resolution.
                               "<object num='4' objtype='picture'><objdim left='0' top='0' width='1800' "
                               "height='1350' angel='0'/></object>";
    pugi::xml_document objects;
    ASSERT_TRUE(objects.load_string(frames.c_str()));
    // append_copy copies the whole element into the template, which then no longer depends on
    // `objects`.
    for (pugi::xml_node object : objects.children())
        cover.app.template_doc.select_node("//objects").node().append_copy(object);
    // The path runs through the template's id, "plain", and `obj` matches the object's number.
    // Object 4 gets no entry, which is what leaves its frame empty.
    ASSERT_TRUE(load_xml_string(cover.app.textdata_doc,
                                "<data><plain><girsa><pictures obj='2'>photo.jpg</pictures><pictures "
                                "obj='3'>photo.jpg</pictures></girsa></plain></data>",
                                false)
                    .ok);
    cover.host.folder = program.path();
    CoverSnapshot snapshot(cover.app, cover.host, Surface());
    const QString pdf = program.filePath("cover.pdf");
    ASSERT_FALSE(save_cover_pdf(snapshot, pdf));

    const QString list = QString::fromUtf8(test::run_program("pdfimages", {"-list", pdf}).out);
    // pdfimages prints a heading and a dashed rule before the rows, and mid(2) drops them.
    const QStringList rows = list.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_GE(rows.size(), 2) << list.toStdString();
    for (const QString& row : rows) {
        // The columns are padded with spaces; simplified() makes each gap a single one, so that
        // the split gives fixed positions.
        const QStringList columns = row.simplified().split(' ');
        EXPECT_LE(columns.value(3).toInt(), 120) << row.toStdString();  // the width column
        EXPECT_LE(columns.value(4).toInt(), 90) << row.toStdString();
    }
}

// Mastheads and fixed pictures of the picture database are artwork drawn for
// paper: at 300 dpi the cover shows the artwork's own pixels, tinted as the
// template tints them, and a PDF embeds them at 300 ppi, not the screen's 96.
TEST(CoverSnapshot, DatabaseArtworkIsDrawnFromItsOwnPixelsAt300DotsPerInch)
{
    const struct {
        const char* cover;
        const char* picname;
    } cases[] = {{"weekly", "weekly"}, {"sprint", "sprint"}, {"hooray", "hooray"}, {"hooray", "balloons"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cover) + ": " + c.picname);
        BundledCover cover(c.cover);
        const pugi::xml_node object =
            cover.app.template_doc.select_node(("//object[picname='" + std::string(c.picname) + "']").c_str()).node();
        ASSERT_TRUE(object);
        // The object's type decides both the table the artwork is read from and the colour that
        // tints it.
        const bool masthead = std::string(object.attribute("objtype").value()) == "koteret";
        const DbImageBytes found =
            read_db_image_bytes(picture_database_path(cover.app.program_folder, cover.host.title),
                                masthead ? logobank_table : fixpic_table, c.picname);
        ASSERT_TRUE(found.bytes);
        // Format_RGB32 makes every pixel opaque, so the exact comparison with qRgb further down
        // works whatever format the artwork was stored in.
        const QImage art = QImage::fromData(*found.bytes).convertToFormat(QImage::Format_RGB32);
        // A missing kotarcolor element reads as 0, which here means that the artwork is drawn
        // untinted and without see-through pixels.
        const int32_t colour = object.child("kotarcolor").text().as_int();
        const QRgb tint = colour_from_value(masthead ? cover.host.coll_back_colour : colour).rgb();

        CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
        const QImage fine = snapshot.draw_image(300);
        // 1440 units to the inch over 300 dots gives 4.8 units a pixel. Using Surface's own
        // conversion rounds the corner as a drawing surface of that scale does; one pixel of shift
        // would spoil the comparison below.
        const Surface paper(1440.0 / 300);
        const QPoint corner(paper.to_pixels(object.child("objdim").attribute("left").as_double()),
                            paper.to_pixels(object.child("objdim").attribute("top").as_double()));
        int compared = 0, off = 0;
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x) {
                const QRgb pixel = art.pixel(x, y);
                if (colour != 0 && pixel == qRgb(0, 0, 255))
                    continue;  // see-through
                // The tint is a bitwise AND: white artwork takes the tint's colour and black stays
                // black.
                const QRgb expected = colour != 0 ? pixel & tint : pixel;
                const QRgb drawn = fine.pixel(corner + QPoint(x, y));
                ++compared;
                off += std::abs(qRed(drawn) - qRed(expected)) + std::abs(qGreen(drawn) - qGreen(expected)) +
                           std::abs(qBlue(drawn) - qBlue(expected)) >
                       48;
            }
        // At least a twentieth of the artwork must really have been compared, or a picture that is
        // nearly all see-through would pass unchecked.
        EXPECT_GT(compared, art.width() * art.height() / 20);
        EXPECT_LT(off, compared / 100) << off << " of " << compared;

        QTemporaryDir folder;
        const QString pdf = folder.filePath("cover.pdf");
        ASSERT_FALSE(save_cover_pdf(snapshot, pdf));
        const QString list = QString::fromUtf8(test::run_program("pdfimages", {"-list", pdf}).out);
        bool embedded = false;
        for (const QString& row : list.split('\n', Qt::SkipEmptyParts).mid(2)) {
            const QStringList columns = row.simplified().split(' ');
            const QSize embedded_size(columns.value(3).toInt(), columns.value(4).toInt());
            // Columns 3 and 4 are width and height, column 12 the horizontal ppi. One row with the
            // artwork's exact size is enough, and 299 leaves room for a rounded 300.
            embedded = embedded || (embedded_size == art.size() && columns.value(12).toInt() >= 299);
        }
        EXPECT_TRUE(embedded) << list.toStdString();
    }
}

// The film strip is stretched to about twice its screen height: a PDF page
// keeps all of its artwork's rows, and no more columns than the page has.
TEST(CoverPdf, StretchedArtworkKeepsItsPixelsUpToThePages)
{
    BundledCover cover("matinee");
    const QString database = picture_database_path(cover.app.program_folder, cover.host.title);
    const DbImageBytes found = read_db_image_bytes(database, fixpic_table, "filmstrip");
    ASSERT_TRUE(found.bytes);
    const QImage art = QImage::fromData(*found.bytes);
    CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("cover.pdf");
    ASSERT_FALSE(save_cover_pdf(snapshot, pdf));
    const QString list = QString::fromUtf8(test::run_program("pdfimages", {"-list", pdf}).out);
    int strips = 0;
    for (const QString& row : list.split('\n', Qt::SkipEmptyParts).mid(2)) {
        const QStringList columns = row.simplified().split(' ');
        // The strips are recognised by their number of rows, which must be untouched; their width
        // cannot serve, as the columns are reduced.
        if (columns.value(4).toInt() != art.height())
            continue;
        ++strips;
        EXPECT_LT(columns.value(3).toInt(), art.width()) << row.toStdString();   // the box is narrower
        EXPECT_GE(columns.value(13).toInt(), 299) << row.toStdString();          // y-ppi
    }
    // The cover shows the strip twice, and each one has to have kept its rows.
    EXPECT_EQ(strips, 2) << list.toStdString();
}

TEST(CoverPrint, APdfPrinterAt300DotsPerInchGetsASharpPage)
{
    QTemporaryDir folder;
    BundledCover cover("weekly");
    CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    // Set after HighResolution, which would otherwise leave the printer at its own, finer default.
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the printed page lines up with the drawing it is compared to; a margin would
    // shift or shrink the cover.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    ASSERT_TRUE(print_cover(snapshot, printer).ok);

    // The printer object still exists here, so print_cover must have finished painting for the
    // file to be complete.
    const QImage page = pdf_page_at(printer.outputFileName(), 300);
    const QImage fine = snapshot.draw_image(300);
    // The screen drawing enlarged would differ along every edge of the text.
    const QImage enlarged = cover.surface.image().scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharp = share_differing(page, fine, 90);
    EXPECT_LT(sharp, 0.03);
    // The fixed limit alone might also pass a blurred page, so the print must come closer to the
    // fine drawing than the enlarged screen image does.
    EXPECT_LT(sharp, share_differing(enlarged, fine, 90));
}
