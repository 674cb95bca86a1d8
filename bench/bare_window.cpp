// The yardsticks of the startup benchmark: a bare Qt program that shows an
// 800 x 600 widget, prints when it is on screen, and ends; with --text the
// widget holds one line of text in the window's two scripts, which costs the
// program the system's font configuration and a font.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel(QString::fromUtf8("Choose a template בחר תבנית"), &window);
    tarvelo::bench::print_time_at_first_frame(window);
    window.show();
    return QApplication::exec();
}
