// The bundled templates together show every kind of object and setting, so a
// new user meets all of them and every drawing path runs on real content.
#include "bundled_content.h"

#include "model/conversions.h"
#include "model/template_file.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace tarvelo;
using tarvelo::test::bundled_templates;
using tarvelo::test::template_objects;

namespace {

// Text that to_bool() cannot read counts as false.
bool is_true(const char* text)
{
    return to_bool(text).value_or(false);
}

// An angle that to_double() cannot read counts as 0, so the line or picture is taken as not
// turned.
bool is_turned(pugi::xml_attribute angle)
{
    return to_double(angle.value()).value_or(0) != 0;
}

// Every feature the template shows, by name.
void collect_features(const pugi::xml_document& doc, std::set<std::string>& features)
{
    // Anything but "ltr" counts as right-to-left here.
    const bool rtl = template_paper_align(doc) != "ltr";
    features.insert(rtl ? "right-to-left paper" : "left-to-right paper");
    features.insert(is_true(doc.select_node("//coloredit").node().child_value()) ? "coloredit true" : "coloredit false");

    const double width = to_double(doc.select_node("//dimension/@width").attribute().value()).value_or(0);
    const double height = to_double(doc.select_node("//dimension/@height").attribute().value()).value_or(0);
    if (width == 11906 && height == 16838 && !rtl)
        features.insert("A4 portrait left-to-right");
    // The height is tested first to keep the division from a zero. A4 portrait is about 0.71 wide
    // for each unit of height, so a square cover at 1.0 counts as another proportion, while a
    // smaller sheet of the same shape does not.
    if (height > 0 && std::abs(width / height - 11906.0 / 16838) > 0.1)
        features.insert("another proportion");

    for (pugi::xml_node object : template_objects(doc)) {
        const std::string type = object.attribute("objtype").value();
        features.insert("type " + type);
        // The attribute tests as false when it or the style element is absent, so such an object
        // adds no fillstyle.
        if (pugi::xml_attribute fillstyle = object.child("style").attribute("fillstyle"))
            features.insert("fillstyle " + std::string(fillstyle.value()));
        for (pugi::xml_node line : object.children("shura")) {
            if (pugi::xml_attribute align = line.attribute("align"))
                features.insert("align " + std::string(align.value()));
            if (is_turned(line.attribute("angel")))
                features.insert("turned line");
            if (rtl && type == "fixtext" && std::string(line.attribute("charset").value()) == "177")
                features.insert("Hebrew fixed text");
        }
        if (type == "picture" && is_turned(object.child("objdim").attribute("angel")))
            features.insert("turned picture");
        // A missing size falls back to 1 and is no star; a size of 0.5 is one.
        if (type == "polygon" && to_double(object.child("polyparam").attribute("size").value()).value_or(1) < 1)
            features.insert("star polygon");
        // A colour of 0, or one that cannot be read, means untinted. The value is used for
        // mastheads and fixed pictures below.
        const bool tinted = to_int32(object.child_value("kotarcolor")).value_or(0) != 0;
        if (type == "koteret") {
            features.insert(tinted ? "tinted masthead" : "untinted masthead");
            if (object.child("shura"))
                features.insert("masthead with text lines");
            // Recorded for tinted mastheads only, so the templates need one tinted masthead with
            // the button and one without to show both settings.
            if (tinted)
                features.insert(is_true(object.child_value("showbutton")) ? "showbutton true" : "showbutton false");
        }
        if (type == "fixpicture") {
            const QString picname = QString::fromUtf8(object.child_value("picname"));
            // The search for a dot starts at the second character: "a.png" counts as a file, while
            // "logo" and ".png" count as names in the database.
            features.insert(picname.indexOf('.', 1) > 0 ? "fixed picture from a file" : "fixed picture from the database");
            features.insert(tinted ? "tinted fixed picture" : "stretched fixed picture");
        }
    }
}

}  // namespace

TEST(BundledTemplates, TogetherShowEveryObjectTypeAndSetting)
{
    // One set gathers the features of all templates, so no single template has to show everything.
    std::set<std::string> features;
    for (const auto& bundled : bundled_templates())
        collect_features(*bundled.doc, features);

    // These names must match, letter for letter, the strings that collect_features() builds. A
    // feature it collects that is not listed here is not required, and one listed here that it
    // never builds fails the test.
    const char* const expected[] = {
        "type malben", "type circle", "type polygon", "type triangle", "type fixtext", "type text",
        "type koteret", "type fixpicture", "type picture",
        "fillstyle 0", "fillstyle 1", "fillstyle 2", "fillstyle 3", "fillstyle 4", "fillstyle 5", "fillstyle 6",
        "fillstyle 7",
        "align left", "align right", "align center", "align full",
        "turned line", "turned picture", "star polygon",
        "tinted masthead", "untinted masthead", "masthead with text lines", "showbutton true", "showbutton false",
        "coloredit true", "coloredit false",
        "fixed picture from a file", "fixed picture from the database", "tinted fixed picture",
        "stretched fixed picture",
        "left-to-right paper", "right-to-left paper", "Hebrew fixed text", "A4 portrait left-to-right",
        "another proportion",
    };
    // The loop goes on after a miss, so one run names all the features that are lacking.
    for (const char* feature : expected)
        EXPECT_TRUE(features.count(feature)) << "no bundled template shows: " << feature;
}

// "full" lays out a paragraph only in editable text; a fixed line aligned
// "full" would land wherever the previous output left the print position.
TEST(BundledTemplates, JustifyOnlyEditableText)
{
    // Picks the lines at any depth and looks at the element directly around each. An element
    // without an objtype gives an empty string and fails.
    for (const auto& bundled : bundled_templates())
        for (pugi::xpath_node line : bundled.doc->select_nodes("//shura[@align='full']"))
            EXPECT_STREQ(line.node().parent().attribute("objtype").value(), "text") << bundled.name.toStdString();
}
