/*
 * Reads the child elements of the settings root into a map, from which later lookups are answered.
 * set_value changes that map only, not the file.
 */
#include "model/edition_settings.h"

#include "model/xml_file.h"

#include <QDir>

namespace tarvelo {

EditionSettings EditionSettings::load(const QString& program_folder)
{
    EditionSettings settings;
    pugi::xml_document doc;
    if (!load_xml_file(doc, program_folder + QDir::separator() + file_name, false).ok)
        return settings;
    // Only direct children count, and when a name occurs twice the last one wins.
    for (pugi::xml_node element : doc.document_element().children())
        if (element.type() == pugi::node_element)
            settings.values_[QString::fromUtf8(element.name())] = QString::fromUtf8(element.child_value()).trimmed();
    return settings;
}

QString EditionSettings::value(const QString& name) const
{
    auto found = values_.find(name);
    return found == values_.end() ? QString() : found->second;
}

void EditionSettings::set_value(const QString& name, const QString& value)
{
    values_[name] = value;
}

}  // namespace tarvelo
