#include "mainwindow/preview_box.h"

#include "mainwindow/tag.h"

#include <QPainter>

namespace tarvelo {

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent)
{
    set_tag(this, {});
    setMouseTracking(true);
    // Cover coordinates run left to right whatever the window's direction.
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
}

void PreviewBox::show_fitted_copy(const QImage& surface, const QRect& at)
{
    if (surface.isNull() || at.width() <= 0 || at.height() <= 0) {
        clear_picture();
        return;
    }
    picture_ = surface.scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    position_ = at.topLeft();
    update();
}

void PreviewBox::clear_picture()
{
    picture_ = QImage();
    update();
}

void PreviewBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(position_, picture_);
}

void PreviewBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_moved();
    QWidget::mouseMoveEvent(event);
}

}  // namespace tarvelo
