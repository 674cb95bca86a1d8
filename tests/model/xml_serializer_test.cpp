/*
 * Builds documents in memory and compares the joined pieces from serialize_xml with pugixml's own
 * raw output or with text spelled out in the test. Each comparison is made on the whole text, so
 * where one piece ends and the next begins is left open. Small and large documents go through the
 * same checks because size must not change the result.
 */
#include "model/xml_serializer.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace tarvelo;

namespace {

std::string joined(const std::vector<std::string>& pieces)
{
    return std::accumulate(pieces.begin(), pieces.end(), std::string());
}

std::string saved_by_pugixml(const pugi::xml_document& doc)
{
    struct Writer : pugi::xml_writer {
        std::string text;
        // pugixml may hand over its output in several chunks, so each one is appended.
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    // Raw format adds no indentation or line breaks, and the other flag keeps pugixml from putting
    // a declaration of its own in front.
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.text;
}

}  // namespace

TEST(XmlSerializer, WritesWhatPugixmlWritesForSmallAndLargeDocuments)
{
    for (int children : {3, 200}) {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("data");
        root.append_attribute("note").set_value("a < b & \"c\" > d\r\n\t");
        for (int i = 0; i < children; ++i) {
            pugi::xml_node entry = root.append_child(("t" + std::to_string(i)).c_str());
            root.append_child(pugi::node_pcdata).set_value("\r\n");
            pugi::xml_node line = entry.append_child("text");
            line.append_attribute("obj").set_value(i);
            line.text().set("שלום <&> \"quoted\"\r\nnext");
            entry.append_child("girsa");
            // The ]] is not followed directly by >, so it does not end the CDATA section and the
            // text can stay as it is.
            entry.append_child(pugi::node_cdata).set_value("raw ]] <x>");
        }
        EXPECT_EQ(joined(serialize_xml(doc)), saved_by_pugixml(doc)) << children;
    }
}

TEST(XmlSerializer, EmptyAndChildlessRoots)
{
    pugi::xml_document empty;
    EXPECT_EQ(joined(serialize_xml(empty)), "");
    pugi::xml_document childless;
    childless.append_child("interface");
    EXPECT_EQ(joined(serialize_xml(childless)), "<interface/>");
}

TEST(XmlSerializer, NodesAroundTheRootGoOnLinesOfTheirOwnAndTheDeclarationSaysUtf8)
{
    for (int children : {1, 200}) {
        pugi::xml_document doc;
        pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
        declaration.append_attribute("version").set_value("1.0");
        // The output is UTF-8 whatever the document was read from, so this name must be replaced
        // on writing.
        declaration.append_attribute("encoding").set_value("ISO-8859-8");
        doc.append_child(pugi::node_comment).set_value(" before ");
        pugi::xml_node root = doc.append_child("data");
        for (int i = 0; i < children; ++i)
            root.append_child("t");
        doc.append_child(pugi::node_pi).set_name("after");
        // Line breaks stand between top-level nodes, with none after the last, while the t
        // elements inside the root run together.
        std::string expected_root = "<data>";
        for (int i = 0; i < children; ++i)
            expected_root += "<t/>";
        expected_root += "</data>";
        EXPECT_EQ(joined(serialize_xml(doc)), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- before -->\r\n" +
                                                  expected_root + "\r\n<?after?>")
            << children;
    }
}
