#pragma once
// The content of the build's program folder, as the program finds it.
#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <vector>

namespace tarvelo::test {

QString program_folder();

struct BundledTemplate {
    QString name;  // file name without ".xml", as the template list shows it
    std::unique_ptr<pugi::xml_document> doc;
};

// Every templates/*.xml of the program folder, loaded, in name order.
const std::vector<BundledTemplate>& bundled_templates();

// The object elements of a template, in drawing order.
std::vector<pugi::xml_node> template_objects(const pugi::xml_document& doc);

}  // namespace tarvelo::test
