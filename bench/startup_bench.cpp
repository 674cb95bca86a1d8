// From the start of the process to the main window's first frame on the
// screen: the benchmark starts itself again as the program would be started
// and takes the median over repeated starts, with the web pane as the program
// has it and without one, against a bare Qt window with and without a line
// of text.
#include "bench_timer.h"
#include "program_folder.h"
#include "first_frame.h"
#include "mainwindow/program_window.h"
#include "web/web_engine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using tarvelo::bench::now_ns;

// The started copy: the program's own start, then the time its window was
// on screen.
int show_window(int argc, char** argv, bool with_web_pane, bool watch_stalls)
{
    if (with_web_pane)
        tarvelo::prepare_web_engine();
    QApplication application(argc, argv);
    tarvelo::AppState app;
    app.program_folder = tarvelo::bench::program_folder();
    tarvelo::ProgramWindow window(app, with_web_pane ? tarvelo::web_engine_panes(app.program_folder)
                                                     : tarvelo::WebPanesMaker());
    window.show();
    // Installed last, so it comes first: the window's own work queued
    // behind its first frame follows the clock.
    if (watch_stalls)
        tarvelo::bench::print_longest_stall_after_first_frame(window.article(), 3000);
    else
        tarvelo::bench::print_time_at_first_frame(window.article());
    return QApplication::exec();
}

// The median time from starting `program` to the time it printed, its
// window shown; nothing when it did not show one.
std::optional<double> median_startup_ms(const QString& program, const QStringList& arguments)
{
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        QProcess process;
        const long long started = now_ns();
        process.start(program, arguments);
        process.waitForFinished(10000);
        const long long shown = process.readAllStandardOutput().trimmed().toLongLong();
        if (process.exitCode() != 0 || shown == 0) {
            std::fprintf(stderr, "startup: %s showed no window\n", qPrintable(program));
            return std::nullopt;
        }
        times.push_back(static_cast<double>(shown - started) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median over repeated starts of the longest stall of the window's thread
// in the first seconds after its first frame, the web pane's engine starting.
std::optional<double> median_longest_stall_ms(const QString& program, const QStringList& arguments)
{
    std::vector<double> stalls;
    for (int run = 0; run < 9; ++run) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(20000);
        bool ok = false;
        const double stall = process.readAllStandardOutput().trimmed().toDouble(&ok);
        if (process.exitCode() != 0 || !ok) {
            std::fprintf(stderr, "startup: %s did not report its stalls\n", qPrintable(program));
            return std::nullopt;
        }
        stalls.push_back(stall);
    }
    std::sort(stalls.begin(), stalls.end());
    return stalls[stalls.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "--show")
        return show_window(argc, argv, argc > 2 && std::string_view(argv[2]) == "web",
                           argc > 3 && std::string_view(argv[3]) == "stalls");

    QCoreApplication application(argc, argv);
    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare_window = QCoreApplication::applicationDirPath() + "/bench_bare_window";
    const std::optional<double> bare = median_startup_ms(bare_window, {});
    const std::optional<double> bare_with_text = median_startup_ms(bare_window, {"--text"});
    const std::optional<double> with_web = median_startup_ms(self, {"--show", "web"});
    const std::optional<double> plain = median_startup_ms(self, {"--show", "plain"});
    if (!bare || !bare_with_text || !with_web || !plain)
        return 1;
    tarvelo::bench::report("bare_qt_window_shown", *bare, "ms");
    tarvelo::bench::report("bare_qt_window_with_a_line_of_text_shown", *bare_with_text, "ms");
    tarvelo::bench::report("startup_to_window_shown", *with_web, "ms");
    tarvelo::bench::report("startup_to_window_shown_without_web_pane", *plain, "ms");
    tarvelo::bench::report("startup_ratio_to_bare_qt_window", *with_web / *bare, "");
    tarvelo::bench::report("startup_ratio_to_bare_qt_window_with_text", *with_web / *bare_with_text, "");
    if (const std::optional<double> stall = median_longest_stall_ms(self, {"--show", "web", "stalls"}))
        tarvelo::bench::report("startup_longest_stall", *stall, "ms");
    return 0;
}
