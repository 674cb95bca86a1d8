#pragma once
// Pictures that the cover tints: white art on the key colour, which the
// masked copy leaves see-through.
#include <QImage>

namespace tarvelo {

// 0xFF0000 in the cover's 0x00BBGGRR order: pure blue.
inline constexpr QRgb key_rgb = 0xff0000ff;

// Lays the art over the key colour and snaps every pixel to white or to the
// key, whichever it is nearer. A soft edge would otherwise be a blend of art
// and key, which the tint turns into a dark fringe.
QImage keyed_picture(const QImage& art);

}  // namespace tarvelo
