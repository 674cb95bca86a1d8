#include "web/web_engine.h"

#include "web/web_engine_panes.h"

#include <QCoreApplication>
#include <unistd.h>

namespace tarvelo {

void prepare_web_engine()
{
    // The engine refuses to start as root with its sandbox; any other user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

std::unique_ptr<WebPanes> make_web_engine_panes(QWidget* window)
{
    return std::make_unique<WebEnginePanes>(window);
}

}  // namespace tarvelo
