#pragma once
#include <QImage>

namespace tarvelo {

// Every pixel of a picture of 32 bits a pixel fully opaque.
bool is_opaque(const QImage& image);

// A picture of indexed colours (one or eight bits a pixel), all of them opaque.
bool is_opaque_indexed(const QImage& image);

// The picture at 32 bits a pixel: an indexed one converted, any other as it is.
QImage with_32_bit_pixels(const QImage& picture);

}  // namespace tarvelo
