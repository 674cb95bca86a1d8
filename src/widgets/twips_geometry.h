#pragma once
// Every window is designed in twips, as the cover is; this is the one place
// where design geometry becomes the pixels of the screen.
#include <QRect>

namespace tarvelo {

// Twips per pixel of the screen the windows are laid out for (96 dpi).
inline constexpr double window_twips_per_pixel = 15;

int pixels(double twips);
double twips(int pixels);
QRect twips_rect(int left, int top, int width, int height);

}  // namespace tarvelo
