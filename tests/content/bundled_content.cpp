/*
 * Finds the program folder through an environment variable and loads its templates once for the
 * tests that walk them.
 */
#include "bundled_content.h"

#include "model/paths.h"
#include "model/template_file.h"

#include <QDir>

namespace tarvelo::test {

QString program_folder()
{
    return qEnvironmentVariable("TARVELO_PROGRAM_DIR");
}

const std::vector<BundledTemplate>& bundled_templates()
{
    // Filled on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<BundledTemplate> templates = [] {
        std::vector<BundledTemplate> loaded;
        const QDir folder(templates_folder(program_folder()));
        for (const QFileInfo& file : folder.entryInfoList({"*.xml"}, QDir::Files, QDir::Name)) {
            BundledTemplate bundled{file.completeBaseName(), std::make_unique<pugi::xml_document>()};
            load_template(*bundled.doc, file.filePath());
            loaded.push_back(std::move(bundled));
        }
        return loaded;
    }();
    return templates;
}

std::vector<pugi::xml_node> template_objects(const pugi::xml_document& doc)
{
    std::vector<pugi::xml_node> objects;
    // Without an objects element the node is null and has no children, so the result is empty.
    for (pugi::xml_node object : doc.select_node("template/objects").node().children("object"))
        objects.push_back(object);
    return objects;
}

}  // namespace tarvelo::test
