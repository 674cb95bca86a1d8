// The text commit's lines go back exactly as they were, in their place.
#include "mainwindow/edit_commands.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tarvelo::test {
namespace {

std::string text_of(const pugi::xml_node& node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

TEST(ObjectLines, PutBackTheLinesInTheirPlaceWithAllTheirAttributes)
{
    pugi::xml_document store;
    ASSERT_TRUE(store.load_string("<girsa><other/><text obj='2' font='Serif' fontsize='36'>a &amp; b</text>"
                                  "<text obj='2'>second</text><pictures obj='3'>cat.jpg</pictures>"
                                  "<text obj='5'>other object</text></girsa>"));
    pugi::xml_node version = store.first_child();
    const std::string before = text_of(version);
    const ObjectLines lines(version, 2);

    // A reset commit: the lines replaced by bare ones with other words.
    for (const pugi::xpath_node& line : version.select_nodes("text[@obj='2']")) {
        pugi::xml_node bare = version.insert_child_before("text", line.node());
        bare.append_attribute("obj").set_value(2);
        bare.text().set("typed");
        version.remove_child(line.node());
    }
    ASSERT_NE(text_of(version), before);
    lines.put_into(version);
    EXPECT_EQ(text_of(version), before);
}

}  // namespace
}  // namespace tarvelo::test
