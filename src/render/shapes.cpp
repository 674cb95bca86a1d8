/*
 * Draws four shapes of the current object from its XML onto the shared surface, in the steps read,
 * convert, set, draw. The malben and the circle take their look from a `style` child, the star and
 * the triangle from `polyparam` and one colour. Surface settings outlive a call: colours stay for
 * the next object, while the malben and the circle end by resetting line width and fill pattern.
 * Input that does not convert means a default, a kept setting or no shape, not an error, as all
 * four return nullopt.
 */
#include "render/shapes.h"

#include "model/conversions.h"

#include <QPolygon>

namespace tarvelo {
namespace {

// Rounds each coordinate on its own, halves to even: at 15 twips a pixel, 22.5 twips (1.5 pixels)
// and 37.5 twips (2.5 pixels) both become 2.
template <typename Points>
QPolygon to_device(const Surface& surface, const Points& points)
{
    QPolygon device;
    for (const QPointF& point : points)
        device.append(QPoint(surface.to_pixels(point.x()), surface.to_pixels(point.y())));
    return device;
}

// The colours and pen of a malben or circle `style`; each value that does not
// convert leaves its setting as it was. Returns the outline colour text.
std::string apply_style(Surface& surface, pugi::xml_node style)
{
    const std::string fill = style.attribute("fillcolor").value();
    std::string border = style.attribute("bordercolor").value();
    if (border.empty())
        border = fill;
    // A number that converts can still be refused by the setter: pattern 9 lies outside 0 to 7 and
    // width 0 is below 1, so both leave the old setting.
    if (auto pattern = to_int16(style.attribute("fillstyle").value()))
        surface.set_fill_pattern(*pattern);
    if (auto width = to_int16(style.attribute("borderwidth").value()))
        surface.set_line_width(*width);
    if (auto colour = to_int32(fill))
        surface.fill_colour = *colour;
    // Returned as text because the callers differ when it does not convert: the malben keeps the
    // line colour, the circle uses 0.
    return border;
}

void reset_line_and_fill(Surface& surface)
{
    surface.set_line_width(1);
    surface.set_fill_pattern(fill_none);
}

// The star and the triangle: a `polyparam` and one colour, in the element
// `fillcolor`, to fill and outline them with. Empty when either is missing or
// the colour does not convert.
struct SolidShape {
    pugi::xml_node polyparam;
    int32_t fill = 0;
};

std::optional<SolidShape> solid_shape(pugi::xml_node object)
{
    const pugi::xml_node polyparam = object.child("polyparam");
    const pugi::xml_node fill_element = object.child("fillcolor");
    if (!polyparam || !fill_element)
        return std::nullopt;
    const std::optional<int32_t> fill = to_int32(fill_element.text().get());
    if (!fill)
        return std::nullopt;
    return SolidShape{polyparam, *fill};
}

// Does not touch the line width, so the star is outlined at whatever width the surface holds; the
// triangle sets 1 first.
void draw_solid_polygon(Surface& surface, int32_t colour, const QPolygon& points)
{
    surface.set_fill_pattern(fill_solid);
    surface.fill_colour = colour;
    surface.line_colour = colour;
    surface.draw_polygon(points);
}

}  // namespace

// Also paints the background of the text objects. Without a `style` it only resets line width and
// pattern.
std::optional<RecordError> draw_malben(RenderContext& context)
{
    Surface& surface = context.surface;
    const pugi::xml_node style = context.state.current_object.child("style");
    if (style) {
        const std::string border = apply_style(surface, style);
        if (auto colour = to_int32(border))
            surface.line_colour = *colour;
        const float angel = to_single(style.attribute("angel").value()).value_or(0);
        if (auto corners = malben_corners(context.state.box, angel))
            surface.draw_polygon(to_device(surface, *corners));
    }
    reset_line_and_fill(surface);
    return std::nullopt;
}

std::optional<RecordError> draw_circle(RenderContext& context)
{
    Surface& surface = context.surface;
    const Box box = context.state.box;
    const std::optional<EllipseAxes> axes = circle_axes(box);
    const pugi::xml_node style = context.state.current_object.child("style");
    if (style) {
        // The style is applied even when the box yields no axes, so its fill colour still carries
        // on. The outline goes straight to draw_ellipse and leaves line_colour alone.
        const int32_t outline = to_int32(apply_style(surface, style)).value_or(0);
        if (axes)
            surface.draw_ellipse(QPointF(box.left + box.width / 2, box.top + box.height / 2), axes->x_radius,
                                 axes->y_radius, outline);
    }
    reset_line_and_fill(surface);
    return std::nullopt;
}

std::optional<RecordError> draw_polygon(RenderContext& context)
{
    const std::optional<SolidShape> shape = solid_shape(context.state.current_object);
    if (!shape)
        return std::nullopt;
    const std::optional<int16_t> pinot = to_int16(shape->polyparam.attribute("pinot").value());
    const std::optional<float> size = to_single(shape->polyparam.attribute("size").value());
    if (!pinot || !size)
        return std::nullopt;
    if (auto points = star_points(context.state.box, *pinot, *size))
        draw_solid_polygon(context.surface, shape->fill, to_device(context.surface, *points));
    return std::nullopt;
}

std::optional<RecordError> draw_triangle(RenderContext& context)
{
    const std::optional<SolidShape> shape = solid_shape(context.state.current_object);
    if (!shape)
        return std::nullopt;
    const std::optional<int16_t> corner = to_int16(shape->polyparam.text().get());
    if (!corner)
        return std::nullopt;
    if (auto points = triangle_points(context.state.box, *corner)) {
        // Set only once the corners exist, so a triangle that cannot be drawn leaves the surface
        // unchanged.
        context.surface.set_line_width(1);
        draw_solid_polygon(context.surface, shape->fill, to_device(context.surface, *points));
    }
    return std::nullopt;
}

}  // namespace tarvelo
