// Every installed command answers --help and names the program's version,
// with no display: the manual pages are made from these answers.
#include "model/config.h"
#include "support/tool_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using tarvelo::test::run_tool;
using tarvelo::test::ToolRun;

namespace {

QProcessEnvironment without_display()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    return environment;
}

}  // namespace

TEST(CommandLine, EveryCommandAnswersHelpAndItsVersion)
{
    const QByteArray version = QByteArray(" (") + tarvelo::config::edition + ") " + tarvelo::config::version + "\n";
    for (const char* command : {"tarvelo", "tarvelo-render", "tarvelo-picdb"}) {
        const ToolRun help = run_tool(command, {"--help"}, without_display());
        EXPECT_EQ(help.exit_code, 0) << command << help.err.constData();
        EXPECT_TRUE(help.out.startsWith("Usage: ")) << command << help.out.constData();
        EXPECT_TRUE(help.out.contains("--program-version")) << command;

        const ToolRun printed = run_tool(command, {"--program-version"}, without_display());
        EXPECT_EQ(printed.exit_code, 0) << command << printed.err.constData();
        EXPECT_EQ(printed.out, command + version);
    }
    // Where --version is free it means the same.
    for (const char* command : {"tarvelo", "tarvelo-picdb"})
        EXPECT_EQ(run_tool(command, {"--version"}, without_display()).out, command + version) << command;
}

TEST(CommandLine, RenderToolKeepsVersionForTheContentVersion)
{
    const ToolRun run = run_tool("tarvelo-render", {"--version"}, without_display());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("--version")) << run.err.constData();
}

TEST(CommandLine, ProgramRefusesArgumentsItDoesNotKnow)
{
    QProcessEnvironment environment = without_display();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* argument : {"--bogus", "cover.xml"}) {
        const ToolRun run = run_tool("tarvelo", {argument}, environment);
        EXPECT_EQ(run.exit_code, 1) << argument;
        EXPECT_TRUE(run.err.contains(QByteArray(argument).replace("--", ""))) << run.err.constData();
    }
}

// A display of its own for as long as it lives; Xvfb picks a free number
// and says which.
class OwnDisplay {
public:
    OwnDisplay()
    {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (server_.waitForStarted() && server_.waitForReadyRead(20000))
            name_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
    }
    ~OwnDisplay()
    {
        server_.terminate();
        server_.waitForFinished();
    }
    QString name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

namespace {

// Whether the browser engine has started a process of its own under `program`.
bool runs_engine_process(qint64 program)
{
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state parent ..."; the name may hold spaces.
        const QByteArray line = stat.readAll();
        const qsizetype name_end = line.lastIndexOf(')');
        const QList<QByteArray> after_name = line.mid(name_end + 2).split(' ');
        if (line.contains("(QtWebEngineProc") && after_name.size() > 1 && after_name[1].toLongLong() == program)
            return true;
    }
    return false;
}

struct EndedRun {
    bool ran_until_ended = false;  // neither failed to start nor ended by itself
    QByteArray err;
};

// Runs the program until `enough` holds of it and its terminal output (at
// most two minutes, as a loaded machine starts the engine slowly), then ends it.
EndedRun run_program_until(const QProcessEnvironment& environment,
                           const std::function<bool(qint64 pid, const QByteArray& err)>& enough)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("TARVELO_PROGRAM_DIR") + "/tarvelo", QStringList());
    EndedRun run;
    if (!process.waitForStarted())
        return run;
    QByteArray err;
    QElapsedTimer waited;
    waited.start();
    while (process.state() == QProcess::Running && !enough(process.processId(), err) && waited.elapsed() < 120000) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    run.ran_until_ended = process.state() == QProcess::Running;
    process.terminate();
    process.waitForFinished();
    run.err = err + process.readAllStandardError();
    return run;
}

}  // namespace

// The program runs on a display of its own until the browser engine has
// started and had a few seconds to load the start page, and is then ended.
TEST(CommandLine, ProgramWritesNothingToTheTerminalUnlessDebugging)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const OwnDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    QProcessEnvironment environment = without_display();
    environment.insert("DISPLAY", display.name());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("appdata", home.path());
    environment.remove("QT_LOGGING_RULES");
    QElapsedTimer engine_seen;
    const EndedRun quiet = run_program_until(environment, [&](qint64 pid, const QByteArray&) {
        if (!engine_seen.isValid() && runs_engine_process(pid))
            engine_seen.start();
        return engine_seen.isValid() && engine_seen.elapsed() > 3000;
    });
    EXPECT_TRUE(quiet.ran_until_ended);
    EXPECT_TRUE(engine_seen.isValid());
    EXPECT_EQ(quiet.err, QByteArray());

    environment.insert("TARVELO_DEBUG", "1");
    const EndedRun debugging = run_program_until(
        environment, [](qint64, const QByteArray& err) { return err.contains("qt.webenginecontext"); });
    EXPECT_TRUE(debugging.err.contains("qt.webenginecontext")) << debugging.err.constData();
}
