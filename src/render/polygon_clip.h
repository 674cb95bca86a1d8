#pragma once
// Shapes reaching far off the paper: the rasteriser's time follows a shape's
// extent, so what lies beyond a margin around the paper is cut away first.
#include <QPolygonF>
#include <QRectF>

namespace tarvelo {

// The polygon cut to `bounds` edge by edge: every point inside `bounds` keeps
// its winding number, so either fill rule fills the same area there; the cut
// runs along the bounds, where an outline stroked on it must not be seen.
QPolygonF clip_polygon(const QPolygonF& polygon, const QRectF& bounds);

}  // namespace tarvelo
