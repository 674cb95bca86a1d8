// From the start of the process to the main window shown on the screen: the
// benchmark starts itself again as the program would be started and takes
// the median over repeated starts, with the web pane as the program has it
// and without one.
#include "bench_timer.h"
#include "mainwindow/article.h"
#include "web/web_engine.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

long long now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The started copy: the program's own start, then the time it was shown at.
int show_window(int argc, char** argv, bool with_web_pane)
{
    if (with_web_pane)
        tarvelo::prepare_web_engine();
    QApplication application(argc, argv);
    tarvelo::AppState app;
    app.program_folder = QDir(QCoreApplication::applicationDirPath() + "/../program").absolutePath();
    tarvelo::Article window(app, tarvelo::cover_routines(),
                            with_web_pane ? tarvelo::make_web_engine_panes : tarvelo::WebPanesMaker());
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    std::printf("%lld\n", now_ns());
    return 0;
}

bool report_startup(const char* program, bool with_web_pane)
{
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        QProcess process;
        const long long started = now_ns();
        process.start(program, {"--show", with_web_pane ? "web" : "plain"});
        process.waitForFinished(10000);
        const long long shown = process.readAllStandardOutput().trimmed().toLongLong();
        if (process.exitCode() != 0 || shown == 0) {
            std::fprintf(stderr, "startup: the window was not shown\n");
            return false;
        }
        times.push_back(static_cast<double>(shown - started) / 1e6);
    }
    std::sort(times.begin(), times.end());
    tarvelo::bench::report(with_web_pane ? "startup_to_window_shown" : "startup_to_window_shown_without_web_pane",
                           times[times.size() / 2], "ms");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "--show")
        return show_window(argc, argv, argc > 2 && std::string_view(argv[2]) == "web");

    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());
    for (const bool with_web_pane : {true, false})
        if (!report_startup(argv[0], with_web_pane))
            return 1;
    return 0;
}
