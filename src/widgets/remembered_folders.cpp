/*
 * Reads and stores the dialogs' last folders and choices as settings elements held in app.
 * choose_photo ties the two halves together: remembered_folder picks where the dialog opens, and
 * remember_settings stores the chosen file's folder for the next call.
 */
#include "widgets/remembered_folders.h"

#include "model/settings.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {

QString remembered_setting(const AppState& app, const char* element)
{
    return QString::fromStdString(setting_text(app, (std::string("//") + element).c_str()));
}

QString remembered_folder(const AppState& app, const char* setting)
{
    const QString remembered = remembered_setting(app, setting);
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

void remember_settings(AppState& app, const std::vector<std::pair<const char*, QString>>& settings)
{
    for (const auto& [element, text] : settings)
        set_setting_text(app, element, text.toStdString());
    // The elements are already set in app by now, so without a data folder only the file write is
    // skipped.
    if (app.appdata_dir.isEmpty())
        return;
    const XmlSaveResult stored = store_settings(app);
    if (!stored.ok)
        qWarning("The settings file cannot be written: %s", qPrintable(stored.error));
}

std::optional<QString> choose_photo(QWidget* parent, AppState& app, const QString& filter)
{
    const std::optional<QString> path = dialogs().open_file(parent, filter, remembered_folder(app, photo_folder_setting));
    // Without a chosen path the remembered folder stays as it was.
    if (path)
        remember_settings(app, {{photo_folder_setting, QFileInfo(*path).absolutePath()}});
    return path;
}

}  // namespace tarvelo
