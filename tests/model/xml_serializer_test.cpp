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
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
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
