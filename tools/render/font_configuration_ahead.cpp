#include "tools/render/font_configuration_ahead.h"

#include "tools/render/thread_ahead.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace tarvelo {

FontConfigurationAhead::FontConfigurationAhead()
    : reader_(thread_ahead([this] {
          (void)FcInit();
          application_up_.wait();
          if (started_)
              (void)QFontDatabase::families();
      }))
{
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
