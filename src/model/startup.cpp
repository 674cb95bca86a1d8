/*
 * Fills the application state in a fixed order: the workspace folder comes first because the
 * settings are read from it, and the store path is chosen before the sample is copied there.
 */
#include "model/startup.h"

#include "model/paths.h"
#include "model/sample_store.h"
#include "model/settings.h"

namespace tarvelo {

void start_up(AppState& app)
{
    const QString base = appdata_base();
    app.appdata_dir = workspace_folder(base);
    ensure_workspace_folders(base);
    load_settings(app);
    app.textdata_path = choose_textdata_path(app.program_folder, app.appdata_dir);
    seed_store_from_samples(app.textdata_path, sample_store_path(app.program_folder));
    app.interface_lang = QString::fromStdString(setting_text(app, "interface/lang"));
    app.edition = EditionSettings::load(app.program_folder);
}

}  // namespace tarvelo
