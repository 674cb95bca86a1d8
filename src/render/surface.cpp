#include "render/surface.h"

#include "imaging/artwork_size.h"
#include "model/conversions.h"
#include "render/placeholder.h"
#include "render/polygon_clip.h"
#include "render/transparent_blt.h"

#include <QPainter>
#include <QPainterPath>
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
    if (!(width >= 0 && to_pixels(width) <= max_side_pixels))
        return false;
    width_twips_ = width;
    return true;
}

bool Surface::set_height_twips(int height)
{
    if (height < 0 || height > max_paper_twips || to_pixels(height) > max_side_pixels)
        return false;
    height_twips_ = height;
    return true;
}

void Surface::clear()
{
    const int width = std::max(0, to_pixels(width_twips_));
    const int height = std::max(0, to_pixels(height_twips_));
    if (page_) {
        page_->fillRect(QRect(0, 0, width, height), colour_from_value(paper_background_colour));
        return;
    }
    // A canvas that no copy shares is drawn over again, so a window that
    // redraws its cover needs no new memory for it.
    if (image_.size() != QSize(width, height) || !image_.isDetached())
        image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(colour_from_value(paper_background_colour));
}

void Surface::draw_onto_page(QPainter* page)
{
    page_ = page;
    image_ = QImage();
}

bool Surface::has_canvas() const
{
    return page_ || !image_.isNull();
}

void Surface::paint(const std::function<void(QPainter&)>& draw)
{
    if (page_) {
        page_->save();
        draw(*page_);
        page_->restore();
    } else if (!image_.isNull()) {  // a paper of no size has nothing to draw on
        QPainter painter(&image_);
        draw(painter);
    }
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

void Surface::take_settings_of(const Surface& other)
{
    line_colour = other.line_colour;
    fill_colour = other.fill_colour;
    text_colour = other.text_colour;
    font = other.font;
    current_x = other.current_x;
    current_y = other.current_y;
    right_to_left = other.right_to_left;
    line_width_ = other.line_width_;
    fill_pattern_ = other.fill_pattern_;
}

namespace {

bool is_hatch(int16_t pattern)
{
    return pattern != fill_solid && pattern != fill_none;
}

// Qt's hatches are 8 device pixels a tile whatever the painter's scale, and
// an enlarged tile prints as staircases. A finer drawing draws the screen's
// hatch lines as lines instead: one screen pixel wide through the centres of
// the screen pattern's pixels, 8 screen pixels apart from the paper's corner.
void draw_hatch_lines(QPainter& painter, const QPainterPath& shape, int16_t pattern, QColor colour, double scale)
{
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = shape.boundingRect().adjusted(-scale, -scale, scale, scale);
    const double pitch = 8 * scale;
    // Lines x = c (vertical), y = c (horizontal), x - y = c or x + y = c,
    // with c = (offset + 8k) screen pixels. A diagonal is thinner, so that
    // each row holds one pixel of it, as on screen.
    const auto lines = [&](double offset, double width, double from, double to,
                           const std::function<QLineF(double)>& line) {
        painter.setPen(QPen(colour, width * scale, Qt::SolidLine, Qt::FlatCap));
        for (double c = offset * scale + std::floor((from - offset * scale) / pitch) * pitch; c <= to; c += pitch)
            painter.drawLine(line(c));
    };
    const bool horizontal = pattern == 2 || pattern == 6;
    const bool vertical = pattern == 3 || pattern == 6;
    const bool falling = pattern == 4 || pattern == 7;  // from top-left to bottom-right
    const bool rising = pattern == 5 || pattern == 7;
    if (horizontal)
        lines(3.5, 1, area.top(), area.bottom(), [&](double y) { return QLineF(area.left(), y, area.right(), y); });
    if (vertical)
        lines(3.5, 1, area.left(), area.right(), [&](double x) { return QLineF(x, area.top(), x, area.bottom()); });
    if (falling)
        lines(0, M_SQRT1_2, area.left() - area.bottom(), area.right() - area.top(), [&](double c) {
            return QLineF(area.top() + c, area.top(), area.bottom() + c, area.bottom());
        });
    if (rising)
        lines(0, M_SQRT1_2, area.left() + area.top(), area.right() + area.bottom(), [&](double c) {
            return QLineF(c - area.top(), area.top(), c - area.bottom(), area.bottom());
        });
    painter.restore();
}

// Line widths and hatch spacing are screen pixels, `scale` device pixels
// each. `shape` is what a finer hatch is drawn into.
void set_shape_tools(QPainter& painter, const QPainterPath& shape, QColor outline, int line_width,
                     int16_t fill_pattern, QColor fill, double scale)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, line_width * scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (fill_pattern == fill_none) {
        painter.setBrush(Qt::NoBrush);
    } else if (fill_pattern == fill_solid) {
        painter.setBrush(fill);
    } else if (scale == 1) {
        painter.setBrush(QBrush(fill, hatch_style(fill_pattern)));
    } else {
        draw_hatch_lines(painter, shape, fill_pattern, fill, scale);
        painter.setBrush(Qt::NoBrush);
    }
    // Gaps between hatch lines show what lies below.
    painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace

void Surface::draw_polygon(const QPolygon& points)
{
    // Beyond this margin an outline cannot reach the paper, even with the
    // longest mitre of its corners.
    const double margin = (4.0 * line_width_ + 2) * screen_pixel_scale();
    const QRectF bounds = QRectF(0, 0, to_pixels(width_twips_), to_pixels(height_twips_))
                              .adjusted(-margin, -margin, margin, margin);
    const bool within = bounds.contains(QRectF(points.boundingRect()));
    paint([&](QPainter& painter) {
        QPainterPath shape;
        if (is_hatch(fill_pattern_) && screen_pixel_scale() != 1)
            shape.addPolygon(QPolygonF(points));
        set_shape_tools(painter, shape, colour_from_value(line_colour), line_width_, fill_pattern_,
                        colour_from_value(fill_colour), screen_pixel_scale());
        if (within)
            painter.drawPolygon(points);
        else
            painter.drawPolygon(clip_polygon(QPolygonF(points), bounds));
    });
}

void Surface::draw_ellipse(QPointF centre, double x_radius, double y_radius, int32_t outline_colour)
{
    paint([&](QPainter& painter) {
        const double scale = 1 / twips_per_pixel_;
        QPainterPath shape;
        if (is_hatch(fill_pattern_) && screen_pixel_scale() != 1)
            shape.addEllipse(centre * scale, x_radius * scale, y_radius * scale);
        set_shape_tools(painter, shape, colour_from_value(outline_colour), line_width_, fill_pattern_,
                        colour_from_value(fill_colour), screen_pixel_scale());
        painter.drawEllipse(centre * scale, x_radius * scale, y_radius * scale);
    });
}

void Surface::draw_stretched(const QImage& picture, const QRect& box)
{
    // The screen shows artwork as it showed artwork of screen pixels; a finer
    // drawing keeps as many of the picture's pixels as the box can show, so
    // artwork stretched beyond its screen size stays sharp on paper.
    const QImage fitted = copies_.fitted(picture, screen_pixel_scale() > 1 ? box.size() : shown_size(picture));
    paint([&](QPainter& painter) {
        if (fitted.size() == box.size()) {
            painter.drawImage(box.topLeft(), fitted);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(box, fitted);
        }
    });
}

QSize Surface::shown_size(const QImage& picture) const
{
    return (QSizeF(artwork_screen_size(picture)) * screen_pixel_scale()).toSize();
}

void Surface::draw_placeholder(const QRectF& box, const QRect& clip)
{
    paint([&](QPainter& painter) {
        painter.setClipRect(clip);
        tarvelo::draw_placeholder(painter, box);
    });
}

void Surface::draw_masked(const QImage& picture, const QRect& box, int32_t tint)
{
    if (picture.isNull() || box.isEmpty())
        return;
    // Pixel for pixel onto the image, the copy is exact. Scaled down onto
    // the image it keeps that copy's hard edge; enlarged or onto a page, the
    // masked picture is drawn smoothly so no key colour shows.
    if (picture.size() == box.size() && !page_)
        TransparentBlt(image_, picture, box.x(), box.y(), tint);
    else
        draw_stretched(copies_.masked(picture, tint, shown_size(picture), !page_), box);
}

std::optional<int32_t> Surface::font_height(double size_points) const
{
    if (!round_to_int32(size_points * -20 / screen_twips_per_pixel))
        return std::nullopt;
    const double capped = std::clamp(size_points, -max_font_points, max_font_points);
    return round_to_int32(capped * -20 / screen_twips_per_pixel);
}

std::optional<GdiFont> Surface::own_font() const
{
    const std::optional<int32_t> height = font_height(font.size_points);
    if (!height)
        return std::nullopt;
    GdiFontSpec spec;
    spec.height = *height;
    spec.weight = font.weight;
    spec.italic = font.italic;
    spec.charset = font.charset;
    spec.face = font.face;
    return GdiFont(spec);
}

double Surface::text_width(const QString& text, const GdiFont& gdi_font) const
{
    return gdi_font.text_width(text) * screen_twips_per_pixel;
}

double Surface::text_height(const GdiFont& gdi_font) const
{
    return gdi_font.cell_height() * screen_twips_per_pixel;
}

void Surface::print(const QString& text, const GdiFont& gdi_font)
{
    const double width = text_width(text, gdi_font);
    const double page_x = right_to_left ? width_twips_ - current_x - width : current_x;
    current_x += width;
    paint([&](QPainter& painter) {
        // A page keeps its text as text, so it stays sharp and can be searched.
        const double scale = screen_pixel_scale();
        if (!page_ && LargeTextCache::wanted(gdi_font, scale)) {
            large_text_.draw(painter, QPoint(to_pixels(page_x), to_pixels(current_y)), text, gdi_font,
                             colour_from_value(text_colour), right_to_left, scale);
        } else {
            painter.translate(page_x / twips_per_pixel_, current_y / twips_per_pixel_);
            painter.scale(scale, scale);
            draw_text_at_origin(painter, text, gdi_font, colour_from_value(text_colour), right_to_left);
        }
    });
}

}  // namespace tarvelo
