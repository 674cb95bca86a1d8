/*
 * Looks for transparency row by row, stopping at the first row that has some.
 */
#include "imaging/opacity.h"

namespace tarvelo {

bool is_opaque(const QImage& image)
{
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = 0xFFFFFFFFu;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        // One alpha of 128 leaves 255 & 128 = 128.
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
}

}  // namespace tarvelo
