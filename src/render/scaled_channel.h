#pragma once
// One colour channel of a picture smoothly scaled, without a 32-bit copy of
// an indexed picture's every pixel.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <vector>

namespace tarvelo {

// Channel 0 (red), 1 (green) or 2 (blue) of the picture scaled smoothly to
// `size`, row after row: the values Qt's smooth scaling of its 32-bit pixels
// gives. An indexed picture scaled down both ways is averaged straight from
// its indices, as Qt's area averaging weighs them.
std::vector<uint8_t> scaled_channel(const QImage& picture, QSize size, int channel);

}  // namespace tarvelo
