#include "drawing_fixture.h"
#include "render/gdi_font.h"
#include "render/lines.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace tarvelo;

TEST(FittingLoop, FirstNarrowingAssumesWidth200ThenScalesFromTheLastWidth)
{
    std::vector<int32_t> widths;
    // Natural width twice the box; with cw set, the width grows 20 twips per unit.
    const FitResult fit = fit_line(1000, [&](int32_t cw) {
        widths.push_back(cw);
        return cw == 0 ? 2000.0 : cw * 20.0;
    });
    EXPECT_EQ(widths, (std::vector<int32_t>{0, 100, 50}));
    EXPECT_EQ(fit.attempts, 3);
    EXPECT_EQ(fit.width, 50);
    EXPECT_EQ(fit.text_width, 1000);
}

TEST(FittingLoop, ALineThatFitsKeepsTheNaturalWidth)
{
    const FitResult fit = fit_line(1000, [](int32_t) { return 1000.0; });
    EXPECT_EQ(fit.attempts, 1);
    EXPECT_EQ(fit.width, 0);
}

TEST(FittingLoop, ARepeatedWidthGoesDownByOneAndTheLoopStopsAtFifty)
{
    std::vector<int32_t> widths;
    const FitResult fit = fit_line(1000, [&](int32_t cw) {
        widths.push_back(cw);
        return cw == 0 ? 2000.0 : 1001.0;  // never quite fits
    });
    ASSERT_EQ(widths.size(), std::size_t(max_fitting_attempts));
    EXPECT_EQ(widths[1], 100);
    EXPECT_EQ(widths[2], 99);  // round(100 * 1000 / 1001) is 100 again
    EXPECT_EQ(widths[3], 98);
    EXPECT_EQ(fit.attempts, max_fitting_attempts);
    EXPECT_EQ(fit.width, widths.back());
}

TEST(LinePlacement, AlignmentsInBothReadingDirections)
{
    struct Case {
        const char* align;
        bool rtl;
        std::optional<double> x;
    };
    // Box left 1000, width 600, line 200 wide, surface 10000 wide.
    for (const Case& c : {Case{"center", false, 1200}, Case{"center", true, 8600}, Case{"left", false, 1000},
                          Case{"left", true, 8800}, Case{"right", false, 1400}, Case{"right", true, 8400},
                          Case{"Center", false, std::nullopt}, Case{"full", true, std::nullopt}})
        EXPECT_EQ(aligned_print_x(c.align, c.rtl, 10000, 1000, 600, 200), c.x) << c.align << c.rtl;
}

TEST(LinePlacement, TurnedLineStartsFromTheBoxCentre)
{
    const QPointF ltr = turned_print_position(false, 8000, 0, 0, 4000, 2000, 0, 1000, 300, 90);
    EXPECT_NEAR(ltr.x(), 1150, 1e-6);
    EXPECT_NEAR(ltr.y(), 1500, 1e-6);
    const QPointF rtl = turned_print_position(true, 8000, 0, 0, 4000, 2000, 0, 1000, 300, 90);
    EXPECT_NEAR(rtl.x(), 8000 - 1150 - 1000, 1e-6);
}

namespace {

// Ten twips per character, spaces included.
double ten_per_character(const QString& text)
{
    return 10.0 * text.size();
}

}  // namespace

TEST(WrapLines, FullLinesShareTheRestOfTheWidthBetweenWords)
{
    const auto lines = wrap_lines("aaaaaaaaaaaaa bbbbbbbbbbbbb cccccccccccccc dddddddd", 500, ten_per_character);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].words, (QStringList{"aaaaaaaaaaaaa", "bbbbbbbbbbbbb", "cccccccccccccc"}));
    EXPECT_EQ(lines[0].gap, 50);  // 130 + 50 + 130 + 50 + 140 ends at the edge
    EXPECT_EQ(lines[1].words, QStringList{"dddddddd"});
    EXPECT_EQ(lines[1].gap, 10);  // a paragraph's last line keeps plain spacing
}

TEST(WrapLines, LineFeedsAndTypedTildesEndParagraphs)
{
    const auto two_paragraphs = wrap_lines("ab cd\nef", 1000, ten_per_character);
    ASSERT_EQ(two_paragraphs.size(), 2u);
    EXPECT_EQ(two_paragraphs[0].words, (QStringList{"ab", "cd"}));
    EXPECT_EQ(two_paragraphs[0].gap, 10);
    EXPECT_EQ(two_paragraphs[1].words, QStringList{"ef"});

    const auto typed = wrap_lines("a~b cd~ ef", 1000, ten_per_character);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].words, (QStringList{"ab", "cd"}));

    // A word wider than the box stands alone; an empty line feed gives an empty line.
    const auto wide = wrap_lines("abcdefghijkl x\n\ny", 100, ten_per_character);
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(wide[0].words, QStringList{"abcdefghijkl"});
    EXPECT_EQ(wide[2].words, QStringList{""});
}

TEST(GdiFontMapping, ArialLandsOnAMetricCompatibleFace)
{
    GdiFontSpec spec;
    spec.height = -32;
    spec.face = "ARIAL";
    EXPECT_EQ(QFontInfo(GdiFont(spec).font()).family(), "Liberation Sans");
}

TEST(GdiFontMapping, AverageWidthScalesHorizontally)
{
    GdiFontSpec spec;
    spec.height = -40;
    spec.face = "Liberation Sans";
    const GdiFont natural(spec);
    const double natural_width = QFontMetricsF(natural.font()).averageCharWidth();
    spec.width = static_cast<int32_t>(natural_width / 2);
    const GdiFont narrow(spec);
    EXPECT_NEAR(narrow.text_width("Headline") / natural.text_width("Headline"), spec.width / natural_width, 1e-9);
    EXPECT_EQ(narrow.cell_height(), natural.cell_height());
}

// GDI prints without kerning, so the fitting loop's widths add up letter by
// letter; "AV" is a kerned pair in the Liberation faces.
TEST(GdiFontMapping, KerningStaysOff)
{
    for (const char* face : {"Liberation Sans", "Liberation Serif", "ARIAL"}) {
        GdiFontSpec spec;
        spec.height = -60;
        spec.face = face;
        const GdiFont font(spec);
        EXPECT_FALSE(font.font().kerning()) << face;
        EXPECT_NEAR(font.text_width("AVAV"), 2 * (font.text_width("A") + font.text_width("V")), 1e-6) << face;
    }
}

namespace {

// The inked columns of a pixel row range: the first and last, or -1.
std::pair<int, int> inked_columns(const QImage& image, int top, int bottom, QColor background)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (image.pixelColor(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

const QColor paper_colour(243, 232, 226);

}  // namespace

using DrawString = test::DrawingFixture;

TEST_F(DrawString, AWideLineIsNarrowedIntoTheBoxInBothDirections)
{
    for (bool rtl : {false, true}) {
        paper(6000, 1500, rtl);
        object("<object num='1'><objdim left='1500' top='150' width='3000' height='1200'/></object>");
        const StringStyle style{0, {"Liberation Sans", 40, 700, false, 0}};
        const int attempts =
            draw_string(context, style, 0, "A headline far too long for its box", "left", 0);
        EXPECT_GT(attempts, 1) << rtl;
        EXPECT_LE(attempts, max_fitting_attempts);
        const auto [first, last] = inked_columns(surface.image(), 0, 100, paper_colour);
        EXPECT_GE(first, 100) << rtl;   // box_left
        EXPECT_LE(first, 102) << rtl;
        EXPECT_LE(last, 300) << rtl;    // box_left + box_width
        EXPECT_GE(last, 270) << rtl;    // narrowed in whole steps of average width
    }
}

TEST_F(DrawString, PrintPositionIsTheTopOfTheCharacterCell)
{
    paper(6000, 3000);
    object("<object num='1'><objdim left='0' top='600' width='6000' height='1200'/></object>");
    draw_string(context, StringStyle{0, {"Liberation Sans", 24, 400, false, 0}}, 300, "HHHH", "left", 0);
    // Capitals start a little below the cell's top at 900 twips (60 px).
    const QImage& image = surface.image();
    int top_ink = -1;
    for (int y = 0; y < image.height() && top_ink < 0; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixelColor(x, y) != paper_colour) {
                top_ink = y;
                break;
            }
    EXPECT_GT(top_ink, 60);
    EXPECT_LT(top_ink, 70);
}

// A positive angle turns the line counter-clockwise: at 30 degrees its end
// stands higher than its start; at 90 it reads upwards, so the capital it
// starts with is at the bottom and reaches furthest to the left (the letters'
// tops point left).
TEST_F(DrawString, TurnedLinesRunCounterClockwise)
{
    const auto ink_rows = [this](int left, int right) {
        std::pair<int, int> rows{-1, -1};
        const QImage& image = surface.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = left; x < right; ++x)
                if (image.pixelColor(x, y) != paper_colour) {
                    if (rows.first < 0)
                        rows.first = y;
                    rows.second = y;
                    break;
                }
        return rows;
    };
    paper(6000, 6000);
    object("<object num='1'><objdim left='0' top='0' width='6000' height='6000'/></object>");
    draw_string(context, StringStyle{0, {"Liberation Sans", 24, 400, false, 0}}, 0, "HHHHHHHHHH", "left", 30);
    const auto [first, last] = inked_columns(surface.image(), 0, 400, paper_colour);
    ASSERT_GE(first, 0);
    EXPECT_GT(ink_rows(first, first + 10).first, ink_rows(last - 10, last + 1).first + 40);

    paper(6000, 6000);
    draw_string(context, StringStyle{0, {"Liberation Sans", 24, 400, false, 0}}, 0, "Hxxxxxxxxx", "left", 90);
    const auto [top, bottom] = ink_rows(0, 400);
    ASSERT_GT(bottom - top, 100);  // a vertical line
    const int quarter = (bottom - top) / 4;
    EXPECT_LT(inked_columns(surface.image(), bottom - quarter, bottom + 1, paper_colour).first,
              inked_columns(surface.image(), top, top + 2 * quarter, paper_colour).first - 3);
}

// On a right-to-left paper a Hebrew sentence ends at its left, an English
// one still at its right; both stand flush right in the box.
TEST_F(DrawString, SentencePeriodFollowsTheTextsOwnReadingOrder)
{
    struct Case {
        const char* text;
        const char* face;
        bool right_to_left_paper;
        bool period_on_the_left;
    };
    for (const Case& c : {Case{"שלום עולם.", "David CLM", true, true}, Case{"Not official.", "Liberation Sans", true, false},
                          Case{"שלום עולם.", "David CLM", false, true},
                          Case{"Not official.", "Liberation Sans", false, false}}) {
        paper(6000, 1500, c.right_to_left_paper);
        object("<object num='1'><objdim left='0' top='0' width='6000' height='1500'/></object>");
        draw_string(context, StringStyle{0, {c.face, 40, 400, false, 177}}, 0, QString::fromUtf8(c.text), "right", 0);
        const QImage& image = surface.image();
        const auto [first, last] = inked_columns(image, 0, 100, paper_colour);
        ASSERT_GE(first, 0);
        EXPECT_GE(last, 395) << c.text;
        // The period's columns: nothing of it in the upper part of the cell.
        const int period_start = c.period_on_the_left ? first : last - 2;
        for (int x = period_start; x <= period_start + 2; ++x)
            for (int y = 0; y < 35; ++y)
                EXPECT_EQ(image.pixelColor(x, y), paper_colour) << c.text << " " << x << "," << y;
    }
}

TEST(LargeTextCache, DrawsWhatDirectDrawingDrawsAndReusesIt)
{
    for (double angle : {0.0, 30.0}) {
        GdiFontSpec spec;
        spec.height = -100;
        spec.escapement = static_cast<int32_t>(angle * 10);
        spec.face = "Liberation Serif";
        spec.italic = true;
        const GdiFont font = GdiFont(spec).with_width(30);
        ASSERT_TRUE(LargeTextCache::wanted(font, 1));

        QImage direct(600, 400, QImage::Format_RGB32);
        direct.fill(Qt::white);
        QImage cached = direct;
        {
            QPainter painter(&direct);
            painter.translate(50, 200);
            draw_text_at_origin(painter, "Wavy", font, Qt::darkBlue, false);
        }
        QImage cached_again = cached;
        LargeTextCache cache;
        for (QImage* image : {&cached, &cached_again}) {
            QPainter painter(image);
            cache.draw(painter, QPoint(50, 200), "Wavy", font, Qt::darkBlue, false, 1);
        }
        EXPECT_EQ(cached, cached_again);
        ASSERT_NE(direct, QImage(600, 400, QImage::Format_RGB32));
        int worst = 0;
        int inked = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QColor a = direct.pixelColor(x, y);
                const QColor b = cached.pixelColor(x, y);
                inked += a != QColor(Qt::white);
                worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.blue() - b.blue())});
            }
        EXPECT_GT(inked, 1000) << angle;
        // Only the blending of edge pixels may differ.
        EXPECT_LE(worst, 8) << angle;
    }
}

TEST(LargeTextCache, LineReachingBeyondTheSurfaceKeepsOnlyWhatIsOnIt)
{
    GdiFontSpec spec;
    spec.height = -300;
    spec.face = "Liberation Sans";
    const GdiFont font(spec);
    // Drawn whole into a large image, and cut into a small one that shows a
    // part of it: the part must be the same pixels.
    QImage whole(2000, 600, QImage::Format_RGB32);
    whole.fill(Qt::white);
    QImage part(200, 150, QImage::Format_RGB32);
    part.fill(Qt::white);
    const QPoint origin(20, 10);
    const QPoint part_offset(300, 100);
    LargeTextCache whole_cache;
    LargeTextCache part_cache;
    {
        QPainter painter(&whole);
        whole_cache.draw(painter, origin, "WWWWW", font, Qt::black, false, 1);
    }
    {
        QPainter painter(&part);
        part_cache.draw(painter, origin - part_offset, "WWWWW", font, Qt::black, false, 1);
    }
    EXPECT_EQ(part, whole.copy(QRect(part_offset, part.size())));
    EXPECT_NE(part, QImage(part.size(), part.format()));
    // Nothing of a line wholly off the surface is drawn or kept.
    QPainter painter(&part);
    part_cache.draw(painter, QPoint(5000, 5000), "WWWWW", font, Qt::red, false, 1);
}

TEST(FontSize, SizesBeyondTheLargestPaperAreCappedAndOverflowsRefused)
{
    const Surface surface;
    const int32_t capped = *surface.font_height(Surface::max_font_points);
    EXPECT_EQ(capped, -2184);
    struct Case {
        double points;
        std::optional<int32_t> height;
    };
    for (const Case& c : {Case{12, -16}, Case{-12, 16}, Case{Surface::max_font_points + 1, capped},
                          Case{-32768, -capped}, Case{1e9, capped}, Case{1e12, std::nullopt},
                          Case{-1e12, std::nullopt}, Case{std::nan(""), std::nullopt}})
        EXPECT_EQ(surface.font_height(c.points), c.height) << c.points;
}

TEST(LargeTextCache, BodyTextIsDrawnDirectly)
{
    GdiFontSpec spec;
    spec.height = -63;
    spec.face = "Liberation Sans";
    EXPECT_FALSE(LargeTextCache::wanted(GdiFont(spec), 1));
    spec.height = -80;
    EXPECT_FALSE(LargeTextCache::wanted(GdiFont(spec).with_width(1), 1));  // narrowed below the limit
}

using WrapText = test::DrawingFixture;

// The first word of a line stands at the box's leading edge: the left one on
// a left-to-right paper, the right one on a right-to-left paper.
TEST_F(WrapText, FirstWordStartsAtTheLeadingEdgeOfTheBox)
{
    for (bool rtl : {false, true}) {
        paper(6000, 1500, rtl);
        object("<object num='1'><objdim left='1500' top='0' width='3000' height='1500'/></object>");
        surface.font = FontDescription{"Liberation Sans", 30, 400, false, 0};
        wrap_text(context, "x lll", 1500, 0, 3000);
        const QImage& image = surface.image();
        const auto [first, last] = inked_columns(image, 0, 60, paper_colour);
        ASSERT_GE(first, 0) << rtl;
        const int x_end = rtl ? last - 3 : first;  // a few columns of "x", which has no ascender
        for (int x = x_end; x <= x_end + 3; ++x)
            for (int y = 0; y < 10; ++y)
                EXPECT_EQ(image.pixelColor(x, y), paper_colour) << rtl << " " << x << "," << y;
        EXPECT_NEAR(rtl ? last : first, rtl ? 299 : 100, 3) << rtl;
    }
}
