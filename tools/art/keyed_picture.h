#pragma once
// Pictures that the cover tints: opaque art on the key colour, which the
// masked copy leaves see-through.
#include <QImage>

namespace tarvelo {

// 0xFF0000 in the cover's 0x00BBGGRR order: pure blue.
inline constexpr QRgb key_rgb = 0xff0000ff;

// Every pixel at least half covered keeps its colour, fully opaque; every
// other pixel becomes exactly the key colour. Soft edges would otherwise be
// blends of art and key, which the tint turns into a dark fringe.
QImage keyed_picture(const QImage& art);

}  // namespace tarvelo
