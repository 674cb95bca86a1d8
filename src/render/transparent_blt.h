#pragma once
// The masked copy every keyed picture of a cover is drawn with.
#include <QImage>
#include <cstdint>

namespace tarvelo {

// Pixels of exactly this colour (blue, 0x00BBGGRR) are see-through.
inline constexpr int32_t key_colour = 0xFF0000;

// Copies bitmap onto target with its top-left corner at pixel (x, y): pixels
// of the key colour leave the target as it was, every other pixel is drawn
// as its colour AND the tint.
void TransparentBlt(QImage& target, const QImage& bitmap, int32_t x, int32_t y, int32_t tint);

// The same copy as a picture of its own, scaled smoothly to `size`, for
// targets that are not an image (a page) or that draw it scaled: the key
// colour becomes fully transparent, every other pixel is its colour AND the
// tint, opaque. The key is taken out at the bitmap's own pixels, so no key
// colour blends into the art when it is scaled; with `hard_edge` each
// scaled pixel is opaque or see-through, as the key covered less or more
// than half of it, as the copy pixel for pixel is.
QImage masked_picture(const QImage& bitmap, int32_t tint, QSize size, bool hard_edge);

}  // namespace tarvelo
