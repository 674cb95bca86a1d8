#include "render/gdi_font.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <cstdlib>

namespace tarvelo {
namespace {

// What a zero height gives: the size of the system's default text.
constexpr int default_pixel_height = 16;

// Qt's glyph cache takes glyphs below this many pixels, after the transform.
constexpr double max_cached_glyph_pixels = 64;

QFont make_font(const GdiFontSpec& spec)
{
    QFont font;
    font.setFamily(spec.face);
    // The sign of the height is dropped, so -20 and 20 both give 20 pixels.
    font.setPixelSize(spec.height == 0 ? default_pixel_height : std::abs(spec.height));
    font.setWeight(spec.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    // GDI prints without kerning; widths then add up word by word.
    font.setKerning(false);
    return font;
}

// Qt's FreeType engine loads a glyph's outline without clearing the
// sub-pixel offset that the face's last glyph drawn small left on it, so the
// edges of a large text would depend on what the process drew before. A new
// engine on each face the text is shaped with clears it.
void clear_sub_pixel_offsets(const QString& text, const QFont& font, const QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QRawFont face = run.rawFont();
        face.setPixelSize(face.pixelSize() + 1);
    }
}

}  // namespace

// metrics_ is built from font_, so font_ must stay declared first in the class.
GdiFont::GdiFont(const GdiFontSpec& spec) : font_(make_font(spec)), metrics_(font_)
{
    ascent_ = metrics_.ascent();
    descent_ = metrics_.descent();
    natural_average_width_ = metrics_.averageCharWidth();
    angle_degrees_ = spec.escapement / 10.0;
    *this = with_width(spec.width);
}

GdiFont GdiFont::with_width(int32_t width) const
{
    GdiFont font = *this;
    // The scale is taken from the natural width, not the current scale, so repeated calls do not
    // compound. A natural average of 8 with width 6 gives 0.75; width 0 gives 1.
    font.x_scale_ = width != 0 && natural_average_width_ > 0 ? std::abs(width) / natural_average_width_ : 1;
    return font;
}

double GdiFont::text_width(const QString& text) const
{
    return metrics_.horizontalAdvance(text) * x_scale_;
}

bool text_reads_right_to_left(const QString& text, bool right_to_left_mode)
{
    bool has_left_to_right = false;
    bool has_right_to_left = false;
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        has_right_to_left = has_right_to_left || direction == QChar::DirR || direction == QChar::DirAL;
        has_left_to_right = has_left_to_right || direction == QChar::DirL;
    }
    // The flags differ only when letters of a single direction were found; digits and punctuation
    // set neither.
    if (has_left_to_right != has_right_to_left)
        return has_right_to_left;
    return right_to_left_mode;
}

bool glyphs_drawn_from_outlines(const QFont& font, const QTransform& transform)
{
    const double size = font.pixelSize() * std::sqrt(std::abs(transform.determinant()));
    return size >= max_cached_glyph_pixels;
}

QTransform text_transform(const GdiFont& font)
{
    QTransform transform;
    // Qt turns clockwise for positive angles while the escapement runs counter-clockwise, hence
    // the minus. Rotating before scaling makes the scale act along the text's own baseline,
    // whatever the angle.
    transform.rotate(-font.angle_degrees());
    transform.scale(font.x_scale(), 1);
    return transform;
}

void draw_text_at_origin(QPainter& painter, const QString& text, const GdiFont& font, QColor colour,
                         bool right_to_left)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setLayoutDirection(text_reads_right_to_left(text, right_to_left) ? Qt::RightToLeft
                                                                             : Qt::LeftToRight);
    painter.setPen(colour);
    painter.setFont(font.font());
    painter.setTransform(text_transform(font), true);
    if (glyphs_drawn_from_outlines(font.font(), painter.combinedTransform()))
        clear_sub_pixel_offsets(text, font.font(), painter.device());
    painter.drawText(QPointF(0, font.ascent()), text);
}

}  // namespace tarvelo
