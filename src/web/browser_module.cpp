#include "web/browser_module.h"

#include <QLibrary>

namespace tarvelo {

BrowserStarter browser_module(const QString& path)
{
    // Never unloaded: the engine's threads live to the end of the process.
    // Loading twice is harmless, the second finds the library loaded.
    return BrowserStarter{
        [path] { QLibrary(path).load(); },
        [path](QWidget* container, BrowserEngineEvents events) -> StartedBrowser {
            QLibrary module(path);
            const auto start = reinterpret_cast<StartBrowserEngineFunction>(module.resolve(start_browser_engine_symbol));
            if (!start)
                return {nullptr, module.errorString()};
            return {std::unique_ptr<BrowserEngine>(start(container, &events)), {}};
        }};
}

}  // namespace tarvelo
