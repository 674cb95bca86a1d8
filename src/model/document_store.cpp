/*
 * Holds the user's content as one XML tree: a data root, under it an element for a template id,
 * and under that a girsa element for a version. load_store has to run first, because it leaves a
 * data root in the document whether the file could be read or not. The selections then walk from
 * that root and give a null node or an empty set when something is absent. A failed load is
 * remembered in textdata_unreadable, which save_store reads to move the old file aside before
 * writing.
 */
#include "model/document_store.h"

#include "model/text_encoding.h"
#include "model/version_content.h"
#include "model/xml_file.h"

#include <QFileInfo>
#include <QString>

namespace tarvelo {
namespace {

bool is_name_start(char32_t c)
{
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool is_name_char(char32_t c)
{
    return is_name_start(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

pugi::xml_node select_one(pugi::xml_node context, const std::string& query)
{
    return context.select_node(query.c_str()).node();
}

std::string obj_predicate(int object_num)
{
    return "[@obj='" + std::to_string(object_num) + "']";
}

// A name as a message shows it: a long one is cut, with an ellipsis.
QString shown_name(std::string_view name)
{
    constexpr qsizetype shown = 60;
    // One unit more than is shown is asked for, so a result above 60 proves there was something to
    // cut. A name of exactly 60 units is shown whole, without the ellipsis.
    QString text = utf8_prefix(name, shown + 1);
    if (text.size() > shown)
        text = text.left(shown) + QChar(0x2026);
    return text;
}

// A name outside XML's rules that the store's own reader took from a file
// (`a×b`) is read back the same, so saving it keeps the entry and its
// versions as the file had them.
bool reads_back(std::string_view name)
{
    pugi::xml_document doc;
    // The name is parsed as the element `<name/>`. One holding a space or ">" ends early in the
    // parser, so either the parse fails or the name that comes back differs.
    std::string text = "<";
    text.append(name).append("/>");
    return doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) &&
           std::string_view(doc.document_element().name()) == name;
}

}  // namespace

bool is_valid_xml_name(std::string_view name)
{
    // The limit counts UTF-8 bytes, not letters: of two-byte Hebrew letters 127 fit (254 bytes)
    // and 128 do not.
    if (name.size() > max_template_id_bytes)
        return false;
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Malformed UTF-8 decodes to U+FFFD, which is_name_start accepts, so only encoding the text
    // again and comparing the bytes finds it.
    if (text.isEmpty() || text.toUtf8() != QByteArray(name.data(), static_cast<qsizetype>(name.size())))
        return false;
    // Code points are tested, not UTF-16 units, because the allowed ranges go on past U+FFFF. A
    // NUL is in none of them, so an accepted id survives c_str() uncut.
    const QList<uint> code_points = text.toUcs4();
    for (qsizetype i = 0; i < code_points.size(); ++i) {
        const char32_t c = code_points[i];
        if (i == 0 ? !is_name_start(c) : !is_name_char(c))
            return false;
    }
    return true;
}

void new_girsa(pugi::xml_node parent, const char* name, int16_t object_num, int16_t count)
{
    for (int16_t i = 1; i <= count; ++i) {
        pugi::xml_node element = parent.append_child(name);
        parent.append_child(pugi::node_pcdata).set_value("\r\n");
        // Zero stands for no object and leaves the attribute out, as for template entries and
        // versions; a query for obj='0' does not find such an element.
        if (object_num != 0)
            element.append_attribute("obj").set_value(object_num);
        if (std::string_view(name) == "pictures")
            element.text().set("nopic2");
        else if (std::string_view(name) == "text")
            element.text().set("text");
    }
}

std::string store_seed(const std::string& template_id)
{
    // The id goes into the markup as it is, so the caller must have checked it with
    // is_valid_xml_name first.
    return split_tags_into_lines("<data><" + template_id + "><girsa/></" + template_id + "></data>");
}

StoreLoadResult load_store(AppState& app, const std::string& template_id)
{
    // Reset on every load, so nothing from an earlier document or an earlier failure carries over.
    app.current_version = {};
    app.textdata_unreadable = false;
    bool loaded = false;
    if (!app.textdata_path.isEmpty()) {
        // A document of another kind has nowhere to keep versions: every edit
        // would be dropped, so it is treated like one that does not parse.
        loaded = load_xml_file(app.textdata_doc, app.textdata_path, true).ok && app.textdata_doc.child("data");
        // A file that does not exist is no failure: the flag is set only when there is something
        // on disk that a save would overwrite.
        app.textdata_unreadable = !loaded && QFileInfo::exists(app.textdata_path);
    }

    if (!is_valid_xml_name(template_id)) {
        // Even for a refused id the document gets its data root; a store that did load is left as
        // it was read.
        if (!loaded)
            load_xml_string(app.textdata_doc, split_tags_into_lines("<data></data>"), true);
        return {false, QStringLiteral("The template id \"%1\" is not a valid XML name of at most 255 bytes, so no "
                                      "content can be kept for this template.")
                           .arg(shown_name(template_id))};
    }
    if (!loaded)
        load_xml_string(app.textdata_doc, store_seed(template_id), true);

    pugi::xml_node data = app.textdata_doc.child("data");
    // The element made here is the template's entry, still empty; its first version is added by
    // the girsa step below.
    if (!data.child(template_id.c_str()))
        new_girsa(data, template_id.c_str(), 0, 1);
    // Whitespace or comments alone (a hand-edited store) hold no version
    // either, and the edits of version 1 need one to go into.
    pugi::xml_node entry = data.child(template_id.c_str());
    if (!entry.child("girsa"))
        new_girsa(entry, "girsa", 0, 1);
    return {true, {}};
}

StoreSaveResult save_store(AppState& app)
{
    // Names are checked before the disk is touched, so a refused save leaves the old file in
    // place. The type test skips the line-break text nodes between entries, whose empty name would
    // otherwise be refused.
    for (pugi::xml_node entry : app.textdata_doc.child("data").children())
        if (entry.type() == pugi::node_element && !is_valid_xml_name(entry.name()) && !reads_back(entry.name()))
            return {false, QStringLiteral("The store holds an invalid element name \"%1\".")
                               .arg(shown_name(entry.name()))};
    if (app.textdata_unreadable) {
        const XmlSaveResult kept = keep_unreadable_aside(app.textdata_path);
        if (!kept.ok)
            return {false, kept.error};
        // Cleared as soon as the old file is out of the way, so a retry after a failed write does
        // not move anything aside again.
        app.textdata_unreadable = false;
    }
    const XmlSaveResult saved = save_xml_file(app.textdata_doc, app.textdata_path);
    if (!saved.ok)
        return {false, QStringLiteral("%1 could not be written: %2").arg(app.textdata_path, saved.error)};
    return {true, {}};
}

// The id is walked to, not put into a query: a valid name such as "a::b"
// would not parse as one.
pugi::xml_node select_template_entry(const pugi::xml_document& store, const std::string& template_id)
{
    if (!is_valid_xml_name(template_id))
        return {};
    return store.child("data").child(template_id.c_str());
}

pugi::xml_node select_version(const pugi::xml_document& store, const std::string& template_id, int version)
{
    // Numbers start at 1, so 0 or less gives a null node. With two girsa children, version 2 is
    // the second in document order and version 3 runs out of the loop to a null node.
    if (version < 1)
        return {};
    int position = 0;
    for (pugi::xml_node girsa : select_template_entry(store, template_id).children("girsa"))
        if (++position == version)
            return girsa;
    return {};
}

pugi::xpath_node_set select_versions(const pugi::xml_document& store, const std::string& template_id)
{
    const pugi::xml_node entry = select_template_entry(store, template_id);
    // The query is relative to the entry and finds its direct children only, not a girsa nested
    // deeper.
    return entry ? entry.select_nodes("girsa") : pugi::xpath_node_set();
}

pugi::xpath_node_set select_text_lines(pugi::xml_node version, int object_num)
{
    if (!version)
        return {};
    return version.select_nodes(("text" + obj_predicate(object_num)).c_str());
}

pugi::xml_node select_picture(pugi::xml_node version, int object_num)
{
    if (!version)
        return {};
    return select_one(version, "pictures" + obj_predicate(object_num));
}

pugi::xml_node select_cotarcolor(pugi::xml_node version)
{
    return version ? version.child("cotarcolor") : pugi::xml_node();
}

void ensure_text_lines(pugi::xml_node version, int16_t object_num, int template_line_count)
{
    VersionContent(version).ensure_text_lines(object_num, template_line_count);
}

void take_over_line_attributes(pugi::xml_node version_line, pugi::xml_node template_line)
{
    // Counting stops at two, since the rule only asks whether there are fewer.
    int attribute_count = 0;
    for (pugi::xml_attribute attribute = version_line.first_attribute(); attribute && attribute_count < 2;
         attribute = attribute.next_attribute())
        ++attribute_count;
    // A null line also counts zero attributes, so it needs its own test.
    if (!version_line || attribute_count >= 2)
        return;
    // Attributes the line already has are overwritten: obj="3" becomes obj="5" if the template
    // line says 5. Once two or more have been taken over, later calls leave the line alone.
    for (pugi::xml_attribute attribute : template_line.attributes()) {
        pugi::xml_attribute target = version_line.attribute(attribute.name());
        if (!target)
            target = version_line.append_attribute(attribute.name());
        target.set_value(attribute.value());
    }
}

pugi::xml_node ensure_picture(pugi::xml_node version, int16_t object_num)
{
    return VersionContent(version).ensure_picture(object_num);
}

pugi::xml_node ensure_cotarcolor(pugi::xml_node version, int16_t object_num, int32_t default_colour)
{
    pugi::xml_node colour = select_cotarcolor(version);
    // An existing colour is kept whatever the default is. A default of 0 or less creates nothing,
    // so the caller then gets a null node.
    if (!colour && version && default_colour > 0) {
        new_girsa(version, "cotarcolor", object_num, 1);
        colour = select_cotarcolor(version);
        colour.text().set(default_colour);
    }
    return colour;
}

}  // namespace tarvelo
