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

struct Start {
    QString program;
    QStringList arguments;
};

// The time from starting a program to the time it printed, its window shown;
// nothing when it did not show one.
std::optional<double> startup_ms(const Start& start)
{
    QProcess process;
    const long long started = now_ns();
    process.start(start.program, start.arguments);
    process.waitForFinished(10000);
    const long long shown = process.readAllStandardOutput().trimmed().toLongLong();
    if (process.exitCode() != 0 || shown == 0) {
        std::fprintf(stderr, "startup: %s showed no window\n", qPrintable(start.program));
        return std::nullopt;
    }
    return static_cast<double>(shown - started) / 1e6;
}

// The median start of each program over repeated runs, the programs started
// in turn in every run, so a change in the machine's load falls on all of
// them alike rather than on the one measured then.
std::optional<std::vector<double>> median_startups_ms(const std::vector<Start>& starts)
{
    std::vector<std::vector<double>> times(starts.size());
    for (int run = 0; run < 21; ++run) {
        for (size_t index = 0; index < starts.size(); ++index) {
            const std::optional<double> time = startup_ms(starts[index]);
            if (!time)
                return std::nullopt;
            times[index].push_back(*time);
        }
    }
    std::vector<double> medians;
    for (const std::vector<double>& program_times : times)
        medians.push_back(tarvelo::bench::median(program_times));
    return medians;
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
    const std::optional<std::vector<double>> medians = median_startups_ms(
        {{bare_window, {}}, {bare_window, {"--text"}}, {self, {"--show", "web"}}, {self, {"--show", "plain"}}});
    if (!medians)
        return 1;
    const double bare = (*medians)[0];
    const double bare_with_text = (*medians)[1];
    const double with_web = (*medians)[2];
    const double plain = (*medians)[3];
    tarvelo::bench::report("bare_qt_window_shown", bare, "ms");
    tarvelo::bench::report("bare_qt_window_with_a_line_of_text_shown", bare_with_text, "ms");
    tarvelo::bench::report("startup_to_window_shown", with_web, "ms");
    tarvelo::bench::report("startup_to_window_shown_without_web_pane", plain, "ms");
    tarvelo::bench::report("startup_ratio_to_bare_qt_window", with_web / bare, "");
    tarvelo::bench::report("startup_ratio_to_bare_qt_window_with_text", with_web / bare_with_text, "");
    if (const std::optional<double> stall = median_longest_stall_ms(self, {"--show", "web", "stalls"}))
        tarvelo::bench::report("startup_longest_stall", *stall, "ms");
    return 0;
}
