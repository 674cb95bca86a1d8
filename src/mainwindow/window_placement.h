#pragma once
// Where a window opened over the main window goes so that it leaves a part
// of the screen in sight.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace tarvelo {

// A place for a window of `size` (its frame included) inside `screen` that
// does not cover `keep_in_sight`: right of it, else left of it, at `top`
// moved up as far as the screen needs. Nothing when neither side has room.
std::optional<QPoint> place_beside(const QRect& keep_in_sight, const QSize& size, const QRect& screen, int top);

}  // namespace tarvelo
