// Test main: a QApplication exists for every test, as fonts, painting and
// widgets need one; without a display it runs offscreen. Windows open on a
// screen of the design size, so they keep their design geometry unless a
// test sets another screen. The user's workspace is a scratch folder of the
// run, so no test reads or writes the real one.
#include "platform/screen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as ctest does before every run, loads no Qt plugin
    // (a library unloaded at exit can leave the leak checker a block it cannot
    // place, and a failed listing stops the whole run).
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir workspace;
    if (qEnvironmentVariableIsEmpty("appdata"))
        qputenv("appdata", workspace.path().toLocal8Bit());
    // The small dictionaries of the test data come before the system's.
    if (qEnvironmentVariableIsEmpty("DICPATH"))
        qputenv("DICPATH", TARVELO_TEST_DATA "/spelling");
    QApplication application(argc, argv);
    const tarvelo::ScopedScreenSize design_screen({800, 600});
    return RUN_ALL_TESTS();
}
