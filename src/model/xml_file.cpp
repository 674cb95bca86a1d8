/*
 * Turns XML files and strings into pugixml documents and writes such documents back to disk. A
 * file is read up to a size limit, its encoding is settled from its first bytes, and anything
 * outside the UTF family goes through iconv before parsing; a string joins the same path at the
 * parser. Parsing ends with a pass that evens out line breaks in the tree. Both loaders empty the
 * document first and a failed parse empties it again, so a failed load leaves no partial content.
 * Saving joins the serializer's pieces in a file that replaces the old one only on commit.
 */
#include "model/xml_file.h"

#include "model/bounded_file.h"
#include "model/text_encoding.h"
#include "model/xml_serializer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

namespace tarvelo {
namespace {

unsigned int parse_flags(bool keep_layout)
{
    // parse_eol is left out: it would turn the CR LF of whitespace nodes into
    // LF; text content is normalised by normalise_line_breaks instead.
    unsigned int flags = pugi::parse_default & ~pugi::parse_eol;
    // The default flags drop these four kinds of node, so a document loaded without them would
    // lose them when saved.
    if (keep_layout)
        flags |= pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration;
    return flags;
}

// An empty string counts as whitespace too.
bool is_whitespace_only(const char* text)
{
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n')
            return false;
    return true;
}

void normalise_text(pugi::xml_node node)
{
    const char* value = node.value();
    // Text without a CR needs no copy, and the CR LF of a whitespace-only node is layout that must
    // survive a rewrite.
    if (!std::strchr(value, '\r') || is_whitespace_only(value))
        return;
    std::string text;
    for (const char* c = value; *c; ++c) {
        // CR LF and a lone CR each become one LF: "a CR LF b CR c" gives "a LF b LF c". Looking at
        // c[1] is within bounds, as it is at worst the terminating zero.
        if (*c == '\r') {
            text += '\n';
            if (c[1] == '\n')
                ++c;
        } else {
            text += *c;
        }
    }
    node.set_value(text.c_str());
}

// Walked without recursion: a file may nest elements deeper than the stack goes.
void normalise_line_breaks(pugi::xml_node root)
{
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            normalise_text(node);
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        // With no child to enter, climb until a node has a next sibling. Reaching the root ends
        // the walk, so nothing beside or above it is visited.
        while (node != root && !node.next_sibling())
            node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
}

bool is_xml_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_encoding_name_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == ':' || c == '-';
}

// `encoding = "name"` at `at`, quoted either way: the name, or nothing.
std::optional<std::string> encoding_attribute(std::string_view head, size_t at)
{
    constexpr std::string_view keyword = "encoding";
    // `at` must not lie beyond the end of `head`, or substr throws; the caller's loop keeps it
    // inside.
    if (head.substr(at, keyword.size()) != keyword)
        return std::nullopt;
    size_t i = at + keyword.size();
    const auto skip_space = [&] {
        while (i < head.size() && is_xml_space(head[i]))
            ++i;
    };
    skip_space();
    if (i >= head.size() || head[i] != '=')
        return std::nullopt;
    ++i;
    skip_space();
    if (i >= head.size() || (head[i] != '"' && head[i] != '\''))
        return std::nullopt;
    const size_t name_start = ++i;
    while (i < head.size() && is_encoding_name_char(head[i]))
        ++i;
    // An empty name, or one cut off by the end of `head` or by a character no name may hold, gives
    // nothing, and the caller searches on.
    if (i == name_start || i >= head.size() || (head[i] != '"' && head[i] != '\''))
        return std::nullopt;
    return std::string(head.substr(name_start, i - name_start));
}

// The encoding named by an XML declaration at the start of an 8-bit file:
// the first `encoding` attribute inside `<?xml ... >`. Read by hand, as a
// regular expression costs more to build than every start reads.
std::string declared_encoding(const QByteArray& bytes)
{
    const std::string_view head(bytes.constData(), std::min<size_t>(static_cast<size_t>(bytes.size()), 200));
    size_t at = 0;
    while (at < head.size() && is_xml_space(head[at]))
        ++at;
    constexpr std::string_view opening = "<?xml";
    if (head.substr(at, opening.size()) != opening)
        return {};
    // Tries each position up to the first '>', so an `encoding` attribute on the root element is
    // never taken for the declaration's.
    for (at += opening.size(); at < head.size() && head[at] != '>'; ++at)
        if (const std::optional<std::string> name = encoding_attribute(head, at))
            return *name;
    return {};
}

// Decides who decodes: pugixml detects these encodings itself, others go to iconv. The empty name,
// meaning none was declared, belongs here.
bool is_utf_family(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    return name.empty() || name.rfind("utf", 0) == 0 || name.rfind("ucs", 0) == 0 || name == "us-ascii" ||
           name == "ascii";
}

// Besides the byte order marks, a zero among the first two bytes tells of wide characters: '<' in
// UTF-16 is 3C 00 or 00 3C. Such a file's declaration cannot be read byte by byte.
bool has_unicode_signature(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           (bytes.size() >= 2 && (bytes[0] == 0 || bytes[1] == 0));
}


XmlLoadResult parse_buffer(pugi::xml_document& doc, const void* data, size_t size, pugi::xml_encoding encoding,
                           bool keep_layout)
{
    const pugi::xml_parse_result parsed = doc.load_buffer(data, size, parse_flags(keep_layout), encoding);
    if (!parsed || !doc.document_element()) {
        // After an error pugixml keeps what it had parsed so far; the reset discards it.
        doc.reset();
        return {false, parsed ? QStringLiteral("no root element")
                              : QStringLiteral("%1 at offset %2").arg(parsed.description()).arg(parsed.offset)};
    }
    normalise_line_breaks(doc);
    return {true, {}};
}

}  // namespace

XmlLoadResult load_xml_file(pugi::xml_document& doc, const QString& path, bool keep_layout)
{
    doc.reset();
    const FileBytes read = read_bounded_file(path, max_xml_file_bytes);
    if (!read.bytes)
        return {false, read.error};
    const QByteArray& bytes = *read.bytes;

    const std::string encoding = has_unicode_signature(bytes) ? std::string() : declared_encoding(bytes);
    if (is_utf_family(encoding))
        return parse_buffer(doc, bytes.constData(), static_cast<size_t>(bytes.size()), pugi::encoding_auto,
                            keep_layout);
    QString error;
    auto utf8 = convert_to_utf8(bytes, encoding, error);
    if (!utf8)
        return {false, error};
    // The converted text still carries a declaration naming the old encoding, so UTF-8 is stated
    // here instead of being detected.
    return parse_buffer(doc, utf8->data(), utf8->size(), pugi::encoding_utf8, keep_layout);
}

XmlLoadResult load_xml_string(pugi::xml_document& doc, const std::string& text, bool keep_layout)
{
    doc.reset();
    return parse_buffer(doc, text.data(), text.size(), pugi::encoding_utf8, keep_layout);
}

XmlSaveResult save_xml_file(const pugi::xml_document& doc, const QString& path)
{
    std::vector<std::string> pieces = serialize_xml(doc);
    pieces.emplace_back("\r\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    // Returning before the commit discards the temporary file, and the file at `path` stays as it
    // was.
    for (const std::string& piece : pieces)
        if (file.write(piece.data(), static_cast<qint64>(piece.size())) != static_cast<qint64>(piece.size()))
            return {false, file.errorString()};
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

XmlSaveResult keep_unreadable_aside(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {true, {}};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Two files kept aside within one second must not meet under one name.
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    // The first free name wins: the plain stamp, then "-2", "-3" and so on. A dangling link does
    // not count as existing, hence the second test.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".unreadable-") + stamp + QStringLiteral("-") + QString::number(n);
    if (!QFile::rename(path, aside))
        return {false, QStringLiteral("The unreadable file %1 could not be kept aside as %2.").arg(path, aside)};
    return {true, {}};
}

std::string split_tags_into_lines(const std::string& text)
{
    std::string joined;
    joined.reserve(text.size() + 32);
    for (size_t i = 0; i < text.size(); ++i) {
        joined += text[i];
        // Only a '>' directly followed by '<' is split: "<a>x</a><b/>" gains one break, before
        // "<b/>", and none at the end.
        if (text[i] == '>' && i + 1 < text.size() && text[i + 1] == '<')
            joined += "\r\n";
    }
    return joined;
}

}  // namespace tarvelo
