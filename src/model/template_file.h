#pragma once
// Loading a cover template and reading its template-level values.
#include "model/xml_file.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>
#include <string>

namespace tarvelo {

// A file that cannot be read or parsed leaves `doc` empty: no objects, paper 0.
XmlLoadResult load_template(pugi::xml_document& doc, const QString& path);

std::string template_id(const pugi::xml_document& doc);
std::string template_paper_align(const pugi::xml_document& doc);

// The font faces that the lines under `node` name.
QStringList font_faces_named(pugi::xml_node node);

}  // namespace tarvelo
