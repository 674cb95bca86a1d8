#pragma once
// The document store: every version ("girsa") of every template the user has
// opened, keyed by template id and object number.
#include "model/app_state.h"

#include <QString>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace tarvelo {

// A template id becomes an element name, so it has to be a valid XML name,
// and (to name a file too) at most this many bytes long.
inline constexpr std::size_t max_template_id_bytes = 255;
bool is_valid_xml_name(std::string_view name);

// Appends `count` elements `name` to parent, each followed by a CR LF text node.
void new_girsa(pugi::xml_node parent, const char* name, int16_t object_num, int16_t count);

std::string store_seed(const std::string& template_id);

struct StoreLoadResult {
    bool ok = true;   // false: the template id cannot keep content, `error` says why
    QString error;
};

// Loads app.textdata_doc from app.textdata_path (an empty path gives the seed)
// and makes sure it holds the template's element with at least one version.
StoreLoadResult load_store(AppState& app, const std::string& template_id);

struct StoreSaveResult {
    bool ok = false;
    QString error;
};

// Writes the whole store over app.textdata_path. A file that had failed to
// load is first renamed aside, so nothing of it is lost.
StoreSaveResult save_store(AppState& app);

// Selections. Version numbers are 1-based, as the user sees them.
pugi::xml_node select_template_entry(const pugi::xml_document& store, const std::string& template_id);
pugi::xml_node select_version(const pugi::xml_document& store, const std::string& template_id, int version);
pugi::xpath_node_set select_versions(const pugi::xml_document& store, const std::string& template_id);
pugi::xpath_node_set select_text_lines(pugi::xml_node version, int object_num);
pugi::xml_node select_picture(pugi::xml_node version, int object_num);
pugi::xml_node select_cotarcolor(pugi::xml_node version);

// Lazy creation while drawing.
void ensure_text_lines(pugi::xml_node version, int16_t object_num, int template_line_count);
// A version line with fewer than two attributes takes over all of the template line's.
void take_over_line_attributes(pugi::xml_node version_line, pugi::xml_node template_line);
pugi::xml_node ensure_picture(pugi::xml_node version, int16_t object_num);
pugi::xml_node ensure_cotarcolor(pugi::xml_node version, int16_t object_num, int32_t default_colour);

}  // namespace tarvelo
