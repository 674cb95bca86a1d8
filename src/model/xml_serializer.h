#pragma once
// Writing a document as UTF-8 XML text, each node as pugixml writes it
// without formatting, the nodes around the root on lines of their own. A
// large document (a store of many templates) is written by several threads at
// once, one run of the root's children each.
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace tarvelo {

// The text of the document, as pieces to be written one after the other.
std::vector<std::string> serialize_xml(const pugi::xml_document& doc);

}  // namespace tarvelo
