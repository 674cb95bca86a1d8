/*
 * Drives render_cover and render_version with fake object routines, so that the walk over a
 * template's objects is checked apart from real drawing. The routines append to the shared calls
 * list, and the tests compare that list, pixels of the surface and what the host holds afterwards.
 * Surface and host live on between the renders of one test, which some checks depend on. Sizes are
 * in twips, 15 to a pixel on the default surface.
 */
#include "render/render_cover.h"

#include "model/document_store.h"
#include "model/template_file.h"
#include "model/xml_file.h"
#include "render/value_cover_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

// What the fake routines saw, in call order.
std::vector<std::string> calls;

std::optional<RecordError> record(RenderContext& context)
{
    const RenderState& state = context.state;
    calls.push_back(std::string(state.current_object.attribute("objtype").value()) + " " +
                    std::to_string(state.object_num) + " " +
                    std::to_string(static_cast<int>(state.box.width)));
    return std::nullopt;
}

// Floods the whole surface, so a pixel anywhere tells whether this object's drawing survived the
// render.
std::optional<RecordError> paint_red(RenderContext& context)
{
    record(context);
    context.surface.image().fill(Qt::red);
    return std::nullopt;
}

std::optional<RecordError> missing_record(RenderContext& context)
{
    record(context);
    return RecordError{"No record data"};
}

// The pointer stays busy until the closing line is drawn.
std::optional<RecordError> closing_line(RenderContext& context)
{
    const bool busy = dynamic_cast<ValueCoverHost&>(context.host).busy_pointer;
    calls.push_back(busy ? "closing line" : "closing line, pointer not busy");
    return std::nullopt;
}

const ObjectRoutines fake_routines{
    {{"circle", paint_red}, {"malben", record}, {"koteret", missing_record}},
    closing_line,
};

struct RenderFixture : ::testing::Test {
    AppState app;
    ValueCoverHost host;
    Surface surface;

    // The list outlives a test, so it is emptied before each; several renders within one test add
    // up in it.
    void SetUp() override { calls.clear(); }

    // The dimension text goes into the element unchecked, which lets a test leave a side out or
    // give one that is no number.
    void render(const std::string& objects, const char* dimension = "width='3000' height='1500'")
    {
        load_xml_string(app.template_doc,
                        "<template id='t'><paper><align>ltr</align></paper><dimension " + std::string(dimension) +
                            "/><objects>" + objects + "</objects></template>",
                        false);
        // render_cover takes the reading direction from app, so the template's value has to be
        // copied there first.
        app.paper_align = template_paper_align(app.template_doc);
        host.template_id_value = "t";
        load_store(app, "t");
        RenderContext context{app, surface, host};
        render_cover(context, fake_routines);
    }

    QColor pixel(int x, int y) const { return surface.image().pixelColor(x, y); }
};

const QColor paper(243, 232, 226);

}  // namespace

TEST_F(RenderFixture, NoObjectsGivesTheClearedPaperAndTheClosingLine)
{
    render("");
    EXPECT_EQ(surface.image().size(), QSize(200, 100));
    EXPECT_EQ(pixel(0, 0), paper);
    EXPECT_EQ(pixel(199, 99), paper);
    EXPECT_EQ(calls, std::vector<std::string>{"closing line"});
    EXPECT_FALSE(host.busy_pointer);
    EXPECT_TRUE(host.error_messages.isEmpty());
}

TEST_F(RenderFixture, TypesCompareExactlyAndAMissingObjtypeEndsTheObjects)
{
    // Object 1 is skipped for its capital C and object 3 for its unknown type, without ending the
    // walk. Object 4 has no objdim and logs width 0, not the 20 of object 2. Object 5 has no
    // objtype, so object 6 is never reached, yet the closing line is still drawn.
    render("<object num='1' objtype='Circle'><objdim width='10'/></object>"
           "<object num='2' objtype='malben'><objdim left='1' top='2' width='20' height='4'/></object>"
           "<object num='3' objtype='nonsense'/>"
           "<object num='4' objtype='malben'/>"
           "<object num='5'/>"
           "<object num='6' objtype='malben'/>");
    EXPECT_EQ(calls, (std::vector<std::string>{"malben 2 20", "malben 4 0", "closing line"}));
}

TEST_F(RenderFixture, RecordFailureInTheMiddleShowsOneMessageOnAClearedSurface)
{
    host.text_hit_areas[1] = QRectF(0, 0, 10, 10);
    host.coll_is_visible = true;
    render("<object num='1' objtype='circle'/>"
           "<object num='2' objtype='koteret'/>"
           "<object num='3' objtype='circle'/>");
    // Object 3 is missing from the list: the first failure ends the walk.
    EXPECT_EQ(calls, (std::vector<std::string>{"circle 1 0", "koteret 2 0", "closing line"}));
    EXPECT_EQ(host.error_messages, QStringList{"No record data"});
    EXPECT_EQ(pixel(100, 50), paper);  // the red of object 1 is gone
    EXPECT_TRUE(host.text_hit_areas.empty());
    EXPECT_FALSE(host.coll_is_visible);
    EXPECT_FALSE(host.busy_pointer);
}

// With no object after it, a failure looked for only at the start of the next object would go
// unnoticed.
TEST_F(RenderFixture, RecordFailureOfTheLastObjectIsReportedToo)
{
    render("<object num='1' objtype='circle'/><object num='2' objtype='koteret'/>");
    EXPECT_EQ(host.error_messages, QStringList{"No record data"});
    EXPECT_EQ(pixel(100, 50), paper);
}

TEST_F(RenderFixture, PaperAlignSetsTheReadingDirection)
{
    render("");
    EXPECT_FALSE(surface.right_to_left);
    // An empty value and the capital LTR give right to left just as rtl does; the match with ltr
    // is exact.
    for (const char* align : {"", "rtl", "LTR"}) {
        app.paper_align = align;
        RenderContext context{app, surface, host};
        render_cover(context, fake_routines);
        EXPECT_TRUE(surface.right_to_left) << align;
    }
}

TEST_F(RenderFixture, PaperSizesTheSurfaceCannotTake)
{
    // 32768 is one above the largest signed 16-bit number, so the height becomes 0. The width is
    // still taken, but with one side at 0 there is no image.
    render("", "width='3000' height='32768'");
    EXPECT_EQ(surface.height_twips(), 0);
    EXPECT_EQ(surface.width_twips(), 3000);
    EXPECT_TRUE(surface.image().isNull());

    render("", "width='abc' height='-15'");
    EXPECT_EQ(surface.width_twips(), 3000);  // a width that is no number stays
    EXPECT_EQ(surface.height_twips(), 0);

    // Any width the surface's pixels can hold; beyond them the surface is
    // empty, never the last template's width.
    struct Case {
        const char* width;
        int pixels;
    };
    // At 15 twips a pixel 40000 gives 2666.67, rounded to 2667, and 491505 gives exactly 32767.
    // 491520 would need 32768 pixels and empties the surface, as do the huge and the negative
    // widths.
    for (const Case& c : {Case{"40000", 2667}, Case{"491505", 32767}, Case{"491520", 0}, Case{"1e30", 0},
                          Case{"1e39", 0}, Case{"-15", 0}}) {
        // A good width goes first: were it kept, the second render would show 200 pixels instead
        // of 0.
        render("", "width='3000' height='300'");
        render("", ("width='" + std::string(c.width) + "' height='300'").c_str());
        EXPECT_EQ(surface.image().width(), c.pixels) << c.width;
        EXPECT_EQ(surface.image().height(), c.pixels ? 20 : 0) << c.width;
    }

    render("", "height='32767'");
    EXPECT_EQ(surface.width_twips(), 0);  // a missing side is 0
    EXPECT_EQ(surface.height_twips(), 32767);

    // A finer surface holds as many pixels on either side, so fewer twips.
    Surface fine(0.6);
    // At 0.6 twips a pixel 19660 comes to 32766.67, rounded to 32767, which fits; 19661 comes to
    // 32768.33 and does not, so both sides become 0.
    for (const char* dimension : {"width='19660' height='19660'", "width='19661' height='19661'"}) {
        load_xml_string(app.template_doc, std::string("<template><dimension ") + dimension + "/></template>", false);
        set_paper_size(app.template_doc, fine);
        const int expected = std::string(dimension).find("19660") != std::string::npos ? 19660 : 0;
        EXPECT_EQ(fine.width_twips(), expected) << dimension;
        EXPECT_EQ(fine.height_twips(), expected) << dimension;
    }
}

TEST_F(RenderFixture, VersionNumberSelectsTheCurrentVersion)
{
    load_xml_string(app.textdata_doc,
                    "<data><t><girsa n='1'/><girsa n='2'/><girsa n='3'/></t></data>", true);
    app.textdata_path.clear();
    load_xml_string(app.template_doc, "<template id='t'><objects/></template>", false);
    host.template_id_value = "t";
    host.version = 3;
    RenderContext context{app, surface, host};
    render_cover(context, fake_routines);
    EXPECT_STREQ(app.current_version.attribute("n").value(), "3");
    // One past the last girsa gives a null node; the version chosen before does not stay current.
    host.version = 4;
    render_cover(context, fake_routines);
    EXPECT_FALSE(app.current_version);
}

namespace {

// Adds a node to the version it draws, as the routines add missing content.
std::optional<RecordError> add_content(RenderContext& context)
{
    // Writes through app.current_version, so the place where the node lands shows which version
    // was current while drawing.
    context.app.current_version.append_child("added").text().set(context.app.current_version.attribute("n").value());
    return std::nullopt;
}

}  // namespace

TEST_F(RenderFixture, AVersionOutsideTheStoreIsDrawnWithoutTouchingTheStore)
{
    load_xml_string(app.textdata_doc, "<data><t><girsa n='1'/></t></data>", true);
    load_xml_string(app.template_doc, "<template id='t'><dimension width='3000' height='1500'/><objects>"
                                      "<object num='1' objtype='add'/></objects></template>", false);
    app.current_version = app.textdata_doc.select_node("//girsa").node();
    pugi::xml_document scratch;
    pugi::xml_node copy = scratch.append_child("girsa");
    copy.append_attribute("n").set_value("copy");
    const ObjectRoutines routines{{{"add", add_content}}, closing_line};
    RenderContext context{app, surface, host};
    // The copy belongs to another document than the store. It has to be current while the routine
    // runs, or the added node would land in the store's girsa, and the earlier current version has
    // to be back afterwards.
    render_version(context, copy, routines);
    EXPECT_STREQ(copy.child("added").child_value(), "copy");
    EXPECT_FALSE(app.current_version.child("added"));
    EXPECT_EQ(app.current_version, app.textdata_doc.select_node("//girsa").node());
    EXPECT_EQ(surface.image().size(), QSize(200, 100));
    EXPECT_EQ(calls, std::vector<std::string>{"closing line"});
}
