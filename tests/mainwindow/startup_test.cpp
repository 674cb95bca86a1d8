/*
 * Drives the main window through starts, template choices, edits and exits, then checks its state,
 * its controls, the files on disk and the dialogs recorded in answers. What a start depends on,
 * such as a shared store or a language file, must be in the program folder before the window
 * opens. Scripted answers must likewise be set before the click or close that raises the dialog.
 * Where a test goes on after a successful exit, it first runs the event loop to let the quit pass.
 */
#include "article_fixture.h"

#include "mainwindow/template_list.h"
#include "output/picform.h"
#include "model/settings.h"
#include "support/test_files.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace tarvelo::test {
namespace {

TEST_F(ArticleTest, FirstStartCreatesBothWorkspaceLevelsAndUsesTheDefaults)
{
    open_window();
    EXPECT_TRUE(QFileInfo(appdata + "/Verodi").isDir());
    EXPECT_TRUE(QFileInfo(appdata + "/Verodi/Tarvelo").isDir());
    EXPECT_EQ(app.appdata_dir, appdata + "/Verodi/Tarvelo");
    // The store path falls back to the workspace because this program folder holds no
    // textdata.xml; the next test covers the other case.
    EXPECT_EQ(app.textdata_path, app.appdata_dir + "/textdata.xml");
    // English by default; with no English.lng in this program folder the
    // design language stays.
    EXPECT_EQ(setting_text(app, "interface/lang"), "English");
    EXPECT_EQ(app.interface_lang, "hebrew");
    // Nothing is written at startup and nothing is loaded before a choice.
    EXPECT_FALSE(QFileInfo::exists(app.appdata_dir + "/config.xml"));
    EXPECT_FALSE(QFileInfo::exists(app.textdata_path));
    EXPECT_TRUE(control<QWidget>("Frversion")->isHidden());
    EXPECT_TRUE(control<QWidget>("Frview")->isHidden());
    EXPECT_EQ(control<QLabel>("count1")->text(), QStringLiteral("גירסה - 1"));
    EXPECT_EQ(QDir::currentPath(), QDir(program).absolutePath());
}

TEST_F(ArticleTest, ASharedStoreInTheProgramFolderWinsForTheWholeRun)
{
    write_file(program + "/textdata.xml", "<data/>");
    open_window();
    EXPECT_EQ(app.textdata_path, program + "/textdata.xml");
    // Removing the file after the start shows that the path was settled when the window opened:
    // the save below creates the store here again instead of moving to the workspace.
    QFile::remove(program + "/textdata.xml");
    choose_template("two");
    window->mark_edited();
    ASSERT_TRUE(window->save_girsa());
    EXPECT_TRUE(QFileInfo::exists(program + "/textdata.xml"));
}

TEST_F(ArticleTest, ListsTemplateFileNamesWithoutTheirExtension)
{
    // Only the last extension is cut, so a.xml.xml is listed as a.xml. The text file must not
    // appear at all, and Cover.XML shows that the extension matches in capitals too.
    write_file(program + "/templates/a.xml.xml", "<template/>");
    write_file(program + "/templates/notes.txt", "");
    QFile::copy(program + "/templates/two.xml", program + "/templates/Cover.XML");
    open_window();
    QStringList names;
    auto* list = control<TemplateList>("tavnit");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    // The order is case-sensitive: the capital C sorts before the small a.
    EXPECT_EQ(names, QStringList({"Cover", "a.xml", "tall", "two"}));
    EXPECT_EQ(list->currentItem(), nullptr);
    // Listed under its name, the file is found by its own extension.
    choose_template("Cover");
    // Cover.XML is a copy of two.xml, and the id comes from the file's content, so "two" proves
    // that the copy was really opened.
    EXPECT_EQ(window->template_id(), "two");
}

TEST_F(ArticleTest, CaptionIsTheEditionWithTheVersionAfterTheLanguageStep)
{
    // Name and version belong to the whole process, so they are put back at the end; otherwise
    // later tests would run under the changed ones.
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationName("Lumiset");
    QCoreApplication::setApplicationVersion("2.00.0007");
    open_window();
    // Version 2.00.0007 is shown as 2.07, two spaces after the name, while application_title stays
    // without it.
    EXPECT_EQ(window->windowTitle(), "Lumiset  2.07");
    EXPECT_EQ(window->application_title(), "Lumiset");
    // A caption from the language file gets the version too.
    window.reset();
    QDir().mkpath(program + "/language");
    write_file(program + "/language/English.lng", "[article]\r\nform.Caption=Cover editor\r\n");
    open_window();
    EXPECT_EQ(window->windowTitle(), "Cover editor  2.07");
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
}

// Every way out asks once, in the window's language; only Save and Don't
// Save let the program end.
TEST_F(ArticleTest, EveryWayOutWithUnsavedEditsAsksSaveDontSaveOrCancel)
{
    QDir().mkpath(program + "/language");
    // The Tag holds the question and its three button labels, parted by bars; the checks in the
    // loop expect exactly these four pieces.
    write_file(program + "/language/English.lng",
               "[article]\r\ncmdExit1.Tag=Save the changes before leaving?|Save|Don't Save|Cancel\r\n");
    app.interface_lang = "English";
    // Each entry performs one way out and returns whether the program may end. Logging out has its
    // own call, whose argument says that somebody is there to answer.
    const std::pair<const char*, std::function<bool(Article&)>> ways[] = {
        {"exit button", [](Article& window) { window.findChild<QPushButton*>("cmdExit1")->click(); return window.quitting(); }},
        {"close box", [](Article& window) { window.close(); return window.quitting(); }},
        {"Ctrl+Q", [](Article& window) { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); return window.quitting(); }},
        {"output window", [](Article& window) {
             window.picform()->findChild<QPushButton*>("cmdExit")->click();
             return window.quitting();
         }},
        {"logging out", [](Article& window) { return window.may_end_with_edits(true); }},
    };
    for (const auto& [way, leave] : ways) {
        for (const SaveChoice choice : {SaveChoice::save, SaveChoice::discard, SaveChoice::cancel}) {
            SCOPED_TRACE(std::string(way) + " " + std::to_string(static_cast<int>(choice)));
            // Each pass needs a fresh store and an empty call list: the text must be "first"
            // again, and the single question counted below must come from this pass.
            restart_with_store();
            choose_template("tall");
            edit_current_text("edited");
            answers.save_answers = {choice};
            // Qt matches window shortcuts only in the active window, which matters to the Ctrl+Q
            // way.
            QApplication::setActiveWindow(window.get());
            EXPECT_EQ(leave(*window), choice != SaveChoice::cancel);
            const auto asked = answers.calls_of("save_question");
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].text, "Save the changes before leaving?");
            EXPECT_EQ(asked[0].buttons, QStringList({"Save", "Don't Save", "Cancel"}));
            // Discard and cancel both leave "first" in the file; the edited mark on the next line
            // tells them apart, as only cancel keeps it.
            EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({choice == SaveChoice::save ? "edited" : "first"}));
            EXPECT_EQ(window->edited_mark_empty(), choice != SaveChoice::cancel);
            EXPECT_TRUE(answers.calls_of("question").empty());
            // Asks the window rather than the choice, because a way out may be allowed without the
            // window itself quitting. The zero timer makes exec return once the loop has run.
            if (window->quitting()) {
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                QCoreApplication::exec();
            }
        }
    }
}

TEST_F(ArticleTest, AFailedSaveOnTheWayOutSaysWhyAndKeepsTheProgramOpen)
{
    open_tall_with_an_edit_that_cannot_be_saved();
    answers.save_answers = {SaveChoice::save};
    window->close();
    EXPECT_FALSE(window->quitting());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(answers.calls_of("message").size(), 1u);
    EXPECT_FALSE(window->edited_mark_empty());
    // Logging out with nobody to ask saves; one that cannot save is cancelled.
    EXPECT_FALSE(window->may_end_with_edits(false));
    // The failed save must not clear the mark, and the count below stays at one, from the close
    // above, because this path asks nobody.
    EXPECT_FALSE(window->edited_mark_empty());
    EXPECT_EQ(answers.calls_of("save_question").size(), 1u);
}

// A "No" to the prompt over the template list keeps the edits in memory, unsaved:
// leaving still asks, until a template choice reloads the store from its file.
TEST_F(ArticleTest, EditsTheSavePromptKeptUnsavedAreAskedAboutOnTheWayOut)
{
    show_tall();
    edit_current_text("edited");
    answers.question_answers = {false};
    window->checksav();
    // The mark is already empty although the edit is not in the file, so the question on closing
    // cannot depend on the mark alone.
    EXPECT_TRUE(window->edited_mark_empty());
    answers.save_answers = {SaveChoice::cancel};
    window->close();
    EXPECT_FALSE(window->quitting());
    answers.save_answers = {SaveChoice::save};
    window->close();
    EXPECT_TRUE(window->quitting());
    EXPECT_EQ(answers.calls_of("save_question").size(), 2u);
    EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({"edited"}));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    restart_with_store();
    choose_template("tall");
    edit_current_text("dropped");
    answers.question_answers = {false};
    window->checksav();
    // Choosing the same template again reloads the store and drops the edit, so the close below
    // has nothing to ask about.
    choose_template("tall");
    window->close();
    EXPECT_TRUE(window->quitting());
    EXPECT_TRUE(answers.calls_of("save_question").empty());
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

TEST_F(ArticleTest, LoggingOutWithNobodyToAskKeepsTheEdits)
{
    show_tall();
    edit_current_text("edited");
    EXPECT_TRUE(window->may_end_with_edits(false));
    // Checks the whole call list, not just one kind of dialog: the edit is saved without a word to
    // the user.
    EXPECT_TRUE(answers.calls.empty());
    EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({"edited"}));
    // Nothing left to lose: no question on the way out.
    window->close();
    EXPECT_TRUE(window->quitting());
    EXPECT_TRUE(answers.calls.empty());
}

}  // namespace
}  // namespace tarvelo::test
