#pragma once
// The size of the screen a window opens on, in the logical pixels the window
// system lays windows out in (a 4K screen at 200 % reads as 1920 x 1080).
// Tests set the size with ScopedScreenSize.
#include <QRect>
#include <QSize>

class QWidget;

namespace tarvelo {

QSize screen_size(const QWidget& window);
// The part of that screen windows may take (panels left out), in the same
// pixels; the whole set size while a test sets one.
QRect screen_area(const QWidget& window);

// Every window reads `size` as its screen for as long as the object lives.
class ScopedScreenSize {
public:
    explicit ScopedScreenSize(QSize size);
    ~ScopedScreenSize();
    ScopedScreenSize(const ScopedScreenSize&) = delete;
    ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

private:
    QSize previous_;
};

}  // namespace tarvelo
