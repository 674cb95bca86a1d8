/*
 * Turns an object's box into the points or radii of a plain shape, without drawing anything. The
 * functions are independent and keep no state; each returns nothing when its input gives no usable
 * shape. Coordinates grow downwards, which decides the sign of the angles, and rounding and single
 * precision are part of the results.
 */
#include "render/shape_geometry.h"

#include "model/conversions.h"

#include <cmath>
#include <limits>

namespace tarvelo {

std::optional<std::array<QPointF, 4>> malben_corners(const Box& box, float angel)
{
    constexpr float single_pi = 3.1415927f;
    // Negated because y grows downwards. With angel 90, c is 0 and s is -1, so in a 200 by 100 box
    // the bottom-left offset (-100, 50) becomes (50, 100), a counter-clockwise turn.
    const double theta = -(angel * (2 * single_pi / 360));
    const double hw = box.width / 2;
    const std::optional<int16_t> rounded_hh = round_to_int16(box.height / 2);
    if (!rounded_hh)
        return std::nullopt;
    const double hh = *rounded_hh;
    // The centre uses the rounded half height, so an unturned box keeps its top edge and only the
    // bottom moves: height 101 gives 50 and ends at top + 100.
    const double cx = box.left + hw;
    const double cy = box.top + hh;
    const double c = std::cos(theta);
    const double s = std::sin(theta);

    const std::array<QPointF, 4> offsets{QPointF(-hw, hh), QPointF(hw, hh), QPointF(hw, -hh), QPointF(-hw, -hh)};
    std::array<QPointF, 4> corners;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const double dx = offsets[i].x();
        const double dy = offsets[i].y();
        corners[i] = QPointF(cx + dx * c - dy * s, cy + dx * s + dy * c);
    }
    return corners;
}

std::optional<EllipseAxes> circle_axes(const Box& box)
{
    const std::optional<int16_t> radius = round_to_int16(box.width > box.height ? box.width / 2 : box.height / 2);
    // A zero width is refused before the division below.
    if (!radius || box.width == 0)
        return std::nullopt;
    const double aspect = box.height / box.width;
    // A 200 by 100 box has radius 100 and aspect 0.5, giving axes 100 and 50; a 100 by 200 box has
    // aspect 2, giving 50 and 100.
    if (aspect < 1)
        return EllipseAxes{double(*radius), *radius * aspect};
    return EllipseAxes{*radius / aspect, double(*radius)};
}

std::optional<std::vector<QPointF>> star_points(const Box& box, int16_t pinot, float size)
{
    const int n = 2 * pinot;
    if (n < 1 || n > std::numeric_limits<int16_t>::max())
        return std::nullopt;

    const float rx = 0.5f * float(box.width);
    const float ry = 0.5f * float(box.height);
    const float irx = size * rx;
    const float iry = size * ry;
    const float cx = float(box.left + box.width / 2);
    const float cy = float(box.top + box.height / 2);
    const float step = 6.2831853f / float(n);

    std::vector<QPointF> points;
    float alpha = 0;
    // Each pass adds an inner and an outer corner, so pinot 5 takes five passes for ten points, 36
    // degrees apart. The angle is summed in single precision; computing it afresh from i could
    // shift the points slightly.
    for (int i = 1; i <= n; i += 2) {
        points.emplace_back(irx * std::cos(alpha) + cx, iry * std::sin(alpha) + cy);
        alpha += step;
        points.emplace_back(rx * std::cos(alpha) + cx, ry * std::sin(alpha) + cy);
        alpha += step;
    }
    return points;
}

std::optional<std::array<QPointF, 4>> triangle_points(const Box& box, int corner)
{
    const int opposite = corner < 3 ? corner + 2 : corner - 2;
    // Only the corner index has to exist; a `corner` of 0 or 5 still names one.
    if (opposite < 1 || opposite > 4)
        return std::nullopt;
    const int before_opposite = opposite > 1 ? opposite - 1 : 4;
    std::array<QPointF, 4> points{
        QPointF(box.left, box.top),
        QPointF(box.left, box.top + box.height),
        QPointF(box.left + box.width, box.top + box.height),
        QPointF(box.left + box.width, box.top),
    };
    // Doubling a point folds the box into a triangle. Corner 1 has opposite 3, which takes the
    // place of point 2, leaving top-left, bottom-left twice and top-right.
    points[opposite - 1] = points[before_opposite - 1];
    return points;
}

}  // namespace tarvelo
