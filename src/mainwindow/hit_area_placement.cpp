#include "mainwindow/hit_area_placement.h"

#include <cmath>

namespace tarvelo {

double hit_area_scale(const FittedBox& fitted, const QSize& preview, const QSizeF& surface_twips)
{
    if (surface_twips.width() <= 0 || surface_twips.height() <= 0)
        return 0;
    if (fitted.h == preview.height())
        return preview.height() / surface_twips.height();
    return preview.width() / surface_twips.width();
}

QRect place_hit_area(const QRectF& full_box, double r, double x0, double y0)
{
    const auto px = [](double value) { return static_cast<int>(std::lround(value)); };
    return QRect(px(x0 + full_box.left() * r), px(y0 + full_box.top() * r), px(full_box.width() * r),
                 px(full_box.height() * r));
}

}  // namespace tarvelo
