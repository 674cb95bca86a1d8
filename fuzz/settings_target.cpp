// A settings file, loaded, read as the program reads it, and saved: what was
// saved must load again.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "export/save_cover_image.h"
#include "model/paths.h"
#include "model/settings.h"

#include <QDir>

namespace tarvelo::fuzz {

int settings_target(const uint8_t* data, size_t size)
{
    const QString workspace = QDir(scratch_folder()).filePath("workspace");
    QDir().mkpath(workspace);
    AppState app;
    app.appdata_dir = workspace;
    input_file("workspace/config.xml", data, size);
    load_settings(app);
    (void)setting_text(app, "interface/lang");
    (void)jpeg_quality_setting(app);
    app.config_doc.child("interface").append_child("lang").text().set("English");
    if (!store_settings(app).ok)
        return 0;
    AppState reread;
    reread.appdata_dir = workspace;
    load_settings(reread);
    require(!reread.config_unreadable, "saved settings load again");
    return 0;
}

}  // namespace tarvelo::fuzz
