// The yardstick of the startup benchmark: a bare Qt program that shows an
// 800 x 600 widget, prints when it was shown, and ends.
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                     std::chrono::steady_clock::now().time_since_epoch())
                                                     .count()));
    return 0;
}
