#include "model/template_file.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(TemplateFile, ReadsEveryEncodingTheDeclarationNames)
{
    for (const char* encoding : {"windows-1255", "ISO-8859-8", "ISO-8859-8-I", "UTF-16", "UTF-8"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(load_template(doc, test::test_data(QStringLiteral("hebrew-%1.xml").arg(encoding))).ok) << encoding;
        EXPECT_STREQ(doc.select_node("//shura").node().child_value(), "שלום עולם") << encoding;
        EXPECT_EQ(template_id(doc), "heb");
        EXPECT_EQ(template_paper_align(doc), "rtl");
    }
}

TEST(TemplateFile, UnparsableFileGivesTheEmptyTemplate)
{
    pugi::xml_document doc;
    EXPECT_FALSE(load_template(doc, test::test_data("unknown-encoding.xml")).ok);
    EXPECT_FALSE(doc.first_child());
    EXPECT_FALSE(load_template(doc, test::test_data("no-such-file.xml")).ok);
    EXPECT_FALSE(doc.select_node("template/objects"));
    EXPECT_EQ(template_id(doc), "");
}
