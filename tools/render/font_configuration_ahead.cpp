#include "tools/render/font_configuration_ahead.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace tarvelo {
namespace {

// A new thread is queued on the processor of the thread that made it and may
// wait there for milliseconds, until its maker is preempted; allowed only
// the other processors, it starts on an idle one at once.
void move_to_other_processors(std::jthread& thread)
{
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) != 0)
        return;
    const int here = sched_getcpu();
    if (here < 0 || CPU_COUNT(&others) < 2)
        return;
    CPU_CLR(here, &others);
    (void)pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
}

}  // namespace

FontConfigurationAhead::FontConfigurationAhead()
    : reader_([this] {
          (void)FcInit();
          application_up_.wait();
          if (started_)
              (void)QFontDatabase::families();
      })
{
    move_to_other_processors(reader_);
}

FontConfigurationAhead::~FontConfigurationAhead()
{
    if (!started_)
        application_up_.count_down();
    reader_.join();
}

void FontConfigurationAhead::application_started()
{
    started_ = true;
    application_up_.count_down();
}

}  // namespace tarvelo

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps parts of its configuration where the leak checker cannot
// follow them; Qt frees them with its font database, which a run that stops
// early (a wrong option) never makes.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// The tool prints nothing on success, not even the suppressions it used.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
