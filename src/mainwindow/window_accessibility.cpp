/*
 * Installs an accessibility factory that answers for the main window's class and returns null for
 * others, which leaves those to Qt's remaining factories.
 */
#include "mainwindow/window_accessibility.h"

#include "mainwindow/article.h"

#include <QAccessibleWidget>

namespace tarvelo {
namespace {

QAccessibleInterface* main_window_interface(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String(Article::staticMetaObject.className()))
        return nullptr;
    // A window's name is its title.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void report_main_window_as_frame()
{
    // Initialising the static runs the installation on the first call; later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(main_window_interface);
        return true;
    }();
    (void)installed;
}

}  // namespace tarvelo
