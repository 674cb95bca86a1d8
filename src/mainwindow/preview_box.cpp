#include "mainwindow/preview_box.h"

#include "widgets/tag.h"

#include <QMouseEvent>

namespace tarvelo {

PreviewBox::PreviewBox(QWidget* parent) : PersistentPictureBox(parent->palette().color(QPalette::Window), parent)
{
    set_tag(this, {});
    setMouseTracking(true);
    // Cover coordinates run left to right whatever the window's direction.
    setLayoutDirection(Qt::LeftToRight);
}

void PreviewBox::show_fitted_copy(const QImage& surface, const QRect& at)
{
    clear();
    if (surface.isNull() || at.width() <= 0 || at.height() <= 0)
        return;
    // Scaled beforehand with area averaging: small cover text stays legible.
    paint_picture(surface.scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), at);
}

void PreviewBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_moved();
    PersistentPictureBox::mouseMoveEvent(event);
}

}  // namespace tarvelo
