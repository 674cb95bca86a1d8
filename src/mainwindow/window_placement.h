#pragma once
// Where a window opened over the main window goes so that it leaves a part
// of the screen in sight.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace tarvelo {

// A place for a window of `size` (its frame included) inside `screen` that
// does not cover `keep_in_sight`: right of it, else left of it (at `top`,
// moved up as far as the screen needs), else below it, else above it (as
// far left as `left`, moved in as the screen needs). Nothing when no side
// has room.
std::optional<QPoint> place_beside(const QRect& keep_in_sight, const QSize& size, const QRect& screen, QPoint top_left);

// Where no side has room: against the screen's top or bottom edge, whichever
// is farther from `keep_in_sight`, as far left as `left` allows.
QPoint place_away_from(const QRect& keep_in_sight, const QSize& size, const QRect& screen, int left);

}  // namespace tarvelo
