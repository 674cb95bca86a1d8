// The editing tools: selection, font, colour, alignment, dark background,
// reset, clearing, Enter, and the line limit of the wrapping box.
#include "txtedit_fixture.h"

#include "widgets/tag.h"
#include "texteditor/multi_line_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

namespace tarvelo::test {
namespace {

const std::string three_lines =
    text_line(R"(fontcolor="255" font="Liberation Sans" fontsize="36" fstyle="regular" charset="0" align="left")",
              "zero") +
    text_line(R"(fontcolor="0" font="Liberation Sans" fontsize="24" fstyle="regular" charset="0" align="right")",
              "one") +
    text_line(R"(fontcolor="65280" font="Liberation Serif" fontsize="12" fstyle="bold" charset="177" align="left")",
              "two");

class ToolsTest : public TxtEditTest {
public:
    void SetUp() override
    {
        TemplateSpec spec;
        spec.shuras = R"(<shura fontcolor="16711680" font="DejaVu Serif" fontsize="30" fstyle="italic" charset="0" align="center"/>)"
                      R"(<shura fontcolor="16711680" font="DejaVu Serif" fontsize="20" fstyle="bolditalic" align="right"/>)";
        // The editor is built over the loaded documents, so load() has to run before open().
        load(spec, three_lines);
        open();
    }
    // Toggles like a user's click: a second call for the same line unticks it.
    void click_tick(int i) { tick(i).click(); }
};

TEST_F(ToolsTest, TheFontToolOpensOnTheFirstSelectedLineAndCopiesItsFaceToTheOthers)
{
    click_tick(2);
    click_tick(0);
    ASSERT_EQ(editor->state().TxtSel, (std::vector<int>{2, 0}));
    const double size_before = line(0).font().pointSizeF();
    // The answer must be queued before the trigger, because trigger() runs the tool at once. Its
    // values are face, size, weight, italic and charset.
    answers.font_answers.push_back(FontDescription{"DejaVu Sans", 12, 400, true, 177});
    button("font")->trigger();

    // Two lines are ticked, yet the dialog opens once and its one answer serves both.
    const auto calls = answers.calls_of("font");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(line(2).font().family(), "DejaVu Sans");
    EXPECT_FALSE(line(2).font().bold());
    EXPECT_TRUE(line(2).font().italic());
    EXPECT_EQ(line(0).font().family(), "DejaVu Sans");
    EXPECT_TRUE(line(0).font().italic());
    EXPECT_EQ(line(0).charset(), 177);
    EXPECT_DOUBLE_EQ(line(0).font().pointSizeF(), size_before);
    EXPECT_EQ(line(0).fore_colour(), 255);
    EXPECT_EQ(line(1).font().family(), "Liberation Sans");
    EXPECT_TRUE(editor->state().TxtChanged);
}

// A larger face pushes the lines below down and the window grows to hold
// them; a reset to the template's smaller size brings the lines back up.
TEST_F(ToolsTest, ALineFitsItsNewFontAndTheLinesBelowFollow)
{
    // Checks the layout from top to bottom: each box is tall enough for its font, its marker
    // starts exactly at its lower edge (a box at y 10 with height 30 puts it at 40), its tick
    // shares its top, and the next box starts lower still. The last marker must end no lower than
    // the top of the updatetxt button.
    const auto stacked = [this] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(line(i).height(), line(i).sizeHint().height()) << i;
            EXPECT_EQ(marker(i).y(), line(i).y() + line(i).height()) << i;
            EXPECT_EQ(tick(i).y(), line(i).y()) << i;
            if (i > 0) {
                EXPECT_GT(line(i).y(), line(i - 1).y() + line(i - 1).height()) << i;
            }
        }
        EXPECT_LE(marker(2).y() + marker(2).height(), control<QPushButton>("updatetxt")->y());
    };
    const int height_before = line(0).height();
    const int window_before = editor->height();
    click_tick(0);
    // 200 is more than five times the line's stored size of 36, while the check below asks for
    // only three times the height, which leaves slack for the parts of a box that do not grow with
    // the font.
    answers.font_answers.push_back(FontDescription{"Liberation Sans", 200, 400, false, 0});
    button("font")->trigger();
    const int large = line(0).height();
    EXPECT_GT(large, 3 * height_before);
    EXPECT_GT(editor->height(), window_before);
    stacked();

    control<QRadioButton>("RESET")->click();
    EXPECT_LT(line(0).height(), large / 3);
    stacked();
}

TEST_F(ToolsTest, UntickingALineLeavesTheOtherSelectedWithItsAlignmentPressed)
{
    click_tick(0);
    click_tick(1);
    EXPECT_FALSE(button("left")->isChecked());
    click_tick(1);
    EXPECT_EQ(editor->state().TxtSel, std::vector<int>{0});
    EXPECT_TRUE(button("left")->isChecked());
    // With the last tick gone the selection is empty, and the font tool has nothing to work on.
    click_tick(0);
    EXPECT_FALSE(button("font")->isEnabled());
}

// A second click on the pressed alignment leaves it pressed.
TEST_F(ToolsTest, OneAlignmentButtonStaysPressed)
{
    click_tick(0);
    ASSERT_TRUE(button("left")->isChecked());
    // Clicking the toolbar's own widget for the action takes the path of a mouse click. The cast
    // gives null if that widget is not a button, hence the check before its use.
    auto* pressed = qobject_cast<QAbstractButton*>(control<QToolBar>("txtbar")->widgetForAction(button("left")));
    ASSERT_NE(pressed, nullptr);
    pressed->click();
    EXPECT_TRUE(button("left")->isChecked());
    EXPECT_EQ(editor->state().Txtali.at(0), "left");
    button("right")->trigger();
    EXPECT_TRUE(button("right")->isChecked());
    EXPECT_FALSE(button("left")->isChecked());
}

// A Medium face chosen in the dialog is bold, and the other ticked lines take its weight.
TEST_F(ToolsTest, AMediumWeightIsBoldForEveryTickedLine)
{
    click_tick(0);
    click_tick(1);
    answers.font_answers.push_back(FontDescription{"DejaVu Sans", 24, 500, false, 0});
    button("font")->trigger();
    // QFont::bold() is true only for weights above 500, so this asks the box's own bold(), which
    // counts 500 as bold. The weight itself is passed on as 500, not raised to a standard bold.
    EXPECT_TRUE(line(0).bold());
    EXPECT_TRUE(line(1).bold());
    EXPECT_EQ(line(1).font().weight(), 500);
}

TEST_F(ToolsTest, CheckallTicksAndClearsEveryLine)
{
    control<QCheckBox>("Checkall")->click();
    EXPECT_EQ(editor->state().TxtSel, (std::vector<int>{0, 1, 2}));
    control<QCheckBox>("Checkall")->click();
    EXPECT_TRUE(editor->state().TxtSel.empty());
}

TEST_F(ToolsTest, EnteringALineMakesItTheOnlySelectedOne)
{
    click_tick(0);
    click_tick(2);
    line(1).setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(line(1).hasFocus());
    EXPECT_EQ(editor->state().TxtSel, std::vector<int>{1});
    EXPECT_TRUE(button("right")->isChecked());
}

TEST_F(ToolsTest, EnterMovesToTheNextLineWithItsTextSelectedButNotPastTheLast)
{
    line(0).setFocus();
    // Moves the caret off 0 first, so that finding it at 0 after Enter shows that leaving the line
    // put it back.
    line(0).setCursorPosition(2);
    QTest::keyClick(&line(0), Qt::Key_Return);
    EXPECT_TRUE(line(1).hasFocus());
    EXPECT_EQ(line(0).cursorPosition(), 0);
    EXPECT_EQ(line(1).selectedText(), "one");
    // The whole word is selected with the caret at its start, so the selection runs backwards from
    // 3 to 0.
    EXPECT_EQ(line(1).cursorPosition(), 0);

    // On the last line Enter neither moves the focus, changes the text nor adds a fourth line.
    line(2).setFocus();
    QTest::keyClick(&line(2), Qt::Key_Return);
    EXPECT_TRUE(line(2).hasFocus());
    EXPECT_EQ(line(2).text(), "two");
    EXPECT_EQ(editor->txtwrit().size(), 3u);
}

TEST_F(ToolsTest, WhiteTicksTheDarkBackground)
{
    click_tick(1);
    answers.colour_answers.push_back(0xFFFFFF);
    button("color")->trigger();
    EXPECT_EQ(line(1).fore_colour(), 0xFFFFFF);
    EXPECT_EQ(line(0).fore_colour(), 255);
    EXPECT_TRUE(control<QCheckBox>("black")->isChecked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(line(i).back_colour(), static_cast<int32_t>(0x80000010u));
    control<QCheckBox>("black")->click();
    EXPECT_EQ(line(0).back_colour(), static_cast<int32_t>(0x80000005u));
}

TEST_F(ToolsTest, ACancelledColourChangesNothing)
{
    click_tick(1);
    editor->txtwrit_Change(0);
    // Read after the change handler has run and compared afterwards, so the test holds whichever
    // value the flag had.
    const bool changed_before = editor->state().TxtChanged;
    // An empty optional stands for a cancelled dialog. The call count at the end shows that the
    // dialog did open, so the colour did not stay at 0 merely because the tool never ran.
    answers.colour_answers.push_back(std::nullopt);
    button("color")->trigger();
    EXPECT_EQ(line(1).fore_colour(), 0);
    EXPECT_EQ(editor->state().TxtChanged, changed_before);
    ASSERT_EQ(answers.calls_of("colour").size(), 1u);
}

TEST_F(ToolsTest, CenterAlignsOnlyTheTickedLines)
{
    click_tick(0);
    click_tick(2);
    button("center")->trigger();
    EXPECT_EQ(editor->state().Txtali.at(0), "center");
    EXPECT_EQ(editor->state().Txtali.at(1), "right");
    EXPECT_EQ(editor->state().Txtali.at(2), "center");
    EXPECT_TRUE(marker(0).alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(marker(1).alignment() & Qt::AlignRight);
    EXPECT_TRUE(marker(2).alignment() & Qt::AlignHCenter);
    // The boxes keep the cover's reading direction.
    EXPECT_TRUE(line(0).alignment() & Qt::AlignRight);
}

TEST_F(ToolsTest, TheToolsHaveKeys)
{
    // No tick is needed: entering the line selects it, and the shortcuts act on that selection
    // while the keys go to the box itself.
    line(1).setFocus();
    QTest::keyClick(&line(1), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->state().Txtali.at(1), "center");
    answers.colour_answers.push_back(65280);
    QTest::keyClick(&line(1), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(line(1).fore_colour(), 65280);
}

TEST_F(ToolsTest, ResetGivesTheTemplatesTypographyUntilALineIsEntered)
{
    // Typed words must survive, since reset replaces typography and not text.
    line(0).setText("typed");
    auto* reset = control<QRadioButton>("RESET");
    reset->click();
    EXPECT_TRUE(editor->reset_mode());
    const double scale = editor->state().TxtScale;
    EXPECT_EQ(line(0).fore_colour(), 16711680);
    EXPECT_EQ(line(0).font().family(), "DejaVu Serif");
    // Template sizes are shown multiplied by the editor's scale, so 30 appears as 30 * TxtScale;
    // the tolerance allows for rounding.
    EXPECT_NEAR(line(0).font().pointSizeF(), 30 * scale, 1e-9);
    EXPECT_TRUE(line(0).font().italic());
    EXPECT_FALSE(line(0).font().bold());
    EXPECT_TRUE(marker(0).alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(line(1).font().bold());
    EXPECT_EQ(line(1).charset(), 0);  // the shura names none: the line keeps its own
    // No shura for line 2: it stays as it was.
    EXPECT_EQ(line(2).font().family(), "Liberation Serif");
    EXPECT_EQ(line(0).text(), "typed");
    // The marker shows the template's centre while Txtali still holds the line's own left: reset
    // does not overwrite the stored alignment.
    EXPECT_EQ(editor->state().Txtali.at(0), "left");

    line(1).setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->reset_mode());
    EXPECT_EQ(line(0).font().family(), "DejaVu Serif");
}

TEST_F(ToolsTest, ClearEmptiesEveryLineAndPutsTheCaretInTheFirst)
{
    control<QPushButton>("nikuy")->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(line(i).text().isEmpty());
    EXPECT_TRUE(line(0).hasFocus());
    EXPECT_TRUE(editor->state().TxtChanged);
}

// Has no SetUp, so the test can load a template and text of its own.
class WrappingBoxTest : public TxtEditTest {};

// The limit cuts the whole text from its end, wherever the typing was.
TEST_F(WrappingBoxTest, TheWrappingBoxKeepsToItsLineLimit)
{
    TemplateSpec spec;
    spec.objdim = R"(left="1000" top="1000" width="3000" height="5000")";
    load(spec, text_line(R"(fontcolor="0" font="Liberation Serif" fontsize="12" align="full")", "one\ntwo\nthree"));
    open();
    auto* multi = control<QTextEdit>("multi");
    // The box reads its line limit from its tag, here 3.
    set_tag(multi, "3");
    QTextCursor caret = multi->textCursor();
    caret.movePosition(QTextCursor::End);
    // textCursor() returns a copy, so a moved caret has no effect on the box until it is set back.
    multi->setTextCursor(caret);
    QTest::keyClick(multi, Qt::Key_Return);
    EXPECT_EQ(multi->toPlainText(), "one\ntwo\nthree");

    // Position 3 is just after "one". Enter there makes four lines, "one", "", "two" and "three",
    // and the limit drops the last one, not the new empty one.
    caret.setPosition(3);
    multi->setTextCursor(caret);
    QTest::keyClick(multi, Qt::Key_Return);
    EXPECT_EQ(multi->toPlainText(), "one\n\ntwo");

    // A word too long for one line wraps onto a fourth.
    multi->setPlainText("a\nb\n" + QString(400, u'w'));
    // Counts lines as displayed, not newlines: the text has only two newlines, but the long word
    // wraps. The cut shortens that word from its end and leaves "a" and "b" whole.
    EXPECT_LE(displayed_line_count(*multi), 3);
    EXPECT_TRUE(multi->toPlainText().startsWith("a\nb\nw"));
    EXPECT_TRUE(editor->state().TxtChanged);
    // Shift types nothing, yet the key press is enough for LineCount to be up to date.
    QTest::keyClick(multi, Qt::Key_Shift);
    EXPECT_EQ(editor->state().LineCount, 3);
}

}  // namespace
}  // namespace tarvelo::test
