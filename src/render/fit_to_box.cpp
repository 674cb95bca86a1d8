/*
 * Scales a surface to the largest size that fits the box, then centres it.
 */
#include "render/fit_to_box.h"

namespace tarvelo {

FittedBox fit_to_box(double box_height, double box_width, const QSizeF& surface_size)
{
    FittedBox fitted;
    // Both widths are divisors below; without a positive one the result stays all zeros.
    if (box_width <= 0 || surface_size.width() <= 0)
        return fitted;
    const double box_ratio = box_height / box_width;
    const double surface_ratio = surface_size.height() / surface_size.width();
    // A surface relatively taller than the box is limited by height: a square surface in a box 100
    // high and 200 wide becomes 100 by 100 at x 50, y 0.
    if (surface_ratio > box_ratio) {
        fitted.h = box_height;
        fitted.w = box_height / surface_ratio;
    } else {
        fitted.w = box_width;
        fitted.h = box_width * surface_ratio;
    }
    fitted.x = (box_width - fitted.w) / 2;
    fitted.y = (box_height - fitted.h) / 2;
    return fitted;
}

}  // namespace tarvelo
