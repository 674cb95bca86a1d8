// While the window is open, every change reaches the host as a scratch copy
// of the version with the lines as they stand; the store stays untouched.
#include "txtedit_fixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace tarvelo::test {
namespace {

const std::string typography =
    R"(fontcolor="0" font="Liberation Sans" fontsize="36" fstyle="regular" charset="0" align="right")";

class PreviewTest : public TxtEditTest {
public:
    // Object 1's lines of preview i.
    std::vector<pugi::xml_node> preview_lines(std::size_t i)
    {
        // The nodes returned belong to `shown`, so each call makes those from the call before
        // invalid. Callers fetch the lines afresh for each preview.
        shown.reset();
        // Without parse_ws_pcdata pugixml drops text made of white space alone, and a blank line
        // stored as one space would read back as empty.
        EXPECT_TRUE(shown.load_string(host.previews.at(i).c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
        std::vector<pugi::xml_node> lines;
        for (const pugi::xpath_node& line : shown.select_nodes("girsa/text[@obj='1']"))
            lines.push_back(line.node());
        return lines;
    }
    pugi::xml_document shown;
};

TEST_F(PreviewTest, EachChangeIsShownOnceWithTheLinesAsTheyStandAndNothingIsStored)
{
    // The picture belongs to another object; it is there to show that a preview carries the whole
    // version and not just the edited lines.
    load({}, text_line(typography, "old") + text_line(typography, "second") + "<pictures obj=\"2\">cat.jpg</pictures>");
    const std::string before = store_text();
    open();
    // Previews arrive with a later turn of events, so the queue has to run before their absence
    // means anything.
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.previews.empty()) << "the opening is no change";

    QTest::keyClicks(&line(0), "er");
    QCoreApplication::processEvents();
    ASSERT_EQ(host.previews.size(), 1u) << "the keys of one turn of events are drawn once";
    std::vector<pugi::xml_node> lines = preview_lines(0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_STREQ(lines[0].child_value(), "older");
    EXPECT_STREQ(lines[1].child_value(), "second");
    EXPECT_STREQ(shown.select_node("girsa/pictures[@obj='2']").node().child_value(), "cat.jpg");

    // Colour, style and text change within one turn, so they must add a single preview and bring
    // the total to 2.
    line(1).set_fore_colour(255);
    line(1).set_bold(true);
    line(1).clear();
    QCoreApplication::processEvents();
    ASSERT_EQ(host.previews.size(), 2u);
    lines = preview_lines(1);
    EXPECT_STREQ(lines[1].attribute("fontcolor").value(), "255");
    EXPECT_STREQ(lines[1].attribute("fstyle").value(), "bold");
    EXPECT_STREQ(lines[1].child_value(), " ") << "a blank line is drawn as the commit stores it";

    EXPECT_EQ(store_text(), before);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(PreviewTest, ResetModeShowsTheTemplatesTypographyWithTheStoredText)
{
    load({}, text_line(typography, "old"));
    open();
    // The typing and the switch to reset fall in the same turn, so the one preview shows the later
    // state: the stored "old" and not "typed".
    line(0).setText("typed");
    control<QRadioButton>("RESET")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(host.previews.size(), 1u);
    const pugi::xml_node line = preview_lines(0).at(0);
    EXPECT_STREQ(line.child_value(), "old");
    // The line is left with `obj` as its sole attribute. With no typography of its own, nothing
    // overrides the template's.
    EXPECT_STREQ(line.first_attribute().name(), "obj");
    EXPECT_FALSE(line.first_attribute().next_attribute());
}

TEST_F(PreviewTest, AFullJustifiedTextIsShownAsTheCommitStoresIt)
{
    TemplateSpec spec;
    spec.objdim = R"(left="1000" top="1000" width="3000" height="3000")";
    load(spec, text_line(R"(fontcolor="0" font="Liberation Serif" fontsize="12" align="full")", "old"));
    open();
    control<QTextEdit>("multi")->setPlainText("one\ntwo");
    QCoreApplication::processEvents();
    ASSERT_EQ(host.previews.size(), 1u);
    // The line break stays inside a single text element; the paragraph is not split into one
    // element for each line.
    EXPECT_STREQ(preview_lines(0).at(0).child_value(), "one\ntwo");
}

// The commit has the host draw from the store; a change it makes itself
// (a blank line becoming a space) is no preview.
TEST_F(PreviewTest, TheCommitAndTheCancelShowNoMorePreviews)
{
    for (const char* button : {"updatetxt", "cansul"}) {
        SCOPED_TRACE(button);
        load({}, text_line(typography, "old"));
        // Both rounds share one host, so what the first round may have left is cleared before the
        // second.
        host.previews.clear();
        open();
        // Clearing the line queues a preview, and the button is clicked before events run. The
        // closing must therefore drop a preview that is already waiting, besides causing none
        // itself.
        line(0).clear();
        control<QPushButton>(button)->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(host.previews.empty());
    }
}

}  // namespace
}  // namespace tarvelo::test
