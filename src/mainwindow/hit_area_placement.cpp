/*
 * Turns full-size cover boxes in twips into whole preview pixels, using one scale for both
 * directions and one rounding for areas and cover copy alike.
 */
#include "mainwindow/hit_area_placement.h"

#include "model/conversions.h"

namespace tarvelo {
namespace {

// Halves go to the even pixel, as every conversion to a whole number does.
QRect to_pixel_rect(double x, double y, double w, double h)
{
    const auto px = [](double value) { return static_cast<int>(round_half_even(value)); };
    return QRect(px(x), px(y), px(w), px(h));
}

}  // namespace

double hit_area_scale(const FittedBox& fitted, const QSize& preview, const QSizeF& surface_twips)
{
    // A scale of 0 avoids the division and gives the areas empty rectangles.
    if (surface_twips.width() <= 0 || surface_twips.height() <= 0)
        return 0;
    // The side that fills the preview sets the scale.
    if (fitted.h == preview.height())
        return preview.height() / surface_twips.height();
    return preview.width() / surface_twips.width();
}

QRect place_hit_area(const QRectF& full_box, double r, double x0, double y0)
{
    // A left of 1000 and width of 500, with r 0.1 and x0 20, give left 120 and width 50.
    return to_pixel_rect(x0 + full_box.left() * r, y0 + full_box.top() * r, full_box.width() * r,
                         full_box.height() * r);
}

QRect fitted_copy_rect(const FittedBox& fitted)
{
    return to_pixel_rect(fitted.x, fitted.y, fitted.w, fitted.h);
}

}  // namespace tarvelo
