#include "model/settings.h"

#include "model/paths.h"

namespace tarvelo {

std::string default_settings_text()
{
    return split_tags_into_lines("<interface><jpgcompress>75</jpgcompress><lang>English</lang></interface>");
}

void load_settings(AppState& app)
{
    if (!load_xml_file(app.config_doc, settings_path(app.appdata_dir), true).ok)
        load_xml_string(app.config_doc, default_settings_text(), true);
}

XmlSaveResult store_settings(const AppState& app)
{
    return save_xml_file(app.config_doc, settings_path(app.appdata_dir));
}

std::string setting_text(const AppState& app, const char* query)
{
    return app.config_doc.select_node(query).node().child_value();
}

}  // namespace tarvelo
