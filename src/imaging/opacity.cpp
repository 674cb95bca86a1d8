/*
 * Judges opacity from the pixels at 32 bits, or from the colour table alone when indexed, and
 * converts indexed pictures to 32 bits.
 */
#include "imaging/opacity.h"

#include <algorithm>

namespace tarvelo {

bool is_opaque(const QImage& image)
{
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // ANDed over a row, alpha stays 255 only if each pixel has it: 0xFF with 0x80 leaves 0x80.
        QRgb all = 0xFFFFFFFFu;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
}

bool is_opaque_indexed(const QImage& image)
{
    if (image.format() != QImage::Format_Mono && image.format() != QImage::Format_MonoLSB &&
        image.format() != QImage::Format_Indexed8)
        return false;
    const QList<QRgb> colours = image.colorTable();
    // An empty table is refused first, as all_of holds for no colours.
    return !colours.isEmpty() &&
           std::all_of(colours.begin(), colours.end(), [](QRgb colour) { return qAlpha(colour) == 255; });
}

QImage with_32_bit_pixels(const QImage& picture)
{
    return picture.colorCount() > 0 ? picture.convertToFormat(QImage::Format_RGB32) : picture;
}

}  // namespace tarvelo
