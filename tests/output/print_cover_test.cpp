/*
 * Prints covers with the window's own button into PDF files and measures where the red paper
 * lands. A scripted answer takes the place of the printer dialog: it sets up the QPrinter and
 * returns true to go ahead or false to cancel. The first page is turned into an image by pdftoppm,
 * which has to be on the path, and the box around its red pixels is compared as fractions of the
 * page. Recorded messages tell a reported failure from a quiet success.
 */
#include "output_fixture.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>

using namespace tarvelo;
using test::OutputWindowFixture;

namespace {

// Fractions of the page.
struct PageBox {
    double left, top, right, bottom;
};

bool is_red(QColor colour)
{
    // Loose limits, so a red slightly shifted by the page's colour handling still counts while
    // white and pale edge blends do not.
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
}

// The smallest box holding every red pixel of the first page.
PageBox red_box_of(const QString& pdf)
{
    // With -singlefile the tool adds only ".png" to this name and no page number. At 40 dpi a
    // landscape A4 page is about 468 x 331 pixels.
    const QString base = pdf + "-page";
    QProcess::execute("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, base});
    const QImage page(base + ".png");
    EXPECT_FALSE(page.isNull());
    // Starts null; uniting a null rectangle with another gives the other, so the first red pixel
    // needs no special case.
    QRect found;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (is_red(page.pixelColor(x, y)))
                found |= QRect(x, y, 1, 1);
    const double w = page.width(), h = page.height();
    // QRect's right and bottom are the last pixels inside, so one is added to get the outer edge;
    // a fully red page then gives exactly 1.
    return {found.left() / w, found.top() / h, (found.right() + 1) / w, (found.bottom() + 1) / h};
}

}  // namespace

TEST_F(OutputWindowFixture, PrintsOnePageAsLargeAsTheDrawableAreaAllowsCentred)
{
    // The cover keeps its proportions. On a 210 mm high page a 1:2 cover is 105 mm wide, from (297
    // - 105) / 2 = 96 to 201. Margins of 20 mm leave 170 mm of height, so 85 mm of width, from 106
    // to 191. 4455 x 3150 has A4's 297:210 ratio and fills the page.
    const struct {
        const char* name;
        int width_twips, height_twips;
        QPageLayout::Orientation orientation;
        double margin_mm;
        PageBox expected;  // on an A4 page, 297 x 210 mm
    } cases[] = {
        {"tall on landscape", 1500, 3000, QPageLayout::Landscape, 0, {96 / 297., 0, 201 / 297., 1}},
        {"tall on landscape within margins", 1500, 3000, QPageLayout::Landscape, 20,
         {106 / 297., 20 / 210., 191 / 297., 190 / 210.}},
        {"the page's proportions", 4455, 3150, QPageLayout::Landscape, 0, {0, 0, 1, 1}},
        {"wide on portrait", 3000, 1500, QPageLayout::Portrait, 0, {0, 96 / 297., 1, 201 / 297.}},
    };
    const QString default_printer = QPrinterInfo::defaultPrinterName();
    for (const auto& c : cases) {
        draw_cover(c.width_twips, c.height_twips);
        const QString pdf = folder.filePath(QString(c.name) + ".pdf");
        // Runs during the click below, within the same pass of the loop, so capturing the loop's
        // variables by reference holds.
        scripted.printer_answers.push_back([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(c.orientation);
            printer.setPageMargins(QMarginsF(c.margin_mm, c.margin_mm, c.margin_mm, c.margin_mm),
                                   QPageLayout::Millimeter);
            return true;
        });
        control<QPushButton>("printo").click();
        const PageBox box = red_box_of(pdf);
        const double tolerance = 0.012;  // a pixel or two of the rendering
        EXPECT_NEAR(box.left, c.expected.left, tolerance) << c.name;
        EXPECT_NEAR(box.top, c.expected.top, tolerance) << c.name;
        EXPECT_NEAR(box.right, c.expected.right, tolerance) << c.name;
        EXPECT_NEAR(box.bottom, c.expected.bottom, tolerance) << c.name;
    }
    EXPECT_TRUE(scripted.calls_of("message").empty());
    // The choice made for one print must not become the system's default printer.
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), default_printer);
}

TEST_F(OutputWindowFixture, ACancelledPrinterDialogPrintsNothing)
{
    draw_cover(1500, 3000);
    const QString pdf = folder.filePath("cancelled.pdf");
    const QString default_printer = QPrinterInfo::defaultPrinterName();
    scripted.printer_answers.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The printer is fully set up before the refusal, so only the false result can keep the
        // file from being written.
        return false;
    });
    control<QPushButton>("printo").click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(scripted.calls_of("message").empty());
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), default_printer);
}

TEST_F(OutputWindowFixture, APrinterThatCannotStartIsReported)
{
    draw_cover(1500, 3000);
    scripted.printer_answers.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the PDF cannot be opened and printing cannot begin.
        printer.setOutputFileName(folder.filePath("missing folder/cover.pdf"));
        return true;
    });
    control<QPushButton>("printo").click();
    const auto messages = scripted.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::critical);
}
