// The sample store installed with the content: a first version of every
// bundled template with real words and pictures in place of the blanks.
#include "bundled_content.h"

#include "model/document_store.h"
#include "model/paths.h"
#include "model/sample_store.h"
#include "model/template_file.h"
#include "model/xml_file.h"
#include "spelling/spell_checker.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace tarvelo;
using tarvelo::test::bundled_templates;
using tarvelo::test::program_folder;
using tarvelo::test::template_objects;

TEST(SampleStore, FillsEveryObjectOfEveryBundledTemplateInItsEditionsLanguage)
{
    pugi::xml_document store;
    ASSERT_TRUE(load_xml_file(store, sample_store_path(program_folder()), true).ok);
    const QRegularExpression hebrew("[\\x{05D0}-\\x{05EA}]");
    int hebrew_lines = 0;
    const QRegularExpression latin("[A-Za-z]");
    for (const auto& bundled : bundled_templates()) {
        const std::string id = template_id(*bundled.doc);
        SCOPED_TRACE(id);
        const bool right_to_left = template_paper_align(*bundled.doc) == "rtl";
        ASSERT_EQ(select_versions(store, id).size(), 1u);
        const pugi::xml_node version = select_version(store, id, 1);
        for (const pugi::xml_node object : template_objects(*bundled.doc)) {
            const std::string type = object.attribute("objtype").value();
            const int num = object.attribute("num").as_int();
            SCOPED_TRACE("object " + std::to_string(num));
            if (type == "text" || type == "koteret") {
                const pugi::xpath_node_set lines = select_text_lines(version, num);
                // As many lines as the template has, so none is added as "text".
                EXPECT_EQ(lines.size(), object.select_nodes("shura").size());
                for (const pugi::xpath_node line : lines) {
                    const QString words = QString::fromUtf8(line.node().text().get());
                    EXPECT_NE(words.trimmed(), "text");
                    EXPECT_FALSE(words.trimmed().isEmpty());
                    // Only the formatting of the template is taken over.
                    EXPECT_EQ(std::distance(line.node().attributes_begin(), line.node().attributes_end()), 1);
                    // Hebrew on the right-to-left covers, English on the others.
                    EXPECT_FALSE(words.contains(right_to_left ? latin : hebrew)) << words.toStdString();
                    hebrew_lines += words.contains(hebrew);
                }
            } else if (type == "picture") {
                const QString picture = QString::fromUtf8(select_picture(version, num).text().get());
                const QString path = QFileInfo(temppic_folder(program_folder()) + "/" + picture).filePath();
                QImageReader reader(path);
                const QSize size = reader.size();
                ASSERT_TRUE(reader.canRead()) << picture.toStdString() << " is not a picture of temppic";
                // Stretched into its frame, so drawn at the frame's proportions.
                const double frame = object.child("objdim").attribute("width").as_double() /
                                     object.child("objdim").attribute("height").as_double();
                EXPECT_NEAR(double(size.width()) / size.height(), frame, frame * 0.01) << picture.toStdString();
                EXPECT_GE(size.width(), object.child("objdim").attribute("width").as_int() / 15)
                    << "finer than the screen";
            }
        }
    }
    EXPECT_GT(hebrew_lines, 0);
}

// The samples are the first words a user sees in the text editor: none is
// underlined as misspelt, but for the names in them.
TEST(SampleStore, HasNoWordTheSpellingCheckerUnderlines)
{
    pugi::xml_document store;
    ASSERT_TRUE(load_xml_file(store, sample_store_path(program_folder()), true).ok);
    const QStringList names{"Ashby", "HALVARD", "NORTHFIELD", "PRIYA", "SHARMA"};
    // The system's dictionaries, as the program uses them (the tests' DICPATH holds small ones).
    const QString system_folder = QStringLiteral("/usr/share/hunspell");
    const QString latin = latin_dictionary_for(QStringLiteral("English"));
    for (const QString& code : {latin, QString(hebrew_dictionary)})
        if (!QFileInfo::exists(system_folder + "/" + code + ".dic"))
            GTEST_SKIP() << code.toStdString() << " is not installed";
    SpellChecker checker({system_folder}, QString());
    checker.prepare(latin);
    checker.wait_until_loaded();
    QStringList underlined;
    for (const pugi::xpath_node line : store.select_nodes("//text")) {
        const QString words = QString::fromUtf8(line.node().text().get());
        for (const WordSpan& span : checkable_words(words)) {
            const QString word = words.mid(span.start, span.length);
            if (!names.contains(word) && checker.misspelt(word, span.script, latin))
                underlined << word;
        }
    }
    EXPECT_TRUE(underlined.isEmpty()) << underlined.join(", ").toStdString();
}
