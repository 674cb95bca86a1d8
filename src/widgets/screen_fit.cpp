/*
 * Measures the frame around a window and uses it to limit the window's size and position to its
 * screen area. room_on_screen and keep_on_screen both take their margins from frame_margins, so
 * size and place allow for the same frame.
 */
#include "widgets/screen_fit.h"

#include "platform/screen.h"

#include <QWidget>
#include <algorithm>

namespace tarvelo {
namespace {

QMargins margins_of(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The first place along one axis where a span of `length` starting at
// `start` lies within [low, high), or `low` when it cannot.
int clamped(int start, int length, int low, int high)
{
    // For a length of 300 from 900 in [0, 1000), min gives 700 and the span ends at 1000. For a
    // length of 1200 min gives -200, and the outer max lifts it to 0.
    return std::max(low, std::min(start, high - length));
}

}  // namespace

QMargins frame_margins(const QWidget& window)
{
    const QMargins own = margins_of(window);
    if (window.isVisible() && !own.isNull())
        return own;
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return margins_of(*owner);
    return own;
}

QSize room_on_screen(const QWidget& window)
{
    const QRect area = screen_area(window);
    const QMargins frame = frame_margins(window);
    return {std::max(0, area.width() - frame.left() - frame.right()),
            std::max(0, area.height() - frame.top() - frame.bottom())};
}

void keep_on_screen(QWidget& window)
{
    const QRect area = screen_area(window);
    if (area.isEmpty())
        return;
    const QMargins frame = frame_margins(window);
    const QRect outer = window.geometry().marginsAdded(frame);
    const int left = clamped(outer.left(), outer.width(), area.left(), area.left() + area.width());
    const int top = clamped(outer.top(), outer.height(), area.top(), area.top() + area.height());
    // The shift is added to pos() rather than moving to left and top, because outer may rest on
    // the owner's margins.
    if (left != outer.left() || top != outer.top())
        window.move(window.pos() + QPoint(left - outer.left(), top - outer.top()));
}

}  // namespace tarvelo
