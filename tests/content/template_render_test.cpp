// Every bundled template draws in both editions without a record failure, with
// the hit areas of its editable objects and its tinted mastheads in colour.
#include "bundled_content.h"

#include "model/conversions.h"
#include "model/document_store.h"
#include "model/template_file.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

#include <gtest/gtest.h>
#include <string>

using namespace tarvelo;
using tarvelo::test::BundledTemplate;
using tarvelo::test::bundled_templates;
using tarvelo::test::program_folder;
using tarvelo::test::template_objects;

namespace {

// One Cover serves one template in one edition, so the hit areas, the error messages and the
// pixels a test looks at come from that single drawing and not from an earlier template.
struct Cover {
    AppState app;
    ValueCoverHost host;
    Surface surface;
};

// Draws a fresh version of the template, as on the first choice of it.
void draw(Cover& cover, const BundledTemplate& bundled, const char* edition_title, bool masthead_as_text)
{
    cover.app.program_folder = program_folder();
    // Copies the document, so whatever the drawing or the store changes in app.template_doc leaves
    // the shared bundled one as it was for the next edition and test.
    cover.app.template_doc.reset(*bundled.doc);
    cover.app.paper_align = template_paper_align(cover.app.template_doc);
    const std::string id = template_id(cover.app.template_doc);
    // The store is opened by the template's id, so the document has to be in place first. A failed
    // ASSERT here leaves only draw(): the calling test goes on with a surface that nothing was
    // drawn on.
    ASSERT_TRUE(load_store(cover.app, id).ok);
    cover.host.template_id_value = id;
    cover.host.title = edition_title;
    cover.host.folder = program_folder();
    cover.host.kotxt_is_ticked = masthead_as_text;
    cover.app.edition = EditionSettings::load(program_folder());
    RenderContext context{cover.app, cover.surface, cover.host};
    render_cover(context);
}

// Tells whether at least one pixel in the object's objdim box has exactly this colour. The box is
// taken upright, its right and bottom edges are exclusive, and an object without objdim reads as a
// box of no size, which gives false.
bool box_holds_colour(const Surface& surface, pugi::xml_node object, QRgb colour)
{
    const pugi::xml_node box = object.child("objdim");
    const int left = surface.to_pixels(box.attribute("left").as_double());
    const int top = surface.to_pixels(box.attribute("top").as_double());
    const int right = surface.to_pixels(box.attribute("left").as_double() + box.attribute("width").as_double());
    const int bottom = surface.to_pixels(box.attribute("top").as_double() + box.attribute("height").as_double());
    const QImage& image = surface.image();
    // Clipped to the canvas, since an object may hang over the paper's edge and QImage has no
    // pixels to read there. The mask in the comparison leaves the alpha byte out.
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                return true;
    return false;
}

}  // namespace

TEST(BundledTemplates, DrawInBothEditionsWithTheirHitAreasAndMastheads)
{
    for (const auto& bundled : bundled_templates()) {
        for (const char* edition : {"Tarvelo", "Lumiset"}) {
            SCOPED_TRACE(bundled.name.toStdString() + " in " + edition);
            Cover cover;
            draw(cover, bundled, edition, false);
            EXPECT_TRUE(cover.host.error_messages.isEmpty()) << cover.host.error_messages.join("; ").toStdString();
            EXPECT_FALSE(cover.surface.image().isNull());

            for (pugi::xml_node object : template_objects(*bundled.doc)) {
                const std::string type = object.attribute("objtype").value();
                const int num = object.attribute("num").as_int();
                if (type == "text") {
                    EXPECT_TRUE(cover.host.text_hit_areas.count(num)) << "text " << num;
                }
                if (type == "picture") {
                    EXPECT_TRUE(cover.host.picture_hit_areas.count(num)) << "picture " << num;
                }
                // A missing kotarcolor, or one that is no number, counts as 0, which means no
                // tint: such an object is not searched for a colour.
                const int32_t tint = to_int32(object.child_value("kotarcolor")).value_or(0);
                if ((type == "koteret" || type == "fixpicture") && tint != 0) {
                    EXPECT_TRUE(box_holds_colour(cover.surface, object, colour_from_value(tint).rgb()))
                        << type << " " << num << " shows no pixel of its colour";
                }
            }
            // Coll is the masthead's colour, whatever tinted picture comes after it.
            if (const pugi::xml_node chosen = cover.app.current_version.child("cotarcolor")) {
                // Checked only when the version names a cotarcolor. Text that is no number becomes
                // -1 here.
                EXPECT_EQ(cover.host.coll_colour(), to_int32(chosen.child_value()).value_or(-1));
            }
        }
    }
}

TEST(BundledTemplates, DrawTheirMastheadsAsTextWhenChosen)
{
    for (const auto& bundled : bundled_templates()) {
        // Only a masthead with a shura child can be drawn as text, so templates without one are
        // passed over.
        const pugi::xml_node masthead = bundled.doc->select_node("//object[@objtype='koteret'][shura]").node();
        if (!masthead)
            continue;
        SCOPED_TRACE(bundled.name.toStdString());
        Cover cover;
        draw(cover, bundled, "Tarvelo", true);
        EXPECT_TRUE(cover.host.error_messages.isEmpty());
        EXPECT_TRUE(cover.host.kotxt_is_visible);
        // Drawn as text, the masthead gets a hit area among the texts, filed under its own object
        // number.
        EXPECT_TRUE(cover.host.text_hit_areas.count(masthead.attribute("num").as_int()));
    }
}
