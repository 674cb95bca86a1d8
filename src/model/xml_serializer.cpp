#include "model/xml_serializer.h"

#include <algorithm>
#include <iterator>
#include <thread>

namespace tarvelo {
namespace {

constexpr unsigned int raw_output = pugi::format_raw | pugi::format_no_declaration;
// Below this many children the threads would cost more than they save.
constexpr size_t min_children_for_threads = 8;

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Collects the text in blocks of a fixed size, so a long text is never
// copied into ever larger strings.
struct BlockWriter : pugi::xml_writer {
    static constexpr size_t block_size = 1 << 20;
    std::vector<std::string> blocks;
    void write(const void* data, size_t size) override
    {
        if (blocks.empty() || blocks.back().size() + size > block_size) {
            blocks.emplace_back();
            blocks.back().reserve(std::max(block_size, size));
        }
        blocks.back().append(static_cast<const char*>(data), size);
    }
};

std::string printed(pugi::xml_node node)
{
    StringWriter writer;
    node.print(writer, "", raw_output, pugi::encoding_utf8);
    return std::move(writer.text);
}

// The root's start and end tags as pugixml writes them, attributes escaped.
std::pair<std::string, std::string> root_tags(pugi::xml_node root)
{
    pugi::xml_document shell;
    pugi::xml_node copy = shell.append_child(root.name());
    for (pugi::xml_attribute attribute : root.attributes())
        copy.append_copy(attribute);
    copy.append_child(pugi::node_pcdata);
    std::string both = printed(copy);
    std::string end_tag = std::string("</") + root.name() + ">";
    both.resize(both.size() - end_tag.size());
    return {std::move(both), std::move(end_tag)};
}

// What is written is UTF-8, whatever encoding the file was read from.
std::string printed_declaration(pugi::xml_node declaration)
{
    pugi::xml_document shell;
    pugi::xml_node copy = shell.append_copy(declaration);
    if (pugi::xml_attribute encoding = copy.attribute("encoding"))
        encoding.set_value("UTF-8");
    return printed(copy);
}

void append_root(pugi::xml_node root, std::vector<std::string>& pieces)
{
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
        children.push_back(child);
    const size_t thread_count = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), 16);
    if (children.size() < min_children_for_threads || thread_count < 2) {
        pieces.push_back(printed(root));
        return;
    }

    const size_t run = (children.size() + thread_count - 1) / thread_count;
    std::vector<BlockWriter> writers(thread_count);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            const size_t end = std::min(children.size(), (t + 1) * run);
            for (size_t i = t * run; i < end; ++i)
                children[i].print(writers[t], "", raw_output, pugi::encoding_utf8);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    auto [start_tag, end_tag] = root_tags(root);
    pieces.push_back(std::move(start_tag));
    for (BlockWriter& writer : writers)
        std::move(writer.blocks.begin(), writer.blocks.end(), std::back_inserter(pieces));
    pieces.push_back(std::move(end_tag));
}

}  // namespace

std::vector<std::string> serialize_xml(const pugi::xml_document& doc)
{
    // The parser keeps no whitespace between the nodes around the root, so
    // each of them is written on a line of its own.
    std::vector<std::string> pieces;
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node != doc.first_child())
            pieces.emplace_back("\r\n");
        if (node.type() == pugi::node_declaration)
            pieces.push_back(printed_declaration(node));
        else if (node == doc.document_element())
            append_root(node, pieces);
        else
            pieces.push_back(printed(node));
    }
    return pieces;
}

}  // namespace tarvelo
