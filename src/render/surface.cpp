#include "render/surface.h"

#include "model/conversions.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvelo {
namespace {

// The hatches 2..7 in GDI order: horizontal, vertical, lines from top-left to
// bottom-right, lines from bottom-left to top-right, cross, diagonal cross.
Qt::BrushStyle hatch_style(int16_t pattern)
{
    switch (pattern) {
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

}  // namespace

Surface::Surface(double twips_per_pixel) : twips_per_pixel_(twips_per_pixel) {}

bool Surface::set_width_twips(float width)
{
    if (!(width >= 0 && width <= max_paper_twips))
        return false;
    width_twips_ = width;
    return true;
}

bool Surface::set_height_twips(int height)
{
    if (height < 0 || height > max_paper_twips)
        return false;
    height_twips_ = height;
    return true;
}

void Surface::clear()
{
    const int width = std::max(0, to_pixels(width_twips_));
    const int height = std::max(0, to_pixels(height_twips_));
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(colour_from_value(paper_background_colour));
}

int Surface::to_pixels(double twips) const
{
    constexpr double limit = 1 << 30;
    return static_cast<int>(std::clamp(round_half_even(twips / twips_per_pixel_), -limit, limit));
}

bool Surface::set_line_width(int16_t width)
{
    if (width < 1)
        return false;
    line_width_ = width;
    return true;
}

bool Surface::set_fill_pattern(int16_t pattern)
{
    if (pattern < fill_solid || pattern > fill_last_hatch)
        return false;
    fill_pattern_ = pattern;
    return true;
}

namespace {

void set_shape_tools(QPainter& painter, QColor outline, int line_width, int16_t fill_pattern, QColor fill)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, line_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (fill_pattern == fill_none)
        painter.setBrush(Qt::NoBrush);
    else if (fill_pattern == fill_solid)
        painter.setBrush(fill);
    else
        painter.setBrush(QBrush(fill, hatch_style(fill_pattern)));
    // Gaps between hatch lines show what lies below.
    painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace

void Surface::draw_polygon(const QPolygon& points)
{
    if (image_.isNull())  // a paper of no size has nothing to draw on
        return;
    QPainter painter(&image_);
    set_shape_tools(painter, colour_from_value(line_colour), line_width_, fill_pattern_, colour_from_value(fill_colour));
    painter.drawPolygon(points);
}

void Surface::draw_ellipse(QPointF centre, double x_radius, double y_radius, int32_t outline_colour)
{
    if (image_.isNull())
        return;
    QPainter painter(&image_);
    set_shape_tools(painter, colour_from_value(outline_colour), line_width_, fill_pattern_,
                    colour_from_value(fill_colour));
    const double scale = 1 / twips_per_pixel_;
    painter.drawEllipse(centre * scale, x_radius * scale, y_radius * scale);
}

GdiFont Surface::own_font() const
{
    GdiFontSpec spec;
    spec.height = -static_cast<int32_t>(round_half_even(font.size_points * 20 / twips_per_pixel_));
    spec.weight = font.weight;
    spec.italic = font.italic;
    spec.charset = font.charset;
    spec.face = font.face;
    return GdiFont(spec);
}

double Surface::text_width(const QString& text, const GdiFont& gdi_font) const
{
    return gdi_font.text_width(text) * twips_per_pixel_;
}

double Surface::text_height(const GdiFont& gdi_font) const
{
    return gdi_font.cell_height() * twips_per_pixel_;
}

void Surface::print(const QString& text, const GdiFont& gdi_font)
{
    const double width = text_width(text, gdi_font);
    const double page_x = right_to_left ? width_twips_ - current_x - width : current_x;
    current_x += width;
    if (image_.isNull())
        return;

    QPainter painter(&image_);
    if (LargeTextCache::wanted(gdi_font)) {
        large_text_.draw(painter, QPoint(to_pixels(page_x), to_pixels(current_y)), text, gdi_font,
                         colour_from_value(text_colour), right_to_left);
    } else {
        painter.translate(page_x / twips_per_pixel_, current_y / twips_per_pixel_);
        draw_text_at_origin(painter, text, gdi_font, colour_from_value(text_colour), right_to_left);
    }
}

}  // namespace tarvelo
