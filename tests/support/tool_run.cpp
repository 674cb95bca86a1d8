/*
 * Runs a program as a separate process and hands back its exit code and both output streams.
 */
#include "support/tool_run.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tarvelo::test {

ToolRun run_program(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Two minutes at most; a process still running then is killed when the QProcess is destroyed.
    const bool finished = process.waitForFinished(120000);
    EXPECT_TRUE(finished) << program.toStdString();
    const bool ended_normally = finished && process.exitStatus() == QProcess::NormalExit;
    return {ended_normally ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

// The folder comes from the test's own environment, not from the one passed for the tool.
ToolRun run_tool(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment)
{
    return run_program(qEnvironmentVariable("TARVELO_PROGRAM_DIR") + "/" + name, arguments, environment);
}

}  // namespace tarvelo::test
