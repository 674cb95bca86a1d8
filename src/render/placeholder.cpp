#include "render/placeholder.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvelo {
namespace {

// The sign's design box; the drawing stretches it to the frame.
constexpr double design_width = 400;
constexpr double design_height = 300;

// A mid grey, so that white headlines and dark ones both read over an empty frame.
const QColor background(0x7b, 0x87, 0x94);
const QColor dashes(0xa3, 0xad, 0xb8);
const QColor outline(0x56, 0x61, 0x6e);
const QColor sun(0xf2, 0xb1, 0x34);
const QColor badge(0x2f, 0x7d, 0xe1);

}  // namespace

void draw_placeholder(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / design_width, box.height() / design_height);
    painter.fillRect(QRectF(0, 0, design_width, design_height), background);

    QPen dashed(dashes, 4);
    dashed.setCapStyle(Qt::FlatCap);
    dashed.setDashPattern({18.0 / 4, 10.0 / 4});  // in pen widths
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(6, 6, 388, 288));

    // A picture with a sun over a hill, and a plus badge: "add a picture".
    painter.translate(200, 150);
    painter.setPen(QPen(outline, 6));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(-70, -50, 140, 100), 10, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(32, -20), 13, 13);
    QPainterPath hills;
    hills.moveTo(-60, 40);
    hills.lineTo(-20, -8);
    hills.lineTo(8, 24);
    hills.lineTo(26, 6);
    hills.lineTo(60, 40);
    hills.closeSubpath();
    painter.fillPath(hills, outline);
    painter.setBrush(badge);
    painter.drawEllipse(QPointF(58, 44), 24, 24);
    painter.fillRect(QRectF(55, 32, 6, 24), Qt::white);
    painter.fillRect(QRectF(46, 41, 24, 6), Qt::white);
    painter.restore();
}

QImage placeholder_picture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    draw_placeholder(painter, QRectF(picture.rect()));
    return picture;
}

}  // namespace tarvelo
