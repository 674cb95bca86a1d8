#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarvelo {
namespace {

QSize set_size;  // empty: the real screen

}  // namespace

QSize screen_size(const QWidget& window)
{
    if (!set_size.isEmpty())
        return set_size;
    // A window not yet shown is on its parent's screen, or the primary one.
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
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
