#include "model/temppic.h"

#include "model/paths.h"

#include <QDir>
#include <QFileInfo>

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

}  // namespace tarvelo
