// The yardstick of the startup benchmark: a bare Qt program that shows an
// 800 x 600 widget, prints when it is on screen, and ends.
#include "first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    tarvelo::bench::print_time_at_first_frame(window);
    window.show();
    return QApplication::exec();
}
