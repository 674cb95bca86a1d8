// Test main of the web pane: the browser engine is prepared as the program
// prepares it, and without a display the tests run offscreen.
#include "web/web_engine.h"

#include <QApplication>
#include <gtest/gtest.h>

// The browser engine deletes some of its own objects through a base class of
// another size, and keeps some blocks to the end of the process; neither
// involves this program's code. Unused in a build without the sanitizers.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0:new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libudev.so\nleak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as ctest does before every run, starts no engine: a
    // library it unloads at exit can leave the leak checker a block it cannot
    // place, which fails the listing and with it the whole run.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tarvelo::prepare_web_engine();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
