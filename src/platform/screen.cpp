#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarvelo {
namespace {

QSize set_size;  // empty: the real screen

// A window not yet shown is on its parent's screen, or the primary one.
const QScreen* screen_of(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QSize screen_size(const QWidget& window)
{
    if (!set_size.isEmpty())
        return set_size;
    const QScreen* screen = screen_of(window);
    return screen ? screen->geometry().size() : QSize();
}

QRect screen_area(const QWidget& window)
{
    if (!set_size.isEmpty())
        return QRect(QPoint(0, 0), set_size);
    const QScreen* screen = screen_of(window);
    return screen ? screen->availableGeometry() : QRect();
}

ScopedScreenSize::ScopedScreenSize(QSize size) : previous_(set_size)
{
    set_size = size;
}

ScopedScreenSize::~ScopedScreenSize()
{
    set_size = previous_;
}

}  // namespace tarvelo
