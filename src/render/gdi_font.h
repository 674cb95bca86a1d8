#pragma once
// A GDI-style font: a character height in pixels and an average character
// width that narrows or widens the natural face. The width is emulated as a
// horizontal scale, so that fitting text by average width behaves linearly.
#include <QFont>
#include <QFontMetricsF>
#include <QColor>
#include <QString>
#include <QTransform>
#include <cstdint>

class QPainter;

namespace tarvelo {

struct GdiFontSpec {
    int32_t height = 0;      // pixels; negative is the character height, 0 the default
    int32_t width = 0;       // average character width in pixels; 0 keeps the face's own
    int32_t escapement = 0;  // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    int charset = 0;  // only the writing system depends on it, and font fallback covers that
    QString face;
};

class GdiFont {
public:
    explicit GdiFont(const GdiFontSpec& spec);

    // The same font with another average character width: only the scale
    // changes, so no face has to be looked up again.
    GdiFont with_width(int32_t width) const;

    const QFont& font() const { return font_; }
    double x_scale() const { return x_scale_; }
    double angle_degrees() const { return angle_degrees_; }

    // Unturned sizes in pixels; widths include the horizontal scale.
    double text_width(const QString& text) const;
    double cell_height() const { return ascent_ + descent_; }
    double ascent() const { return ascent_; }

private:
    QFont font_;
    QFontMetricsF metrics_;
    double natural_average_width_ = 0;
    double x_scale_ = 1;
    double angle_degrees_ = 0;
    double ascent_ = 0;
    double descent_ = 0;
};

// Whether Qt draws the glyphs from their outlines rather than from its glyph
// cache, `transform` taking the font's pixels to the device's.
bool glyphs_drawn_from_outlines(const QFont& font, const QTransform& transform);

// The turn and horizontal scale the font is drawn with.
QTransform text_transform(const GdiFont& font);

// A text whose letters all read one way reads that way whatever the mode,
// so a web address or an English sentence on a Hebrew cover (or a Hebrew
// notice on an English one) keeps its punctuation where it belongs. Mixed
// texts and texts without letters read in the mode's direction.
bool text_reads_right_to_left(const QString& text, bool right_to_left_mode);

// Draws `text` with the top-left of its character cell at the painter's
// origin, in the reading order text_reads_right_to_left gives.
void draw_text_at_origin(QPainter& painter, const QString& text, const GdiFont& font, QColor colour,
                         bool right_to_left);

}  // namespace tarvelo
