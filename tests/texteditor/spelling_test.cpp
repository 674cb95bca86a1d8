// Misspelt words in the line boxes and the paragraph box: underlined as the
// user types, with suggestions, "Add to dictionary" and "Ignore" on the
// right-click; the stored text never changes by itself.
#include "txtedit_fixture.h"

#include "spelling/spell_checker.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>

namespace tarvelo::test {
namespace {

const std::string typography =
    R"(fontcolor="0" font="Liberation Sans" fontsize="24" fstyle="regular" charset="0" align="left")";
const std::string full = R"(fontcolor="0" font="Liberation Sans" fontsize="24" fstyle="regular" charset="0" align="full")";

TemplateSpec left_to_right()
{
    TemplateSpec spec;
    spec.align = "ltr";
    return spec;
}

bool is_red(QRgb pixel)
{
    // The limits leave room for blended shades of the underline. White fails on green and blue,
    // and black fails on red, so neither letters nor background count.
    return qRed(pixel) > 180 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

// The box's place of the caret before letter `position`.
int x_of(QLineEdit& box, int position)
{
    // The box reports a place just for the caret, so the caret is moved there, measured and put
    // back. Where it stands matters to the tests, because the word it touches is not judged while
    // being typed.
    const int caret = box.cursorPosition();
    box.setCursorPosition(position);
    const int x = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    box.setCursorPosition(caret);
    return x;
}

// Whether the box shows red between the places of two letters.
bool red_between(QLineEdit& box, int from, int to)
{
    int left = x_of(box, from);
    int right = x_of(box, to);
    // In right-to-left text the earlier letter lies further right, so the two places are put in
    // order before the scan.
    if (left > right)
        std::swap(left, right);
    const QImage shown = box.grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = left + 1; x < right - 1; ++x)
            if (is_red(shown.pixel(x, y)))
                return true;
    return false;
}

bool any_red(QLineEdit& box)
{
    return red_between(box, 0, static_cast<int>(box.text().size()));
}

class SpellingTest : public TxtEditTest {
public:
    // The dictionaries load in the background, so this waits for them and then lets the queued
    // results reach the boxes. Looking at the pixels earlier could find no underline merely
    // because nothing had been judged yet. Call load() first.
    TxtEdit& open_checked()
    {
        open();
        checker.wait_until_loaded();
        QCoreApplication::processEvents();
        return *editor;
    }

    // Right-clicks `box` at `at` and, in the menu, triggers the command `choose` picks.
    QStringList right_click(QWidget& box, QPoint at, const std::function<QAction*(QMenu&)>& choose)
    {
        QStringList texts;
        // The menu blocks inside the emit below, so the action is queued first and runs while the
        // menu is up. The captured references stay valid because the emit returns after the menu
        // is closed.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The labels are read before anything is triggered, since a command may change what
            // the menu was built from. Separators are recorded as "-" so that tests can check the
            // grouping.
            for (QAction* action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (QAction* chosen = choose(*menu))
                chosen->trigger();
            // Triggering an action from code does not close the menu, so it is closed here in
            // either case; otherwise the emit would not return.
            menu->close();
        });
        emit box.customContextMenuRequested(at);
        return texts;
    }
    QPoint place_of(QLineEdit& box, int position)
    {
        return {x_of(box, position), box.height() / 2};
    }
    static std::function<QAction*(QMenu&)> command(const QString& text)
    {
        // The text is captured by value because the returned function outlives this call. Matching
        // the object name as well lets tests ask for "add" or "ignore" whatever language the
        // labels are in.
        return [text](QMenu& menu) -> QAction* {
            for (QAction* action : menu.actions())
                if (action->text() == text || action->objectName() == text)
                    return action;
            return nullptr;
        };
    }

    QTemporaryDir workspace;
    // The members build on one another in this order: the folder, the list inside it, the checker
    // that uses the list, and the scope that puts the checker in use.
    QString personal_list = workspace.filePath("dictionary.txt");
    SpellChecker checker{{QStringLiteral(TARVELO_TEST_DATA "/spelling")}, personal_list};
    ScopedSpellChecker scoped_checker{checker};
};

TEST_F(SpellingTest, MisspeltWordsAreUnderlinedAndNothingIsStored)
{
    // The third line holds words that are not judged at all: capitals, letters mixed with digits,
    // and a web address, even though that contains the same "bafled".
    load(left_to_right(), text_line(typography, "the bafled news") + text_line(typography, "the news") +
                      text_line(typography, "ABCD R2D2 www.bafled.example"));
    const std::string before = store_text();
    open_checked();
    EXPECT_FALSE(red_between(line(0), 0, 3));
    EXPECT_TRUE(red_between(line(0), 4, 10));
    EXPECT_FALSE(red_between(line(0), 11, 15));
    EXPECT_FALSE(any_red(line(1)));
    EXPECT_FALSE(any_red(line(2)));

    EXPECT_EQ(line(0).text(), "the bafled news");
    EXPECT_FALSE(editor->state().TxtChanged);
    EXPECT_TRUE(host.previews.empty());
    // Committing with nothing changed must leave the store alike and the version unmarked, so an
    // underline never counts as an edit.
    editor->updatetxt_Click();
    EXPECT_EQ(store_text(), before);
    EXPECT_EQ(host.marks, 0);
}

TEST_F(SpellingTest, HebrewWordsAreCheckedWithTheHebrewDictionary)
{
    // The first word ends in the ordinary form of a letter that needs its final form, so it is
    // wrong. In the second line the quotation mark is part of the abbreviation and must not split
    // it in two.
    load({}, text_line(typography, "שלומ עיתון") + text_line(typography, "צה\"ל חדשות"));
    open_checked();
    EXPECT_TRUE(red_between(line(0), 0, 4));
    EXPECT_FALSE(red_between(line(0), 5, 10));
    EXPECT_FALSE(any_red(line(1)));
}

TEST_F(SpellingTest, OverlongAndMixedWordsAreLeftAlone)
{
    // The long run takes letters 0 to 9999 and a space follows, so "bafled" is 10001 to 10007. It
    // must still be judged after the overlong word is passed over.
    load(left_to_right(), text_line(typography, std::string(10000, 'q') + " bafled") +
                              text_line(typography, "helloשלומ news"));
    open_checked();
    EXPECT_FALSE(red_between(line(0), 9990, 10000));
    EXPECT_TRUE(red_between(line(0), 10001, 10007));
    EXPECT_FALSE(any_red(line(1)));
}

TEST_F(SpellingTest, TheWordBeingTypedWaitsForTheCaretToLeaveIt)
{
    load(left_to_right(), text_line(typography, "the") + text_line(typography, "news"));
    open_checked();
    line(0).setFocus();
    line(0).end(false);
    QTest::keyClicks(&line(0), " bafled");
    // The caret still touches the end of the word, so it may be unfinished and is not judged yet.
    EXPECT_FALSE(any_red(line(0)));
    QTest::keyClick(&line(0), Qt::Key_Space);
    EXPECT_TRUE(red_between(line(0), 4, 10));
    // Deleting the space brings the caret back to the word's end, where it would wait again;
    // moving the focus to another box is then what settles it.
    QTest::keyClick(&line(0), Qt::Key_Backspace);
    line(1).setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(red_between(line(0), 4, 10)) << "judged once the box is left";
}

TEST_F(SpellingTest, ASuggestionReplacesTheWordAsTypingWould)
{
    load(left_to_right(), text_line(typography, "Scientsts of the news") + text_line(typography, "news"));
    open_checked();
    const QStringList menu = right_click(line(0), place_of(line(0), 3), command("Scientists"));
    ASSERT_GE(menu.size(), 4);
    EXPECT_EQ(menu.first(), "Scientists");
    const qsizetype add = menu.indexOf(QStringLiteral("הוסף למילון"));
    ASSERT_GT(add, 0);
    // With eight suggestions at 0 to 7 and the separator at 8, the add command stands at 9 at the
    // latest. The check above that it is past 0 rules out a menu without suggestions.
    EXPECT_LE(add, 9) << "at most eight suggestions and a separator";
    EXPECT_EQ(menu.value(add - 1), "-");
    EXPECT_EQ(menu.value(add + 1), QStringLiteral("התעלם"));
    EXPECT_EQ(menu.value(add + 2), "-") << "the box's own commands follow";
    EXPECT_GT(menu.size(), add + 3);

    EXPECT_EQ(line(0).text(), "Scientists of the news");
    EXPECT_FALSE(any_red(line(0)));
    EXPECT_TRUE(editor->state().TxtChanged);
    QCoreApplication::processEvents();
    ASSERT_EQ(host.previews.size(), 1u) << "the cover follows";
    EXPECT_NE(host.previews[0].find("Scientists of the news"), std::string::npos);
    // One undo brings back the whole misspelt word, so the replacement has to go through the box's
    // undoable editing; setting the text anew would clear that history.
    line(0).undo();
    EXPECT_EQ(line(0).text(), "Scientsts of the news");

    // A word spelt right offers only the box's own commands.
    const QStringList plain = right_click(line(1), place_of(line(1), 2), [](QMenu&) { return nullptr; });
    // The ignore command stands for all the spelling commands here, and the menu must not be
    // empty, since the box's own commands remain.
    EXPECT_FALSE(plain.contains(QStringLiteral("התעלם")));
    EXPECT_FALSE(plain.isEmpty());
}

TEST_F(SpellingTest, IgnoreHoldsForThisEditorAndAddForGood)
{
    load(left_to_right(), text_line(typography, "Verodi news") + text_line(typography, "Lumiset Verodi"));
    open_checked();
    right_click(line(0), place_of(line(0), 2), command("ignore"));
    EXPECT_FALSE(any_red(line(0)));
    // "Verodi" was ignored from the first box but also stands in the second, which must be judged
    // again without being touched.
    EXPECT_FALSE(red_between(line(1), 8, 14)) << "every box of the editor";
    EXPECT_TRUE(red_between(line(1), 0, 7));
    right_click(line(1), place_of(line(1), 2), command("add"));
    EXPECT_FALSE(any_red(line(1)));
    QFile list(personal_list);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // The list holds the added word on a line of its own and no trace of "Verodi", since ignoring
    // is not written down.
    EXPECT_EQ(list.readAll(), "Lumiset\n");

    // Cancelling and opening again makes a new editor while the checker stays the same. This
    // separates what the editor remembers from what the checker and its list keep.
    editor->cansul_Click();
    open_checked();
    EXPECT_TRUE(red_between(line(0), 0, 6)) << "ignored words are judged again in a new editor";
    EXPECT_FALSE(red_between(line(1), 0, 7));
    EXPECT_TRUE(answers.calls_of("message").empty());
}

TEST_F(SpellingTest, AWordThatCannotBeAddedIsSaid)
{
    // The path given for the personal list is a folder, which cannot be opened as a file for
    // writing, so adding a word is bound to fail.
    SpellChecker unwritable({QStringLiteral(TARVELO_TEST_DATA "/spelling")}, workspace.path());
    const ScopedSpellChecker scoped(unwritable);
    load(left_to_right(), text_line(typography, "Verodi news"));
    open();
    // open_checked() waits for the fixture's checker, so the same steps are spelled out here for
    // the one now in use.
    unwritable.wait_until_loaded();
    QCoreApplication::processEvents();
    right_click(line(0), place_of(line(0), 2), command("add"));
    const auto messages = answers.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("\"Verodi\"")) << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, MessageIcon::warning);
    // The word stays underlined after the failure, so the box does not suggest that it was added.
    EXPECT_TRUE(any_red(line(0)));
}

TEST_F(SpellingTest, TheParagraphBoxIsUnderlinedAndCorrectedToo)
{
    load(left_to_right(), text_line(full, "the bafled news of the day"));
    open_checked();
    auto* multi = control<QTextEdit>("multi");
    // The underlines are read from the block's layout, where extra formats affect the drawing
    // alone. The document itself is not altered, which is why TxtChanged stays false.
    const QList<QTextLayout::FormatRange> formats = multi->document()->firstBlock().layout()->formats();
    ASSERT_EQ(formats.size(), 2);  // "bafled" and "day"
    EXPECT_EQ(formats[0].start, 4);
    EXPECT_EQ(formats[0].length, 6);
    EXPECT_EQ(formats[0].format.underlineStyle(), QTextCharFormat::WaveUnderline);
    EXPECT_FALSE(editor->state().TxtChanged);

    QTextCursor word(multi->document());
    // Position 6 lies inside "bafled", which runs from 4 to 10; the caret's rectangle there gives
    // the point to click.
    word.setPosition(6);
    const QPoint at = multi->cursorRect(word).center();
    right_click(*multi, at, command("baffled"));
    EXPECT_EQ(multi->toPlainText(), "the baffled news of the day");
    EXPECT_TRUE(editor->state().TxtChanged);
}

TEST_F(SpellingTest, TheLanguageFileNamesTheCommandsAndTheDictionary)
{
    app.program_folder = qEnvironmentVariable("TARVELO_PROGRAM_DIR");
    // The language is set before the window opens, because it decides both the labels of the
    // commands and the dictionary used beside the others.
    app.interface_lang = "French";
    load(left_to_right(), text_line(typography, "bonjour Scientsts"));
    open_checked();
    auto* spellbar = control<QToolBar>("spellbar");
    ASSERT_TRUE(spellbar);
    EXPECT_EQ(spellbar->actions().value(0)->text(), QStringLiteral("Ajouter au dictionnaire"));
    EXPECT_EQ(spellbar->actions().value(1)->text(), QStringLiteral("Ignorer"));
    EXPECT_EQ(spellbar->layoutDirection(), Qt::LeftToRight);
    // "bonjour" is accepted at 0 to 7, while the misspelt English word at 8 to 17 is still caught,
    // so adding French does not switch checking off.
    EXPECT_FALSE(red_between(line(0), 0, 7));
    EXPECT_TRUE(red_between(line(0), 8, 17));
}

}  // namespace
}  // namespace tarvelo::test
