#include "render/polygon_clip.h"

#include <array>

namespace tarvelo {
namespace {

// One straight side of the bounds: the line x = at (or y = at), keeping the
// points on the greater or the lesser side of it.
struct Side {
    bool on_x;
    double at;
    bool keep_greater;

    bool keeps(QPointF p) const
    {
        const double value = on_x ? p.x() : p.y();
        return keep_greater ? value >= at : value <= at;
    }

    // Where the edge a-b, one end kept and one not, crosses the side.
    QPointF crossing(QPointF a, QPointF b) const
    {
        if (on_x)
            return {at, a.y() + (b.y() - a.y()) * (at - a.x()) / (b.x() - a.x())};
        return {a.x() + (b.x() - a.x()) * (at - a.y()) / (b.y() - a.y()), at};
    }
};

QPolygonF clip_to_side(const QPolygonF& polygon, const Side& side)
{
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF from = polygon[i == 0 ? polygon.size() - 1 : i - 1];
        const QPointF to = polygon[i];
        if (side.keeps(to)) {
            if (!side.keeps(from))
                kept.append(side.crossing(from, to));
            kept.append(to);
        } else if (side.keeps(from)) {
            kept.append(side.crossing(from, to));
        }
    }
    return kept;
}

}  // namespace

QPolygonF clip_polygon(const QPolygonF& polygon, const QRectF& bounds)
{
    const std::array<Side, 4> sides{Side{true, bounds.left(), true}, Side{true, bounds.right(), false},
                                    Side{false, bounds.top(), true}, Side{false, bounds.bottom(), false}};
    QPolygonF cut = polygon;
    for (const Side& side : sides)
        cut = clip_to_side(cut, side);
    return cut;
}

}  // namespace tarvelo
