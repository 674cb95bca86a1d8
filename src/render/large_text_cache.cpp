/*
 * Draws large lines of text by rendering each one once into a transparent image and copying that
 * image onto the surface afterwards. A draw works out which part of the turned, scaled text falls
 * on the surface, looks for an image of exactly that part and renders one through
 * draw_text_at_origin if there is none. Either way the entry ends up at the front of the list,
 * which is where the final copy takes it from.
 */
#include "render/large_text_cache.h"

#include <QPainter>

namespace tarvelo {

// Size after scaling decides: an unstretched 40-pixel font at scale 2 counts as 80 pixels and
// passes the limit of 64.
bool LargeTextCache::wanted(const GdiFont& font, double scale)
{
    return glyphs_drawn_from_outlines(font.font(), text_transform(font) * QTransform::fromScale(scale, scale));
}

void LargeTextCache::draw(QPainter& painter, QPoint origin, const QString& text, const GdiFont& font, QColor colour,
                          bool right_to_left, double scale)
{
    // The cell and the glyphs' ink (italic and overhanging strokes), turned.
    const QFontMetricsF metrics(font.font());
    QRectF local = metrics.boundingRect(text).translated(0, font.ascent());
    local = local.united(QRectF(0, 0, metrics.horizontalAdvance(text), font.cell_height()));
    const QTransform transform = text_transform(font) * QTransform::fromScale(scale, scale);
    const QRect bounds = transform.mapRect(local).toAlignedRect().adjusted(-2, -2, 2, 2);
    // Only the part on the surface is kept: a line in a large font can
    // reach far beyond it.
    const QRect device(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height()));
    // Moves the surface into the text's coordinates: with the origin at (100, 50), the surface
    // starts at (-100, -50).
    const QRect shown = bounds.intersected(device.translated(-origin));
    if (shown.isEmpty())
        return;

    // The visible rectangle is part of the key, so a line shown whole shares one image wherever it
    // stands, while a differently clipped one gets its own.
    const QString key = text + QChar(0) + font.font().key() + QChar(0) +
                        QString::number(font.x_scale(), 'g', 17) + QChar(0) +
                        QString::number(font.angle_degrees(), 'g', 17) + QChar(0) +
                        QString::number(scale, 'g', 17) + QChar(0) + QString::number(colour.rgba()) +
                        (right_to_left ? QStringLiteral("r") : QStringLiteral("l")) + QChar(0) +
                        QStringLiteral("%1 %2 %3 %4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height());
    auto entry = entries_.begin();
    while (entry != entries_.end() && entry->key != key)
        ++entry;

    if (entry == entries_.end()) {
        QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter image_painter(&image);
        // Translating before scaling keeps the shift in device pixels, the unit of shown.
        image_painter.translate(-shown.topLeft());
        image_painter.scale(scale, scale);
        draw_text_at_origin(image_painter, text, font, colour, right_to_left);
        image_painter.end();

        bytes_ += image.sizeInBytes();
        entries_.push_front(Entry{key, std::move(image), shown.topLeft()});
        // The newest entry stays even if it alone exceeds max_bytes, because it is about to be
        // drawn.
        while (entries_.size() > 1 && (entries_.size() > max_entries || bytes_ > max_bytes)) {
            bytes_ -= entries_.back().image.sizeInBytes();
            entries_.pop_back();
        }
    } else {
        entries_.splice(entries_.begin(), entries_, entry);
    }
    painter.drawImage(origin + entries_.front().offset, entries_.front().image);
}

}  // namespace tarvelo
