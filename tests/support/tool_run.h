#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace tarvelo::test {

struct ToolRun {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs one of the build's command-line tools from its program folder.
ToolRun run_tool(const QString& name, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace tarvelo::test
