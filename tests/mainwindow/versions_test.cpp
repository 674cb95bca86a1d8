/*
 * Drives the main window's version controls as a user would and compares three places afterwards:
 * the document in memory (version_texts), the store file (saved_texts) and the controls on show.
 * Memory and file may differ on purpose, since edits that were declined for saving stay in memory.
 * Answers to questions and colour choices are queued in the fixture before the action that asks
 * for them, and the recorded calls are counted after it. Tests that loop over cases restart with a
 * fresh store each round, so no round sees the edits of the one before.
 */
#include "article_fixture.h"

#include "mainwindow/template_list.h"
#include "model/document_store.h"
#include "support/test_files.h"
#include "widgets/tag.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace tarvelo::test {
namespace {

// Builds the caption expected in count1: the fixed words followed by the number, so label_for(2)
// ends in 2.
QString label_for(int version)
{
    return QStringLiteral("גירסה - ") + QString::number(version);
}

// No store is installed here, so the template starts with a single version. That is why deleting
// is disabled at first and becomes possible once there are two.
TEST_F(ArticleTest, SaveAsNewVersionFromTheOnlyVersionMakesTwoAndShowsTheSecond)
{
    open_window();
    choose_template("two");
    EXPECT_FALSE(control<QWidget>("Frversion")->isHidden());
    EXPECT_FALSE(control<QPushButton>("deltext")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("updttxt")->isEnabled());

    edit_current_text("fresh");
    control<QPushButton>("savetxt")->click();

    EXPECT_EQ(version_count("two"), 2);
    EXPECT_TRUE(control<QPushButton>("deltext")->isEnabled());
    EXPECT_EQ(control<QScrollBar>("Scroll")->value(), 2);
    EXPECT_EQ(control<QLabel>("count1")->text(), label_for(2));
    // Never saved before: the first version has nothing to return to.
    EXPECT_EQ(saved_texts("two", 1, 1), QStringList({"fresh"}));
    // The new version starts from the edited content, so both versions hold "fresh" in the file.
    EXPECT_EQ(saved_texts("two", 2, 1), QStringList({"fresh"}));
    EXPECT_TRUE(window->edited_mark_empty());
}

// The new version goes to the end, as number 4, not next to version 2. Version 2 returns to its
// saved text "second" both in memory and in the file, and the window moves on to version 4.
TEST_F(ArticleTest, SaveAsNewVersionOnVersionTwoOfThreeKeepsTheEditsOnlyInTheNewOne)
{
    install_store();
    open_window();
    choose_template("tall");
    choose_version(2);
    edit_current_text("edited");
    control<QPushButton>("savetxt")->click();

    EXPECT_EQ(version_count("tall"), 4);
    EXPECT_EQ(version_texts("tall", 2, 2), QStringList({"second"}));
    EXPECT_EQ(version_texts("tall", 4, 2), QStringList({"edited"}));
    EXPECT_EQ(saved_texts("tall", 2, 2), QStringList({"second"}));
    EXPECT_EQ(saved_texts("tall", 4, 2), QStringList({"edited"}));
    EXPECT_EQ(control<QScrollBar>("Scroll")->value(), 4);
    EXPECT_EQ(control<QLabel>("count1")->text(), label_for(4));
    // Nodes compare by identity, so this proves that current_version points at the fourth version
    // inside the loaded document, not at one with equal content.
    EXPECT_EQ(app.current_version, select_version(app.textdata_doc, "tall", 4));
    EXPECT_FALSE(control<QPushButton>("savetxt")->isEnabled());
}

// Yes and No both clear the edited mark and leave the edits in memory. They differ only in what
// reaches the file.
TEST_F(ArticleTest, ChangingVersionWithPendingEditsAsksOnce)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        restart_with_store();
        choose_template("tall");
        // The answer has to be queued before the click, which asks for a colour at once. The same
        // number is expected back as text in the saved file.
        answers.colour_answers = {65280};
        control<QPushButton>("Coll")->click();
        edit_current_text("edited");

        answers.question_answers = {yes};
        // Asked once means one question for the whole change, though both a colour and a text are
        // pending.
        choose_version(2);
        const auto questions = answers.calls_of("question");
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].title, "Attention");
        EXPECT_EQ(questions[0].text, QStringLiteral("?  האם לשמור את השינויים"));
        EXPECT_EQ(questions[0].icon, MessageIcon::none);
        EXPECT_FALSE(questions[0].right_to_left);
        EXPECT_TRUE(window->edited_mark_empty());
        EXPECT_FALSE(control<QPushButton>("updttxt")->isEnabled());
        EXPECT_EQ(version_texts("tall", 2, 2), QStringList({"second"}));
        // Holds after No as well: declining the save does not undo the edit in memory.
        EXPECT_EQ(version_texts("tall", 1, 2), QStringList({"edited"}));

        pugi::xml_document saved;
        // Parses the file into a separate document, so the checks cannot be satisfied by what the
        // window holds in memory.
        ASSERT_TRUE(saved.load_file(app.textdata_path.toLocal8Bit().constData()));
        const pugi::xml_node saved_first = select_version(saved, "tall", 1);
        if (yes) {
            EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({"edited"}));
            EXPECT_STREQ(select_cotarcolor(saved_first).child_value(), "65280");
        } else {
            EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({"first"}));
            // The kept edits go out with the next save of any version.
            edit_current_text("also edited");
            // The save writes the whole document, not just the version on show. Version 1's
            // declined "edited" therefore reaches the file together with version 2's "also
            // edited".
            control<QPushButton>("updttxt")->click();
            EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({"edited"}));
            EXPECT_EQ(saved_texts("tall", 2, 2), QStringList({"also edited"}));
        }
    }
}

// The version number carries over from one template to the next and is cut to what the new one
// has: 3 chosen in "tall" becomes 2 in "two".
TEST_F(ArticleTest, ATemplateWithFewerVersionsOpensAtItsLastOne)
{
    install_store();
    open_window();
    choose_template("tall");
    choose_version(3);
    choose_template("two");
    EXPECT_EQ(control<QScrollBar>("Scroll")->value(), 2);
    EXPECT_EQ(control<QScrollBar>("Scroll")->maximum(), 2);
    EXPECT_EQ(control<QLabel>("count1")->text(), label_for(2));
    EXPECT_EQ(app.current_version, select_version(app.textdata_doc, "two", 2));
}

// The design interface reads from the right, so does its question.
TEST_F(ArticleTest, DeleteAsksWithTheQuestionIconInTheInterfacesReadingDirection)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        restart_with_store();
        choose_template("tall");
        // The middle version is chosen so that one follows it: with first, second and third,
        // deleting number 2 must leave first and third.
        choose_version(2);
        answers.question_answers = {yes};
        control<QPushButton>("deltext")->click();

        const auto questions = answers.calls_of("question");
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].title, "Delete");
        EXPECT_EQ(questions[0].text, QStringLiteral(" האם למחוק את הגירסה הנכחית ?"));
        EXPECT_EQ(questions[0].icon, MessageIcon::question);
        EXPECT_TRUE(questions[0].right_to_left);
        if (yes) {
            // The version after the deleted one takes its number.
            EXPECT_EQ(version_count("tall"), 2);
            EXPECT_EQ(saved_texts("tall", 2, 2), QStringList({"third"}));
            EXPECT_EQ(version_texts("tall", 2, 2), QStringList({"third"}));
            EXPECT_EQ(control<QScrollBar>("Scroll")->maximum(), 2);
        } else {
            // After No the count and the saved text are as before, so the question comes ahead of
            // any change.
            EXPECT_EQ(version_count("tall"), 3);
            EXPECT_EQ(saved_texts("tall", 2, 2), QStringList({"second"}));
        }
    }
}

// With the last version gone its number no longer exists, so the window steps back from 2 to 1.
// One version must remain, hence the disabled button.
TEST_F(ArticleTest, DeletingTheLastVersionShowsTheNewLastAndDisablesDeleteAtOne)
{
    install_store();
    open_window();
    choose_template("two");
    choose_version(2);
    answers.question_answers = {true};
    control<QPushButton>("deltext")->click();
    EXPECT_EQ(control<QScrollBar>("Scroll")->value(), 1);
    EXPECT_EQ(version_texts("two", 1, 1), QStringList({"one"}));
    EXPECT_FALSE(control<QPushButton>("deltext")->isEnabled());
}

// Every way of saving, when the file cannot be written.
TEST_F(ArticleTest, AFailedSaveSaysWhyAndChangesNothing)
{
    // Each entry is one route to a save, run against the same prepared state. The delete and the
    // two prompt routes ask a question first, so these queue a Yes themselves; the other two ask
    // nothing.
    const std::pair<const char*, std::function<void(ArticleTest&)>> saves[] = {
        {"update", [](ArticleTest& t) { t.control<QPushButton>("updttxt")->click(); }},
        {"save as new", [](ArticleTest& t) { t.control<QPushButton>("savetxt")->click(); }},
        {"delete",
         [](ArticleTest& t) {
             t.answers.question_answers = {true};
             t.control<QPushButton>("deltext")->click();
         }},
        {"prompt",
         [](ArticleTest& t) {
             t.answers.question_answers = {true};
             t.window->checksav();
         }},
        // The edited version stays on show rather than the one asked for.
        {"prompt on a version change",
         [](ArticleTest& t) {
             t.answers.question_answers = {true};
             t.choose_version(3);
         }},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        restart_with_store();
        choose_template("tall");
        choose_version(2);
        edit_current_text("edited");
        // Comes after loading and editing, so that only the save under test meets the unwritable
        // path.
        make_store_unwritable();

        save(*this);

        const auto messages = answers.calls_of("message");
        // One failure gives one message, even on the routes that go through a question first.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Error");
        EXPECT_EQ(messages[0].icon, MessageIcon::critical);
        EXPECT_TRUE(messages[0].text.contains("missing/textdata.xml")) << messages[0].text.toStdString();
        // The edits still count as pending and both save buttons stay usable, so the user can try
        // again.
        EXPECT_FALSE(window->edited_mark_empty());
        EXPECT_TRUE(control<QPushButton>("updttxt")->isEnabled());
        EXPECT_TRUE(control<QPushButton>("savetxt")->isEnabled());
        EXPECT_EQ(control<QPushButton>("updttxt")->property("BorderStyle").toInt(), 5);
        // Three versions prove that a failed save as new left no fourth one behind and that a
        // failed delete took none away.
        EXPECT_EQ(version_count("tall"), 3);
        EXPECT_EQ(version_texts("tall", 2, 2), QStringList({"edited"}));
        // The version on show is still number 2, also for the route that asked for version 3.
        EXPECT_EQ(app.current_version, select_version(app.textdata_doc, "tall", 2));
        EXPECT_EQ(control<QScrollBar>("Scroll")->value(), 2);
        EXPECT_EQ(control<QLabel>("count1")->text(), label_for(2));
    }
}

// The key moves the list from "tall" to the next row, "two", without a click. The question must
// come all the same, and after Yes the change goes through.
TEST_F(ArticleTest, ChoosingATemplateWithTheKeyboardAsksAboutPendingEdits)
{
    install_store();
    open_window();
    choose_template("tall");
    edit_current_text("edited");
    answers.question_answers = {true};
    auto* list = control<TemplateList>("tavnit");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);

    EXPECT_EQ(answers.calls_of("question").size(), 1u);
    EXPECT_EQ(window->template_id(), "two");
    EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({"edited"}));
}

// Moving the pointer onto the list is enough to ask; no template is chosen. After No the mark is
// cleared and the text stays in memory.
TEST_F(ArticleTest, PointerOverTheTemplateListAsksAtOnce)
{
    install_store();
    open_window();
    choose_template("tall");
    edit_current_text("edited");
    answers.question_answers = {false};
    auto* list = control<TemplateList>("tavnit");
    // The move goes to the viewport, the child widget that receives the mouse events of a Qt item
    // view.
    move_pointer(list->viewport(), QPoint(20, 20));
    EXPECT_EQ(answers.calls_of("question").size(), 1u);
    EXPECT_TRUE(window->edited_mark_empty());
    EXPECT_EQ(version_texts("tall", 1, 2), QStringList({"edited"}));
}

TEST_F(ArticleTest, AChoiceWhoseSaveFailsKeepsTheShownTemplateAndItsEdits)
{
    open_tall_with_an_edit_that_cannot_be_saved();
    answers.question_answers = {true};
    choose_template("two");

    EXPECT_EQ(window->template_id(), "tall");
    // The list had already moved to "two" when the save failed, so its selection has to be set
    // back to match the template on show.
    EXPECT_EQ(control<TemplateList>("tavnit")->currentItem()->text(), "tall");
    EXPECT_EQ(version_texts("tall", 1, 2), QStringList({"edited"}));
    EXPECT_FALSE(window->edited_mark_empty());
}

// Covers three ways a listed template can fail to load: malformed XML, an encoding that is not
// known, and a file that disappeared. In each the window must keep the template, version and list
// row it had.
TEST_F(ArticleTest, AnUnreadableTemplateIsReportedAndLeavesTheShownOneInPlace)
{
    struct Case {
        const char* file;
        const char* content;  // nullptr: the file is gone once listed
        const char* reason;
    };
    for (const Case& c : {Case{"broken", "<template id=\"broken\"><objects>", "at offset"},
                          Case{"foreign", "<?xml version=\"1.0\" encoding=\"x-none\"?><template/>", "x-none"},
                          Case{"gone", nullptr, "No such file"}}) {
        SCOPED_TRACE(c.file);
        const QString path = program + "/templates/" + c.file + ".xml";
        // The file that is to vanish gets valid content first, because it has to exist when the
        // restart fills the list. It is removed after that.
        write_file(path, c.content ? c.content : "<template/>");
        restart_with_store();
        choose_template("tall");
        // Version 3 rather than 1, so that a fall back to the first version during the failed load
        // would show in the checks below.
        choose_version(3);
        if (!c.content)
            QFile::remove(path);
        // Drops the calls recorded so far, so the count covers only the failing choice.
        answers.calls.clear();
        choose_template(c.file);

        const auto messages = answers.calls_of("message");
        ASSERT_EQ(messages.size(), 1u);
        // The message opens with the text kept in the tag of lbltavnit, then names the file and
        // the reason.
        EXPECT_TRUE(messages[0].text.startsWith(tag(control<QLabel>("lbltavnit"))));
        EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(path))) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(c.reason)) << messages[0].text.toStdString();
        EXPECT_EQ(control<TemplateList>("tavnit")->currentItem()->text(), "tall");
        EXPECT_EQ(window->template_id(), "tall");
        EXPECT_EQ(control<QScrollBar>("Scroll")->maximum(), 3);
        EXPECT_EQ(app.current_version, select_version(app.textdata_doc, "tall", 3));
        // The cover's clickable object is still there, so the failed load did not clear the areas
        // of the template on show.
        EXPECT_EQ(window->katava().count(2), 1u);
        // Keeps the file out of the list in the next round; for the vanished one it does nothing.
        QFile::remove(path);
    }
    // Nothing shown yet: the list keeps no template chosen.
    write_file(program + "/templates/broken.xml", "<template");
    restart_with_store();
    choose_template("broken");
    EXPECT_EQ(answers.calls_of("message").size(), 1u);
    EXPECT_TRUE(control<TemplateList>("tavnit")->selectedItems().isEmpty());
}

// The file itself is well-formed XML and can be read. The trouble is its id, which starts with a
// digit and holds a space, so it cannot become an element name in the store.
TEST_F(ArticleTest, ATemplateIdThatCannotNameAnElementIsReported)
{
    write_file(program + "/templates/bad.xml",
               "<template id=\"1 bad\"><paper><align>ltr</align></paper>"
               "<dimension width=\"1500\" height=\"1500\"/><objects/></template>");
    open_window();
    choose_template("bad");
    const auto messages = answers.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("1 bad"));
    // An empty node: without an entry in the store there is no version to edit.
    EXPECT_EQ(app.current_version, pugi::xml_node());
    // Marks the window edited by hand, then saves as new. With no version to copy, the scroll bar
    // must stay at a maximum of 1.
    window->mark_edited();
    control<QPushButton>("savetxt")->click();
    EXPECT_EQ(control<QScrollBar>("Scroll")->maximum(), 1);
}

}  // namespace
}  // namespace tarvelo::test
