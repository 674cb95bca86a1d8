#pragma once
// The content of one version by object number. A drawing asks for the nodes
// of every object in turn; a query per object would scan the whole version
// each time, so the version is indexed once and kept up to date as content
// is created.
#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvelo {

class VersionContent {
public:
    VersionContent() = default;
    explicit VersionContent(pugi::xml_node version);

    pugi::xml_node version() const { return version_; }

    // The version's `text` elements with `obj` = n, in document order.
    const std::vector<pugi::xml_node>& text_lines(int object_num) const;
    // The first `pictures` element with `obj` = n.
    pugi::xml_node picture(int object_num) const;

    // Appends the text lines that the template has beyond the version's.
    void ensure_text_lines(int16_t object_num, int template_line_count);
    // The picture element, appended (showing the placeholder) when missing.
    pugi::xml_node ensure_picture(int16_t object_num);

private:
    void add(pugi::xml_node node);
    // Indexes what new_girsa appended after `last`.
    void add_appended(pugi::xml_node last);

    pugi::xml_node version_;
    // Keyed by the text of `obj`, which is what a query on it compares.
    std::unordered_map<std::string, std::vector<pugi::xml_node>> text_lines_;
    std::unordered_map<std::string, pugi::xml_node> pictures_;
};

}  // namespace tarvelo
