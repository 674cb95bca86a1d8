#include "render/large_text_cache.h"

#include <QPainter>
#include <cmath>

namespace tarvelo {
namespace {

// Qt's glyph cache takes glyphs below this many pixels, after the transform.
constexpr double max_cached_glyph_pixels = 64;

}  // namespace

bool LargeTextCache::wanted(const GdiFont& font)
{
    return font.font().pixelSize() * std::sqrt(font.x_scale()) >= max_cached_glyph_pixels;
}

void LargeTextCache::draw(QPainter& painter, QPoint origin, const QString& text, const GdiFont& font, QColor colour,
                          bool right_to_left)
{
    const QString key = text + QChar(0) + font.font().key() + QChar(0) +
                        QString::number(font.x_scale(), 'g', 17) + QChar(0) +
                        QString::number(font.angle_degrees(), 'g', 17) + QChar(0) + QString::number(colour.rgba()) +
                        (right_to_left ? QStringLiteral("r") : QStringLiteral("l"));
    auto entry = entries_.begin();
    while (entry != entries_.end() && entry->key != key)
        ++entry;

    if (entry == entries_.end()) {
        // The cell and the glyphs' ink (italic and overhanging strokes), turned.
        const QFontMetricsF metrics(font.font());
        QRectF local = metrics.boundingRect(text).translated(0, font.ascent());
        local = local.united(QRectF(0, 0, metrics.horizontalAdvance(text), font.cell_height()));
        const QRect bounds = text_transform(font).mapRect(local).toAlignedRect().adjusted(-2, -2, 2, 2);

        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter image_painter(&image);
        image_painter.translate(-bounds.topLeft());
        draw_text_at_origin(image_painter, text, font, colour, right_to_left);
        image_painter.end();

        entries_.push_front(Entry{key, std::move(image), bounds.topLeft()});
        if (entries_.size() > max_entries)
            entries_.pop_back();
    } else {
        entries_.splice(entries_.begin(), entries_, entry);
    }
    painter.drawImage(origin + entries_.front().offset, entries_.front().image);
}

}  // namespace tarvelo
