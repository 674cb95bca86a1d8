/*
 * Indexes the `text` and `pictures` children of one version element by the string of their `obj`
 * attribute, so finding an object's nodes takes one map lookup. The constructor indexes what the
 * version already holds. The ensure methods let new_girsa append to the version, then index only
 * the new siblings, so tree and maps stay in step. Nodes added to the version by other means are
 * not found here.
 */
#include "model/version_content.h"

#include "model/document_store.h"

#include <cstring>

namespace tarvelo {

VersionContent::VersionContent(pugi::xml_node version) : version_(version)
{
    for (pugi::xml_node child = version.first_child(); child; child = child.next_sibling())
        add(child);
}

void VersionContent::add(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        return;
    const pugi::xml_attribute obj = node.attribute("obj");
    if (!obj)
        return;
    // emplace leaves an existing key alone, so the first `pictures` element wins, while text lines
    // gather in document order.
    if (std::strcmp(node.name(), "text") == 0)
        text_lines_[obj.value()].push_back(node);
    else if (std::strcmp(node.name(), "pictures") == 0)
        pictures_.emplace(obj.value(), node);
}

void VersionContent::add_appended(pugi::xml_node last)
{
    // A null `last` means the version had no children before the append, so all of them are new.
    for (pugi::xml_node node = last ? last.next_sibling() : version_.first_child(); node; node = node.next_sibling())
        add(node);
}

const std::vector<pugi::xml_node>& VersionContent::text_lines(int object_num) const
{
    static const std::vector<pugi::xml_node> none;
    const auto found = text_lines_.find(std::to_string(object_num));
    return found == text_lines_.end() ? none : found->second;
}

pugi::xml_node VersionContent::picture(int object_num) const
{
    const auto found = pictures_.find(std::to_string(object_num));
    return found == pictures_.end() ? pugi::xml_node() : found->second;
}

void VersionContent::ensure_text_lines(int16_t object_num, int template_line_count)
{
    if (!version_)
        return;
    const int existing = static_cast<int>(text_lines(object_num).size());
    if (existing >= template_line_count)
        return;
    // Must be taken before new_girsa runs: it marks where the new nodes begin, and indexing older
    // ones again would list their lines twice.
    const pugi::xml_node last = version_.last_child();
    // With 5 template lines and 2 existing, 3 are requested.
    new_girsa(version_, "text", object_num, static_cast<int16_t>(template_line_count - existing));
    add_appended(last);
}

pugi::xml_node VersionContent::ensure_picture(int16_t object_num)
{
    if (version_ && !picture(object_num)) {
        const pugi::xml_node last = version_.last_child();
        new_girsa(version_, "pictures", object_num, 1);
        add_appended(last);
    }
    return picture(object_num);
}

}  // namespace tarvelo
