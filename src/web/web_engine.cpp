#include "web/web_engine.h"

#include "web/browser_module.h"
#include "web/web_engine_panes.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <unistd.h>

namespace tarvelo {

void prepare_web_engine()
{
    const bool debugging = qgetenv("TARVELO_DEBUG") == "1";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The engine refuses to start as root with its sandbox; any other user
    // keeps it. A switch, not the engine's variable, which it announces.
    if (geteuid() == 0)
        flags += " --no-sandbox";
    // The engine's log, its report of how it started and the pages' console
    // messages are for whoever debugs them, not for every start. Rules of
    // the user's own (QT_LOGGING_RULES) still come first.
    if (!debugging) {
        flags += " --log-level=3";
        QLoggingCategory::setFilterRules(QStringLiteral("js=false\nqt.webenginecontext=false"));
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // On Linux the engine keeps the pages' text from screen readers unless
    // asked; the start and help pages are meant to be read.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

WebPanesMaker web_engine_panes(const QString& program_folder)
{
    BrowserStarter starter = browser_module(program_folder + "/" + browser_module_path);
    return [starter](QWidget* window) { return std::make_unique<WebEnginePanes>(window, starter); };
}

}  // namespace tarvelo
