/*
 * Checks shapes in two ways: geometry functions return points in twips that are compared as
 * numbers or as rounded pixels, and draw functions paint on a surface whose pixels are read back.
 * A drawing test calls paper() for a clean surface, object() to set the element to draw, then a
 * draw function with the shared context. The line width and fill pattern left on the surface are
 * part of what is checked. One pixel is 15 twips.
 */
#include "drawing_fixture.h"
#include "render/shapes.h"

#include <QColor>
#include <cmath>
#include <vector>

using namespace tarvelo;

namespace {

// Rounding to pixels absorbs the small errors that sines and cosines leave in the points.
template <typename Points>
std::vector<QPoint> device(const Surface& surface, const Points& points)
{
    std::vector<QPoint> result;
    for (const QPointF& point : points)
        result.emplace_back(surface.to_pixels(point.x()), surface.to_pixels(point.y()));
    return result;
}

const QColor paper_colour(243, 232, 226);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
constexpr int red_value = 255;
// Colour numbers keep red in the lowest byte and blue in the third, so full blue is 16711680.
constexpr int blue_value = 255 * 65536;

}  // namespace

// The corners run bottom-left, bottom-right, top-right, top-left and turn counter-clockwise about
// the centre (1000, 500). Bottom-left lies at (-1000, 500) from it and moves to (500, 1000), so to
// (1500, 1500) twips or pixel (100, 100). The turned box is taller than the old one, hence the
// negative y.
TEST(ShapeGeometry, MalbenTurnedByNinetyDegrees)
{
    const Surface surface;
    const auto corners = malben_corners(Box{0, 0, 2000, 1000}, 90);
    ASSERT_TRUE(corners);
    EXPECT_EQ(device(surface, *corners),
              (std::vector<QPoint>{{100, 100}, {100, -33}, {33, -33}, {33, 100}}));
}

TEST(ShapeGeometry, MalbenHalfHeightRoundsToEven)
{
    // Half of 1001 is 500.5, which rounds to 500; the corners are built from that half, so the
    // bottom is at 1000 and not 1001.
    const auto corners = malben_corners(Box{0, 0, 2000, 1001}, 0);
    ASSERT_TRUE(corners);
    EXPECT_EQ((*corners)[0], QPointF(0, 1000));   // bottom-left
    EXPECT_EQ((*corners)[2], QPointF(2000, 0));   // top-right
    EXPECT_FALSE(malben_corners(Box{0, 0, 10, 70000}, 0));  // half height beyond 16 bits
}

TEST(ShapeGeometry, CircleAxesAreTheInscribedEllipse)
{
    struct Case {
        Box box;
        double x_radius, y_radius;
    };
    // Each radius is a rounded half side: 801 gives 400.5 and so 400 on both axes.
    for (const Case& c : {Case{{0, 0, 3000, 1000}, 1500, 500}, Case{{0, 0, 1000, 3000}, 500, 1500},
                          Case{{0, 0, 801, 801}, 400, 400}}) {
        const auto axes = circle_axes(c.box);
        ASSERT_TRUE(axes);
        EXPECT_DOUBLE_EQ(axes->x_radius, c.x_radius) << c.box.width;
        EXPECT_NEAR(axes->y_radius, c.y_radius, 1e-9) << c.box.width;
    }
}

// Ten points, 36 degrees apart and clockwise on the screen, alternate between the inner radius 500
// and the outer radius 1000. The first is an inner one at angle 0, x = 1500 or pixel 100; the next
// has x = 1000 + 1000 * cos 36 = 1809, pixel 121.
TEST(ShapeGeometry, FivePointedStar)
{
    const Surface surface;
    const auto points = star_points(Box{0, 0, 2000, 2000}, 5, 0.5f);
    ASSERT_TRUE(points);
    EXPECT_EQ(device(surface, *points), (std::vector<QPoint>{{100, 67}, {121, 106}, {77, 98}, {46, 130}, {40, 86},
                                                             {0, 67}, {40, 47}, {46, 3}, {77, 35}, {121, 27}}));
}

TEST(ShapeGeometry, StarOfSizeOneIsARegularPolygon)
{
    // At size 1 the inner and outer radius are equal, so 3 points give 6 corners, one every 60
    // degrees.
    const auto points = star_points(Box{0, 0, 2000, 2000}, 3, 1.f);
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 6u);
    for (std::size_t i = 0; i < points->size(); ++i) {
        const double angle = double(i) * M_PI / 3;
        EXPECT_NEAR((*points)[i].x(), 1000 + 1000 * std::cos(angle), 0.05) << i;
        EXPECT_NEAR((*points)[i].y(), 1000 + 1000 * std::sin(angle), 0.05) << i;
    }
    EXPECT_FALSE(star_points(Box{0, 0, 10, 10}, 20000, 1.f));  // 2 * pinot overflows
    EXPECT_FALSE(star_points(Box{0, 0, 10, 10}, 0, 1.f));      // no points to allocate
    EXPECT_FALSE(star_points(Box{0, 0, 10, 10}, -3, 1.f));
}

TEST(ShapeGeometry, TriangleCorners)
{
    const Box box{0, 0, 1500, 3000};
    const auto right_angle_bottom_right = triangle_points(box, 3);
    ASSERT_TRUE(right_angle_bottom_right);
    // top-right, bottom-left, bottom-right, top-right
    EXPECT_EQ(*right_angle_bottom_right,
              (std::array<QPointF, 4>{QPointF(1500, 0), QPointF(0, 3000), QPointF(1500, 3000), QPointF(1500, 0)}));
    const auto right_angle_top_left = triangle_points(box, 1);
    ASSERT_TRUE(right_angle_top_left);
    EXPECT_EQ((*right_angle_top_left)[2], QPointF(0, 3000));  // corner 3 became corner 2
    EXPECT_FALSE(triangle_points(box, 7));
}

using ShapeDrawing = test::DrawingFixture;

TEST_F(ShapeDrawing, MalbenOutlineOnlyTakesTheFillColourWhenBorderIsEmpty)
{
    paper(3000, 3000);
    // The box covers pixels 20 to 120. With fillstyle 1 the inside stays empty, and with an empty
    // bordercolor the outline is drawn in fillcolor.
    object("<object num='1' objtype='malben'><objdim left='300' top='300' width='1500' height='1500'/>"
           "<style fillcolor='255' bordercolor='' fillstyle='1' borderwidth='3' angel='0'/></object>");
    draw_malben(context);
    EXPECT_EQ(pixel(20, 60), red);     // on the left edge
    EXPECT_EQ(pixel(60, 60), paper_colour);   // inside: not filled
    EXPECT_EQ(surface.line_width(), 1);
    EXPECT_EQ(surface.fill_pattern(), fill_none);
}

TEST_F(ShapeDrawing, MalbenWithoutStyleDrawsNothingAndResets)
{
    paper(3000, 3000);
    // Other values beforehand show that the routine resets line width and fill even with no style
    // to draw.
    surface.set_line_width(5);
    surface.set_fill_pattern(fill_solid);
    object("<object num='1' objtype='malben'><objdim left='0' top='0' width='3000' height='3000'/></object>");
    draw_malben(context);
    EXPECT_EQ(pixel(100, 100), paper_colour);
    EXPECT_EQ(surface.line_width(), 1);
    EXPECT_EQ(surface.fill_pattern(), fill_none);
}

// The hatches by what their pixels show: for each, which neighbours of an
// inked pixel are inked too. Gaps keep the red underneath.
TEST_F(ShapeDrawing, HatchDirectionsFollowTheGdiStyles)
{
    struct Case {
        int fillstyle;
        QPoint along;   // a step that stays on the same hatch line
        QPoint across;  // a step that leaves it
    };
    for (const Case& c : {Case{2, {1, 0}, {0, 1}}, Case{3, {0, 1}, {1, 0}}, Case{4, {1, 1}, {1, -1}},
                          Case{5, {1, -1}, {1, 1}}}) {
        paper(3000, 3000);
        // Painted after paper(), which would wipe it; a hatch with an opaque background would
        // cover this red.
        surface.image().fill(red);
        object("<object num='1' objtype='malben'><objdim left='0' top='0' width='3000' height='3000'/>"
               "<style fillcolor='" + std::to_string(blue_value) + "' fillstyle='" + std::to_string(c.fillstyle) +
               "' borderwidth='1' angel='0'/></object>");
        draw_malben(context);
        QPoint inked;
        // Searches an 8 by 8 block well inside the box, away from the outline. A null point means
        // nothing found yet, which cannot clash with a hit since the search starts at (80, 100).
        for (int y = 100; y < 108 && inked.isNull(); ++y)
            for (int x = 80; x < 88 && inked.isNull(); ++x)
                if (pixel(x, y) == blue)
                    inked = QPoint(x, y);
        ASSERT_FALSE(inked.isNull()) << c.fillstyle;
        for (int step = 1; step <= 3; ++step)
            EXPECT_EQ(pixel(inked.x() + step * c.along.x(), inked.y() + step * c.along.y()), blue) << c.fillstyle;
        EXPECT_EQ(pixel(inked.x() + c.across.x(), inked.y() + c.across.y()), red) << c.fillstyle;
    }
}

TEST_F(ShapeDrawing, CircleFillsTheInscribedEllipse)
{
    paper(3000, 1500);
    object("<object num='1' objtype='circle'><objdim left='0' top='0' width='3000' height='1000'/>"
           "<style fillcolor='" + std::to_string(red_value) + "' bordercolor='" + std::to_string(blue_value) +
           "' fillstyle='0' borderwidth='2'/></object>");
    draw_circle(context);
    EXPECT_EQ(pixel(100, 33), red);    // centre
    EXPECT_EQ(pixel(190, 33), red);    // inside, near the end of the long axis
    // The outline is two pixels wide around x = 200, so its inner half falls on column 199, the
    // surface's last.
    EXPECT_EQ(pixel(199, 33), blue);   // the outline at x = 200
    EXPECT_EQ(pixel(100, 0), blue);    // top of the short axis
    EXPECT_EQ(pixel(5, 5), paper_colour);     // outside, in the box's corner
    EXPECT_EQ(surface.fill_pattern(), fill_none);
}

TEST_F(ShapeDrawing, PolygonAndTriangleFillWithTheirColour)
{
    paper(3000, 3000);
    object("<object num='1' objtype='polygon'><objdim left='0' top='0' width='2000' height='2000'/>"
           "<polyparam pinot='5' size='0.5'/><fillcolor>255</fillcolor></object>");
    draw_polygon(context);
    EXPECT_EQ(pixel(67, 67), red);     // centre
    EXPECT_EQ(pixel(120, 67), paper_colour);  // right of the inner corner at (100, 67)
    // Unlike malben and circle, this routine leaves the fill pattern solid.
    EXPECT_EQ(surface.fill_pattern(), fill_solid);

    // Drawn on the same surface as the star. The slanted side runs from pixel (100, 0) to (0,
    // 200); (95, 190) lies below it and (5, 20) above.
    object("<object num='2' objtype='triangle'><objdim left='0' top='0' width='1500' height='3000'/>"
           "<polyparam>3</polyparam><fillcolor>" + std::to_string(blue_value) + "</fillcolor></object>");
    draw_triangle(context);
    EXPECT_EQ(pixel(95, 190), blue);   // near the right angle at the bottom-right
    EXPECT_EQ(pixel(5, 20), paper_colour);    // the top-left half stays empty

    // A value that does not convert ends the routine without drawing.
    paper(3000, 3000);
    // The fresh paper matters: the first star left the pixel checked here red.
    object("<object num='3' objtype='polygon'><objdim left='0' top='0' width='2000' height='2000'/>"
           "<polyparam pinot='five' size='0.5'/><fillcolor>255</fillcolor></object>");
    draw_polygon(context);
    EXPECT_EQ(pixel(67, 67), paper_colour);
    // So does a missing fillcolor element.
    object("<object num='4' objtype='triangle'><objdim left='0' top='0' width='1500' height='3000'/>"
           "<polyparam>3</polyparam></object>");
    draw_triangle(context);
    EXPECT_EQ(pixel(95, 190), paper_colour);
}
