#include "mainwindow/hit_area.h"

#include "mainwindow/picture_drop.h"
#include "widgets/form_controls.h"
#include "widgets/tag.h"

#include <QDropEvent>
#include <QMouseEvent>

namespace tarvelo {

HitArea::HitArea(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    set_tag(this, {});
    set_control_index(this, index);
    setMouseTracking(true);
    set_raised(false);
    hide();
}

HitArea* HitArea::clone_as(int index) const
{
    auto* element = new HitArea(index, parentWidget());
    element->setObjectName(objectName());
    element->setToolTip(toolTip());
    element->setPalette(palette());
    element->show_background(background_shown());
    if (!pixmap().isNull())
        element->setPixmap(pixmap());
    element->setAlignment(alignment());
    element->setAcceptDrops(acceptDrops());
    return element;
}

void HitArea::set_raised(bool raised)
{
    setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    setLineWidth(2);
}

void HitArea::mouseMoveEvent(QMouseEvent* event)
{
    // Taken here: passed on, the preview below would reset the pointer.
    event->accept();
    emit pointed(index_);
}

void HitArea::mouseReleaseEvent(QMouseEvent* event)
{
    // A button let go outside the area is no click on it.
    if (rect().contains(event->position().toPoint()))
        emit released(index_, event->button());
    QLabel::mouseReleaseEvent(event);
}

// Anything but one picture file is refused, so the pointer says so at once.
void HitArea::dragEnterEvent(QDragEnterEvent* event)
{
    if (dropped_picture_file(event->mimeData()))
        event->acceptProposedAction();
}

void HitArea::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = dropped_picture_file(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    emit picture_dropped(index_, *path);
}

}  // namespace tarvelo
