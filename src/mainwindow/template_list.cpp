/*
 * Turns clicks and row-changing keys into `chosen`, and announces presses and moves before the
 * list box handles them.
 */
#include "mainwindow/template_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tarvelo {

TemplateList::TemplateList(QWidget* parent) : QListWidget(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on the shown template chooses it again, which rebuilds the hit areas.
    connect(this, &QListWidget::itemClicked, this, &TemplateList::chosen);
}

void TemplateList::mousePressEvent(QMouseEvent* event)
{
    // Sent first, so a listener called directly still finds the old row current.
    emit mouse_pressed();
    QListWidget::mousePressEvent(event);
}

void TemplateList::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_moved();
    QListWidget::mouseMoveEvent(event);
}

void TemplateList::keyPressEvent(QKeyEvent* event)
{
    // Compared after the base class has moved the row: Up on the first row announces nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentItem() && currentItem()->isSelected())
        emit chosen();
}

}  // namespace tarvelo
