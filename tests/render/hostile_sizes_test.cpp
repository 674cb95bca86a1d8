// Boxes and font sizes far beyond any cover: drawn without overflow and
// with memory bounded by the paper.
#include "drawing_fixture.h"
#include "render/render_cover.h"
#include "render/shape_geometry.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <string>

using namespace tarvelo;

namespace {

const QColor paper_colour(243, 232, 226);
const QColor placeholder_background(0x7b, 0x87, 0x94);

struct HostileSizes : test::DrawingFixture {
    void load(const std::string& objects, int paper_height = 6000)
    {
        load_xml_string(app.template_doc,
                        "<template id='t'><paper><align>ltr</align></paper><dimension width='6000' height='" +
                            std::to_string(paper_height) + "'/><objects>" + objects + "</objects></template>",
                        false);
        load_xml_string(app.textdata_doc, "<data><t><girsa/></t></data>", false);
        host.template_id_value = "t";
    }

    void draw(const std::string& objects, int paper_height = 6000)
    {
        load(objects, paper_height);
        render_cover(context);
        ASSERT_EQ(surface.image().size(), QSize(400, surface.to_pixels(paper_height)));
    }
};

std::string picture(const std::string& dimensions, int angle = 0)
{
    return "<object num='1' objtype='picture'><objdim " + dimensions + " angel='" + std::to_string(angle) +
           "'/></object>";
}

std::string text_line(const std::string& size, const std::string& align)
{
    const std::string m = "-32768";
    return "<object num='1' objtype='fixtext'><objdim left='0' top='0' width='6000' height='6000'/>"
           "<pisca texttop='0' linespc='" + m + "'/><shura fontcolor='0' font='Liberation Sans' fontsize='" +
           size + "' fstyle='bold' charset='" + m + "' align='" + align + "' angel='0'>Cover lines</shura></object>";
}

TEST_F(HostileSizes, HugeFrameIsFramedOnlyWhereItLiesOnThePaper)
{
    // The placeholder's top-left corner, stretched over the 400 pixels on the paper.
    draw(picture("left='0' top='0' width='2147483647' height='2147483647'"));
    EXPECT_EQ(pixel(200, 200), placeholder_background);
    EXPECT_EQ(pixel(399, 10), placeholder_background);

    // Turned, the framed picture is the paper's size at most.
    draw(picture("left='-2147483647' top='0' width='2147483647' height='2147483647'", 30));
    EXPECT_LE(host.pickoteret().width(), 400);
    EXPECT_LE(host.pickoteret().height(), 400);

    // A large frame that no cover has is still drawn whole where a whole one would be drawn.
    draw(picture("left='-3000' top='-3000' width='12000' height='12000'"));
    EXPECT_EQ(pixel(30, 100), placeholder_background);  // left of the sign's picture
    EXPECT_EQ(pixel(200, 200), QColor(Qt::white));      // the middle of the sign's picture
}

TEST_F(HostileSizes, ObjectsFarOffThePaperDrawNothing)
{
    for (const std::string& objects :
         {picture("left='1e12' top='1e12' width='1e12' height='1e12'"),
          picture("left='-1e300' top='0' width='1e300' height='-1e300'"),
          std::string("<object num='2' objtype='fixpicture'><objdim left='1e12' top='0' width='1e12' "
                      "height='1e12'/><picname>logo</picname></object>")}) {
        draw(objects);
        EXPECT_EQ(pixel(10, 10), paper_colour) << objects;
        EXPECT_EQ(pixel(390, 200), paper_colour) << objects;
    }
}

TEST_F(HostileSizes, HugeFontsAreDrawnAtTheLargestSize)
{
    for (const char* align : {"center", "full"})
        for (const char* size : {"-32768", "24000"}) {
            draw(text_line(size, align), Surface::max_paper_twips);
            // Glyphs as tall as the largest paper.
            int inked_rows = 0;
            for (int y = 0; y < surface.image().height(); y += 10)
                for (int x = 0; x < 400; ++x)
                    if (pixel(x, y) != paper_colour) {
                        ++inked_rows;
                        break;
                    }
            EXPECT_GT(inked_rows, 100) << align << " " << size;
        }
    // A size that does not fit a font draws nothing, as a line does.
    draw(text_line("1e12", "full"));
    EXPECT_EQ(pixel(200, 200), paper_colour);
}

TEST_F(HostileSizes, StarFarOffThePaperReachesThePainterCutToTheMargin)
{
    // Inner corners 32768 times the outer radius away: millions of pixels.
    const std::string star = "<object num='1' objtype='polygon'><objdim left='2000' top='2000' width='1500' "
                             "height='1500'/><polyparam pinot='5' size='-32768'/><fillcolor>255</fillcolor></object>";
    QPicture recorded;
    QPainter page(&recorded);
    surface.draw_onto_page(&page);
    load(star);
    render_cover(context);
    page.end();
    EXPECT_TRUE(QRect(-50, -50, 500, 500).contains(recorded.boundingRect())) << recorded.boundingRect().width();
}

TEST(PolygonCut, LeavesThePixelsOnThePaperAsTheWholePolygonDraws)
{
    // A star reaching hundreds of pixels off a 400-pixel paper, against the
    // same star moved whole onto a paper large enough to hold it.
    const auto points = star_points(Box{2250, 2250, 1500, 1500}, 7, -14.f);
    ASSERT_TRUE(points);
    QPolygon star;
    for (const QPointF& point : *points)
        star.append((point / Surface::screen_twips_per_pixel).toPoint());
    auto drawn = [](int paper_twips, const QPolygon& polygon) {
        Surface surface;
        surface.set_width_twips(paper_twips);
        surface.set_height_twips(paper_twips);
        surface.clear();
        surface.set_line_width(3);
        surface.line_colour = 0xff;
        surface.fill_colour = 0xff0000;
        surface.set_fill_pattern(fill_solid);
        surface.draw_polygon(polygon);
        return surface.image();
    };
    const int shift = 600;
    const QImage whole = drawn(32000, star.translated(shift, shift)).copy(shift, shift, 400, 400);
    const QImage cut = drawn(6000, star);
    ASSERT_FALSE(QRect(-100, -100, 600, 600).contains(star.boundingRect()));
    ASSERT_TRUE(QRect(-shift, -shift, 2000, 2000).contains(star.boundingRect()));
    // The cut edges run where the whole ones do: only the rasteriser's
    // rounding of their smoothed rims moves, by a few levels of 255.
    int largest_change = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb a = cut.pixel(x, y);
            const QRgb b = whole.pixel(x, y);
            largest_change = std::max({largest_change, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(largest_change, 4);
}

}  // namespace
