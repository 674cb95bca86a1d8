/*
 * Loads a template and reads values from it; a missing element or attribute gives an empty string.
 */
#include "model/template_file.h"

namespace tarvelo {

XmlLoadResult load_template(pugi::xml_document& doc, const QString& path)
{
    return load_xml_file(doc, path, false);
}

std::string template_id(const pugi::xml_document& doc)
{
    return doc.child("template").attribute("id").value();
}

std::string template_paper_align(const pugi::xml_document& doc)
{
    return doc.child("template").child("paper").child_value("align");
}

QStringList font_faces_named(pugi::xml_node node)
{
    QStringList faces;
    // Takes the font attribute of the node itself and of everything below it, in document order; a
    // repeated face keeps its first place.
    for (const pugi::xpath_node& face : node.select_nodes(".//@font"))
        faces.append(QString::fromUtf8(face.attribute().value()));
    faces.removeDuplicates();
    return faces;
}

}  // namespace tarvelo
