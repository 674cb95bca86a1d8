/*
 * Checks the closing line in three steps: the strip it is given, the texts picked for an edition,
 * and the pixels finally drawn. The first two tests call plain functions with their own values.
 * The last one sets up the fixture's paper and edition settings, draws, and scans the image.
 */
#include "drawing_fixture.h"
#include "render/closing_line.h"

using namespace tarvelo;

TEST(ClosingLine, StripAtTheFootOfThePaper)
{
    const Box strip = closing_strip(10000, 15000);
    EXPECT_DOUBLE_EQ(strip.left, 200);
    // The strip ends at the paper's foot: 15000 - 820 = 14180. The side margins are 2% of the
    // width, 200 of 10000.
    EXPECT_DOUBLE_EQ(strip.top, 14180);
    EXPECT_DOUBLE_EQ(strip.width, 9600);
    EXPECT_DOUBLE_EQ(strip.height, 820);
    EXPECT_DOUBLE_EQ(closing_strip(10000, 500).top, -320);  // above the paper's top edge
}

TEST(ClosingLine, EditionIsChosenByTheExactTitle)
{
    EditionSettings edition;
    edition.set_value("hebrew_website", "https://he.example/");
    edition.set_value("product_website", "https://en.example/");

    const ClosingTexts hebrew = closing_texts("Lumiset", edition);
    EXPECT_EQ(hebrew.web_address, "https://he.example/");
    EXPECT_EQ(hebrew.notice, QString::fromUtf8("לא רשמי - לצרכי בידור בלבד."));
    EXPECT_EQ(hebrew.charset, 177);

    // A different case or an empty title falls back to the English texts.
    for (const char* title : {"lumiset", "Tarvelo", ""}) {
        const ClosingTexts other = closing_texts(title, edition);
        EXPECT_EQ(other.web_address, "https://en.example/") << title;
        EXPECT_EQ(other.notice, "Not official - For entertainment only.") << title;
        EXPECT_EQ(other.charset, 0) << title;
    }
}

using ClosingLineDrawing = test::DrawingFixture;

TEST_F(ClosingLineDrawing, AddressOnTheLeftNoticeOnTheRightNarrowedToTheStrip)
{
    const QColor paper_colour(243, 232, 226);
    const QColor text_colour(51, 48, 43);
    app.edition.set_value("product_website", "https://www.tarvelo.example/");
    // A narrow paper: both texts have to be narrowed into the strip.
    paper(4500, 3000);
    draw_closing_line(context);
    const QImage& image = surface.image();
    // Starting values that fail the bounds below if nothing is drawn.
    int first = image.width();
    int last = -1;
    bool text_coloured = false;
    // The strip's top is 3000 - 820 = 2180 twips, at 15 twips a pixel just below row 145.
    for (int y = 145; y < 200; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != paper_colour) {
                first = std::min(first, x);
                last = std::max(last, x);
                // One exact match is enough, since smoothed glyph edges blend with the paper.
                text_coloured = text_coloured || image.pixelColor(x, y) == text_colour;
            }
    EXPECT_TRUE(text_coloured);
    EXPECT_GE(first, 6);   // strip from 90 to 4410 twips: 6 to 294 px
    EXPECT_LE(first, 8);
    EXPECT_LE(last, 294);
    EXPECT_GE(last, 280);
    for (int x = 0; x < image.width(); ++x)
        EXPECT_EQ(image.pixelColor(x, 140), paper_colour) << x;  // nothing above the strip's top
}
