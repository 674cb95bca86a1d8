#pragma once
// The corner arithmetic of the plain shapes, in twips, in the precision and
// order the shapes are drawn with.
#include <QPointF>
#include <QRectF>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo {

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRectF rect() const { return {left, top, width, height}; }
};

// Bottom-left, bottom-right, top-right, top-left of the box turned by `angel`
// degrees counter-clockwise about its centre. The half height is rounded to
// an integer, halves to even.
std::optional<std::array<QPointF, 4>> malben_corners(const Box& box, float angel);

// Semi-axes of the ellipse inscribed in the box, from the larger half side
// rounded to an integer and the box's aspect.
struct EllipseAxes {
    double x_radius = 0;
    double y_radius = 0;
};
std::optional<EllipseAxes> circle_axes(const Box& box);

// A star of 2 * pinot points in single precision: inner corners (radius
// `size` times the outer one) alternate with outer corners, clockwise on the
// page from the inner corner right of the centre. Empty when 2 * pinot is
// below 1 or overflows 16 bits.
std::optional<std::vector<QPointF>> star_points(const Box& box, int16_t pinot, float size);

// The right triangle of corner c (1 top-left, 2 bottom-left, 3 bottom-right,
// 4 top-right) traced by the four box corners with the opposite corner
// replaced by the one before it. Empty when that corner does not exist.
std::optional<std::array<QPointF, 4>> triangle_points(const Box& box, int corner);

}  // namespace tarvelo
