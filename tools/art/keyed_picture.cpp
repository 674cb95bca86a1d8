#include "keyed_picture.h"

namespace tarvelo {

QImage keyed_picture(const QImage& art)
{
    const QImage source = art.convertToFormat(QImage::Format_ARGB32);
    QImage keyed(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = qAlpha(in[x]) >= 128 ? (in[x] | 0xff000000) : key_rgb;
    }
    return keyed;
}

}  // namespace tarvelo
