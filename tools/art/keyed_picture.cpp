#include "keyed_picture.h"

#include <QPainter>

namespace tarvelo {

QImage keyed_picture(const QImage& art)
{
    QImage keyed(art.size(), QImage::Format_RGB32);
    keyed.fill(key_rgb);
    QPainter(&keyed).drawImage(0, 0, art);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Between white and the key only red and green change; their sum
            // passes 255 where the pixel is more white than key.
            line[x] = qRed(line[x]) + qGreen(line[x]) >= 255 ? 0xffffffff : key_rgb;
        }
    }
    return keyed;
}

}  // namespace tarvelo
