#pragma once
// Where the fitted copy of the cover goes in the preview, and where the hit
// areas, built at full-size cover positions in twips, go over it.
#include "render/fit_to_box.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace tarvelo {

// Preview units per twip. `fitted` is fit_to_box of the preview for the surface.
double hit_area_scale(const FittedBox& fitted, const QSize& preview, const QSizeF& surface_twips);

// The full-size box moved to x0 + left * r, y0 + top * r and sized by r.
QRect place_hit_area(const QRectF& full_box, double r, double x0, double y0);

// The fitted copy's rectangle in whole pixels, rounded as the hit areas are.
QRect fitted_copy_rect(const FittedBox& fitted);

}  // namespace tarvelo
