#pragma once
// The factors scale_form stretched a window by, kept on the window so that
// positions and font sizes set later in design units land where the scaled
// design puts them.
class QWidget;

namespace tarvelo {

// Windows are designed for this screen.
inline constexpr int design_width = 800;
inline constexpr int design_height = 600;
// Fonts grow with the height, a fifth smaller.
inline constexpr double font_reduction = 0.8;

struct FormScale {
    double rx = 1;
    double ry = 1;
    double font = 1;
};

// The factors of the window `control` is on; 1 while it has not been scaled.
FormScale form_scale(const QWidget& control);
void record_form_scale(QWidget& form, const FormScale& scale);

// Design pixels to the window's pixels, halves to even.
int scaled_pixels(double design_pixels, double factor);

// Design twips to pixels of the window `control` is on, across and down,
// for the places a window works out after it was scaled.
int design_pixels_x(const QWidget& control, double twips);
int design_pixels_y(const QWidget& control, double twips);

}  // namespace tarvelo
