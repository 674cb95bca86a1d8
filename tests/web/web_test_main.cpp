// Test main of the web pane: the browser engine is prepared as the program
// prepares it, and without a display the tests run offscreen.
#include "web/web_engine.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tarvelo::prepare_web_engine();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
