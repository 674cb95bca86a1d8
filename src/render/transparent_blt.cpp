#include "render/transparent_blt.h"

#include "imaging/colour.h"

namespace tarvelo {

void TransparentBlt(QImage& target, const QImage& bitmap, int32_t x, int32_t y, int32_t tint)
{
    if (target.isNull() || bitmap.isNull())
        return;
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
        target.convertTo(QImage::Format_RGB32);
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const QRgb key = colour_from_value(key_colour).rgb() & 0x00FFFFFFu;
    const QRgb tint_mask = colour_from_value(tint).rgb() | 0xFF000000u;

    const QRect area = QRect(x, y, source.width(), source.height()).intersected(target.rect());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(row));
        for (int column = area.left(); column <= area.right(); ++column) {
            const QRgb pixel = from[column - x] & 0x00FFFFFFu;
            if (pixel != key)
                to[column] = (pixel | 0xFF000000u) & tint_mask;
        }
    }
}

namespace {

// Each pixel of `source` (32 bits, opaque) into `masked` of its size: the key
// becomes `see_through`, every other pixel its colour AND the tint, opaque.
void mask_pixels(const QImage& source, QImage& masked, QRgb tint_mask, QRgb see_through)
{
    const QRgb key = colour_from_value(key_colour).rgb() & 0x00FFFFFFu;
    for (int row = 0; row < masked.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(masked.scanLine(row));
        for (int column = 0; column < masked.width(); ++column) {
            const QRgb pixel = from[column] & 0x00FFFFFFu;
            to[column] = pixel == key ? see_through : (pixel | 0xFF000000u) & tint_mask;
        }
    }
}

}  // namespace

QImage masked_picture(const QImage& bitmap, int32_t tint, QSize size, bool hard_edge)
{
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const QRgb tint_mask = colour_from_value(tint).rgb() | 0xFF000000u;
    // See-through pixels carry the tint's colour: a PDF viewer smooths the
    // colours and the transparency of a picture apart, so the colour under
    // the transparency shows as a fringe round the art, which is mostly the
    // tint itself (white art on the key).
    const QRgb see_through = tint_mask & 0x00FFFFFFu;
    if (size == source.size()) {
        QImage masked(source.size(), QImage::Format_ARGB32);
        mask_pixels(source, masked, tint_mask, see_through);
        return masked;
    }
    // Premultiplied, the key of no colour, so Qt scales the copy without
    // first converting its every pixel.
    QImage masked(source.size(), QImage::Format_ARGB32_Premultiplied);
    mask_pixels(source, masked, tint_mask, 0);
    QImage scaled =
        masked.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < scaled.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(row));
        for (int column = 0; column < scaled.width(); ++column) {
            const int alpha = qAlpha(line[column]);
            if (alpha == 0 || (hard_edge && alpha < 128))
                line[column] = see_through;
            else if (hard_edge)
                line[column] |= 0xFF000000u;
        }
    }
    return scaled;
}

}  // namespace tarvelo
