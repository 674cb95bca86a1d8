/*
 * Finds a spot for a window by trying the four sides of the kept area in turn, with a fallback to
 * a screen edge. `QRect::right()` and `bottom()` name the last pixel inside, hence the + 1
 * throughout.
 */
#include "mainwindow/window_placement.h"

#include <algorithm>

namespace tarvelo {
namespace {

constexpr int gap = 8;

}  // namespace

std::optional<QPoint> place_beside(const QRect& keep_in_sight, const QSize& size, const QRect& screen, QPoint top_left)
{
    // Also keeps the clamps below valid, whose lower bound must not exceed the upper.
    if (size.width() > screen.width() || size.height() > screen.height())
        return std::nullopt;
    const int x = std::clamp(top_left.x(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::clamp(top_left.y(), screen.top(), screen.bottom() + 1 - size.height());
    // With a kept area covering x 100 to 499, this is 508; a window 300 wide then ends at 808 and
    // fits a screen 1000 wide.
    const int right = keep_in_sight.right() + 1 + gap;
    if (right + size.width() <= screen.right() + 1)
        return QPoint(right, y);
    const int left = keep_in_sight.left() - gap - size.width();
    if (left >= screen.left())
        return QPoint(left, y);
    const int below = keep_in_sight.bottom() + 1 + gap;
    if (below + size.height() <= screen.bottom() + 1)
        return QPoint(x, below);
    const int above = keep_in_sight.top() - gap - size.height();
    if (above >= screen.top())
        return QPoint(x, above);
    return std::nullopt;
}

QPoint place_away_from(const QRect& keep_in_sight, const QSize& size, const QRect& screen, int left)
{
    // A window wider than the screen is held at the left edge.
    const int x = std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    if (keep_in_sight.center().y() > screen.center().y())
        return QPoint(x, screen.top());
    return QPoint(x, std::max(screen.top(), screen.bottom() + 1 - size.height()));
}

}  // namespace tarvelo
