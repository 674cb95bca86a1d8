/*
 * Loads templates from files and checks what reaches the parsed document: text converted to UTF-8
 * from the declared encoding, an empty document on failure, and an error text for files refused by
 * kind or size. Queries on an empty document must still work and give nothing.
 */
#include "model/template_file.h"

#include "model/bounded_file.h"
#include "support/hostile_files.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

using namespace tarvelo;

TEST(TemplateFile, ReadsEveryEncodingTheDeclarationNames)
{
    for (const char* encoding : {"windows-1255", "ISO-8859-8", "ISO-8859-8-I", "UTF-16", "UTF-8"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(load_template(doc, test::test_data(QStringLiteral("hebrew-%1.xml").arg(encoding))).ok) << encoding;
        // The sample files differ in encoding but hold the same words, so one UTF-8 string fits
        // them all.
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

TEST(TemplateFile, OnlyRegularFilesWithinTheLimitAreRead)
{
    QTemporaryDir folder;
    for (const test::HostileFile& file : test::hostile_files(folder.path(), "cover.xml", max_xml_file_bytes)) {
        pugi::xml_document doc;
        const XmlLoadResult read = load_template(doc, file.path);
        EXPECT_FALSE(read.ok) << file.kind;
        // The sparse file is refused for its size, the other kinds for not being regular files.
        EXPECT_TRUE(read.error.contains(file.kind == std::string("sparse file") ? "larger than 256 MB" : "regular"))
            << file.kind << ": " << read.error.toStdString();
    }
}

// The declaration is read by hand: either quote, spaces around the sign and
// before the declaration; an attribute outside it or unquoted names nothing.
TEST(TemplateFile, TheDeclarationIsReadInEveryWayItMayBeWritten)
{
    const struct {
        const char* head;
        bool declares_hebrew;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"windows-1255\"?>", true},
        {"<?xml version='1.0' encoding = 'windows-1255' standalone='yes'?>", true},
        {" \r\n\t<?xml encoding=\n\"windows-1255\"?>", true},
        {"<?xml version=\"1.0\"?><!-- encoding=\"windows-1255\" -->", false},
        {"<?xml version=\"1.0\" encoding=windows-1255?>", false},
        {"<root encoding=\"windows-1255\"/>", false},
    };
    QTemporaryDir folder;
    for (const auto& each : cases) {
        const QString path = folder.filePath("declared.xml");
        // These four bytes spell the expected word in windows-1255 and are not valid UTF-8, so the
        // word comes out right only if the declaration was understood.
        test::write_file(path, QByteArray(each.head) + "<template><shura>\xF9\xEC\xE5\xED</shura></template>");
        pugi::xml_document doc;
        (void)load_template(doc, path);
        // The load result is ignored above because only the word counts: a missing node gives an
        // empty string, which passes as not Hebrew.
        EXPECT_EQ(std::string(doc.select_node("//shura").node().child_value()) == "שלום", each.declares_hebrew)
            << each.head;
    }
}
