#pragma once
// Artwork drawn finer than the screen holds more pixels than it covers on the
// cover. It names the screen pixels it covers in a text entry, which its PNG
// file keeps, so it is drawn at that size on the screen and sharp on paper.
#include <QImage>
#include <QSize>

namespace tarvelo {

// The text entry, "WIDTHxHEIGHT" in screen pixels.
inline constexpr char artwork_screen_size_key[] = "Tarvelo screen size";

// The size the picture covers in screen pixels: its entry's, or its pixel
// size when it has no entry or one that is not a size within its pixels
// (such a picture would be enlarged past what it holds).
QSize artwork_screen_size(const QImage& picture);
void set_artwork_screen_size(QImage& picture, QSize screen_size);

}  // namespace tarvelo
