#include "web/web_engine.h"

#include "web/browser_module.h"
#include "web/web_engine_panes.h"

#include <QByteArray>
#include <unistd.h>

namespace tarvelo {

void prepare_web_engine()
{
    // The engine refuses to start as root with its sandbox; any other user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

WebPanesMaker web_engine_panes(const QString& program_folder)
{
    BrowserStarter starter = browser_module(program_folder + "/" + browser_module_path);
    return [starter](QWidget* window) { return std::make_unique<WebEnginePanes>(window, starter); };
}

}  // namespace tarvelo
