// From the start of the process to the main window shown on the screen: the
// benchmark starts itself again as the program would be started and takes
// the median over repeated starts.
#include "bench_timer.h"
#include "mainwindow/article.h"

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
int show_window(int argc, char** argv)
{
    QApplication application(argc, argv);
    tarvelo::AppState app;
    app.program_folder = QDir(QCoreApplication::applicationDirPath() + "/../program").absolutePath();
    tarvelo::Article window(app);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    std::printf("%lld\n", now_ns());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "--show")
        return show_window(argc, argv);

    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        QProcess process;
        const long long started = now_ns();
        process.start(argv[0], {"--show"});
        process.waitForFinished(10000);
        const long long shown = process.readAllStandardOutput().trimmed().toLongLong();
        if (process.exitCode() != 0 || shown == 0) {
            std::fprintf(stderr, "startup: the window was not shown\n");
            return 1;
        }
        times.push_back(static_cast<double>(shown - started) / 1e6);
    }
    std::sort(times.begin(), times.end());
    tarvelo::bench::report("startup_to_window_shown", times[times.size() / 2], "ms");
    return 0;
}
