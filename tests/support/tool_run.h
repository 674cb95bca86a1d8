#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace tarvelo::test {

struct ToolRun {
    int exit_code = -1;  // -1 when the process crashed or did not finish
    QByteArray out;
    QByteArray err;
};

// Runs any program to its end.
ToolRun run_program(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Runs one of the build's command-line tools from its program folder.
ToolRun run_tool(const QString& name, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace tarvelo::test
