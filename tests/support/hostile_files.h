#pragma once
// Paths that must not be read whole: a pipe with no writer, a link to an
// endless device, a sparse file just past `limit` bytes, a folder.
#include <QList>
#include <QString>

namespace tarvelo::test {

struct HostileFile {
    const char* kind;
    QString path;
};

// Made in `folder`, each named `name` with the kind as a suffix.
QList<HostileFile> hostile_files(const QString& folder, const QString& name, qint64 limit);

}  // namespace tarvelo::test
