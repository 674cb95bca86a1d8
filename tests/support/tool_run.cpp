#include "support/tool_run.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tarvelo::test {

ToolRun run_tool(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("TARVELO_PROGRAM_DIR") + "/" + name, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << name.toStdString();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace tarvelo::test
