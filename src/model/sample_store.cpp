#include "model/sample_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <unistd.h>

namespace tarvelo {

QString sample_store_path(const QString& program_folder)
{
    return QDir(program_folder).filePath("samples/textdata.xml");
}

bool seed_store_from_samples(const QString& store_path, const QString& sample_path)
{
    // A link that points nowhere is something the user made: it is kept too.
    if (QFileInfo::exists(store_path) || QFileInfo(store_path).isSymLink())
        return false;
    QFile sample(sample_path);
    if (!sample.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = sample.readAll();
    if (sample.error() != QFileDevice::NoError)
        return false;

    QTemporaryFile copy(QFileInfo(store_path).absolutePath() + "/textdata.xml.XXXXXX");
    if (!copy.open() || copy.write(content) != content.size() || !copy.flush() || ::fsync(copy.handle()) != 0)
        return false;
    // A hard link fails when the name exists, so a store another start made
    // in the meantime stays as it is.
    return ::link(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(store_path).constData()) == 0;
}

}  // namespace tarvelo
