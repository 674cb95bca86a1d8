/*
 * Keeps the settings as an XML document in memory: load_settings fills it, the other functions
 * query or change it, and a change reaches the disk only through store_settings.
 */
#include "model/settings.h"

#include "model/conversions.h"
#include "model/paths.h"

#include <QFileInfo>

namespace tarvelo {

std::string default_settings_text()
{
    return split_tags_into_lines("<interface><jpgcompress>75</jpgcompress><lang>English</lang></interface>");
}

void load_settings(AppState& app)
{
    const QString path = settings_path(app.appdata_dir);
    app.config_unreadable = false;
    if (!load_xml_file(app.config_doc, path, true).ok) {
        // Set only when a file is there but did not load, so that store_settings moves it aside
        // before writing the defaults.
        app.config_unreadable = QFileInfo::exists(path);
        load_xml_string(app.config_doc, default_settings_text(), true);
    }
}

XmlSaveResult store_settings(AppState& app)
{
    const QString path = settings_path(app.appdata_dir);
    if (app.config_unreadable) {
        const XmlSaveResult kept = keep_unreadable_aside(path);
        // If the old file cannot be moved, nothing is written and the flag stays set for the next
        // try.
        if (!kept.ok)
            return kept;
        app.config_unreadable = false;
    }
    return save_xml_file(app.config_doc, path);
}

std::string setting_text(const AppState& app, const char* query)
{
    return app.config_doc.select_node(query).node().child_value();
}

bool news_check_on(const AppState& app)
{
    return to_bool(setting_text(app, "//checknews")).value_or(true);
}

void set_setting_text(AppState& app, const char* element, const std::string& text)
{
    // The name becomes part of an XPath query, so it has to be a plain element name.
    pugi::xml_node node = app.config_doc.select_node((std::string("//") + element).c_str()).node();
    if (!node) {
        pugi::xml_node root = app.config_doc.document_element();
        if (!root)
            root = app.config_doc.append_child("interface");
        node = root.append_child(element);
    }
    node.text().set(text.c_str());
}

}  // namespace tarvelo
