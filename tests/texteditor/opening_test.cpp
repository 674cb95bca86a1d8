// Opening an object: the selection, the display scale, the background, the
// layout by reading direction, and the full-justified box.
#include "txtedit_fixture.h"

#include "model/paths.h"
#include "support/test_files.h"
#include "widgets/tag.h"
#include "widgets/twips_geometry.h"
#include "texteditor/multi_line_box.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

namespace tarvelo::test {
namespace {

// There is no font size here, because sized() appends one; a size in both places would repeat the
// attribute.
const std::string regular = R"(fontcolor="0" font="Liberation Sans" fstyle="regular" charset="0" align="right")";

std::string sized(int points)
{
    return regular + " fontsize=\"" + std::to_string(points) + "\"";
}

TEST_F(TxtEditTest, OneLineOfAnEditableTemplateOpensSelectedWithTheToolsOn)
{
    load({}, text_line(sized(20), "one"));
    open();
    EXPECT_TRUE(tick(0).isChecked());
    // A single line needs no choice by the user, so it starts out selected and the tools act on it
    // at once. The pressed "right" button comes from the line's stored align attribute, and
    // filling the controls must not count as a change.
    EXPECT_EQ(editor->state().TxtSel, std::vector<int>{0});
    EXPECT_TRUE(button("font")->isEnabled());
    EXPECT_TRUE(button("right")->isChecked());
    EXPECT_FALSE(editor->state().TxtChanged);
}

TEST_F(TxtEditTest, SeveralLinesOpenWithNothingSelectedAndTheToolsOff)
{
    // With two lines there is no obvious one to act on, so the selection stays empty and the tools
    // that need one are disabled.
    load({}, text_line(sized(20), "one") + text_line(sized(20), "two"));
    open();
    EXPECT_FALSE(tick(0).isChecked());
    EXPECT_TRUE(editor->state().TxtSel.empty());
    for (const char* key : {"font", "color", "left", "center", "right"})
        EXPECT_FALSE(button(key)->isEnabled()) << key;
}

// The first focus selects nothing, yet typing at once writes over the first line.
TEST_F(TxtEditTest, TypingAsTheEditorOpensWritesOverTheFirstLine)
{
    load({}, text_line(sized(20), "one") + text_line(sized(20), "two"));
    open();
    auto* all = control<QCheckBox>("Checkall");
    QTest::keyClick(all, Qt::Key_Space);
    EXPECT_TRUE(all->isChecked());
    QTest::keyClick(all, Qt::Key_Space);
    // The first key moves the focus; the window system sends the rest there.
    QTest::keyClick(all, 'D');
    QTest::keyClicks(&line(0), "ANA TURNS 40!");
    EXPECT_EQ(line(0).text(), "DANA TURNS 40!");
    EXPECT_EQ(line(1).text(), "two");
    EXPECT_EQ(editor->state().TxtSel, std::vector<int>{0});
    EXPECT_TRUE(editor->state().TxtChanged);
}

TEST_F(TxtEditTest, WithoutColoreditTheSelectionControlsStayHidden)
{
    TemplateSpec spec;
    spec.coloredit = "FALSE";
    load(spec, text_line(sized(20), "one"));
    open();
    EXPECT_FALSE(editor->state().ColorEdit);
    EXPECT_TRUE(tick(0).isHidden());
    EXPECT_TRUE(control<QCheckBox>("Checkall")->isHidden());
    EXPECT_TRUE(control<QRadioButton>("RESET")->isHidden());
    // The single line would open selected if the template allowed colour editing; here it must not
    // be.
    EXPECT_TRUE(editor->state().TxtSel.empty());
}

// The line controls are control arrays: a language file names their elements.
TEST_F(TxtEditTest, ALanguageFileReachesTheLineControlsByIndex)
{
    QTemporaryDir program;
    // The folder, the language file and the language name all have to be in place before open(),
    // since the texts are checked right after it.
    app.program_folder = program.path();
    QDir().mkpath(language_folder(program.path()));
    // The entries name index 0 alone, yet the loop below expects them on both lines: the element's
    // texts serve for the lines made after it too.
    write_file(language_folder(program.path()) + "/Test.lng",
               "[txtedit]\nCheckk(0).ToolTipText=Tick the line\nCheckk(0).RightToLeft=False\n"
               "txtwrit(0).ToolTipText=Type here\nALLI(0).ToolTipText=Alignment\n");
    app.interface_lang = "Test";
    load({}, text_line(sized(20), "one") + text_line(sized(20), "two"));
    open();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tick(i).toolTip(), "Tick the line");
        EXPECT_EQ(tick(i).layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(line(i).toolTip(), "Type here");
        EXPECT_EQ(marker(i).toolTip(), "Alignment");
    }
}

// The last line's size decides the scale; small type shows as if it were 24 points.
TEST_F(TxtEditTest, TheLastLineSizeDecidesTheDisplayScale)
{
    struct Case {
        int upper, last;
        double scale, upper_shown, last_shown;
    };
    // Both lines share one scale. A last line of 12 points gives 0.74, so 36 * 0.74 = 26.64 and 12
    // * 0.74 = 8.88; a last line of 36 gives 0.37, so 12 * 0.37 = 4.44 and 36 * 0.37 = 13.32.
    // Swapping the sizes shows that the first line has no say.
    for (const Case& c : {Case{36, 12, 0.74, 26.64, 8.88}, Case{12, 36, 0.37, 4.44, 13.32}}) {
        SCOPED_TRACE(c.last);
        load({}, text_line(sized(c.upper), "upper") + text_line(sized(c.last), "last"));
        open();
        EXPECT_NEAR(editor->state().TxtScale, c.scale, 1e-9);
        EXPECT_NEAR(line(0).font().pointSizeF(), c.upper_shown, 1e-9);
        EXPECT_NEAR(line(1).font().pointSizeF(), c.last_shown, 1e-9);
    }
}

TEST_F(TxtEditTest, LinesTakeTheCoverColourBehindTheObjectUnlessTheyAreThatColour)
{
    host.cover_colour = 255;
    load({}, text_line(R"(fontcolor="255" fontsize="20")", "red") + text_line(R"(fontcolor="0" fontsize="20")", "black"));
    open();
    EXPECT_EQ(host.sampled_at, QPoint(1000 + 2000, 1000 + 1000));
    EXPECT_EQ(editor->state().BackSample, 255);
    // Red letters on the sampled red would vanish, so this line gets a substitute background while
    // the black one below takes the sample as it is.
    EXPECT_EQ(line(0).back_colour(), 0x99A8AC);
    EXPECT_EQ(line(1).back_colour(), 255);
}

TEST_F(TxtEditTest, ACoverThatCannotBeReadLeavesTheDesignBackground)
{
    host.cover_colour = std::nullopt;
    load({}, text_line(sized(20), "one"));
    open();
    // The constant is too large for a positive int32_t, so the cast gives the negative number with
    // the same bits for the comparison.
    EXPECT_EQ(line(0).back_colour(), static_cast<int32_t>(0x80000005u));
}

// Check boxes and the limit line: the check boxes move left on a
// left-to-right cover; the limit line marks the object's width at display scale.
TEST_F(TxtEditTest, TheLayoutFollowsTheReadingDirection)
{
    for (const std::string align : {"ltr", "rtl"}) {
        SCOPED_TRACE(align);
        TemplateSpec spec;
        spec.align = align;
        load(spec, text_line(sized(30), "one") + text_line(sized(30), "two"));
        open();
        const bool ltr = align == "ltr";
        const double scale = editor->state().TxtScale;
        const QRect first = line(0).geometry();
        // The limit is measured from the edge where reading starts: rightwards from the left edge,
        // or leftwards from the right edge. At a scale of 0.5 it would lie 4000 * 0.5 = 2000 twips
        // from that edge. The widget positions are pixels, so they are turned into twips first.
        const double limit = ltr ? twips(first.x()) + 4000 * scale
                                 : twips(first.x()) + twips(first.width()) - 4000 * scale;
        const QWidget* lin = control<QWidget>("Lin");
        EXPECT_EQ(lin->geometry().center().x(), pixels(limit));
        EXPECT_EQ(tick(0).x(), pixels(ltr ? 300 : 8520));
        EXPECT_EQ(tick(1).x(), tick(0).x());
        EXPECT_EQ(control<QCheckBox>("Checkall")->x(), tick(0).x());
        EXPECT_EQ(tick(1).y(), line(1).y());
        // Lines are stacked with a gap of 100 twips, measured from the actual height of the line
        // above because that height varies with the type.
        EXPECT_EQ(line(1).y(), first.y() + first.height() + pixels(100));
        EXPECT_EQ(line(1).layoutDirection(), ltr ? Qt::LeftToRight : Qt::RightToLeft);
        EXPECT_TRUE(line(1).alignment() & (ltr ? Qt::AlignLeft : Qt::AlignRight));
        // The marker spans the object's width at display scale from where the line starts.
        const int marker_width = pixels(4000 * scale - 30);
        EXPECT_EQ(marker(1).width(), marker_width);
        EXPECT_EQ(marker(1).x(), ltr ? first.x() : pixels(limit + 20));
        EXPECT_EQ(marker(1).y(), line(1).y() + line(1).height());
        // The marker has one dot for each full 300 twips of its width. At a scale of 0.5 the width
        // would be 2000 - 30 = 1970, and 1970 / 300 in whole numbers makes 6 dots.
        EXPECT_EQ(marker(1).text(), QString(static_cast<int>(std::round(4000 * scale - 30)) / 300, u'.'));
    }
}

// The limit line runs beneath the tool bar, as beneath the line boxes: where
// the object's width ends under a tool, the line does not cut through it.
TEST_F(TxtEditTest, TheToolBarHidesTheLimitLineWhereTheyCross)
{
    load({}, text_line(sized(30), "one") + text_line(sized(30), "two"));
    open();
    const QToolBar* txtbar = control<QToolBar>("txtbar");
    QWidget* lin = control<QWidget>("Lin");
    const QWidget* font_tool = txtbar->widgetForAction(button("font"));
    ASSERT_NE(font_tool, nullptr);
    // Through the middle of the font tool's letter.
    const QPoint across = txtbar->mapTo(editor.get(), font_tool->geometry().center());
    lin->move(across.x() - lin->width() / 2, lin->y());
    const QImage shown = editor->grab().toImage();
    // Between the first two line boxes the line shows.
    const int gap = line(0).mapTo(editor.get(), QPoint(0, line(0).height() + 2)).y();
    const QColor line_colour = shown.pixelColor(across.x(), gap);
    ASSERT_LT(line_colour.lightness(), 64) << "the probe must see the line outside the tool bar";
    for (int y = txtbar->geometry().top() + 1; y < txtbar->geometry().bottom(); ++y)
        EXPECT_NE(shown.pixelColor(across.x(), y), line_colour) << y;
}

TEST_F(TxtEditTest, TheMarkerDotsSitAsTheLineIsAligned)
{
    const auto with_align = [](const char* align) {
        return text_line(std::string(R"(fontcolor="0" fontsize="20" align=")") + align + "\"", "x");
    };
    // "full!" is not the same as "full": it keeps the object in separate line boxes with a centred
    // marker, and the stored value must survive unchanged.
    load({}, with_align("left") + with_align("right") + with_align("center") + with_align("full!"));
    open();
    EXPECT_TRUE(marker(0).alignment() & Qt::AlignLeft);
    EXPECT_TRUE(marker(1).alignment() & Qt::AlignRight);
    EXPECT_TRUE(marker(2).alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(marker(3).alignment() & Qt::AlignHCenter);
    EXPECT_EQ(editor->state().Txtali.at(3), "full!");
}

// A line that lacks an attribute keeps the value of the line before it.
TEST_F(TxtEditTest, AMissingAttributeKeepsThePreviousLinesValue)
{
    // The second line gives nothing but a size, so its colour, face, style and alignment can come
    // only from the line before it.
    load({}, text_line(R"(fontcolor="255" font="Liberation Serif" fontsize="20" fstyle="bold" align="left")", "a") +
                 text_line(R"(fontsize="20")", "b"));
    open();
    EXPECT_EQ(line(1).fore_colour(), 255);
    EXPECT_EQ(line(1).font().family(), "Liberation Serif");
    EXPECT_TRUE(line(1).font().bold());
    EXPECT_EQ(editor->state().Txtali.at(1), "left");
}

TEST(LineLimitTest, TheObjectHeightDividedByTheLetterHeight)
{
    // The quotient is cut down to whole lines: 2000 / 399.6 is just over 5 and gives 5, while
    // 1999.4 / 400.4 is about 4.99 and gives 4. A letter height of zero gives a limit of 0 instead
    // of a division by zero.
    EXPECT_EQ(line_limit(2000, 400), 5);
    EXPECT_EQ(line_limit(2000, 399.6), 5);
    EXPECT_EQ(line_limit(1999.4, 400.4), 4);
    EXPECT_EQ(line_limit(2000, 0), 0);
}

TEST(ShrinkTest, RunsOfSpacesUpToTheLongestCollapse)
{
    EXPECT_EQ(collapse_space_runs("a    b", 4), "a b");
    EXPECT_EQ(collapse_space_runs("a    b  c", 40), "a b c");
    // A run longer than the longest collapses piece by piece.
    EXPECT_EQ(collapse_space_runs("a     b", 3), "a  b");
}

// The "full" alignment is what makes an object open in the wrapping box rather than in line boxes.
const std::string full = R"(fontcolor="0" font="Liberation Serif" fontsize="12" fstyle="regular" align="full")";

TEST_F(TxtEditTest, AFullJustifiedObjectOpensInOneWrappingBoxWithItsLineLimit)
{
    TemplateSpec spec;
    spec.objdim = R"(left="1000" top="1000" width="3000" height="2000")";
    // The four spaces must shrink to one, while the line break has to stay because it separates
    // two lines of the text.
    load(spec, text_line(full, "first    word\nsecond"));
    open();
    auto* frame = control<QGroupBox>("multiframe");
    auto* multi = control<QTextEdit>("multi");
    EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(control<QToolBar>("txtbar")->isHidden());
    EXPECT_TRUE(tick(0).isHidden());
    EXPECT_EQ(multi->toPlainText(), "first word\nsecond");
    // Font metrics are in pixels and the object's height is in twips, 15 to the pixel at 96 dpi.
    // The expected limit is worked out from the box's own font, since letter heights differ with
    // the fonts installed.
    const double letter = QFontMetricsF(multi->font()).height() * 15;
    const int limit = line_limit(2000, letter);
    EXPECT_EQ(tag(multi).toInt(), limit);
    EXPECT_EQ(editor->state().LineCount, 2);
    // The title shows the lines in use against the limit, so it has to agree with both LineCount
    // and the tag.
    EXPECT_EQ(frame->title(), QStringLiteral("שורות:  2/") + QString::number(limit));
    EXPECT_FALSE(editor->state().TxtChanged);
    // The words wrap at the object's width, with the box a little wider.
    EXPECT_EQ(multi->width(), pixels(3000 + 260));
    // The wrap width includes the document's margin on both sides; taking off twice the margin
    // leaves the width that the words really have.
    EXPECT_EQ(multi->lineWrapColumnOrWidth() - 2 * multi->document()->documentMargin(), pixels(3000));
}

}  // namespace
}  // namespace tarvelo::test
