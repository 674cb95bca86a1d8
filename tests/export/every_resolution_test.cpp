// A cover drawn finer (as an image, or as PDF rasterised back) and scaled
// down to the screen's size is the screen's cover: same line breaks, widths
// and places, block by block, with long headlines that the fitting loop has
// to narrow a lot.
#include "bundled_cover.h"
#include "export/cover_snapshot.h"
#include "export/save_cover_pdf.h"
#include "support/tool_run.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// A bundled template whose every text line holds a long or a short headline
// in the cover's own script.
struct HeadlinedCover : test::BundledCover {
    explicit HeadlinedCover(const QString& name) : BundledCover(name)
    {
        const bool hebrew = app.paper_align == "rtl";
        const char* const headlines[] = {
            hebrew ? "מדענים המומים מצריכת העוגה בכל רחבי הארץ" : "Scientists baffled by cake consumption",
            hebrew ? "דנה בת 40!" : "DANA TURNS 40!"};
        int n = 0;
        for (pugi::xpath_node line : app.current_version.select_nodes(".//text"))
            line.node().text().set(headlines[n++ % 2]);
        draw();
    }
};

// The share of 8 x 8 blocks whose mean colour differs on some channel by
// more than antialiasing moves it.
double share_of_blocks_off(const QImage& finer, const QImage& screen)
{
    const QImage down = finer.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
    constexpr int side = 8;
    constexpr int tolerance = 24;
    int off = 0, blocks = 0;
    for (int top = 0; top + side <= shown.height(); top += side)
        for (int left = 0; left + side <= shown.width(); left += side) {
            int sums[2][3] = {};
            for (int y = top; y < top + side; ++y)
                for (int x = left; x < left + side; ++x)
                    for (int image = 0; image < 2; ++image) {
                        const QRgb p = (image ? shown : down).pixel(x, y);
                        sums[image][0] += qRed(p);
                        sums[image][1] += qGreen(p);
                        sums[image][2] += qBlue(p);
                    }
            bool differs = false;
            for (int channel = 0; channel < 3; ++channel)
                differs = differs || std::abs(sums[0][channel] - sums[1][channel]) > tolerance * side * side;
            off += differs;
            ++blocks;
        }
    return blocks ? double(off) / blocks : 1;
}

// Rasterised finer and scaled down like the images: rasterised straight at
// 96 dpi, poppler's own snapping of strokes to whole pixels would be measured,
// and below the 300 dpi of the database artwork, its nearest-pixel resampling
// of pictures.
QImage pdf_page(CoverSnapshot& cover, const QString& folder)
{
    const QString pdf = folder + "/cover.pdf";
    EXPECT_FALSE(save_cover_pdf(cover, pdf));
    test::run_program("pdftoppm", {"-r", "576", "-png", "-singlefile", pdf, folder + "/page"});
    return QImage(folder + "/page.png");
}

}  // namespace

TEST(EveryResolution, FinerDrawingsAndPdfScaledDownMatchTheScreenBlockByBlock)
{
    for (const char* name : {"gasp", "hooray", "weekly", "sprint", "ofek", "hadofek"}) {
        HeadlinedCover cover(name);
        CoverSnapshot snapshot(cover.app, cover.host, cover.surface);
        const QImage screen = snapshot.draw_image(96);
        for (const double dots_per_inch : {150.0, 300.0, 600.0})
            EXPECT_LT(share_of_blocks_off(snapshot.draw_image(dots_per_inch), screen), 0.005)
                << name << " at " << dots_per_inch << " dpi";
        QTemporaryDir folder;
        const QImage pdf = pdf_page(snapshot, folder.path());
        ASSERT_FALSE(pdf.isNull()) << name;
        EXPECT_LT(share_of_blocks_off(pdf, screen), 0.005) << name << " as PDF";
    }
}
