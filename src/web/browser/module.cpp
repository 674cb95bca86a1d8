// The entry point of the browser module, the one symbol it exports.
#include "web/browser/web_engine_browser.h"

extern "C" Q_DECL_EXPORT tarvelo::BrowserEngine* tarvelo_start_browser_engine(QWidget* container,
                                                                               const tarvelo::BrowserEngineEvents* events)
{
    return new tarvelo::WebEngineBrowser(container, *events);
}
