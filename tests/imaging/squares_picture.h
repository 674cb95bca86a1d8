#pragma once

#include <QImage>

namespace tarvelo::test {

// Squares of 149 pixels in four colours: a picture framed or decoded off by a
// few pixels shows the wrong colour near their edges.
inline QImage squares(int width, int height)
{
    const QRgb colours[] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 210), qRgb(240, 230, 60)};
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colours[(x / 149 + 2 * (y / 149)) % 4]);
    return picture;
}

}  // namespace tarvelo::test
