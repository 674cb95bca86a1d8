/*
 * Draws the toolbar pictures in code instead of loading image files. piclist_icon picks the
 * drawing by key and scales a fixed grid to the requested side, and paint_lines supplies the three
 * alignment pictures.
 */
#include "texteditor/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>

namespace tarvelo {
namespace {

constexpr int icon_size = 20;

// Four text lines, each as long as `lengths` says, placed as `align` places them.
void paint_lines(QPainter& painter, Qt::Alignment align)
{
    const int lengths[] = {16, 10, 16, 10};
    for (int row = 0; row < 4; ++row) {
        const int length = lengths[row];
        // On the grid of 20 a line of 10 starts at 2 when left, 8 when right and 5 when centred.
        // The full lines of 16 start at 2 in each case.
        const int left = align == Qt::AlignLeft ? 2 : align == Qt::AlignRight ? icon_size - 2 - length
                                                                              : (icon_size - length) / 2;
        painter.fillRect(left, 3 + row * 4, length, 2, Qt::black);
    }
}

}  // namespace

QIcon piclist_icon(const QString& key, int side)
{
    // Starts transparent, so a key that matches no branch gives an empty picture of the right
    // size.
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a grid of icon_size and scaled to the side asked for.
    painter.scale(static_cast<double>(side) / icon_size, static_cast<double>(side) / icon_size);
    if (key == u"font") {
        QFont font(QStringLiteral("Liberation Serif"));
        // The size is in grid units: at side 40 the scale is 2 and the letter is drawn at 34
        // pixels.
        font.setPixelSize(17);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, icon_size, icon_size), Qt::AlignCenter, QStringLiteral("A"));
    } else if (key == u"color") {
        const QColor colours[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(240, 200, 0)};
        // i % 2 picks the column and i / 2 the row, so the fourth colour starts at (10, 10).
        for (int i = 0; i < 4; ++i)
            painter.fillRect(2 + (i % 2) * 8, 2 + (i / 2) * 8, 8, 8, colours[i]);
        painter.setPen(Qt::black);
        painter.drawRect(2, 2, 16, 16);
    } else if (key == u"left") {
        paint_lines(painter, Qt::AlignLeft);
    } else if (key == u"center") {
        paint_lines(painter, Qt::AlignHCenter);
    } else if (key == u"right") {
        paint_lines(painter, Qt::AlignRight);
    }
    return QIcon(picture);
}

}  // namespace tarvelo
