#pragma once
// The placeholder of an empty picture frame: a sign drawn as shapes at the
// size it is shown, so it is as sharp on paper as on screen and costs no
// decoding or scaling.
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace tarvelo {

// The sign stretched over `box`, in the painter's coordinates.
void draw_placeholder(QPainter& painter, const QRectF& box);

// A picture of `size` pixels showing the sign, for a frame that is turned.
QImage placeholder_picture(QSize size);

}  // namespace tarvelo
