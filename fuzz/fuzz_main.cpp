// The libFuzzer entry of one target, chosen when building (TARVELO_FUZZ_TARGET).
#include "fuzz/fuzz_targets.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets, for the language target. Never destroyed: libFuzzer ends
    // through exit(), where Qt's clean-up routines would run after the
    // statics they use (the drawing's fonts among them) are gone.
    static const QApplication* const application = new QApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return tarvelo::fuzz::TARVELO_FUZZ_TARGET(data, size);
}
