#include "render/gdi_font.h"

#include <QFontMetricsF>
#include <cstdlib>

namespace tarvelo {
namespace {

// What a zero height gives: the size of the system's default text.
constexpr int default_pixel_height = 16;

QFont make_font(const GdiFontSpec& spec)
{
    QFont font;
    font.setFamily(spec.face);
    font.setPixelSize(spec.height == 0 ? default_pixel_height : std::abs(spec.height));
    font.setWeight(spec.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    // GDI prints without kerning; widths then add up word by word.
    font.setKerning(false);
    return font;
}

}  // namespace

GdiFont::GdiFont(const GdiFontSpec& spec) : font_(make_font(spec)), metrics_(font_)
{
    ascent_ = metrics_.ascent();
    descent_ = metrics_.descent();
    const double natural_width = metrics_.averageCharWidth();
    if (spec.width != 0 && natural_width > 0)
        x_scale_ = std::abs(spec.width) / natural_width;
    angle_degrees_ = spec.escapement / 10.0;
}

double GdiFont::text_width(const QString& text) const
{
    return metrics_.horizontalAdvance(text) * x_scale_;
}

}  // namespace tarvelo
