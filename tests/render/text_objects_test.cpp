/*
 * Draws text objects and reads back the pixels, the version's lines in the store and the host's
 * hit areas. version() fills the store and picks the current version, paper() and object() set up
 * the surface and the template element, and draw_text or draw_fixtext then runs on the shared
 * context. draw_text takes its words from the version and may add lines to it, while draw_fixtext
 * takes the template's own. Boxes are in twips, 15 to a pixel.
 */
#include "drawing_fixture.h"
#include "model/document_store.h"
#include "model/font_description.h"
#include "render/text_objects.h"
#include "render/vertical_layout.h"

#include <cstring>
#include <string>

using namespace tarvelo;

TEST(FstyleFlags, StyleWordsAreExact)
{
    struct Case {
        const char* word;
        bool bold, italic;
    };
    for (const Case& c : {Case{"italic", false, true}, Case{"bold", true, false}, Case{"bolditalic", true, true},
                          Case{"regular", false, false}, Case{"", false, false}, Case{"Italic", false, false},
                          Case{"BOLD", false, false}}) {
        // Both start true, so an unknown word has to clear them; leaving them untouched would
        // fail.
        bool bold = true;
        bool italic = true;
        fstyle_flags(c.word, bold, italic);
        EXPECT_EQ(bold, c.bold) << c.word;
        EXPECT_EQ(italic, c.italic) << c.word;
    }
}

TEST(VerticalLayout, EachLineAdvancesBySpacingTimesTheSizeBefore)
{
    // A line's size counts only for the line after it: 100 + 20 * 24 = 580, then 580 + 20 * 12 =
    // 820.
    VerticalLayout layout(100, 20);
    EXPECT_EQ(layout.next_line_top(24), 100);
    EXPECT_EQ(layout.next_line_top(12), 580);
    EXPECT_EQ(layout.next_line_top(12), 820);

    // A spacing of 0 counts as 20: 20 * 10.5 = 210, so the size is not rounded before it is
    // multiplied.
    VerticalLayout default_spacing(0, 0);
    default_spacing.next_line_top(10.5);
    EXPECT_EQ(default_spacing.next_line_top(10), 210);

    VerticalLayout halves(0, 1);
    halves.next_line_top(2.5);  // 2.5 rounds to 2
    EXPECT_EQ(halves.next_line_top(1), 2);
}

namespace {

const QColor paper_colour(243, 232, 226);

struct TextDrawing : test::DrawingFixture {
    // A store whose current version holds `lines` for the object.
    void version(const std::string& lines)
    {
        load_xml_string(app.textdata_doc, "<data><t><girsa>" + lines + "</girsa></t></data>", false);
        // Loading replaces the document's nodes, so the version must be fetched again after it; an
        // earlier handle would point at freed nodes.
        app.current_version = app.textdata_doc.child("data").child("t").child("girsa");
    }

    static std::string text_object(int num, const std::string& lines)
    {
        return "<object num='" + std::to_string(num) +
               "' objtype='text'><objdim left='300' top='300' width='3000' height='1500'/>"
               "<pisca texttop='0' linespc='20'/>" + lines + "</object>";
    }

    // Is any pixel of the rectangle other than the background?
    bool inked(int left, int top, int right, int bottom, QColor background = paper_colour) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (pixel(x, y) != background)
                    return true;
        return false;
    }
};

const std::string shura = "<shura fontcolor='0' font='Liberation Sans' fontsize='24' fstyle='bold' charset='0' "
                          "align='left' angel='0'>template words</shura>";

}  // namespace

TEST_F(TextDrawing, MissingVersionLinesAreAddedAndTakeOverTheTemplateLines)
{
    paper(6000, 3000);
    version("<text obj='5' fontsize='12'>mine</text>");
    // Three template lines stand against one version line, so drawing adds two. The first line's
    // own size 12 moves the second down 20 * 12 = 240 twips or 16 pixels, and the second's size 24
    // moves the third 480 more: they start at pixels 20, 36 and 68.
    object(text_object(5, shura + shura + shura));
    draw_text(context, 0);

    const pugi::xpath_node_set texts = select_text_lines(app.current_version, 5);
    ASSERT_EQ(texts.size(), 3u);
    // The first line had two attributes and keeps them; it takes over nothing.
    EXPECT_STREQ(texts[0].node().attribute("fontsize").value(), "12");
    EXPECT_FALSE(texts[0].node().attribute("font"));
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_STREQ(texts[i].node().text().get(), "text");
        EXPECT_STREQ(texts[i].node().attribute("fstyle").value(), "bold");
        EXPECT_STREQ(texts[i].node().attribute("obj").value(), "5");
    }
    // Words come from the version: the line tops at 0, 240 and 720 twips below the box.
    EXPECT_TRUE(inked(20, 20, 200, 36));
    EXPECT_TRUE(inked(20, 36, 200, 68));
    EXPECT_TRUE(inked(20, 68, 200, 100));
}

TEST_F(TextDrawing, HitAreaIsMadeOnceWhileTheFlagIsEmpty)
{
    paper(6000, 3000);
    version("");
    object(text_object(7, shura));
    draw_text(context, 0);
    ASSERT_EQ(host.text_hit_areas.count(7), 1u);
    EXPECT_EQ(host.text_hit_areas[7], QRectF(300, 300, 3000, 1500));

    // The hit area exists already: the whole object is abandoned.
    paper(6000, 3000);
    draw_text(context, 0);
    EXPECT_FALSE(inked(0, 0, 400, 200));

    // Now a redraw makes no hit area and needs none: the words appear and the map stays empty. The
    // abandoned draw left the surface blank, so paper() is not called again.
    host.hit_area_flag_is_empty = false;
    host.text_hit_areas.clear();
    draw_text(context, 0);
    EXPECT_TRUE(host.text_hit_areas.empty());
    EXPECT_TRUE(inked(20, 20, 200, 50));
}

TEST_F(TextDrawing, WithoutAVersionNothingIsAddedAndNoWordsAreDrawn)
{
    paper(6000, 3000);
    object(text_object(6, shura + shura));
    draw_text(context, 0);
    // The hit area is made even so, and the template's words do not replace the missing ones.
    EXPECT_EQ(host.text_hit_areas.count(6), 1u);
    EXPECT_FALSE(inked(0, 0, 400, 200));
}

TEST_F(TextDrawing, MastheadTextUsesTheScratchPictureSize)
{
    paper(6000, 3000);
    version("");
    // With -1 the box size comes from this picture, 40 by 10 pixels or 600 by 150 twips, while
    // left and top still come from objdim. The context's box changes too, not just the hit area.
    host.pickoteret_picture = QImage(40, 10, QImage::Format_RGB32);
    object("<object num='2' objtype='koteret'><objdim left='300' top='450' width='3000' height='1500'/>" + shura +
           "</object>");
    draw_text(context, -1);
    EXPECT_EQ(host.text_hit_areas[2], QRectF(300, 450, 600, 150));
    EXPECT_EQ(context.state.box.width, 600);
}

TEST_F(TextDrawing, FixtextDrawsTheTemplateWordsOverItsBackgroundBox)
{
    paper(6000, 3000);
    // No version is loaded, so the words can only be the template's. Size 24 is 480 twips or 32
    // pixels, the height of the strip searched.
    object("<object num='3' objtype='fixtext'><objdim left='0' top='0' width='3000' height='1500'/>"
           "<style fillcolor='255' fillstyle='0' borderwidth='1' angel='0'/>" + shura + "</object>");
    draw_fixtext(context);
    const QColor red(255, 0, 0);
    EXPECT_EQ(pixel(190, 90), red);           // the background box
    EXPECT_TRUE(inked(0, 0, 200, 32, red));   // the words on it
}

TEST_F(TextDrawing, FullLinesStartAtTheBoxTopAndLeaveTheLayoutAlone)
{
    paper(6000, 3000);
    // Lines with no attribute but obj take font, size and alignment from the template. Had the
    // paragraph of size 60 moved the layout, the next line would start 1200 twips or 80 pixels
    // lower, at 100, inside the rectangle that must stay empty.
    version("<text obj='4'>a</text><text obj='4'>x</text>");
    object(text_object(4, "<shura fontcolor='0' font='Liberation Sans' fontsize='60' fstyle='regular' "
                          "align='full' angel='0'/>"
                          "<shura fontsize='10' align='right'/>"));
    draw_text(context, 0);
    EXPECT_TRUE(inked(20, 20, 100, 100));    // the paragraph from the box's top
    EXPECT_TRUE(inked(200, 20, 220, 40));    // the next line at texttop, right-aligned
    EXPECT_FALSE(inked(100, 40, 220, 200));  // not pushed down by the paragraph's size
}

TEST_F(TextDrawing, LongLinesAreDrawnUpToTheirLimitAndKeptWhole)
{
    // A line past the limit is drawn as its first characters are; the store
    // keeps it whole. A face name is cut to 31 characters.
    const std::string head(max_drawn_line_length, 'w');
    const std::string long_face = "Liberation Sans" + std::string(1000, 'x');
    host.hit_area_flag_is_empty = false;  // a redraw, so the object is drawn each time
    auto drawn = [&](const std::string& words, const char* align) {
        paper(6000, 3000);
        version("<text obj='6' font='" + long_face + "' fontsize='12' align='" + align + "'>" + words + "</text>");
        object(text_object(6, shura));
        draw_text(context, 0);
        // QImage shares its pixels until one side is written to, so the returned picture keeps its
        // look when the next call repaints the surface.
        return surface.image();
    };
    for (const char* align : {"left", "full"}) {
        const QImage cut = drawn(head, align);
        EXPECT_EQ(drawn(head + std::string(5000, 'm'), align), cut) << align;
        EXPECT_EQ(std::strlen(select_text_lines(app.current_version, 6)[0].node().text().get()),
                  head.size() + 5000);
    }
    // Of the 1015 characters given, the surface's font keeps 31: the 15 of the real name and 16
    // times x.
    EXPECT_EQ(surface.font.face, QString::fromStdString(long_face.substr(0, max_face_name_length)));
}
