/*
 * Pushes the wait cursor and pops it again, so nested objects pair up.
 */
#include "widgets/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tarvelo {

BusyPointer::BusyPointer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace tarvelo
