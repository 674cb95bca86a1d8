#include "mainwindow/window_placement.h"

#include <algorithm>

namespace tarvelo {
namespace {

constexpr int gap = 8;

}  // namespace

std::optional<QPoint> place_beside(const QRect& keep_in_sight, const QSize& size, const QRect& screen, int top)
{
    if (size.height() > screen.height())
        return std::nullopt;
    const int y = std::clamp(top, screen.top(), screen.bottom() + 1 - size.height());
    const int right = keep_in_sight.right() + 1 + gap;
    if (right + size.width() <= screen.right() + 1)
        return QPoint(right, y);
    const int left = keep_in_sight.left() - gap - size.width();
    if (left >= screen.left())
        return QPoint(left, y);
    return std::nullopt;
}

}  // namespace tarvelo
