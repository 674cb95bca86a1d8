#pragma once
// The program-wide values: owned by main() and handed to every window and to
// the renderer, under the names the rest of the program knows them by.
#include "model/edition_settings.h"
#include "model/picture_cache.h"

#include <QString>
#include <pugixml.hpp>
#include <string>

namespace tarvelo {

struct AppState {
    QString appdata_dir;       // per-user workspace folder, no trailing separator
    pugi::xml_document config_doc;
    bool config_unreadable = false;    // the settings file exists but did not load
    QString interface_lang;
    QString textdata_path;     // document store in use for the whole run
    bool textdata_unreadable = false;  // the file at textdata_path exists but did not load
    pugi::xml_document textdata_doc;
    pugi::xml_document template_doc;
    std::string paper_align;
    pugi::xml_node current_version;
    QString program_folder;
    EditionSettings edition;       // of the program folder
    // Pictures decoded from the picture databases, kept while their file stays
    // the same, and the user's pictures as framed for their objects: a cover
    // is drawn again after every edit with the same pictures.
    PictureCache database_pictures{16};
    PictureCache framed_pictures{8};
};

}  // namespace tarvelo
