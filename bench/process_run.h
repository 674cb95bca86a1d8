#pragma once
// A whole process run to its end, timed; a failure is printed.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdio>

namespace tarvelo::bench {

inline double run_ms(const QString& program, const QStringList& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(600000);
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tarvelo::bench
