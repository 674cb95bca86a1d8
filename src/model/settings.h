#pragma once
// The user's settings file config.xml in the workspace folder.
#include "model/app_state.h"
#include "model/xml_file.h"

#include <string>

namespace tarvelo {

std::string default_settings_text();

// Loads appdata_dir/config.xml into app.config_doc, or the built-in default.
void load_settings(AppState& app);

// Writes the whole settings document as it stands. A file that had failed to
// load is first renamed aside.
XmlSaveResult store_settings(AppState& app);

// Text of the first element found by `query` ("interface/lang", "//jpgcompress").
std::string setting_text(const AppState& app, const char* query);

// Whether the start asks the edition's site for news: on unless
// "checknews" says false ("0"); missing or unreadable means on.
bool news_check_on(const AppState& app);

// Sets the text of the first element of that name anywhere in the document;
// one missing is added at the end of the root (a root "interface" when the
// document has none), so the setting is never lost.
void set_setting_text(AppState& app, const char* element, const std::string& text);

}  // namespace tarvelo
