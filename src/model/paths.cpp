/*
 * Builds the program's paths from two roots, the program folder and a per-user base. Most
 * functions only join names; choose_textdata_path also looks at the disk, and
 * ensure_workspace_folders creates folders.
 */
#include "model/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {

QString appdata_base()
{
    const QString appdata = qEnvironmentVariable("appdata");
    // A variable set to nothing counts as unset.
    if (!appdata.isEmpty())
        return QDir::cleanPath(appdata);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString maker_folder(const QString& base)
{
    return base + QDir::separator() + maker_name;
}

QString workspace_folder(const QString& base)
{
    return maker_folder(base) + QDir::separator() + product_name;
}

bool ensure_workspace_folders(const QString& base)
{
    // mkpath also makes a missing XDG data folder, which a new account may lack.
    return QDir().mkpath(workspace_folder(base));
}

QString settings_path(const QString& appdata_dir)
{
    return appdata_dir + QDir::separator() + "config.xml";
}

QString font_index_path(const QString& appdata_dir)
{
    // Without a workspace the path stays empty; joining would name a file in the root folder.
    return appdata_dir.isEmpty() ? QString() : appdata_dir + QDir::separator() + "fontindex.txt";
}

QString choose_textdata_path(const QString& program_folder, const QString& appdata_dir)
{
    const QString shared = program_folder + QDir::separator() + "textdata.xml";
    // A folder called textdata.xml does not count. The workspace path is returned unchecked, so
    // the caller may get one where no file exists yet.
    if (QFileInfo(shared).isFile())
        return shared;
    return appdata_dir + QDir::separator() + "textdata.xml";
}

QString templates_folder(const QString& program_folder)
{
    return program_folder + QDir::separator() + "templates";
}

QString language_folder(const QString& program_folder)
{
    return program_folder + QDir::separator() + "language";
}

QString temppic_folder(const QString& program_folder)
{
    return program_folder + QDir::separator() + "temppic";
}

QString images_folder(const QString& program_folder)
{
    return program_folder + QDir::separator() + "images";
}

}  // namespace tarvelo
