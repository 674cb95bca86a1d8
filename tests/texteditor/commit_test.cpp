// The commit writes the lines back into the version in memory; the cancel
// writes nothing.
#include "txtedit_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace tarvelo::test {
namespace {

// A line with the full set of attributes, for tests that need each one present. Tests of missing
// attributes spell out a shorter set.
const std::string every_attribute =
    R"(fontcolor="0" font="Liberation Sans" fontsize="36" fstyle="regular" charset="0" align="right" angel="5")";

// Commits by clicking the dialog's own button, so the tests go through the same path as a user.
class CommitTest : public TxtEditTest {
public:
    void commit() { control<QPushButton>("updatetxt")->click(); }
};

TEST_F(CommitTest, SizesGoBackThroughTheDisplayScale)
{
    load({}, text_line(every_attribute, "big") + text_line(R"(fontsize="12")", "small"));
    open();
    ASSERT_NEAR(editor->state().TxtScale, 0.74, 1e-9);
    // At the scale of 0.74 a stored size of 36 is shown as 36 x 0.74 = 26.64, which is 13.32 x 2.
    // Dividing by the scale on commit must give 36 again.
    line(0).set_size(13.32 * 2);
    // Only the text changes here, yet the size is written as well: 12 is shown as 8.88 and has to
    // come back as 12, without drifting through rounding.
    line(1).setText("changed");
    commit();
    EXPECT_STREQ(version_line(0).attribute("fontsize").value(), "36");
    EXPECT_STREQ(version_line(1).attribute("fontsize").value(), "12");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

// Attributes are written in place; one the node lacks and would take with
// the same value from the line above is not added.
TEST_F(CommitTest, AttributesAreUpdatedOnlyWhereTheLineHasThem)
{
    load({}, text_line(every_attribute, "a") + text_line(R"(fontsize="36" fontcolor="0")", "b"));
    open();
    // Both lines get the same four changes, so any difference in the stored result comes from the
    // attributes they had to begin with.
    for (int i = 0; i < 2; ++i) {
        line(i).set_fore_colour(65535);
        line(i).set_face("DejaVu Serif");
        line(i).set_bold(true);
        line(i).set_charset(177);
    }
    commit();
    const pugi::xml_node full = version_line(0);
    EXPECT_STREQ(full.attribute("fontcolor").value(), "65535");
    EXPECT_STREQ(full.attribute("font").value(), "DejaVu Serif");
    EXPECT_STREQ(full.attribute("fstyle").value(), "bold");
    EXPECT_STREQ(full.attribute("charset").value(), "177");
    // Nothing touched these two, so the commit has to leave their values alone.
    EXPECT_STREQ(full.attribute("align").value(), "right");
    EXPECT_STREQ(full.attribute("angel").value(), "5");
    const pugi::xml_node sparse = version_line(1);
    EXPECT_STREQ(sparse.attribute("fontcolor").value(), "65535");
    EXPECT_FALSE(sparse.attribute("font"));
    EXPECT_FALSE(sparse.attribute("fstyle"));
    EXPECT_FALSE(sparse.attribute("align"));
}

// A line without an attribute takes it from the line above. It gains one
// where the editor gives it a value of its own, so an alignment or face chosen
// for it reaches the cover, and a line left alone keeps looking as the editor
// showed it when the line above changes.
TEST_F(CommitTest, ALineGainsAnAttributeOnlyWhereItsValueDiffersFromTheLineAbove)
{
    const std::string sparse = R"(fontsize="36" fontcolor="0")";
    load({}, text_line(every_attribute, "a") + text_line(sparse, "b") + text_line(sparse, "c"));
    open();
    tick(1).click();
    button("left")->trigger();
    line(1).set_face("DejaVu Serif");
    commit();
    const pugi::xml_node chosen = version_line(1);
    EXPECT_STREQ(chosen.attribute("align").value(), "left");
    EXPECT_STREQ(chosen.attribute("font").value(), "DejaVu Serif");
    EXPECT_FALSE(chosen.attribute("fstyle"));
    EXPECT_FALSE(chosen.attribute("charset"));
    const pugi::xml_node untouched = version_line(2);
    EXPECT_STREQ(untouched.attribute("align").value(), "right");
    EXPECT_STREQ(untouched.attribute("font").value(), "Liberation Sans");
    EXPECT_FALSE(untouched.attribute("fstyle"));
    EXPECT_FALSE(untouched.attribute("charset"));
}

// Any weight above regular is bold: a Medium face is stored as bold.
TEST_F(CommitTest, TheStyleWordSaysBoldAndItalic)
{
    struct Case {
        int weight;
        bool italic;
        const char* word;
    };
    for (const Case& c : {Case{700, true, "bolditalic"}, Case{400, true, "italic"}, Case{700, false, "bold"},
                          Case{500, false, "bold"}, Case{400, false, "regular"}}) {
        // Names the failing case in the output, as the checks are the same for all five.
        SCOPED_TRACE(c.weight);
        SCOPED_TRACE(c.word);
        // Loads a new version for each case, so no style word is left over from the one before.
        load({}, text_line(every_attribute, "a"));
        open();
        line(0).set_weight(c.weight);
        line(0).set_italic(c.italic);
        commit();
        EXPECT_STREQ(version_line(0).attribute("fstyle").value(), c.word);
    }
}

// Every line is written; only a change marks the version and redraws it.
TEST_F(CommitTest, OnlyAChangeMarksTheVersionAndRedrawsTheCover)
{
    struct Case {
        const char* stored;
        int calls;
    };
    for (const Case& c : {Case{"same", 0}, Case{"", 2}, Case{"   ", 2}}) {
        SCOPED_TRACE(c.stored);
        // Forgets the calls recorded for the previous case, which would otherwise be counted
        // again.
        host = {};
        load({}, text_line(every_attribute, c.stored));
        open();
        commit();
        EXPECT_EQ(host.calls.size(), std::size_t(c.calls));
        if (c.calls) {
            // The order matters too: the version is marked as edited before the cover is redrawn.
            EXPECT_EQ(host.calls, (std::vector<std::string>{"mark_edited", "viewpic"}));
        }
        // Blank text is stored as one space. A line holding three spaces therefore changes on
        // commit though nobody typed, which is why that case expects two calls.
        EXPECT_STREQ(version_line(0).child_value(), *c.stored == 's' ? "same" : " ");
    }
}

TEST_F(CommitTest, AnObjectWithoutLinesCommitsNothing)
{
    load({}, "<text obj=\"2\">other object</text>");
    // Taken before the editor opens, so a change made by opening would show as well.
    const std::string before = store_text();
    open();
    EXPECT_TRUE(editor->state().TxtLines.empty());
    commit();
    EXPECT_EQ(store_text(), before);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(CommitTest, AChangedLineMarksAndRedrawsOnce)
{
    load({}, text_line(every_attribute, "old"));
    open();
    line(0).setText("new");
    commit();
    EXPECT_EQ(host.marks, 1);
    EXPECT_EQ(host.redraws, 1);
    EXPECT_STREQ(version_line(0).child_value(), "new");
}

// In reset mode a line keeps only its object number, so the template's
// typography comes back at the next drawing, and the text it had stored.
TEST_F(CommitTest, ResetModeReplacesTheLinesByBareOnes)
{
    // The text is escaped as in the file. It must read back as plain characters, so a reset that
    // escaped twice or dropped the markup signs would fail.
    const char* stored = "Tom's &lt;b&gt; &amp; \"Jerry\"";
    // The neighbours on both sides show that the bare line stands in the place of the old one and
    // not at the end of the version.
    load({}, "<other/>" + text_line(every_attribute, stored) + "<pictures obj=\"2\">nopic</pictures>");
    open();
    control<QRadioButton>("RESET")->click();
    commit();
    const pugi::xml_node line = version_line(0);
    EXPECT_STREQ(line.name(), "text");
    EXPECT_STREQ(line.first_attribute().name(), "obj");
    EXPECT_STREQ(line.first_attribute().value(), "1");
    // No second attribute: the number is all that is left.
    EXPECT_FALSE(line.first_attribute().next_attribute());
    EXPECT_STREQ(line.child_value(), "Tom's <b> & \"Jerry\"");
    EXPECT_STREQ(line.previous_sibling().name(), "other");
    EXPECT_STREQ(line.next_sibling().name(), "pictures");
    EXPECT_EQ(host.marks, 1);
}

TEST_F(CommitTest, AResetGoesBackToTheStoredTextToo)
{
    load({}, text_line(every_attribute, "old"));
    open();
    // Typed text is dropped by the reset, so the commit stores "old" and not this.
    line(0).setText("typed before the reset");
    control<QRadioButton>("RESET")->click();
    commit();
    EXPECT_STREQ(version_line(0).child_value(), "old");
    EXPECT_FALSE(version_line(0).attribute("fontsize"));
}

TEST_F(CommitTest, CancelLeavesTheStoreAsItWas)
{
    load({}, text_line(every_attribute, "old") + "\r\n" + text_line(every_attribute, ""));
    const std::string before = store_text();
    open();
    line(0).setText("typed");
    line(1).set_bold(true);
    // Text, style and reset are all pending when the dialog is cancelled, and none of them may
    // reach the store.
    control<QRadioButton>("RESET")->click();
    control<QPushButton>("cansul")->click();
    EXPECT_EQ(store_text(), before);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(editor->result(), QDialog::Rejected);
}

TEST_F(CommitTest, AFullJustifiedTextGoesIntoTheFirstLine)
{
    TemplateSpec spec;
    spec.objdim = R"(left="1000" top="1000" width="3000" height="3000")";
    // Full justification on the first line brings up the multi-line field, which the test fills
    // instead of the single lines.
    load(spec, text_line(R"(fontcolor="0" font="Liberation Serif" fontsize="12" align="full")", "old") +
                   text_line(R"(fontsize="12")", "second"));
    open();
    control<QTextEdit>("multi")->setPlainText("one\ntwo\nthree");
    commit();
    // The three typed lines stay together in one node, with their line breaks, and are not spread
    // over the two stored lines.
    EXPECT_STREQ(version_line(0).child_value(), "one\ntwo\nthree");
    EXPECT_EQ(host.marks, 1);
}

// What a user types in any script goes in unchanged.
TEST_F(CommitTest, TextOfEveryScriptIsStoredAsTyped)
{
    // The samples include right-to-left scripts, accents and emoji that need two UTF-16 units,
    // with a skin tone as a character of its own.
    for (const char* words : {"שלום עולם", "مرحبا بالعالم", "Привет, мир", "Γειά σου Κόσμε", "Ça déjà vu, naïve",
                              "Emoji 🎉👍🏽"}) {
        SCOPED_TRACE(words);
        load({}, text_line(every_attribute, "old"));
        open();
        line(0).setText(QString::fromUtf8(words));
        commit();
        // Compares the UTF-8 bytes, so a lost or replaced character fails.
        EXPECT_STREQ(version_line(0).child_value(), words);
    }
}

}  // namespace
}  // namespace tarvelo::test
