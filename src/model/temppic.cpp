/*
 * Finds, names and places framed pictures in the temppic folders of the program and the workspace.
 * Both the lookup and the choice of a folder to write to try the program's first, and an empty
 * base folder is skipped.
 */
#include "model/temppic.h"

#include "model/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tarvelo {

bool is_bare_picture_name(const QString& name)
{
    // Without a separator only "." and ".." name something outside the folder's files.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains('/') && !name.contains('\\');
}

QString find_temppic_file(const QString& program_folder, const QString& appdata_dir, const QString& name)
{
    if (!is_bare_picture_name(name))
        return {};
    for (const QString& base : {program_folder, appdata_dir}) {
        if (base.isEmpty())
            continue;
        const QString path = QDir(temppic_folder(base)).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool temppic_name_taken(const QString& program_folder, const QString& appdata_dir, const QString& folder,
                        const QString& name)
{
    // A name that cannot be used is reported as taken, so the caller does not write to it.
    if (!is_bare_picture_name(name))
        return true;
    for (const QString& candidate : {folder, program_folder.isEmpty() ? QString() : temppic_folder(program_folder),
                                     appdata_dir.isEmpty() ? QString() : temppic_folder(appdata_dir)}) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo entry(QDir(candidate).filePath(name));
        // exists() follows a link and is false for one that points nowhere, hence the second test.
        if (entry.exists() || entry.isSymLink())
            return true;
    }
    return false;
}

namespace {

// Asked of the folder itself: permission bits say nothing of a read-only
// mount, and root passes every permission check.
bool can_write_into(const QString& folder)
{
    // The folder is created if missing, so asking can leave an empty temppic behind.
    if (!QDir().mkpath(folder))
        return false;
    // The probe file is removed again when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath("probe-XXXXXX"));
    return probe.open();
}

}  // namespace

QString framed_picture_folder(const QString& program_folder, const QString& appdata_dir)
{
    for (const QString& base : {program_folder, appdata_dir}) {
        if (!base.isEmpty() && can_write_into(temppic_folder(base)))
            return temppic_folder(base);
    }
    return {};
}

}  // namespace tarvelo
