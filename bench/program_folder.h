#pragma once
// The build tree's program folder, beside the benchmarks' own folder.
#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace tarvelo::bench {

inline QString program_folder()
{
    return QDir(QCoreApplication::applicationDirPath() + "/../program").absolutePath();
}

}  // namespace tarvelo::bench
