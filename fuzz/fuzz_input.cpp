/*
 * Gives the fuzz targets a scratch folder, input files and the program folder, and ends the
 * process when a check fails.
 */
#include "fuzz/fuzz_input.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace tarvelo::fuzz {

QString scratch_folder()
{
    static QTemporaryDir folder;
    return folder.path();
}

QString input_file(const QString& name, const uint8_t* data, size_t size)
{
    // `name` may lead into a subfolder, as in "workspace/config.xml"; that folder must exist
    // already, since QFile creates none.
    const QString path = QDir(scratch_folder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        require(false, "the input can be written to a scratch file");
    return path;
}

void require(bool kept, const char* promise)
{
    if (kept)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    // abort() runs no static destructors, so the scratch folder stays on disk with its files.
    std::abort();
}

QString program_folder()
{
    const QString set = qEnvironmentVariable("TARVELO_PROGRAM_DIR");
    return set.isEmpty() ? QDir(QCoreApplication::applicationDirPath() + "/../program").absolutePath() : set;
}

}  // namespace tarvelo::fuzz
