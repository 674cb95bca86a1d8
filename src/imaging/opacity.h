#pragma once
#include <QImage>

namespace tarvelo {

// Every pixel of a picture of 32 bits a pixel fully opaque.
bool is_opaque(const QImage& image);

}  // namespace tarvelo
