#pragma once
// The output surface: the one retained picture on which a cover is drawn,
// addressed in twips and kept as pixels at a fixed twips-per-pixel, with the
// drawing settings that the drawing routines hand on to each other. Pens,
// hatches and pictures keep their size on paper at any twips-per-pixel: a
// screen pixel (15 twips) stays a screen pixel. Instead of its own image the
// surface can draw onto a page that a printer or PDF file opened.
#include "imaging/colour.h"
#include "model/font_description.h"
#include "render/gdi_font.h"
#include "render/large_text_cache.h"
#include "render/picture_copies.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygon>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarvelo {

inline constexpr int32_t paper_background_colour = 14870771;

enum FillPattern : int16_t {
    fill_solid = 0,
    fill_none = 1,
    // 2 to 7: the hatch styles horizontal, vertical, forward diagonal,
    // backward diagonal, cross and diagonal cross.
    fill_last_hatch = 7,
};

class Surface {
public:
    static constexpr double screen_twips_per_pixel = 15;
    static constexpr int max_paper_twips = 32767;
    // Qt's rasteriser draws correctly only this far from the origin.
    static constexpr int max_side_pixels = 32767;

    explicit Surface(double twips_per_pixel = screen_twips_per_pixel);

    double twips_per_pixel() const { return twips_per_pixel_; }
    // Device pixels per screen pixel: 1 on the screen, more when finer.
    double screen_pixel_scale() const { return screen_twips_per_pixel / twips_per_pixel_; }

    // From now on draws onto `page`, a painter in this surface's device
    // pixels, instead of the retained image, which is let go; clear() then
    // paints the paper onto the page. The page outlives the drawing.
    void draw_onto_page(QPainter* page);
    // Whether there is anything to draw on: a page, or an image of some size.
    bool has_canvas() const;

    float width_twips() const { return width_twips_; }
    int height_twips() const { return height_twips_; }
    // A size the surface cannot take (negative, beyond max_side_pixels, a
    // height beyond max_paper_twips) is refused and the old size stays.
    bool set_width_twips(float width);
    bool set_height_twips(int height);

    // Re-creates the retained image at the paper size, showing only the background.
    void clear();
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

    // Twips to device pixels, rounded to the nearest integer, halves to even.
    int to_pixels(double twips) const;

    // Drawing settings carried between the drawing routines.
    int32_t line_colour = 0;
    int32_t fill_colour = 0;
    int32_t text_colour = 0;
    FontDescription font;
    double current_x = 0;  // print position, twips
    double current_y = 0;
    bool right_to_left = false;

    int16_t line_width() const { return line_width_; }
    int16_t fill_pattern() const { return fill_pattern_; }
    // Refused (setting unchanged) below 1 pixel.
    bool set_line_width(int16_t width);
    // Refused (setting unchanged) outside solid..last hatch.
    bool set_fill_pattern(int16_t pattern);
    // The drawing settings above, as another surface left them: a drawing
    // starts from the settings the last one ended with.
    void take_settings_of(const Surface& other);

    // A closed polygon of device pixels, outlined with the line colour and
    // width and filled with the fill colour and pattern.
    void draw_polygon(const QPolygon& points);
    // An ellipse in twips, outlined in its own colour with the line width and
    // filled like a polygon.
    void draw_ellipse(QPointF centre, double x_radius, double y_radius, int32_t outline_colour);

    // Font sizes beyond the height of the largest paper are drawn at it: a
    // larger glyph cannot be seen whole on any cover.
    static constexpr double max_font_points = max_paper_twips / 20.0;
    // Fonts are made and measured at the screen's size and drawn enlarged,
    // so a finer drawing breaks, narrows and places its lines exactly as
    // the screen does.
    // The GDI height in screen pixels (negative: of the characters) of a
    // font of that many points; empty when it does not fit 32 bits.
    std::optional<int32_t> font_height(double size_points) const;
    // The surface's own font as a GDI font of natural width; empty when its
    // size is out of range.
    std::optional<GdiFont> own_font() const;
    double text_width(const QString& text, const GdiFont& font) const;  // twips
    double text_height(const GdiFont& font) const;                       // twips
    // Prints in the text colour with the print position at the top of the
    // character cell, then moves the print position past the text. In
    // right-to-left mode current_x counts from the right edge and the text
    // runs leftward from it.
    void print(const QString& text, const GdiFont& font);

    // Pictures stretched smoothly into a box of device pixels: as they are,
    // or as the masked copy, where the key colour is see-through and every
    // other pixel is its colour AND the tint. A picture of the box's size is
    // copied pixel for pixel. On the screen, artwork finer than the screen
    // (artwork_size.h) is first scaled down to its screen size, so the screen
    // shows it as it showed artwork of screen pixels; on a finer surface a
    // picture of more pixels than its box is scaled down to the box, so a page
    // embeds it at its own resolution or the page's, whichever is smaller.
    void draw_stretched(const QImage& picture, const QRect& box);
    void draw_masked(const QImage& picture, const QRect& box, int32_t tint);
    // The device pixels a picture covers at the size it is shown on the
    // screen: its screen size (artwork_size.h) times screen_pixel_scale().
    QSize shown_size(const QImage& picture) const;
    // The empty-frame sign stretched over `box`, drawn as shapes within `clip`.
    void draw_placeholder(const QRectF& box, const QRect& clip);


private:
    void paint(const std::function<void(QPainter&)>& draw);

    double twips_per_pixel_;
    float width_twips_ = 0;
    int height_twips_ = 0;
    int16_t line_width_ = 1;
    int16_t fill_pattern_ = fill_none;
    QImage image_;
    QPainter* page_ = nullptr;
    LargeTextCache large_text_;
    PictureCopies copies_;
};

}  // namespace tarvelo
