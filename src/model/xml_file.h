#pragma once
// Reading and writing whole XML documents. Reading honours the encoding named
// in the XML declaration (windows-1255, ISO-8859-8, UTF-16, ... anything iconv
// knows); writing is always UTF-8 through a temporary file renamed into place.
#include <QString>
#include <pugixml.hpp>

namespace tarvelo {

struct XmlLoadResult {
    bool ok = false;
    QString error;  // why the file could not be read or parsed
};

// With `keep_layout` set, whitespace-only text nodes, comments, processing
// instructions and the XML declaration are kept, for a file that is written
// back. Line breaks in text content read as LF whatever the file holds;
// whitespace-only nodes keep their CR LF so a rewritten file keeps its line
// layout.
XmlLoadResult load_xml_file(pugi::xml_document& doc, const QString& path, bool keep_layout);
XmlLoadResult load_xml_string(pugi::xml_document& doc, const std::string& text, bool keep_layout);

struct XmlSaveResult {
    bool ok = false;
    QString error;
};

// Writes the document as it stands, without reformatting, in UTF-8; an XML
// declaration is written naming that encoding.
XmlSaveResult save_xml_file(const pugi::xml_document& doc, const QString& path);

// Renames a file that exists but could not be read to its name with
// ".unreadable-" and the date and time, so writing a new one loses nothing.
XmlSaveResult keep_unreadable_aside(const QString& path);

// Joins "<a><b/></a>" as "<a>" CR LF "<b/>" CR LF "</a>": the layout of the
// seed store and of the default settings.
std::string split_tags_into_lines(const std::string& text);

}  // namespace tarvelo
