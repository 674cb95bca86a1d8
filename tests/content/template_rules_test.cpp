// Rules every bundled template keeps so the program can use it.
#include "bundled_content.h"

#include "model/conversions.h"
#include "model/paths.h"
#include "model/template_file.h"
#include "render/picture_database.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace tarvelo;
using tarvelo::test::bundled_templates;
using tarvelo::test::program_folder;
using tarvelo::test::template_objects;

namespace {

// The objtype values a bundled template may use; KeepTheInvariantsTheReadersRelyOn fails on one
// that is not listed here.
const std::set<std::string> object_types = {"malben",  "circle",     "polygon", "triangle", "fixtext",
                                            "text",    "koteret",    "fixpicture", "picture"};

// Lets Qt's XML reader judge the name by writing it as an empty element: "weekly" becomes
// <weekly/> and parses, "7days" becomes <7days/> and is an error, as a name can't start with a
// digit.
bool is_xml_name(const std::string& name)
{
    QXmlStreamReader reader(QByteArray("<") + name.c_str() + "/>");
    while (!reader.atEnd())
        reader.readNext();
    return !name.empty() && !reader.hasError();
}

// "fixpicture" names with a dot after their first character are files in temppic.
bool names_a_file(const QString& picname)
{
    // The search starts at index 1, so "photo.jpg" gives 5 and counts as a file, while ".photo"
    // and "photo" both give -1 and are looked up in the database.
    return picname.indexOf('.', 1) > 0;
}

QString database(const char* base)
{
    return QDir(program_folder()).filePath(QString(base) + ".sqlite");
}

}  // namespace

// The gallery a new user chooses from: twenty designs or more.
TEST(BundledTemplates, AreAtLeastTwentyWithValidDistinctIds)
{
    const auto& templates = bundled_templates();
    ASSERT_GE(templates.size(), 20u);
    std::set<std::string> ids;
    for (const auto& bundled : templates) {
        // The id must be an XML name because the store keeps a template's versions under an
        // element named by it, and distinct because two templates with one id would share that
        // element.
        const std::string id = template_id(*bundled.doc);
        EXPECT_TRUE(is_xml_name(id)) << bundled.name.toStdString() << ": id '" << id << "'";
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " used twice";
    }
}

// Each design carries its own masthead; one borrowed from another template
// would make two covers of the gallery look like one.
TEST(BundledTemplates, EachHasAMastheadOfItsOwn)
{
    std::set<std::string> mastheads;
    for (const auto& bundled : bundled_templates()) {
        // Takes the first koteret of the document. Mastheads are compared by picture name, not by
        // pixels, so the same art under two names would pass.
        const pugi::xml_node masthead = bundled.doc->select_node("//object[@objtype='koteret']").node();
        ASSERT_TRUE(masthead) << bundled.name.toStdString() << " has no masthead";
        const std::string picname = masthead.child_value("picname");
        EXPECT_TRUE(mastheads.insert(picname).second) << bundled.name.toStdString() << " shares masthead " << picname;
    }
}

TEST(BundledTemplates, KeepTheInvariantsTheReadersRelyOn)
{
    for (const auto& bundled : bundled_templates()) {
        SCOPED_TRACE(bundled.name.toStdString());
        const pugi::xml_document& doc = *bundled.doc;
        EXPECT_FALSE(template_paper_align(doc).empty());
        // Read as a 16-bit number, and it must be above zero. The ASSERT ends the whole test, so
        // templates after a failing one are not looked at in that run.
        const auto height = to_int16(doc.select_node("//dimension/@height").attribute().value());
        ASSERT_TRUE(height && *height > 0);
        EXPECT_TRUE(to_double(doc.select_node("//dimension/@width").attribute().value()));

        const auto objects = template_objects(doc);
        ASSERT_FALSE(objects.empty());
        for (size_t i = 0; i < objects.size(); ++i) {
            const pugi::xml_node object = objects[i];
            const std::string type = object.attribute("objtype").value();
            SCOPED_TRACE("object " + std::to_string(i + 1) + " " + type);
            // Objects are numbered from 1 without gaps in the order template_objects gives them:
            // the third must have num 3. A num that doesn't convert equals no number and fails
            // too.
            EXPECT_EQ(to_int16(object.attribute("num").value()), static_cast<int16_t>(i + 1));
            EXPECT_TRUE(object_types.count(type));
            for (const char* side : {"left", "top", "width", "height"})
                EXPECT_TRUE(to_double(object.child("objdim").attribute(side).value())) << side;
            if (type == "text") {
                EXPECT_TRUE(object.child("shura"));
            }
        }
    }
}

// A face the system lacks would silently turn into the fallback font.
TEST(BundledTemplates, NameOnlyFontsThatArePresent)
{
    // The shipped fonts are registered first, so a template may name either one of them or a face
    // installed on the system.
    const QDir folder(program_folder());
    for (const QString& font : folder.entryList({"*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(font));
    // The face drawing gets; a family that two foundries make is reported
    // with the foundry in brackets.
    const auto resolved_family = [](const QString& face) {
        // QFontInfo reports the face really used, where QFont would just repeat the name it was
        // asked for. "Name [Foundry]" is cut to "Name"; without a bracket indexOf gives -1, and
        // left(-1) returns the whole string.
        const QString family = QFontInfo(QFont(face)).family();
        return family.left(family.indexOf(" [")).trimmed();
    };
    for (const auto& bundled : bundled_templates())
        for (pugi::xpath_node face : bundled.doc->select_nodes("//shura/@font")) {
            const QString name = QString::fromUtf8(face.attribute().value());
            EXPECT_EQ(resolved_family(name), name) << bundled.name.toStdString();
        }
}

// The fonts beside the program are there for the templates: none is shipped unused.
TEST(BundledTemplates, UseEveryFontShippedWithThem)
{
    std::set<QString> named;
    for (const auto& bundled : bundled_templates())
        for (pugi::xpath_node face : bundled.doc->select_nodes("//shura/@font"))
            named.insert(QString::fromUtf8(face.attribute().value()));
    const QDir folder(program_folder());
    for (const QString& font : folder.entryList({"*.ttf"}, QDir::Files)) {
        // Qt answers -1 for a file it can't load as a font, and there would be no families to
        // compare then.
        const int id = QFontDatabase::addApplicationFont(folder.filePath(font));
        ASSERT_GE(id, 0) << font.toStdString();
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // One file can hold several families; it is enough that a template names one of them.
        EXPECT_TRUE(std::any_of(families.begin(), families.end(), [&](const QString& f) { return named.count(f); }))
            << font.toStdString() << " is named by no template";
    }
}

TEST(BundledTemplates, FindEveryPictureTheyNameInBothEditions)
{
    for (const auto& bundled : bundled_templates()) {
        for (pugi::xml_node object : template_objects(*bundled.doc)) {
            const std::string type = object.attribute("objtype").value();
            if (type != "koteret" && type != "fixpicture")
                continue;
            const QString picname = QString::fromUtf8(object.child_value("picname"));
            SCOPED_TRACE(bundled.name.toStdString() + ": " + picname.toStdString());
            // A picture from temppic doesn't depend on the edition, so it is checked once and the
            // databases are skipped. An image that can't be loaded has width 0. A masthead is
            // looked up in the database even if its name has a dot.
            if (type == "fixpicture" && names_a_file(picname)) {
                EXPECT_TRUE(QImage(QDir(temppic_folder(program_folder())).filePath(picname)).width() > 0);
                continue;
            }
            const auto table = type == "koteret" ? logobank_table : fixpic_table;
            for (const char* base : {"trvdb", "lmdb"}) {
                const DbImageBytes found = read_db_image_bytes(database(base), table, picname);
                // An ASSERT because the next line dereferences the bytes. Each picture must be
                // found in both databases, under the same name and in the same table.
                ASSERT_TRUE(found.bytes) << base << ": " << found.error.toStdString();
                EXPECT_FALSE(QImage::fromData(*found.bytes).isNull()) << base;
            }
        }
    }
}

// A tinted picture is painted with its key-coloured parts see-through and the
// rest ANDed with the tint: it must be white art on the key, nothing between.
TEST(BundledTemplates, TintTheirPicturesFromWhiteArtOnTheKey)
{
    // White keeps the tint exactly when ANDed with it: 0xffffff & 0x336699 is 0x336699. A grey of
    // 0x808080 would leave 0x000080, another colour altogether.
    const QRgb key = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    for (const auto& bundled : bundled_templates()) {
        for (pugi::xml_node object : template_objects(*bundled.doc)) {
            const QString picname = QString::fromUtf8(object.child_value("picname"));
            if (picname.isEmpty() || to_int32(object.child_value("kotarcolor")).value_or(0) == 0)
                continue;
            SCOPED_TRACE(bundled.name.toStdString() + ": " + picname.toStdString());
            const bool masthead = std::string(object.attribute("objtype").value()) == "koteret";
            const DbImageBytes found =
                read_db_image_bytes(database("trvdb"), masthead ? logobank_table : fixpic_table, picname);
            ASSERT_TRUE(found.bytes);
            // Format_RGB32 gives pixels with full alpha, as qRgb does, so whole values can be
            // compared with the key and with white.
            const QImage picture = QImage::fromData(*found.bytes).convertToFormat(QImage::Format_RGB32);
            // Every pixel falls into one of three counts. The match is exact, so even qRgb(0, 0,
            // 254) goes to other and fails the test. Both keyed and art must occur: without key
            // the picture would be a solid block, without art nothing of it would be seen.
            int keyed = 0, art = 0, other = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    (pixel == key ? keyed : pixel == white ? art : other) += 1;
                }
            EXPECT_GT(keyed, 0);
            EXPECT_GT(art, 0);
            EXPECT_EQ(other, 0);
        }
    }
}
